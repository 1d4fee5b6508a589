/*
 * Pins down how the text of a promotion list becomes records. A table of texts goes through
 * PromoListParser::Parse to check whether each is accepted and how many records it yields; two
 * further tests read the fields of a single record. A list stands or falls as a whole: one bad
 * record leaves no result and an error text, while a text without a star is a valid list of zero
 * records.
 */
#include "launcher/services/promo_list_parser.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

constexpr const char* kGood =
    "https://a.example/app,Alpha "
    "game,https://store.example/a,com.alpha.game,5,https://img.example/a=s144,Fly!";

struct ParseCase {
    const char* label;
    std::string text;
    bool ok;
    size_t records;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, AcceptsOrRejectsTheWholeList) {
    const ParseCase& c = GetParam();
    std::string error;
    auto parsed = PromoListParser::Parse(c.text, &error);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.label << ": " << error;
    if (parsed) {
        EXPECT_EQ(parsed->size(), c.records) << c.label;
    } else {
        EXPECT_FALSE(error.empty());
    }
}

// Builds one record of eight fields: an unused one before the first comma, then key, name, link,
// package, bonus, icon and description. The defaults are all acceptable, so a case that overrides
// one argument is decided by that field.
std::string Record(const std::string& key, const std::string& bonus = "5",
                   const std::string& link = "https://s.example/x", const std::string& pack = "com.x",
                   const std::string& icon = "https://i.example/x") {
    return "*\n," + key + ",Name," + link + "," + pack + "," + bonus + "," + icon + ",Desc\n";
}

// Eight fields are the minimum. The case with extra fields has ten and passes with the last two
// ignored; the short record stops after seven, without a description, and fails. A trailing star
// opens a record with nothing in it, which fails too.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParseTable,
    ::testing::Values(
        ParseCase{"no star is no records", "just a header, no records", true, 0},
        ParseCase{"empty text", "", true, 0},
        ParseCase{"header and two records", "v2 list" + Record("k1") + Record("k2"), true, 2},
        ParseCase{"extra fields are ignored",
                  "h*x,k,N,https://s.example/,p.q,1,https://i.example/,d,more,more", true, 1},
        ParseCase{"bonus with spaces", "h" + Record("k", "  12 "), true, 1},
        ParseCase{"negative bonus", "h" + Record("k", "-3"), true, 1},
        ParseCase{"short record", "h*x,k,Name,https://s.example/,p,1,https://i.example/", false, 0},
        ParseCase{"short record after a good one", "h" + Record("k1") + "*x,k2,Name", false, 0},
        ParseCase{"bonus is not a number", "h" + Record("k", "five"), false, 0},
        ParseCase{"bonus with trailing letters", "h" + Record("k", "5x"), false, 0},
        ParseCase{"bonus with a fraction", "h" + Record("k", "2.5"), false, 0},
        ParseCase{"empty bonus", "h" + Record("k", ""), false, 0},
        ParseCase{"trailing star is an empty record", "h" + Record("k") + "*", false, 0},
        ParseCase{"empty key", "h" + Record(""), false, 0},
        ParseCase{"key of 65 characters", "h" + Record(std::string(65, 'k')), true, 1},
        ParseCase{"key of 2000 characters", "h" + Record(std::string(2000, 'k')), true, 1},
        ParseCase{"key beyond ASCII", "h" + Record("caf\xc3\xa9-\xe6\x97\xa5"), true, 1},
        ParseCase{"key with a tab", "h" + Record("a\tb"), true, 1},
        ParseCase{"key with a quote is still a key", "h" + Record("it's"), true, 1},
        ParseCase{"link with another scheme", "h" + Record("k", "1", "javascript:alert(1)"), false, 0},
        ParseCase{"link without a host", "h" + Record("k", "1", "https:///path"), false, 0},
        ParseCase{"plain http link", "h" + Record("k", "1", "http://s.example/x"), true, 1},
        ParseCase{"package with a slash", "h" + Record("k", "1", "https://s.example/", "com/x"), false, 0},
        ParseCase{"package with a space", "h" + Record("k", "1", "https://s.example/", "com x"), false, 0},
        ParseCase{"icon on a file path", "h" + Record("k", "1", "https://s.example/", "p", "file:///etc/x"),
                  false, 0}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        std::string name;
        // Test names may hold letters, digits and underscores, so "empty key" becomes empty_key.
        // The cast is needed because isalnum is undefined for a negative char.
        for (char c : std::string(info.param.label))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The header and the line break before the first comma are dropped. The icon's size changes from
// =s144 to =s256, and stateSave, which has no field in the text, stays 0.
TEST(PromoListParser, ReadsEveryFieldInOrder) {
    auto parsed = PromoListParser::Parse(std::string("header*\r\n,") + kGood + "\n");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    const ClassMyAds& ad = parsed->front();
    EXPECT_EQ(ad.dbName, "https://a.example/app");
    EXPECT_EQ(ad.name, "Alpha game");
    EXPECT_EQ(ad.link, "https://store.example/a");
    EXPECT_EQ(ad.packName, "com.alpha.game");
    EXPECT_EQ(ad.bonus, 5);
    EXPECT_EQ(ad.linkImage, "https://img.example/a=s256");
    EXPECT_EQ(ad.des, "Fly!");
    EXPECT_EQ(ad.stateSave, 0);
}

// Spaces around the key and the name are kept, while the bonus " 7 " still reads as 7. The doubled
// suffix shows that each =s144 in the icon link is replaced, not just the first.
TEST(PromoListParser, KeepsTheFirstFieldsAsTheyStandAndTrimsTheLastTwo) {
    auto parsed = PromoListParser::Parse(
        "*x, key ,  Spaced name ,https://s.example/a,p.q, 7 ,  https://i.example/b=s144=s144 \n, desc  \n");
    ASSERT_TRUE(parsed);
    const ClassMyAds& ad = parsed->front();
    EXPECT_EQ(ad.dbName, " key ");
    EXPECT_EQ(ad.name, "  Spaced name ");
    EXPECT_EQ(ad.bonus, 7);
    EXPECT_EQ(ad.linkImage, "https://i.example/b=s256=s256");
    EXPECT_EQ(ad.des, "desc");
}

}  // namespace
}  // namespace launcher
