// The report scope: a table kept at one depth comes back when that depth's
// scope ends, not before; runs two levels in put back their own fills first;
// outside every report nothing is copied.
#include "engine/runtime/core/MP_ReportEvents.h"

#include <gtest/gtest.h>

#include <thread>

namespace MP_ReportEvents_test
{
namespace
{
TEST(MP_ReportEvents, KeptTablesComeBackWhenTheirReportEnds)
{
    int table[8] = {1, 1, 1, 1, 1, 1, 1, 1};

    // Outside a report: the fill stays.
    EXPECT_TRUE(MP_KeepTableForOuterRun(table, sizeof table));
    table[0] = 2;
    EXPECT_EQ(MP_ReportEventsDepth(), 0);
    {
        const MP_ReportEventsScope first;
        EXPECT_EQ(MP_ReportEventsDepth(), 1);
        // A nested run fills the table twice; the first keep holds the outer
        // content.
        MP_KeepTableForOuterRun(table, sizeof table);
        table[0] = 3;
        MP_KeepTableForOuterRun(table, sizeof table);
        table[1] = 3;
        {
            const MP_ReportEventsScope second;
            // Two levels in, over part of the table only.
            MP_KeepTableForOuterRun(table + 1, 2 * sizeof(int));
            table[1] = table[2] = 4;
        }
        EXPECT_EQ(table[0], 3);
        EXPECT_EQ(table[1], 3) << "the second level's fill is undone at its own end";
        EXPECT_EQ(table[2], 1);
    }
    EXPECT_EQ(MP_ReportEventsDepth(), 0);
    EXPECT_EQ(table[0], 2);
    EXPECT_EQ(table[1], 1);

    // Another thread's report puts back nothing of this one's.
    {
        const MP_ReportEventsScope report;
        MP_KeepTableForOuterRun(table, sizeof table);
        table[3] = 5;
        std::thread([] { const MP_ReportEventsScope elsewhere; }).join();
        EXPECT_EQ(table[3], 5);
    }
    EXPECT_EQ(table[3], 1);
}
} // namespace
} // namespace MP_ReportEvents_test
