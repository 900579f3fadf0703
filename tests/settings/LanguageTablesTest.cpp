#include <gtest/gtest.h>

#include <algorithm>

#include "settings/LanguageTables.h"

namespace zelor {
namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// Every row has both texts, the French ones without accents, and the lookup
// by id gives the row's text in the flag's language (any flag but 0 is English).
template <typename Id, typename Lookup>
void CheckTable(std::span<const TextRow<Id>> rows, Lookup lookup) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.english);
        EXPECT_FALSE(row.text.french.empty());
        EXPECT_FALSE(row.text.english.empty());
        EXPECT_TRUE(IsAscii(row.text.french));
        EXPECT_EQ(lookup(row.id, 0), row.text.french);
        EXPECT_EQ(lookup(row.id, 1), row.text.english);
        EXPECT_EQ(lookup(row.id, 7), row.text.english);
    }
}

TEST(LanguageTables, RowsAreCompleteAndFrenchCarriesNoAccents) {
    CheckTable(BoardWindowTable(), BoardText);
    CheckTable(PreferencesTable(), PreferencesText);
    CheckTable(AboutTable(), AboutText);
    CheckTable(BreakdownTable(), BreakdownText);
    CheckTable(UnseenTable(), UnseenText);
    for (const auto& row : ViewMenuTable()) {
        EXPECT_FALSE(row.text.english.empty());
        EXPECT_TRUE(IsAscii(row.text.french));
    }
    CheckTable(PositionTable(), PositionText);
    CheckTable(PictureTable(), PictureText);
    EXPECT_EQ(BoardWindowTable().size(), 18u);
    EXPECT_EQ(PreferencesTable().size(), 9u);
    EXPECT_EQ(AboutTable().size(), 2u);
    EXPECT_EQ(BreakdownTable().size(), 5u);
}

TEST(LanguageTables, TextsThatAreEasyToGetWrong) {
    EXPECT_EQ(BoardText(BoardTextId::Button1, 0), "Arret");
    EXPECT_EQ(BoardText(BoardTextId::Label7, 0), "7/8 active");
    EXPECT_EQ(BoardText(BoardTextId::Label7, 1), "7/8 active");
    EXPECT_EQ(PreferencesText(PreferencesTextId::Label1, 1), "Default dictionary  :");
    EXPECT_EQ(PreferencesText(PreferencesTextId::Label3, 0), "Mots dans la fenetre des RESULTATS:");
    EXPECT_EQ(PreferencesText(PreferencesTextId::ComboBox2Shown, 0), "Francais");
    EXPECT_EQ(AboutText(AboutTextId::Caption, 1), "LE ZELOR ... ! - About ...");
}

TEST(LanguageTables, LanguageMenuCheckFollowsTheFlag) {
    EXPECT_TRUE(LanguageMenuChecks(0).french1);
    EXPECT_FALSE(LanguageMenuChecks(0).english1);
    EXPECT_TRUE(LanguageMenuChecks(1).english1);
    EXPECT_FALSE(LanguageMenuChecks(1).french1);
}

}  // namespace
}  // namespace zelor
