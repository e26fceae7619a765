#include "update/VersionManifest.h"

#include <gtest/gtest.h>
#include <string>

namespace tdl {
namespace {

using Status = ManifestLookup::Status;

const char* const kManifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<tovrin>
  <products>
    <product id="r5tcMac" version="0.2.0" url="https://maker.example/app?a=1&amp;b=2"/>
    <product id="r5fw" version="1.405" url="https://maker.example/fw/1.405.s19" extra="x"/>
    <product id="other" version="9" url="https://maker.example/other"/>
  </products>
</tovrin>)";

TEST(VersionManifest, FindsEachProductsVersionAndAddress) {
    const ManifestLookup software = VersionManifest::lookUp(kManifest, ManifestProduct::Software);
    EXPECT_EQ(software.status, Status::Found);
    EXPECT_EQ(software.version, "0.2.0");
    EXPECT_EQ(software.url, "https://maker.example/app?a=1&b=2");
    const ManifestLookup firmware = VersionManifest::lookUp(kManifest, ManifestProduct::Firmware);
    EXPECT_EQ(firmware.status, Status::Found);
    EXPECT_EQ(firmware.version, "1.405");
    EXPECT_EQ(firmware.url, "https://maker.example/fw/1.405.s19");
}

// With a product listed more than once, the version and the address are
// taken independently, each from the first element that has it.
TEST(VersionManifest, RepeatedProductsGiveTheFirstOfEachAttribute) {
    const char* const body = R"(<tovrin><products>
        <product id="r5fw" version="1.500"/>
        <product id="r5fw" url="https://maker.example/second.s19" version="1.600"/>
        <product id="r5fw" url="https://maker.example/third.s19"/>
      </products></tovrin>)";
    const ManifestLookup lookup = VersionManifest::lookUp(body, ManifestProduct::Firmware);
    EXPECT_EQ(lookup.status, Status::Found);
    EXPECT_EQ(lookup.version, "1.500");
    EXPECT_EQ(lookup.url, "https://maker.example/second.s19");
}

TEST(VersionManifest, ReportsAMissingEntry) {
    const struct {
        const char* name;
        const char* body;
    } cases[] = {
        {"no url", R"(<tovrin><products><product id="r5fw" version="1.4"/></products></tovrin>)"},
        {"no version", R"(<tovrin><products><product id="r5fw" url="u"/></products></tovrin>)"},
        {"other root",
         R"(<maker><products><product id="r5fw" version="1" url="u"/></products></maker>)"},
        {"not under products",
         R"(<tovrin><other><product id="r5fw" version="1" url="u"/></other></tovrin>)"},
        {"id differs in case",
         R"(<tovrin><products><product id="R5FW" version="1" url="u"/></products></tovrin>)"},
        {"attributes split", R"(<tovrin><products><product id="r5fw" version="1"/>
           <product id="r5tcMac" url="u"/></products></tovrin>)"},
        {"empty manifest", "<tovrin/>"},
    };
    for (const auto& c : cases) {
        const ManifestLookup lookup = VersionManifest::lookUp(c.body, ManifestProduct::Firmware);
        EXPECT_EQ(lookup.status, Status::EntryNotFound) << c.name;
        EXPECT_TRUE(lookup.version.empty() && lookup.url.empty()) << c.name;
    }
}

TEST(VersionManifest, RejectsBodiesThatAreNotOneXmlDocument) {
    const std::string tooLarge = "<tovrin><products>" +
                                 std::string(VersionManifest::kMaxBodySize, ' ') +
                                 R"(<product id="r5fw" version="1" url="u"/></products></tovrin>)";
    const std::string cases[] = {
        "",
        "Not Found",
        "<tovrin><products>",
        "<tovrin></products></tovrin>",
        "<tovrin/><tovrin/>",
        R"(<tovrin><products><product id="r5fw" version="1 url="u"/></products></tovrin>)",
        std::string("<tovrin>\0</tovrin>", 18),
        tooLarge,
    };
    for (const std::string& body : cases) {
        EXPECT_EQ(VersionManifest::lookUp(body, ManifestProduct::Firmware).status, Status::NotXml)
            << body.substr(0, 60);
    }
}

// The parser holds no recursion: a document nested as deeply as the size
// limit allows is read (or refused) like any other.
TEST(VersionManifest, SurvivesDeeplyNestedDocuments) {
    const std::size_t depth = VersionManifest::kMaxBodySize / 8;
    std::string body;
    body.reserve(VersionManifest::kMaxBodySize);
    for (std::size_t i = 0; i < depth; ++i) {
        body += "<a>";
    }
    for (std::size_t i = 0; i < depth; ++i) {
        body += "</a>";
    }
    EXPECT_EQ(VersionManifest::lookUp(body, ManifestProduct::Software).status,
              Status::EntryNotFound);
    body.resize(body.size() - 4);
    EXPECT_EQ(VersionManifest::lookUp(body, ManifestProduct::Software).status, Status::NotXml);
}

} // namespace
} // namespace tdl
