// Strings and dialog templates of the module, in the chosen language with the US English fall-back.
#include <windows.h>

#include "framework/Dialog.h"
#include "framework/Resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The ids of TestResources.rc.
constexpr UINT kInBoth = 100;
constexpr UINT kEnglishOnly = 101;
// In neither language, so the fall-back finds nothing either.
constexpr UINT kMissing = 102;
constexpr UINT kCaptionedDialog = 200;
constexpr UINT kPixels = 300;

constexpr LANGID kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
constexpr LANGID kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);

class ResourceLanguage : public testing::Test
{
protected:
    // The chosen language outlives a test, so it is put back here, even after a failed assertion,
    // and the next test starts from the fall-back.
    ~ResourceLanguage() override { Framework::SetResourceLanguage(Framework::kFallbackLanguage); }
};

TEST_F(ResourceLanguage, StringsComeInTheChosenLanguageElseInUsEnglish)
{
    struct Case
    {
        LANGID language;
        UINT id;
        // Empty when neither the chosen language nor the fall-back has the string.
        std::optional<std::wstring> text;
    };
    const Case cases[] = {
        {kGerman, kInBoth, L"Abbrechen"},  {kGerman, kEnglishOnly, L"Close"},
        {kFrench, kInBoth, L"Cancel"},     {Framework::kFallbackLanguage, kInBoth, L"Cancel"},
        {kGerman, kMissing, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", id " << c.id);
        Framework::SetResourceLanguage(c.language);
        // TryLoadText tells a missing string from an empty one; LoadText gives an empty string for
        // the missing id.
        EXPECT_EQ(Framework::TryLoadText(c.id), c.text);
        EXPECT_EQ(Framework::LoadText(c.id), c.text.value_or(L""));
    }
}

TEST_F(ResourceLanguage, SpanishWithTheModernSortReadsTheSpanishTables)
{
    // Windows has two language ids for the Spanish of Spain, one for the traditional sort and one
    // for the modern. Resources are looked up by id, so the modern one is turned into
    // SUBLANG_SPANISH, under which the tables are found.
    Framework::SetResourceLanguage(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    EXPECT_EQ(Framework::ResourceLanguage(), MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH));
    Framework::SetResourceLanguage(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MEXICAN));
    // Only the modern sort is mapped: Mexican Spanish is a language of its own and comes back
    // unchanged.
    EXPECT_EQ(Framework::ResourceLanguage(), MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MEXICAN)) << "no other";
}

TEST_F(ResourceLanguage, DialogTemplatesComeInTheChosenLanguageElseInUsEnglish)
{
    for (const auto& [language, caption] :
         {std::pair{kGerman, L"Deutsche Beschriftung"}, std::pair{kFrench, L"English caption"}}) {
        // The language is set before the dialog is created, as the template is chosen by it.
        // French has no template here and so shows the English caption.
        Framework::SetResourceLanguage(language);
        CDialog dialog(kCaptionedDialog);
        ASSERT_TRUE(dialog.Create(nullptr));
        EXPECT_EQ(dialog.Text(), caption);
    }
}

COLORREF FirstPixel(HBITMAP bitmap)
{
    CMemoryDC dc(nullptr);
    // GetPixel reads from a DC, so the bitmap is selected into a memory DC. The selection is
    // declared after the DC and therefore ends first, which frees the caller's bitmap from it.
    CSelection selected(dc, bitmap);
    return GetPixel(dc, 0, 0);
}

TEST_F(ResourceLanguage, BitmapsComeInTheChosenLanguageElseInUsEnglish)
{
    for (const auto& [language, colour] : {std::pair{kGerman, RGB(0, 0, 255)}, std::pair{kFrench, RGB(255, 0, 0)}}) {
        Framework::SetResourceLanguage(language);
        const CGdiBitmap bitmap = Framework::LoadBitmapResource(kPixels);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(FirstPixel(bitmap.Get()), colour);
    }
    // The loop leaves French chosen, so this id has failed in the fall-back too before the empty
    // owner comes back.
    EXPECT_FALSE(Framework::LoadBitmapResource(kMissing));
}

TEST_F(ResourceLanguage, AMissingTemplateFailsTheDialog)
{
    CDialog dialog(kMissing);
    EXPECT_FALSE(dialog.Create(nullptr));
    // DoModal reports the failure as -1, which no button id returns, and does not wait for a
    // dialog that never came up.
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
