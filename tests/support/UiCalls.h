// Calls into the UI thread from a thread that drives it: a message-only window made on the UI thread
// runs each function sent to it there, between two of that thread's messages, and the caller waits for
// the answer. So a driver's questions about windows and the host never race the window that answers them.
//
// Construct and destroy on the UI thread; OnUi may be called from any thread while that thread pumps
// messages (a modal loop does), and from the UI thread itself, where it runs the function at once.
#pragma once

#include <windows.h>

#include "ThreadStack.h"

#include <cstdio>
#include <functional>
#include <type_traits>

namespace OrvanTests {

class CUiCalls
{
public:
    CUiCalls()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &CUiCalls::CallProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"OrvanTestsUiCalls";
        // A second instance finds the class registered already, which is as good.
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   windowClass.hInstance, nullptr);
    }
    ~CUiCalls() { DestroyWindow(m_window); }
    CUiCalls(const CUiCalls&) = delete;
    CUiCalls& operator=(const CUiCalls&) = delete;

    // Runs the function on the UI thread and answers its result.
    template <typename Function>
    auto OnUi(Function&& function) -> decltype(function())
    {
        using Result = decltype(function());
        if constexpr (std::is_void_v<Result>) {
            std::function<void()> call = [&] { function(); };
            Send(call);
        } else {
            Result result{};
            std::function<void()> call = [&] { result = function(); };
            Send(call);
            return result;
        }
    }

private:
    static constexpr UINT kCall = WM_APP;
    // A UI thread that does not take a call within this long is hung: the caller cannot go on, and the
    // program ends with where that thread stands.
    static constexpr UINT kHungMs = 60000;

    void Send(std::function<void()>& call)
    {
        DWORD_PTR ignored = 0;
        if (SendMessageTimeoutW(m_window, kCall, 0, reinterpret_cast<LPARAM>(&call), SMTO_NORMAL, kHungMs, &ignored))
            return;
        fprintf(stderr, "the UI thread has not answered for %u s; it stands at:\n%s", kHungMs / 1000,
                StackOf(GetWindowThreadProcessId(m_window, nullptr)).c_str());
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }

    static LRESULT CALLBACK CallProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kCall) {
            (*reinterpret_cast<std::function<void()>*>(lParam))();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

} // namespace OrvanTests
