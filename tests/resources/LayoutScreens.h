// The screens that exist in every language and the check of their layout, for the layout test and its
// gallery. Every screen that exists in every language, opened in each of the 31 and painted: no text that the text
// drawer draws is cut (a line wider than its box with no "..." to end it, wrapped lines taller than their
// box), no line that a painter draws with GDI itself leaves its clip, no label's text runs out of its window
// or wraps onto a line that its window cuts, and no control reaches outside its parent's client area.
// A caption that ends with "..." by design (a check box's, a combo's) is not a fault.
// A screen is one entry of kScreens: a name and how to open it, after which the check walks its windows;
// the main window's screens, which need an instance of their own, are checked beside the table. UI thread.
#pragma once

#include <windows.h>

#include "DialogDriver.h"
#include "ModalScript.h"
#include "PanelFrame.h"
#include "SampleHostServices.h"
#include "UiWait.h"
#include "hostbridge/LumoraMultiPickMessageDlg.h"
#include "hostbridge/devices/DeviceConfigDlg.h"
#include "hostbridge/devices/DevicePicker.h"
#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "resources/ResourceIds.h"
#include "settings/panels/AdjustmentsBody.h"
#include "settings/panels/SettingsBody.h"
#include "settings/rollouts/FeatureDlg.h"
#include "settings/rollouts/RolloutCreators.h"
#include "settings/tabs/DetailTab.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/RightToLeft.h"
#include "uikit/dialogs/LumoraMessageDlg.h"
#include "uikit/dialogs/ProgressDlg.h"
#include "uikit/dialogs/ProgressRecord.h"
#include "uikit/dialogs/PromptMessageDlg.h"

#include "foundation/utils/Text.h"
#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Instance.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace OrvanTests::Layout {

struct Language
{
    LANGID id;
    const wchar_t* tag;
};

inline const Language kLanguages[] = {
    {1025, L"ar-SA"}, {1027, L"ca-ES"}, {1028, L"zh-TW"}, {1029, L"cs-CZ"}, {1030, L"da-DK"}, {1031, L"de-DE"},
    {1032, L"el-GR"}, {1033, L"en-US"}, {1034, L"es-ES"}, {1035, L"fi-FI"}, {1036, L"fr-FR"}, {1037, L"he-IL"},
    {1038, L"hu-HU"}, {1040, L"it-IT"}, {1041, L"ja-JP"}, {1042, L"ko-KR"}, {1043, L"nl-NL"}, {1044, L"nb-NO"},
    {1045, L"pl-PL"}, {1046, L"pt-BR"}, {1048, L"ro-RO"}, {1049, L"ru-RU"}, {1050, L"hr-HR"}, {1051, L"sk-SK"},
    {1053, L"sv-SE"}, {1054, L"th-TH"}, {1055, L"tr-TR"}, {1057, L"id-ID"}, {1060, L"sl-SI"}, {2052, L"zh-CN"},
    {2070, L"pt-PT"},
};

inline std::string Narrow(std::wstring_view text)
{
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The window's rectangle in its parent's client coordinates, whichever way either is laid out.
inline RECT RectInParent(HWND window, HWND parent)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return {std::min(rect.left, rect.right), rect.top, std::max(rect.left, rect.right), rect.bottom};
}

// Collects what is wrong with the windows of one screen in one language.
class CLayoutCheck
{
public:
    // holdMs: how long each window stays up after its check, for a picture of the screen.
    // Texts are watched from now on, on every thread: also those that a window draws once as it is built.
    explicit CLayoutCheck(std::wstring where, DWORD holdMs = 0) : m_where(std::move(where)), m_holdMs(holdMs)
    {
        WatchCutTexts([this](const CutText& cut) {
            Fault(L"\"" + cut.text + L"\" needs " + Size(cut.needed) + L" in a box of " + Size(cut.box));
        });
    }
    ~CLayoutCheck() { WatchCutTexts({}); }
    CLayoutCheck(const CLayoutCheck&) = delete;
    CLayoutCheck& operator=(const CLayoutCheck&) = delete;

    // Paints the window and every child now, then looks at each visible child.
    void Window(HWND root)
    {
        ASSERT_TRUE(root != nullptr && IsWindow(root));
        OrvanTests::PumpAWhile(60);
        RedrawWindow(root, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Children(root);
        if (m_holdMs > 0)
            OrvanTests::PumpAWhile(m_holdMs);
    }

    // The name of the screen that the faults found from now on belong to.
    void At(std::wstring where)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_where = std::move(where);
    }

    std::vector<std::string> Faults() const
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_faults;
    }

private:
    static std::wstring Size(const Gdiplus::SizeF& size)
    {
        return std::to_wstring(std::lround(size.Width)) + L" x " + std::to_wstring(std::lround(size.Height));
    }

    // Busy and progress boxes paint on threads of their own.
    void Fault(const std::wstring& what)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_faults.push_back(Narrow(m_where + L": " + what));
    }

    void Children(HWND parent)
    {
        RECT client{};
        GetClientRect(parent, &client);
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child))
                continue;
            const RECT rect = RectInParent(child, parent);
            if (rect.right > rect.left && rect.bottom > rect.top &&
                (rect.left < 0 || rect.top < 0 || rect.right > client.right || rect.bottom > client.bottom)) {
                Fault(ClassOf(child) + L" " + std::to_wstring(GetDlgCtrlID(child)) + L" \"" +
                      OrvanTests::TextOf(child) + L"\" at (" + std::to_wstring(rect.left) + L", " +
                      std::to_wstring(rect.top) + L") - (" + std::to_wstring(rect.right) + L", " +
                      std::to_wstring(rect.bottom) + L") leaves its parent's " + std::to_wstring(client.right) +
                      L" x " + std::to_wstring(client.bottom));
            }
            if (ClassOf(child) == L"Static")
                Label(child);
            Children(child);
        }
    }

    // A label is the system's static control: its text wraps at words and must fit its window.
    void Label(HWND label)
    {
        const std::wstring text = OrvanTests::TextOf(label);
        const auto labelFont = reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0));
        if (text.empty())
            return;
        // A label makes its font when its parent lets it colour itself; without one it shows in the
        // dialog's font, which no layout was measured for.
        if (labelFont == nullptr) {
            Fault(L"label \"" + text + L"\" is drawn without its own font");
            return;
        }
        RECT client{};
        GetClientRect(label, &client);
        CClientDC dc(label);
        const CSelection font(dc, labelFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int lineHeight = std::max<int>(1, metrics.tmHeight);
        RECT needed{0, 0, client.right, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
        RECT oneLine{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &oneLine, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        // One line may stand in a window a little shorter than the font's cell, since the static control
        // draws it from the top and the cell's foot is mostly empty; a text that wraps must show its last
        // line whole, or the descenders and the foot of its letters are lost.
        const int lines = static_cast<int>((needed.bottom + lineHeight / 2) / lineHeight);
        const bool cutBelow = lines > 1 && needed.bottom > client.bottom;
        if (needed.right > client.right || cutBelow) {
            Fault(L"label \"" + text + L"\" needs " + std::to_wstring(oneLine.right) + L" on one line, " +
                  std::to_wstring(lines) + L" lines in " + std::to_wstring(client.right) + L" x " +
                  std::to_wstring(client.bottom));
        }
    }

    mutable std::mutex m_lock;
    std::wstring m_where;
    DWORD m_holdMs;
    std::vector<std::string> m_faults;
};

// Runs a modal dialog and checks it once it shows.
inline void CheckModal(CDialog& dialog, CLayoutCheck& check)
{
    OrvanTests::RunModal(dialog, [&] {
        ASSERT_TRUE(OrvanTests::PumpUntil([&] { return dialog.Handle() && IsWindowVisible(dialog.Handle()); }));
        check.Window(dialog.Handle());
    });
}

// The rollouts built so far, on three pages as the detail tabs will hold them.
inline const std::pair<DetailTabId, std::vector<OrvanTests::CRolloutsPage::RolloutMaker>> kRolloutPages[] = {
    {DetailTabId::Scan, {CreateMergeRollout, CreateMisfeedRollout, CreateBlankPageRollout}},
    {DetailTabId::Image,
     {CreateThresholdRollout, CreateExposureRollout, CreateBkgndFilterRollout, CreateRemoveNoiseRollout,
      CreateEdgeEraseRollout, CreateOrientationRollout, CreateAutoColorRollout}},
    {DetailTabId::Document, {CreateFileTypeRollout, CreateFileNameRollout}},
};

constexpr SIZE kPanelSize{504, 560};
constexpr SIZE kDetailPanelSize{674, 560};

struct Screen
{
    const wchar_t* name;
    std::function<void(CLayoutCheck&, LANGID)> open;
    // The window sets ScreenDpi from the screen when it is built, so it shows at the screen's resolution only.
    bool atScreenDpi = false;
};

// A panel of the basic settings, as the main window places it.
template <class Body>
void OpenBody(CLayoutCheck& check, LANGID language)
{
    OrvanTests::CPanelFrame frame(IsRightToLeftLanguage(language));
    ASSERT_TRUE(frame.Open({10, 10}, {Scaled(kPanelSize.cx), Scaled(kPanelSize.cy)}));
    Body body(&frame);
    ASSERT_TRUE(body.Create(frame.Handle()));
    SetWindowPos(body.Handle(), nullptr, 0, 0, Scaled(kPanelSize.cx), Scaled(kPanelSize.cy), SWP_NOZORDER);
    body.ShowPanel(true);
    check.Window(frame.Handle());
}

// The detail panel before a scan with the rollouts on its Document page; `each` gets the panel.
inline void OpenDetailPanel(CLayoutCheck& check, LANGID language, const std::function<void(CDetailPanel&)>& each)
{
    OrvanTests::CPanelFrame frame(IsRightToLeftLanguage(language));
    ASSERT_TRUE(frame.Open({10, 10}, {Scaled(kDetailPanelSize.cx), Scaled(kDetailPanelSize.cy)}));
    CDetailPanel panel(&frame);
    panel.width = Scaled(kDetailPanelSize.cx);
    panel.height = Scaled(kDetailPanelSize.cy);
    for (const auto& [tab, makers] : kRolloutPages) {
        panel.pageMakers[static_cast<std::size_t>(tab)] = [&rollouts = makers](CDetailPanel& owner) {
            return std::make_unique<OrvanTests::CRolloutsPage>(owner, static_cast<int>(owner.kind), rollouts);
        };
    }
    ASSERT_TRUE(panel.Create(frame.Handle()));
    panel.ShowPanel(true);
    each(panel);
    check.Window(frame.Handle());
}

inline void OpenMessage(CLayoutCheck& check, UINT textId, UINT style)
{
    CLumoraMessageDlg box(Framework::LoadText(textId), style);
    CheckModal(box, check);
}

// The progress box with a status text, in its plain or its job-reservation layout.
inline void OpenProgress(CLayoutCheck& check, const std::wstring& text, bool reservation)
{
    ProgressRecord record;
    record.reservation = reservation;
    record.ReplaceText(text);
    CProgressDlg dialog(record);
    CheckModal(dialog, check);
}

inline const Screen kScreens[] = {
    {L"settings body", [](CLayoutCheck& check, LANGID language) { OpenBody<CSettingsBody>(check, language); }},
    {L"adjustments strip", [](CLayoutCheck& check, LANGID language) { OpenBody<CAdjustmentsBody>(check, language); }},
    {L"detail panel, every tab",
     [](CLayoutCheck& check, LANGID language) {
         OpenDetailPanel(check, language, [&](CDetailPanel& panel) {
             for (int tab = 0; tab < static_cast<int>(kDetailTabCount); ++tab) {
                 panel.SelectTab(panel.Header(static_cast<DetailTabId>(tab)));
                 check.Window(panel.Handle());
             }
         });
     }},
    {L"every rollout open",
     [](CLayoutCheck& check, LANGID language) {
         OpenDetailPanel(check, language, [&](CDetailPanel& panel) {
             for (const auto& [tab, makers] : kRolloutPages) {
                 panel.SelectTab(panel.Header(tab));
                 auto* page = dynamic_cast<OrvanTests::CRolloutsPage*>(panel.Page(tab));
                 ASSERT_NE(page, nullptr);
                 for (const RolloutHeader& header : page->headers) {
                     header->Rollout()->Expand();
                     check.Window(panel.Handle());
                     if (auto* open = dynamic_cast<CFeatureDlg*>(header->Rollout()))
                         open->Collapse();
                 }
             }
         });
     }},
    {L"message box, OK", [](CLayoutCheck& check, LANGID) { OpenMessage(check, IDS_ERROR_FEEDER_EMPTY, MB_OK); }, true},
    {L"message box, Yes and No",
     [](CLayoutCheck& check, LANGID) { OpenMessage(check, IDS_ASK_DELETE_SHORTCUT, MB_YESNO | MB_ICONQUESTION); },
     true},
    {L"message box, Retry and Cancel",
     [](CLayoutCheck& check, LANGID) { OpenMessage(check, IDS_ERROR_FEEDER_JAMMED, MB_RETRYCANCEL | MB_ICONWARNING); },
     true},
    {L"message box, Yes, No and Cancel",
     [](CLayoutCheck& check, LANGID) { OpenMessage(check, IDS_ASK_DELETE_SHORTCUT, MB_YESNOCANCEL); }, true},
    {L"message box, Fix and Close",
     [](CLayoutCheck& check, LANGID) {
         OpenMessage(check, IDS_DIAGNOSTIC_STEPS, Quelto::kMessageBoxFixClose | MB_ICONERROR);
     },
     true},
    {L"device picker",
     [](CLayoutCheck& check, LANGID) {
         CSelectDeviceDlg picker;
         CheckModal(picker, check);
     },
     true},
    {L"device configuration",
     [](CLayoutCheck& check, LANGID) {
         CDeviceConfigDlg dialog;
         CheckModal(dialog, check);
     },
     true},
    {L"new Scan Shortcut",
     [](CLayoutCheck& check, LANGID) {
         CShortcutNameDlg dialog(ShortcutNameMode::Create);
         CheckModal(dialog, check);
     },
     true},
    {L"rename Scan Shortcut",
     [](CLayoutCheck& check, LANGID) {
         CShortcutNameDlg dialog(ShortcutNameMode::Rename);
         CheckModal(dialog, check);
     },
     true},
    {L"save changed Scan Shortcuts",
     [](CLayoutCheck& check, LANGID) {
         CPromptMessageDlg prompt({Framework::LoadText(IDS_SCAN_SHORTCUTS), L"Orvan"});
         CheckModal(prompt, check);
     },
     true},
    {L"job reservation",
     [](CLayoutCheck& check, LANGID) {
         CReserveJobDlg dialog;
         CheckModal(dialog, check);
     },
     true},
    {L"progress, scanning",
     [](CLayoutCheck& check, LANGID) { OpenProgress(check, Framework::LoadText(IDS_SCANNING), false); }, true},
    {L"progress, saving",
     [](CLayoutCheck& check, LANGID) { OpenProgress(check, Framework::LoadText(IDS_SAVING), false); }, true},
    {L"progress, job reservation",
     [](CLayoutCheck& check, LANGID) {
         OpenProgress(check, TarnUtils::Format(Framework::LoadText(IDS_RESERVATION_GO_TO_PANEL).c_str(), L"Scan_0001"),
                      true);
     },
     true},
    {L"multipick notice",
     [](CLayoutCheck& check, LANGID) {
         CLumoraMultiPickMessageDlg dialog(kMultiPickNotice);
         CheckModal(dialog, check);
     },
     true},
    {L"multipick recovery",
     [](CLayoutCheck& check, LANGID) {
         CLumoraMultiPickMessageDlg dialog(kMultiPickRecovery);
         CheckModal(dialog, check);
     },
     true},
};

} // namespace OrvanTests::Layout
