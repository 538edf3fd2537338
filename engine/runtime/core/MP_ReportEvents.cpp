#include "engine/runtime/core/MP_ReportEvents.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
thread_local int t_depth = 0;

// One table's content before the first fill at `depth`.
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
}

int MP_ReportEventsDepth()
{
    return t_depth;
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
