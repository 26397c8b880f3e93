// Structured exceptions of the system (access violations, division by zero, ...) as C++ exceptions.
//
// A CStructuredExceptionScope turns them into CWin32Exception / CAccessViolation objects, on the thread
// that holds the scope and only while it does; elsewhere they take their ordinary course. A vectored
// handler resumes the faulting thread in a function that throws, as if the faulting instruction had
// called it. The code inside a scope must be compiled with -fnon-call-exceptions so that a fault
// inside it can be unwound (this library is); 32-bit builds compile it but unwind differently.
#pragma once

#include <windows.h>

#include <exception>

namespace TarnUtils {

class CWin32Exception : public std::exception
{
public:
    explicit CWin32Exception(const EXCEPTION_RECORD& record);
    CWin32Exception(const CWin32Exception& other);
    CWin32Exception& operator=(const CWin32Exception&) = default;
    ~CWin32Exception() override;

    virtual const wchar_t* GetDescription() const { return m_description; }
    void* Address() const { return m_address; }
    DWORD Code() const { return m_code; }

    // How many translated exceptions exist right now, copies included.
    static int LiveCount();

private:
    const wchar_t* m_description;
    void* m_address;
    DWORD m_code;
};

class CAccessViolation : public CWin32Exception
{
public:
    explicit CAccessViolation(const EXCEPTION_RECORD& record);

    bool IsWrite() const { return m_write; }
    void* Target() const { return m_target; }

private:
    bool m_write;
    void* m_target;
};

// Throws the exception object for a structured exception; never returns.
[[noreturn]] void TranslateStructuredException(const EXCEPTION_RECORD& record);

class CStructuredExceptionScope
{
public:
    CStructuredExceptionScope();
    ~CStructuredExceptionScope();
    CStructuredExceptionScope(const CStructuredExceptionScope&) = delete;
    CStructuredExceptionScope& operator=(const CStructuredExceptionScope&) = delete;
};

} // namespace TarnUtils
