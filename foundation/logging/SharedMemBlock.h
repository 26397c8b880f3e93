// A process-wide object shared by the log modules of this module file, found by name.
//
// Each block is a named page-file mapping, guarded by a named mutex, whose names carry this module
// file's base name and the process id (TarnUtils::GetSharedBlockName). The mapping holds a small header
// that points to the object on this library's heap: the first holder creates the object, later ones
// count themselves in, the last one to leave destroys it. A mapping of that name that another copy of
// this library made (a second file of the same name loaded into the process) is never trusted: the
// holder then uses an unnamed block of its own. All waits for the mutex are bounded to 50 ms.
#pragma once

#include "foundation/winapi/ScopedHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace TarnLogging {

class CSharedMemBlockBase
{
public:
    virtual ~CSharedMemBlockBase() = default;
    std::uint32_t referenceCount = 0; // the holders attached
};

class CSharedMemBlock
{
public:
    using Factory = std::unique_ptr<CSharedMemBlockBase> (*)();

    CSharedMemBlock() = default;
    CSharedMemBlock(const CSharedMemBlock&) = delete;
    CSharedMemBlock& operator=(const CSharedMemBlock&) = delete;
    ~CSharedMemBlock() { Detach(); }

    // Attaches to the block named by the suffix, creating its object with make when it is new.
    // None when the mutex was not had within 50 ms; the holder then keeps its mutex and has no view.
    CSharedMemBlockBase* Open(std::wstring_view suffix, std::uint32_t layout, Factory make);
    // The object with the block's mutex held, or none on time-out.
    CSharedMemBlockBase* Lock();
    void Unlock();
    CSharedMemBlockBase* Object() const { return m_object; }
    // True when a foreign block held the name and this holder made an unnamed one.
    bool IsPrivate() const { return m_private; }
    // Counts this holder out; the last one destroys the object. On time-out the block stays as it is.
    void Detach();

private:
    bool Attach(const std::wstring& mappingName, std::uint32_t layout, Factory make);

    bool m_held = false;
    bool m_private = false;
    TarnWinApi::CKernelHandle m_mapping;
    TarnWinApi::CKernelHandle m_mutex;
    TarnWinApi::CMappedView m_view;
    CSharedMemBlockBase* m_object = nullptr;
};

// The block of one object type.
template <class T>
class CSharedBlockOf
{
public:
    T* Open(std::wstring_view suffix)
    {
        return static_cast<T*>(m_block.Open(
            suffix, sizeof(T), [] { return std::unique_ptr<CSharedMemBlockBase>(std::make_unique<T>()); }));
    }
    T* Lock() { return static_cast<T*>(m_block.Lock()); }
    void Unlock() { m_block.Unlock(); }
    T* Object() const { return static_cast<T*>(m_block.Object()); }
    bool IsPrivate() const { return m_block.IsPrivate(); }
    void Detach() { m_block.Detach(); }

private:
    CSharedMemBlock m_block;
};

} // namespace TarnLogging
