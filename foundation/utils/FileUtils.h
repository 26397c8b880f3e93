// Folder creation. Traces itself through the utility library's log module.
#pragma once

#include <string>

namespace TarnUtils {

class CFileUtils
{
public:
    // Creates the last folder of the path (its parent must exist), with the long-path prefix so that paths
    // beyond MAX_PATH work. True when the folder exists afterwards; an existing folder leaves last error 0,
    // and an existing file of that name is a failure. An access denial is retried once after 250 ms.
    static bool CreateDirectoryW(const std::wstring& path);

    // The path in the "\\?\" form that the wide file functions take beyond MAX_PATH: made absolute
    // first, with UNC paths as "\\?\UNC\server\share\...". A path already in that form stays as it is.
    static std::wstring ToExtendedLengthPath(const std::wstring& path);
};

} // namespace TarnUtils
