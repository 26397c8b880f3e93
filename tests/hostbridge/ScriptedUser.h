// A user who answers the library's dialogs from a thread of their own while the UI thread runs them
// modally: each step expects a message box whose text holds a given part and presses one of its buttons,
// or fills the Save As dialog's name field and saves. What the user saw is kept for the test to compare;
// a box that the script did not expect is noted and closed, so that a test never hangs on it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace OrvanTests {

class CScriptedUser
{
public:
    enum class Press
    {
        First,  // the first button (OK, Yes, Retry)
        Second, // the second button (Cancel, No; Stop in the multipick notice)
        Escape, // the Esc key
        Close,  // the caption's close button
        SaveAs, // the Save As dialog: type the path and save
        CancelSaveAs,
        SystemYes, // Yes in a box of the system's own (the Save As dialog's overwrite question)
    };
    struct Step
    {
        std::wstring expect; // a part of the box's text; for the Save As dialog, the path to type
        Press press;
        UINT pick = 0; // a button of the box clicked first (a radio of a choice), when not 0
    };

    CScriptedUser(std::vector<Step> steps) : m_ui(GetCurrentThreadId()), m_steps(std::move(steps))
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CScriptedUser()
    {
        m_stop = true;
        m_thread.join();
    }
    CScriptedUser(const CScriptedUser&) = delete;
    CScriptedUser& operator=(const CScriptedUser&) = delete;

    // The texts of the boxes answered, in order ("system dialog" for the Save As dialog and its own
    // questions); unexpected ones start with "!".
    std::vector<std::wstring> Seen() const
    {
        std::lock_guard lock(m_lock);
        return m_seen;
    }
    bool AllStepsTaken() const { return m_next.load() == m_steps.size(); }

private:
    static constexpr int kMessageLabelId = 1844;
    static constexpr int kSecondButton = 1845;
    static constexpr int kCloseButton = 1164;

    struct Found
    {
        HWND window = nullptr;
        std::vector<HWND> answered;
    };

    static std::wstring TextOf(HWND window)
    {
        wchar_t text[4096] = {};
        SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, nullptr);
        return text;
    }

    // The enabled, visible dialog of the UI thread that was not answered yet.
    HWND FindDialog()
    {
        struct Search
        {
            CScriptedUser* self;
            HWND found;
        } search{this, nullptr};
        EnumThreadWindows(
            m_ui,
            [](HWND window, LPARAM context) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(context);
                wchar_t className[32] = {};
                GetClassNameW(window, className, 32);
                if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) || !IsWindowEnabled(window))
                    return TRUE;
                if (std::find(s.self->m_answered.begin(), s.self->m_answered.end(), window) != s.self->m_answered.end())
                    return TRUE;
                s.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    void Note(std::wstring text)
    {
        std::lock_guard lock(m_lock);
        m_seen.push_back(std::move(text));
    }

    void Answer(HWND dialog)
    {
        const HWND label = GetDlgItem(dialog, kMessageLabelId);
        const bool messageBox = label != nullptr;
        const std::wstring text = messageBox ? TextOf(label) : L"system dialog";
        const std::size_t index = m_next.load();
        const bool expected =
            index < m_steps.size() && (messageBox ? text.find(m_steps[index].expect) != std::wstring::npos
                                                  : m_steps[index].press >= Press::SaveAs);
        if (!expected) {
            Note(L"!" + text);
            if (messageBox)
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCloseButton, BN_CLICKED), 0);
            else
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        Note(text);
        const Step& step = m_steps[index];
        if (step.pick != 0)
            SendMessageTimeoutW(GetDlgItem(dialog, static_cast<int>(step.pick)), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 1000,
                                nullptr);
        switch (step.press) {
        case Press::First:
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            break;
        case Press::Second: {
            const int second = GetDlgItem(dialog, kSecondButton) ? kSecondButton : IDNO;
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(second, BN_CLICKED), 0);
            break;
        }
        case Press::Escape:
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
            break;
        case Press::Close:
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCloseButton, BN_CLICKED), 0);
            break;
        case Press::SaveAs: {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            GetGUIThreadInfo(m_ui, &info);
            if (info.hwndFocus)
                SendMessageW(info.hwndFocus, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.expect.c_str()));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            break;
        }
        case Press::CancelSaveAs:
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            break;
        case Press::SystemYes:
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
            break;
        }
        ++m_next;
    }

    void Run()
    {
        while (!m_stop) {
            m_answered.erase(std::remove_if(m_answered.begin(), m_answered.end(), [](HWND w) { return !IsWindow(w); }),
                             m_answered.end());
            if (const HWND dialog = FindDialog()) {
                // Let the dialog finish its first paint and take the focus before it is answered.
                Sleep(150);
                Answer(dialog);
                m_answered.push_back(dialog);
            }
            Sleep(20);
        }
    }

    const DWORD m_ui;
    const std::vector<Step> m_steps;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::vector<HWND> m_answered;
    mutable std::mutex m_lock;
    std::vector<std::wstring> m_seen;
    std::thread m_thread;
};

} // namespace OrvanTests
