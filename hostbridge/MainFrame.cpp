#include "hostbridge/MainFrame.h"

#include "uikit/Services.h"

CMainFrame::CMainFrame(std::wstring title) : m_title(std::move(title)) {}

bool CMainFrame::OnInitDialog()
{
    const bool result = CBorderlessDialog::OnInitDialog();
    SetText(m_title);
    SetFrameSize(Metric(MetricId::MainSurfaceWidth), Metric(MetricId::MainSurfaceHeight));
    return result;
}
