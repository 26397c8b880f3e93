// Scope owners for GDI: objects (fonts, bitmaps, brushes, pens, regions), device contexts and the selection
// of an object into a device context. Each frees or restores exactly what it took, on the thread that took it;
// all are move-only. A DC owner releases its DC before the window goes, so keep it on the stack of a handler.
#pragma once

#include "framework/ScopedHandle.h"

#include <windows.h>

#include <utility>

template <typename GdiHandle>
struct GdiObjectTraits
{
    using Handle = GdiHandle;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle object) noexcept { DeleteObject(object); }
};
using CGdiFont = CScopedHandle<GdiObjectTraits<HFONT>>;
using CGdiBitmap = CScopedHandle<GdiObjectTraits<HBITMAP>>;
using CGdiBrush = CScopedHandle<GdiObjectTraits<HBRUSH>>;
using CGdiPen = CScopedHandle<GdiObjectTraits<HPEN>>;
using CGdiRegion = CScopedHandle<GdiObjectTraits<HRGN>>;

// A DC of a window's client area (or of the screen, for a null window), from GetDC.
class CClientDC
{
public:
    explicit CClientDC(HWND window) noexcept : m_window(window), m_dc(GetDC(window)) {}
    ~CClientDC() { Free(); }
    CClientDC(CClientDC&& other) noexcept
        : m_window(std::exchange(other.m_window, nullptr)), m_dc(std::exchange(other.m_dc, nullptr))
    {}
    CClientDC& operator=(CClientDC&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_window = std::exchange(other.m_window, nullptr);
            m_dc = std::exchange(other.m_dc, nullptr);
        }
        return *this;
    }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    HDC Get() const noexcept { return m_dc; }
    operator HDC() const noexcept { return m_dc; }

protected:
    CClientDC(HWND window, HDC dc) noexcept : m_window(window), m_dc(dc) {}

private:
    void Free() noexcept
    {
        if (m_dc)
            ReleaseDC(m_window, std::exchange(m_dc, nullptr));
    }

    HWND m_window;
    HDC m_dc;
};

// A DC of the whole window, frame included, from GetWindowDC.
class CWindowDC : public CClientDC
{
public:
    explicit CWindowDC(HWND window) noexcept : CClientDC(window, GetWindowDC(window)) {}
};

// The DC of one WM_PAINT, between BeginPaint and EndPaint.
class CPaintDC
{
public:
    explicit CPaintDC(HWND window) noexcept : m_window(window) { m_dc = BeginPaint(window, &m_paint); }
    ~CPaintDC()
    {
        if (m_window)
            EndPaint(m_window, &m_paint);
    }
    CPaintDC(CPaintDC&& other) noexcept
        : m_window(std::exchange(other.m_window, nullptr)), m_paint(other.m_paint), m_dc(other.m_dc)
    {}
    CPaintDC& operator=(CPaintDC&&) = delete;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC Get() const noexcept { return m_dc; }
    operator HDC() const noexcept { return m_dc; }
    const PAINTSTRUCT& Paint() const noexcept { return m_paint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc = nullptr;
};

struct MemoryDCTraits
{
    using Handle = HDC;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle dc) noexcept { DeleteDC(dc); }
};
// A memory DC compatible with another DC (or with the screen, for a null DC).
class CMemoryDC : public CScopedHandle<MemoryDCTraits>
{
public:
    explicit CMemoryDC(HDC compatibleWith) noexcept : CScopedHandle(CreateCompatibleDC(compatibleWith)) {}
    operator HDC() const noexcept { return Get(); }
};

// Selects an object into a DC and selects the previous one back when it goes.
class CSelection
{
public:
    CSelection(HDC dc, HGDIOBJ object) noexcept : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~CSelection() { Restore(); }
    CSelection(CSelection&& other) noexcept
        : m_dc(std::exchange(other.m_dc, nullptr)), m_previous(std::exchange(other.m_previous, nullptr))
    {}
    CSelection& operator=(CSelection&& other) noexcept
    {
        if (this != &other) {
            Restore();
            m_dc = std::exchange(other.m_dc, nullptr);
            m_previous = std::exchange(other.m_previous, nullptr);
        }
        return *this;
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

    // False when the object could not be selected (then nothing is restored).
    explicit operator bool() const noexcept { return m_previous != nullptr && m_previous != HGDI_ERROR; }

private:
    void Restore() noexcept
    {
        if (m_dc && *this)
            SelectObject(m_dc, m_previous);
        m_dc = nullptr;
        m_previous = nullptr;
    }

    HDC m_dc;
    HGDIOBJ m_previous;
};

// Saves the whole state of a DC (mapping, layout, selections, clipping) and restores it when it goes.
class CSavedDC
{
public:
    explicit CSavedDC(HDC dc) noexcept : m_dc(dc), m_level(SaveDC(dc)) {}
    ~CSavedDC()
    {
        if (m_dc && m_level != 0)
            RestoreDC(m_dc, m_level);
    }
    CSavedDC(CSavedDC&& other) noexcept : m_dc(std::exchange(other.m_dc, nullptr)), m_level(other.m_level) {}
    CSavedDC& operator=(CSavedDC&&) = delete;
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    HDC m_dc;
    int m_level;
};
