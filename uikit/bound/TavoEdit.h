// A one-line field bound to a setting: a whole number, a measurement kept in thousandths of an inch and
// shown in inches or centimetres, the custom page size's floats, an angle shown only, a text (the base file
// name, the save-to folder) or the four-digit job-reservation code. Its caption is not a window: the owning
// panel paints it with DrawCaption.
//
// Typing is checked live: a valid number is stored at each keystroke, an invalid one answered with a
// message and the stored value; leaving a field that the user changed commits what the live check leaves to
// it. What must hold:
//  - text that the field sets itself never counts as typing (no live check, no commit);
//  - while one of its messages shows, the field takes no notifications, so the message's taking of the focus
//    commits nothing;
//  - while it writes a live change, its own reload is suspended, so that a broadcast that the store sends
//    from SetValue does not overwrite what is being typed;
//  - leaving a field that was not changed stores and checks nothing;
//  - the save-to folder stores the path that passed the check, and a bad path gives back the field's own
//    text from when it got the focus (the store's edit state is left alone: it belongs to the dialog).
// Messages go through g_director with the field as owner. UI thread.
#pragma once

#include "uikit/bound/BoundNode.h"
#include "uikit/bound/EditInput.h"
#include "uikit/controls/LumoraEdit.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <string>

class CTavoEdit : public CLumoraEdit, public CBoundNode
{
public:
    explicit CTavoEdit(CSync* parent, EditKind kind = EditKind::Text) noexcept;
    ~CTavoEdit() override;

    // The kind, given at construction, decides the form in which Create shows the stored value.
    EditKind Kind() const noexcept { return m_kind; }

    bool Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                const ControlBounds& bounds);

    // Paints the caption above the field onto the parent's paint; nothing while the field is hidden.
    void DrawCaption(Gdiplus::Graphics& graphics) const;

    // Shows the value with two decimals, not as typing and without storing it.
    void SetValueText(float value);

    // The typed page size converted to inches, for the owner to store (PageSize kind).
    float InchFloat() const noexcept { return m_inchFloat; }
    const std::wstring& Caption() const noexcept { return m_caption; }

    // A window that is shown and hidden with the field and destroyed with it.
    void SetCompanionWindow(std::unique_ptr<CWnd> window) { m_companion = &Own(std::move(window)); }

    // Set by an owner that writes a measurement field's text itself: the next change is not typing.
    bool skipNextChange = false;
    // Set by the slider factories on the edit of a slider group.
    bool inSliderGroup = false;

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool NeedsRefresh() override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnShowWindow(bool show, UINT status) override;

private:
    bool IsCentimetres() const;
    bool IsMeasurementInMessages() const;
    bool HasRange(int& low, int& high) const;
    // Sets the text as the field's own, not as typing.
    void ShowText(const std::wstring& text);
    void ShowStoredMeasurement();
    // Shows m_inchFloat in the page-size unit.
    void ShowInchFloat();
    // Turns a range of thousandths of an inch into the unit the field shows; true when that is centimetres.
    bool ToShownRange(int& low, int& high) const;
    // Stores a live change with the field's reload suspended, then tells the ancestors and dependants.
    void StoreLive(int value);
    void ShowMessage(const std::wstring& text);
    void ShowMessageId(UINT stringId);
    void ShowRangeMessage(int low, int high, bool decimals);
    void FocusBack();

    void OnTextChanged();
    void CheckWholeNumber(int low, int high);
    void CheckMeasurement(int low, int high);
    void CheckPlainFloat();
    void CheckText();
    bool Commit();
    void CommitFolder(std::wstring& text);
    void CheckNumberOnLeave();

    EditKind m_kind;
    bool m_reloadSuspended = false;
    bool m_numberCheckSkipped = false;
    bool m_changeSuppressed = false;
    bool m_notificationsBlocked = false;
    // The user changed the text since it was last shown from the store or committed.
    bool m_typed = false;
    int m_number = 1;
    float m_inchFloat = 0.0f;
    std::wstring m_decimalSeparator;
    std::wstring m_caption;
    Gdiplus::PointF m_captionAt;
    RECT m_editRect{};
    RECT m_captionArea{};
    HWND m_parent = nullptr;
    CWnd* m_companion = nullptr;
    // The save-to folder's text when the field got the focus.
    std::wstring m_folderOnEntry;
};
