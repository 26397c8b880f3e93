// The sample host's own texts in the 31 languages of the interface: every language has every text, the
// strings the host serves to the library and its word for a document are the library's own in that
// language, and the store's choices come in the language asked for, with the nearest language standing in.
#include <windows.h>

#include "samplehost/services/HostTexts.h"
#include "samplehost/services/SettingsStore.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SampleHost::HostText;
using SampleHost::ServedString;
using SampleHost::Text;

const LANGID kLanguages[] = {1025, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036,
                             1037, 1038, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1048, 1049,
                             1050, 1051, 1053, 1054, 1055, 1057, 1060, 2052, 2070};

// Whether the language's own table holds the text (rather than English standing in for it).
bool HasOwnText(Text text, LANGID language)
{
    if (language == 1033)
        return !HostText(text, language).empty();
    return HostText(text, language).data() != HostText(text, 1033).data();
}

// Texts that are the same in every language: file type names and the patterns of dates and times.
bool IsLanguageNeutral(Text text)
{
    switch (text) {
    case Text::FileBmp:
    case Text::FileJpeg:
    case Text::FilePng:
    case Text::FileTiff:
    case Text::FilePdf:
    case Text::DateYearMonthDay:
    case Text::DateDayMonthYear:
    case Text::DateMonthDayYear:
    case Text::TimeHoursMinutesSeconds:
    case Text::TimeHoursMinutes:
        return true;
    default:
        return false;
    }
}

class HostTexts : public ::testing::Test
{
protected:
    ~HostTexts() override { Framework::SetResourceLanguage(Framework::kFallbackLanguage); }
};

TEST_F(HostTexts, EveryLanguageHasEveryTextAndTheLibrarysOwnWordsWhereBothSayIt)
{
    for (const LANGID language : kLanguages) {
        SCOPED_TRACE(language);
        for (int i = 0; i < static_cast<int>(Text::Count); ++i) {
            const auto text = static_cast<Text>(i);
            if (!IsLanguageNeutral(text)) {
                EXPECT_TRUE(HasOwnText(text, language)) << "text " << i;
            }
        }
        Framework::SetResourceLanguage(language);
        EXPECT_EQ(std::wstring(HostText(Text::ItemDocument, language)), Framework::LoadText(IDS_ITEM_TYPE_DOCUMENT));
        for (const UINT served : {2043u, 2044u, 2045u, 2468u}) {
            const auto text = ServedString(served, language);
            ASSERT_TRUE(text.has_value()) << served;
            EXPECT_EQ(std::wstring(*text), Framework::LoadText(served)) << served;
        }
    }
    EXPECT_FALSE(ServedString(IDS_ITEM_TYPE_DOCUMENT, 1031).has_value()) << "the host serves only its four strings";
}

TEST_F(HostTexts, ChoicesComeInTheLanguageItselfElseInItsNearestKin)
{
    const auto photo = [](LANGID language) {
        SampleHost::CSettingsStore store(language);
        for (const Quelto::Choice& choice : store.GetChoices(Quelto::SettingId::ItemType)) {
            if (choice.text != HostText(Text::ItemDocument, language))
                return choice.text;
        }
        return std::wstring();
    };
    EXPECT_EQ(photo(MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN)), L"Foto");
    EXPECT_EQ(photo(MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE)), L"Fotografia");
    EXPECT_EQ(photo(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)), L"Foto") << "3082 reads Spanish";
    EXPECT_EQ(photo(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS)), L"Foto") << "Swiss German reads German";
    EXPECT_EQ(photo(MAKELANGID(LANG_BULGARIAN, SUBLANG_DEFAULT)), L"Photo") << "a language without texts reads English";
    EXPECT_EQ(std::wstring(HostText(Text::ShortcutGeneralScan, 1049)), L"Общее сканирование");
}

} // namespace
