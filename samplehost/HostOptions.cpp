/*
 * Walks the argument list once from left to right and fills a HostOptions, stopping at the first
 * argument it cannot accept. The helpers each turn one text into a typed value and answer an empty
 * optional when it does not fit, which the parser turns into an error line through Failure.
 * Options that take a value move the shared index past it, and --analyze takes the rest of the
 * list. Folders and image files pass through WindowsPath on the way in.
 */
#include "samplehost/HostOptions.h"

#include <windows.h>

#include <cwchar>

namespace SampleHost {

namespace {

constexpr int kMostDevices = 16;

std::optional<Fault> FaultNamed(const std::wstring& name)
{
    const std::pair<const wchar_t*, Fault> faults[] = {
        {L"no-paper", Fault::NoPaper},
        {L"jam", Fault::Jam},
        {L"multipick", Fault::Multipick},
        {L"unreachable", Fault::Unreachable},
    };
    // The match is exact: "jam" is found, "Jam" is not.
    for (const auto& [text, fault] : faults) {
        if (name == text)
            return fault;
    }
    return std::nullopt;
}

std::optional<int> Count(const std::wstring& text)
{
    // Checking length and digits first keeps std::stoi from throwing. "0" to "999" pass; "", "-1",
    // "+4" and "1000" do not.
    if (text.empty() || text.size() > 3 || text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(text);
}

std::optional<LANGID> LanguageOfTag(const std::wstring& tag)
{
    // LOCALE_NAME_MAX_LENGTH counts the terminating null, so a tag of exactly that length is
    // already too long.
    if (tag.empty() || tag.size() >= LOCALE_NAME_MAX_LENGTH)
        return std::nullopt;
    const LCID locale = LocaleNameToLCID(tag.c_str(), 0);
    // 0 means the lookup failed; the other two are placeholders that do not stand for one
    // particular language.
    if (locale == 0 || locale == LOCALE_CUSTOM_UNSPECIFIED || locale == LOCALE_CUSTOM_DEFAULT)
        return std::nullopt;
    // The language identifier is the low word of the locale identifier: de-DE gives 0x0407.
    return LANGIDFROMLCID(locale);
}

ParsedOptions Failure(std::wstring error)
{
    return {std::nullopt, std::move(error)};
}

} // namespace

std::wstring WindowsPath(const std::wstring& path)
{
    // Only a leading slash marks a Linux path: "/home/a.png" becomes "Z:\home\a.png", while
    // "a/b.png" stays as it is.
    if (path.empty() || path.front() != L'/')
        return path;
    std::wstring windows = L"Z:" + path;
    for (wchar_t& c : windows) {
        if (c == L'/')
            c = L'\\';
    }
    return windows;
}

ParsedOptions ParseHostOptions(const std::vector<std::wstring>& arguments)
{
    // Starts from the struct's defaults, so an option given twice keeps its last value.
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        // The value of an option that takes one.
        auto value = [&](std::wstring& out) {
            // A following argument that starts with two dashes is not taken as the value: "--pages
            // --twain" reports a missing folder.
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind(L"--", 0) == 0)
                return false;
            out = arguments[++i];
            return true;
        };
        std::wstring text;
        // Help only sets a flag; parsing goes on, and a bad option after it still ends in an
        // error.
        if (argument == L"--help" || argument == L"-h") {
            options.help = true;
        } else if (argument == L"--scan-and-save") {
            options.scanAndSave = true;
        } else if (argument == L"--twain") {
            options.twain = true;
        } else if (argument == L"--manual-duplex") {
            options.manualDuplex = true;
        } else if (argument == L"--pages") {
            if (!value(text))
                return Failure(L"--pages needs a folder");
            options.pagesFolder = WindowsPath(text);
        } else if (argument == L"--out") {
            if (!value(text))
                return Failure(L"--out needs a folder");
            options.outFolder = WindowsPath(text);
        } else if (argument == L"--language") {
            if (!value(text))
                return Failure(L"--language needs a language tag, such as de-DE");
            const auto language = LanguageOfTag(text);
            if (!language)
                return Failure(L"--language: unknown language tag '" + text + L"'");
            options.languageTag = text;
            options.language = *language;
        } else if (argument == L"--devices") {
            // A missing value and a malformed one both become an empty optional and share one
            // message. 0 passes, 17 does not.
            const auto count = value(text) ? Count(text) : std::nullopt;
            if (!count || *count > kMostDevices)
                return Failure(L"--devices needs a number from 0 to " + std::to_wstring(kMostDevices));
            options.devices = *count;
        } else if (argument == L"--fault") {
            const auto fault = value(text) ? FaultNamed(text) : std::nullopt;
            if (!fault)
                return Failure(L"--fault needs one of no-paper, jam, multipick, unreachable");
            options.fault = *fault;
        } else if (argument == L"--analyze") {
            // Takes everything that is left, even text with leading dashes, so other options must
            // stand before --analyze. The outer loop then finds nothing more to read.
            for (++i; i < arguments.size(); ++i)
                options.analyzeFiles.push_back(WindowsPath(arguments[i]));
            if (options.analyzeFiles.empty())
                return Failure(L"--analyze needs one or more image files");
        } else {
            return Failure(L"unknown option '" + argument + L"' (--help lists the options)");
        }
    }
    return {options, {}};
}

const wchar_t* HostUsage()
{
    return L"OrvanScanHost: a host with a virtual scanner that opens the scan window of OrvanScanUI.dll.\n"
           L"\n"
           L"  --pages FOLDER      the feeder's pages are the folder's image files (else drawn sample pages)\n"
           L"  --out FOLDER        save into this folder (else the Documents folder)\n"
           L"  --scan-and-save     scan and save once, without the main window; exit code 0 only when a file\n"
           L"                      was saved, whose path is printed\n"
           L"  --language TAG      the user interface's language, such as de-DE (./run also sets up its\n"
           L"                      fonts and locale)\n"
           L"  --twain             serve the user interface as the TWAIN data source does\n"
           L"  --devices N         the number of devices the host knows (default 1)\n"
           L"  --manual-duplex     two-sided scans need the stack turned by hand\n"
           L"  --fault KIND        the scanner fails: no-paper, jam, multipick or unreachable\n"
           L"  --analyze FILE...   print what the DLL's analysis functions say of each image, then end\n"
           L"  --help              this text\n"
           L"\n"
           L"\n"
           L"./run also takes --dpi N: the screen's dots per inch for this run (default 96).\n"
           L"Paths may be Linux paths.\n";
}

} // namespace SampleHost
