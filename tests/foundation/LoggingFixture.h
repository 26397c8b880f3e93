// A log module of its own under a scratch registry, writing into a scratch folder.
#pragma once

#include "foundation/logging/LogFlags.h"
#include "foundation/logging/LogModule.h"
#include "foundation/logging/LogSource.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "ScratchRegistry.h"

#include <memory>
#include <string>

namespace OrvanTests {

class LoggingTest : public ::testing::Test
{
protected:
    static std::wstring RootKey() { return TarnLogging::CLogModule::kRootKey; }
    // Takes what follows the last backslash of the program's path: C:\\t\\run.exe gives the root
    // key plus \\run.exe.
    static std::wstring ProcessKey()
    {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        const std::wstring full = path;
        return RootKey() + L"\\" + full.substr(full.rfind(L'\\') + 1);
    }
    static std::wstring ModuleKey(const std::wstring& module) { return ProcessKey() + L"\\" + module; }

    // Values written here reach every module that has no value of its own in a deeper key.
    void ConfigureRoot(DWORD categories, DWORD options, const std::wstring& file)
    {
        m_registry.SetDword(RootKey(), L"LogCategories", categories);
        m_registry.SetDword(RootKey(), L"LogOptions", options);
        m_registry.SetString(RootKey(), L"LogFileName", file);
    }
    std::wstring LogText() const { return ReadUtf16(m_logFile); }

    // A traced call of a function with the given signature.
    static void Traced(TarnLogging::CLogModule& module, const char* signature,
                       const TarnLogging::CLogSourceFile* source = nullptr)
    {
        // The object lives just for this body: its constructor writes the entry line and its
        // destructor the exit line, so one call gives both. The 10 is the source line number.
        const TarnLogging::CLogFunction trace(&module, source, signature, 10);
    }

    CScratchRegistry m_registry;
    CScratchFolder m_scratch;
    // Must stay below m_scratch, since members are initialized in declaration order and this path
    // is built from that folder.
    std::wstring m_logFile = m_scratch / L"test.log";
};

} // namespace OrvanTests
