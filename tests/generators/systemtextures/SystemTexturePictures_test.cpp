// The painters of the system textures: what a kernel would get wrong without
// a visible failure. Seams that do not wrap show as lines in every tiled
// overlay; a normal map off level 128 tilts the whole relief; a stamp that
// touches its border leaves edges when scaled; a dust atlas whose ground is
// below 65000 dusts the whole picture; a cube outside its extent is cut off.
#include "generators/systemtextures/SystemTexturePictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace SystemTexturePictures_test
{
namespace
{
// An unknown name is recorded as a failure, then the first row is returned so that the caller
// still has a real row to work on. The test goes on but can no longer pass.
const SSystemTextureRow &Row(const std::string &name)
{
    for (const SSystemTextureRow &row : SystemTextureList())
        if (row.name == name)
            return row;
    ADD_FAILURE() << name;
    return SystemTextureList().front();
}

int At(const SSystemTextureRow &row, const std::vector<uint16_t> &p, int x, int y, int c)
{
    // Pixels lie row by row with three values each. At width 512, x 2, y 1 and channel 1 give (512
    // + 2) * 3 + 1 = index 1543.
    return p[((size_t)y * row.width + x) * 3 + c];
}

// Mean step between neighbouring columns inside the picture, and across the
// seam from the last column to the first (likewise for rows).
void Steps(const SSystemTextureRow &row, const std::vector<uint16_t> &p, int c, bool columns, double &inside,
           double &seam)
{
    const int along = columns ? row.width : row.height, other = columns ? row.height : row.width;
    // The lambda swaps the axes, so one pair of loops measures steps between columns or between
    // rows.
    auto value = [&](int a, int o) { return columns ? At(row, p, a, o, c) : At(row, p, o, a, c); };
    double sum = 0.0, seamSum = 0.0;
    for (int o = 0; o < other; ++o) {
        for (int a = 1; a < along; ++a)
            sum += std::abs(value(a, o) - value(a - 1, o));
        seamSum += std::abs(value(0, o) - value(along - 1, o));
    }
    // Each line has along - 1 inner steps but one seam step. A picture 4 wide and 3 high, measured
    // by columns, averages 9 inner steps and 3 seam steps.
    inside = sum / ((double)other * (along - 1));
    seam = seamSum / other;
}

double ChannelMean(const SSystemTextureRow &row, const std::vector<uint16_t> &p, int c)
{
    double sum = 0.0;
    for (size_t i = c; i < p.size(); i += 3)
        sum += p[i];
    return sum / ((double)row.width * row.height);
}
} // namespace

TEST(SystemTexturePictures, SamePixelsWithAnyThreadCount)
{
    // One row of each painter kind, small and odd sizes among them.
    for (const char *name : {"2d_structure.dat", "2d_cubes.dat", "2d_puzzle2.dat", "an_Staub03.dat", "nat_snow.dat",
                             "st_arch02.dat", "2d_harmonic07.dat", "gr_grain05.dat"}) {
        const SSystemTextureRow &row = Row(name);
        // The single-threaded picture is the reference and the compare is exact, so a painter
        // whose random values or rounding depend on how the work is split fails.
        EXPECT_TRUE(MakeSystemTexture(row, 1) == MakeSystemTexture(row, 3)) << name;
    }
}

TEST(SystemTexturePictures, SurfacesWrapWithoutSeams)
{
    for (const char *name : {"2d_structure.dat", "2d_Fabric03.dat", "2d_crack01.dat", "2d_paper02.dat",
                             "2d_linen05.dat", "2d_metal02.dat", "2d_puzzle1.dat", "2d_wave02.dat", "an_stone07.dat",
                             "2d_chalk02.dat", "nat_fog03.dat", "st_mount04.dat", "an_light02.dat"}) {
        const SSystemTextureRow &row = Row(name);
        const std::vector<uint16_t> p = MakeSystemTexture(row, 4);
        for (bool columns : {true, false}) {
            double inside = 0.0, seam = 0.0;
            Steps(row, p, 1, columns, inside, seam);
            // One 8-bit level is 257 in 16 bits, so the seam may be twice the usual step plus two
            // levels. With an inside mean of 300 the limit is 600 + 514 = 1114; the fixed part
            // keeps very smooth pictures from failing on rounding.
            EXPECT_LE(seam, 2.0 * inside + 2.0 * 257) << name << (columns ? " left/right" : " top/bottom");
        }
    }
}

TEST(SystemTexturePictures, NormalMapsAndDetailsSitAtLevel128)
{
    for (const char *name : {"2d_metal01.dat", "2d_metal06.dat", "2d_puzzle4.dat", "2d_wave03.dat"}) {
        const SSystemTextureRow &row = Row(name);
        const std::vector<uint16_t> p = MakeSystemTexture(row, 4);
        // Dividing by 257 turns 16-bit values into 8-bit levels, so 32896 becomes 128. Only red
        // and green hold the sideways tilt in a normal map; blue points out of the surface and is
        // not centred.
        for (int c = 0; c < 2; ++c)
            EXPECT_NEAR(ChannelMean(row, p, c) / 257.0, 128.0, 2.0) << name << " channel " << c;
    }
    for (const char *name : {"st_port00.dat", "st_tech06.dat", "st_arch03.dat", "st_mount06.dat"}) {
        const SSystemTextureRow &row = Row(name);
        // Centred to within one 8-bit step (rounding and clipped extremes).
        EXPECT_NEAR(ChannelMean(row, MakeSystemTexture(row, 4), 1) / 257.0, 128.0, 1.0) << name;
    }
}

TEST(SystemTexturePictures, StampsKeepAnEmptyBorder)
{
    for (const SSystemTextureRow &row : SystemTextureList()) {
        // Stamps are picked by slot, both ends included, so a new stamp range has to be added here
        // to be checked.
        const bool stamp = (row.slot >= 68 && row.slot <= 99) || (row.slot >= 440 && row.slot <= 471) ||
                           (row.slot >= 660 && row.slot <= 677) || (row.slot >= 770 && row.slot <= 785) ||
                           (row.slot >= 900 && row.slot <= 917);
        if (!stamp)
            continue;
        const std::vector<uint16_t> p = MakeSystemTexture(row, 1);
        int border = 0, shape = 0;
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.width; ++x) {
                const bool edge = x < 2 || y < 2 || x >= row.width - 2 || y >= row.height - 2;
                (edge ? border : shape) += At(row, p, x, y, 1) > 0;
            }
        EXPECT_EQ(border, 0) << row.name;
        // For a 64 x 64 stamp the edge takes 496 pixels, and more than 81 of the others must be
        // lit in green.
        EXPECT_GT(shape, row.width * row.height / 50) << row.name << ": a shape in green";
    }
}

TEST(SystemTexturePictures, DustSpecksLieOnAGroundAbove65000)
{
    for (int n = 1; n <= 7; ++n) {
        const SSystemTextureRow &row = Row("an_Staub0" + std::to_string(n) + ".dat");
        const std::vector<uint16_t> p = MakeSystemTexture(row, 2);
        // Every one of the 4 x 4 tiles has ground and specks; its corner is ground.
        for (int tile = 0; tile < 16; ++tile) {
            // Tiles are numbered row by row: tile 6 is column 2, row 1, so left is 256 and top is
            // 128.
            const int left = (tile % 4) * 128, top = (tile / 4) * 128;
            int specks = 0;
            for (int y = top; y < top + 128; ++y)
                for (int x = left; x < left + 128; ++x)
                    specks += At(row, p, x, y, 1) < 65000;
            EXPECT_GT(specks, 0) << row.name << " tile " << tile;
            EXPECT_LT(specks, 128 * 128 / 4) << row.name << " tile " << tile;
            EXPECT_GE(At(row, p, left, top, 1), 65000) << row.name << " tile " << tile;
        }
    }
}

TEST(SystemTexturePictures, CubesStayInsideTheirExtent)
{
    const SSystemTextureRow &row = Row("2d_cubes.dat");
    const std::vector<uint16_t> p = MakeSystemTexture(row, 2);
    for (int s = 1; s <= 8; ++s) {
        // Band s is 64 rows high and holds one cube n pixels across: s 1 gives 6 at row 0, s 8
        // gives 34 at row 448.
        const int n = 4 * s + 2, top = 64 * (s - 1);
        // The extents start beyond the range, so a band with no lit pixel keeps right and bottom
        // at -1 and fails below.
        int left = row.width, right = -1, bottom = -1, topmost = 64;
        bool faces[3] = {false, false, false};
        for (int y = top; y < top + 64; ++y)
            for (int x = 0; x < row.width; ++x) {
                const int v = At(row, p, x, y, 1);
                if (v == 0)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                topmost = std::min(topmost, y - top);
                bottom = std::max(bottom, y - top);
                faces[0] |= v == 65535;
                faces[1] |= v == 43690;
                faces[2] |= v == 29000;
                EXPECT_TRUE(v == 65535 || v == 43690 || v == 29000) << "band " << s << ": only the three faces";
            }
        EXPECT_EQ(left, 0) << s;
        EXPECT_EQ(right, n - 1) << s;
        EXPECT_EQ(topmost, 0) << s;
        EXPECT_EQ(bottom, n - 1) << s;
        EXPECT_TRUE(faces[0] && faces[1] && faces[2]) << s;
    }
}

TEST(SystemTexturePictures, SnowFlakesStayInsideTheMarginTheKernelDraws)
{
    const SSystemTextureRow &row = Row("nat_snow.dat");
    const std::vector<uint16_t> p = MakeSystemTexture(row, 2);
    for (int t = 0; t < 10; ++t) {
        // The margin grows by 3 pixels a size; at size 2 it is 6, so only columns and rows 6 to 57
        // may hold the flake.
        const int margin = std::min(3 * t, 31);
        for (int column = 0; column < 8; ++column) {
            int outside = 0, inside = 0;
            for (int j = 0; j < 64; ++j)
                for (int i = 0; i < 64; ++i) {
                    const int v = At(row, p, 64 * column + i, 64 * t + j, 1);
                    const bool drawn = i >= margin && i < 64 - margin && j >= margin && j <= 63 - margin;
                    (drawn ? inside : outside) += v > 0;
                }
            EXPECT_EQ(outside, 0) << "size " << t << " flake " << column;
            EXPECT_GT(inside, 0) << "size " << t << " flake " << column;
        }
        // Columns 0 to 7 hold flakes and the ninth, from x 512, holds the mask; its centre pixel
        // is sampled.
        EXPECT_GT(At(row, p, 512 + 32, 64 * t + 32, 1), 30000) << "mask " << t << " bright in its middle";
    }
}

} // namespace SystemTexturePictures_test
