// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionManifest.h"

#include <gtest/gtest.h>
#include <string>

namespace tdl {
namespace {

using Status = ManifestLookup::Status;

// The raw string opens right at the XML declaration, which may not have anything before it. The
// third product and the extra attribute have to be ignored, and the escaped ampersand in the first
// address has to come back as a plain one.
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
    // The first element has no address, so 1.500 comes from it and the address from the second
    // one. The result thus pairs values that never stood together; 1.600 and the third address are
    // passed over.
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

// Well-formed XML without a usable entry gives EntryNotFound, separate from NotXml. An entry needs
// both a version and an address, under exactly tovrin/products/product.
TEST(VersionManifest, ReportsAMissingEntry) {
    // In the split case both attributes are present in the document, but the address belongs to
    // the other product and must not be borrowed.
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
        // A half-found entry is not handed out: with "no url" the version 1.4 was there, and still
        // both fields are empty.
        EXPECT_TRUE(lookup.version.empty() && lookup.url.empty()) << c.name;
    }
}

TEST(VersionManifest, RejectsBodiesThatAreNotOneXmlDocument) {
    // The padding alone is as long as the limit, so the tags push the body over it. The document
    // is well-formed and has a complete entry, which leaves its size as the only ground for
    // refusal.
    const std::string tooLarge = "<tovrin><products>" +
                                 std::string(VersionManifest::kMaxBodySize, ' ') +
                                 R"(<product id="r5fw" version="1" url="u"/></products></tovrin>)";
    const std::string product = R"(<product id="r5fw" version="1.400" url="u"/>)";
    // Valid by itself, so a case that adds to it fails for the added part alone.
    const std::string manifest = "<tovrin><products>" + product + "</products></tovrin>";
    // NotXml also covers documents that XML would allow: those that declare an entity are refused,
    // even when it is not used. The nested entities grow tenfold per level, from 10 characters to
    // a million, and eight uses in the version would make 8 million. An undefined entity is tried
    // beside an external subset as well, because XML does not make it a fatal error there for a
    // parser that does not read the subset.
    const struct {
        const char* name;
        // A std::string and not a pointer, since the NUL case has to keep what follows its zero: 8
        // + 1 + 9 = 18 characters.
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"plain text", "Not Found"},
        {"unclosed", "<tovrin><products>"},
        {"mismatched end tag", "<tovrin></products></tovrin>"},
        {"two roots", "<tovrin/><tovrin/>"},
        {"unterminated attribute",
         R"(<tovrin><products><product id="r5fw" version="1 url="u"/></products></tovrin>)"},
        {"NUL character", std::string("<tovrin>\0</tovrin>", 18)},
        {"too large", tooLarge},
        {"text before the root", "junk" + manifest},
        {"text after the root", manifest + "junk"},
        {"repeated attribute",
         R"(<tovrin><products><product id="r5fw" version="1.400" version="1.500" url="u"/>)"
         R"(</products></tovrin>)"},
        {"< in an attribute value",
         R"(<tovrin><products><product id="r5fw" version="1.<400" url="u"/></products></tovrin>)"},
        {"invalid UTF-8",
         "<tovrin><products><product id=\"r5fw\" version=\"1.400\xC3\x28\" url=\"u\"/>"
         "</products></tovrin>"},
        {"undefined entity",
         R"(<tovrin><products><product id="r5fw" version="1.400&foo;" url="u"/></products></tovrin>)"},
        {"undefined entity beside an external subset",
         R"(<!DOCTYPE tovrin SYSTEM "http://127.0.0.1:9/x.dtd"><tovrin><products>)"
         R"(<product id="r5fw" version="1.400&foo;" url="u"/></products></tovrin>)"},
        {"declared internal entity",
         R"(<!DOCTYPE tovrin [<!ENTITY v "1.400">]><tovrin><products>)"
         R"(<product id="r5fw" version="&v;" url="u"/></products></tovrin>)"},
        {"entity bomb",
         R"(<!DOCTYPE tovrin [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
         R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">)"
         R"(<!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">)"
         R"(]><tovrin><products><product id="r5fw" version="&f;&f;&f;&f;&f;&f;&f;&f;" url="u"/>)"
         R"(</products></tovrin>)"},
        {"external entity",
         R"(<!DOCTYPE tovrin [<!ENTITY x SYSTEM "file:///etc/hostname">]><tovrin><products>)"
         R"(<product id="r5fw" version="1.400" url="&x;"/></products></tovrin>)"},
        {"parameter entity", R"(<!DOCTYPE tovrin [<!ENTITY % p "x">]>)" + manifest},
    };
    for (const auto& c : cases) {
        const ManifestLookup lookup = VersionManifest::lookUp(c.body, ManifestProduct::Firmware);
        EXPECT_EQ(lookup.status, Status::NotXml) << c.name;
        EXPECT_TRUE(lookup.version.empty() && lookup.url.empty()) << c.name;
    }
}

// Documents that are XML but not the manifest: XPath 1.0 names without a
// prefix are in no namespace, so a default namespace hides the entries.
TEST(VersionManifest, ReadsWellFormedDocumentsAsXmlOneSays) {
    // The reference to character 52 is the digit 4 and the lt entity is a less-than sign, which
    // gives the expected version. A bare DOCTYPE passes, so what the test above refuses is the
    // declarations and not the DOCTYPE itself.
    const struct {
        const char* name;
        const char* body;
        Status status;
        const char* version;
    } cases[] = {
        {"default namespace",
         R"(<tovrin xmlns="urn:x"><products><product id="r5fw" version="1" url="u"/>)"
         R"(</products></tovrin>)",
         Status::EntryNotFound, ""},
        {"character references and predefined entities",
         R"(<tovrin><products><product id="r5fw" version="1.&#52;00&lt;" url="u"/>)"
         R"(</products></tovrin>)",
         Status::Found, "1.400<"},
        {"a DOCTYPE without declarations",
         R"(<!DOCTYPE tovrin><tovrin><products><product id="r5fw" version="1.4" url="u"/>)"
         R"(</products></tovrin>)",
         Status::Found, "1.4"},
        {"comments and processing instructions around the root",
         R"(<?xml version="1.0"?><!-- a --><tovrin><products><product id="r5fw" version="2")"
         R"( url="u"/></products></tovrin><?pi x?>)",
         Status::Found, "2"},
    };
    for (const auto& c : cases) {
        const ManifestLookup lookup = VersionManifest::lookUp(c.body, ManifestProduct::Firmware);
        EXPECT_EQ(lookup.status, c.status) << c.name;
        EXPECT_EQ(lookup.version, c.version) << c.name;
    }
}

// A manifest is three elements deep. A document nested beyond the parser's
// depth limit is refused, not followed down: one nested as deeply as the
// size limit allows is read (or refused) without exhausting the stack.
TEST(VersionManifest, SurvivesDeeplyNestedDocuments) {
    // Each level costs 7 bytes, 3 to open and 4 to close.
    const auto nested = [](std::size_t depth) {
        std::string body;
        for (std::size_t i = 0; i < depth; ++i) {
            body += "<a>";
        }
        for (std::size_t i = 0; i < depth; ++i) {
            body += "</a>";
        }
        return body;
    };
    // A depth of 100 is still followed: the answer is about the missing entry, not the form.
    EXPECT_EQ(VersionManifest::lookUp(nested(100), ManifestProduct::Software).status,
              Status::EntryNotFound);
    // Dividing by 8 keeps the text at about 7/8 of the size limit, so the refusal comes from the
    // depth and not from the size check.
    std::string deepest = nested(VersionManifest::kMaxBodySize / 8);
    EXPECT_EQ(VersionManifest::lookUp(deepest, ManifestProduct::Software).status, Status::NotXml);
    // Cuts off the last end tag, so the root stays open and the text is now malformed as well, at
    // its very end.
    deepest.resize(deepest.size() - 4);
    EXPECT_EQ(VersionManifest::lookUp(deepest, ManifestProduct::Software).status, Status::NotXml);
}

} // namespace
} // namespace tdl
