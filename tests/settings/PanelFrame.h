// A plain top-level window for tests and pictures of the settings panels: a visible popup with a caption,
// standing in for the main window as the panels' parent (not a refresh node, not a messenger), and a page
// for a detail panel's Document tab that carries the rollouts built so far, one a row, as a tab would. UI thread.
#pragma once

#include "settings/panels/DetailPanel.h"
#include "settings/rollouts/RolloutCreators.h"
#include "settings/tabs/DetailTab.h"
#include "uikit/Messenger.h"

#include "framework/Dialog.h"

#include "ShowAt.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvanTests {

class CPanelFrame final : public CDialog
{
public:
    explicit CPanelFrame(bool rightToLeft = false) : CDialog(Frame(rightToLeft)) {}
    ~CPanelFrame() override { DestroyWindow(); }

    bool Open(POINT at, SIZE client)
    {
        if (!Create(nullptr))
            return false;
        ShowClientAt(Handle(), at, client);
        return true;
    }

private:
    static DialogFrame Frame(bool rightToLeft)
    {
        DialogFrame frame;
        frame.style = WS_POPUP | WS_CAPTION | DS_SETFONT | WS_CLIPCHILDREN;
        frame.exStyle = WS_EX_CONTROLPARENT | (rightToLeft ? WS_EX_LAYOUTRTL : 0);
        frame.width = 100;
        frame.height = 100;
        frame.caption = L"Settings panels";
        return frame;
    }
};

// A tab page with the rollouts built so far (or the ones given), one a row, and its summary made of their
// tab lines.
class CRolloutsPage final : public CDetailTab
{
public:
    using RolloutMaker = RolloutHeader (*)(CWnd&, LayoutKind, double, double, double);

    using CDetailTab::CDetailTab;
    CRolloutsPage(CWnd& panel, int panelKind, std::vector<RolloutMaker> makers)
        : CDetailTab(panel, panelKind), m_makers(std::move(makers))
    {}

    std::vector<RolloutHeader> headers;

    void UpdateSummary() override
    {
        m_summary.clear();
        for (const RolloutHeader& header : headers)
            m_summary += header->GetFittedText();
    }

protected:
    bool OnInitDialog() override
    {
        CDetailTab::OnInitDialog();
        if (m_makers.empty()) {
            m_makers = {CreateMergeRollout,       CreateMisfeedRollout,     CreateThresholdRollout,
                        CreateExposureRollout,    CreateBlankPageRollout,   CreateBkgndFilterRollout,
                        CreateRemoveNoiseRollout, CreateFileTypeRollout,    CreateFileNameRollout,
                        CreateEdgeEraseRollout,   CreateOrientationRollout, CreateAutoColorRollout};
        }
        double row = 0;
        for (const RolloutMaker make : m_makers)
            headers.push_back(make(*this, LayoutKind::DetailTab, 0, row++, 0));
        UpdateSummary();
        return true;
    }

    bool NeedsRefresh() override
    {
        for (const RolloutHeader& header : headers)
            header->SyncRollout();
        return false;
    }

private:
    std::vector<RolloutMaker> m_makers;
};

// Every notice of the bus, in order.
class CNoticeRecorder final : public CMessenger
{
public:
    std::vector<std::pair<Quelto::Notice, int>> notices;

    int Count(Quelto::Notice code) const
    {
        int count = 0;
        for (const auto& notice : notices)
            count += notice.first == code ? 1 : 0;
        return count;
    }

protected:
    void OnMessage(Quelto::Notice code, int argument) override { notices.emplace_back(code, argument); }
};

} // namespace OrvanTests
