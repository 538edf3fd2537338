// The clamped signed box blur with its radius and pass count read from a
// parameter record, on the calling thread: the alignment workers smooth their
// weight maps with it, several at once.
#pragma once

#include "engine/runtime/core/MP_Params.h"

#include <cstdint>

// Box blur with clamped edges: trunc(p[1][0]) passes, each of radius
// n = trunc(p[0][0] / p[1][0]) (cut to width - 1), window 2n + 1, value =
// (trunc(65536 / (2n + 1)) x (S >> 8)) >> 8 with arithmetic shifts. Source
// and destination may be one plane; later passes read the destination, so
// the passes compound in place and out of place alike. `unused` and
// `tempBytesPerElement` are accepted for the callers (the temporary is always
// a signed 16-bit plane). Returns MP_SUCCESS (also when n or the pass count
// is not above 0, nothing written), MP_OUTOFMEMORY (nothing written) or
// MP_ZEROPOINTER for a missing plane or record.
int MP_BoxBlurByParams(int width, int height, const int16_t *source, int16_t *destination, int unused,
                       int tempBytesPerElement, const MP_Params *params);
