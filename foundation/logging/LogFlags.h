// The bits of a log line's flags word and of the LogCategories and LogOptions settings.
// A line's flags are also its categories: it is written when they share a bit with LogCategories,
// and only the shared bits show as tags.
#pragma once

#include <cstdint>

namespace TarnLogging {

// Line flags, in the order in which their tags are written.
constexpr std::uint32_t kLineException = 0x20;     // "(EX) "
constexpr std::uint32_t kLineFailure = 0x80;       // "(##) "
constexpr std::uint32_t kLineWarning = 0x40;       // "(WN) "
constexpr std::uint32_t kLineHeader = 1u << 30;    // "(++) "
constexpr std::uint32_t kLineInfo = 0x10;          // "(I%d) " with the detail level in bits 0-3
constexpr std::uint32_t kLineInfoLevelMask = 0x0F; //
constexpr std::uint32_t kLineStatus = 0x100;       // "(ST) "
constexpr std::uint32_t kLineDebug = 0x200;        // "(DB) "
constexpr std::uint32_t kLineEntry = 0x400;        // "(->) ", then deeper indentation
constexpr std::uint32_t kLineExit = 0x800;         // "(<-) ", shallower indentation first
constexpr std::uint32_t kLineMarked = 1u << 29;    // "(**) "
constexpr std::uint32_t kLineLock = 1u << 25;      // "(LK) "
constexpr std::uint32_t kLineIp = 1u << 26;        // "(IP) "
constexpr std::uint32_t kLineModuleMask = 0xF000;  // "(M%d) " with the value of bits 12-15
constexpr std::uint32_t kLineToDebugger = 1u << 27;

// An information line of a detail level 0-15: written only while LogInfoDetailLevel reaches the level.
constexpr std::uint32_t InfoLine(std::uint32_t level)
{
    return kLineInfo | (level & kLineInfoLevelMask);
}

// LogCategories bits beyond the line flags.
constexpr std::uint32_t kCategoriesAlways = 0x0F;
constexpr std::uint32_t kCategoryCreateModuleKey = 1u << 24;
constexpr std::uint32_t kCategoryHeader = kLineHeader;

// LogOptions.
constexpr std::uint32_t kOptionSizeLimitKiB = 0xFFFF;
constexpr std::uint32_t kOptionCreateEmpty = 1u << 16;
constexpr std::uint32_t kOptionUniqueName = 1u << 17;
constexpr std::uint32_t kOptionToDebugger = 1u << 19;
constexpr std::uint32_t kOptionIndent = 1u << 21;
constexpr std::uint32_t kOptionDurations = 1u << 22;
constexpr std::uint32_t kOptionCompact = 1u << 23;
constexpr std::uint32_t kOptionDate = 1u << 24;
constexpr std::uint32_t kOptionTime = 1u << 25;
constexpr std::uint32_t kOptionProcessId = 1u << 26;
constexpr std::uint32_t kOptionThreadId = 1u << 27;
constexpr std::uint32_t kOptionSinceLastLine = 1u << 28;
constexpr std::uint32_t kOptionCounter = 1u << 29;

} // namespace TarnLogging
