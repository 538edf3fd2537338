// Events run inside a progress report. On the GUI thread a report lets the
// event loop run, and a timer or slot run there may start a second engine
// operation while the reporting one is between its passes. Each call keeps
// its blocks and buffers to itself, but some tables are process-wide: an
// operation fills them once and reads them through all its passes. Their
// owners keep the outer operation's content aside when a nested one fills
// them and put it back when the report that ran the nested operation ends.
// The ordinary path (no report running) costs one thread-local read per fill.
#pragma once

#include <cstddef>

// Marks the events a progress report runs (the sink's processEvents, or a
// test's nested run). Scopes nest; the depth is per thread.
class MP_ReportEventsScope
{
public:
    MP_ReportEventsScope();
    ~MP_ReportEventsScope();
    MP_ReportEventsScope(const MP_ReportEventsScope &) = delete;
    MP_ReportEventsScope &operator=(const MP_ReportEventsScope &) = delete;
};

// Scopes open on this thread: 0 outside every report.
int MP_ReportEventsDepth();

// Calls `hook` on the thread whose scope ends, after the depth has dropped to
// `depthLeft`. Safe to call during static initialisation.
void MP_OnReportEventsEnd(void (*hook)(int depthLeft));

// For an owner about to overwrite a process-wide table of `bytes` bytes
// (its cache keys as well, so that they stay true to the content): inside a
// report, the content is copied aside once per depth and copied back when
// that depth's scope ends; outside every report nothing happens. Returns
// false when the copy could not be made (the table is then left to the
// nested operation, as before).
bool MP_KeepTableForOuterRun(void *table, size_t bytes);

// The core's work tables (MP_Tables.h: MP_SharedLut, 2, 3 and Wide), kept as
// above, for a kernel that fills them and reads them across its reports.
void MP_KeepSharedLutsForOuterRun();
