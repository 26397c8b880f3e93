// The screens that exist in every language, opened in each of the 31 on the sample host: nothing cut, nothing
// outside its parent (LayoutScreens.h says what counts).
#include "LayoutScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvanTests::Layout;

class LayoutInEveryLanguage : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override { SetScreenDpi(96); }

    CGdiplusSession m_gdiplus;
};

TEST_P(LayoutInEveryLanguage, ShowsNoCutTextAndNoControlOutsideItsParent)
{
    SetScreenDpi(GetParam());
    std::vector<std::string> faults;
    for (const Language& language : kLanguages) {
        SampleHost::HostConfig config;
        config.language = language.id;
        OrvanTests::CSampleHostServices services(std::move(config));
        for (const Screen& screen : kScreens) {
            if (screen.atScreenDpi && GetParam() != 96)
                continue;
            SetScreenDpi(GetParam());
            CLayoutCheck check(std::wstring(language.tag) + L", " + screen.name);
            screen.open(check, language.id);
            faults.insert(faults.end(), check.Faults().begin(), check.Faults().end());
        }
    }
    std::string listed;
    for (const std::string& fault : faults)
        listed += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << GetParam() << " dpi:\n" << listed;
}

INSTANTIATE_TEST_SUITE_P(Dpi, LayoutInEveryLanguage, ::testing::Values(96, 144));

} // namespace
