// The factories through which panels, rollouts and settings dialogs create their controls: each makes one
// control (or one with its companions), places it with GetControlLayout, creates its window under the
// parent, binds it to its setting and hangs it under the parent's refresh node (none when the parent is not
// a refresh node, or is null: the objects are made all the same).
//
// Ids: the caller's id goes to the first window, id + 1 and id + 2 to its companions, id + i to radio i.
// Ownership: the caller owns what it gets; companions are owned by the control returned. The factories do
// not look at whether a window could be created. UI thread.
#pragma once

#include "settings/ControlLayout.h"
#include "uikit/bound/TavoCheckBox.h"
#include "uikit/bound/TavoComboBox.h"
#include "uikit/bound/TavoEdit.h"
#include "uikit/bound/TavoRadioGroup.h"
#include "uikit/bound/TavoSlider.h"
#include "uikit/bound/TavoSpin.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"

#include <memory>
#include <string>

std::unique_ptr<CLumoraButton> CreateButton(CWnd* parent, ButtonKind look, const std::wstring& caption, UINT controlId,
                                            const Placement& place);
std::unique_ptr<CLumoraButton> CreateImageButton(CWnd* parent, const std::wstring& caption, UINT bitmapId,
                                                 UINT controlId, const Placement& place);
// A 10-point label, grown downwards by whole lines until its caption fits the width.
std::unique_ptr<CLumoraLabel> CreateLabel(CWnd* parent, const std::wstring& caption, UINT controlId,
                                          const Placement& place);

std::unique_ptr<CTavoCheckBox> CreateBoundCheckBox(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                                   UINT controlId, const Placement& place);
// One radio per choice of the setting, 25 px apart from 5 px below the place, under the caption.
std::unique_ptr<CTavoRadioGroup> CreateBoundRadioGroup(CWnd* parent, const std::wstring& caption,
                                                       Quelto::SettingId setting, UINT firstControlId,
                                                       const Placement& place);
// With its caption label, and without.
std::unique_ptr<CTavoComboBox> CreateBoundComboBox(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                                   UINT controlId, const Placement& place);
std::unique_ptr<CTavoComboBox> CreateBoundComboBoxPlain(CWnd* parent, const std::wstring& caption,
                                                        Quelto::SettingId setting, UINT controlId,
                                                        const Placement& place);
// The field's kind is set before its window is made, so that it comes up showing its value in that form.
std::unique_ptr<CTavoEdit> CreateBoundEdit(CWnd* parent, EditKind kind, const std::wstring& caption,
                                           Quelto::SettingId setting, UINT controlId, const Placement& place);
// A measurement of at most five characters.
std::unique_ptr<CTavoEdit> CreateBoundNumberEdit(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                                 UINT controlId, const Placement& place);

// Slider (id) with its end icons, whole-number edit (id + 1) and spin (id + 2), kept in step.
std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption, UINT iconBitmapId,
                                                   Quelto::SettingId setting, UINT controlId, const Placement& place);
// The same with end texts under the slider in place of icons.
std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption,
                                                   const std::wstring& lowText, const std::wstring& highText,
                                                   Quelto::SettingId setting, UINT controlId, const Placement& place);
// The straighten angle: an arch slider in tenths that reports dragging, from "-45" to "45", with an angle
// field (given back through angleEdit) and a spin that steps whole degrees.
std::unique_ptr<CTavoSliderCtrl> CreateBoundSlider(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                                   UINT controlId, CTavoEdit*& angleEdit, const Placement& place);
// A whole-number field (id + 1) with its spin (id + 2) and a caption-less slider (id) to the right; the
// field is returned and owns the other two.
std::unique_ptr<CTavoEdit> CreateBoundSpinEdit(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                               UINT controlId, const Placement& place);

// A check box (id) and, half a row lower, the combo box (id + 1) of the file-name part that it switches.
std::unique_ptr<CTavoCheckBox> CreateCheckedComboBox(CWnd* parent, const std::wstring& caption,
                                                     Quelto::SettingId setting, UINT controlId, const Placement& place);
// A check box (id) and, half a row lower, the text field (id + 1) of the file-name part that it switches.
std::unique_ptr<CTavoCheckBox> CreateCheckedEdit(CWnd* parent, const std::wstring& caption, Quelto::SettingId setting,
                                                 UINT controlId, const Placement& place);
