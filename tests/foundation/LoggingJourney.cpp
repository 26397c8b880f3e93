// A traced call of the utility library reaches a real log file under the real logging settings of the
// current user, as an administrator would set them: the values sit in this program's process key, so
// programs that run meanwhile see an empty root and log nothing.
#include "foundation/LoadTimeObjects.h"
#include "foundation/logging/LogFlags.h"
#include "foundation/utils/PathUtils.h"
#include "foundation/utils/Text.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <regex>

namespace {

using namespace TarnLogging;

// Owns the logging key for the length of the test and removes it again, but only if it was absent
// before.
class CRealLoggingKey
{
public:
    CRealLoggingKey()
    {
        DWORD disposition = 0;
        // The disposition tells a new key from one that was already there. If the call fails it
        // stays 0, and Created() is false.
        RegCreateKeyExW(HKEY_CURRENT_USER, CLogModule::kRootKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_root,
                        &disposition);
        // The settings take effect only when the test program runs under this name.
        RegCreateKeyExW(m_root, L"foundation-journey.exe", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
        m_created = disposition == REG_CREATED_NEW_KEY;
    }
    ~CRealLoggingKey()
    {
        RegCloseKey(m_key);
        RegCloseKey(m_root);
        // Settings that existed before the test survive: the tree goes only when the constructor
        // made it.
        if (m_created)
            RegDeleteTreeW(HKEY_CURRENT_USER, CLogModule::kRootKey);
    }
    bool Created() const { return m_created; }
    void Set(const wchar_t* name, DWORD value)
    {
        RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }
    void Set(const wchar_t* name, const std::wstring& value)
    {
        // The size is in bytes and includes the terminator: two characters give (2 + 1) * 2 = 6.
        RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }

private:
    HKEY m_root = nullptr;
    HKEY m_key = nullptr;
    bool m_created = false;
};

TEST(Journey, ATracedCallAppearsInTheConfiguredLogFile)
{
    const OrvanTests::CScratchFolder scratch;
    CRealLoggingKey key;
    // Returns before any value is written.
    ASSERT_TRUE(key.Created()) << "the user already has logging settings; this test leaves them alone";
    const std::wstring logFile = scratch / L"Journey.log";
    key.Set(L"LogFileName", logFile);
    key.Set(L"LogCategories", kLineEntry | kLineExit | kLineInfo | kCategoryHeader);
    key.Set(L"LogOptions", kOptionIndent | kOptionDurations | kOptionCounter);
    // Needed for the (I7) line expected below.
    key.Set(L"LogInfoDetailLevel", 7);

    // The call both writes the lines and yields the folder that the logged result is compared
    // with.
    const std::wstring folder = TarnUtils::CPathUtils::GetPathOfExecutable();

    const std::wstring text = OrvanTests::ReadUtf16(logFile);
    EXPECT_NE(text.find(L"(++) Module File Name: "), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"(++)    Log File Name: <" + TarnUtils::ToLower(logFile) + L">"), std::wstring::npos) << text;
    // The nested call is indented by two. Exit lines carry no line number and show six blanks, the
    // width of "0012: ", in its place.
    const std::wstring expected[] = {
        LR"(\d{4}: \(->\) CPathUtils::GetPathOfExecutable)",
        LR"(\d{4}: \(->\)   CPathUtils::StripFilename)",
        LR"( {6}\(<-\)   CPathUtils::StripFilename \(Dur: \d+ us\) )",
        LR"(\d{4}: \(I7\)   GetPathOfExecutable: wstrResult = )",
        LR"( {6}\(<-\) CPathUtils::GetPathOfExecutable \(Dur: \d+ us\) )",
    };
    // Each search starts where the previous match ended, so the lines must come in this order,
    // though others may lie between them.
    std::wstring::const_iterator from = text.begin();
    for (const std::wstring& line : expected) {
        std::wsmatch match;
        ASSERT_TRUE(std::regex_search(from, text.end(), match, std::wregex(line))) << line << L"\n" << text;
        from = match[0].second;
    }
    // The line break after the folder shows that the value was logged whole, with nothing behind
    // it.
    EXPECT_NE(text.find(L"wstrResult = " + folder + L"\r\n"), std::wstring::npos);
}

} // namespace
