// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the manifest lookup and the version comparison.
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build-fuzz/bin/tdl-fuzz-manifest -max_len=1100000 -rss_limit_mb=512 [corpus-dir]
//
// The whole input is looked up as a manifest for both products, through the
// strict XML parse and the XPath queries the check itself runs (libxml2 is
// the system's build, not instrumented: the guidance comes from our side of
// the calls); its first three lines are compared as version texts, and the
// comparison must be a consistent order (reflexive, antisymmetric,
// transitive).
#include "update/VersionComparison.h"
#include "update/VersionManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string_view takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

void checkLookUp(std::string_view body, tdl::ManifestProduct product) {
    const tdl::ManifestLookup lookup = tdl::VersionManifest::lookUp(body, product);
    if (lookup.status != tdl::ManifestLookup::Status::Found) {
        require(lookup.version.empty() && lookup.url.empty());
    }
    if (body.size() > tdl::VersionManifest::kMaxBodySize) {
        require(lookup.status == tdl::ManifestLookup::Status::NotXml);
    }
}

void checkOrder(std::string_view text) {
    using tdl::VersionComparison;
    const std::string_view a = takeLine(text);
    const std::string_view b = takeLine(text);
    const std::string_view c = takeLine(text);
    require(VersionComparison::compare(a, a) == 0);
    const int ab = sign(VersionComparison::compare(a, b));
    const int bc = sign(VersionComparison::compare(b, c));
    const int ac = sign(VersionComparison::compare(a, c));
    require(ab == -sign(VersionComparison::compare(b, a)));
    require(VersionComparison::ordersBefore(a, b) == (ab < 0));
    if (ab <= 0 && bc <= 0) {
        require(ac <= 0 && (ac < 0 || (ab == 0 && bc == 0)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkLookUp(input, tdl::ManifestProduct::Software);
    checkLookUp(input, tdl::ManifestProduct::Firmware);
    checkOrder(input);
    return 0;
}
