// How the library's exported functions are declared.
//
// ORVANSCANUI_API marks an export: dllexport while the DLL itself is built (ORVANSCANUI_BUILDING),
// nothing for a static build of the library into a test program (ORVANSCANUI_STATIC), and dllimport
// for a host that links against the import library. A host that loads the DLL at run time uses the
// function-pointer types declared beside each export instead.
//
// ORVANSCANUI_CALL is the calling convention of every export: __cdecl. On 32-bit Windows __cdecl
// keeps the exported name plain (CreateUIInstance, not CreateUIInstance@4), so GetProcAddress finds
// the name as written; on 64-bit there is only one convention and the keyword changes nothing.
//
// Outside Windows (the analysis library's own native build) both marks are empty. The header is
// plain preprocessor text, so C and C++ callers include it alike.
#pragma once

#if !defined(_WIN32)
#define ORVANSCANUI_API
#define ORVANSCANUI_CALL
#else
#if defined(ORVANSCANUI_BUILDING)
#define ORVANSCANUI_API __declspec(dllexport)
#elif defined(ORVANSCANUI_STATIC)
#define ORVANSCANUI_API
#else
#define ORVANSCANUI_API __declspec(dllimport)
#endif
#define ORVANSCANUI_CALL __cdecl
#endif
