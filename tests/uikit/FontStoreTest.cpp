// The kept fonts: a thread draws with the fonts of its newest live store and never with another thread's,
// and a kept font is the one that its text asks for, whatever the screen or the style was when it was kept.
#include <windows.h>

#include "uikit/CommonUI.h"
#include "uikit/FontStore.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

Gdiplus::SizeF Measured(const TextStyle& style)
{
    Gdiplus::Bitmap surface(10, 10, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&surface);
    return MeasureUiText(graphics, L"Scan Shortcuts", style);
}

// Measured on a thread of its own, which keeps no fonts and so makes each one afresh.
Gdiplus::SizeF MeasuredWithoutStore(const TextStyle& style)
{
    Gdiplus::SizeF size;
    std::thread([&] { size = Measured(style); }).join();
    return size;
}

TEST(FontStore, AThreadDrawsWithItsNewestLiveStoreAndNoOtherThreads)
{
    CFontStore* const program = CFontStore::OfThisThread();
    ASSERT_NE(program, nullptr) << "the thread that started GDI+ keeps its fonts";
    auto older = std::make_unique<CFontStore>();
    auto newer = std::make_unique<CFontStore>();
    EXPECT_EQ(CFontStore::OfThisThread(), newer.get());
    const CFontStore* another = program;
    std::thread([&] { another = CFontStore::OfThisThread(); }).join();
    EXPECT_EQ(another, nullptr);

    // Two instances of one process may end in either order.
    older.reset();
    EXPECT_EQ(CFontStore::OfThisThread(), newer.get());
    newer.reset();
    EXPECT_EQ(CFontStore::OfThisThread(), program);
}

TEST(FontStore, AKeptFontIsTheFontOfItsScreenFaceAndWeight)
{
    const struct
    {
        int dpi;
        FontWeight weight;
        const wchar_t* face;
    } cases[] = {
        {96, FontWeight::Regular, L""}, {144, FontWeight::Regular, L""},        {144, FontWeight::Bold, L""},
        {96, FontWeight::Bold, L""},    {96, FontWeight::Bold, L"DejaVu Sans"},
    };
    const CFontStore store;
    for (const auto& c : cases) {
        SetScreenDpi(c.dpi);
        TextStyle style;
        style.weight = c.weight;
        style.face = c.face;
        const Gdiplus::SizeF kept = Measured(style);
        const Gdiplus::SizeF made = MeasuredWithoutStore(style);
        EXPECT_GT(kept.Width, 0.0f);
        EXPECT_FLOAT_EQ(kept.Width, made.Width) << c.dpi << " dpi, face '" << c.face << "'";
        EXPECT_FLOAT_EQ(kept.Height, made.Height) << c.dpi << " dpi, face '" << c.face << "'";
    }
    SetScreenDpi(96);
}

} // namespace
