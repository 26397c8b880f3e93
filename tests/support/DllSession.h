// The built DLL as a host loads it, and a sample host with an instance of it attached: the ground of the
// tests that meet the library only through its two exports. The DLL is loaded once a program; a session
// destroys its instance through the DLL before its host goes. ORVAN_DLL_PATH names the DLL (BuildPaths.h).
#pragma once

#include <windows.h>

#include "BuildPaths.h"
#include "samplehost/services/SampleHost.h"

#include <OrvanScanUI/OrvanScanUI.h>

#include <string>
#include <utility>

namespace OrvanTests {

class CDllLibrary
{
public:
    CDllLibrary() : m_module(LoadLibraryW(BuiltDllPath().c_str()))
    {
        if (!m_module)
            return;
        create = reinterpret_cast<Quelto::CreateUIInstanceFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_module, Quelto::kCreateUIInstanceName)));
        destroy = reinterpret_cast<Quelto::DestroyUIInstanceFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_module, Quelto::kDestroyUIInstanceName)));
    }
    ~CDllLibrary()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    CDllLibrary(const CDllLibrary&) = delete;
    CDllLibrary& operator=(const CDllLibrary&) = delete;

    Quelto::CreateUIInstanceFunction create = nullptr;
    Quelto::DestroyUIInstanceFunction destroy = nullptr;

private:
    HMODULE m_module;
};

inline CDllLibrary& Library()
{
    static CDllLibrary library;
    return library;
}

class CDllSession
{
public:
    explicit CDllSession(SampleHost::HostConfig config = {}, SampleHost::CPageFeeder feeder = {})
        : host(std::move(config), std::move(feeder))
    {
        // A DLL without the export leaves no instance, which the tests then report.
        if (Library().create != nullptr)
            ui = Library().create(&host);
        host.AttachUserInterface(ui);
    }
    ~CDllSession()
    {
        host.AttachUserInterface(nullptr);
        if (Library().destroy != nullptr)
            Library().destroy(ui);
    }
    CDllSession(const CDllSession&) = delete;
    CDllSession& operator=(const CDllSession&) = delete;

    std::wstring Text(Quelto::SettingId id)
    {
        std::wstring text;
        host.Settings().GetString(text, id);
        return text;
    }

    SampleHost::CSampleHost host;
    Quelto::IScanAppUISide* ui = nullptr;
};

} // namespace OrvanTests
