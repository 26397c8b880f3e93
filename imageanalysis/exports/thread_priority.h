// The calling thread runs below normal priority while an analysis works, and at normal priority
// afterwards, whatever it was before. Elsewhere than on Windows nothing changes.
#pragma once

class below_normal_priority
{
public:
    below_normal_priority();
    // Does its work on Windows only, so it stays user-provided on every platform.
    ~below_normal_priority(); // NOLINT(performance-trivially-destructible)
    below_normal_priority(const below_normal_priority&) = delete;
    below_normal_priority& operator=(const below_normal_priority&) = delete;
};
