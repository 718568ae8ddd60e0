// Reading the documents that servers send.
#include "platform/Xml.h"

#include <gtest/gtest.h>

namespace brindlemark {
namespace {

TEST(Xml, ReadsTextsAndAttributesAndTreatsWhatIsMissingAsEmpty) {
    // The byte order mark, the declaration, the comment and the last line break must not disturb
    // the root. The text of L1 comes back trimmed to "3", and the CDATA section is taken
    // literally.
    const auto root = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- list --><levels><L1>\n 3 </L1>"
        "<link id='a&amp;b'><![CDATA[<x>]]></link></levels>\n");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "levels");
    EXPECT_EQ(root->children().size(), 2U);
    EXPECT_EQ(root->child("L1").text(), "3");
    EXPECT_EQ(root->child("link").attribute("id"), "a&b");
    EXPECT_EQ(root->child("link").text(), "<x>");
    EXPECT_FALSE(root->child("L2"));
    // A child that is absent still answers further questions, so a whole chain of lookups needs a
    // check only at its end.
    EXPECT_EQ(root->child("L2").child("deeper").attribute("id"), "");
}

TEST(Xml, RefusesBrokenDeepAndHugeDocuments) {
    // This document and the one of 2 MiB below are well formed, so only their depth and size can
    // be the reason for refusing them.
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    const std::string cases[] = {"",         "Not found", "<a><b></a>",
                                 "<a/><b/>", deep,        "<a>" + std::string(2 << 20, 'x') + "</a>"};
    for (const std::string& text : cases) EXPECT_FALSE(parseXml(text)) << text.substr(0, 20);
}

}  // namespace
}  // namespace brindlemark
