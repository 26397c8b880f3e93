// The random user over every screen of the main window, through the built DLL and the sample host, in
// stand-alone and TWAIN mode with the virtual scanner's faults switched on at random: job after job, the
// window must never crash, hang, lock or vanish, and at the end of each job every page scanned is held by
// the host, was delivered into a saved file, deleted by the user's command, or let go after the user's No.
#include "DllSession.h"
#include "RandomUser.h"
#include "SoakRun.h"

#include <OrvanScanUI/SettingId.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <thread>

namespace {

using S = Quelto::SettingId;
using SampleHost::Fault;

constexpr int kCheckEvents = 300;
// A job is a session of the window: these many events at least and at most, then the user closes it.
constexpr int kFewestJobEvents = 20;
constexpr int kMostJobEvents = 250;
constexpr int kPagesInFeeder = 3;
constexpr Fault kFaults[] = {Fault::None, Fault::None,      Fault::None,       Fault::NoPaper,
                             Fault::Jam,  Fault::Multipick, Fault::Unreachable};
constexpr const char* kFaultNames[] = {"none", "none", "none", "no-paper", "jam", "multipick", "unreachable"};

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

// A failure that leaves the window unusable ends the program, which would otherwise wait for the window
// for ever; the seed printed at the start repeats it.
[[noreturn]] void Abandon(const std::string& what)
{
    std::printf("%s\n", what.c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    for (;;) {
    }
}

TEST(RandomUser, NeverCrashesHangsLocksOrLosesAPage)
{
    ASSERT_TRUE(OrvanTests::Library().create) << "the DLL does not export the instance's functions";
    const unsigned seed = Soak::Seed();
    const int events = Soak::Figure("ORVAN_SOAK_EVENTS", kCheckEvents);
    std::mt19937 random(seed);
    OrvanTests::CScratchFolder scratch;
    Soak::WritePages(scratch.Path() / L"pages", kPagesInFeeder);

    int done = 0;
    for (int job = 1; done < events; ++job) {
        const auto faultIndex = random() % std::size(kFaults);
        SampleHost::HostConfig config;
        config.twain = random() % 2 == 0;
        config.fault = kFaults[faultIndex];
        config.devices = 1 + static_cast<int>(random() % 2);
        const std::filesystem::path out = scratch.Path() / (L"out" + std::to_wstring(job));
        std::filesystem::create_directories(out);
        config.outFolder = out.wstring();
        std::wstring error;
        auto feeder = SampleHost::CPageFeeder::FromFolder((scratch.Path() / L"pages").wstring(), error);
        ASSERT_TRUE(feeder.has_value());
        auto session = std::make_unique<OrvanTests::CDllSession>(std::move(config), std::move(*feeder));
        auto& settings = session->host.Settings();
        settings.SetValue(S::Resolution, 75);
        settings.SetValue(S::ShowViewerAfterScan, random() % 4 == 0 ? 0 : 1);
        settings.SetValue(S::ShowSaveAsDialog, random() % 5 == 0 ? 1 : 0);
        const int budget = std::min(
            events - done, kFewestJobEvents + static_cast<int>(random() % (kMostJobEvents - kFewestJobEvents)));
        const std::string context = "job " + std::to_string(job) + " (" +
                                    (session->host.IsTwainMode() ? "TWAIN" : "stand-alone") + ", fault " +
                                    kFaultNames[faultIndex] + ") ";
        std::printf("%sfrom event %d, %d events\n", context.c_str(), done + 1, budget);
        std::fflush(stdout);

        const SampleHost::PageAccount before = session->host.Images().Account();
        Soak::CRandomUser user(random);
        int stepped = 0;
        std::thread thread([&] {
            if (!user.FindMain())
                Abandon(context + "the window never showed");
            for (; stepped < budget && user.Step(); ++stepped) {
                const std::wstring problem = user.Health();
                if (!problem.empty())
                    Abandon(context + "event " + std::to_string(done + stepped + 1) + ": " + Narrow(problem) +
                            ", after: " + Narrow(user.LastEvent()));
            }
            if (!user.Close())
                Abandon(context + "the window would not close: " + Narrow(user.Health()) +
                        ", after: " + Narrow(user.LastEvent()));
        });
        session->ui->RunMainDialog(nullptr);
        thread.join();
        done += std::max(stepped, 1);

        const SampleHost::PageAccount account = session->host.Images().Account();
        EXPECT_TRUE(account.Balanced()) << context << "pages unaccounted for: " << account.scanned << " scanned, "
                                        << account.held << " held, " << account.delivered << " delivered, "
                                        << account.deleted << " deleted, " << account.letGo << " let go";
        EXPECT_TRUE(account.letGo == before.letGo || user.Declines() > 0)
            << context << (account.letGo - before.letGo) << " unsaved pages went, but the user never said No";
        session.reset();
    }
    std::printf("%d events\n", done);
}

} // namespace
