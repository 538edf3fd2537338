// One drag step of the crop window, Update(0), on a 24-megapixel result with
// a 1500 x 900 label: the placement call, placing the frame, the preview
// render, the pixmap and the status line. The baseline is the same two
// MP_MT_RenderCropPreview calls on their own, so the difference is what the
// window adds around the engine's work.
#include "bench/BenchResultHost.h"
#include "bench/BenchSupport.h"
#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DockHost.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_crop_window
{
namespace
{
constexpr int kLabelWidth = 1500;
constexpr int kLabelHeight = 900;

void BM_RenderCalls(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    // The preview inside the label's inset of 2k on each side, k = 3.
    const int width = kLabelWidth - 12, height = kLabelHeight - 12;
    std::vector<uint32_t> preview(size_t(width) * size_t(height));
    for (auto _ : state) {
        float l = 0, t = 0, r = 0, b = 0;
        MP_MT_RenderCropPreview(width, height, preview.data(), kBenchWidth, kBenchHeight, image.data(), 0, 0, 1, 1,
                                &l, &t, &r, &b);
        MP_MT_RenderCropPreview(width, height, preview.data(), kBenchWidth, kBenchHeight, image.data(), 0.1f, 0.1f,
                                0.9f, 0.9f, nullptr, nullptr, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
}

void BM_UpdateDragStep(benchmark::State &state)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    CBenchResultHost host;
    CCropWindow window(nullptr);
    window.show();
    // The label at the size under test; no event loop runs meanwhile, so
    // the window's layout does not take it back.
    window.Label()->setGeometry(0, 0, kLabelWidth, kLabelHeight);
    window.Update(3);
    SClampedRectF frame;
    frame.Set(0.1f, 0.1f, 0.9f, 0.9f);
    window.Frame().SetFrame(frame);
    for (auto _ : state) {
        window.Update(0);
        benchmark::ClobberMemory();
    }
    window.hide();
}
} // namespace

BENCHMARK(BM_RenderCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateDragStep)->Unit(benchmark::kMillisecond);

} // namespace bench_crop_window
