// The sample host's command line: every option, its value, and the one line a bad one gets.
#include "samplehost/HostOptions.h"

#include <gtest/gtest.h>

namespace {

using SampleHost::Fault;
using SampleHost::HostOptions;
using SampleHost::ParseHostOptions;

// All options go through one parse, and an empty argument list is parsed afterwards to pin what
// the host falls back on.
TEST(Options, ReadEveryOptionAndItsValue)
{
    // Bare switches stand between options that take a value, so a switch that swallowed its
    // neighbour would upset the options behind it as well.
    const auto parsed =
        ParseHostOptions({L"--pages", L"/home/user/pages", L"--out", L"C:\\Scans", L"--scan-and-save", L"--language",
                          L"de-DE", L"--twain", L"--devices", L"3", L"--manual-duplex", L"--fault", L"multipick"});
    ASSERT_TRUE(parsed.options) << std::string(parsed.error.begin(), parsed.error.end());
    const HostOptions& o = *parsed.options;
    EXPECT_EQ(o.pagesFolder, L"Z:\\home\\user\\pages");
    EXPECT_EQ(o.outFolder, L"C:\\Scans");
    EXPECT_TRUE(o.scanAndSave);
    EXPECT_EQ(o.language, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_TRUE(o.twain);
    EXPECT_EQ(o.devices, 3);
    EXPECT_TRUE(o.manualDuplex);
    EXPECT_EQ(o.fault, Fault::Multipick);
    EXPECT_FALSE(o.help);

    // No arguments at all is a valid command line: it yields options rather than an error, with
    // one device and a language of 0.
    const auto defaults = ParseHostOptions({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->devices, 1);
    EXPECT_EQ(defaults.options->fault, Fault::None);
    EXPECT_FALSE(defaults.options->scanAndSave);
    EXPECT_EQ(defaults.options->language, 0);
}

// Once --analyze is read, the rest of the line is file names, even a word that looks like an
// option: --help lands in the list and the help flag stays false. Other options must therefore
// come before it.
TEST(Options, AnalyzeTakesEveryFileThatFollows)
{
    const auto parsed = ParseHostOptions({L"--analyze", L"/tmp/a.png", L"b.jpg", L"--help"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->analyzeFiles, (std::vector<std::wstring>{L"Z:\\tmp\\a.png", L"b.jpg", L"--help"}));
    EXPECT_FALSE(parsed.options->help);
}

TEST(Options, ABadOptionGetsOneClearLine)
{
    struct Case
    {
        std::vector<std::wstring> arguments;
        // A fragment that the error has to contain, not the whole message.
        const wchar_t* saying;
    };
    // An option followed by another option counts as having no value, so "--pages --out x"
    // complains about --pages. Too large a number, a word and a negative number all get the same
    // message.
    const Case cases[] = {
        {{L"--bogus"}, L"'--bogus'"},
        {{L"--pages"}, L"--pages needs a folder"},
        {{L"--pages", L"--out", L"x"}, L"--pages needs a folder"},
        {{L"--out"}, L"--out needs a folder"},
        {{L"--devices", L"17"}, L"--devices needs a number"},
        {{L"--devices", L"two"}, L"--devices needs a number"},
        {{L"--devices", L"-1"}, L"--devices needs a number"},
        {{L"--fault", L"fire"}, L"no-paper, jam, multipick, unreachable"},
        {{L"--language", L"xx-YY"}, L"unknown language tag 'xx-YY'"},
        {{L"--language"}, L"--language needs a language tag"},
        {{L"--analyze"}, L"--analyze needs one or more image files"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseHostOptions(c.arguments);
        EXPECT_FALSE(parsed.options) << std::string(c.arguments[0].begin(), c.arguments[0].end());
        EXPECT_NE(parsed.error.find(c.saying), std::wstring::npos)
            << std::string(parsed.error.begin(), parsed.error.end());
        EXPECT_EQ(parsed.error.find(L'\n'), std::wstring::npos) << "one line";
    }
}

// Only a leading slash marks a Linux path. Such a path gets the drive and has every slash turned,
// while a relative path keeps its forward slashes.
TEST(Options, LinuxPathsLandOnDriveZ)
{
    EXPECT_EQ(SampleHost::WindowsPath(L"/"), L"Z:\\");
    EXPECT_EQ(SampleHost::WindowsPath(L"/a/b c/d.png"), L"Z:\\a\\b c\\d.png");
    EXPECT_EQ(SampleHost::WindowsPath(L"relative/file.png"), L"relative/file.png");
    EXPECT_EQ(SampleHost::WindowsPath(L"D:\\pages"), L"D:\\pages");
}

} // namespace
