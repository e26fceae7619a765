// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tdl {

// The two products the version manifest lists.
enum class ManifestProduct {
    Software, // the desktop application, id "r5tcMac"
    Firmware, // the instrument firmware, id "r5fw"
};

// What looking a product up in a manifest body gave.
struct ManifestLookup {
    enum class Status {
        Found,
        NotXml,        // not one well-formed XML 1.0 document, a document that declares
                       // entities, or larger than kMaxBodySize
        EntryNotFound, // no `version` or no `url` for the product
    };

    Status status = Status::NotXml;
    std::string version; // the published version text (Found only)
    std::string url;     // the download address text (Found only)
};

// The version manifest the maker's server publishes:
//
//   <tovrin><products>
//     <product id="r5tcMac" version="..." url="..."/>
//     <product id="r5fw" version="..." url="..."/>
//   </products></tovrin>
//
// Other elements, attributes and products are ignored. The body comes from
// the network: it is parsed strictly as XML 1.0 (no recovery, no network, no
// external DTD or entities, no entity declarations of its own) and queried
// with XPath 1.0, so a default namespace on the root makes it another
// document.
class VersionManifest {
public:
    // The manifest is a few hundred bytes; a larger body is not taken for
    // one, which keeps the memory a hostile body can claim small.
    static constexpr std::size_t kMaxBodySize = 1024 * 1024;

    static std::string_view productId(ManifestProduct product);
    // The XPath expressions that select the product's attributes.
    static std::string_view versionQuery(ManifestProduct product);
    static std::string_view urlQuery(ManifestProduct product);

    // Parses `body` and takes the string value of the first node, in
    // document order, of each query. The two are looked up independently:
    // with repeated products the version comes from the first one that has
    // a `version` and the address from the first one that has a `url`.
    static ManifestLookup lookUp(std::string_view body, ManifestProduct product);
};

} // namespace tdl
