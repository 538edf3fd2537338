#include "engine/runtime/core/MP_ReportEvents.h"

#include "engine/runtime/core/MP_Tables.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
thread_local int t_depth = 0;

// A fixed list, so that registration needs no constructed object: owners
// register from their static initialisers in any order.
constexpr int kMaxHooks = 16;
std::atomic<void (*)(int)> g_hooks[kMaxHooks];
std::atomic<int> g_hookCount{0};

// One table's content before the first nested fill at `depth`.
struct SKeptTable
{
    int depth;
    void *table;
    size_t bytes;
    std::unique_ptr<unsigned char[]> copy;
};

// Per thread: a report's events run on the thread that reports. Deeper
// entries lie further back; a table kept at several depths appears once per
// depth, and the entries go back in reverse order, so overlapping ranges end
// as they were.
std::vector<SKeptTable> &keptTables()
{
    thread_local std::vector<SKeptTable> kept;
    return kept;
}

void putBackDeeperThan(int depthLeft)
{
    std::vector<SKeptTable> &kept = keptTables();
    while (!kept.empty() && kept.back().depth > depthLeft) {
        SKeptTable &k = kept.back();
        std::memcpy(k.table, k.copy.get(), k.bytes);
        kept.pop_back();
    }
}
} // namespace

MP_ReportEventsScope::MP_ReportEventsScope()
{
    ++t_depth;
}

MP_ReportEventsScope::~MP_ReportEventsScope()
{
    const int depthLeft = --t_depth;
    putBackDeeperThan(depthLeft);
    const int count = g_hookCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i)
        if (void (*hook)(int) = g_hooks[i].load(std::memory_order_acquire))
            hook(depthLeft);
}

int MP_ReportEventsDepth()
{
    return t_depth;
}

void MP_OnReportEventsEnd(void (*hook)(int depthLeft))
{
    const int at = g_hookCount.load(std::memory_order_relaxed);
    if (at >= kMaxHooks) {
        // A programming error, met at start: an owner left out would get
        // its tables overwritten without a word.
        std::fprintf(stderr, "MP_OnReportEventsEnd: more than %d table owners\n", kMaxHooks);
        std::abort();
    }
    g_hooks[at].store(hook, std::memory_order_release);
    g_hookCount.store(at + 1, std::memory_order_release);
}

bool MP_KeepTableForOuterRun(void *table, size_t bytes)
{
    const int depth = t_depth;
    if (depth == 0)
        return true;
    std::vector<SKeptTable> &kept = keptTables();
    for (auto k = kept.rbegin(); k != kept.rend() && k->depth == depth; ++k)
        if (k->table == table && k->bytes == bytes)
            return true;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[bytes]);
    if (!copy)
        return false;
    std::memcpy(copy.get(), table, bytes);
    kept.push_back(SKeptTable{depth, table, bytes, std::move(copy)});
    return true;
}

void MP_KeepSharedLutsForOuterRun()
{
    MP_KeepTableForOuterRun(MP_SharedLut, sizeof MP_SharedLut);
    MP_KeepTableForOuterRun(MP_SharedLut2, sizeof MP_SharedLut2);
    MP_KeepTableForOuterRun(MP_SharedLut3, sizeof MP_SharedLut3);
    MP_KeepTableForOuterRun(MP_SharedLutWide, sizeof MP_SharedLutWide);
}
