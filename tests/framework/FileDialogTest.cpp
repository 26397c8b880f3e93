// The Save As dialog: its filter text, and a run in which the confirmed name is first refused, then taken.
#include <windows.h>

#include "UiWait.h"
#include "framework/FileDialog.h"
#include "framework/UiThread.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using OrvanTests::WaitUntil;

TEST(FileFilter, ReadsDescriptionAndPatternPairs)
{
    // The brackets of a case hold the expected pairs in order: a filter with one pair expects a
    // list of one, and the empty string an empty list.
    struct Case
    {
        std::wstring filter;
        std::vector<FileTypeFilter> types;
    };
    // The third filter ends in a description without a pattern, and that half pair is dropped
    // while the complete pair before it stays. In the last one the first description is already
    // empty, so no pair comes out.
    const Case cases[] = {
        {L"JPEG (*.jpg)|*.jpg|", {{L"JPEG (*.jpg)", L"*.jpg"}}},
        {L"PDF|*.pdf|TIFF|*.tif;*.tiff||", {{L"PDF", L"*.pdf"}, {L"TIFF", L"*.tif;*.tiff"}}},
        {L"PDF|*.pdf|Lonely|", {{L"PDF", L"*.pdf"}}},
        {L"", {}},
        {L"||", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFileFilter(c.filter), c.types) << std::string(c.filter.begin(), c.filter.end());
}

// Refuses the first name the user confirms, as a dialog that finds it too long would, and takes the second.
class CVettingSaveDialog : public CFileSaveDialog
{
public:
    // Atomic because the dialog's thread counts in OnFileNameOK while the user thread polls the
    // count.
    std::atomic<int> confirmations = 0;
    std::wstring typedName;

protected:
    bool OnFileNameOK() override
    {
        typedName = TypedFileName();
        // The count goes up before it is compared: the first confirmation gives 1 > 1, a refusal
        // that keeps the dialog open, and the second gives 2 > 1.
        return ++confirmations > 1;
    }
};

// The visible dialog window of the thread that is owned by the owner; null when none shows yet.
HWND ShownDialog(DWORD threadId, HWND owner)
{
    struct Search
    {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    // The callback captures nothing, since it must convert to a plain function pointer, so the
    // search travels through the LPARAM.
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            // The owner is itself a visible top-level window of this thread, so visibility alone
            // would not tell the dialog from it.
            if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == s.owner) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(FileSaveDialog, AsksTheOwnerToVetTheNameAndReturnsThePathTaken)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"orvan-save-dialog-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);

    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, {50, 50, 650, 450}, nullptr));
    CVettingSaveDialog dialog;
    dialog.SetFilter(L"Text (*.txt)|*.txt|");
    dialog.SetDefaultExtension(L"txt");
    dialog.SetFileName(L"scan");
    dialog.SetFolder(folder);

    // Taken outside the lambda, where GetCurrentThreadId would name the user thread instead of the
    // one that runs the dialog.
    const DWORD uiThread = GetCurrentThreadId();
    std::atomic<bool> pressedTwice = false;
    CUiThread user;
    // The user thread must run before DoModal, which does not return until the dialog has closed.
    ASSERT_TRUE(user.Start([&] {
        for (int press = 1; press <= 2; ++press) {
            HWND shown = nullptr;
            if (!WaitUntil([&] { return (shown = ShownDialog(uiThread, owner)) != nullptr; }))
                return;
            PostMessageW(shown, WM_COMMAND, IDOK, 0);
            // The second press waits until the first was counted, so each press meets its own
            // verdict.
            if (!WaitUntil([&] { return dialog.confirmations >= press; }))
                return;
        }
        pressedTwice = true;
    }));
    const INT_PTR result = dialog.DoModal(owner);
    // The lambda holds references to locals of this test, so the thread has to end before they are
    // read or go away.
    user.Join();
    RemoveDirectoryW(folder.c_str());

    EXPECT_TRUE(pressedTwice);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.confirmations, 2);
    // The owner is shown the bare name; the folder and the default extension are joined to it only
    // in the path returned.
    EXPECT_EQ(dialog.typedName, L"scan");
    EXPECT_EQ(dialog.PathName(), folder + L"\\scan.txt");
    EXPECT_EQ(dialog.FileTypeIndex(), 1u);
}

} // namespace
