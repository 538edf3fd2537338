// The residual measure the alignment's accuracy is judged by: a bracket
// rendered moved by a known amount, and not aligned, must read as moved by
// that amount. Half-pixel moves are the ones whose edges the 2 x 2 samples
// of the rendering place exactly.
#include "tests/engine/hdr/AlignScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace AlignScenes_test
{
namespace
{
using alignscenes::EScene;
using alignscenes::SMove;

TEST(AlignScenesMeasure, AKnownMoveReadsAsThatMove)
{
    constexpr int kWidth = 1500, kHeight = 1000;
    const SMove moves[] = {{0.5, 0.5, 0}, {2.5, -1.5, 0}, {-0.5, 0.5, 0}};
    for (const EScene scene : {EScene::eLandscape, EScene::eStreet}) {
        const std::vector<float> still = alignscenes::RenderRadiance(scene, kWidth, kHeight, {});
        for (const SMove &move : moves) {
            const std::vector<float> moved = alignscenes::RenderRadiance(scene, kWidth, kHeight, move);
            for (const double stops : {-2.0, 2.0}) {
                SCOPED_TRACE(std::string(alignscenes::SceneName(scene)) + " moved (" + std::to_string(move.dx) +
                             ", " + std::to_string(move.dy) + ") at " + std::to_string(stops) + " EV");
                const auto truth = alignscenes::Expose(still, kWidth, kHeight, stops);
                const auto image = alignscenes::Expose(moved, kWidth, kHeight, stops);
                const double whole = std::hypot(move.dx, move.dy);
                if (alignscenes::Textured(scene)) {
                    // Windows clipped in the bright bracket leave a patch
                    // fewer edges to read by.
                    for (const double r : alignscenes::Residuals(image, truth))
                        EXPECT_NEAR(r, whole, 0.3);
                    continue;
                }
                const std::vector<double> r = alignscenes::LandscapeResiduals(image, truth);
                // The horizon shows the vertical move only; the clipped sky
                // of the bright bracket blurs it by a quarter of a pixel.
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(r[size_t(i)], std::fabs(move.dy), 0.25);
                EXPECT_NEAR(r[3], whole, 0.1);
                EXPECT_NEAR(r[4], whole, 0.1);
            }
        }
    }
}

} // namespace
} // namespace AlignScenes_test
