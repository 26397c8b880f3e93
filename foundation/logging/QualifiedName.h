// The names that a traced call is known by in the log, taken from the compiler's function signature.
#pragma once

#include <string>
#include <string_view>

namespace TarnLogging {

struct FunctionNames
{
    std::wstring className; // the class part: CPathUtils of TarnUtils::CPathUtils::StripFilename
    std::wstring shortName; // class and method: CPathUtils::StripFilename
};

// The qualified name inside a signature such as "static std::wstring Ns::C::F(const std::wstring&)":
// qualifiers, result type, parameters and "[with T = ...]" go.
std::wstring QualifiedNameOf(std::string_view signature);

// Splits a qualified name: template arguments are dropped, at most 255 characters are kept, and a name
// that begins with "::" has no component before it. A name without "::" is its own short name.
FunctionNames SplitQualifiedName(std::wstring_view qualifiedName);

} // namespace TarnLogging
