#include "update/VersionManifest.h"

#include <exception>
#include <optional>
#include <pugixml.hpp>

namespace tdl {
namespace {

using Status = ManifestLookup::Status;

// A well-formed document has exactly one element at its top level.
bool hasOneDocumentElement(const pugi::xml_document& document) {
    int elements = 0;
    for (const pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_element) {
            ++elements;
        }
    }
    return elements == 1;
}

std::optional<std::string> firstAttributeValue(const pugi::xml_document& document,
                                               std::string_view query) {
    const pugi::xpath_query compiled(std::string(query).c_str());
    const pugi::xpath_node_set nodes = compiled.evaluate_node_set(document);
    if (nodes.empty()) {
        return std::nullopt;
    }
    const pugi::xml_attribute attribute = nodes.first().attribute();
    if (!attribute) {
        return std::nullopt;
    }
    return std::string(attribute.value());
}

ManifestLookup lookUpParsed(std::string_view body, ManifestProduct product) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed || !hasOneDocumentElement(document)) {
        return {Status::NotXml, {}, {}};
    }
    std::optional<std::string> version =
        firstAttributeValue(document, VersionManifest::versionQuery(product));
    std::optional<std::string> url =
        firstAttributeValue(document, VersionManifest::urlQuery(product));
    if (!version || !url) {
        return {Status::EntryNotFound, {}, {}};
    }
    return {Status::Found, std::move(*version), std::move(*url)};
}

} // namespace

std::string_view VersionManifest::productId(ManifestProduct product) {
    return product == ManifestProduct::Software ? "r5tcMac" : "r5fw";
}

std::string_view VersionManifest::versionQuery(ManifestProduct product) {
    return product == ManifestProduct::Software ? "/tovrin/products/product[@id='r5tcMac']/@version"
                                                : "/tovrin/products/product[@id='r5fw']/@version";
}

std::string_view VersionManifest::urlQuery(ManifestProduct product) {
    return product == ManifestProduct::Software ? "/tovrin/products/product[@id='r5tcMac']/@url"
                                                : "/tovrin/products/product[@id='r5fw']/@url";
}

ManifestLookup VersionManifest::lookUp(std::string_view body, ManifestProduct product) {
    if (body.size() > kMaxBodySize) {
        return {Status::NotXml, {}, {}};
    }
    // The parser and the queries report exhausted memory by throwing; a body
    // that cannot be held is no manifest we can read.
    try {
        return lookUpParsed(body, product);
    } catch (const std::exception&) {
        return {Status::NotXml, {}, {}};
    }
}

} // namespace tdl
