// The RAW dialog's update without development bits, which every mouse move
// over the preview causes (the colour under the mouse, the repaint): the
// whole dispatch (profile buttons, apply button, protect area, options,
// controls, preview, strip, information, selector marks) against the
// preview's repaint alone, in one run. The difference is what bringing the
// panels in line costs on top of the picture.
#include "bench/BenchSupport.h"
#include "raw/RawModule.h"
#include "raw/RawModuleImage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace bench_raw_dialog_update
{
namespace
{
QPixmap GradientPixmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x & 255, y & 255, (x + y) & 255);
    }
    return QPixmap::fromImage(image);
}

// One shown dialog with a preview picture, shared by both benchmarks. It is
// left to the end of the process: a widget must not outlive the application
// object, which main destroys before the statics.
CRawModule &Dialog()
{
    static CRawModule *dialog = nullptr;
    if (!dialog) {
        BenchEnsureEngine();
        dialog = new CRawModule();
        dialog->show();
        // Laid out and exposed, so that a repaint really paints.
        QApplication::processEvents();
        dialog->PreviewImage()->setPixmap(GradientPixmap(3000, 2000));
        std::printf("Preview image: %d x %d\n", dialog->PreviewImage()->width(), dialog->PreviewImage()->height());
        dialog->OnUpdate(0); // the first paint makes the work images
    }
    return *dialog;
}

void BM_RawDialogUpdateWithoutBits(benchmark::State &state)
{
    CRawModule &dialog = Dialog();
    for (auto _ : state)
        dialog.OnUpdate(0);
}

void BM_RawPreviewRepaintAlone(benchmark::State &state)
{
    CRawModuleImage *image = Dialog().PreviewImage();
    for (auto _ : state)
        image->repaint();
}

BENCHMARK(BM_RawDialogUpdateWithoutBits)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawPreviewRepaintAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

} // namespace bench_raw_dialog_update
