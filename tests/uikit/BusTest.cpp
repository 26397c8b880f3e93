// The notification bus as its users see it: who hears a notice, in which order, and what happens when
// handlers register, destroy, switch off, broadcast again or throw while a broadcast runs.
#include <windows.h>

#include "uikit/Messenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Quelto::Notice;

// Each delivery is logged as "<name><code>".
using Log = std::vector<std::wstring>;

// Registration comes with construction and ends with destruction, so the order in which a test
// declares its recorders is their order on the bus. The log is held by reference and must be
// declared before the recorders that write to it.
class CRecorder : public CMessenger
{
public:
    CRecorder(Log& log, std::wstring name) : m_log(log), m_name(std::move(name)) {}

    std::function<void(Notice)> onMessage;

protected:
    void OnMessage(Notice code, int) override
    {
        // The entry is written before the hook runs, so a handler that broadcasts again or throws
        // has already left its own mark in the right place.
        m_log.push_back(m_name + std::to_wstring(static_cast<int>(code)));
        if (onMessage)
            onMessage(code);
    }

private:
    Log& m_log;
    std::wstring m_name;
};

TEST(Bus, DeliversInRegistrationOrderAndLeavesOutOnlyTheSender)
{
    Log log;
    CRecorder a(log, L"a"), b(log, L"b"), c(log, L"c");

    // A member Broadcast leaves out its own sender. Resync has the code 3, which gives a3 and c3
    // but no b3.
    b.Broadcast(Notice::Resync);
    EXPECT_EQ(log, (Log{L"a3", L"c3"}));

    log.clear();
    // The static call has no sender to leave out, so b hears this one too.
    CMessenger::BroadcastToAll(Notice::PageListChanged);
    EXPECT_EQ(log, (Log{L"a7", L"b7", L"c7"}));
}

TEST(Bus, AnInactiveMessengerHearsNothingAndComesBackInItsPlace)
{
    Log log;
    CRecorder a(log, L"a"), b(log, L"b"), c(log, L"c");

    b.EnableMessages(false);
    CMessenger::BroadcastToAll(Notice::Resync);
    EXPECT_EQ(log, (Log{L"a3", L"c3"}));

    log.clear();
    b.EnableMessages(true);
    CMessenger::BroadcastToAll(Notice::Resync);
    EXPECT_EQ(log, (Log{L"a3", L"b3", L"c3"}));
}

TEST(Bus, AMessengerDestroyedByAHandlerIsSkippedAndErasedWhenTheBroadcastEnds)
{
    Log log;
    // Later counts are compared with this one, so the test does not need an empty registry to
    // start from.
    const size_t before = CMessenger::RegisteredCount();
    CRecorder a(log, L"a");
    auto doomed = std::make_unique<CRecorder>(log, L"d");
    CRecorder c(log, L"c");
    size_t duringBroadcast = 0;
    a.onMessage = [&](Notice) {
        // The order is a, d, c, so this destroys d while the broadcast is at a, before the turn of
        // d has come.
        doomed.reset();
        duringBroadcast = CMessenger::RegisteredCount();
    };

    CMessenger::BroadcastToAll(Notice::Resync);

    EXPECT_EQ(log, (Log{L"a3", L"c3"}));
    EXPECT_EQ(duringBroadcast, before + 3) << "the entry stays, marked, while the broadcast runs";
    EXPECT_EQ(CMessenger::RegisteredCount(), before + 2);
}

TEST(Bus, AMessengerMadeByAHandlerHearsOnlyTheNextBroadcasts)
{
    Log log;
    CRecorder a(log, L"a");
    std::vector<std::unique_ptr<CRecorder>> made;
    a.onMessage = [&](Notice code) {
        // The condition keeps the second broadcast, which has another code, from adding a further
        // recorder.
        if (code == Notice::Resync)
            made.push_back(std::make_unique<CRecorder>(log, L"n"));
    };

    CMessenger::BroadcastToAll(Notice::Resync);
    EXPECT_EQ(log, (Log{L"a3"}));

    log.clear();
    CMessenger::BroadcastToAll(Notice::PageListChanged);
    EXPECT_EQ(log, (Log{L"a7", L"n7"}));
}

TEST(Bus, ANestedBroadcastReachesEveryoneBeforeTheOuterOneGoesOn)
{
    Log log;
    CRecorder a(log, L"a"), b(log, L"b"), c(log, L"c");
    b.onMessage = [&](Notice code) {
        if (code == Notice::Resync)
            b.Broadcast(Notice::PageListChanged);
    };

    a.Broadcast(Notice::Resync);

    // The outer notice reaches b first (b3). Its handler then sends code 7 to a and c, and only
    // after that returns does c get the outer 3. The outer sender a has no a3.
    EXPECT_EQ(log, (Log{L"b3", L"a7", L"c7", L"c3"}));
}

TEST(Bus, AThrowingHandlerLeavesTheBusWorking)
{
    Log log;
    const size_t before = CMessenger::RegisteredCount();
    CRecorder a(log, L"a");
    auto doomed = std::make_unique<CRecorder>(log, L"d");
    a.onMessage = [&](Notice code) {
        if (code != Notice::Resync)
            return;
        // Destroying first and throwing after leaves a marked entry behind at the moment the
        // exception cuts the broadcast short.
        doomed.reset();
        throw std::runtime_error("handler failed");
    };

    EXPECT_THROW(CMessenger::BroadcastToAll(Notice::Resync), std::runtime_error);

    // The broadcast wound down: the entry marked during it is gone, and a messenger destroyed from now on
    // leaves at once, as outside any broadcast.
    EXPECT_EQ(CMessenger::RegisteredCount(), before + 1);
    {
        CRecorder brief(log, L"x");
        EXPECT_EQ(CMessenger::RegisteredCount(), before + 2);
    }
    EXPECT_EQ(CMessenger::RegisteredCount(), before + 1);
    log.clear();
    // This code takes the early return in the handler of a, so the same recorder now hears a
    // notice without throwing.
    CMessenger::BroadcastToAll(Notice::PageListChanged);
    EXPECT_EQ(log, (Log{L"a7"}));
}

TEST(Bus, TheHostsBroadcasterReachesTheInterfaceAndHearsNothingItself)
{
    Log log;
    CRecorder a(log, L"a");
    CMessageBroadcaster broadcaster;
    Quelto::IMessageBroadcaster& face = broadcaster;

    // The broadcaster is not a recorder, so the log can show just what a hears: 20 through the
    // interface, then 3.
    face.Broadcast(Notice::DestinationChanged, 0);
    CMessenger::BroadcastToAll(Notice::Resync);

    EXPECT_EQ(log, (Log{L"a20", L"a3"}));
}

} // namespace
