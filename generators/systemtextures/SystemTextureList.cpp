/*
 * Expands a compact table of numbered file runs into one row per texture file and keeps the slot
 * rules that go with it. BuildList walks kRuns from top to bottom, so the order of the table is
 * the order of the rows. SystemTextureList runs it once, on the first call, and hands the same
 * vector to every caller. The fixed slot ranges at the end repeat numbers from the table, so the
 * two have to change together.
 */
#include "generators/systemtextures/SystemTextureList.h"

#include <cstdio>

namespace
{
// A run: `count` files whose number and slot both count up by one. `digits`
// is the width of the number in the file name.
struct SRun
{
    // The group is needed to tell rows apart by slot: "2d_paper" and "an_paper" both fill 18 to
    // 24, so a slot alone does not identify a row.
    ETextureGroup group;
    const char *prefix;
    int firstNumber;
    // Zero still yields one row, but its file name gets no number.
    int count;
    // Only read when `count` is above zero; shorter numbers are padded with zeros, so 2 turns 7
    // into "07".
    int digits;
    int firstSlot;
    int width;
    int height;
    int kind;
    bool rgb8;
};

using G = ETextureGroup;
// A prefix with a zero count names a single file (no number).
const SRun kRuns[] = {
    {G::Base, "2d_structure", 0, 0, 0, 2, 993, 993, 0, false},
    {G::Base, "2d_cubes", 0, 0, 0, 3, 512, 512, 0, false},
    {G::Base, "2d_Fabric", 1, 7, 2, 4, 512, 512, 0, true},
    {G::Base, "2d_crack", 1, 7, 2, 11, 512, 512, 0, true},
    {G::Base, "2d_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {G::Base, "2d_metal", 1, 7, 2, 25, 512, 512, 0, true},
    {G::Base, "2d_puzzle", 1, 1, 1, 33, 1024, 768, 0, true},
    {G::Base, "2d_puzzle", 2, 1, 1, 34, 768, 1024, 0, true},
    {G::Base, "2d_puzzle", 3, 1, 1, 35, 512, 512, 0, true},
    {G::Base, "2d_puzzle", 4, 1, 1, 36, 1024, 1024, 0, true},
    {G::Base, "2d_puzzle", 5, 1, 1, 37, 1024, 768, 0, true},
    {G::Base, "2d_puzzle", 6, 1, 1, 38, 768, 1024, 0, true},
    {G::Base, "2d_puzzle", 7, 1, 1, 39, 512, 512, 0, true},
    {G::Base, "2d_bubble", 1, 6, 1, 40, 128, 128, 0, false},
    {G::Base, "2d_linen", 1, 7, 2, 46, 512, 512, 0, true},
    {G::Base, "2d_wave", 1, 4, 2, 400, 1024, 1024, 0, true},
    {G::Base, "2d_pbrush", 1, 32, 2, 440, 64, 64, 0, false},
    {G::Base, "2d_chalk", 1, 4, 2, 510, 512, 512, 1, true},
    {G::Base, "2d_theme", 1, 4, 2, 540, 384, 384, 1, false},
    {G::Base, "2d_Aquarell", 1, 16, 2, 770, 128, 128, 0, false},
    {G::Base, "2d_harmonic", 1, 30, 2, 950, 50, 50, 1, false},
    {G::Cd0, "cd0_flag", 1, 32, 2, 360, 1024, 768, 1, true},
    {G::Cd0, "cd0_motiv_", 1, 10, 2, 420, 1024, 768, 1, true},
    {G::Cd2, "cd2_hwmotiv", 1, 18, 2, 480, 1024, 1024, 1, true},
    {G::An, "an_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {G::An, "an_stone", 1, 28, 2, 200, 512, 512, 0, true},
    {G::An, "an_Staub", 1, 7, 2, 61, 512, 512, 0, false},
    {G::An, "an_Bokeh", 1, 32, 2, 68, 64, 64, 0, false},
    {G::An, "an_light", 1, 30, 2, 110, 512, 512, 1, false},
    {G::An, "an_tone", 1, 32, 2, 140, 128, 128, 1, false},
    {G::An, "an_vignette", 1, 21, 2, 240, 320, 320, 1, true},
    {G::An, "an_double", 1, 12, 2, 280, 768, 768, 2, true},
    {G::An, "an_frame", 1, 30, 2, 300, 1024, 1024, 1, true},
    {G::An, "an_obscura", 1, 6, 2, 340, 1024, 1024, 3, true},
    {G::NatLi, "nat_snow", 0, 0, 0, 32, 576, 640, 1, false},
    {G::NatLi, "nat_moon", 0, 0, 0, 1, 1000, 1000, 0, true},
    {G::NatLi, "nat_fog", 1, 8, 2, 520, 512, 512, 1, true},
    {G::NatLi, "li_glow", 1, 24, 2, 600, 1000, 1000, 1, true},
    {G::NatLi, "li_border", 1, 24, 2, 630, 1000, 1000, 1, true},
    {G::NatLi, "li_bokeh", 1, 18, 2, 660, 64, 64, 0, false},
    {G::NatLi, "li_lierr", 1, 10, 2, 680, 1024, 1024, 1, true},
    {G::NatLi, "li_firework", 1, 18, 2, 720, 512, 512, 1, true},
    {G::NatLi, "li_spot", 1, 24, 2, 740, 600, 600, 1, true},
    {G::NatLi, "li_window", 1, 10, 2, 790, 1000, 1000, 1, true},
    {G::NatLi, "li_laser", 1, 12, 2, 930, 1000, 1000, 1, true},
    {G::Grain, "gr_grain", 1, 18, 2, 900, 64, 64, 0, false},
    {G::Structure, "st_port", 0, 7, 2, 1000, 512, 512, 0, true},
    {G::Structure, "st_land", 0, 7, 2, 1007, 512, 512, 0, true},
    {G::Structure, "st_tech", 0, 7, 2, 1014, 512, 512, 0, true},
    {G::Structure, "st_animal", 0, 7, 2, 1021, 512, 512, 0, true},
    {G::Structure, "st_arch", 0, 7, 2, 1028, 512, 512, 0, true},
    {G::Structure, "st_flower", 0, 7, 2, 1035, 512, 512, 0, true},
    {G::Structure, "st_mount", 0, 7, 2, 1042, 512, 512, 0, true},
    {G::Structure, "st_paper", 0, 7, 2, 1049, 512, 512, 0, true},
};

// Turns each run into its rows. The run {"2d_Fabric", 1, 7, 2, 4, ...} gives "2d_Fabric01.dat" in
// slot 4 with index 0, up to "2d_Fabric07.dat" in slot 10 with index 6.
std::vector<SSystemTextureRow> BuildList()
{
    std::vector<SSystemTextureRow> rows;
    for (const SRun &run : kRuns) {
        // Lifts the zero of an unnumbered file to one pass of the loop; the name below still tests
        // run.count itself.
        const int count = run.count > 0 ? run.count : 1;
        for (int i = 0; i < count; ++i) {
            std::string name = run.prefix;
            if (run.count > 0) {
                // Room for seven digits and the terminator; the table needs two at most.
                char number[8];
                std::snprintf(number, sizeof number, "%0*d", run.digits, run.firstNumber + i);
                name += number;
            }
            // The puzzles are single-file runs; their index counts over the seven.
            const int index = run.count == 1 ? run.firstNumber - 1 : i;
            // The prefix is stored next to the full name because the painter is looked up by it. A
            // puzzle shows why index and `i` differ: "2d_puzzle3.dat" has `i` 0 but index 2.
            rows.push_back({run.group, name + ".dat", run.prefix, run.firstNumber + i, index, run.firstSlot + i,
                            run.width, run.height, run.kind, run.rgb8});
        }
    }
    return rows;
}
} // namespace

const std::vector<SSystemTextureRow> &SystemTextureList()
{
    // A local static is built on first use, and C++ lets only one thread build it while others
    // wait. References to its rows stay valid until the program ends, as nothing changes the
    // vector afterwards.
    static const std::vector<SSystemTextureRow> rows = BuildList();
    return rows;
}

std::string SystemTextureBaseName(const SSystemTextureRow &row)
{
    // Cuts the four characters of ".dat", which BuildList puts on every name: "2d_cubes.dat"
    // becomes "2d_cubes". A row made elsewhere must carry an ending of the same length.
    return row.name.substr(0, row.name.size() - 4);
}

bool IsFixedSystemTextureSlot(int slot)
{
    // In the table these are the moon, structure and cubes (1 to 3), the snow (32), the bubbles
    // (40 to 45), the grain (900 to 917) and the eight "st_" runs of seven files (1000 to 1055).
    return (slot >= 1 && slot <= 3) || slot == 32 || (slot >= 40 && slot <= 45) || (slot >= 900 && slot <= 917) ||
           (slot >= 1000 && slot <= 1055);
}
