// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionManifest.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <memory>
#include <optional>

namespace tdl {
namespace {

using Status = ManifestLookup::Status;

// Strict XML 1.0: no recovery, nothing fetched from the network, no external
// DTD or entity loaded, entities never substituted, no diagnostics printed.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct ParserContextFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct DocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct XPathContextFree {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectFree {
    void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};
struct XmlCharFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};

using ParserContext = std::unique_ptr<xmlParserCtxt, ParserContextFree>;
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

// What the parse met besides well-formedness errors.
struct ParseWatch {
    bool declaresEntity = false;
    bool undeclaredEntity = false;
};

// A manifest has no use for entities of its own, and declared ones are what
// expansion bombs are built from: a document that declares any is refused
// as the declaration is read, before anything refers to it.
void refuseEntityDeclaration(void* userData, const xmlChar*, int, const xmlChar*, const xmlChar*,
                             xmlChar*) {
    auto* const context = static_cast<xmlParserCtxt*>(userData);
    static_cast<ParseWatch*>(context->_private)->declaresEntity = true;
    xmlStopParser(context);
}

// libxml2 takes a reference to an entity it has not seen for a warning when
// the document has an external subset it did not load; such a value is not
// the text the manifest holds.
void watchErrors(void* userData, xmlError* error) {
    auto* const context = static_cast<xmlParserCtxt*>(userData);
    if (error != nullptr &&
        (error->code == XML_WAR_UNDECLARED_ENTITY || error->code == XML_ERR_UNDECLARED_ENTITY)) {
        static_cast<ParseWatch*>(context->_private)->undeclaredEntity = true;
    }
}

Document parseStrictly(std::string_view body) {
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    static_cast<void>(initialised);
    const ParserContext context(xmlNewParserCtxt());
    if (!context || context->sax == nullptr) {
        return nullptr;
    }
    ParseWatch watch;
    context->_private = &watch;
    context->sax->entityDecl = refuseEntityDeclaration;
    context->sax->serror = watchErrors;
    Document document(xmlCtxtReadMemory(context.get(), body.data(), static_cast<int>(body.size()),
                                        nullptr, nullptr, kParseOptions));
    if (!document || context->wellFormed == 0 || watch.declaresEntity || watch.undeclaredEntity) {
        return nullptr;
    }
    return document;
}

std::optional<std::string> firstNodeText(xmlDoc* document, std::string_view query) {
    const std::unique_ptr<xmlXPathContext, XPathContextFree> context(xmlXPathNewContext(document));
    if (!context) {
        return std::nullopt;
    }
    const std::string expression(query);
    const std::unique_ptr<xmlXPathObject, XPathObjectFree> result(xmlXPathEvalExpression(
        reinterpret_cast<const xmlChar*>(expression.c_str()), context.get()));
    if (!result || result->type != XPATH_NODESET || result->nodesetval == nullptr ||
        result->nodesetval->nodeNr == 0) {
        return std::nullopt;
    }
    // Node sets of a location path come in document order.
    const std::unique_ptr<xmlChar, XmlCharFree> text(
        xmlNodeGetContent(result->nodesetval->nodeTab[0]));
    if (!text) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text.get()));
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
    const Document document = parseStrictly(body);
    if (!document) {
        return {Status::NotXml, {}, {}};
    }
    std::optional<std::string> version = firstNodeText(document.get(), versionQuery(product));
    std::optional<std::string> url = firstNodeText(document.get(), urlQuery(product));
    if (!version || !url) {
        return {Status::EntryNotFound, {}, {}};
    }
    return {Status::Found, std::move(*version), std::move(*url)};
}

} // namespace tdl
