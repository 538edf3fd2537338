// One refresh of the geometry painter's surface, as every mouse move over it
// runs, on a 24-megapixel result in a 1500 x 900 label with all 32 shapes
// shown: the layout, the handles, the sets, the preview render and the
// pixmap. The baseline is MP_MT_RenderGeometryPreview alone with the same
// sets, so the difference is what the surface adds around the engine's work.
#include "bench/BenchResultHost.h"
#include "bench/BenchSupport.h"
#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DockHost.h"
#include "tools/geometry/GeometryLabel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_geometry_painter
{
namespace
{
constexpr int kLabelWidth = 1500;
constexpr int kLabelHeight = 900;

class CBenchSurfaceHost : public IGeometrySurfaceHost
{
public:
    bool IsMouseInside() const override { return true; }
    float DisplayStrength() const override { return 0.5f; }
};

// 32 shapes spread over the picture, every one shown in the preview.
void FillShapes(CGeometryList &list)
{
    for (int i = 0; i < CGeometryList::kShapes; ++i)
    {
        list.AddGeometry(i % 3 != 0);
        SGeometrySet &set = list.Shape(i).Set();
        set.m_CenterX.Set(0.1f + 0.8f * static_cast<float>(i % 8) / 7.0f);
        set.m_CenterY.Set(0.15f + 0.7f * static_cast<float>(i / 8) / 3.0f);
        set.m_HalfWidth.Set(0.08f);
        set.m_HalfHeight.Set(0.1f);
        set.m_Sharpness.Set(0.3f);
    }
    list.SetDisplayMode(eGEOMETRY_DISPLAY_ALL);
}

void BM_RenderGeometryPreview(benchmark::State &state)
{
    BenchEnsureEngine();
    const std::vector<uint16_t> &image = BenchPhotoRGB16();
    CGeometryList list;
    list.SetSurfaceRects(QRect(6, 6, kLabelWidth - 12, kLabelHeight - 12), QSize(kLabelWidth, kLabelHeight));
    FillShapes(list);
    std::vector<float> sets(size_t(CGeometryList::kShapes) * kGeometrySetFloats);
    list.WriteToSetBuffer(sets.data());
    const int width = kLabelWidth - 12, height = kLabelHeight - 12;
    std::vector<uint32_t> preview(size_t(width) * size_t(height));
    for (auto _ : state)
    {
        MP_MT_RenderGeometryPreview(width, height, preview.data(), kBenchWidth, kBenchHeight, image.data(),
                                    sets.data(), static_cast<int>(sets.size()), 0.5f);
        benchmark::ClobberMemory();
    }
}

void BM_SurfaceRefresh(benchmark::State &state)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    CBenchResultHost host;
    CBenchSurfaceHost surfaceHost;
    CGeometryLabel label(surfaceHost, nullptr);
    label.resize(kLabelWidth, kLabelHeight);
    label.SetImageSize(kBenchWidth, kBenchHeight);
    label.Refresh();
    FillShapes(label.List());
    if (!label.Refresh())
        state.SkipWithError("the surface did not refresh");
    for (auto _ : state)
    {
        label.Refresh();
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_RenderGeometryPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceRefresh)->Unit(benchmark::kMillisecond);

} // namespace bench_geometry_painter
