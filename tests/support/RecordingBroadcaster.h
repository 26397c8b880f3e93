// A broadcaster that records what it is asked to broadcast, for tests of the host's services.
#pragma once

#include <OrvanScanUI/Bus.h>

#include <utility>
#include <vector>

namespace OrvanTests {

class CRecordingBroadcaster final : public Quelto::IMessageBroadcaster
{
public:
    using Notice = std::pair<Quelto::Notice, int>;

    void Broadcast(Quelto::Notice code, int argument) override { notices.emplace_back(code, argument); }

    // The notices so far, forgetting them.
    std::vector<Notice> Take() { return std::exchange(notices, {}); }

    bool Saw(Quelto::Notice code) const
    {
        for (const Notice& notice : notices) {
            if (notice.first == code)
                return true;
        }
        return false;
    }

    std::vector<Notice> notices;
};

} // namespace OrvanTests
