// Geometry sets: up to 32 soft-edged superelliptic regions that restrict an
// operator to parts of the image. A driver prepares the sets of its parameter
// row once before its bands start and then asks for the opacity per pixel; the
// per-pixel cost is a few integer additions and one table read per set.
#pragma once

#include "engine/runtime/core/MP_Params.h"

// Rewrites the set slots of parameter row `row` in place (fractions become
// pixels, reciprocal radii and powers), fills the header fields geometry_needed,
// geometry_addidx/addam, geometry_subidx/subam and the process-wide tables.
// A record must be prepared only once. The tables belong to the running
// operation until it has left: no other starts inside its progress reports
// (MP_Tasks.h).
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when the tables could not be grown
// (geometry_needed is then 0), or MP_NESTEDRUN with the record and the tables
// untouched when the engine refused the call (started inside a progress
// report of the operation running on this thread).
int MP_prepareGeometrySets(int width, int height, int row, MP_Params *params);

// Opacity 0..1 at pixel (x, y) from the tables of the last preparation. Reads
// only geometry_addam of the record; sizex, sizey and row are accepted for the
// device form's signature and not used.
float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, const MP_Params *params);

// effect[c] = (1 - opacity) * source[c] + opacity * effect[c] for three channels,
// copied to result; returns result.
float *MP_calcGeometryMethodBlend(float *result, const float *source, float *effect, float opacity);

// Grows the term tables and row lists to width x height (they never shrink).
// Returns MP_SUCCESS or MP_OUTOFMEMORY (the tables in use are then released).
int MP_allocGeometryTables(int width, int height);

// Frees the term tables and row lists and sets their capacities to 0
// (engine start/exit).
void MP_releaseGeometryTables();
