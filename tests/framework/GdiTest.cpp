// The GDI scope owners free and restore what they took.
#include <windows.h>

#include "framework/Gdi.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(GdiOwners, AnObjectIsDeletedOnceByItsLastOwner)
{
    CGdiBrush first(CreateSolidBrush(RGB(1, 2, 3)));
    // The bare handle is kept so that the object can still be asked about once its owners are
    // gone.
    const HBRUSH brush = first.Get();
    ASSERT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    {
        CGdiBrush second(std::move(first));
        EXPECT_FALSE(first); // NOLINT(bugprone-use-after-move): the moved-from owner is what is asked
        EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    }
    // GetObjectType answers 0 for a handle that no longer names an object, which shows that the
    // second owner deleted the brush.
    EXPECT_EQ(GetObjectType(brush), 0u);
}

TEST(GdiOwners, ASelectionPutsThePreviousObjectBack)
{
    CMemoryDC dc(nullptr);
    ASSERT_TRUE(dc);
    const HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
    // The pen is declared outside the block and so outlives the selection; a pen should not be
    // deleted while a DC still has it selected.
    CGdiPen pen(CreatePen(PS_SOLID, 3, RGB(200, 0, 0)));
    {
        CSelection selected(dc, pen.Get());
        ASSERT_TRUE(selected);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.Get());
        CSelection moved(std::move(selected));
        // Moving the selection must not put the old pen back early; that waits for the end of the
        // block.
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), original);
}

TEST(GdiOwners, ASavedStateComesBack)
{
    CMemoryDC dc(nullptr);
    SetMapMode(dc, MM_TEXT);
    {
        CSavedDC saved(dc);
        SetMapMode(dc, MM_LOMETRIC);
        SetLayout(dc, LAYOUT_RTL);
    }
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetLayout(dc), 0u);
}

} // namespace
