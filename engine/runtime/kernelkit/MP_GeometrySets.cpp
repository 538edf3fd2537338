// Geometry sets: preparation of the integer distance tables, falloff tables
// and per-row set lists, and the per-pixel opacity read from them.
//
// Distances are kept as d^s in 28-bit fixed point (2^28 = 1.0), so a pixel's
// superellipse radius is the integer sum of a column term and a row term and
// the falloff index is that sum >> 14 (16384 entries). A term of 2^29 marks a
// distance beyond the radius on one axis: any sum with it stays above 2^28 - 1.
#include "engine/runtime/kernelkit/MP_GeometrySets.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace
{
constexpr int kFalloffEntries = 16384;
constexpr int32_t kTermOne = 1 << 28;       // d^s = 1.0
constexpr int32_t kTermOutside = 1 << 29;   // beyond the radius
constexpr int32_t kTermInsideMax = kTermOne - 1;
constexpr int kSetSlots = 8;

// Term table per set: entry 2k the column term of column k, 2k + 1 the row
// term of row k; capacity max(width, height) pairs.
int32_t *g_terms[MP_MAX_GEOMETRYSETS] = {};
int g_termCapacity[MP_MAX_GEOMETRYSETS] = {};

// Falloff per set, indexed by the superellipse radius in 1/16383 steps.
alignas(64) float g_falloff[MP_MAX_GEOMETRYSETS][kFalloffEntries];

// (falloff power, shape power, intensity) each falloff table was built from.
// A prepared shape power is at least 1.002, so the start values never match.
float g_falloffKey[MP_MAX_GEOMETRYSETS][3] = {{-1.0f, 0.0f, 0.0f}};

// Per row: up to 32 set indices and their count, for additive and subtractive
// sets whose vertical extent reaches the row.
uint8_t *g_rowAdd = nullptr;
uint8_t *g_rowSub = nullptr;
int32_t *g_rowAddCount = nullptr;
int32_t *g_rowSubCount = nullptr;
int g_rowCapacity = 0;

struct GeometryJobBlock : KernelJobBlock
{
    int set = 0;
    int width = 0;
    float reciprocalRadius = 0.0f; // P1 or P2
    float centre = 0.0f;           // P6 or P7, pixels
    float shapePower = 0.0f;       // P4
    float falloffPower = 0.0f;     // P3
    float intensity = 0.0f;        // P5
    bool wrap = false;             // panorama: columns wrap around
    const MP_Params *params = nullptr;
};
GeometryJobBlock g_geometrySetsBlock;

int32_t distanceTerm(float d, float shapePower)
{
    // Prepared slots always give 0 <= d and d^s <= 1. A record whose slots lie
    // outside the sliders' ranges (negative radius or exponent) can give a
    // negative d, NaN or a power above 1; converted, those would be undefined
    // and could index the falloff table below its start, so they count as
    // outside.
    if (d >= 0.0f && d <= 1.0f) {
        const float v = powf(d, shapePower);
        if (v >= 0.0f && v <= 1.0f)
            return (int32_t)(v * 268435456.0f); // 2^28
    }
    return kTermOutside;
}

// Falloff entries [y_begin, y_end): opacity at normalised radius k / 16383.
void jobFalloff(MP_Job job)
{
    const GeometryJobBlock &b = job.blockAs<GeometryJobBlock>();
    const float c = 1.0f / 16383.0f;
    const float q = 1.0f / (b.shapePower * 0.08f + 0.92f);
    float *table = g_falloff[b.set];
    for (int k = job.y_begin; k < job.y_end; ++k) {
        // k * c can round a hair above 1 at the last entry; the base of the
        // falloff power must not turn negative (a NaN entry).
        const float base = std::max(0.0f, 1.0f - powf((float)k * c, q));
        table[k] = powf(base, b.falloffPower) * b.intensity;
    }
}

// Column terms for columns [y_begin, y_end) (the band helper counts "rows").
void jobColumnTerms(MP_Job job)
{
    const GeometryJobBlock &b = job.blockAs<GeometryJobBlock>();
    int32_t *terms = g_terms[b.set];
    const float w = (float)b.width;
    for (int x = job.y_begin; x < job.y_end; ++x) {
        float dist = std::fabs((float)x - b.centre);
        if (b.wrap) {
            dist = std::min(dist, std::fabs((float)x - w - b.centre));
            dist = std::min(dist, std::fabs((float)x + w - b.centre));
        }
        terms[2 * x] = distanceTerm(dist * b.reciprocalRadius, b.shapePower);
    }
}

// Row terms for rows [y_begin, y_end); rows never wrap.
void jobRowTerms(MP_Job job)
{
    const GeometryJobBlock &b = job.blockAs<GeometryJobBlock>();
    int32_t *terms = g_terms[b.set];
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const float dist = std::fabs((float)y - b.centre);
        terms[2 * y + 1] = distanceTerm(dist * b.reciprocalRadius, b.shapePower);
    }
}

// Row lists for rows [y_begin, y_end), in the order of the record's index lists.
void jobRowLists(MP_Job job)
{
    const MP_Params &p = *job.blockAs<GeometryJobBlock>().params;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        int32_t n = 0;
        for (int i = 0; i < p.geometry_addam; ++i) {
            const int s = p.geometry_addidx[i];
            if (g_terms[s][2 * y + 1] <= kTermInsideMax)
                g_rowAdd[(size_t)y * MP_MAX_GEOMETRYSETS + n++] = (uint8_t)s;
        }
        g_rowAddCount[y] = n;
        n = 0;
        for (int i = 0; i < p.geometry_subam; ++i) {
            const int s = p.geometry_subidx[i];
            if (g_terms[s][2 * y + 1] <= kTermInsideMax)
                g_rowSub[(size_t)y * MP_MAX_GEOMETRYSETS + n++] = (uint8_t)s;
        }
        g_rowSubCount[y] = n;
    }
}

void runSplit(MP_JobWorker worker, int count)
{
    MP_Job job;
    job.block = &g_geometrySetsBlock;
    MP_RunBands(worker, job, count, std::min(16, MP_UI_GetThreadCount()));
}

// Largest opacity among the listed sets that contain (x, y), or -1.
float strongestSet(const uint8_t *list, int count, int x, int y)
{
    float best = -1.0f;
    for (int i = 0; i < count; ++i) {
        const int32_t *terms = g_terms[list[i]];
        int32_t t = terms[2 * x];
        if (t > kTermInsideMax)
            continue;
        t += terms[2 * y + 1];
        if (t > kTermInsideMax)
            continue;
        const float v = g_falloff[list[i]][t >> 14];
        if (v > best)
            best = v;
    }
    return best;
}
// Frees the tables and sets their capacities to 0.
void releaseCurrentTables()
{
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        delete[] g_terms[s];
        g_terms[s] = nullptr;
        g_termCapacity[s] = 0;
    }
    delete[] g_rowAdd;
    delete[] g_rowSub;
    delete[] g_rowAddCount;
    delete[] g_rowSubCount;
    g_rowAdd = g_rowSub = nullptr;
    g_rowAddCount = g_rowSubCount = nullptr;
    g_rowCapacity = 0;
}

} // namespace

int MP_allocGeometryTables(int width, int height)
{
    const int extent = std::max(width, height);
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        if (extent <= g_termCapacity[s])
            continue;
        delete[] g_terms[s];
        g_terms[s] = new (std::nothrow) int32_t[(size_t)extent * 2];
        g_termCapacity[s] = extent;
        if (!g_terms[s]) {
            releaseCurrentTables();
            return MP_OUTOFMEMORY;
        }
    }
    if (height > g_rowCapacity) {
        delete[] g_rowAdd;
        delete[] g_rowSub;
        delete[] g_rowAddCount;
        delete[] g_rowSubCount;
        g_rowAdd = new (std::nothrow) uint8_t[(size_t)height * MP_MAX_GEOMETRYSETS];
        g_rowSub = new (std::nothrow) uint8_t[(size_t)height * MP_MAX_GEOMETRYSETS];
        g_rowAddCount = new (std::nothrow) int32_t[(size_t)height];
        g_rowSubCount = new (std::nothrow) int32_t[(size_t)height];
        g_rowCapacity = height;
        if (!g_rowAdd || !g_rowSub || !g_rowAddCount || !g_rowSubCount) {
            releaseCurrentTables();
            return MP_OUTOFMEMORY;
        }
    }
    return MP_SUCCESS;
}

void MP_releaseGeometryTables()
{
    // The tables in use are the only ones: no run starts inside another's
    // report (MP_Tasks.h), so none waits for tables of its own to come back.
    // The falloff tables are static and stay valid together with their keys.
    releaseCurrentTables();
}

int MP_prepareGeometrySets(int width, int height, int row, MP_Params *params)
{
    // The door before the tables are grown or a falloff key is taken: a
    // refused call whose bands never ran must not leave a key that says its
    // table was filled.
    const MP_EngineOperationScope operation(0, "MP_prepareGeometrySets");
    if (operation.Refused())
        return MP_NESTEDRUN;
    if (!params || row < 0 || row >= MP_MAX_PARAMETER)
        return MP_ZEROPOINTER;
    params->geometry_needed = 0;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;

    // 1. Tables. Without them no opacity can be read: the record then says
    // that no set is active and the caller learns why.
    const int allocated = MP_allocGeometryTables(width, height);
    if (allocated != MP_SUCCESS)
        return allocated;

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    int active = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        float *slot = &params->p[row][kSetSlots * i];
        if (slot[0] == 0.0f)
            continue;
        // 2.1 Index lists; directions other than 1 and 2 count but join neither.
        ++active;
        if (slot[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (slot[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;

        // 2.2 Fractions become pixels, reciprocal radii and powers.
        slot[1] = 1.0f / ((slot[1] * 0.999f + 0.001f) * (float)width);
        slot[2] = 1.0f / ((slot[2] * 0.999f + 0.001f) * (float)height);
        slot[3] = (1.0f - slot[3]) * 1.999f + 0.001f;
        const float f = slot[4] * 0.999f + 0.001f;
        if (f < 0.5f) {
            slot[4] = 2.0f * f + 1.0f;
        } else {
            const float g = (f - 0.5f) * 8.0f;
            slot[4] = g * g + 2.0f;
        }
        slot[6] = slot[6] * (float)width;
        slot[7] = slot[7] * (float)height;

        g_geometrySetsBlock.set = i;
        g_geometrySetsBlock.falloffPower = slot[3];
        g_geometrySetsBlock.shapePower = slot[4];
        g_geometrySetsBlock.intensity = slot[5];

        // 2.3 Falloff table, only when its defining values changed. The key
        // is compared by its bits: a set of a record from a file may hold
        // NaN, which never equals itself, and a value comparison then refilled
        // the table (32768 powers) at every preparation, for every set.
        float *key = g_falloffKey[i];
        const float values[3] = {slot[3], slot[4], slot[5]};
        if (std::memcmp(key, values, sizeof values) != 0) {
            std::memcpy(key, values, sizeof values);
            runSplit(jobFalloff, kFalloffEntries);
        }

        // 2.4 Column terms, wrapped in panorama mode.
        g_geometrySetsBlock.width = width;
        g_geometrySetsBlock.reciprocalRadius = slot[1];
        g_geometrySetsBlock.centre = slot[6];
        g_geometrySetsBlock.wrap = panorama;
        runSplit(jobColumnTerms, width);

        // 2.5 Row terms.
        g_geometrySetsBlock.reciprocalRadius = slot[2];
        g_geometrySetsBlock.centre = slot[7];
        g_geometrySetsBlock.wrap = false;
        runSplit(jobRowTerms, height);
    }

    // 3. Without an active set every pixel takes the full effect.
    params->geometry_needed = active;
    if (active == 0)
        return MP_SUCCESS;

    // 4. Row lists.
    g_geometrySetsBlock.params = params;
    runSplit(jobRowLists, height);
    return MP_SUCCESS;
}

float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int row, const MP_Params *params)
{
    const size_t listAt = (size_t)y * MP_MAX_GEOMETRYSETS;
    float add = strongestSet(g_rowAdd + listAt, g_rowAddCount[y], x, y);
    const float sub = strongestSet(g_rowSub + listAt, g_rowSubCount[y], x, y);
    // Outside every additive set: nothing happens when there are additive
    // sets, everything happens when there are only subtractive ones.
    if (add < 0.0f)
        add = params->geometry_addam > 0 ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < 0.0025f)
        return 0.0f;
    if (add > 1.0f)
        return 1.0f;
    return add;
}

float *MP_calcGeometryMethodBlend(float *result, const float *source, float *effect, float opacity)
{
    for (int c = 0; c < 3; ++c) {
        effect[c] = (1.0f - opacity) * source[c] + opacity * effect[c];
        result[c] = effect[c];
    }
    return result;
}
