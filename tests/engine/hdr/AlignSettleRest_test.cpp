// Settling the last pixel of a turned frame's move: a turned bracket warped
// back exactly keeps its rest and is brought back to it from a pixel off
// along either axis, on smooth, bright-sky, noisy and textured scenes at both
// exposures; a frame whose only structure is a smooth gradient is never
// moved by it.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "tests/engine/hdr/AlignScenes.h"
#include "tests/engine/hdr/AlignTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace AlignSettleRest_test
{
namespace
{
using alignscenes::EScene;
using alignscenes::SMove;
using aligntest::ImageRGB16;

class AlignSettleRestTest : public aligntest::AlignSettingsTest
{
};

// A bracket moved by whole pixels, its rest given right or a pixel off
// along one axis, is settled on the move along every axis its picture pins,
// against the master softened as a turned copy's rest is searched against.
// Each scene's edges: an object's sides on pixel borders against a ground
// of nearly its brightness, a horizon under a sky the bright bracket clips
// whole (its partly covered pixels clip with it), grain, a textured street.
TEST_F(AlignSettleRestTest, AMovedBracketSettlesOnItsMove)
{
    constexpr int kW = 1200, kH = 800;
    // The margin the rotation pass leaves for a turn of up to 1.5 degrees
    // about the middle.
    constexpr int kMargin = 20;
    const SMove moves[] = {{3, 0, 0}, {0, -2, 0}, {-2, 1, 0}};
    const int starts[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const EScene scene :
         {EScene::eSunset, EScene::eLowSun, EScene::eNoisySunset, EScene::eLandscape, EScene::eStreet}) {
        const uint32_t seed = alignscenes::Noisy(scene) ? 1u : 0u;
        const ImageRGB16 master = alignscenes::Expose(alignscenes::RenderRadiance(scene, kW, kH, {}), kW, kH, 0, seed);
        ImageRGB16 soft = master;
        MP_MT_SoftenRGB16InGroup(4, -1, kW, kH, master.pixels.data(), soft.pixels.data());
        std::vector<uint8_t> reference(size_t(kW) * kH);
        MP_CreateMTB(-1, master.pixels.data(), reference.data(), kW, kH, nullptr, nullptr, nullptr);
        for (const SMove &move : moves) {
            const std::vector<float> radiance = alignscenes::RenderRadiance(scene, kW, kH, move);
            for (const double stops : {-2.0, 2.0}) {
                const ImageRGB16 copy = alignscenes::Expose(radiance, kW, kH, stops, seed ? seed + 1 + (stops > 0) : 0);
                // Judged on the channels the passes judge the bracket on.
                const MP_AlignJudging judging(-1, master.pixels.data(), copy.pixels.data(), kW, kH, reference.data());
                for (const auto &start : starts) {
                    SCOPED_TRACE(std::string(alignscenes::SceneName(scene)) + " moved (" +
                                 std::to_string(int(move.dx)) + ", " + std::to_string(int(move.dy)) + ") at " +
                                 std::to_string(int(stops)) + " EV, started a pixel off by (" +
                                 std::to_string(start[0]) + ", " + std::to_string(start[1]) + ")");
                    int dx = int(move.dx) + start[0], dy = int(move.dy) + start[1];
                    MP_AlignSettleRest(-1, 1, judging.weights(), soft.pixels.data(), copy.pixels.data(), kW, kH,
                                       kMargin, dx, dy);
                    EXPECT_EQ(dx, int(move.dx));
                    EXPECT_EQ(dy, int(move.dy));
                }
            }
        }
    }
}

// A smooth ramp down the frame, brighter in the copy and three rows off:
// its rows show where the brightness matching puts the ramp, not where the
// frame lies, and grain is no edge either.
TEST_F(AlignSettleRestTest, ASmoothGradientIsNeverMoved)
{
    constexpr int kW = 600, kH = 400;
    auto ramp = [&](double gain, int rowsOff, uint32_t seed) {
        ImageRGB16 image(kW, kH, 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double v = 0.05 + 0.3 * double(y + rowsOff) / kH;
                    const double grain = 1.0 + 0.02 * (alignscenes::Hash(x * 3 + c, y, seed) - 0.5);
                    const double code = 255.0 * std::pow(std::min(1.0, v * gain * grain), 1.0 / 2.2);
                    image.at(x, y, c) = uint16_t(257 * int(code + 0.5));
                }
        return image;
    };
    const ImageRGB16 master = ramp(1.0, 0, 1);
    for (const double gain : {0.25, 4.0}) {
        SCOPED_TRACE("gain " + std::to_string(gain));
        const ImageRGB16 copy = ramp(gain, 3, 2);
        int dx = 0, dy = 0;
        MP_AlignSettleRest(-1, 1, nullptr, master.pixels.data(), copy.pixels.data(), kW, kH, 8, dx, dy);
        EXPECT_EQ(dx, 0);
        EXPECT_EQ(dy, 0);
    }
}

} // namespace
} // namespace AlignSettleRest_test
