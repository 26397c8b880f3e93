/*
 * A successful TrackMouseEvent call sets one flag and the leave message clears it, so moves in
 * between report nothing and the next entry arms the tracking again.
 */
#include "framework/HoverTracker.h"

#include <utility>

namespace {

constexpr DWORD kHoverTimeMs = 1;

} // namespace

bool CHoverTracker::OnMouseMove(HWND window) noexcept
{
    if (m_hovering)
        return false;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = window;
    track.dwHoverTime = kHoverTimeMs;
    m_hovering = TrackMouseEvent(&track) != FALSE;
    return true;
}

bool CHoverTracker::OnMouseLeave() noexcept
{
    return std::exchange(m_hovering, false);
}
