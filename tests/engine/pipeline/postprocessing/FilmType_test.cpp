// The film-type stage: the intensity mixing towards neutral, the thresholds
// that decide which of the twelve kernels run, and their rows.
#include "StageFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace FilmType_test
{
namespace
{

using Strings = std::vector<std::string>;

// A row at every neutral value (mixing by d leaves these unchanged).
SFilmTypeRow NeutralRow()
{
    SFilmTypeRow row{};
    row[1] = row[2] = row[4] = 0.5f; // brightness, contrast, saturation
    row[5] = 0.36f;                  // temperature
    for (int i = 8; i < 16; ++i)
        row[static_cast<size_t>(i)] = 0.5f; // palette
    row[24] = 1.0f; // white point
    return row;
}

// A row that moves every value well away from neutral.
SFilmTypeRow StrongRow()
{
    SFilmTypeRow row{};
    row[0] = 0.1f;   // gradation
    row[1] = 0.9f;   // brightness
    row[2] = 0.3f;   // contrast
    row[3] = -0.4f;  // denoisesharp: negative = denoise
    row[4] = 0.8f;   // saturation
    row[5] = 0.6f;   // temperature
    row[6] = 0.7f;   // grainstrength (unused)
    row[7] = 0.25f;  // grainsize
    for (int i = 8; i < 16; ++i)
        row[static_cast<size_t>(i)] = 0.5f + 0.05f * static_cast<float>(i - 11);
    row[16] = 0.6f;  // infrared
    row[17] = 0.4f;  // colorize intensity
    row[18] = 0.1f;  // colorize r, g, b
    row[19] = 0.2f;
    row[20] = 0.3f;
    row[21] = 0.2f;  // aura
    row[22] = -0.6f; // vignette
    row[23] = 0.05f; // black point
    row[24] = 0.9f;  // white point
    return row;
}

class FilmType : public StageTest
{
protected:
    void Run(int index, float intensity, float graining, const SFilmTypeRow &row)
    {
        settings.filmTypes = {NeutralRow(), row};
        record.m_iFilmType = index;
        record.m_fFilmIntensity = intensity;
        record.m_fFilmGraining = graining;
        runner.calls.clear();
        record.ProcessFilmtype(settings, runner, kWidth, kHeight, false, image.data(), kWidth, kHeight);
    }
    const MP_Params &Params(const std::string &kernel) const
    {
        for (const testsupport::SKernelCall &call : runner.calls)
            if (call.kernel == kernel)
                return call.params;
        ADD_FAILURE() << kernel << " did not run";
        return runner.calls.front().params;
    }
};

TEST_F(FilmType, NoFilmTypeOrAnUnknownOneRunsNothing)
{
    for (int index : {0, -1, 2, 99}) {
        Run(index, 1.0f, 0.5f, StrongRow());
        EXPECT_TRUE(runner.calls.empty()) << index;
    }
}

TEST_F(FilmType, FullIntensityRunsAllTwelveInOrderWithoutProgress)
{
    Run(1, 1.0f, 0.3f, StrongRow());
    EXPECT_EQ(runner.Kernels(),
              (Strings{"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                       "MP_calcPixelVignette", "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
                       "MP_calcPixelDeNoiseAverage", "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
                       "MP_calcPixelAddGrain", "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"}));
    ExpectInPlaceWithHeader(1.0f);
    for (const testsupport::SKernelCall &call : runner.calls)
        EXPECT_EQ(call.progressStep, -1) << call.kernel;

    const MP_Params &hue = Params("MP_calcPixelHueExpose"); // o = 0.2
    const float hueRows[6] = {0.2f, 0.44f, 0.8f, 0.26f, 0.2f, 0.2f};
    for (int r = 0; r < 6; ++r)
        EXPECT_NEAR(hue.p[r][0], hueRows[r], 1e-6f) << r;
    ExpectLayer(hue.p[6], 100.0f);

    const MP_Params &palette = Params("MP_calcPixelColorPalette");
    for (int r = 0; r < 8; ++r) {
        const float v = 0.05f * static_cast<float>(r - 3);
        EXPECT_NEAR(palette.p[r][0], std::copysign(std::pow(std::fabs(v), 0.75f), v) + 0.5f, 1e-6f) << r;
    }
    ExpectLayer(palette.p[8], 100.0f);

    const MP_Params &mix = Params("MP_calcPixelColorMix");
    EXPECT_FLOAT_EQ(mix.p[0][0], 0.4f);
    EXPECT_EQ(mix.p[1][0], 0.0f);
    EXPECT_FLOAT_EQ(mix.p[1][2], 0.1f);
    EXPECT_FLOAT_EQ(mix.p[1][3], 0.2f);
    EXPECT_FLOAT_EQ(mix.p[1][4], 0.3f);

    const MP_Params &vignette = Params("MP_calcPixelVignette");
    EXPECT_FLOAT_EQ(vignette.p[0][0], 0.2f);
    EXPECT_FLOAT_EQ(vignette.p[3][1], 0.5f);
    EXPECT_EQ(vignette.p[4][4], 1.0f);
    ExpectLayer(vignette.p[5], 100.0f);

    ExpectCurve(Params("MP_calcPixelGradationLagrange").p[0], {0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f});
    EXPECT_FLOAT_EQ(Params("MP_calcPixelDeNoiseAverage").p[0][0], 0.4f);

    const MP_Params &grain = Params("MP_calcPixelAddGrain");
    EXPECT_FLOAT_EQ(grain.p[0][0], 0.3f);  // the record's graining, not the row's strength
    EXPECT_FLOAT_EQ(grain.p[1][0], 0.25f);
    ExpectCurve(grain.p[2], {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});

    const MP_Params &aura = Params("MP_calcPixelGaussAura");
    EXPECT_FLOAT_EQ(aura.p[2][0], 0.05f);
    // Each run starts from cleared rows: nothing of an earlier run is left.
    EXPECT_EQ(aura.p[4][0], 0.0f);
    EXPECT_EQ(aura.p[8][1], 0.0f);
}

TEST_F(FilmType, IntensityMixesTowardsNeutral)
{
    Run(1, 0.5f, 0.0f, StrongRow());
    const MP_Params &basic = Params("MP_calcPixelBasicTools");
    EXPECT_FLOAT_EQ(basic.p[0][0], 0.7f);
    EXPECT_FLOAT_EQ(basic.p[1][0], 0.4f);
    ExpectCurve(basic.p[3], {1, 1, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(Params("MP_calcPixelColorTemperature").p[0][0], 0.48f);
    // Black and white point are taken as they are.
    EXPECT_FLOAT_EQ(Params("MP_calcPixelmanualbwpoint").p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(Params("MP_calcPixelmanualbwpoint").p[1][0], 0.9f);
}

TEST_F(FilmType, ZeroIntensityLeavesOnlyGrainAndBlackWhitePoint)
{
    Run(1, 0.0f, 0.5f, StrongRow());
    EXPECT_EQ(runner.Kernels(), (Strings{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    Run(1, 0.0f, 0.0005f, StrongRow());
    EXPECT_EQ(runner.Kernels(), Strings{"MP_calcPixelmanualbwpoint"});
}

// The palette is bent by |v|^0.75 before the threshold: a step of 0.0002
// becomes 0.0017 and runs, 0.00005 becomes 0.0006 and does not.
TEST_F(FilmType, PaletteThresholdAppliesAfterTheCurve)
{
    struct Case
    {
        float value;
        bool runs;
    };
    for (const Case c : {Case{0.5002f, true}, Case{0.50005f, false}, Case{0.4998f, true}}) {
        SFilmTypeRow row = NeutralRow();
        row[8] = c.value;
        Run(1, 1.0f, 0.0f, row);
        EXPECT_EQ(runner.calls.size(), c.runs ? 1u : 0u) << c.value;
    }
}

TEST_F(FilmType, PositiveDetailSharpens)
{
    SFilmTypeRow row = NeutralRow();
    row[3] = 0.3f;
    Run(1, 1.0f, 0.0f, row);
    ASSERT_EQ(runner.Kernels(), Strings{"MP_calcPixelSharpen"});
    EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], 0.3f);
    ExpectLayer(runner.calls[0].params.p[2], 100.0f);
}

} // namespace

} // namespace FilmType_test
