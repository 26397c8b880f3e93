// Starts GDI+ for as long as the object lives. Windows needs the start-up before any GDI+ object
// is made; one session a program (or a host object) is enough, and sessions may nest.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

namespace SampleHost {

class CGdiplusSession
{
public:
    CGdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        m_started = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    ~CGdiplusSession()
    {
        if (m_started)
            Gdiplus::GdiplusShutdown(m_token);
    }
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;

    bool Started() const { return m_started; }

private:
    ULONG_PTR m_token = 0;
    bool m_started = false;
};

} // namespace SampleHost
