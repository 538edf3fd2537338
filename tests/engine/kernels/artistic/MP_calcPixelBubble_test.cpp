// The bubble grid against a slow reference that asks, for every pixel, each
// cell in turn whether its sphere covers the pixel and keeps the highest
// surface (the first of equals): the spheres' radii from the cells'
// brightness (a black cell's too), their colours between the cell mean and
// the pixels under them, black where none lies; then the blended renderer at
// half opacity against the plain one.
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace MP_calcPixelBubble_test
{
namespace
{
using testsupport::ImageRGB16;

// Zeroes the whole record before setting fields, so any parameter the kernel reads beyond these
// five is 0 in every run. Opacity is given in percent, not as a fraction, and the default of 100
// leaves nothing of the source in the result.
std::unique_ptr<MP_Params> record(float raster, float structure, float lightX, float lightY,
                                  float opacityPercent = 100.0f)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = raster;
    params->p[1][0] = structure;
    params->p[2][0] = lightX;
    params->p[2][1] = lightY;
    params->p[3][1] = opacityPercent;
    return params;
}

// Hands the status back instead of checking it, so each test can stop on a failure before
// comparing pixels. The caller owns `out` and may fill it beforehand to see which samples get
// written.
int run(const MP_Params &base, const ImageRGB16 &source, ImageRGB16 &out)
{
    // The kernel takes a non-const record, so it gets its own copy and the caller's record can
    // still be passed to reference() unchanged.
    auto params = std::make_unique<MP_Params>(base);
    return MP_calcPixelBubble(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                              params.get());
}

// One grid cell with its sphere. The mean is in 0..1, the radius in pixels, and the window x0..x1,
// y0..y1 is half open and already cut to the image. A sphere shows only inside its window, even
// where its radius reaches further.
struct Cell
{
    float mean[3];
    float rad;
    int cx, cy, x0, x1, y0, y1;
};

// The plain rendering, pixel by pixel. `covered` tells where a sphere lies.
ImageRGB16 reference(const ImageRGB16 &img, const MP_Params &p, std::vector<bool> &covered)
{
    const int W = img.width, H = img.height;
    // The float c scales the radii while the truncated ci sets the grid step, so the two differ.
    // With a shorter side of 36 and raster 1, c is 4.8 and ci is 4. Raster 0 gives 3 for both.
    const float c = (float)std::min(W, H) * p.p[0][0] * 0.05f + 3.0f;
    const int ci = (int)(c + 0.05f);
    std::vector<Cell> cells;
    for (int y = 0; y < H; y += ci)
        for (int x = 0; x < W; x += ci) {
            // Cells at the right and bottom edge are cut short. Their mean divides by the pixels
            // they really hold, and their centre is the middle of the cut cell: at width 41 and
            // step 3 the last cell spans 39..41 and is centred on column 40.
            const int xe = std::min(W, x + ci), ye = std::min(H, y + ci);
            Cell cell{};
            double sum[3] = {0, 0, 0};
            for (int py = y; py < ye; ++py)
                for (int px = x; px < xe; ++px)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += img.at(px, py, k);
            for (int k = 0; k < 3; ++k)
                cell.mean[k] = (float)sum[k] * (1.0f / 65535.0f) / (float)((xe - x) * (ye - y));
            // The radius runs from 0.167 c for a black cell to 1.167 c for a white one. At c = 3
            // that is 0.49995 and 3.49965, so a black cell's sphere covers just its centre pixel.
            cell.rad = (cell.mean[0] + cell.mean[1] + cell.mean[2] + 0.5f) * 0.3333f * c;
            const float k = cell.rad / c * 0.5f;
            cell.cx = (x + xe) / 2;
            cell.cy = (y + ye) / 2;
            // The window starts from the cell's origin and the full step, even for a cut cell. For
            // a white cell at c = 3, k is 0.583, so it runs from x - 1 up to but not including x +
            // 4. Its corners lie 2.83 pixels from the centre, inside the radius of 3.5, which
            // gives a square outline.
            cell.x0 = std::max(0, x - (int)((float)ci * k));
            cell.x1 = std::min(W, x + (int)((k + 1.0f) * (float)ci));
            cell.y0 = std::max(0, y - (int)((float)ci * k));
            cell.y1 = std::min(H, y + (int)((k + 1.0f) * (float)ci));
            cells.push_back(cell);
        }
    // The light sliders are centred on 0.5, where the light points straight at the viewer. The
    // vector is left unnormalised, and the shading below divides by its squared length.
    const float l[3] = {p.p[2][0] - 0.5f, p.p[2][1] - 0.5f, 1.0f};
    const float a = p.p[1][0];
    ImageRGB16 out(W, H, 3, 0);
    covered.assign((size_t)W * H, false);
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            float best = 0.0f;
            const Cell *top = nullptr;
            for (const Cell &cell : cells) {
                if (px < cell.x0 || px >= cell.x1 || py < cell.y0 || py >= cell.y1)
                    continue;
                const int dx = px - cell.cx, dy = py - cell.cy;
                if (!((float)(dx * dx) < cell.rad * cell.rad - (float)(dy * dy)))
                    continue;
                // The height falls linearly from 1 at the centre towards 0 at the rim. The 0.001
                // keeps it above 0 for each pixel that passed the radius test, so such a pixel
                // always finds a sphere.
                const float h = 1.0f - std::sqrt((float)(dx * dx + dy * dy)) / (cell.rad + 0.001f);
                // Strictly greater, so of two equal heights the cell earlier in row order wins.
                // With >= the later one would win and the colours would change wherever
                // neighbouring spheres meet.
                if (h > best) {
                    best = h;
                    top = &cell;
                }
            }
            if (top == nullptr)
                continue;
            covered[(size_t)py * W + px] = true;
            const float nz = std::sqrt(best);
            // The sideways parts of the normal are scaled by the grid step, not by the sphere's
            // radius, so a bigger sphere also gets steeper sides. nz is above 0 here, which keeps
            // the length in the next division from being 0.
            const float nx = (float)(px - top->cx) / (float)ci, ny = (float)(py - top->cy) / (float)ci;
            const float s = (nx * l[0] + ny * l[1] + nz * l[2]) /
                            (std::sqrt(nx * nx + ny * ny + nz * nz) * (l[0] * l[0] + l[1] * l[1] + l[2] * l[2]));
            // The highlight is added to nz, so the factor can exceed 1 near the centre. That is
            // why the colour is clamped before it is scaled to 16 bits.
            const float shade = std::pow(s, 16.0f) + nz;
            for (int k = 0; k < 3; ++k) {
                const float colour =
                    std::min(1.0f, ((1.0f - a) * top->mean[k] + a * ((float)img.at(px, py, k) / 65535.0f)) * shade);
                out.at(px, py, k) = (uint16_t)(int)(colour * 65535.0f);
            }
        }
    return out;
}

// Cells of 3 x 3 pixels alternating black and white: a black cell's small
// sphere shows where it rises above its bright neighbours' larger ones.
ImageRGB16 cellChecker(int width, int height)
{
    ImageRGB16 img(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k)
                img.at(x, y, k) = ((x / 3 + y / 3) % 2) != 0 ? 65535 : 0;
    return img;
}

class Bubble : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

TEST_F(Bubble, SpheresMatchThePixelByPixelReference)
{
    const struct
    {
        ImageRGB16 img;
        float raster, structure, lightX, lightY;
        bool gaps; // black between the spheres (bright noise cells overlap fully)
        const char *why;
    } cases[] = {
        {testsupport::MakeNoiseRGB16(41, 29, 3u), 0.25f, 0.5f, 0.65f, 0.35f, false, "the defaults on noise"},
        {testsupport::MakeGradientRGB16(50, 36, 30000, 30000), 1.0f, 0.0f, 0.2f, 0.8f, true,
         "coarse cells, mean colour only: bright spheres cut square by their windows"},
        {testsupport::MakeNoiseRGB16(33, 30, 4u), 0.6f, 1.0f, 0.5f, 0.5f, false, "the pixels under the sphere only"},
        {cellChecker(30, 21), 0.0f, 0.5f, 0.65f, 0.35f, true, "black cells keep spheres of 0.5 * 0.3333 * c"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const auto params = record(c.raster, c.structure, c.lightX, c.lightY);
        // The output starts with a non-zero pattern. The zeros expected between the spheres
        // therefore have to be written by the kernel and cannot be left over from the buffer.
        ImageRGB16 out(c.img.width, c.img.height, 3, 0xA5A5);
        ASSERT_EQ(run(*params, c.img, out), MP_SUCCESS);
        std::vector<bool> covered;
        const ImageRGB16 expected = reference(c.img, *params, covered);
        int uncovered = 0;
        for (size_t i = 0; i < covered.size(); ++i)
            if (!covered[i]) {
                ++uncovered;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out.pixels[3 * i + k], 0) << "outside every sphere the picture is black";
            }
        // Guards the test data itself: without uncovered pixels in the two gap cases, the check
        // for black would pass without having compared anything.
        EXPECT_EQ(uncovered > 0, c.gaps);
        int diff = 0;
        for (size_t i = 0; i < out.pixels.size(); ++i)
            diff = std::max(diff, std::abs((int)out.pixels[i] - (int)expected.pixels[i]));
        // powf(s, 16) against s^16 by squaring: a step at most.
        EXPECT_LE(diff, 1);
    }
}

TEST_F(Bubble, HalfOpacityDarkensTheBackgroundAndMixesTheSpheres)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(37, 26, 6u);
    ImageRGB16 plain(37, 26, 3), half(37, 26, 3);
    ASSERT_EQ(run(*record(0.4f, 0.5f, 0.65f, 0.35f), img, plain), MP_SUCCESS);
    ASSERT_EQ(run(*record(0.4f, 0.5f, 0.65f, 0.35f, 50.0f), img, half), MP_SUCCESS);
    // Called for the coverage alone; its picture is dropped. Opacity plays no part in where the
    // spheres lie, so the full-opacity record serves both runs.
    std::vector<bool> covered;
    reference(img, *record(0.4f, 0.5f, 0.65f, 0.35f), covered);
    for (size_t i = 0; i < covered.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            const double s = img.pixels[3 * i + k], e = plain.pixels[3 * i + k];
            if (!covered[i]) {
                // Between spheres the effect is black, so at 50 % half of the source remains, not
                // the whole of it.
                ASSERT_NEAR(half.pixels[3 * i + k], 0.5 * s, 1.0) << "background " << i;
            } else if (e < 65535) { // a clamped sphere colour may have been brighter before the blend
                // The plain value was already truncated by up to one step, which counts half in
                // the mix, and the blended result is truncated again. Together that gives the
                // tolerance of 1.5.
                ASSERT_NEAR(half.pixels[3 * i + k], 0.5 * s + 0.5 * e, 1.5) << "sphere " << i;
            }
        }
}

// Runs the blended renderer twice at 70 % and asks for identical samples, without a tolerance. A
// result that depended on leftover state or on the order of overlapping spheres could fail here.
TEST_F(Bubble, SameSettingsGiveTheSameSpheres)
{
    const ImageRGB16 img = testsupport::MakeNoiseRGB16(29, 23, 7u);
    ImageRGB16 first(29, 23, 3), second(29, 23, 3);
    ASSERT_EQ(run(*record(0.3f, 0.7f, 0.1f, 0.9f, 70.0f), img, first), MP_SUCCESS);
    ASSERT_EQ(run(*record(0.3f, 0.7f, 0.1f, 0.9f, 70.0f), img, second), MP_SUCCESS);
    EXPECT_TRUE(first.pixels == second.pixels);
}
} // namespace

} // namespace MP_calcPixelBubble_test
