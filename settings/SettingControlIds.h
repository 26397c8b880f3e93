// The control ids of the settings that are shown in more than one window: a setting's control carries the
// same id in the quick panels, the detail tabs, the rollouts and the dialogs. A control that stands in one
// window only keeps its id in that window's file.
#pragma once

#include <windows.h>

// Scan
inline constexpr UINT kItemTypeId = 1009;
inline constexpr UINT kInputPageSizeId = 1021;
inline constexpr UINT kSourceId = 1078;
inline constexpr UINT kPageSidesId = 1080;
inline constexpr UINT kAutoOrientId = 2128;

// Image
inline constexpr UINT kColorModeId = 1010;
inline constexpr UINT kAutoExposureId = 1039;
inline constexpr UINT kBrightnessId = 1042;
inline constexpr UINT kContrastId = 1045;
inline constexpr UINT kMidtoneId = 1048;
inline constexpr UINT kAutoThresholdId = 1034;
inline constexpr UINT kThresholdId = 1838;

// Destination
inline constexpr UINT kFileTypeId = 1077;
inline constexpr UINT kSendToId = 1118;
inline constexpr UINT kSaveToFolderId = 1159;
inline constexpr UINT kBrowseFolderId = 1168;
inline constexpr UINT kShowSaveAsId = 1161;
inline constexpr UINT kAfterSavingId = 1157;
