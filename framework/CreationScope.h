// Binds an object to the next window of a class that the calling thread creates, for the length of one
// creation call. While any such call runs, the thread has a creation hook; it binds and subclasses the new
// window as soon as the window exists, before its first message. Scopes nest (a window that creates its
// children while it is being created).
#pragma once

#include <windows.h>

#include <string>

class CWnd;

class CCreationScope
{
public:
    // className as GetClassNameW reports it ("#32770" for dialogs).
    CCreationScope(CWnd& object, std::wstring className);
    ~CCreationScope();
    CCreationScope(const CCreationScope&) = delete;
    CCreationScope& operator=(const CCreationScope&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
};
