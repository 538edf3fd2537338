// The stencil painter's picture rebuild after a change (a stencil moved, a
// toggle switched): GetPixmap(0) on a 24-megapixel image with 200 stencils.
// It copies the image, applies the stencils, converts to ARGB32 and makes the
// pixmap, for the view's picture and the navigator's (the dirty flag covers
// the pair). The baseline is the image copy plus MP_MT_RGB16toARGB32 alone,
// once: the least one picture can cost. The stencil copy and one pixmap are
// also timed alone, to show where the time goes.
#include "bench/BenchSupport.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/DialogRunner.h"
#include "tools/stencil/StencilPainter.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace bench_stencil_painter
{
namespace
{
constexpr int kStencilBenchCount = 200;

// Runs the timed loop while the window is open, then closes it.
class CBenchStencilRunner : public IDialogRunner
{
public:
    explicit CBenchStencilRunner(std::function<void()> inside) : m_Inside(std::move(inside))
    {
        IDialogRunner::Install(this);
    }
    ~CBenchStencilRunner() override { IDialogRunner::Install(nullptr); }
    int Run(QDialog &dialog) override
    {
        dialog.show();
        m_Inside();
        dialog.hide();
        return QDialog::Accepted;
    }

private:
    std::function<void()> m_Inside;
};

void BM_CopyAndConvert(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    std::vector<uint16_t> work(kBenchValues);
    std::vector<uint32_t> argb(size_t(kBenchWidth) * kBenchHeight);
    for (auto _ : state) {
        std::memcpy(work.data(), image.data(), kBenchValues * sizeof(uint16_t));
        MP_MT_RGB16toARGB32(kBenchWidth, kBenchHeight, work.data(), argb.data());
        benchmark::ClobberMemory();
    }
}

// The two largest parts on their own: the stencil copy of the view's
// picture, and one pixmap made from a converted picture.
void BM_StencilCopyAlone(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    std::vector<uint16_t> work(kBenchValues);
    MP_StencilList list{};
    for (int i = 0; i < kStencilBenchCount; ++i) {
        list.x1[i] = float(0.05 + 0.045 * (i % 20));
        list.y1[i] = float(0.05 + 0.09 * (i / 20));
        list.x2[i] = list.x1[i] + 0.02f;
        list.y2[i] = list.y1[i];
        list.radius[i] = 0.025f;
    }
    list.count = kStencilBenchCount;
    for (auto _ : state) {
        std::memcpy(work.data(), image.data(), kBenchValues * sizeof(uint16_t));
        MP_StencilCopyList(list.count, list.x1, list.y1, list.radius, list.x2, list.y2, kBenchWidth, kBenchHeight,
                           work.data(), image.data());
        benchmark::ClobberMemory();
    }
}

// Argument 0: the window's ARGB32 wrap; 1: the same opaque pixels wrapped
// as RGB32, which the pixmap can take without converting.
void BM_PixmapFromImage(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint32_t> argb(size_t(kBenchWidth) * kBenchHeight);
    MP_MT_RGB16toARGB32(kBenchWidth, kBenchHeight, BenchPhotoRGB16().data(), argb.data());
    const QImage image(reinterpret_cast<const uchar *>(argb.data()), kBenchWidth, kBenchHeight, 4 * kBenchWidth,
                       state.range(0) == 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (auto _ : state)
        benchmark::DoNotOptimize(QPixmap::fromImage(image));
}

void BM_GetPixmapAfterChange(benchmark::State &state)
{
    BenchEnsureEngine();
    std::vector<uint16_t> image = BenchPhotoRGB16();
    CStencilPainter painter;
    // 20 x 10 stencils over the image, each copying from its right.
    for (int i = 0; i < kStencilBenchCount; ++i) {
        SStencilSettings s;
        s.fPntDstPosRel = QPointF(0.05 + 0.045 * (i % 20), 0.05 + 0.09 * (i / 20));
        s.fPntSrcPosRel = QPointF(s.fPntDstPosRel.x() + 0.02, s.fPntDstPosRel.y());
        s.bFindBestMatch = false;
        painter.SetStencilSettings(unsigned(i), s);
    }
    CBenchStencilRunner runner([&] {
        for (auto _ : state) {
            painter.OnCreatePixmap();
            benchmark::DoNotOptimize(painter.GetPixmap(0));
        }
    });
    painter.Show(image.data(), kBenchWidth, kBenchHeight);
}
} // namespace

BENCHMARK(BM_CopyAndConvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilCopyAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmapFromImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetPixmapAfterChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_stencil_painter
