// The calling thread runs below normal priority while an analysis works, and at normal priority
// afterwards, whatever it was before. Elsewhere than on Windows nothing changes.
#pragma once

class below_normal_priority
{
public:
    below_normal_priority();
    ~below_normal_priority();
    below_normal_priority(const below_normal_priority&) = delete;
    below_normal_priority& operator=(const below_normal_priority&) = delete;
};
