// Row bands for the model's own image loops (storage transform, exposure
// geometry): the engine's band pool does the work, so a 24-megapixel save,
// load or turn no longer runs on one core.
#pragma once

#include <functional>

// Calls body(begin, end) for bands of the rows 0..rows-1 on the engine's band
// pool and returns when all have run. The bands form one engine operation on
// task group 0: called from a worker thread while another operation runs, it
// waits for that one to leave. Small loops (or rows <= 0) run on the calling
// thread without the pool. body must not allocate and must write only its
// own rows' data.
void RunRowBands(int rows, const std::function<void(int begin, int end)> &body);
