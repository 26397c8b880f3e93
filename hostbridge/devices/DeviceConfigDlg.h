// The device configuration dialog: the user finds network scanners through the host's discovery service
// (by the address or host name typed, or all of them), sees each in a row of the list with its details
// beside it, and makes one the current device: its record is written to the stored-device key and its model
// is installed (DeviceInstall.h). Its result says nothing of the choice: the outcome lies in the registry and
// the installed files, and every button ends it with IDCANCEL.
//
// Threads: the dialog runs modally on the host's thread. A search runs on one worker thread at a time, which
// only calls the discovery service, reads the stored device and pings it, into a SearchOutcome of its own,
// and posts one message; the dialog's thread then rebuilds the records and rows, so that nothing changes
// under the painter. Closing while a search runs takes effect when it ends; the destructor joins the worker,
// which never outlives the dialog.
#pragma once

#include "hostbridge/devices/DeviceDetails.h"
#include "hostbridge/devices/DeviceInstall.h"
#include "hostbridge/devices/DeviceList.h"
#include "hostbridge/devices/DeviceListBox.h"
#include "uikit/DialogFrame.h"
#include "uikit/Messenger.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraEdit.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/LumoraSpinner.h"

#include "foundation/LoadTimeObjects.h"
#include "framework/ToolTip.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

inline constexpr UINT IDC_DEVICE_ADDRESS = 289;
inline constexpr UINT IDC_DEVICE_SEARCH = 291;
inline constexpr UINT IDC_DEVICE_SHOW_ALL = 294;
inline constexpr UINT IDC_DEVICE_OK = 1839;
inline constexpr UINT IDC_DEVICE_APPLY = 2471;
inline constexpr UINT IDC_DEVICE_CONFIG_CANCEL = 1125;
inline constexpr UINT IDC_DEVICE_CONFIG_LIST = 1854;
inline constexpr UINT IDC_DEVICE_MARKER = 1914;

class CDeviceConfigDlg : public CBorderlessDialog, public CMessenger
{
public:
    // The installation goes where the site says; by default this process's Windows and executable folders.
    // The stored device is read and written through the registry wrapper given (the process's by default).
    explicit CDeviceConfigDlg(InstallSite site = InstallSite::OfThisProcess(),
                              TarnWinApi::IRegistryApi& registry = TarnWinApi::g_registryApi);
    ~CDeviceConfigDlg() override;

    // For tests and the caller: what the dialog shows now.
    const std::vector<DeviceRecord>& Records() const noexcept { return m_records; }
    int SelectedRow() const noexcept { return m_selectedRow; }
    bool Searching() const noexcept { return m_searching; }
    const std::wstring& CurrentAddress() const noexcept { return m_currentAddress; }
    const CDeviceListBox& List() const noexcept { return m_list; }
    const CDeviceDetails& Details() const noexcept { return m_details; }
    HWND EmptyListLabel() const noexcept { return m_emptyLabel; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG& message) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;
    void OnFrameClose() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void CreateControls();
    void ReadCurrentDevice();
    void ShowConfiguredDevice();

    void StartSearch(bool allDevices);
    void RunSearch(HWND dialog, SearchOutcome outcome, const std::wstring& searchText);
    void FinishSearch();
    void ShowRows(std::vector<DeviceRecord> records);
    void SetSearchControlsEnabled(bool on);
    void ShowList(bool show);
    void EndWhenIdle(INT_PTR result);

    void OnSelChange();
    void ShowDeviceDetails(int row);
    bool SelectionIsCurrent() const;
    bool MakeCurrentDevice();
    void OnOkButton();
    void OnApply();
    void OnCancelButton();

    std::wstring RowText(int row, bool whole) const;
    void AfterRowDrawn(const DRAWITEMSTRUCT& item);
    void PlaceMarker();
    std::optional<RECT> RowRectInDialog(int row) const;
    void PaintPointer(HDC dc, const RECT& row, BYTE grey) const;

    InstallSite m_site;
    TarnWinApi::IRegistryApi& m_registry;
    std::vector<DeviceRecord> m_records;
    int m_selectedRow = 0;
    std::wstring m_currentAddress;
    std::wstring m_currentHostName;

    CDeviceListBox m_list;
    CDeviceDetails m_details;
    CLumoraButton m_cancel;
    CLumoraButton m_ok;
    CLumoraButton m_apply;
    CLumoraButton m_search;
    CLumoraButton m_showAll;
    CLumoraEdit m_address;
    CLumoraSpinner m_spinner;
    CLumoraLabel m_listCaption;
    CLumoraLabel m_detailsCaption;
    CLumoraLabel m_findCaption;
    CLumoraLabel m_progressLabel;
    CLumoraLabel m_emptyLabel;
    CLumoraImgButton m_marker;
    CToolTip m_toolTip;

    // The search: the worker, what it hands over, and a close asked for while it ran.
    std::thread m_worker;
    std::mutex m_outcomeLock;
    std::optional<SearchOutcome> m_outcome;
    bool m_searching = false;
    std::optional<INT_PTR> m_pendingEnd;
};
