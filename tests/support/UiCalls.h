// Calls into the UI thread from a thread that drives it: a message-only window made on the UI thread
// runs each function sent to it there, between two of that thread's messages, and the caller waits for
// the answer. So a driver's questions about windows and the host never race the window that answers them.
//
// Construct and destroy on the UI thread; OnUi may be called from any thread while that thread pumps
// messages (a modal loop does), and from the UI thread itself, where it runs the function at once.
#pragma once

#include <windows.h>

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
            SendMessageW(m_window, kCall, 0, reinterpret_cast<LPARAM>(&call));
        } else {
            Result result{};
            std::function<void()> call = [&] { result = function(); };
            SendMessageW(m_window, kCall, 0, reinterpret_cast<LPARAM>(&call));
            return result;
        }
    }

private:
    static constexpr UINT kCall = WM_APP;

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
