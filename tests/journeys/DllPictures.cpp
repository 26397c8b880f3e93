// The pictures in the built DLL as the toolkit's loaders meet them: every bitmap at its size, keyed
// pictures on pure blue, masks the size of their images, the window icon in its three sizes and the
// cursors with their hot spots.
#include <windows.h>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "foundation/winapi/ScopedHandle.h"
#include "resources/ResourceIds.h"

#include <memory>

namespace {

// Lets a unique_ptr own a GDI handle. BitmapPtr strips the pointer from HBITMAP so that get()
// gives back an HBITMAP, and an empty pointer never reaches DeleteObject.
struct ObjectDelete
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using BitmapPtr = std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDelete>;

// For icons that the caller owns, such as those LoadImageW returns without LR_SHARED. Shared
// cursors must not be given to it.
struct IconDestroy
{
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconPtr = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroy>;

// The colour of one pixel of a bitmap, read through a memory DC as the toolkit's loaders read it.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap must not be selected into another DC at this moment, since GDI allows a bitmap in
    // one memory DC at a time.
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const COLORREF colour = GetPixel(memory, x, y);
    // Putting the previous bitmap back frees this one from the DC; a bitmap that is still selected
    // cannot be deleted by its owner.
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colour;
}

SIZE SizeOf(HBITMAP bitmap)
{
    // Zeroed first, so a handle that GetObjectW cannot describe reads as 0 by 0 and matches no
    // expected size.
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

class DllPictures : public testing::Test
{
protected:
    void SetUp() override
    {
        // A full load rather than a data mapping, done anew for each test because every test gets
        // its own fixture object.
        m_module.Reset(LoadLibraryW(OrvanTests::BuiltDllPath().c_str()));
        ASSERT_TRUE(m_module) << "LoadLibrary failed with " << GetLastError();
    }

    // Each call creates a new bitmap which the returned pointer owns. It is empty when the DLL has
    // no bitmap with that id, so callers assert before using it.
    BitmapPtr Bitmap(int id) const { return BitmapPtr(LoadBitmapW(m_module.Get(), MAKEINTRESOURCEW(id))); }

    TarnWinApi::CLibrary m_module;
};

// The size in pixels of the whole bitmap. Where a picture is a strip of frames this is the full
// strip: the slider thumb's 96 by 24 holds four frames of 24 by 24.
struct Expected
{
    int id;
    int width;
    int height;
};

TEST_F(DllPictures, EveryBitmapIsThereAtItsSize)
{
    const Expected bitmaps[] = {
        {IDB_MINIMIZE_BUTTON, 115, 24},
        {IDB_CLOSE_BUTTON, 115, 24},
        {IDB_ADD_PAGES_BUTTON, 200, 40},
        {IDB_NEW_SELECTION_ICON, 120, 28},
        {IDB_DELETE_PAGES_BUTTON, 200, 40},
        {IDB_CAPTION_LOGO, 29, 23},
        {IDB_COMBO_CHEVRON, 29, 26},
        {IDB_VIEWER_CLOSE_PLATE, 15, 15},
        {IDB_PAGE_SHADOW, 115, 120},
        {IDB_ROTATE_LEFT_BUTTON, 230, 46},
        {IDB_ROTATE_RIGHT_BUTTON, 230, 46},
        {IDB_LESS_CHEVRON, 10, 18},
        {IDB_MORE_CHEVRON, 10, 18},
        {IDB_ROLLOUT_PLUS, 17, 13},
        {IDB_PLACEHOLDER_PAGE, 425, 550},
        {IDB_BRIGHTNESS_ICONS, 48, 24},
        {IDB_CONTRAST_ICONS, 48, 24},
        {IDB_CHECK_BOX_STRIP, 102, 17},
        {IDB_MIDTONE_ICONS, 48, 24},
        {IDB_PRIMARY_CORNER, 5, 5},
        {IDB_SECONDARY_CORNER, 5, 5},
        {IDB_SLIDER_THUMB_MASK, 96, 24},
        {IDB_SLIDER_THUMB, 96, 24},
        {IDB_VIEWER_CLOSE_BUTTON, 75, 15},
        {IDB_RADIO_STRIP, 85, 17},
        {IDB_SENSITIVITY_ICONS, 48, 24},
        {IDB_SHORTCUT_SAVE_BUTTON, 120, 28},
        {IDB_SHORTCUT_UNDO_BUTTON, 120, 28},
        {IDB_OUTPUT_PAGES, 112, 36},
        {IDB_SLIDER_CHANNEL, 127, 96},
        {IDB_WEDGE_CHANNEL, 131, 96},
        {IDB_ARCH_CHANNEL, 160, 96},
        {IDB_DELETED_MARK, 27, 27},
        {IDB_DELETED_MARK_MASK, 27, 27},
        {IDB_INFORMATION_ICON, 38, 38},
        {IDB_ERROR_ICON, 38, 38},
        {IDB_VIEWER_UNDO_BUTTON, 120, 17},
        {IDB_ARCH_THUMB, 36, 30},
        {IDB_ARCH_THUMB_MASK, 36, 30},
        {IDB_SPLASH, 391, 153},
        {IDB_COLOR_PICK_BUTTON, 140, 28},
        {IDB_WARNING_ICON, 38, 38},
        {IDB_SHORTCUT_ICONS, 280, 240},
        {IDB_SPINNER_ARC, 56, 52},
        {IDB_DEVICE_MARKER, 120, 28},
        {IDB_DEVICE_UNAVAILABLE, 100, 20},
        {IDB_DEVICE_AVAILABLE, 100, 20},
        {IDB_SELECT_DEVICE_BUTTON, 115, 24},
        {IDB_DELETE_SELECTION_ICON, 120, 28},
    };
    for (const Expected& expected : bitmaps) {
        const BitmapPtr bitmap = Bitmap(expected.id);
        // A missing bitmap ends the test here, while a wrong size below is only recorded, so one
        // run can report several wrong sizes.
        ASSERT_TRUE(bitmap) << "bitmap " << expected.id;
        const SIZE size = SizeOf(bitmap.get());
        EXPECT_EQ(size.cx, expected.width) << "bitmap " << expected.id;
        EXPECT_EQ(size.cy, expected.height) << "bitmap " << expected.id;
    }
}

TEST_F(DllPictures, KeyedPicturesStandOnPureBlueAndMasksHideTheirCorners)
{
    for (int id : {IDB_COMBO_CHEVRON, IDB_LESS_CHEVRON, IDB_MORE_CHEVRON, IDB_ROLLOUT_PLUS, IDB_BRIGHTNESS_ICONS,
                   IDB_CONTRAST_ICONS, IDB_MIDTONE_ICONS, IDB_SENSITIVITY_ICONS, IDB_SHORTCUT_ICONS}) {
        const BitmapPtr bitmap = Bitmap(id);
        ASSERT_TRUE(bitmap) << "bitmap " << id;
        // The top left pixel stands for the background, and the match is exact: a blue that is off
        // by one level fails.
        EXPECT_EQ(PixelOf(bitmap.get(), 0, 0), RGB(0, 0, 255)) << "bitmap " << id;
    }
    for (int id : {IDB_SLIDER_THUMB_MASK, IDB_DELETED_MARK_MASK, IDB_ARCH_THUMB_MASK}) {
        const BitmapPtr mask = Bitmap(id);
        ASSERT_TRUE(mask) << "mask " << id;
        const SIZE size = SizeOf(mask.get());
        // The two thumb masks are strips of four frames and the deleted mark is a single picture.
        // The middle must be taken within the first frame: 96 / 4 = 24 gives the point (12, 12)
        // for the slider thumb, 36 / 4 = 9 gives (4, 15) for the arch thumb, and the undivided 27
        // gives (13, 13) for the mark.
        const int frameWidth = id == IDB_DELETED_MARK_MASK ? size.cx : size.cx / 4;
        // One channel is enough to tell black from white: green is 0 in the hidden corner and 255
        // in the visible middle.
        EXPECT_EQ(GetGValue(PixelOf(mask.get(), 0, 0)), 0) << "mask " << id;
        EXPECT_EQ(GetGValue(PixelOf(mask.get(), frameWidth / 2, size.cy / 2)), 255) << "mask " << id;
    }
}

TEST_F(DllPictures, TheWindowIconComesInThreeSizes)
{
    for (int side : {16, 32, 48}) {
        // Without LR_SHARED the icon belongs to the caller, so IconPtr destroys it at the end of
        // each round.
        const IconPtr icon(static_cast<HICON>(
            LoadImageW(m_module.Get(), MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
        ASSERT_TRUE(icon) << side;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon.get(), &info));
        // GetIconInfo makes new bitmaps for the colour and the mask, and the caller must delete
        // both.
        const BitmapPtr colour(info.hbmColor);
        const BitmapPtr mask(info.hbmMask);
        EXPECT_EQ(SizeOf(colour.get()).cx, side);
        EXPECT_EQ(SizeOf(colour.get()).cy, side);
    }
}

TEST_F(DllPictures, CursorsPointWithTheirHotSpots)
{
    // Hot spots count from the cursor's top left corner. The eyedropper is the exception in the
    // table: it points from 1 across and 30 down, where the others use (15, 15).
    const struct
    {
        int id;
        DWORD x;
        DWORD y;
    } cursors[] = {
        {IDC_MOVE_CURSOR, 15, 15},      {IDC_SIZE_WE_CURSOR, 15, 15},   {IDC_SIZE_NESW_CURSOR, 15, 15},
        {IDC_SIZE_NS_CURSOR, 15, 15},   {IDC_EYEDROPPER_CURSOR, 1, 30}, {IDC_SIZE_NWSE_CURSOR, 15, 15},
        {IDC_CROSSHAIR_CURSOR, 15, 15},
    };
    for (const auto& expected : cursors) {
        // A cursor loaded from a module is shared; the system frees it with the module.
        HCURSOR cursor = LoadCursorW(m_module.Get(), MAKEINTRESOURCEW(expected.id));
        ASSERT_NE(cursor, nullptr) << "cursor " << expected.id;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info)) << "cursor " << expected.id;
        // A monochrome cursor has no colour bitmap; the pointer is then empty and deletes nothing.
        const BitmapPtr colour(info.hbmColor);
        const BitmapPtr mask(info.hbmMask);
        // False marks a cursor. This matters for the next two checks, because Windows takes an
        // icon's hot spot to be its centre.
        EXPECT_FALSE(info.fIcon) << "cursor " << expected.id;
        EXPECT_EQ(info.xHotspot, expected.x) << "cursor " << expected.id;
        EXPECT_EQ(info.yHotspot, expected.y) << "cursor " << expected.id;
    }
}

} // namespace
