/*
 * Chains the live stores of all threads into one list under one lock, and answers a thread with
 * the first entry that carries its id, which is its newest. The lock guards the links alone; a
 * store's font map is read and filled without it.
 */
#include "uikit/FontStore.h"

#include <mutex>

namespace {

// The live stores of every thread, newest first, linked through their m_older.
struct StoreList
{
    std::mutex lock;
    CFontStore* newest = nullptr;
};

StoreList& Stores()
{
    static StoreList stores;
    return stores;
}

} // namespace

std::unique_ptr<Gdiplus::Font> MakeFont(const FontKey& key)
{
    if (key.family.empty())
        return nullptr;
    auto font = std::make_unique<Gdiplus::Font>(key.family.c_str(), key.size, key.style, key.unit);
    if (font->GetLastStatus() != Gdiplus::Ok || !font->IsAvailable())
        return nullptr;
    return font;
}

CFontStore::CFontStore() noexcept : m_thread(GetCurrentThreadId())
{
    StoreList& stores = Stores();
    const std::lock_guard<std::mutex> hold(stores.lock);
    m_older = stores.newest;
    stores.newest = this;
}

CFontStore::~CFontStore()
{
    StoreList& stores = Stores();
    const std::lock_guard<std::mutex> hold(stores.lock);
    // The walk holds the address of the link, not the store, so unlinking the head and unlinking a
    // middle entry are the same write, and stores may end in any order.
    for (CFontStore** link = &stores.newest; *link; link = &(*link)->m_older) {
        if (*link == this) {
            *link = m_older;
            break;
        }
    }
}

CFontStore* CFontStore::OfThisThread() noexcept
{
    const DWORD thread = GetCurrentThreadId();
    StoreList& stores = Stores();
    const std::lock_guard<std::mutex> hold(stores.lock);
    for (CFontStore* store = stores.newest; store; store = store->m_older) {
        if (store->m_thread == thread)
            return store;
    }
    return nullptr;
}

const Gdiplus::Font* CFontStore::Font(const FontKey& key)
{
    if (const auto kept = m_fonts.find(key); kept != m_fonts.end())
        return kept->second.get();
    std::unique_ptr<Gdiplus::Font> made = MakeFont(key);
    if (!made)
        return nullptr;
    // The map holds pointers, so a font handed out earlier stays where it is when later keys are
    // added.
    return m_fonts.emplace(key, std::move(made)).first->second.get();
}
