#include "uikit/Messenger.h"

#include <vector>

// The registry: entries in registration order and the depth of the broadcasts under way. Entries of
// messengers destroyed during a broadcast are only marked, and erased when the outermost broadcast ends, so
// that a running broadcast can keep counting positions while handlers register and destroy messengers.
class CMessageRegistry
{
public:
    static CMessageRegistry& Instance()
    {
        static CMessageRegistry registry;
        return registry;
    }

    void Add(CMessenger* messenger, std::wstring name)
    {
        m_entries.push_back(Entry{messenger, true, false, std::move(name)});
    }

    void Remove(const CMessenger* messenger) noexcept
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->self != messenger || entry->removed)
                continue;
            if (m_depth > 0)
                entry->removed = true;
            else
                m_entries.erase(entry);
            return;
        }
    }

    void SetActive(const CMessenger* messenger, bool active) noexcept
    {
        if (Entry* entry = Find(messenger))
            entry->active = active;
    }

    // Delivers to every active entry present when it starts, but the sender (null: nobody is left out).
    // Entries are read afresh at each step since a handler may register a messenger and move them.
    void Broadcast(const CMessenger* sender, Quelto::Notice code, int argument)
    {
        CDepth depth(*this);
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = m_entries[i];
            if (entry.self == sender || !entry.active || entry.removed)
                continue;
            entry.self->OnMessage(code, argument);
        }
    }

    size_t Count() const noexcept { return m_entries.size(); }

private:
    struct Entry
    {
        CMessenger* self;
        bool active;
        bool removed;
        std::wstring name;
    };

    // Raises the depth for one broadcast and lowers it however the broadcast ends, a throwing handler
    // included; the outermost one erases the entries marked meanwhile.
    class CDepth
    {
    public:
        explicit CDepth(CMessageRegistry& registry) noexcept : m_registry(registry) { ++m_registry.m_depth; }
        ~CDepth()
        {
            if (--m_registry.m_depth == 0)
                std::erase_if(m_registry.m_entries, [](const Entry& entry) { return entry.removed; });
        }
        CDepth(const CDepth&) = delete;
        CDepth& operator=(const CDepth&) = delete;

    private:
        CMessageRegistry& m_registry;
    };

    Entry* Find(const CMessenger* messenger) noexcept
    {
        for (Entry& entry : m_entries) {
            if (entry.self == messenger && !entry.removed)
                return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
    int m_depth = 0;
};

CMessenger::CMessenger(std::wstring name)
{
    CMessageRegistry::Instance().Add(this, std::move(name));
}

CMessenger::~CMessenger()
{
    CMessageRegistry::Instance().Remove(this);
}

void CMessenger::Broadcast(Quelto::Notice code, int argument)
{
    CMessageRegistry::Instance().Broadcast(this, code, argument);
}

void CMessenger::BroadcastToAll(Quelto::Notice code, int argument)
{
    CMessageRegistry::Instance().Broadcast(nullptr, code, argument);
}

void CMessenger::EnableMessages(bool on)
{
    CMessageRegistry::Instance().SetActive(this, on);
}

std::size_t CMessenger::RegisteredCount() noexcept
{
    return CMessageRegistry::Instance().Count();
}

void CMessenger::OnMessage(Quelto::Notice, int) {}

void CMessageBroadcaster::Broadcast(Quelto::Notice code, int argument)
{
    CMessenger::Broadcast(code, argument);
}
