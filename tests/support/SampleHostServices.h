// The user interface's service pointers aimed at a real sample host, for tests of windows that read and
// write the host's settings, shortcuts and images. While a CSampleHostServices lives, g_host, g_settings,
// g_shortcuts, g_images and g_discovery are the host's, g_commonUI is US English, g_broadcaster is a real
// broadcaster handed to the settings store (so the store's notices reach every messenger, as they do in the
// product), and g_director is a director that records the messages it is asked to show. A config with a
// language makes g_commonUI and the resource language that language's instead, for the test's life.
//
// The recording director behaves towards the focus as a modal message box does: while a message "shows"
// the focus is on a window of its own, and afterwards it goes back where it was. Everything else the
// director offers does nothing. One object a test; UI thread.
#pragma once

#include "samplehost/services/SampleHost.h"
#include "uikit/Messenger.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Instance.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvanTests {

// One message that the user interface showed.
struct ShownMessage
{
    HWND owner = nullptr;
    UINT stringId = 0; // 0 when the text was given
    std::wstring text;
    UINT style = 0;
};

class CRecordingDirector final : public Quelto::IScanAppUIDirector
{
public:
    explicit CRecordingDirector(Quelto::IScanAppHostSide& host) : m_host(host) {}

    std::vector<ShownMessage> messages;
    // Runs while a message shows, with the focus on the message's own window.
    std::function<void(const ShownMessage&)> whileShowing;
    // The button every message is answered with (IDYES for a question that must be accepted).
    int answer = IDOK;

    std::vector<ShownMessage> Take() { return std::exchange(messages, {}); }

    Quelto::IScanAppHostSide* GetHost() override { return &m_host; }
    const std::wstring& GetTitle() override { return m_title; }
    void SetProgressHandler(Quelto::IScanAppProgress*, Quelto::ProgressKind) override {}
    void ReportError(HWND owner, HRESULT, UINT defaultStringId, const wchar_t*) override
    {
        Show({owner, defaultStringId, Framework::LoadText(defaultStringId), MB_ICONERROR});
    }
    int MessageBox(HWND owner, const std::wstring& text, const wchar_t*, UINT style) override
    {
        return Show({owner, 0, text, style});
    }
    int MessageBoxId(HWND owner, UINT stringId, const wchar_t*, UINT style) override
    {
        return Show({owner, stringId, Framework::LoadText(stringId), style});
    }
    HRESULT PerformScan(int) override { return S_OK; }
    HRESULT SaveAndSendToDestination() override { return S_OK; }
    void StopBusy() override {}
    void ConfigureDevices() override {}

private:
    int Show(const ShownMessage& message)
    {
        messages.push_back(message);
        // A modal box takes the focus from the field that caused it and gives it back when it closes.
        const HWND previous = GetFocus();
        const HWND box = CreateWindowExW(0, L"BUTTON", message.text.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, 40, 20,
                                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetFocus(box);
        if (whileShowing)
            whileShowing(message);
        DestroyWindow(box);
        if (previous != nullptr && IsWindow(previous))
            SetFocus(previous);
        return answer;
    }

    Quelto::IScanAppHostSide& m_host;
    std::wstring m_title = L"Tests";
};

class CSampleHostServices
{
public:
    explicit CSampleHostServices(SampleHost::HostConfig config = {})
        : CSampleHostServices(config.language, std::move(config))
    {}

    ~CSampleHostServices()
    {
        host.Settings().SetBroadcaster(nullptr);
        ClearServicePointers();
        if (m_language != 0)
            Framework::SetResourceLanguage(Framework::kFallbackLanguage);
    }

    CSampleHostServices(const CSampleHostServices&) = delete;
    CSampleHostServices& operator=(const CSampleHostServices&) = delete;

    SampleHost::CSettingsStore& Store() { return host.Settings(); }

    SampleHost::CSampleHost host;
    CRecordingDirector director;

private:
    CSampleHostServices(LANGID language, SampleHost::HostConfig config)
        : host(std::move(config)),
          director(host),
          m_commonUI(Quelto::CreateCommonUI(language != 0 ? language : Framework::kFallbackLanguage)),
          m_language(language)
    {
        if (language != 0)
            Framework::SetResourceLanguage(language);
        SetServicePointers({&host, &host.Settings(), host.GetShortcuts(), host.GetImages(), host.GetDeviceDiscovery(),
                            &director, m_commonUI.get(), &m_broadcaster});
        host.Settings().SetBroadcaster(&m_broadcaster);
    }

    std::unique_ptr<Quelto::ICommonUI> m_commonUI;
    LANGID m_language;
    CMessageBroadcaster m_broadcaster;
};

} // namespace OrvanTests
