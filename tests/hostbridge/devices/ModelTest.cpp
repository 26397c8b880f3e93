// The device dialogs' decisions without a window, on the real registry (a scratch hive), real files under a
// scratch Windows folder and the sample host's ini service.
#include "hostbridge/devices/DeviceInstall.h"
#include "hostbridge/devices/DeviceList.h"
#include "hostbridge/devices/DeviceRecord.h"
#include "hostbridge/devices/Reachability.h"

#include "DeviceFixtures.h"
#include "ScratchFolder.h"
#include "ScratchRegistry.h"

#include "samplehost/services/SampleHost.h"

#include <gtest/gtest.h>

#include <array>

using namespace OrvanTests;

namespace {

TarnWinApi::CRegistryApi g_registry;

const DeviceRecord kFirst = FoundDevice(L"Orvan MFP 4300", L"127.0.0.2", L"orvan-mfp-4300");
const DeviceRecord kSecond = FoundDevice(L"Orvan ScanStation 210", L"127.0.0.3", L"scanstation-210");

int SevenPixelsEach(const std::wstring& text)
{
    return 7 * static_cast<int>(text.size());
}

std::wstring IniValue(const std::wstring& file, const wchar_t* key)
{
    std::array<wchar_t, 512> value{};
    GetPrivateProfileStringW(kDeviceSection, key, L"", value.data(), static_cast<DWORD>(value.size()), file.c_str());
    return value.data();
}

} // namespace

TEST(StoredDevice, WritesNineValuesAndReadsThemBack)
{
    const CScratchRegistry registry;
    EXPECT_EQ(ReadStoredDevice(g_registry), DeviceRecord{}) << "no key reads as empty";

    ASSERT_TRUE(WriteStoredDevice(g_registry, kFirst));
    const RawValue model = ReadRawStoredValue(L"ModelName");
    EXPECT_EQ(model.type, static_cast<DWORD>(REG_SZ));
    EXPECT_GE(model.bytes, kFirst.modelName.size() * sizeof(wchar_t));
    DeviceRecord expected = kFirst;
    expected.available = false;
    EXPECT_EQ(ReadStoredDevice(g_registry), expected);

    // A second device replaces all nine values, an empty field included.
    DeviceRecord second = kSecond;
    second.mac.clear();
    ASSERT_TRUE(WriteStoredDevice(g_registry, second));
    second.available = false;
    EXPECT_EQ(ReadStoredDevice(g_registry), second);
    EXPECT_EQ(StoredValueCount(), 9u);
}

TEST(StoredDevice, ReadsValuesWithANulAndUpToTheBuffer)
{
    const CScratchRegistry registry;
    const std::wstring whole(kStoredValueCapacity, L'x');
    registry.SetString(kStoredDeviceKey, L"HostName", whole + L'y');
    registry.SetString(kStoredDeviceKey, L"IP Address", L"127.0.0.2");
    EXPECT_EQ(ReadStoredValue(g_registry, L"IP Address"), L"127.0.0.2");
    EXPECT_EQ(ReadStoredValue(g_registry, L"HostName"), L"") << "longer than the buffer";

    DeviceRecord filled;
    filled.hostName = whole;
    ASSERT_TRUE(WriteStoredDevice(g_registry, filled));
    EXPECT_EQ(ReadStoredValue(g_registry, L"HostName"), whole) << "the full capacity, whatever the system adds";
    registry.SetString(kStoredDeviceKey, L"HostName", whole);
    EXPECT_EQ(ReadStoredValue(g_registry, L"HostName"), whole) << "with its NUL";
    EXPECT_EQ(ReadStoredValue(g_registry, L"Missing"), L"");
}

TEST(FoundDevices, ReadTheServiceUpToTheFirstNul)
{
    DeviceRecord hostile = kFirst;
    hostile.modelName = std::wstring(L"Model\0hidden", 12);
    CScriptedDiscovery discovery({hostile});
    const DeviceRecord read = ReadFoundDevice(discovery, 0);
    EXPECT_EQ(read.modelName, L"Model");
    EXPECT_EQ(read.ipAddress, kFirst.ipAddress);
    EXPECT_TRUE(read.available);
}

TEST(DeviceList, StoredDeviceLeadsOnceWhenTheSearchNamesOrFindsIt)
{
    DeviceRecord stored = kFirst;
    stored.available = false; // the ping's answer, not the search's
    struct Case
    {
        const char* name;
        bool addressSearch;
        std::wstring typed;
        std::vector<DeviceRecord> found;
        std::vector<std::wstring> rows; // addresses in row order
    };
    const Case cases[] = {
        {"all devices", false, L"", {kSecond, kFirst}, {L"127.0.0.2", L"127.0.0.3"}},
        {"by stored host name", true, L"orvan-mfp-4300", {kFirst}, {L"127.0.0.2"}},
        {"by stored address", true, L"127.0.0.2", {}, {L"127.0.0.2"}},
        {"typed with spaces finds it", true, L" 127.0.0.2 ", {kFirst}, {L"127.0.0.2"}},
        {"unrelated address", true, L"127.0.0.3", {kSecond}, {L"127.0.0.3"}},
        {"nothing", true, L"10.1.1.1", {}, {}},
    };
    for (const Case& test : cases) {
        SearchOutcome outcome{test.addressSearch, test.typed, kFirst.ipAddress, kFirst.hostName, stored, test.found};
        const std::vector<DeviceRecord> rows = ListedDevices(outcome);
        std::vector<std::wstring> addresses;
        addresses.reserve(rows.size());
        for (const DeviceRecord& row : rows)
            addresses.push_back(row.ipAddress);
        EXPECT_EQ(addresses, test.rows) << test.name;
        if (!rows.empty() && rows.front().ipAddress == kFirst.ipAddress) {
            EXPECT_FALSE(rows.front().available) << test.name << ": the stored row keeps the ping's answer";
        }
    }

    SearchOutcome none{false, L"", L"", L"", std::nullopt, {kFirst}};
    ASSERT_EQ(ListedDevices(none).size(), 1u);
    EXPECT_TRUE(ListedDevices(none).front().available);
}

TEST(RowText, CutsToWidthWithWholeCharactersAndNeverDividesByZero)
{
    const int width = 290;
    DeviceRecord shortName = kFirst;
    EXPECT_EQ(FittedRowText(shortName, width, SevenPixelsEach), L"Orvan MFP 4300 (SN-Orvan MFP 4300)");

    for (const std::wstring& model :
         {std::wstring(5000, L'W'), std::wstring(5000, L'*'), std::wstring(5000, L' '), std::wstring(L"\r\n\t")}) {
        DeviceRecord record;
        record.modelName = model;
        const std::wstring text = FittedRowText(record, width, SevenPixelsEach);
        if (model.size() > 100) {
            ASSERT_TRUE(text.ends_with(L"..."));
            EXPECT_LE(SevenPixelsEach(text.substr(0, text.size() - 3)), width);
            EXPECT_EQ(text.substr(0, 3), model.substr(0, 3));
        }
    }
    std::wstring zeroWidth = L"abc";
    EXPECT_TRUE(TruncateToWidth(zeroWidth, 0, SevenPixelsEach));
    EXPECT_EQ(zeroWidth, L"");

    EXPECT_EQ(BoundedTipText(std::wstring(5000, L'x'), 80).size(), 79u);
    EXPECT_EQ(BoundedTipText(L"short", 80), L"short");
    EXPECT_EQ(EmbeddedLeftToRight(L"a"), L"\x202A"
                                         L"a\x202C");
}

TEST(Reachability, OnlyADottedAddressThatAnswersIsAvailable)
{
    EXPECT_FALSE(PingDevice(""));
    EXPECT_FALSE(PingDevice("orvan-mfp-4300"));
    EXPECT_FALSE(PingDevice("127.0.0.1 "));
    EXPECT_FALSE(PingDevice("999.1.1.1"));
    EXPECT_TRUE(PingDevice("127.0.0.1"));
}

TEST(Installation, AFolderNameMustBeOnePlainComponent)
{
    for (const wchar_t* good : {L"Orvan MFP 4300", L"MFP-6550_x", L"a.b", L"Com10", L"CONSOLE"})
        EXPECT_TRUE(IsPlainFolderName(good)) << good;
    for (const std::wstring& bad :
         {std::wstring(L""), std::wstring(L".."), std::wstring(L"."), std::wstring(L"..\\x"), std::wstring(L"a/b"),
          std::wstring(L"C:x"), std::wstring(L"line\r\nbreak"), std::wstring(L"tab\t"), std::wstring(L"dot."),
          std::wstring(L"space "), std::wstring(L"CON"), std::wstring(L"nul.txt"), std::wstring(L"com1"),
          std::wstring(L"LPT9.ds"), std::wstring(L"a*b"), std::wstring(5000, L'x'), std::wstring(L"q\"")})
        EXPECT_FALSE(IsPlainFolderName(bad)) << bad.substr(0, 20);
}

TEST(Installation, PlansOnlyFromAFolderNamedBin)
{
    const CInstallStandIn standIn;
    const InstallPlan plan = PlanInstallation(standIn.Site(L"Bin"), L"Orvan MFP 4300");
    ASSERT_EQ(plan.kind, InstallPlan::Kind::Install);
    EXPECT_EQ(plan.modelFolder, standIn.Twain() + L"\\Orvan MFP 4300");
    ASSERT_EQ(plan.copies.size(), 3u);
    EXPECT_EQ(plan.copies[0].first, standIn.Source() + L"\\queltoTwain.ds");
    EXPECT_EQ(plan.copies[2].second, plan.modelFolder + L"\\ScanApp.ini");
    EXPECT_EQ(plan.settingsFile, plan.modelFolder + L"\\ScanApp.ini");

    for (const wchar_t* notBin : {L"binaries", L"bin2", L"tools"})
        EXPECT_EQ(PlanInstallation(standIn.Site(notBin), L"Orvan MFP 4300").kind, InstallPlan::Kind::NotFromBin);
    EXPECT_EQ(PlanInstallation(standIn.Site(), L"product").kind, InstallPlan::Kind::Refused) << "the source folder";
    EXPECT_EQ(PlanInstallation(InstallSite{L"", standIn.Site().executableFolder}, L"x").kind,
              InstallPlan::Kind::Refused);
}

TEST(Installation, CopiesThreeFilesAndWritesThreeKeys)
{
    const CInstallStandIn standIn;
    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    const std::wstring model = L"Orvan MFP 4300";
    const std::wstring folder = standIn.Twain() + L"\\" + model;
    std::filesystem::create_directories(folder);
    WriteBytes(folder + L"\\OrvanScanUI.dll", "old"); // an older copy is replaced

    const InstallResult result = InstallDevice(PlanInstallation(standIn.Site(), model), &host);
    ASSERT_TRUE(result.installed);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(ReadBytes(folder + L"\\queltoTwain.ds"), "new queltoTwain.ds");
    EXPECT_EQ(ReadBytes(folder + L"\\OrvanScanUI.dll"), "new OrvanScanUI.dll");
    for (const wchar_t* key : kModelKeys)
        EXPECT_EQ(IniValue(folder + L"\\ScanApp.ini", key), model) << key;
    EXPECT_EQ(IniValue(standIn.Source() + L"\\ScanApp.ini", L"Model"), L"") << "the source stays as it was";
}

TEST(Installation, FailsWithoutWritingForAMissingSourceOrAForeignDataSource)
{
    const CInstallStandIn standIn;
    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    std::filesystem::remove(standIn.Source() + L"\\queltoTwain.ds");
    InstallResult result = InstallDevice(PlanInstallation(standIn.Site(), L"First"), &host);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.failedAt, standIn.Twain() + L"\\First\\queltoTwain.ds");
    EXPECT_TRUE(std::filesystem::is_directory(standIn.Twain() + L"\\First"));
    EXPECT_TRUE(std::filesystem::is_empty(standIn.Twain() + L"\\First"));

    WriteBytes(standIn.Source() + L"\\queltoTwain.ds", "ours");
    std::filesystem::create_directories(standIn.Twain() + L"\\Other");
    WriteBytes(standIn.Twain() + L"\\Other\\theirs.DS", "theirs");
    result = InstallDevice(PlanInstallation(standIn.Site(), L"other"), &host);
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(std::filesystem::exists(standIn.Twain() + L"\\Other\\OrvanScanUI.dll"));

    EXPECT_FALSE(InstallDevice(PlanInstallation(standIn.Site(L"bin2"), L"x"), &host).failed) << "not from bin";
}

TEST(Installation, HostileModelNamesWriteNothing)
{
    const CInstallStandIn standIn;
    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    const std::set<std::wstring> before = standIn.Contents();
    for (const std::wstring& model :
         {std::wstring(L"..\\x"), std::wstring(L"..\\..\\Product"), std::wstring(L"a\r\nb"), std::wstring(L""),
          std::wstring(5000, L'm'), std::wstring(L"Product"), std::wstring(L"."), std::wstring(L"NUL")}) {
        const InstallResult result = InstallDevice(PlanInstallation(standIn.Site(), model), &host);
        EXPECT_TRUE(result.failed) << model.substr(0, 20);
        EXPECT_FALSE(result.installed);
    }
    EXPECT_EQ(standIn.Contents(), before);
}
