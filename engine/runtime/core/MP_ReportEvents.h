// Events run inside a progress report. On the GUI thread a report lets the
// event loop run, and a timer or slot run there may try to start an engine
// operation. While the reporting operation runs, the operation guard refuses
// any such start (MP_Tasks.h), and its depth is how the guard tells one apart
// from the operation's own nested scopes. Between operations no guard holds,
// and one table outlives its operation (the series' contrast table, read by
// later operations): its owner keeps the content aside when a run started in
// a report fills it and puts it back when that report ends. The ordinary path
// (no report running) costs one thread-local read per fill.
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

// For an owner about to overwrite a process-wide table of `bytes` bytes that
// outlives the operation filling it: inside a report, the content is copied
// aside once per depth and copied back when that depth's scope ends; outside
// every report nothing happens. Returns false when the copy could not be
// made (the table is then left to the run in the report).
bool MP_KeepTableForOuterRun(void *table, size_t bytes);
