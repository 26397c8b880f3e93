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
        m_mutex.reset(CreateMutexW(nullptr, FALSE, (name + L"Lock").c_str()));
    if (!m_mutex || !Acquire(m_mutex.get()))
        return nullptr;
    if (!Attach(name + L"MappedFile", layout, make)) {
        // A foreign block holds the name: this holder goes on with an unnamed block and mutex of its own.
        ReleaseMutex(m_mutex.get());
        m_mutex.reset(CreateMutexW(nullptr, TRUE, nullptr));
        m_private = true;
        if (!m_mutex || !Attach({}, layout, make)) {
            m_mutex.reset();
            return nullptr;
        }
    }
    ReleaseMutex(m_mutex.get());
    return m_object;
}

// False only when the name is held by a block that this copy of the library did not make.
bool CSharedMemBlock::Attach(const std::wstring& mappingName, std::uint32_t layout, Factory make)
{
    TarnWinApi::CHandle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                   sizeof(BlockHeader),
                                                   mappingName.empty() ? nullptr : mappingName.c_str()));
    const bool existed = mapping && GetLastError() == ERROR_ALREADY_EXISTS;
    if (!mapping)
        return true;
    TarnWinApi::CMappedView view(MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(BlockHeader)));
    if (!view)
        return true;
    auto* header = static_cast<BlockHeader*>(view.get());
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
    if (!m_held) {
        if (!m_mutex || !Acquire(m_mutex.get()))
            return nullptr;
        m_held = true;
    }
    return m_object;
}

void CSharedMemBlock::Unlock()
{
    if (m_held) {
        ReleaseMutex(m_mutex.get());
        m_held = false;
    }
}

void CSharedMemBlock::Detach()
{
    if (m_view) {
        if (!m_held && !Acquire(m_mutex.get())) {
            // Left mapped and counted: another holder may still be using the object.
            m_view.release();
            m_mapping.release();
            m_object = nullptr;
            m_mutex.reset();
            return;
        }
        auto* header = static_cast<BlockHeader*>(m_view.get());
        if (--m_object->referenceCount == 0) {
            std::unique_ptr<CSharedMemBlockBase> last(m_object);
            header->object = nullptr;
        }
        m_object = nullptr;
        m_view.reset();
        ReleaseMutex(m_mutex.get());
        m_held = false;
        m_mapping.reset();
    }
    m_mutex.reset();
}

} // namespace TarnLogging
