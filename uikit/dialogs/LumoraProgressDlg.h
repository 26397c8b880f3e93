// The busy box: a borderless splash with the application's picture and a thin blue bar that runs along its
// bottom edge while the host prepares the application, before the main window is up. It has no text and no
// buttons. It runs modally on a thread of its own (CProgressThread), so that it keeps animating while the
// thread that started it is busy, and it closes only on its runner's close command.
//
// Esc and Enter do nothing. Alt+F4 ends the whole process with exit code 0, as the splash of the stand-alone
// application always has; in TWAIN mode the process is someone else's application and Alt+F4 is ignored.
//
// Sizes: S(600) x S(350), the picture stretched into S(500) x S(200) at (S(90), S(75)); the bar is S(5) high
// and grows by one column every 10 ms tick, stops short of the right edge and starts again once its length
// passes the width. Thread: the box's own; the record belongs to the runner.
#pragma once

#include "uikit/DialogFrame.h"
#include "uikit/dialogs/ProgressRecord.h"

// WM_COMMAND wParam (lParam 0) that closes the busy box.
inline constexpr WPARAM kBusyBoxClose = 0;

// The bar after one more tick: one column longer, back to nothing once it has passed the width.
int NextBusyBarLength(int length, int width) noexcept;
// How many columns of a bar of the length show: it stops S(3) short of the right edge.
int VisibleBusyBarWidth(int length, int width) noexcept;

class CLumoraProgressDlg : public CBorderlessDialog
{
public:
    explicit CLumoraProgressDlg(ProgressRecord& record);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFrameClose() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    bool PreTranslateMessage(MSG& message) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    ProgressRecord& m_record;
    BitmapPtr m_picture;
    int m_width = 0;
    int m_height = 0;
    int m_barLength = 0;
};
