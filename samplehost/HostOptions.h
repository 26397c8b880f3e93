// The sample host's command line, parsed as a plain function so that it can be tested without
// running anything.
//
// Paths may be given as Linux paths (they start with a slash); they become paths on drive Z:,
// where Wine shows the Linux file system.
#pragma once

#include "samplehost/services/SampleHost.h"

#include <optional>
#include <string>
#include <vector>

namespace SampleHost {

struct HostOptions
{
    std::wstring pagesFolder; // empty: the drawn sample pages
    std::wstring outFolder;
    bool scanAndSave = false;
    std::wstring languageTag; // such as de-DE; empty: the user's
    LANGID language = 0;
    bool twain = false;
    int devices = 1;
    bool manualDuplex = false;
    Fault fault = Fault::None;
    bool help = false;
    std::vector<std::wstring> analyzeFiles; // --analyze: these files, and nothing else runs
};

struct ParsedOptions
{
    std::optional<HostOptions> options;
    // One line that says what is wrong, when options is empty.
    std::wstring error;
};

ParsedOptions ParseHostOptions(const std::vector<std::wstring>& arguments);

// A Linux path as Wine sees it; any other path unchanged.
std::wstring WindowsPath(const std::wstring& path);

// The usage text of --help.
const wchar_t* HostUsage();

} // namespace SampleHost
