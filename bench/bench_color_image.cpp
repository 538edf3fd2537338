// One update of the colour window's image view on a 24-megapixel result,
// in one run:
// - Update(0x43) (result, displayed picture and modified-mask overlay) with
//   one active layer whose destination changes every iteration, so the
//   result is recalculated each time, as while a slider is dragged;
// - the baseline: the engine's layer pass plus the display conversion of
//   the same buffers, the least any such update costs;
// - Update(0), what each mouse move costs (cursor, loupe, mouse colour).
// The difference between the first two is the view's own share: buffers,
// the mask input, the selection mask and the overlay.
#include "bench/BenchSupport.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleCalcParams.h"
#include "colormodule/IColorModuleWindow.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/view/MP_DisplayConversion.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_color_image
{
using namespace ColorModule;

namespace
{
// The window around the view: the photo frame as the source, one open,
// active layer selecting reds with its modified mask shown.
class CBenchWindow : public IColorModuleWindow
{
public:
    CBenchWindow()
    {
        const QSize size(kBenchWidth, kBenchHeight);
        m_Result.Create(size, Helper::eCP_ON_CREATE);
        m_MaskInput.Create(size, Helper::eCP_ON_CREATE);
        m_Layers[0].m_bActive = true;
        m_Layers[0].m_bShowModifiedMask = true;
        m_Layers[0].m_fSrcSatMin = 0.2f;
        m_States.iOpen = 0;
    }
    Helper::CRGB48Buffer &ResultBuffer() override { return m_Result; }
    Helper::CRGB48Buffer &MaskBuffer() override { return m_MaskInput; }
    ColorModule::SColorModuleCalcParams &GetViewCalcParams(int limit, bool mask) override
    {
        SColorModuleImage source;
        source.pixels = const_cast<uint16_t *>(BenchPhotoRGB16().data());
        source.width = kBenchWidth;
        source.height = kBenchHeight;
        Helper::CRGB48Buffer &target = mask ? m_MaskInput : m_Result;
        SColorModuleImage destination{target.GetData(), kBenchWidth, kBenchHeight};
        return BuildViewCalcParams(m_Block, m_Layers, limit, mask, source, destination);
    }
    bool CalcImage(const ColorModule::SColorModuleCalcParams &block) override
    {
        ::SColorModuleCalcParams engine = block;
        return MP_UI_CalcCMEffects(&engine) == 0;
    }
    std::vector<SColorLayerSettings> GetLayerSettings() const override { return m_Layers; }
    bool IsPicking() const override { return false; }
    SLayerStates GetLayerStates() const override { return m_States; }
    int ResultLayerLimit() const override { return m_States.iOpen + 1; }
    bool IsRealtimeUpdate() const override { return true; }
    QColor GetModifiedMaskColor() const override { return Qt::green; }
    QColor GetPickableMaskColor() const override { return Qt::black; }
    void SetAbortShortcutEnabled(bool) override {}
    bool IsAbortShortcutEnabled() const override { return false; }
    void SetShowColorWheel(bool) override {}
    CImage *ImageView() override { return nullptr; }

    Helper::CRGB48Buffer m_Result;
    Helper::CRGB48Buffer m_MaskInput;
    ColorModule::SColorModuleCalcParams m_Block;
    std::vector<SColorLayerSettings> m_Layers{SColorLayerSettings()};
    SLayerStates m_States;
};

constexpr uint kUpdateResultViewMask = 0x43;

// The view as the window holds it: 1600 x 1000 pixels on the screen.
struct SBenchView
{
    SBenchView() : view(&window, nullptr)
    {
        view.resize(1600, 1000);
        view.show();
    }
    CBenchWindow window;
    CImage view;
};

void BM_ViewUpdateResultAndMask(benchmark::State &state)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    SBenchView bench;
    bench.view.Update(kUpdateResultViewMask);
    int i = 0;
    for (auto _ : state)
    {
        // A new destination hue each time: no cached result to reuse.
        bench.window.m_Layers[0].m_fDstHue = (i++ % 2) ? 0.3f : 0.6f;
        bench.view.Update(kUpdateResultViewMask);
    }
}

void BM_LayerPassAndDisplayConversion(benchmark::State &state)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    CBenchWindow window;
    std::vector<uint32_t> picture(size_t(kBenchWidth) * kBenchHeight);
    int i = 0;
    for (auto _ : state)
    {
        window.m_Layers[0].m_fDstHue = (i++ % 2) ? 0.3f : 0.6f;
        window.CalcImage(window.GetViewCalcParams(1, false));
        MP_MT_RGB16toARGB32(kBenchWidth, kBenchHeight, window.m_Result.GetData(), picture.data());
        benchmark::DoNotOptimize(picture.data());
    }
}

void BM_ViewMouseMove(benchmark::State &state)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    SBenchView bench;
    bench.view.Update(kUpdateResultViewMask);
    for (auto _ : state)
        bench.view.Update(0);
}

BENCHMARK(BM_ViewUpdateResultAndMask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayerPassAndDisplayConversion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewMouseMove)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

} // namespace bench_color_image
