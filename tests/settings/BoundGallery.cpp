// Not a test: a panel of bound controls made by the factories on a sample host, in their states, for a
// picture of the screen. settings-gallery.exe [dpi] shows it until it is closed (or for the seconds given
// as the second argument).
#include <windows.h>

#include "BoundPanel.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "resources/ResourceIds.h"
#include "settings/ControlFactories.h"
#include "uikit/Painting.h"

#include <cstdlib>
#include <memory>
#include <vector>

using Quelto::SettingId;

int wmain(int argc, wchar_t** argv)
{
    SetScreenDpi(argc > 1 ? _wtoi(argv[1]) : 96);
    const DWORD seconds = argc > 2 ? static_cast<DWORD>(_wtoi(argv[2])) : 600;
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    auto& store = services.Store();
    store.SetValue(SettingId::Brightness, 30);
    store.SetValue(SettingId::ReservationUsePin, 1); // disabled while reservation is off: shown empty
    store.SetValue(SettingId::FileNameUseTime, 0);   // its format comes up disabled
    store.SetValue(SettingId::StraightenAngle, -12500);

    // Two panels side by side: the slider rows and drop-down boxes, then the boxes, fields and radios.
    OrvanTests::CBoundPanel sliders;
    OrvanTests::CBoundPanel fields;
    if (!sliders.Open({10, 10}, {Scaled(360), Scaled(470)}) ||
        !fields.Open({Scaled(360) + 30, 10}, {Scaled(360), Scaled(470)}))
        return 1;
    const auto at = [](double row, double column = 0, double width = 0) {
        return Placement{LayoutKind::RolloutBody, column, row, width};
    };
    CWnd* left = &sliders;
    CWnd* right = &fields;

    auto brightness = CreateBoundSlider(left, L"Brightness", IDB_BRIGHTNESS_ICONS, SettingId::Brightness, 1300, at(0));
    auto blank =
        CreateBoundSlider(left, L"Sensitivity", L"Less", L"More", SettingId::AutoColorSensitivity, 1310, at(1));
    CTavoEdit* angleEdit = nullptr;
    auto straighten = CreateBoundSlider(left, L"Straighten", SettingId::StraightenAngle, 1320, angleEdit, at(2.3));
    auto source = CreateBoundComboBox(left, L"Source", SettingId::Source, 1330, at(3.6));
    auto time = CreateCheckedComboBox(left, L"Time:", SettingId::FileNameUseTime, 1340, at(4.6));
    auto range = CreateBoundSpinEdit(left, L"Color Range", SettingId::DropoutFirstRange, 1380, at(5.9));

    auto moire = CreateBoundCheckBox(right, L"Reduce Moire", SettingId::ReduceMoire, 1350, at(-0.6));
    auto pin = CreateBoundCheckBox(right, L"Use PIN", SettingId::ReservationUsePin, 1351, at(-0.1));
    auto folder = CreateBoundEdit(right, EditKind::Text, L"Save To Folder", SettingId::SaveToFolder, 1360, at(1));
    // A measurement field whose setting is disabled.
    auto margin = CreateBoundNumberEdit(right, L"Top", SettingId::EdgeEraseTop, 1390, at(2, 0, 1));
    auto colour = CreateBoundRadioGroup(right, L"Color Mode", SettingId::ColorMode, 1370, at(3));
    std::vector<CSync*> leftNodes{brightness.get(), blank.get(), straighten.get(),
                                  source.get(),     time.get(),  range.get()};
    std::vector<CSync*> rightNodes{moire.get(), pin.get(), folder.get(), margin.get(), colour.get()};

    sliders.painters = {
        [&](Gdiplus::Graphics& g) { brightness->DrawCaption(g); },
        [&](Gdiplus::Graphics& g) { blank->DrawCaption(g); },
        [&](Gdiplus::Graphics& g) { straighten->DrawCaption(g); },
        [&](Gdiplus::Graphics& g) { range->DrawCaption(g); },
    };
    fields.painters = {
        [&](Gdiplus::Graphics& g) { folder->DrawCaption(g); },
        [&](Gdiplus::Graphics& g) { margin->DrawCaption(g); },
    };
    for (CSync* node : leftNodes)
        node->Sync();
    for (CSync* node : rightNodes)
        node->Sync();
    sliders.followers = leftNodes;
    fields.followers = rightNodes;
    InvalidateRect(sliders.Handle(), nullptr, TRUE);
    InvalidateRect(fields.Handle(), nullptr, TRUE);
    const ULONGLONG end = GetTickCount64() + seconds * 1000ull;
    OrvanTests::PumpPreTranslatedUntil([&] { return !IsWindow(sliders.Handle()) || GetTickCount64() >= end; },
                                       seconds * 1000 + 1000);
    return 0;
}
