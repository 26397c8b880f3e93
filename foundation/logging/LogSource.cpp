#include "foundation/logging/LogSource.h"

#include "foundation/logging/LogModule.h"
#include "foundation/logging/QualifiedName.h"
#include "foundation/utils/Clock.h"
#include "foundation/utils/Text.h"

#include <cstdarg>

namespace TarnLogging {

namespace {

std::wstring_view AfterLastSeparator(std::wstring_view path)
{
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

std::wstring FileStem(const char* path)
{
    const std::string_view text(path);
    std::wstring name(AfterLastSeparator(std::wstring(text.begin(), text.end())));
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

} // namespace

CLogSourceFile::CLogSourceFile(std::source_location where)
    : m_name(TarnUtils::ToLower(FileStem(where.file_name()))), m_componentLog(&g_mainComponentLog)
{}

CLogSourceFile::CLogSourceFile(std::wstring_view path, CLogModule* const& componentLog)
    : m_name(TarnUtils::ToLower(std::wstring(AfterLastSeparator(path)))), m_componentLog(&componentLog)
{}

CLogFunction::CLogFunction(CLogModule* module, const CLogSourceFile* sourceFile, const char* signature, int line)
    : m_module(module),
      m_sourceFile(sourceFile),
      m_line(line),
      m_start(TarnUtils::PerformanceCounter()),
      m_signature(signature)
{
    if (m_module)
        m_module->LogEntry(*this);
}

CLogFunction::~CLogFunction()
{
    if (m_module)
        m_module->LogExit(*this);
}

void CLogFunction::LogString(std::uint32_t flags, int line, std::wstring_view text, bool ended)
{
    CLastErrorRestore lastError;
    m_line = line;
    if (m_module)
        m_module->LogString(*this, flags, text, ended);
}

void CLogFunction::LogFormatAt(std::uint32_t flags, int line, const wchar_t* format, ...)
{
    CLastErrorRestore lastError;
    m_line = line;
    if (!m_module)
        return;
    va_list arguments;
    va_start(arguments, format);
    m_module->LogFormat(*this, flags, format, arguments);
    va_end(arguments);
}

void CLogFunction::SplitNames()
{
    if (m_namesSplit)
        return;
    FunctionNames names = SplitQualifiedName(QualifiedNameOf(m_signature ? m_signature : ""));
    m_className = std::move(names.className);
    m_shortName = std::move(names.shortName);
    m_namesSplit = true;
}

const std::wstring& CLogFunction::GetShortName()
{
    SplitNames();
    return m_shortName;
}

const std::wstring& CLogFunction::ClassName()
{
    SplitNames();
    return m_className;
}

} // namespace TarnLogging
