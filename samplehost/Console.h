// Lines of text to the program's standard output and error, as UTF-8, whatever they are joined to
// (a console, a pipe, a file).
#pragma once

#include <string>

namespace SampleHost {

void PrintLine(const std::wstring& text);
void PrintError(const std::wstring& text);

} // namespace SampleHost
