// The main window's construction grows the GUI thread's heap by some 60 MB
// in small steps, and the first touch of every fresh page costs a fault: on
// a virtual machine a trap to the host each, together about a tenth of a
// second of a start. The warmer sets heap memory aside before the program
// builds its windows and maps its pages on a helper thread, so the GUI
// thread's allocations find them mapped. On the way it has the allocator
// serve blocks up to 32 MB from the heap at once (and keep up to twice that
// of freed heap for reuse), as it would after the program's first freed
// picture of that size.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace platform
{

class CStartupHeapWarmer
{
public:
    // Sets `bytes` of the calling thread's heap aside and starts mapping
    // them. Does nothing where the heap is not the C library's own (a
    // sanitizer's allocator) or the system cannot map pages ahead.
    explicit CStartupHeapWarmer(std::size_t bytes);
    // Stops the mapping and hands what is still unused back to the heap,
    // which returns it to the system as it does any free memory.
    ~CStartupHeapWarmer();
    CStartupHeapWarmer(const CStartupHeapWarmer &) = delete;
    CStartupHeapWarmer &operator=(const CStartupHeapWarmer &) = delete;

    // The range being mapped (empty when the warmer does nothing).
    const char *begin() const { return m_pBegin; }
    const char *end() const { return m_pEnd; }

private:
    void MapPages();

    void *m_pPlug = nullptr;
    char *m_pBegin = nullptr;
    char *m_pEnd = nullptr;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

} // namespace platform
