// The pages of the detail panels, made by the panel for its kind: Scan (before a scan only), Image,
// Document, Destination (not for the TWAIN data source) and Manage Images (after a scan only). Each page is
// created hidden by CDetailTab::CreatePage and owned by the panel. UI thread.
#pragma once

#include "settings/tabs/DetailTab.h"

#include <memory>

std::unique_ptr<CDetailTab> MakeScanDetail(CWnd& panel, int panelKind);
std::unique_ptr<CDetailTab> MakeImageDetail(CWnd& panel, int panelKind);
std::unique_ptr<CDetailTab> MakePageDetail(CWnd& panel, int panelKind);
std::unique_ptr<CDetailTab> MakeDestinationDetail(CWnd& panel, int panelKind);
std::unique_ptr<CDetailTab> MakeManageImgDetail(CWnd& panel, int panelKind);
