// The director's message operations and the explanation of host error codes. Every question and error of
// the user interface goes through the application's own message box, run modally on the calling thread.
#include "hostbridge/ScanAppUISide.h"

#include "foundation/logging/LogSource.h"
#include "foundation/utils/PathUtils.h"
#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "hostbridge/Boundary.h"
#include "hostbridge/DiagnosticTool.h"
#include "hostbridge/ErrorMessages.h"
#include "resources/ResourceIds.h"
#include "uikit/dialogs/LumoraMessageDlg.h"

#include <shellapi.h>

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

constexpr UINT kErrorStyle = MB_OK | MB_ICONERROR;
constexpr UINT kFixCloseStyle = kMessageBoxFixClose | MB_ICONERROR;

// An unset variable and a value too long for the buffer both give an empty string: the call
// returns 0 for the first and the needed size, above MAX_PATH, for the second.
std::wstring EnvironmentVariable(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

bool FileExists(const std::wstring& path)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(path.c_str(), FindExInfoStandard, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

} // namespace

int CScanAppUISide::MessageBox(HWND owner, const std::wstring& text, const wchar_t* /*caption*/, UINT style)
{
    return Guarded("MessageBox", IDCANCEL, [&]() -> int {
        CLumoraMessageDlg box(text, style);
        return static_cast<int>(box.DoModal(owner));
    });
}

int CScanAppUISide::MessageBoxId(HWND owner, UINT stringId, const wchar_t* caption, UINT style)
{
    return MessageBox(owner, Framework::LoadText(stringId), caption, style);
}

// Works in a fixed order: choose the message, offer the diagnostic tool if the choice asks for it,
// and show the text only when the tool was not offered.
void CScanAppUISide::ReportError(HWND owner, HRESULT code, UINT defaultStringId, const wchar_t* caption)
{
    Guarded("ReportError", [&] {
        auto trace = kLogSource.Trace();
        trace.LogFormat(TarnLogging::kLineFailure, L"code 0x%08X", static_cast<unsigned>(code));
        const ErrorMessageChoice choice = ChooseErrorMessage(code, defaultStringId, m_host.ReportsDirtyFeeder());
        if (choice.diagnosticToolFirst && LaunchDiagnosticTool())
            return;
        std::wstring text = Framework::LoadText(choice.stringId);
        // Only this text is used as a format. The suffix is appended after formatting, so a
        // percent sign in it stays literal.
        if (choice.withMaxAdfResolution)
            text = TarnUtils::Format(text.c_str(), m_host.GetMaxAdfResolution());
        if (choice.suffixStringId != 0)
            text += L"\n\n" + Framework::LoadText(choice.suffixStringId);
        MessageBox(owner, text, caption, kErrorStyle);
    });
}

// The internal error text is only the default: ChooseErrorMessage sees the code too and makes the
// choice.
void CScanAppUISide::ReportInternalError(HRESULT code)
{
    ReportError(nullptr, code, IDS_ERROR_INTERNAL, nullptr);
}

// True means that the user has seen the steps, even if they declined to start the tool, so
// ReportError shows no second message. False means that the tool was not found, and the ordinary
// error text must follow.
bool CScanAppUISide::LaunchDiagnosticTool()
{
    auto trace = kLogSource.Trace();
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    // On 64-bit Windows a 32-bit process finds the x86 folder in ProgramFiles; ProgramW6432 names
    // the 64-bit one. The native system query is needed because GetSystemInfo would report an x86
    // processor to such a process.
    const std::wstring root = EnvironmentVariable(
        system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ? L"ProgramW6432" : L"ProgramFiles");
    const auto tool = DiagnosticToolPath(TarnUtils::CPathUtils::GetPathOfExecutable(), root);
    if (!tool || !FileExists(*tool))
        return false;
    const std::wstring arguments = DiagnosticToolArguments(m_host.GetDeviceIdText(), m_host.GetDeviceIdSuffix());
    if (MessageBoxId(nullptr, IDS_DIAGNOSTIC_STEPS, nullptr, kFixCloseStyle) == IDOK) {
        trace.LogFormat(TarnLogging::kLineDebug, L"starting %s %s", *tool, arguments);
        ShellExecuteW(nullptr, L"open", tool->c_str(), arguments.c_str(), nullptr, SW_SHOWNORMAL);
    }
    return true;
}

} // namespace Quelto
