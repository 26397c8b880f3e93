// The scan road: one scan with the host, and the situations that need the user on the way: an empty
// feeder, a multipick, and the manual turn of a two-sided stack. Only a plain "go on" answer goes on: Esc,
// the close button or any other answer counts as Cancel. The road answers RoadResult::Success,
// RoadResult::Stopped, or the host's code (after its message showed).
#include "hostbridge/ScanAppUISide.h"

#include "foundation/logging/LogSource.h"
#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "hostbridge/Boundary.h"
#include "hostbridge/LumoraMultiPickMessageDlg.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

constexpr UINT kNoPaperStyle = MB_RETRYCANCEL | MB_ICONERROR;
constexpr UINT kTurnStackStyle = MB_OKCANCEL | MB_ICONWARNING;
// The host mode that allows the manual two-sided prompt.
constexpr int kManualDuplexHostMode = 2;

// The multipick dialog in one of its modes; IDYES (Continue, or OK) goes on, anything else stops.
bool GoesOnAfterMultipick(int mode)
{
    CLumoraMultiPickMessageDlg dialog(mode);
    return dialog.DoModal() == IDYES;
}

bool AsksForRetry(IScanAppUIDirector& director)
{
    return director.MessageBoxId(nullptr, IDS_ERROR_FEEDER_EMPTY, nullptr, kNoPaperStyle) == IDRETRY;
}

std::wstring ValueText(IScanSettings& settings, SettingId id)
{
    std::wstring text;
    return settings.GetValueText(text, id);
}

} // namespace

HRESULT CScanAppUISide::ScanAndSave(bool scan, bool save, int scanMode)
{
    return Guarded("ScanAndSave", kUnexpectedFailure, [&]() -> HRESULT {
        auto trace = kLogSource.Trace();
        if (scan) {
            const HRESULT scanned = PerformScan(scanMode);
            if (scanned != RoadResult::Success)
                return scanned;
        }
        return save ? SaveAndSendToDestination() : RoadResult::Success;
    });
}

HRESULT CScanAppUISide::PerformScan(int scanMode)
{
    return Guarded("PerformScan", kUnexpectedFailure, [&]() -> HRESULT {
        auto trace = kLogSource.Trace();
        m_host.SetFirstPageNumber(m_host.GetPageCount() + 1);
        HRESULT result = ScanOnce(scanMode);
        if (result == HostError::FeederEmpty) {
            // Handled by ScanOnce: the user cancelled.
            result = RoadResult::Stopped;
        } else if (result == HostError::MultipleFeed) {
            result = RecoverFromMultipick();
        }
        if (g_settings)
            g_settings->SetValue(SettingId::MultipickRecovery, 0);
        m_host.SetMultipickRecovery(false);

        if (result < 0) {
            ReportError(nullptr, result, IDS_ERROR_SCAN_FAILED, nullptr);
            result = RoadResult::Stopped;
        }
        if (result == RoadResult::Success && m_hostMode == kManualDuplexHostMode && g_settings &&
            g_settings->GetValue(SettingId::PageSides) != 0 && !m_host.IsDuplexAutomatic())
            result = ScanSecondSide();
        trace.LogFormat(TarnLogging::kLineDebug, L"result 0x%08X", static_cast<unsigned>(result));
        return result;
    });
}

// One scan that asks again while the feeder is empty and the user answers Retry. A host fault in the call
// counts as stopped; an empty feeder that the user gave up on comes back as HostError::FeederEmpty.
HRESULT CScanAppUISide::ScanOnce(int scanMode)
{
    for (;;) {
        const HRESULT result = m_host.Scan(scanMode);
        if (result == HostError::HostFault)
            return RoadResult::Stopped;
        if (result != HostError::FeederEmpty)
            return result;
        m_host.ClearPages();
        if (!AsksForRetry(*this))
            return HostError::FeederEmpty;
    }
}

HRESULT CScanAppUISide::RecoverFromMultipick()
{
    HRESULT result = HostError::MultipleFeed;
    while (result == HostError::MultipleFeed) {
        if (!GoesOnAfterMultipick(kMultiPickNotice))
            return RoadResult::Stopped;
        m_host.SetMultipickRecovery(true);
        constexpr int kRecoveryStep = 2;
        if (!GoesOnAfterMultipick(kMultiPickRecovery) || !m_host.ConfirmRecovery(kRecoveryStep))
            return RoadResult::Stopped;
        result = m_host.Scan(ScanMode::AddingPages);
    }
    return result;
}

// The user turns the stack and the other sides are scanned: OK at the prompt, and Retry at every empty
// feeder, go on; anything else stops the road with the first sides kept as the host has them.
HRESULT CScanAppUISide::ScanSecondSide()
{
    std::wstring side;
    if (ValueText(*g_settings, SettingId::ItemType) == Framework::LoadText(IDS_ITEM_TYPE_DOCUMENT))
        side = L"(" + ValueText(*g_settings, SettingId::FeederPlacement) + L")";
    const std::wstring prompt =
        TarnUtils::Format(Framework::LoadText(IDS_PROMPT_SCAN_OTHER_SIDE).c_str(), side.c_str());
    if (MessageBox(nullptr, prompt, nullptr, kTurnStackStyle) != IDOK)
        return RoadResult::Stopped;

    m_host.SetSecondSidePass(true);
    struct EndPass
    {
        IScanAppHostSide& host;
        ~EndPass() { host.SetSecondSidePass(false); }
    } endPass{m_host};

    // The first sides stay: an empty feeder here only asks again.
    HRESULT result = m_host.Scan(ScanMode::AddingPages);
    while (result == HostError::FeederEmpty) {
        if (!AsksForRetry(*this))
            return RoadResult::Stopped;
        result = m_host.Scan(ScanMode::AddingPages);
    }
    if (result == RoadResult::Success) {
        m_host.FinishTwoSidedScan();
        return RoadResult::Success;
    }
    if (result < 0)
        ReportError(nullptr, result, IDS_ERROR_SCAN_FAILED, nullptr);
    return result;
}

} // namespace Quelto
