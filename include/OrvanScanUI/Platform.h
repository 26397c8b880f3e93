// The system headers that every public header of OrvanScanUI stands on, included in one place and
// in the one order that works: <windows.h> first, then GDI+.
//
// Why this matters: <windows.h> renames MessageBox and LoadString (and others) by macro, and the
// host interfaces have operations of exactly those names. Because every OrvanScanUI header includes
// <windows.h> before it declares anything, the macros are in force wherever an interface is seen,
// so its declaration, every override and every call are spelt alike (MessageBoxW, LoadStringW after
// expansion, or the A forms without UNICODE). Virtual calls go by slot, not by name, so a host and
// the library built with different UNICODE settings still meet. Nothing is #undef'd: a translation
// unit that #undefs these macros after including an OrvanScanUI header breaks its own calls (the
// compiler says so; nothing fails silently).
//
// Callers may include <windows.h> (with or without WIN32_LEAN_AND_MEAN or NOMINMAX) before or after
// this header. GDI+ needs the COM object declarations that WIN32_LEAN_AND_MEAN leaves out, so they
// are included here explicitly.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
