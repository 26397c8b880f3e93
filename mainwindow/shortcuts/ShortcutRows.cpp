// The rows of the Scan Shortcuts list: each drawn with its file-type and destination icon and its name, and
// the Save and Undo buttons that a modified shortcut has on its row, which answer its clicks. The buttons
// are known by the shortcut's name, since positions move when shortcuts are added or deleted.
#include "mainwindow/shortcuts/ShortcutArea.h"

#include "mainwindow/shortcuts/ShortcutGeometry.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Shortcuts.h>

#include <algorithm>

using Quelto::Notice;

using namespace MainWindow::ShortcutGeometry;

bool CShortcutArea::FitName(std::wstring& text, int width) const
{
    const CClientDC dc(Handle());
    const CSelection font(dc, m_listFont.Get());
    const FeatureCombo::TextMeasure measure = [&dc](std::wstring_view piece) {
        SIZE size{};
        GetTextExtentPoint32W(dc, piece.data(), static_cast<int>(piece.size()), &size);
        return static_cast<int>(size.cx);
    };
    return FeatureCombo::FitTextToWidth(text, width, measure);
}

void CShortcutArea::DrawListItem(const DRAWITEMSTRUCT& item)
{
    if (item.itemID == static_cast<UINT>(-1) || (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    const int itemIndex = static_cast<int>(item.itemID);
    const RECT& rect = item.rcItem;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;

    // The item is drawn as it reads into a memory DC that is not mirrored, and copied without a mirror: a
    // mirrored copy of a left-to-right drawing would turn the name's glyphs round. In a right-to-left list the
    // name's place along x is mirrored here instead, and the icon goes through the list's mirror transform, so
    // the icon stands at the right and the name reads from it.
    const bool rightToLeft = (GetLayout(item.hDC) & LAYOUT_RTL) != 0;
    const auto placed = [&](int x, int extent) { return rightToLeft ? width - x - extent : x; };
    const CMemoryDC memory(item.hDC);
    SetLayout(memory, 0);
    const CGdiBitmap bitmap(CreateCompatibleBitmap(item.hDC, width, height));
    {
        const CSelection selectBitmap(memory, bitmap.Get());
        const RECT local{0, 0, width, height};
        const CGdiPen framePen(CreatePen(PS_INSIDEFRAME, 1, kItemFrame));
        {
            const CSelection pen(memory, framePen.Get());
            const CSelection brush(memory, GetStockObject(WHITE_BRUSH));
            Rectangle(memory, 0, 0, width, height);
            MoveToEx(memory, 1, 0, nullptr);
            LineTo(memory, 1, height);
            MoveToEx(memory, width - 2, 0, nullptr);
            LineTo(memory, width - 2, height);
        }
        RECT inner{local.left + 2, local.top + 1, local.right - 2, local.bottom - 1};
        if (selected) {
            const CGdiBrush fill(CreateSolidBrush(kSelectedItem));
            FillRect(memory, &inner, fill.Get());
        }
        const std::optional<int> index = m_list.ShortcutIndexOfItem(itemIndex);
        const std::wstring itemText = m_list.ItemText(itemIndex);
        std::wstring name = index ? std::wstring(ShortcutRecord(*index).DisplayName()) : itemText;
        if (selected && (item.itemAction & ODA_SELECT) != 0)
            SetWindowTextW(m_list.Handle(), name.c_str());
        if (FitName(name, (inner.right - inner.left) - Scaled(kNameRoomLess)))
            name += L"...";
        const CSelection font(memory, m_listFont.Get());
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(0, 0, 0));
        SIZE textSize{};
        GetTextExtentPoint32W(memory, name.c_str(), static_cast<int>(name.size()), &textSize);
        const int textY = (inner.top + inner.bottom - textSize.cy) / 2;
        DrawGdiLine(memory, placed(Scaled(kNameLeft), textSize.cx), textY,
                    ETO_CLIPPED | (rightToLeft ? ETO_RTLREADING : 0), inner, name);

        if (index && m_icons) {
            const IconCell cell =
                ShortcutIconCell(ShortcutRecord(*index), g_host != nullptr && g_host->IsTwainMode(),
                                 (GetWindowLongW(m_list.Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
            // The sheet is loaded mirrored; drawn through the mirror once more, its pictures read as drawn.
            Gdiplus::Graphics graphics(memory);
            const CRtlMirrorTransform mirror(m_list.Handle(), &graphics);
            const int size = Scaled(kIconCellSize);
            graphics.DrawImage(m_icons.get(), Gdiplus::Rect(Scaled(kIconLeft), inner.top, size, size),
                               cell.column * kIconCellSize, cell.row * kIconCellSize, kIconCellSize, kIconCellSize,
                               Gdiplus::UnitPixel);
        }
        // A right-to-left item goes to the list's own pixels with the mirror off, at the place the mirror
        // gives it: a copy through the mirror, even with the bitmap's orientation kept, landed a pixel to the
        // left, which cut the item's first frame column and left the list's last column unpainted.
        const DWORD layout = GetLayout(item.hDC);
        int left = rect.left;
        if (rightToLeft) {
            RECT client{};
            GetClientRect(m_list.Handle(), &client);
            left = client.right - rect.right;
            SetLayout(item.hDC, 0);
        }
        BitBlt(item.hDC, left, rect.top, width, height, memory, 0, 0, SRCCOPY);
        if (rightToLeft)
            SetLayout(item.hDC, layout);
    }

    for (const ShortcutButtonEntry& entry : m_entries) {
        if (entry.name != m_list.ItemText(itemIndex) || !entry.save || !entry.undo)
            continue;
        SetWindowPos(entry.save->Handle(), HWND_TOP, rect.right - Scaled(kSaveButtonFromRight),
                     rect.top + Scaled(kItemButtonTop), Scaled(kItemButtonWidth), Scaled(kItemButtonHeight),
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
        SetWindowPos(entry.undo->Handle(), HWND_TOP, rect.right - Scaled(kUndoButtonFromRight),
                     rect.top + Scaled(kItemButtonTop), Scaled(kItemButtonWidth), Scaled(kItemButtonHeight),
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
        InvalidateRect(entry.save->Handle(), nullptr, TRUE);
        InvalidateRect(entry.undo->Handle(), nullptr, TRUE);
        break;
    }

    if (selected && (item.itemState & ODS_FOCUS) != 0) {
        const int shift = rightToLeft ? 1 : 0;
        RECT inner{rect.left + 2 + shift, rect.top + 1, rect.right - 2 + shift, rect.bottom - 1};
        const CGdiPen focusPen(CreatePen(PS_INSIDEFRAME, 2, kFocusFrame));
        const CSelection pen(item.hDC, focusPen.Get());
        const CSelection brush(item.hDC, GetStockObject(HOLLOW_BRUSH));
        Rectangle(item.hDC, inner.left, inner.top, inner.right, inner.bottom);
    }
}

bool CShortcutArea::HasButtonsFor(const std::wstring& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&name](const ShortcutButtonEntry& entry) { return entry.name == name; });
}

void CShortcutArea::RebuildButtons()
{
    if (!m_list.Handle())
        return;
    const int count = g_shortcuts->GetCount();
    std::vector<std::wstring> modifiedNames;
    for (int i = 0; i < count; ++i) {
        const std::wstring name(ShortcutRecord(i).DisplayName());
        const bool modified = g_shortcuts->IsModified(i);
        if (modified)
            modifiedNames.push_back(name);
        if (modified && !HasButtonsFor(name))
            AddButtonEntry(name);
    }
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (std::find(modifiedNames.begin(), modifiedNames.end(), m_entries[i].name) == modifiedNames.end())
            RemoveButtonEntry(i);
    }
    InvalidateRect(m_list.Handle(), nullptr, TRUE);
    Invalidate();
}

void CShortcutArea::AddButtonEntry(const std::wstring& name)
{
    const HWND list = m_list.Handle();
    const bool mirrored = (GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    ShortcutButtonEntry entry;
    entry.name = name;
    entry.saveId = m_nextButtonId++;
    entry.undoId = m_nextButtonId++;
    entry.save = std::make_unique<CLumoraImgButton>();
    entry.undo = std::make_unique<CLumoraImgButton>();
    // The item painter places them on their row.
    entry.save->Create(list, entry.saveId, IDB_SHORTCUT_SAVE_BUTTON, mirrored, {-100, -100});
    entry.undo->Create(list, entry.undoId, IDB_SHORTCUT_UNDO_BUTTON, mirrored, {-100, -100});
    entry.save->SetClickListener(this);
    entry.undo->SetClickListener(this);
    SetWindowTextW(entry.save->Handle(), (name + L"_Save").c_str());
    SetWindowTextW(entry.undo->Handle(), (name + L"_Undo").c_str());
    m_toolTip.AddTool(entry.save->Handle(), Framework::LoadText(IDS_TIP_SAVE_SHORTCUT));
    m_toolTip.AddTool(entry.undo->Handle(), Framework::LoadText(IDS_TIP_UNDO_SHORTCUT));
    m_entries.push_back(std::move(entry));
}

void CShortcutArea::RemoveButtonEntry(std::size_t index)
{
    ShortcutButtonEntry& entry = m_entries[index];
    for (std::unique_ptr<CLumoraImgButton>* button : {&entry.save, &entry.undo}) {
        m_toolTip.RemoveTool((*button)->Handle());
        (*button)->SetClickListener(nullptr);
        ShowWindow((*button)->Handle(), SW_HIDE);
        m_retired.push_back(std::move(*button));
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    PostMessageW(Handle(), kDestroyRetiredButtons, 0, 0);
}

void CShortcutArea::DestroyRetiredButtons()
{
    m_retired.clear();
}

bool CShortcutArea::OnNotify(int controlId, int)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [controlId](const ShortcutButtonEntry& e) {
        return static_cast<int>(e.saveId) == controlId || static_cast<int>(e.undoId) == controlId;
    });
    if (entry == m_entries.end())
        return true;
    const bool save = static_cast<int>(entry->saveId) == controlId;
    // The row's shortcut is found by its name now: indices move when shortcuts are added or deleted.
    const std::optional<int> index = FindShortcutByName(entry->name);
    if (!index)
        return true;
    if (save)
        g_shortcuts->SaveShortcut(*index);
    else
        g_shortcuts->RevertShortcut(*index);
    BroadcastToAll(Notice::CurrentShortcutChanged);
    return true;
}
