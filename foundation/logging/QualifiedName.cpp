#include "foundation/logging/QualifiedName.h"

#include <vector>

namespace TarnLogging {

namespace {

constexpr size_t kMaxKeptCharacters = 255;

} // namespace

std::wstring QualifiedNameOf(std::string_view signature)
{
    if (const size_t with = signature.find(" [with "); with != std::string_view::npos)
        signature = signature.substr(0, with);
    // The parameter list is the last parenthesised group at template depth 0.
    size_t end = signature.size();
    int angles = 0;
    int parens = 0;
    for (size_t i = signature.size(); i-- > 0;) {
        const char c = signature[i];
        if (c == '>')
            ++angles;
        else if (c == '<' && angles > 0)
            --angles;
        else if (angles == 0 && c == ')')
            ++parens;
        else if (angles == 0 && c == '(' && parens > 0 && --parens == 0) {
            end = i;
            break;
        }
    }
    // The name begins after the last blank at depth 0 before the parameter list.
    size_t begin = 0;
    angles = 0;
    for (size_t i = end; i-- > 0;) {
        const char c = signature[i];
        if (c == '>')
            ++angles;
        else if (c == '<' && angles > 0)
            --angles;
        else if (c == ' ' && angles == 0) {
            begin = i + 1;
            break;
        }
    }
    const std::string_view name = signature.substr(begin, end - begin);
    return std::wstring(name.begin(), name.end());
}

FunctionNames SplitQualifiedName(std::wstring_view qualifiedName)
{
    std::wstring kept;
    std::vector<size_t> starts;
    if (!qualifiedName.empty() && qualifiedName.front() != L':')
        starts.push_back(0);
    int depth = 0;
    for (size_t i = 0; i < qualifiedName.size() && kept.size() < kMaxKeptCharacters; ++i) {
        const wchar_t c = qualifiedName[i];
        if (c == L'<')
            ++depth;
        if (depth == 0) {
            kept += c;
            if (c == L':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == L':') {
                kept += L':';
                ++i;
                starts.push_back(kept.size());
            }
        }
        if (c == L'>' && depth > 0)
            --depth;
    }
    FunctionNames names;
    if (starts.size() >= 2) {
        const size_t classStart = starts[starts.size() - 2];
        const size_t classEnd = starts.back() - 2;
        names.className = kept.substr(classStart, classEnd - classStart);
        names.shortName = kept.substr(classStart);
    } else {
        names.shortName = starts.empty() ? kept : kept.substr(starts.front());
    }
    return names;
}

} // namespace TarnLogging
