/*
 * Builds settings controls by one pattern: work out the rectangle from the placement, construct
 * the object with the parent's refresh node, then call Create with the parent's window. Buttons
 * and labels take no node, as they are bound to no setting. Where a control has companions, they
 * are made the same way, linked as dependants so that a change in one reaches the other, and only
 * then handed to the control that is returned. That order matters, because std::move leaves the
 * local pointers null. Nothing is kept here between calls.
 */
#include "settings/ControlFactories.h"

#include "uikit/Services.h"

namespace {

using Quelto::SettingId;

// The refresh node that the parent is, if any.
CSync* NodeOf(CWnd* parent)
{
    // The cast gives null both for a null parent and for a window that is no CSync; the control is
    // then constructed without a node.
    return dynamic_cast<CSync*>(parent);
}

// Turns a null parent into a null window handle, so that the factories can pass a parent on
// without testing it themselves.
HWND WindowOf(CWnd* parent)
{
    return parent != nullptr ? parent->Handle() : nullptr;
}

// CTavoSliderCtrl::Create takes the four edges, where the other controls here take x, y, width and
// height. Mixing the two up would still compile in a braced list, hence the named helper.
RECT Edges(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}

// The three of a slider group, each rereading the store after a change made with one of the others.
void LinkGroup(CTavoSliderCtrl& slider, CTavoEdit& edit, CTavoSpinCtrl& spin)
{
    slider.AddDependant(edit);
    slider.AddDependant(spin);
    edit.AddDependant(slider);
    edit.AddDependant(spin);
    spin.AddDependant(slider);
    spin.AddDependant(edit);
    // Only the edit carries this mark, and it is set nowhere else here, so a new kind of group
    // should be linked through this function too.
    edit.inSliderGroup = true;
}

// What the three slider forms differ in.
struct SliderForm
{
    // The defaults describe the slider with end icons, which sets nothing but its bitmap. Gaps and
    // widths are unscaled; CreateSliderGroup passes each through Scaled.
    SliderKind style = SliderKind::Straight;
    bool reportsDragging = false;
    std::wstring lowText;
    std::wstring highText;
    UINT iconBitmapId = 0;
    int sliderRightGap = 50; // px from the row's right end to the slider's
    EditKind editKind = EditKind::WholeNumber;
    int editLeftGap = 40; // px from the row's right end to the edit's left
    int editWidth = 40;
    int spinGap = 0; // px between the row's right end and the spin
};

// Example at a scale of 1 with the default form, for a place at x 10 that is 300 wide: right is
// 310, the slider runs from 10 to 260, the edit from 270 to 310, and the spin starts at 310. The
// spin therefore stands outside the place, taking spinGap plus half the row height, and the caller
// has to leave that room free.
std::unique_ptr<CTavoSliderCtrl> CreateSliderGroup(CWnd* parent, const std::wstring& caption, const SliderForm& form,
                                                   SettingId setting, UINT controlId, const Placement& place,
                                                   CTavoEdit** edit = nullptr)
{
    const LayoutRect r = GetControlLayout(place);
    const int right = r.x + r.width;
    auto slider = std::make_unique<CTavoSliderCtrl>(NodeOf(parent));
    slider->Create(caption, form.style, form.reportsDragging, WindowOf(parent), form.lowText, form.highText,
                   form.iconBitmapId, setting, controlId,
                   Edges(r.x, r.y, right - Scaled(form.sliderRightGap), r.y + r.height));

    auto field = std::make_unique<CTavoEdit>(NodeOf(parent), form.editKind);
    field->Create(caption, WindowOf(parent), setting, controlId + 1,
                  {right - Scaled(form.editLeftGap), r.y, Scaled(form.editWidth), r.height});
    auto spin = std::make_unique<CTavoSpinCtrl>(NodeOf(parent));
    spin->Create(caption, WindowOf(parent), setting, controlId + 2,
                 {right + Scaled(form.spinGap), r.y, r.height / 2, r.height});

    LinkGroup(*slider, *field, *spin);
    // The raw pointer has to be taken before the move below empties field. It is good only while
    // the slider, which owns the edit, is alive.
    if (edit != nullptr)
        *edit = field.get();
    slider->Own(std::move(field));
    slider->Own(std::move(spin));
    return slider;
}

// The second control of a check box row binds to the setting of the file-name part that the box switches.
SettingId PartOf(SettingId checkBoxSetting)
{
    // Only these three settings have a second part. Any other one yields the value 0, so a new
    // kind of check box row needs its own case here before a factory is called for it.
    switch (checkBoxSetting) {
    case SettingId::FileNameUseDate:
        return SettingId::FileNameDateFormat;
    case SettingId::FileNameUseTime:
        return SettingId::FileNameTimeFormat;
    case SettingId::FileNameUseBase:
        return SettingId::BaseFileName;
    default:
        return static_cast<SettingId>(0);
    }
}

// Works on a copy, so the caller's place is unchanged. The half row shows only in layouts that
// multiply the row by a pitch: with a pitch of 40, row 2 gives 80 and row 2.5 gives 100. Where the
// row is truncated, 2.5 reads as 2 and both controls would get the same y.
Placement HalfRowLower(Placement place)
{
    place.row += 0.5;
    return place;
}

} // namespace

std::unique_ptr<CLumoraButton> CreateButton(CWnd* parent, ButtonKind look, const std::wstring& caption, UINT controlId,
                                            const Placement& place)
{
    auto button = std::make_unique<CLumoraButton>();
    button->Create(WindowOf(parent), controlId, caption, look, GetControlLayout(place));
    return button;
}

std::unique_ptr<CLumoraButton> CreateImageButton(CWnd* parent, const std::wstring& caption, UINT bitmapId,
                                                 UINT controlId, const Placement& place)
{
    auto button = std::make_unique<CLumoraButton>();
    button->CreateWithImage(WindowOf(parent), controlId, caption, ButtonKind::Secondary, bitmapId,
                            GetControlLayout(place));
    return button;
}

std::unique_ptr<CLumoraLabel> CreateLabel(CWnd* parent, const std::wstring& caption, UINT controlId,
                                          const Placement& place)
{
    LayoutRect r = GetControlLayout(place);
    // With a null parent GetDC returns the screen's device context, so the caption is measured all
    // the same. If there is no context, the label keeps the height of one row.
    if (const HDC dc = GetDC(WindowOf(parent))) {
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        ReleaseDC(WindowOf(parent), dc);
        // The width test also guards the division. Example at a scale of 1: a caption 250 wide in
        // a width of 100 counts 250 / 100 + 1 = 3 lines, and a row height of 20 becomes 3 * 20 - 2
        // = 58. A caption of exactly 200 also counts 3 lines.
        if (r.width > 0 && size.cx > r.width)
            r.height = (size.cx / r.width + 1) * r.height - Scaled(2);
    }
    auto label = std::make_unique<CLumoraLabel>();
    label->Create(WindowOf(parent), controlId, caption, false, r, 10.0f);
    return label;
}

std::unique_ptr<CTavoCheckBox> CreateBoundCheckBox(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                   UINT controlId, const Placement& place)
{
    auto box = std::make_unique<CTavoCheckBox>(NodeOf(parent));
    box->Create(caption, WindowOf(parent), setting, controlId, GetControlLayout(place));
    return box;
}

// The group object comes first because each radio is constructed with a reference to it; its own
// Create comes last because it takes over the finished list of radios.
std::unique_ptr<CTavoRadioGroup> CreateBoundRadioGroup(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                       UINT firstControlId, const Placement& place)
{
    auto group = std::make_unique<CTavoRadioGroup>(NodeOf(parent));
    LayoutRect r = GetControlLayout(place);
    r.y += Scaled(5);
    std::vector<std::unique_ptr<CTavoRadio>> buttons;
    UINT id = firstControlId;
    for (const Quelto::Choice& choice : g_settings->GetChoices(setting)) {
        auto radio = std::make_unique<CTavoRadio>(*group, choice.value);
        // The list is still empty for the first radio only, so that one alone gets true. The
        // push_back must therefore stay after Create.
        radio->Create(WindowOf(parent), id++, choice.text, buttons.empty(), r);
        buttons.push_back(std::move(radio));
        r.y += Scaled(25);
    }
    // By now r lies one step below the last radio. For a place at y 100 and three choices, at a
    // scale of 1, the radios stand at 105, 130 and 155, and the group is given 180.
    group->Create(caption, setting, std::move(buttons), WindowOf(parent), r);
    return group;
}

std::unique_ptr<CTavoComboBox> CreateBoundComboBox(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                   UINT controlId, const Placement& place)
{
    auto box = std::make_unique<CTavoComboBox>(NodeOf(parent), true);
    box->Create(caption, WindowOf(parent), setting, controlId, GetControlLayout(place));
    return box;
}

std::unique_ptr<CTavoComboBox> CreateBoundComboBoxPlain(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                        UINT controlId, const Placement& place)
{
    // The caption is still handed to Create; the false given to the constructor is the one
    // difference from CreateBoundComboBox.
    auto box = std::make_unique<CTavoComboBox>(NodeOf(parent), false);
    box->Create(caption, WindowOf(parent), setting, controlId, GetControlLayout(place));
    return box;
}

std::unique_ptr<CTavoEdit> CreateBoundEdit(CWnd* parent, EditKind kind, const std::wstring& caption, SettingId setting,
                                           UINT controlId, const Placement& place)
{
    auto edit = std::make_unique<CTavoEdit>(NodeOf(parent), kind);
    edit->Create(caption, WindowOf(parent), setting, controlId, GetControlLayout(place));
    return edit;
}

std::unique_ptr<CTavoEdit> CreateBoundNumberEdit(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                 UINT controlId, const Placement& place)
{
    // Five characters leave room for a figure such as 12.75.
    constexpr UINT kMeasurementCharacters = 5;
    auto edit = CreateBoundEdit(parent, EditKind::Measurement, caption, setting, controlId, place);
    edit->SetLimitText(kMeasurementCharacters);
    return edit;
}

std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption, UINT iconBitmapId,
                                                   SettingId setting, UINT controlId, const Placement& place)
{
    SliderForm form;
    form.iconBitmapId = iconBitmapId;
    return CreateSliderGroup(parent, caption, form, setting, controlId, place);
}

std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption,
                                                   const std::wstring& lowText, const std::wstring& highText,
                                                   SettingId setting, UINT controlId, const Placement& place)
{
    SliderForm form;
    form.style = SliderKind::Wedge;
    form.lowText = lowText;
    form.highText = highText;
    // Equal to the default editLeftGap, so the slider ends exactly where the edit begins, without
    // the 10 px gap of the icon form.
    form.sliderRightGap = 40;
    return CreateSliderGroup(parent, caption, form, setting, controlId, place);
}

std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                   UINT controlId, CTavoEdit*& angleEdit, const Placement& place)
{
    constexpr UINT kAngleCharacters = 6;
    SliderForm form;
    form.style = SliderKind::Arch;
    form.reportsDragging = true;
    form.lowText = L"-45";
    form.highText = L"45";
    form.sliderRightGap = 80;
    form.editKind = EditKind::Angle;
    // Starting 45 before the row's right end and 50 wide, the edit reaches 5 past it; spinGap is 5
    // so that the spin touches the edit instead of covering it. Change the three numbers together.
    form.editLeftGap = 45;
    form.editWidth = 50;
    form.spinGap = 5;
    auto slider = CreateSliderGroup(parent, caption, form, setting, controlId, place, &angleEdit);
    // CreateSliderGroup has filled angleEdit by now. The caller may use it for as long as it keeps
    // the returned slider.
    angleEdit->SetLimitText(kAngleCharacters);
    return slider;
}

std::unique_ptr<CTavoEdit> CreateBoundSpinEdit(CWnd* parent, const std::wstring& caption, SettingId setting,
                                               UINT controlId, const Placement& place)
{
    const LayoutRect r = GetControlLayout(place);
    auto edit = std::make_unique<CTavoEdit>(NodeOf(parent), EditKind::WholeNumber);
    // The row is divided from the left: 40 for the edit, 20 for the spin, 8 left free, and the
    // slider from 68 to the right end. In a place 250 wide, at a scale of 1, the slider gets 182,
    // so the place must be wider than 68.
    edit->Create(caption, WindowOf(parent), setting, controlId + 1, {r.x, r.y, Scaled(40), r.height});
    auto spin = std::make_unique<CTavoSpinCtrl>(NodeOf(parent));
    spin->Create(caption, WindowOf(parent), setting, controlId + 2, {r.x + Scaled(40), r.y, Scaled(20), r.height});
    auto slider = std::make_unique<CTavoSliderCtrl>(NodeOf(parent));
    slider->Create({}, SliderKind::Wedge, false, WindowOf(parent), {}, {}, 0, setting, controlId,
                   Edges(r.x + Scaled(68), r.y, r.x + r.width, r.y + r.height));

    LinkGroup(*slider, *edit, *spin);
    // Here the edit is the owner, unlike in CreateSliderGroup; the links made above hold, since
    // moving a unique_ptr does not move the object it points to.
    edit->Own(std::move(spin));
    edit->Own(std::move(slider));
    return edit;
}

std::unique_ptr<CTavoCheckBox> CreateCheckedComboBox(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                     UINT controlId, const Placement& place)
{
    auto box = CreateBoundCheckBox(parent, caption, setting, controlId, place);
    auto part = CreateBoundComboBoxPlain(parent, {}, PartOf(setting), controlId + 1, HalfRowLower(place));
    // The link runs one way: a change of the box makes the combo box reread the store, but not the
    // reverse. Both hang under the parent's own node.
    box->AddDependant(*part);
    box->Own(std::move(part));
    return box;
}

std::unique_ptr<CTavoCheckBox> CreateCheckedEdit(CWnd* parent, const std::wstring& caption, SettingId setting,
                                                 UINT controlId, const Placement& place)
{
    auto box = CreateBoundCheckBox(parent, caption, setting, controlId, place);
    // Unlike the combo box of CreateCheckedComboBox, the edit is given the box's caption as well.
    auto part = CreateBoundEdit(parent, EditKind::Text, caption, PartOf(setting), controlId + 1, HalfRowLower(place));
    box->AddDependant(*part);
    box->Own(std::move(part));
    return box;
}
