// The other include order: the public headers first, <windows.h> (with its MessageBox and
// LoadString macros) after them. A director implemented and called here must be the same one that
// HeadersCompile.cpp sees.
#include "OrvanScanUI/OrvanScanUI.h"

#include <windows.h>

namespace {

class Director final : public Quelto::IScanAppUIDirector
{
public:
    Quelto::IScanAppHostSide* GetHost() override { return nullptr; }
    const std::wstring& GetTitle() override { return m_title; }
    void SetProgressHandler(Quelto::IScanAppProgress*, Quelto::ProgressKind) override {}
    void ReportError(HWND, HRESULT, UINT, const wchar_t*) override {}
    int MessageBox(HWND, const std::wstring&, const wchar_t*, UINT) override { return IDOK; }
    int MessageBoxId(HWND owner, UINT, const wchar_t* caption, UINT style) override
    {
        return MessageBox(owner, m_title, caption, style);
    }
    HRESULT PerformScan(int) override { return Quelto::RoadResult::Stopped; }
    HRESULT SaveAndSendToDestination() override { return Quelto::RoadResult::Stopped; }
    void StopBusy() override {}
    void ConfigureDevices() override {}

private:
    std::wstring m_title;
};

} // namespace

int UseDirectorDeclaredBeforeWindows()
{
    Director director;
    Quelto::IScanAppUIDirector& face = director;
    return face.MessageBoxId(nullptr, 2002, nullptr, MB_YESNO);
}
