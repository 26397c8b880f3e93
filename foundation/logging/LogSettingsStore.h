// The settings that the log modules of this module file share (the "RegValues" block): one record per
// source file that has its own registry key, and the log file entries that all records point to.
// Records and entries live as long as the store. The records change under the block's mutex; the
// entries' texts and sizes under entryLock, which every module holds while it writes a line.
#pragma once

#include "foundation/logging/LogSettings.h"
#include "foundation/logging/SharedMemBlock.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace TarnLogging {

class CLogSettingsStore : public CSharedMemBlockBase
{
public:
    // Indentation used by a module whose default record has no log file.
    std::wstring fallbackIndentation;
    std::map<std::wstring, std::unique_ptr<LogSettings>> sourceSettings;
    std::list<std::unique_ptr<LogFileEntry>> logFiles;
    std::recursive_mutex entryLock;

    // The entry of a configured file name (environment variables expanded, lower-cased), made when new;
    // none for an empty name.
    LogFileEntry* GetOrCreateFileEntry(const std::wstring& configuredName);
};

} // namespace TarnLogging
