// How close the series' alignment brings brackets that were shot moved: three
// exposures of a rendered scene of 3000 x 2000 pixels at -2, 0 and +2 EV (the
// +2 one clipped as an 8-bit camera clips), the outer two moved or turned,
// aligned with the displacement, rotation and zoom steps in one pass as the
// window's defaults align them, and each compared with the same bracket
// rendered unmoved at the centre and near the corners.
#include "tests/engine/hdr/AlignScenes.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/model/SeriesAlignmentSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace SeriesAlignmentAccuracy_test
{
namespace
{
using alignscenes::EScene;
using alignscenes::SMove;
using testsupport::ImageRGB16;

constexpr int kWidth = 3000, kHeight = 2000;
constexpr double kStops[] = {-2, 2};

// The frames every case of a scene shares: its master and its two brackets
// unmoved, which are the truth the aligned brackets are measured against.
// Kept for the scene the last case rendered: the cases run scene by scene.
struct SSceneFrames
{
    EScene scene;
    ImageRGB16 master, truth[2];
};

// The noise of each frame is its own: the master's, and each bracket's.
uint32_t NoiseSeed(EScene scene, int frame) { return alignscenes::Noisy(scene) ? uint32_t(11 + frame) : 0u; }

const SSceneFrames &SceneFrames(EScene scene)
{
    static std::unique_ptr<SSceneFrames> frames;
    if (!frames || frames->scene != scene) {
        frames.reset();
        const std::vector<float> radiance = alignscenes::RenderRadiance(scene, kWidth, kHeight, {});
        frames.reset(new SSceneFrames{scene, alignscenes::Expose(radiance, kWidth, kHeight, 0, NoiseSeed(scene, 0)),
                                      {alignscenes::Expose(radiance, kWidth, kHeight, kStops[0], NoiseSeed(scene, 1)),
                                       alignscenes::Expose(radiance, kWidth, kHeight, kStops[1], NoiseSeed(scene, 2))}});
    }
    return *frames;
}

class SeriesAlignmentAccuracy : public exposuretest::ExposureTest,
                                public testing::WithParamInterface<std::tuple<EScene, SMove>>
{
protected:
    std::vector<ImageRGB16> Align(const std::vector<const ImageRGB16 *> &brackets)
    {
        return seriesalignment::Align(m_Runner, brackets);
    }

    seriesalignment::CReExposeRunner m_Runner;
};

std::string Describe(const SMove &move)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%+.1f,%+.1f) %+.2f deg", move.dx, move.dy, move.degrees);
    return text;
}

std::vector<double> Measure(EScene scene, const ImageRGB16 &image, const ImageRGB16 &truth,
                            std::vector<const char *> &names)
{
    names = {"centre", "top left", "top right", "bottom left", "bottom right"};
    if (alignscenes::BrightSky(scene))
        return alignscenes::BrightSkyResiduals(scene, image, truth, &names);
    return alignscenes::Textured(scene) ? alignscenes::Residuals(image, truth)
                                        : alignscenes::LandscapeResiduals(image, truth, &names);
}

// Every moved or turned bracket lands within a pixel wherever the picture
// shows where it lies (a move of a pixel within half a pixel), and never
// farther off than it came; an unmoved one is never moved.
TEST_P(SeriesAlignmentAccuracy, BracketsLandWithinAPixel)
{
    const EScene scene = std::get<0>(GetParam());
    const SMove move = std::get<1>(GetParam());
    const SSceneFrames &frames = SceneFrames(scene);
    const bool still = move.dx == 0 && move.dy == 0 && move.degrees == 0;
    std::vector<ImageRGB16> moved;
    if (!still) {
        const std::vector<float> radiance = alignscenes::RenderRadiance(scene, kWidth, kHeight, move);
        for (int i = 0; i < 2; ++i)
            moved.push_back(alignscenes::Expose(radiance, kWidth, kHeight, kStops[i], NoiseSeed(scene, i + 1)));
    }
    const ImageRGB16 *brackets[2] = {still ? &frames.truth[0] : &moved[0], still ? &frames.truth[1] : &moved[1]};
    const std::vector<ImageRGB16> aligned = Align({&frames.master, brackets[0], brackets[1]});
    for (int i = 0; i < 2; ++i) {
        const std::string what = std::string(alignscenes::SceneName(scene)) + " " + Describe(move) + " at " +
                                 (kStops[i] > 0 ? "+2" : "-2") + " EV";
        SCOPED_TRACE(what);
        const ImageRGB16 &result = aligned[size_t(i) + 1];
        if (still) {
            EXPECT_TRUE(result.pixels == brackets[i]->pixels) << "an unmoved bracket is never moved";
            continue;
        }
        std::vector<const char *> names;
        const std::vector<double> residuals = Measure(scene, result, frames.truth[i], names);
        const std::vector<double> given = Measure(scene, *brackets[i], frames.truth[i], names);
        std::string figures;
        for (size_t k = 0; k < residuals.size(); ++k)
            figures += std::string(" ") + names[k] + " " + std::to_string(residuals[k]).substr(0, 4);
        std::printf("residual %-44s%s\n", what.c_str(), figures.c_str());
        const bool onePixel = std::fabs(move.dx) <= 1 && std::fabs(move.dy) <= 1 && move.degrees == 0;
        for (size_t k = 0; k < residuals.size(); ++k) {
            EXPECT_LE(residuals[k], onePixel ? 0.5 : 1.0) << names[k] << ":" << figures;
            // Nowhere farther off than it came: where the frame already lay
            // right (a horizon of a sideways move) it lies right still.
            EXPECT_LE(residuals[k], std::max(given[k], 0.5)) << names[k] << " came " << given[k] << ":" << figures;
        }
    }
}

const SMove kMoves[] = {{3, 0, 0},  {0, 3, 0},   {-7, 0, 0},  {12, -5, 0},   {-16, 9, 0}, {2.5, -1.5, 0},
                        {1, -1, 0}, {0, 0, 0.5}, {0, 0, -1}, {4, -3, 0.7}, {0, 0, 0}};
constexpr int kMoveCount = int(sizeof kMoves / sizeof kMoves[0]);
const EScene kScenes[] = {EScene::eStreet,         EScene::eGarden, EScene::eLandscape,   EScene::eNoisyLandscape,
                          EScene::eSunset,         EScene::eLowSun, EScene::eNoisySunset};

std::vector<std::tuple<EScene, SMove>> Cases()
{
    std::vector<std::tuple<EScene, SMove>> cases;
    for (const EScene scene : kScenes)
        for (const SMove &move : kMoves)
            cases.emplace_back(scene, move);
    return cases;
}

std::string CaseName(const testing::TestParamInfo<std::tuple<EScene, SMove>> &info)
{
    std::string name = alignscenes::SceneName(std::get<0>(info.param));
    const SMove &move = std::get<1>(info.param);
    for (int i = 0; i < kMoveCount; ++i)
        if (kMoves[i].dx == move.dx && kMoves[i].dy == move.dy && kMoves[i].degrees == move.degrees)
            name += "_" + std::to_string(i);
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SeriesAlignmentAccuracy, testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace SeriesAlignmentAccuracy_test
