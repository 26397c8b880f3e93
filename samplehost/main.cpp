// OrvanScanHost.exe: the sample host. Parses its options and runs.
#include "samplehost/Console.h"
#include "samplehost/HostOptions.h"
#include "samplehost/HostProgram.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <vector>

int main()
{
    int count = 0;
    // CommandLineToArgvW returns a single block that LocalFree releases; as a deleter it runs on
    // each return path.
    struct LocalFree_
    {
        void operator()(wchar_t** arguments) const { LocalFree(arguments); }
    };
    std::unique_ptr<wchar_t*, LocalFree_> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::wstring> options;
    // Argument 0 is the program's name. If the split failed, the pointer is null and the host goes
    // on with no options.
    for (int i = 1; arguments && i < count; ++i)
        options.emplace_back(arguments.get()[i]);

    const SampleHost::ParsedOptions parsed = SampleHost::ParseHostOptions(options);
    // An empty options value means that parsing failed, and only then is the error printed.
    if (!parsed.options) {
        SampleHost::PrintError(parsed.error);
        return SampleHost::ExitCode::BadInput;
    }
    if (parsed.options->help) {
        SampleHost::PrintLine(SampleHost::HostUsage());
        return SampleHost::ExitCode::Success;
    }
    return SampleHost::RunHost(*parsed.options);
}
