#include "engine/runtime/core/MP_RowChunks.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace MP_RowChunks_test
{
namespace
{
struct HitBlock : KernelJobBlock
{
    std::vector<std::atomic<int>> *rowHits = nullptr;
    int chunkRows = 1;
};
HitBlock g_hits;
std::atomic<int> g_badChunks{0};

// Counts every row and checks that a chunk is the one its index names.
void countChunk(MP_Job job)
{
    const HitBlock &b = job.blockAs<HitBlock>();
    const int first = 3; // the template's y_begin in the test
    if (job.y_begin != first + job.band * b.chunkRows || job.y_end <= job.y_begin ||
        job.y_end - job.y_begin > b.chunkRows || job.band >= job.band_count)
        g_badChunks.fetch_add(1);
    for (int y = job.y_begin; y < job.y_end; ++y)
        (*b.rowHits)[y].fetch_add(1);
}

std::atomic<int> g_stopAfter{0};
bool stopAfterCount()
{
    return g_stopAfter.fetch_sub(1) <= 0;
}
} // namespace

TEST(RowChunks, EveryRowExactlyOnceWhateverTheChunkAndJobCount)
{
    struct Case { int rows; int chunkRows; int jobs; int expectedChunks; };
    const Case cases[] = {
        {100, 8, 6, 13},  // a shorter last chunk
        {5, 8, 6, 1},     // one chunk larger than the rows
        {7, 1, 64, 7},    // more jobs than chunks
        {1000, 3, 1, 334}, // one job takes every chunk
        {0, 4, 4, 0},
        {9, 0, 0, 9},     // chunk rows and jobs below 1 count as 1
    };
    for (const Case &c : cases) {
        std::vector<std::atomic<int>> hits(c.rows + 3);
        g_hits.rowHits = &hits;
        g_hits.chunkRows = c.chunkRows < 1 ? 1 : c.chunkRows;
        g_badChunks = 0;
        MP_Job job;
        job.block = &g_hits;
        job.y_begin = 3;
        const SRowChunks run = MP_RunRowChunks(countChunk, job, c.rows, c.chunkRows, c.jobs);
        EXPECT_EQ(run.chunks, c.expectedChunks) << c.rows << " rows";
        EXPECT_FALSE(run.stopped);
        EXPECT_EQ(g_badChunks.load(), 0) << c.rows << " rows";
        for (int y = 0; y < c.rows + 3; ++y)
            ASSERT_EQ(hits[y].load(), y < 3 ? 0 : 1) << "row " << y << " of " << c.rows;
    }
    // The default form: chunks of MP_RowChunkSize rows on the thread count.
    for (int rows : {1, 1000}) {
        std::vector<std::atomic<int>> hits(rows + 3);
        g_hits.rowHits = &hits;
        g_hits.chunkRows = MP_RowChunkSize(rows, MP_UI_GetThreadCount());
        g_badChunks = 0;
        MP_Job job;
        job.block = &g_hits;
        job.y_begin = 3;
        const SRowChunks run = MP_RunRowChunksDefault(countChunk, job, rows);
        EXPECT_EQ(run.chunks, (rows + g_hits.chunkRows - 1) / g_hits.chunkRows);
        EXPECT_EQ(g_badChunks.load(), 0);
        for (int y = 0; y < rows + 3; ++y)
            ASSERT_EQ(hits[y].load(), y < 3 ? 0 : 1) << "row " << y << " of " << rows;
    }
}

TEST(RowChunks, AStopLeavesTheRemainingChunksUnwritten)
{
    std::vector<std::atomic<int>> hits(3 + 400);
    g_hits.rowHits = &hits;
    g_hits.chunkRows = 4;
    g_badChunks = 0;
    g_stopAfter = 10; // ten chunks may start, then the flag is up
    MP_Job job;
    job.block = &g_hits;
    job.y_begin = 3;
    const SRowChunks run = MP_RunRowChunks(countChunk, job, 400, 4, 4, stopAfterCount);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.chunks, 10);
    int written = 0;
    for (auto &h : hits) {
        ASSERT_LE(h.load(), 1);
        written += h.load();
    }
    EXPECT_EQ(written, 40);
    EXPECT_EQ(g_badChunks.load(), 0);
}

namespace
{
HitBlock g_inner;
// A band job of an operation that hands out chunks of its own.
void nestedChunks(MP_Job job)
{
    MP_Job inner;
    inner.block = &g_inner;
    inner.y_begin = 3 + 50 * job.y_begin;
    MP_RunRowChunks(countChunk, inner, 50, 4, 3);
}
} // namespace

TEST(RowChunks, ABandJobMayRunChunksOfItsOwn)
{
    std::vector<std::atomic<int>> hits(3 + 4 * 50);
    g_inner.rowHits = &hits;
    g_inner.chunkRows = 4;
    MP_Job outer;
    MP_RunBands(nestedChunks, outer, 4, 4);
    for (int y = 3; y < 3 + 4 * 50; ++y)
        ASSERT_EQ(hits[y].load(), 1) << "row " << y;
}

namespace
{
// Bands of 10, 0 (an empty one), 5, 25 rows after row 3.
int givenEnd(const void *, int chunk)
{
    static const int kEnds[] = {13, 13, 18, 43};
    return kEnds[chunk];
}

std::vector<std::atomic<int>> g_bandRows(43);
std::atomic<int> g_busyBands[4];
std::atomic<int> g_badBands{0};

// Counts the rows and checks that a band runs on one thread at a time, with
// the band index of a job and the template's band_count.
void countInBand(MP_Job job)
{
    if (job.band < 0 || job.band >= 3 || job.band_count != 77 || g_busyBands[job.band].fetch_add(1) != 0)
        g_badBands.fetch_add(1);
    for (int y = job.y_begin; y < job.y_end; ++y)
        g_bandRows[y].fetch_add(1);
    g_busyBands[job.band].fetch_sub(1);
}
} // namespace

TEST(RowChunks, GivenBoundsRunAsTheBandsOfTheJobsThatTakeThem)
{
    for (int jobs : {1, 3}) {
        for (auto &h : g_bandRows)
            h = 0;
        g_badBands = 0;
        MP_Job job;
        job.y_begin = 3;
        job.band_count = 77; // a worker's own use of the field stays untouched
        const SRowChunkSplit split{4, givenEnd, nullptr};
        const SRowChunks run = MP_RunRowChunkSplitInBands(countInBand, job, split, jobs);
        EXPECT_EQ(run.chunks, 3) << "the empty band is neither run nor counted";
        EXPECT_FALSE(run.stopped);
        EXPECT_EQ(g_badBands.load(), 0);
        for (int y = 0; y < 43; ++y)
            ASSERT_EQ(g_bandRows[y].load(), y < 3 ? 0 : 1) << "row " << y << ", " << jobs << " jobs";
    }
}

TEST(RowChunks, EvenChunksRunAsTheBandsOfTheJobsThatTakeThem)
{
    for (int jobs : {1, 3}) {
        for (auto &h : g_bandRows)
            h = 0;
        g_badBands = 0;
        MP_Job job;
        job.y_begin = 3;
        job.band_count = 77;
        const SRowChunks run = MP_RunRowChunksInBands(countInBand, job, 40, 3, jobs);
        EXPECT_EQ(run.chunks, 14);
        EXPECT_EQ(g_badBands.load(), 0);
        for (int y = 0; y < 43; ++y)
            ASSERT_EQ(g_bandRows[y].load(), y < 3 ? 0 : 1) << "row " << y << ", " << jobs << " jobs";
    }
}

TEST(RowChunks, ClearBytesZeroesExactlyItsRange)
{
    // Below the parallel size, a megabyte and a tail, and whole megabytes;
    // started off a word boundary, at one thread and at several. The bytes
    // around the range keep their values.
    const size_t megabyte = size_t(1) << 20;
    const int saved = MP_UI_GetThreadCount();
    for (int threads : {1, 5})
        for (size_t bytes : {size_t(0), size_t(17), 2 * megabyte - 1, 3 * megabyte + 12345, 4 * megabyte}) {
            MP_UI_SetThreadCount(threads);
            std::vector<unsigned char> buffer(bytes + 10, 0xA5);
            MP_MT_ClearBytes(buffer.data() + 3, bytes);
            MP_UI_SetThreadCount(saved);
            const size_t zeros = (size_t)std::count(buffer.begin() + 3, buffer.begin() + 3 + (ptrdiff_t)bytes, 0);
            EXPECT_EQ(zeros, bytes) << bytes << " bytes, " << threads << " threads";
            EXPECT_EQ(std::count(buffer.begin(), buffer.begin() + 3, 0xA5), 3);
            EXPECT_EQ(std::count(buffer.end() - 7, buffer.end(), 0xA5), 7);
        }
}

} // namespace MP_RowChunks_test
