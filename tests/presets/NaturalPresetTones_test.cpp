// The look every photo opens with, and every look of the "natural"
// category, developed through the pipeline as the main window develops a
// freshly opened 24-megapixel photo in preview mode (the mode a start is
// in): the preview-size image in the result's slot, with the full picture's
// size handed on, so that every radius is the one the user sees. Each preset keeps the tonal order of a ramp over every grey
// and each photo-like scene's mean brightness within a third of a stop.
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "generators/presets/PresetTable.h"
#include "generators/scenes/SceneRadiance.h"
#include "tests/presets/DispatchRunner.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace NaturalPresetTones_test
{
namespace
{
using presetstest::CDispatchRunner;

// The photo the user opens: 24 megapixels at 3:2.
constexpr int kFullWidth = 6000;
constexpr int kFullHeight = 4000;

// The tolerance of the tonal order, in 8-bit levels of the output: the
// kernels work in 16 bits and round each pass, and a display shows 8 bits,
// so a fall smaller than one level cannot be seen and is rounding, while a
// reversal of tones as a user sees it is many levels deep.
constexpr double kOrderToleranceLevels = 1.0;
// A third of a stop either way, on the mean of the file's values (their
// luma, as the picture shows on screen): the smallest change of brightness
// a photographer corrects, and the step of every exposure control.
const double kMeanFactor = std::pow(2.0, 1.0 / 3.0);

struct SScene
{
    std::string name;
    std::vector<uint16_t> pixels;
};

uint16_t ToSample(float v) { return (uint16_t)std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f); }

// The preview the main window develops: the full picture fitted to the
// preview's megapixels.
QSize PreviewSize()
{
    float width = 0.0f, height = 0.0f;
    MP_FitToMegapixels((float)kFullWidth, (float)kFullHeight, MP_UI_GetPreviewMegapixels(), &width, &height);
    return QSize((int)width, (int)height);
}

// Every grey from 0 to 255, left to right, each in a band of columns.
std::vector<uint16_t> GreyRamp(int width, int height)
{
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const uint16_t v = (uint16_t)(column * 256 / width * 257);
            uint16_t *out = pixels.data() + ((size_t)row * width + column) * 3;
            out[0] = out[1] = out[2] = v;
        }
    return pixels;
}

// A facade in daylight: sky above, a lit wall with a grid of dark windows,
// a shadowed ground; hard edges, unlike the landscape's soft ones.
std::vector<uint16_t> Facade(int width, int height)
{
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const float x = (column + 0.5f) / width, y = (row + 0.5f) / height;
            SSceneRgb c{0.55f + 0.2f * y, 0.70f + 0.15f * y, 0.92f}; // sky
            if (y > 0.18f && x > 0.1f && x < 0.9f)
            {
                c = {0.78f, 0.70f, 0.58f}; // wall
                const float wx = std::fmod((x - 0.1f) * 10.0f, 1.0f), wy = std::fmod((y - 0.18f) * 8.0f, 1.0f);
                if (wx > 0.3f && wx < 0.7f && wy > 0.25f && wy < 0.75f)
                    c = {0.12f, 0.13f, 0.16f}; // window
            }
            if (y > 0.88f)
                c = {0.25f, 0.24f, 0.22f}; // ground in shade
            uint16_t *out = pixels.data() + ((size_t)row * width + column) * 3;
            out[0] = ToSample(c.r);
            out[1] = ToSample(c.g);
            out[2] = ToSample(c.b);
        }
    return pixels;
}

// The scene with every channel value mapped and, with a sigma, noise added
// (the same noise in every run).
std::vector<uint16_t> Mapped(std::vector<uint16_t> pixels, const std::function<float(float)> &map, float sigma)
{
    std::mt19937 random(1234);
    std::normal_distribution<float> noise(0.0f, sigma > 0.0f ? sigma : 1.0f);
    for (uint16_t &v : pixels)
        v = ToSample(map(v / 65535.0f) + (sigma > 0.0f ? noise(random) : 0.0f));
    return pixels;
}

// Colours pushed away from their grey by `factor`.
std::vector<uint16_t> Saturated(std::vector<uint16_t> pixels, float factor)
{
    for (size_t i = 0; i < pixels.size(); i += 3)
    {
        const float r = pixels[i] / 65535.0f, g = pixels[i + 1] / 65535.0f, b = pixels[i + 2] / 65535.0f;
        const float grey = 0.299f * r + 0.587f * g + 0.114f * b;
        pixels[i] = ToSample(grey + (r - grey) * factor);
        pixels[i + 1] = ToSample(grey + (g - grey) * factor);
        pixels[i + 2] = ToSample(grey + (b - grey) * factor);
    }
    return pixels;
}

// The photo-like scenes: the landscape and the facade, bright and dark,
// of high and low contrast, strongly coloured, with a sensor's noise.
std::vector<SScene> PhotoScenes(int width, int height)
{
    const std::vector<uint16_t> landscape = MakeTestScene(width, height);
    const std::vector<uint16_t> facade = Facade(width, height);
    const auto same = [](float v) { return v; };
    std::vector<SScene> scenes;
    scenes.push_back({"landscape", landscape});
    scenes.push_back({"landscape, noisy", Mapped(landscape, same, 0.03f)});
    scenes.push_back({"facade, noisy", Mapped(facade, same, 0.01f)});
    scenes.push_back({"bright (high key)", Mapped(landscape, [](float v) { return 1.0f - 0.6f * (1.0f - v) * (1.0f - v); }, 0.01f)});
    scenes.push_back({"bright facade, clipped sky", Mapped(facade, [](float v) { return v * 1.35f; }, 0.01f)});
    // Under-exposed by one and by two stops: linear light halved, in the
    // file's gamma of 2.2.
    scenes.push_back({"a stop under", Mapped(landscape, [](float v) { return v * 0.7297f; }, 0.01f)});
    scenes.push_back({"two stops under", Mapped(facade, [](float v) { return v * 0.5325f; }, 0.01f)});
    scenes.push_back({"high contrast, clipped", Mapped(landscape, [](float v) { return 0.5f + 1.8f * (v - 0.5f); }, 0.01f)});
    scenes.push_back({"low contrast (haze)", Mapped(landscape, [](float v) { return 0.35f + 0.35f * v; }, 0.01f)});
    scenes.push_back({"strong colours", Mapped(Saturated(landscape, 1.8f), same, 0.01f)});
    return scenes;
}

// The preset's result on `pixels` (preview size), as the main window's run
// develops it.
std::vector<uint16_t> Develop(const CPostProcessing &loaded, const std::vector<uint16_t> &pixels, QSize size,
                              std::string *failure)
{
    CPostProcessing preset = loaded;
    if (!SetPostProcessingImage(pixels.data(), size, size, false))
    {
        *failure = "no memory for the preview";
        return {};
    }
    SPostProcessingSettings settings;
    settings.engine = SPostProcessingEngineValues::FromEngine();
    SPostProcessingResult result;
    CDispatchRunner runner;
    preset.Process(settings, runner, kFullWidth, kFullHeight, false, result);
    for (const auto &[kernel, code] : runner.calls)
    {
        if (code != 0)
            *failure = kernel + " failed";
    }
    const PostProcessingImage &slot = PostProcessingImageSlot(false);
    if (slot.width != size.width() || slot.height != size.height())
    {
        *failure = "the result has another size";
        return {};
    }
    return std::vector<uint16_t>(slot.pixels, slot.pixels + pixels.size());
}

double MeanLuma(const std::vector<uint16_t> &pixels)
{
    double sum = 0.0;
    for (size_t i = 0; i < pixels.size(); i += 3)
        sum += 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
    return sum / (double)(pixels.size() / 3);
}

// The output of each input grey of the ramp in 8-bit levels: the mean luma
// over the inner half of its band of columns, on the middle half of the
// rows, away from the picture's border.
std::vector<double> RampResponse(const std::vector<uint16_t> &pixels, int width, int height)
{
    std::vector<double> levels(256);
    for (int grey = 0; grey < 256; ++grey)
    {
        const int first = (grey * width + 255) / 256, end = ((grey + 1) * width + 255) / 256;
        const int c0 = first + (end - first) / 4, c1 = std::max(c0 + 1, end - (end - first) / 4);
        double sum = 0.0;
        int count = 0;
        for (int row = height / 4; row < height * 3 / 4; ++row)
            for (int column = c0; column < c1; ++column)
            {
                const uint16_t *p = pixels.data() + ((size_t)row * width + column) * 3;
                sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                ++count;
            }
        levels[grey] = sum / count / 257.0;
    }
    return levels;
}

struct STones
{
    std::string failure;
    // The deepest fall of the ramp's output below the output of a darker
    // grey, in levels, and the input grey where it happens.
    double deepestFall = 0.0;
    int fallAt = -1;
    double flat128 = 0.0; // the ramp's output for the input 128
    // Per scene: output mean / input mean.
    std::vector<std::pair<std::string, double>> meanRatios;
};

STones MeasureTones(const CPostProcessing &preset)
{
    const QSize size = PreviewSize();
    const int width = size.width(), height = size.height();
    STones tones;
    const std::vector<uint16_t> ramp = GreyRamp(width, height);
    const std::vector<uint16_t> rampOut = Develop(preset, ramp, size, &tones.failure);
    if (!tones.failure.empty())
        return tones;
    const std::vector<double> response = RampResponse(rampOut, width, height);
    double highest = response[0];
    for (int grey = 1; grey < 256; ++grey)
    {
        if (highest - response[grey] > tones.deepestFall)
        {
            tones.deepestFall = highest - response[grey];
            tones.fallAt = grey;
        }
        highest = std::max(highest, response[grey]);
    }
    tones.flat128 = response[128];
    tones.meanRatios.push_back({"grey ramp", MeanLuma(rampOut) / MeanLuma(ramp)});
    for (const SScene &scene : PhotoScenes(width, height))
    {
        const std::vector<uint16_t> out = Develop(preset, scene.pixels, size, &tones.failure);
        if (!tones.failure.empty())
            return tones;
        tones.meanRatios.push_back({scene.name, MeanLuma(out) / MeanLuma(scene.pixels)});
    }
    return tones;
}

SPresetTable Table() { return ReadPresetTable(QStringLiteral(VORNEL_PRESET_TABLE)); }

CPostProcessing Shipped(const QString &file)
{
    CPostProcessing preset;
    preset.SetFilePath(QDir(QStringLiteral(VORNEL_SHIPPED_SETTINGS)).filePath(file));
    preset.LoadPreset();
    return preset;
}

// The natural presets by file, the look every photo opens with first.
const char *const kNaturalPresets[] = {
    "01_natural_clarity", "02_gentle_depth",   "03_clear_air",  "04_balanced_exposure",
    "05_fresh_colours",   "06_highlight_rescue", "07_rich_detail", "08_open_shadows",
};
} // namespace

// The dock opens on all presets and applies the first tile, the table's first
// line; the table above names every natural preset.
TEST(NaturalPresetTones, TheTableNamesTheOpeningLookAndEveryNaturalPreset)
{
    const SPresetTable table = Table();
    ASSERT_FALSE(table.entries.isEmpty());
    EXPECT_EQ(table.entries.first().file.toStdString(), kNaturalPresets[0]);
    EXPECT_EQ(table.entries.first().category, QStringLiteral("natural"));
    std::vector<std::string> natural;
    for (const SPresetTableEntry &entry : table.entries)
    {
        if (entry.category == QLatin1String("natural"))
            natural.push_back(entry.file.toStdString());
    }
    EXPECT_EQ(natural, std::vector<std::string>(std::begin(kNaturalPresets), std::end(kNaturalPresets)));
}

class NaturalPresetTonesByName : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    static void TearDownTestSuite() { FreePostProcessingImages(); }
};

TEST_P(NaturalPresetTonesByName, KeepsTheTonalOrderAndTheMeanBrightness)
{
    const QString file = QStringLiteral("vornelpp_v3_%1.ini").arg(QLatin1String(GetParam()));
    const CPostProcessing preset = Shipped(file);
    ASSERT_FALSE(preset.m_vecOperators.empty()) << file.toStdString();
    const STones tones = MeasureTones(preset);
    ASSERT_TRUE(tones.failure.empty()) << tones.failure;
    EXPECT_LE(tones.deepestFall, kOrderToleranceLevels)
        << "the output falls by " << tones.deepestFall << " levels at the input grey " << tones.fallAt
        << " (grey 128 comes out at " << tones.flat128 << ")";
    for (const auto &[scene, ratio] : tones.meanRatios)
    {
        EXPECT_GE(ratio, 1.0 / kMeanFactor) << scene << ": mean " << ratio << " of the input's";
        EXPECT_LE(ratio, kMeanFactor) << scene << ": mean " << ratio << " of the input's";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, NaturalPresetTonesByName, ::testing::ValuesIn(kNaturalPresets),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace NaturalPresetTones_test

