// The sample host's catalogue of settings: for every id the store knows, the kind of its value, its
// default, its choices, its range and the switches it depends on.
//
// The catalogue is data: the settings store (SettingsStore.h) reads it and keeps the values. Which
// settings the host really applies and which it only stores is written in the README.
#pragma once

#include "samplehost/imaging/Processing.h"
#include "samplehost/services/HostTexts.h"

#include <OrvanScanUI/SettingId.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SampleHost {

using Quelto::SettingId;

enum class SettingKind
{
    Integer,
    Float,
    Text,
    Rect,
    Record,
};

// The values of the integer settings, as the rules below read them.
using IntegerReader = std::function<int(SettingId)>;

struct ChoiceDef
{
    int value;
    // Text::Count: the value itself is the text (resolutions).
    Text text;
};

struct SettingDef
{
    SettingId id{};
    SettingKind kind = SettingKind::Integer;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
    const wchar_t* defaultText = L"";
    std::vector<ChoiceDef> choices;
    std::optional<std::pair<int, int>> range;
    // State of the window rather than of a scan: left out of the edit snapshot and of shortcuts.
    bool windowState = false;
    // Kept in shortcuts and in the shortcut file.
    bool inShortcut = true;
    // Null: always enabled.
    bool (*enabled)(const IntegerReader&) = nullptr;
    // Null: every choice is allowed.
    std::optional<std::vector<int>> (*allowed)(const IntegerReader&) = nullptr;
};

// Values of the settings that the host itself interprets.
namespace Source {
inline constexpr int Automatic = 0;
inline constexpr int Flatbed = 1;
inline constexpr int Feeder = 2;
} // namespace Source

namespace ColorMode {
inline constexpr int BlackAndWhite = kBlackAndWhiteMode;
inline constexpr int Grayscale = kGrayscaleMode;
inline constexpr int Color = kColorMode;
} // namespace ColorMode

namespace ItemType {
inline constexpr int Document = 1;
inline constexpr int Photo = 2;
} // namespace ItemType

namespace Destination {
inline constexpr int Email = 1;
inline constexpr int Application = 2;
} // namespace Destination

namespace PageSize {
inline constexpr int SameAsInput = 0;
inline constexpr int Letter = 1;
inline constexpr int Legal = 2;
inline constexpr int A4 = 3;
inline constexpr int A5 = 4;
inline constexpr int Executive = 5;
// Output only: the scan area that the current shortcut keeps (ScanAreaX to ScanAreaUnits).
inline constexpr int ScanArea = 21;
} // namespace PageSize

// How the scanner watches for multipicks for the rest of a job, chosen in the recovery dialog; 0 is the
// value that each new job starts from.
namespace MultipickHandling {
inline constexpr int NormalDetection = 0;
inline constexpr int NoDetection = 1;
inline constexpr int SkipOnePage = 2;
} // namespace MultipickHandling

// The highest resolution of the document feeder; the flatbed goes to the highest choice.
inline constexpr int kMaxFeederResolution = 300;
// The highest resolution that a scan asks of either source.
inline constexpr int kMaxScanResolution = 600;

// Every setting of the store, in id order.
const std::vector<SettingDef>& SettingCatalog();

// The entry of an id, or null when the store has no such setting.
const SettingDef* FindSetting(SettingId id);

// The image mode (SettingId::ImageMode) that a colour mode scans in.
int ImageModeOf(int colorMode);

} // namespace SampleHost
