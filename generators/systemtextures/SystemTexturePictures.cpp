/*
 * Produces the pixels of one list row and a checksum over them. MakeSystemTexture looks up the
 * painter by the row's run name, splits the height into bands and lets PaintRows fill each band on
 * its own thread. Painters deliver floats, which Quantise turns into 16-bit values. Rows of the
 * "st_" family get a final pass over the finished picture that centres their green channel.
 */
#include "generators/systemtextures/SystemTexturePictures.h"

#include "generators/systemtextures/PainterKit.h"

#include <cmath>
#include <cstring>
#include <thread>

namespace
{
struct SPainterEntry
{
    // Matched as a prefix, so the single entry "st_" serves all eight "st_" runs. If one entry
    // ever begins another, the longer one has to stand first.
    const char *run;
    TexPainter painter;
};

// Each run of the list and the painter that draws it.
const SPainterEntry kPainters[] = {
    {"2d_structure", PaintGlassRelief}, {"2d_cubes", PaintCubes},
    {"2d_Fabric", PaintFabric},         {"2d_crack", PaintCrack},
    {"2d_paper", PaintPaper},           {"an_paper", PaintPaper},
    {"2d_metal", PaintMetal},           {"2d_puzzle", PaintPuzzle},
    {"2d_bubble", PaintBubble},         {"2d_linen", PaintLinen},
    {"2d_wave", PaintWave},             {"2d_pbrush", PaintBrushTip},
    {"2d_chalk", PaintChalk},           {"2d_theme", PaintThemeSheet},
    {"2d_Aquarell", PaintWatercolour},  {"2d_harmonic", PaintHarmonic},
    {"cd0_flag", PaintFlag},            {"cd0_motiv_", PaintMotif},
    {"cd2_hwmotiv", PaintMotif},        {"an_stone", PaintStone},
    {"an_Staub", PaintDust},            {"an_Bokeh", PaintApertureBokeh},
    {"an_light", PaintColourLight},     {"an_tone", PaintToneGradient},
    {"an_vignette", PaintVignette},     {"an_double", PaintDoubleScene},
    {"an_frame", PaintFilmFrame},       {"an_obscura", PaintProjection},
    {"nat_snow", PaintSnowAtlas},       {"nat_moon", PaintMoon},
    {"nat_fog", PaintFog},              {"li_glow", PaintGlow},
    {"li_border", PaintBorderLight},    {"li_bokeh", PaintLightBokeh},
    {"li_lierr", PaintLightLeak},       {"li_firework", PaintFirework},
    {"li_spot", PaintSpot},             {"li_window", PaintWindowLight},
    {"li_laser", PaintLaser},           {"gr_grain", PaintGrainClump},
    {"st_", PaintDetail},
};

// Returns the first entry whose text begins `run`, or null when none does; MakeSystemTexture then
// leaves the picture black.
TexPainter FindPainter(const std::string &run)
{
    for (const SPainterEntry &entry : kPainters)
        if (run.compare(0, std::strlen(entry.run), entry.run) == 0)
            return entry.painter;
    return nullptr;
}

uint16_t Quantise(float v, bool rgb8)
{
    // Limiting first keeps a value above 1 from wrapping round in the 16-bit result.
    v = Clamp01(v);
    // Multiplying by 257 puts the 8-bit value in both bytes: 0.5 rounds to 128 and is stored as
    // 32896, or 0x8080.
    if (rgb8)
        return (uint16_t)(std::lround(v * 255.0f) * 257);
    return (uint16_t)std::lround(v * 65535.0f);
}

// Draws the rows from `first` up to but not including `end`. Bands do not overlap, so threads can
// write to the same buffer without a lock.
void PaintRows(const STexContext &c, TexPainter painter, int first, int end, uint16_t *pixels)
{
    std::vector<float> rgb((size_t)c.width * 3);
    for (int y = first; y < end; ++y) {
        // The buffer is reused for the whole band; clearing it stops values of the previous row
        // from showing where a painter writes nothing.
        std::fill(rgb.begin(), rgb.end(), 0.0f);
        painter(c, y, rgb.data());
        uint16_t *out = pixels + (size_t)y * c.width * 3;
        for (size_t i = 0; i < rgb.size(); ++i)
            out[i] = Quantise(rgb[i], c.row->rgb8);
    }
}
// The micro structure adds green minus 128 to the picture, so its details
// must average to 128 exactly or they would brighten or darken it. The
// shift is a whole 8-bit step; the sum is taken after all rows are drawn.
void CentreGreen(const SSystemTextureRow &row, std::vector<uint16_t> &pixels)
{
    int64_t sum = 0;
    const int64_t count = (int64_t)row.width * row.height;
    for (int64_t i = 0; i < count; ++i)
        sum += pixels[(size_t)i * 3 + 1] >> 8;
    // Adding half the count rounds the mean to the nearest step. A mean of 130.4 counts as 130, so
    // every green value moves down by 2.
    const int shift = 128 - (int)((sum + count / 2) / count);
    for (int64_t i = 0; i < count; ++i) {
        int v = (pixels[(size_t)i * 3 + 1] >> 8) + shift;
        // Values near the ends could leave the byte range after the shift.
        v = v < 0 ? 0 : (v > 255 ? 255 : v);
        pixels[(size_t)i * 3 + 1] = (uint16_t)(v * 257);
    }
}
} // namespace

std::vector<uint16_t> MakeSystemTexture(const SSystemTextureRow &row, int threads)
{
    std::vector<uint16_t> pixels((size_t)row.width * row.height * 3, 0);
    const TexPainter painter = FindPainter(row.run);
    if (!painter)
        return pixels;
    // The context points to `row` and lives on this stack, so the workers must be joined before
    // the function returns. The seed comes from the file name, so renaming a file changes it.
    const STexContext c{&row, row.width, row.height, row.index, TextureSeed(row.name.c_str())};
    // At least one thread, and no more than there are rows, so no band is empty.
    threads = threads < 1 ? 1 : (threads > row.height ? row.height : threads);
    std::vector<std::thread> workers;
    // Each band starts where the one before ends, even when the height does not divide evenly: 993
    // rows on 4 threads split at 248, 496 and 744. The calling thread takes the first band itself.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(PaintRows, std::cref(c), painter, row.height * t / threads,
                             row.height * (t + 1) / threads, pixels.data());
    PaintRows(c, painter, 0, row.height / threads, pixels.data());
    for (std::thread &worker : workers)
        worker.join();
    if (row.run.compare(0, 3, "st_") == 0)
        CentreGreen(row, pixels);
    return pixels;
}

uint64_t SystemTextureChecksum(const SSystemTextureRow &row, const std::vector<uint16_t> &pixels)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : pixels) {
        // Both bytes of an 8-bit row are equal, so one of them carries everything.
        if (row.rgb8)
            h = (h ^ (uint8_t)(v >> 8)) * 1099511628211ull;
        else {
            // Low byte before high byte by shifting, so the result does not depend on the
            // machine's byte order.
            h = (h ^ (uint8_t)(v & 0xff)) * 1099511628211ull;
            h = (h ^ (uint8_t)(v >> 8)) * 1099511628211ull;
        }
    }
    return h;
}
