// The main window's construction grows the GUI thread's heap by some 60 MB
// in small steps, and the first touch of every fresh page costs a fault: on
// a virtual machine a trap to the host each, together about a tenth of a
// second of a start. The warmer sets heap memory aside before the program
// builds its windows and maps its pages on a helper thread, so the GUI
// thread's allocations find them mapped. On the way it has the allocator
// serve blocks up to 32 MB from the heap at once (and keep up to twice that
// of freed heap for reuse), as it would after the program's first freed
// picture of that size.
// The pages are mapped as large pages where the system offers them on
// request: the construction follows pointers all over tens of megabytes of
// small objects, and with 4 KB pages most of those steps miss the address
// translation cache; with 2 MB pages the whole stretch fits in it, which
// takes about a fifth off the construction.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace platform
{

class CStartupHeapWarmer
{
public:
    // Sets `bytes` of the calling thread's heap aside. Does nothing where
    // the heap is not the C library's own (a sanitizer's allocator) or the
    // system cannot map pages ahead.
    explicit CStartupHeapWarmer(std::size_t bytes);
    // Stops the mapping and hands what is still unused back to the heap,
    // which returns it to the system as it does any free memory.
    ~CStartupHeapWarmer();
    CStartupHeapWarmer(const CStartupHeapWarmer &) = delete;
    CStartupHeapWarmer &operator=(const CStartupHeapWarmer &) = delete;

    // Starts mapping the set-aside pages on a helper thread; once only.
    // The heap stays set aside until then: the calling thread's allocations
    // find it block by block as its pages are mapped. Large pages may first
    // have to be gathered by the system, so a caller that maps many files
    // (the libraries and plug-ins of the first window) starts it after
    // those.
    void MapInBackground();

    // Returns once the mapping has ended and the set-aside heap is free for
    // the calling thread's allocations.
    void WaitUntilMapped();

    // The range being mapped (empty when the warmer does nothing).
    const char *begin() const { return m_pBegin; }
    const char *end() const { return m_pEnd; }

private:
    void MapPages();
    void TouchPages(std::uintptr_t from, std::uintptr_t to) const;
    void RequestPages(std::uintptr_t from, std::uintptr_t to) const;

    // The set-aside blocks in address order; the first m_iFreedBlocks are
    // mapped and back in the heap.
    std::vector<char *> m_Blocks;
    std::size_t m_iFreedBlocks = 0;
    void *m_pPlug = nullptr;
    char *m_pBegin = nullptr;
    char *m_pEnd = nullptr;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

} // namespace platform
