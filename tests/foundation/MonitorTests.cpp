// The external monitor against a real COM class registered in this process. The class is written as a
// plain table of twelve slots, independent of the library's own declaration, so the slots are checked.
#include "LoggingFixture.h"

#include "foundation/logging/ExtMonitor.h"

#include <objbase.h>

#include <thread>
#include <vector>

namespace {

using namespace TarnLogging;
using OrvanTests::LoggingTest;

// Plays the server side of the external monitor and checks what the logging library tells it. A
// class factory hands out one static object whose methods append lines to g_calls, and the tests
// compare that list with the traced functions. SetUp has to register the class and write its id to
// the registry before a CLogModule is built, since the module finds the monitor through those
// values. The last test is about COM's own state and uses the return value of CoInitialize as its
// probe.
constexpr CLSID kMonitorClass = {0xD3C1A0E2, 0x5B7F, 0x4C1E, {0x9A, 0x6B, 0x2F, 0x4E, 0x8C, 0x7D, 0x1A, 0x90}};
// The same id as text; the two must change together, because COM gets the binary form and the
// registry value this one.
const wchar_t* const kMonitorClassText = L"{D3C1A0E2-5B7F-4C1E-9A6B-2F4E8C7D1A90}";

std::vector<std::wstring> g_calls;

// A COM caller reads the slot table through the first field, so slots must stay first. The count
// frees nothing, as the object is static; it only shows whether references were given back.
struct MonitorObject
{
    const void* const* slots;
    LONG references;
};

HRESULT STDMETHODCALLTYPE QueryInterface(MonitorObject* self, REFIID iid, void** out);
ULONG STDMETHODCALLTYPE AddRef(MonitorObject* self)
{
    return static_cast<ULONG>(InterlockedIncrement(&self->references));
}
ULONG STDMETHODCALLTYPE Release(MonitorObject* self)
{
    return static_cast<ULONG>(InterlockedDecrement(&self->references));
}
// Leaves an entry in g_calls, so a call through a wrong slot shows up as a difference from the
// expected list.
HRESULT STDMETHODCALLTYPE NotCalled(MonitorObject*)
{
    g_calls.emplace_back(L"a slot that is never called");
    return E_NOTIMPL;
}
HRESULT Record(const wchar_t* what, BSTR text)
{
    g_calls.push_back(std::wstring(what) + L" " + text);
    return S_OK;
}
HRESULT STDMETHODCALLTYPE Open(MonitorObject*, BSTR file, BSTR shown)
{
    return Record(L"Open", (std::wstring(file) + L"|" + shown).data());
}
HRESULT STDMETHODCALLTYPE Close(MonitorObject*, BSTR process)
{
    return Record(L"Close", process);
}
HRESULT STDMETHODCALLTYPE ClassChanged(MonitorObject*, BSTR name)
{
    return Record(L"ClassChanged", name);
}
HRESULT STDMETHODCALLTYPE FunctionEntered(MonitorObject*, BSTR name)
{
    return Record(L"Entered", name);
}
HRESULT STDMETHODCALLTYPE FunctionLeft(MonitorObject*, BSTR name)
{
    return Record(L"Left", name);
}

#define SLOT(function) reinterpret_cast<const void*>(&(function))
// The order is the binary contract: 0 to 2 are IUnknown's methods, 3 to 6 the four that IDispatch
// adds, and 7 to 11 the monitor's own.
const void* const kSlots[] = {SLOT(QueryInterface), SLOT(AddRef),       SLOT(Release),         SLOT(NotCalled),
                              SLOT(NotCalled),      SLOT(NotCalled),    SLOT(NotCalled),       SLOT(Open),
                              SLOT(Close),          SLOT(ClassChanged), SLOT(FunctionEntered), SLOT(FunctionLeft)};
#undef SLOT
MonitorObject g_monitor{kSlots, 0};

HRESULT STDMETHODCALLTYPE QueryInterface(MonitorObject* self, REFIID iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kIidExtLogMonitor) {
        // Counted on behalf of the caller, whose Release must match it for the count to end at 0.
        AddRef(self);
        *out = self;
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

// The fixture owns the factory, so its counts are constants and QueryInterface can hand out the
// pointer without counting.
class CMonitorFactory : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The qualifier is needed: the member of the same name hides the free function.
        return ::QueryInterface(&g_monitor, iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

class MonitorTest : public LoggingTest
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        // S_FALSE here would mean that an earlier test left COM initialised on this thread.
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        ASSERT_EQ(CoRegisterClassObject(kMonitorClass, &m_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie),
                  S_OK);
        m_registry.SetDword(RootKey(), L"LogCategories", kLineEntry | kLineExit);
        m_registry.SetString(ProcessKey(), L"ExtMonitorCLSID", kMonitorClassText);
        m_registry.SetString(ProcessKey(), L"ExtMonitorParmFile", L"monitor.ini");
    }
    void TearDown() override
    {
        // Revoked while COM is still up and before the fixture destroys the factory that the
        // registration points to.
        CoRevokeClassObject(m_cookie);
        CoUninitialize();
    }

    CMonitorFactory m_factory;
    DWORD m_cookie = 0;
};

TEST_F(MonitorTest, HearsClassChangesEntriesAndExits)
{
    m_registry.SetDword(ProcessKey(), L"ExtMonitorFlags",
                        kMonitorClassNotices | kMonitorEntryNotices | kMonitorExitNotices);
    {
        // The block ends the module before the checks, so its references must be back by then.
        CLogModule module(L"Monitored", L"");
        Traced(module, "void Ns::CWidget::First()");
        Traced(module, "void Ns::CWidget::Second()");
        Traced(module, "void Ns::CGadget::Third()");
    }
    // A class is announced only when it differs from the one before: First and Second share one
    // CWidget notice, and Third brings CGadget. The namespace is dropped from the names.
    const std::vector<std::wstring> expected = {
        L"Open monitor.ini|monitor.ini", L"ClassChanged CWidget",    L"Entered CWidget::First",
        L"Left CWidget::First",          L"Entered CWidget::Second", L"Left CWidget::Second",
        L"ClassChanged CGadget",         L"Entered CGadget::Third",  L"Left CGadget::Third"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(g_monitor.references, 0);
}

TEST_F(MonitorTest, WithoutFlagsItIsOpenedButHearsNothing)
{
    m_registry.SetDword(ProcessKey(), L"ExtMonitorFlags", 0);
    m_registry.SetString(ProcessKey(), L"ExtMonitorParmFile", L"");
    CLogModule module(L"Monitored", L"");
    Traced(module, "void Ns::CWidget::First()");
    // Open arrives even with flags 0, but no class, entry or exit notice follows it.
    EXPECT_EQ(g_calls, std::vector<std::wstring>{L"Open |<unknown>"});
}

// The module that found the class id first initialised COM on its logging thread; another thread's
// teardown must leave that thread's and its own COM alone.
TEST_F(MonitorTest, ComIsUninitialisedOnlyOnTheThreadThatInitialisedIt)
{
    m_registry.SetString(ProcessKey(), L"ExtMonitorCLSID", L"{00000000-0000-0000-0000-00000000D00D}");
    HRESULT afterOwnTeardown = E_FAIL;
    std::thread([&] {
        {
            CLogModule module(L"OnWorker", L"");
            Traced(module, "void Ns::CWidget::First()");
        }
        // S_OK means the thread had no COM left; S_FALSE would mean the module had kept its
        // initialisation.
        afterOwnTeardown = CoInitialize(nullptr);
        CoUninitialize();
    }).join();
    EXPECT_EQ(afterOwnTeardown, S_OK) << "the initialising thread gives COM back when its module goes";

    HRESULT onMain = E_FAIL;
    {
        std::unique_ptr<CLogModule> module;
        std::thread([&] {
            module = std::make_unique<CLogModule>(L"Shared", L"");
            Traced(*module, "void Ns::CWidget::First()");
        }).join();
        // Destroyed here on the main thread, although the worker built it and traced through it.
        module.reset();
        onMain = CoInitialize(nullptr);
    }
    EXPECT_EQ(onMain, S_FALSE) << "the main thread's COM was uninitialised by another thread's module";
    // Balances the probe above; the initialisation made in SetUp is left for TearDown.
    CoUninitialize();
}

} // namespace
