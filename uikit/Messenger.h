// The notification bus. Every window that must hear about changes made elsewhere in the user interface
// derives from CMessenger beside its window base. Constructing a messenger registers it at the end of one
// process-wide registry; Broadcast hands a notice (a code and one integer) synchronously to every other
// registered, active messenger, in registration order, before it returns. Receivers reread what they need
// from the host's services: the bus carries nothing else.
//
// What must hold, also while handlers run: a messenger registered during a broadcast hears only later ones;
// one destroyed during a broadcast is skipped from then on and its entry goes when the outermost broadcast
// ends; a handler may broadcast again, and the inner notice reaches everybody before the outer one moves on.
// A handler that throws ends its broadcast early, but the broadcast still winds down (the exception goes on
// to the caller), so the bus stays usable.
//
// Thread: the user-interface thread only. The registry has no lock; windows of other UI threads (the
// progress and busy dialogs) stay out of it.
#pragma once

#include <OrvanScanUI/Bus.h>

#include <cstddef>
#include <string>

class CMessenger
{
public:
    // The name is kept with the entry for diagnostics; every messenger of the system passes none.
    explicit CMessenger(std::wstring name = {});
    virtual ~CMessenger();
    CMessenger(const CMessenger&) = delete;
    CMessenger& operator=(const CMessenger&) = delete;

    // Sends the notice to every active messenger but this one.
    void Broadcast(Quelto::Notice code, int argument = 0);

    // Sends the notice to every active messenger, the caller's own included: for senders that want to hear
    // their own notice (the main window after a scan, the shortcut panel after a change of its list).
    static void BroadcastToAll(Quelto::Notice code, int argument = 0);

    // Switches delivery to this messenger on or off; hidden panels keep theirs off.
    void EnableMessages(bool on);

    // Entries in the registry, those waiting to be erased included. For tests and diagnostics.
    static std::size_t RegisteredCount() noexcept;

protected:
    // One notice. The default ignores it.
    virtual void OnMessage(Quelto::Notice code, int argument);

private:
    friend class CMessageRegistry;
};

// The broadcaster that the instance hands to the host's settings store, so that the host can broadcast into
// the user interface. It registers like any messenger and ignores every notice itself. One exists while the
// instance exists; the instance owns it (the store only borrows the interface).
class CMessageBroadcaster final : private CMessenger, public Quelto::IMessageBroadcaster
{
public:
    CMessageBroadcaster() = default;

    // Sends the notice to every active messenger of the user interface.
    void Broadcast(Quelto::Notice code, int argument) override;
};
