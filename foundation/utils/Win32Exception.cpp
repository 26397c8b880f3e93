#include "foundation/utils/Win32Exception.h"

#include <atomic>
#include <memory>

namespace TarnUtils {

namespace {

std::atomic<int> g_liveCount{0};

// A thread's scopes and the fault that is being turned into an exception. It lives in a Win32 TLS slot, not
// a C++ thread_local: the threads library behind that keeps a record of each thread that used it (a thread
// handle and an event), which unloading this library never gives back. It exists while the thread is inside
// a scope.
struct ThreadScopes
{
    int depth = 0;
    EXCEPTION_RECORD pending{};
};

LONG CALLBACK TranslateInScope(EXCEPTION_POINTERS* pointers);

// The slot and the vectored handler belong to this copy of the library: both go when it is unloaded, so
// that no handler is left pointing into code that is no longer there.
class CTranslation
{
public:
    CTranslation() noexcept : m_slot(TlsAlloc()) {}
    ~CTranslation()
    {
        if (m_handler)
            RemoveVectoredExceptionHandler(m_handler);
        if (m_slot != TLS_OUT_OF_INDEXES)
            TlsFree(m_slot);
    }
    CTranslation(const CTranslation&) = delete;
    CTranslation& operator=(const CTranslation&) = delete;

    ThreadScopes* Scopes() const noexcept
    {
        return m_slot == TLS_OUT_OF_INDEXES ? nullptr : static_cast<ThreadScopes*>(TlsGetValue(m_slot));
    }
    // False when the process had no slot to give: the thread's scopes cannot be kept, and nothing is turned.
    bool SetScopes(ThreadScopes* scopes) const noexcept
    {
        return m_slot != TLS_OUT_OF_INDEXES && TlsSetValue(m_slot, scopes) != FALSE;
    }
    void InstallHandlerOnce() noexcept { InitOnceExecuteOnce(&m_installed, &CTranslation::Install, this, nullptr); }

private:
    static BOOL CALLBACK Install(PINIT_ONCE, void* self, void**)
    {
        static_cast<CTranslation*>(self)->m_handler = AddVectoredExceptionHandler(1, &TranslateInScope);
        return TRUE;
    }

    const DWORD m_slot;
    INIT_ONCE m_installed = INIT_ONCE_STATIC_INIT;
    void* m_handler = nullptr;
};

CTranslation g_translation;

const wchar_t* DescriptionOf(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
        return L"Access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return L"Division by zero";
    default:
        return L"Win32 exception";
    }
}

} // namespace

// Entered in place of the faulting instruction, with that instruction's address as its return address.
extern "C" [[noreturn, gnu::noinline, gnu::used]] void TarnThrowPendingException()
{
    // Still inside the scope: the unwinding that ends it starts only with this throw.
    const EXCEPTION_RECORD record = g_translation.Scopes()->pending;
    TranslateStructuredException(record);
}

#ifdef _WIN64
// A fault where the stack is 8 bytes off 16 (a leaf function) would enter the thrower misaligned once
// the return address is pushed; this entry allocates the callee's 32-byte home area, which leaves the
// stack aligned for its call, with unwind information that tells the unwinder how.
extern "C" void TarnThrowPendingFromLeaf();
asm(".text\n"
    ".globl TarnThrowPendingFromLeaf\n"
    ".def TarnThrowPendingFromLeaf; .scl 2; .type 32; .endef\n"
    ".seh_proc TarnThrowPendingFromLeaf\n"
    "TarnThrowPendingFromLeaf:\n"
    "    subq $32, %rsp\n"
    "    .seh_stackalloc 32\n"
    "    .seh_endprologue\n"
    "    call TarnThrowPendingException\n"
    "    nop\n"
    ".seh_endproc\n");
#endif

namespace {

bool IsTranslatable(const EXCEPTION_RECORD& record)
{
    constexpr DWORD kSeverityMask = 0xF0000000;
    constexpr DWORD kErrorSeverity = 0xC0000000;
    return (record.ExceptionCode & kSeverityMask) == kErrorSeverity &&
           (record.ExceptionFlags & EXCEPTION_NONCONTINUABLE) == 0 && record.ExceptionCode != EXCEPTION_STACK_OVERFLOW;
}

LONG CALLBACK TranslateInScope(EXCEPTION_POINTERS* pointers)
{
    ThreadScopes* scopes = g_translation.Scopes();
    if (!scopes || scopes->depth == 0 || !IsTranslatable(*pointers->ExceptionRecord))
        return EXCEPTION_CONTINUE_SEARCH;
    scopes->pending = *pointers->ExceptionRecord;
    CONTEXT& context = *pointers->ContextRecord;
    // One past the faulting instruction, so that the unwinder's "return address - 1" lies inside it.
#ifdef _WIN64
    const bool fromLeaf = context.Rsp % 16 == 8;
    context.Rsp -= sizeof(DWORD64);
    *reinterpret_cast<DWORD64*>(context.Rsp) = context.Rip + 1;
    context.Rip = reinterpret_cast<DWORD64>(fromLeaf ? &TarnThrowPendingFromLeaf : &TarnThrowPendingException);
#else
    context.Esp -= sizeof(DWORD);
    *reinterpret_cast<DWORD*>(context.Esp) = context.Eip + 1;
    context.Eip = reinterpret_cast<DWORD>(&TarnThrowPendingException);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace

CWin32Exception::CWin32Exception(const EXCEPTION_RECORD& record)
    : m_description(DescriptionOf(record.ExceptionCode)),
      m_address(record.ExceptionAddress),
      m_code(record.ExceptionCode)
{
    ++g_liveCount;
}

CWin32Exception::CWin32Exception(const CWin32Exception& other)
    : std::exception(other), m_description(other.m_description), m_address(other.m_address), m_code(other.m_code)
{
    ++g_liveCount;
}

CWin32Exception::~CWin32Exception()
{
    --g_liveCount;
}

int CWin32Exception::LiveCount()
{
    return g_liveCount.load();
}

CAccessViolation::CAccessViolation(const EXCEPTION_RECORD& record)
    : CWin32Exception(record),
      m_write(record.NumberParameters > 0 && record.ExceptionInformation[0] == 1),
      m_target(record.NumberParameters > 1 ? reinterpret_cast<void*>(record.ExceptionInformation[1]) : nullptr)
{}

void TranslateStructuredException(const EXCEPTION_RECORD& record)
{
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        throw CAccessViolation(record);
    throw CWin32Exception(record);
}

CStructuredExceptionScope::CStructuredExceptionScope()
{
    g_translation.InstallHandlerOnce();
    ThreadScopes* scopes = g_translation.Scopes();
    if (!scopes) {
        auto made = std::make_unique<ThreadScopes>();
        if (!g_translation.SetScopes(made.get()))
            return;
        scopes = made.release();
    }
    ++scopes->depth;
}

CStructuredExceptionScope::~CStructuredExceptionScope()
{
    ThreadScopes* scopes = g_translation.Scopes();
    if (scopes && --scopes->depth == 0) {
        g_translation.SetScopes(nullptr);
        delete scopes;
    }
}

} // namespace TarnUtils
