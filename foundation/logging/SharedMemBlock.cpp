#include "foundation/logging/SharedMemBlock.h"

#include "foundation/utils/ModuleInfo.h"

namespace TarnLogging {

namespace {

constexpr DWORD kMutexWaitMs = 50;

// Its address tells this copy of the library from any other loaded into the process.
const char g_thisLibrary = 0;

struct BlockHeader
{
    const void* maker;
    std::uint32_t layout;
    CSharedMemBlockBase* object;
};

bool Acquire(HANDLE mutex)
{
    const DWORD result = WaitForSingleObject(mutex, kMutexWaitMs);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

} // namespace

CSharedMemBlockBase* CSharedMemBlock::Open(std::wstring_view suffix, std::uint32_t layout, Factory make)
{
    const std::wstring name = TarnUtils::GetSharedBlockName(suffix);
    if (!m_mutex)
        m_mutex.Reset(CreateMutexW(nullptr, FALSE, (name + L"Lock").c_str()));
    if (!m_mutex || !Acquire(m_mutex.Get()))
        return nullptr;
    if (!Attach(name + L"MappedFile", layout, make)) {
        // A foreign block holds the name: this holder goes on with an unnamed block and mutex of its own.
        ReleaseMutex(m_mutex.Get());
        m_mutex.Reset(CreateMutexW(nullptr, TRUE, nullptr));
        m_private = true;
        if (!m_mutex || !Attach({}, layout, make)) {
            m_mutex.Reset();
            return nullptr;
        }
    }
    ReleaseMutex(m_mutex.Get());
    return m_object;
}

// False only when the name is held by a block that this copy of the library did not make.
bool CSharedMemBlock::Attach(const std::wstring& mappingName, std::uint32_t layout, Factory make)
{
    TarnWinApi::CKernelHandle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                         sizeof(BlockHeader),
                                                         mappingName.empty() ? nullptr : mappingName.c_str()));
    const bool existed = mapping && GetLastError() == ERROR_ALREADY_EXISTS;
    if (!mapping)
        return true;
    TarnWinApi::CMappedView view(MapViewOfFile(mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(BlockHeader)));
    if (!view)
        return true;
    auto* header = static_cast<BlockHeader*>(view.Get());
    if (existed) {
        if (header->maker != &g_thisLibrary || header->layout != layout || !header->object)
            return false;
    } else {
        header->maker = &g_thisLibrary;
        header->layout = layout;
        header->object = make().release();
    }
    m_object = header->object;
    ++m_object->referenceCount;
    m_mapping = std::move(mapping);
    m_view = std::move(view);
    return true;
}

CSharedMemBlockBase* CSharedMemBlock::Lock()
{
    // A holder without a view has nothing to guard; taking the mutex then would keep it from the others,
    // since no one unlocks what gave no object.
    if (!m_object)
        return nullptr;
    if (!m_held) {
        if (!m_mutex || !Acquire(m_mutex.Get()))
            return nullptr;
        m_held = true;
    }
    return m_object;
}

void CSharedMemBlock::Unlock()
{
    if (m_held) {
        ReleaseMutex(m_mutex.Get());
        m_held = false;
    }
}

void CSharedMemBlock::Detach()
{
    if (m_view) {
        if (!m_held && !Acquire(m_mutex.Get())) {
            // Left mapped and counted: another holder may still be using the object.
            m_view.Detach();
            m_mapping.Detach();
            m_object = nullptr;
            m_mutex.Reset();
            return;
        }
        auto* header = static_cast<BlockHeader*>(m_view.Get());
        if (--m_object->referenceCount == 0) {
            std::unique_ptr<CSharedMemBlockBase> last(m_object);
            header->object = nullptr;
        }
        m_object = nullptr;
        m_view.Reset();
        ReleaseMutex(m_mutex.Get());
        m_held = false;
        m_mapping.Reset();
    }
    m_mutex.Reset();
}

} // namespace TarnLogging
