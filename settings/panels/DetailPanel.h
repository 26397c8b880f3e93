// The detailed settings view of the main window: a column of tab headers on the left and, to their right,
// one page per tab, one of them visible. The main window makes two: before a scan (Scan, Image, Document,
// Destination) and after one (Image, Document, Destination, Manage Images); it sets kind and size, creates
// the panel hidden, places it and shows or hides it with ShowPanel.
//
// The panel makes its own pages (Scan, Image, Document, Destination, Manage Images); a page maker given
// before creation takes the place of one of them. Headers and pages the kind or the mode leaves out are null and
// skipped. While a rollout covers a page, clicks on the panel and its headers are told to the rollout instead. Pixel
// sizes are written for 96 dpi and scaled. UI thread only.
#pragma once

#include "settings/panels/InfoTab.h"
#include "settings/tabs/DetailTab.h"
#include "uikit/Messenger.h"
#include "uikit/Sync.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

enum class DetailTabId : int
{
    Scan,
    Image,
    Document,
    Destination,
    ManageImages
};
inline constexpr std::size_t kDetailTabCount = 5;

class CDetailPanel final : public CSyncDialogEx, public CMessenger
{
public:
    enum class Kind : int
    {
        BeforeScan = 0,
        AfterScan = 1
    };

    explicit CDetailPanel(CWnd* parent);
    ~CDetailPanel() override;

    // Set before Create.
    Kind kind = Kind::BeforeScan;
    int width = 0;
    int height = 0;
    using PageMaker = std::function<std::unique_ptr<CDetailTab>(CDetailPanel& panel)>;
    std::array<PageMaker, kDetailTabCount> pageMakers;

    void ShowPanel(bool show);
    // Makes the header current and shows its page; null only repaints.
    void SelectTab(CBroadcastInfoTab* header);

    CBroadcastInfoTab* Header(DetailTabId tab) const noexcept { return m_headers[Index(tab)].get(); }
    CDetailTab* Page(DetailTabId tab) const noexcept { return m_pages[Index(tab)].get(); }
    CBroadcastInfoTab* CurrentHeader() const noexcept { return m_current; }
    bool IsRolloutOpen() const noexcept { return m_rolloutOpen; }
    const std::vector<int>& TabBottoms() const noexcept { return m_tabBottoms; }

protected:
    bool OnInitDialog() override;
    bool NeedsRefresh() override;
    void OnUpdate(int settingId) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNcHitTest(POINT screenPoint) override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    static constexpr std::size_t Index(DetailTabId tab) noexcept { return static_cast<std::size_t>(tab); }
    bool InAddingPages() const;
    void RepaintHeaders() const;

    RECT m_tabColumn{};
    bool m_rolloutOpen = false;
    bool m_shown = false;
    bool m_built = false;
    std::array<std::unique_ptr<CBroadcastInfoTab>, kDetailTabCount> m_headers;
    CBroadcastInfoTab* m_current = nullptr;
    int m_tabWidth = 0;
    int m_tabX = 0;
    int m_pageX = 0;
    std::vector<int> m_tabBottoms;
    int m_lastChangeState = -1;
    std::array<std::unique_ptr<CDetailTab>, kDetailTabCount> m_pages;
};
