// What every window figure of the benchmark stands on: the sample host with its services in the
// service pointers (the tests' CSampleHostServices, as an instance sets them), GDI+ started, a scan
// of pages made through the host's own scan; and the median of a timed step.
//
// A figure is a function that builds its windows over a CBenchHost, warms them up and returns
// MedianMilliseconds of the one step it measures. UI thread only; one host a process.
#pragma once

#include <windows.h>

#include "SampleHostServices.h"
#include "framework/MessagePump.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"

#include <OrvanScanUI/Settings.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace Bench {

// The median of measured times; -1 when there are none.
inline double Median(std::vector<double> times)
{
    if (times.empty())
        return -1;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The median time of a step, in milliseconds, over a number of runs.
template <class Step>
double MedianMilliseconds(int runs, Step&& step)
{
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(std::move(times));
}

// Dispatches what is waiting for this thread's windows, without waiting for more.
inline void DispatchWaiting()
{
    MSG message{};
    while (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated) ==
           Framework::PumpResult::Handled) {
    }
}

// The sample host's services as the tests have them, at 96 dpi, with GDI+ started first.
class CBenchHost
{
public:
    static constexpr int kScanResolution = 75;

    CBenchHost()
    {
        SetScreenDpi(96);
        m_services.host.Settings().SetValue(Quelto::SettingId::Resolution, kScanResolution);
    }

    SampleHost::CSampleHost& Host() { return m_services.host; }

    // A new scan of the sample pages, then copies of the current page until the job holds the number of
    // pages; false when the scan road failed or gave more pages than that.
    bool ScanPages(int pages)
    {
        SampleHost::CSampleHost& host = Host();
        if (host.Scan(Quelto::ScanMode::NewScan) != S_OK)
            return false;
        while (host.GetPageCount() < pages)
            host.AppendPage();
        return host.GetPageCount() == pages;
    }

private:
    CGdiplusSession m_gdiplus;
    OrvanTests::CSampleHostServices m_services;
};

} // namespace Bench
