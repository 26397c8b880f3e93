// Tracing for every source file of the program.
//
// Each source file has one log source, and each traced function one trace object on its stack:
//
//     #include "foundation/logging/LogSource.h"
//
//     namespace {
//     const TarnLogging::CLogSourceFile kLogSource; // named after this file, logs to the main module
//     }
//
//     void CScanAppUISide::SelectDevice()
//     {
//         auto trace = kLogSource.Trace(); // entry line now, exit line with the duration on every way out
//         trace.LogFormat(TarnLogging::kLineDebug, L"device %s", name.c_str()); // this line's number is kept
//     }
//
// The source's name is the file's name without folder and extension, lower-cased; the registry's
// per-file settings are looked up under it. The trace takes the function's qualified name and line
// from the place it is made. Whether anything is written is the log module's decision; when logging
// is off a trace costs two counter reads and two settings lookups, and never the registry.
// A trace belongs to the thread that made it. No call of it throws or changes the last-error code.
#pragma once

#include "foundation/logging/LogFlags.h"

#include <windows.h>

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace TarnLogging {

class CLogModule;
class CLogFunction;

// The main component's current log module; the program's own files log through it.
extern CLogModule* g_mainComponentLog;

class CLogSourceFile
{
public:
    // This file's source, for the main component.
    explicit CLogSourceFile(std::source_location where = std::source_location::current());
    // A source of the given path or name, for the component whose current module the pointer holds.
    CLogSourceFile(std::wstring_view path, CLogModule* const& componentLog);
    CLogSourceFile(const CLogSourceFile&) = delete;
    CLogSourceFile& operator=(const CLogSourceFile&) = delete;
    virtual ~CLogSourceFile() = default;

    const std::wstring& Name() const { return m_name; }

    CLogFunction Trace(std::source_location where = std::source_location::current()) const;

private:
    std::wstring m_name;
    CLogModule* const* m_componentLog;
};

// Keeps the thread's last-error code across a logging call.
class CLastErrorRestore
{
public:
    CLastErrorRestore() : m_error(::GetLastError()) {}
    CLastErrorRestore(const CLastErrorRestore&) = delete;
    CLastErrorRestore& operator=(const CLastErrorRestore&) = delete;
    virtual ~CLastErrorRestore() { ::SetLastError(m_error); }

private:
    DWORD m_error;
};

// A format text together with the source line that wrote it.
struct CFormatAt
{
    CFormatAt(const wchar_t* format, std::source_location where = std::source_location::current())
        : text(format), line(static_cast<int>(where.line()))
    {}
    const wchar_t* text;
    int line;
};

class CLogFunction
{
public:
    // Writes the entry line. The signature is kept by pointer: it must outlive the trace.
    CLogFunction(CLogModule* module, const CLogSourceFile* sourceFile, const char* signature, int line);
    CLogFunction(const CLogFunction&) = delete;
    CLogFunction& operator=(const CLogFunction&) = delete;
    // Writes the exit line, also when an exception leaves the function.
    virtual ~CLogFunction();

    // Adds text to the line being built; an ended line is written with everything gathered.
    void LogString(std::uint32_t flags, int line, std::wstring_view text, bool ended);

    // A printf-style line ("%s" is a wide text; std::wstring arguments may be passed as they are).
    template <class... Args>
    void LogFormat(std::uint32_t flags, CFormatAt format, const Args&... args)
    {
        LogFormatAt(flags, format.line, format.text, PassAsVariadic(args)...);
    }
    void LogFormatAt(std::uint32_t flags, int line, const wchar_t* format, ...);

    const std::wstring& GetShortName();
    const std::wstring& ClassName();

private:
    friend class CLogModule;

    template <class T>
    static auto PassAsVariadic(const T& value)
    {
        if constexpr (std::is_same_v<T, std::wstring>) {
            return value.c_str();
        } else {
            static_assert(std::is_scalar_v<std::decay_t<const T>> || std::is_array_v<T>,
                          "only numbers, pointers and wide strings can be formatted");
            return static_cast<std::decay_t<const T>>(value);
        }
    }
    void SplitNames();

    CLogModule* m_module;
    const CLogSourceFile* m_sourceFile;
    int m_line;
    std::int64_t m_start;
    std::wstring m_pending;
    const char* m_signature;
    bool m_namesSplit = false;
    std::wstring m_className;
    std::wstring m_shortName;
};

inline CLogFunction CLogSourceFile::Trace(std::source_location where) const
{
    return CLogFunction(*m_componentLog, this, where.function_name(), static_cast<int>(where.line()));
}

} // namespace TarnLogging
