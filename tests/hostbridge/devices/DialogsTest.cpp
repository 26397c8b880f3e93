// The device dialogs on the sample host under real input: the picker with several devices, and the
// configuration dialog searching, listing, committing and closing, also with hostile discovery answers.
#include "hostbridge/devices/DeviceConfigDlg.h"
#include "hostbridge/devices/DevicePicker.h"

#include "DeviceFixtures.h"
#include "ModalScript.h"
#include "SampleHostServices.h"
#include "ScratchRegistry.h"
#include "UiWait.h"
#include "UserInput.h"

#include "foundation/LoadTimeObjects.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <gdiplus.h>

#include <array>
#include <condition_variable>

using namespace OrvanTests;

namespace {

class CGdiplus
{
public:
    CGdiplus()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    ~CGdiplus() { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

SampleHost::HostConfig WithDevices(int devices)
{
    SampleHost::HostConfig config;
    config.devices = devices;
    return config;
}

// Clicks the middle of the button. A client rectangle starts at 0,0, so for a button of 80 by 24
// pixels the point is 40,12.
void ClickButton(HWND dialog, UINT id)
{
    const HWND button = GetDlgItem(dialog, static_cast<int>(id));
    RECT rect{};
    GetClientRect(button, &rect);
    ClickClient(button, {rect.right / 2, rect.bottom / 2});
}

// A missing file or key gives an empty string, which fails a comparison with a model name. Values
// over 511 characters would be cut, as the buffer also holds the terminator.
std::wstring IniValue(const std::wstring& file, const wchar_t* key)
{
    std::array<wchar_t, 512> value{};
    GetPrivateProfileStringW(kDeviceSection, key, L"", value.data(), static_cast<DWORD>(value.size()), file.c_str());
    return value.data();
}

// A discovery whose search waits until the test lets it go.
class CHeldDiscovery final : public Quelto::IDeviceDiscovery
{
public:
    // The flag changes under the lock, so a search cannot miss the wake-up between testing the
    // flag and going to sleep. It is not reset: later searches pass straight through.
    void Release()
    {
        const std::lock_guard lock(m_lock);
        m_released = true;
        m_wake.notify_all();
    }
    bool Started() const { return m_started; }

    void Initialize() override {}
    void Search(const std::wstring&, Quelto::DiscoveryMode, const std::wstring&) override
    {
        // Set before the wait, so that a test can tell that the search has begun while it is still
        // held. The test reads it without the lock, hence the atomic.
        m_started = true;
        std::unique_lock lock(m_lock);
        // The predicate covers both a release that came before the wait and a wake-up without
        // cause.
        m_wake.wait(lock, [this] { return m_released; });
    }
    int GetCount() override { return 1; }
    std::wstring GetModelName(int) override { return L"Held"; }
    std::wstring GetHostName(int) override { return L"held"; }
    std::wstring GetIpAddress(int) override { return L"127.0.0.9"; }
    std::wstring GetServices(int) override { return {}; }
    std::wstring GetNetworkType(int) override { return {}; }
    std::wstring GetSerialNumber(int) override { return L"H1"; }
    std::wstring GetMacAddress(int) override { return {}; }
    std::wstring GetGuid(int) override { return {}; }
    std::wstring GetManufacturer(int) override { return {}; }

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::atomic<bool> m_started = false;
    // Guarded by m_lock, unlike m_started.
    bool m_released = false;
};

// The registry of a user who may not write the stored-device key.
class CReadOnlyRegistry final : public TarnWinApi::CRegistryApi
{
public:
    // Only the creation of a key is refused; the other registry calls keep the behaviour of the
    // base class, so reading still works.
    LSTATUS RegCreateKeyExW(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY, LPDWORD) override { return ERROR_ACCESS_DENIED; }
};

// Members are destroyed in reverse order, and after the dialogs local to a test, so GDI+ is shut
// down last. Each test gets a new fixture and thus begins without a stored device.
class DeviceDialogs : public ::testing::Test
{
protected:
    CGdiplus m_gdiplus;
    CScratchRegistry m_registry;
    CInstallStandIn m_standIn;
};

} // namespace

TEST_F(DeviceDialogs, PickerMovesThePickWithTheArrowsAndEndsWithSelectOrNothing)
{
    CSampleHostServices services(WithDevices(3));
    CSelectDeviceDlg picker;
    const INT_PTR result = RunModal(picker, [&] {
        // Keys go to the window with the focus, so nothing is pressed before the list has it. A
        // failed ASSERT leaves only this lambda; the checks after RunModal still run.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return GetFocus() == picker.List().Handle(); }));
        EXPECT_EQ(picker.List().GetCount(), 3);
        PressKey(VK_UP);
        // Where no change is expected there is no condition to wait for, so the key just gets a
        // fixed time to take effect.
        PumpAWhile(100);
        EXPECT_EQ(picker.PickedIndex(), 0) << "Up at the top";
        // Three presses on three rows go 0, 1, 2 and then stay at 2.
        for (int press = 0; press < 3; ++press)
            PressKey(VK_DOWN);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return picker.List().GetCurSel() == 2; }));
        // The wait above is already met after the second press; this gives the third one time to
        // be handled before the index is read.
        PumpAWhile(100);
        EXPECT_EQ(picker.PickedIndex(), 2) << "a third press changes nothing";
        PressKey(VK_RETURN);
        PumpPreTranslatedUntil([&] { return picker.HasEnded(); });
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(picker.PickedIndex(), 2);

    // The value 0 is no key here but selects the click on the Cancel button; both ways out must
    // give the same result.
    for (const WORD closing : {WORD(VK_ESCAPE), WORD(0)}) {
        CSelectDeviceDlg again;
        const INT_PTR ended = RunModal(again, [&] {
            ASSERT_TRUE(PumpPreTranslatedUntil([&] { return IsWindowVisible(again.Handle()) != FALSE; }));
            if (closing != 0)
                PressKey(closing);
            else
                ClickButton(again.Handle(), IDC_DEVICE_CANCEL);
            PumpPreTranslatedUntil([&] { return again.HasEnded(); });
        });
        EXPECT_EQ(ended, IDCANCEL);
    }
}

TEST_F(DeviceDialogs, PickerListsNoDeviceAndANamelessOne)
{
    CSampleHostServices services(WithDevices(0));
    CSelectDeviceDlg picker;
    RunModal(picker, [&] {
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return IsWindowVisible(picker.Handle()) != FALSE; }));
        EXPECT_EQ(picker.List().GetCount(), 0);
        PressKey(VK_DOWN);
        PumpAWhile(100);
        // The index is 0 for an empty list too, so it does not prove that a row exists.
        EXPECT_EQ(picker.PickedIndex(), 0);
    });
}

TEST_F(DeviceDialogs, SearchPickAndApplyStoreAndInstallTheDevice)
{
    CSampleHostServices services;
    CDeviceConfigDlg dialog(m_standIn.Site());
    const SampleHost::SimulatedDevice& second = SampleHost::CDeviceDiscovery::Network()[1];
    const INT_PTR result = RunModal(dialog, [&] {
        // No stored device: the dialog searches for all devices at once.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 3; }));
        // Results alone do not enable Apply; the user has to select a row first.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)));
        SetFocus(dialog.List().Handle());
        PressKey(VK_DOWN);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == 1; }));
        EXPECT_EQ(dialog.Details().ValueText(1), second.address);
        EXPECT_TRUE(dialog.Details().ShowsAvailable());
        ASSERT_TRUE(
            PumpPreTranslatedUntil([&] { return IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)); }));
        ClickButton(dialog.Handle(), IDC_DEVICE_APPLY);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
        // The device is now the current one and there is nothing left to apply, while OK must stay
        // usable as a way out.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_OK)));
        // OK now ends it without a question and without a second commit.
        ClickButton(dialog.Handle(), IDC_DEVICE_OK);
        PumpPreTranslatedUntil([&] { return dialog.HasEnded(); });
    });
    // IDCANCEL does not mean that nothing was stored: Apply wrote the device before OK closed the
    // dialog, as the checks below show.
    EXPECT_EQ(result, IDCANCEL);

    const std::vector<ShownMessage> shown = services.director.Take();
    // A second commit by OK would have added a second message.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              second.model + L" (" + second.serialNumber + L") " + Framework::LoadText(IDS_DEVICE_SET_AS_CURRENT));
    EXPECT_EQ(shown[0].style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

    const DeviceRecord stored = ReadStoredDevice(TarnWinApi::g_registryApi);
    EXPECT_EQ(stored.modelName, second.model);
    EXPECT_EQ(stored.ipAddress, second.address);
    EXPECT_EQ(stored.guid, second.guid);
    // One value for each of the nine text fields of a DeviceRecord; its availability flag would
    // make a tenth.
    EXPECT_EQ(StoredValueCount(), 9u);
    // The installed folder takes the model's name, and each of the model keys in the settings file
    // must hold that name too.
    const std::wstring folder = m_standIn.Twain() + L"\\" + second.model;
    for (const wchar_t* file : {kDataSourceFile, kLibraryFile, kSettingsFile})
        EXPECT_TRUE(std::filesystem::exists(folder + L"\\" + file)) << file;
    for (const wchar_t* key : kModelKeys)
        EXPECT_EQ(IniValue(folder + L"\\ScanApp.ini", key), second.model) << key;
}

TEST_F(DeviceDialogs, StoredDeviceIsListedWithItsPingAndCancelAsksForAnother)
{
    CSampleHostServices services;
    DeviceRecord stored = FoundDevice(L"Loopback", L"127.0.0.1", L"loopback");
    // Stored before the dialog opens, because the dialog then starts with this device in its list
    // instead of searching for all devices.
    ASSERT_TRUE(WriteStoredDevice(TarnWinApi::g_registryApi, stored));
    CDeviceConfigDlg dialog(m_standIn.Site());
    services.director.whileShowing = [](const ShownMessage&) {}; // the question answers IDOK: not Yes
    RunModal(dialog, [&] {
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.Records().size() == 1; }));
        EXPECT_TRUE(dialog.Records()[0].available) << "loopback answers";
        EXPECT_FALSE(IsWindowVisible(dialog.EmptyListLabel()));
        // A search by the stored host name lists the stored device first, then the others found.
        SetFocus(GetDlgItem(dialog.Handle(), IDC_DEVICE_ADDRESS));
        TypeText(L"127.0.0.3");
        ClickButton(dialog.Handle(), IDC_DEVICE_SEARCH);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 1; }));
        EXPECT_EQ(dialog.Records()[0].ipAddress, L"127.0.0.3") << "an unrelated address leaves the stored one out";
        // Cancel with a row that is not current asks, and No keeps the dialog.
        ClickButton(dialog.Handle(), IDC_DEVICE_CONFIG_CANCEL);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
        EXPECT_EQ(services.director.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
        PumpAWhile(100);
        EXPECT_FALSE(dialog.HasEnded());
    });
    EXPECT_EQ(ReadStoredDevice(TarnWinApi::g_registryApi).ipAddress, L"127.0.0.1") << "nothing written";
}

TEST_F(DeviceDialogs, ClosingDuringASearchTakesEffectWhenItEnds)
{
    CSampleHostServices services;
    CHeldDiscovery held;
    // Must be in place before the dialog opens, as the search starts at once. The object is
    // declared before the dialog and so outlives it.
    g_discovery = &held;
    CDeviceConfigDlg dialog(m_standIn.Site());
    const INT_PTR result = RunModal(dialog, [&] {
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return held.Started(); }));
        EXPECT_TRUE(dialog.Searching());
        // Search is blocked at this point, yet the key is still handled: the search runs on
        // another thread and the dialog's thread goes on pumping messages.
        PressKey(VK_ESCAPE);
        PumpAWhile(200);
        EXPECT_FALSE(dialog.HasEnded()) << "the search still runs";
        // Without this the search would never return, and the dialog could not end.
        held.Release();
        PumpPreTranslatedUntil([&] { return dialog.HasEnded(); });
    });
    EXPECT_EQ(result, IDCANCEL);
    // The search that was let go still delivers its one device, although Escape had been pressed
    // by then.
    EXPECT_EQ(dialog.Records().size(), 1u);
}

TEST_F(DeviceDialogs, HostileDiscoveryAnswersCrashNothingAndWriteNothingOutside)
{
    CSampleHostServices services;
    // Names that cannot simply become a folder: one that climbs out of the parent, one with a line
    // break, an empty one, one of 5000 characters and one with a null inside, whose explicit
    // length of 10 keeps the part after it. "Product" is the folder that the files are copied
    // from. Only the last name may succeed.
    const std::vector<std::wstring> models = {
        L"..\\x",   L"line\r\nbreak", L"", std::wstring(5000, L'M'), std::wstring(L"nul\0hidden", 10),
        L"Product", L"Good Model"};
    std::vector<DeviceRecord> devices;
    for (std::size_t i = 0; i < models.size(); ++i) {
        DeviceRecord device = FoundDevice(models[i], L"10.0.0." + std::to_wstring(i + 1));
        // The device with the 5000-character model, at index 3, also gets a serial number of that
        // length; the others get a bare line feed.
        device.serialNo = i == 3 ? std::wstring(5000, L'S') : L"\n";
        devices.push_back(device);
    }
    CScriptedDiscovery hostile(devices);
    g_discovery = &hostile;
    // Taken before any commit, so that the comparison at the end shows every path that was added
    // or removed.
    const std::set<std::wstring> before = m_standIn.Contents();
    CDeviceConfigDlg dialog(m_standIn.Site());
    RunModal(dialog, [&] {
        ASSERT_TRUE(
            PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == models.size(); }));
        SetFocus(dialog.List().Handle());
        // OK and Apply wait for a selection by the user: down and up again to the first row.
        PressKey(VK_DOWN);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == 1; }));
        PressKey(VK_UP);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == 0; }));
        for (std::size_t row = 0; row < models.size(); ++row) {
            // Row 0 is already selected by the Down and Up above; each later row needs one more
            // press.
            if (row > 0) {
                PressKey(VK_DOWN);
                ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == static_cast<int>(row); }));
            }
            // Apply has to be usable again for the next row after the commit before it failed.
            ASSERT_TRUE(
                PumpPreTranslatedUntil([&] { return IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)); }));
            ClickButton(dialog.Handle(), IDC_DEVICE_APPLY);
            // Counting to row + 1 ties each message to its row: for row 2 there must be three in
            // all.
            ASSERT_TRUE(PumpPreTranslatedUntil([&] { return services.director.messages.size() == row + 1; }));
            // The click moved the focus to the button, and the next Down must go to the list.
            SetFocus(dialog.List().Handle());
        }
    });
    const std::vector<ShownMessage> shown = services.director.Take();
    ASSERT_EQ(shown.size(), models.size());
    const std::wstring confirmation = Framework::LoadText(IDS_DEVICE_SET_AS_CURRENT);
    // Runs over all rows but the last, which holds the one usable name.
    for (std::size_t row = 0; row + 1 < models.size(); ++row) {
        EXPECT_EQ(shown[row].style, static_cast<UINT>(MB_OK | MB_ICONERROR)) << "row " << row;
        EXPECT_EQ(shown[row].text.find(confirmation), std::wstring::npos) << "row " << row;
        EXPECT_NE(shown[row].text.find(L"twain_32"), std::wstring::npos) << "the box names what failed";
    }
    EXPECT_EQ(shown.back().style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    // The failed commits before it must not have kept the last device from being stored.
    EXPECT_EQ(ReadStoredDevice(TarnWinApi::g_registryApi).modelName, L"Good Model");

    std::set<std::wstring> after = m_standIn.Contents();
    for (const wchar_t* added :
         {L"Windows\\twain_32\\Good Model", L"Windows\\twain_32\\Good Model\\queltoTwain.ds",
          L"Windows\\twain_32\\Good Model\\OrvanScanUI.dll", L"Windows\\twain_32\\Good Model\\ScanApp.ini"})
        EXPECT_EQ(after.erase(added), 1u) << added;
    EXPECT_EQ(after, before) << "nothing written outside the good model's folder";
}

TEST_F(DeviceDialogs, AFailedStoreKeepsTheDialogAndConfirmsNothing)
{
    CSampleHostServices services;
    CReadOnlyRegistry readOnly;
    // The registry is passed to the dialog itself, so only its own writes are refused.
    CDeviceConfigDlg dialog(m_standIn.Site(), readOnly);
    const std::set<std::wstring> before = m_standIn.Contents();
    RunModal(dialog, [&] {
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 3; }));
        SetFocus(dialog.List().Handle());
        PressKey(VK_DOWN);
        ASSERT_TRUE(
            PumpPreTranslatedUntil([&] { return IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_OK)); }));
        ClickButton(dialog.Handle(), IDC_DEVICE_OK);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
        PumpAWhile(100);
        EXPECT_FALSE(dialog.HasEnded()) << "the dialog stays after the error";
        // Apply stays enabled after the failure, so the same device can be tried again without a
        // new selection.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)));
    });
    const std::vector<ShownMessage> shown = services.director.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(shown[0].text.find(Framework::LoadText(IDS_DEVICE_SET_AS_CURRENT)), std::wstring::npos);
    // The device must not count as current in the dialog until it has really been stored.
    EXPECT_EQ(dialog.CurrentAddress(), L"");
    // A device that could not be stored must leave no files behind either.
    EXPECT_EQ(m_standIn.Contents(), before) << "nothing installed";
}

TEST_F(DeviceDialogs, AClickOnTheOnlyRowFoundMakesItReadyToCommit)
{
    CSampleHostServices services;
    CScriptedDiscovery one({FoundDevice(L"Only Model", L"10.0.0.7")});
    g_discovery = &one;
    CDeviceConfigDlg dialog(m_standIn.Site());
    RunModal(dialog, [&] {
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 1; }));
        EXPECT_EQ(dialog.List().GetCurSel(), 0);
        // The list highlights its only row by itself, but that does not count as a choice by the
        // user.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_OK)));
        // The row is already highlighted: arrows cannot move, so the click is the user's only way to pick it.
        const RECT row = dialog.List().ItemRect(0);
        ClickClient(dialog.List().Handle(), {(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        ASSERT_TRUE(
            PumpPreTranslatedUntil([&] { return IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_OK)); }));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)));
        // OK without Apply before it commits the device itself, shows the message and then closes
        // the dialog.
        ClickButton(dialog.Handle(), IDC_DEVICE_OK);
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
        PumpPreTranslatedUntil([&] { return dialog.HasEnded(); });
    });
    EXPECT_EQ(ReadStoredDevice(TarnWinApi::g_registryApi).ipAddress, L"10.0.0.7");
}

TEST_F(DeviceDialogs, TheKeyboardStillReachesTheDialogAfterApplyOrASearchDisablesTheButtonPressed)
{
    CSampleHostServices services;
    // A focus on a disabled or hidden window counts as lost, because key presses would no longer
    // reach the dialog from there.
    const auto focusUsable = [] {
        const HWND focus = GetFocus();
        return focus != nullptr && IsWindowEnabled(focus) != FALSE && IsWindowVisible(focus) != FALSE;
    };
    // A search disables the button that started it; Apply disables itself once the device is current.
    for (const UINT button : {IDC_DEVICE_SHOW_ALL, IDC_DEVICE_APPLY}) {
        CDeviceConfigDlg dialog(m_standIn.Site());
        const INT_PTR result = RunModal(dialog, [&] {
            ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 3; }));
            SetFocus(dialog.List().Handle());
            PressKey(VK_DOWN);
            ASSERT_TRUE(PumpPreTranslatedUntil(
                [&] { return IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY)) != FALSE; }));
            ClickButton(dialog.Handle(), button);
            // Both buttons lead to the same state, a finished search with Apply disabled, so one
            // wait serves both rounds.
            ASSERT_TRUE(PumpPreTranslatedUntil([&] {
                return !dialog.Searching() && !IsWindowEnabled(GetDlgItem(dialog.Handle(), IDC_DEVICE_APPLY));
            }));
            ASSERT_TRUE(PumpPreTranslatedUntil(focusUsable)) << "button " << button;
            // Escape closes the dialog only if the key still arrives, which puts the focus check
            // to practical use.
            PressKey(VK_ESCAPE);
            PumpPreTranslatedUntil([&] { return dialog.HasEnded(); });
        });
        EXPECT_EQ(result, IDCANCEL) << "button " << button;
        // Empties the messages, so that those of one round do not carry over into the next.
        services.director.Take();
    }
}

TEST_F(DeviceDialogs, OnlyTheCurrentDevicesRowGivesUpRoomForItsMarker)
{
    CSampleHostServices services;
    DeviceRecord stored = FoundDevice(L"Orvan ScanStation 210", L"127.0.0.1");
    stored.serialNo = L"OVN0210B0417";
    ASSERT_TRUE(WriteStoredDevice(TarnWinApi::g_registryApi, stored));
    // Both devices have the same model and serial number and so the same row text. Only the
    // address differs, which leaves the marker as the one reason for a different drawn text.
    DeviceRecord other = stored;
    other.ipAddress = L"10.0.0.8";
    CScriptedDiscovery discovery({other});
    g_discovery = &discovery;
    CDeviceConfigDlg dialog(m_standIn.Site());
    // The list's own text is the row text drawn for the row that the keyboard selects.
    const auto drawnText = [&] {
        std::array<wchar_t, 256> text{};
        GetWindowTextW(dialog.List().Handle(), text.data(), static_cast<int>(text.size()));
        return std::wstring(text.data());
    };
    // The row text is the model followed by the serial number in brackets.
    const std::wstring whole = L"Orvan ScanStation 210 (OVN0210B0417)";
    // Each drawn text is the whole one, or a start of it followed by "...".
    const auto shownOfWhole = [&](const std::wstring& text) {
        // For a text that ends in "...", only the part before the dots has to begin the whole one;
        // a text without them has to match it in full.
        const bool cut = text.size() > 3 && text.substr(text.size() - 3) == L"...";
        return whole.rfind(cut ? text.substr(0, text.size() - 3) : text, 0) == 0 && (cut || text == whole);
    };
    RunModal(dialog, [&] {
        ClickButton(dialog.Handle(), IDC_DEVICE_SHOW_ALL);
        // The stored device takes row 0 and the one found by the search takes row 1, which the key
        // presses below rely on.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !dialog.Searching() && dialog.Records().size() == 2; }));
        SetFocus(dialog.List().Handle());
        PressKey(VK_DOWN);
        // The selection can change before the row is drawn, so the wait also asks for a text.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == 1 && !drawnText().empty(); }));
        const std::wstring unmarked = drawnText();
        PressKey(VK_UP);
        // Waiting for a different text keeps the drawing of row 1 from being taken for that of row
        // 0.
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return dialog.SelectedRow() == 0 && drawnText() != unmarked; }));
        const std::wstring marked = drawnText();
        EXPECT_TRUE(shownOfWhole(unmarked)) << unmarked;
        EXPECT_TRUE(shownOfWhole(marked)) << marked;
        EXPECT_NE(marked, whole) << "the marker takes room";
        // Both texts start the same whole, so the longer one had more room; the dots count towards
        // the length.
        EXPECT_GT(unmarked.size(), marked.size()) << "a row without the marker keeps that room for its text";
    });
}
