#include "hostbridge/MainFrame.h"

#include "uikit/Services.h"

#include <OrvanScanUI/Instance.h>

CMainFrame::CMainFrame(std::wstring title) : m_title(std::move(title)) {}

bool CMainFrame::OnInitDialog()
{
    const bool result = CBorderlessDialog::OnInitDialog();
    SetText(m_title);
    SetFrameSize(Metric(MetricId::MainSurfaceWidth), Metric(MetricId::MainSurfaceHeight));
    // The window is set up: the start-up picture has done its work.
    if (g_director)
        g_director->StopBusy();
    return result;
}
