// Load rescaling with FreeImage's filters, the thumbnail size search and the
// filter-mode test.
#include "model/LoadRescale.h"

#include "gui/toolkit/MainWindowServices.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <FreeImage.h>

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
// The scaling-method box's items in order: "1st order BSpline", "bilinear",
// "cubic bspline", "cubic", "O-Spline", "sinc filter".
FREE_IMAGE_FILTER filterForIndex(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

// The smallest side of a rescaled image, and the largest pixel count in
// millions (2^32 bytes of RGB16 is 715.827882 million pixels).
constexpr float kMinimumSide = 500.25f;
constexpr double kMaximumMegapixels = 715.827881;
} // namespace

void CalcLoadedImageSize(const SRAWLoadSettings &settings, unsigned W, unsigned H, float factor, int width,
                         int height, float *outWidth, float *outHeight)
{
    // 1. and 3. Percentage of the pixel count and the linear scale.
    const double percentage = IsFilterMode() ? 100.0 : settings.m_pScaleSpinBox;
    float s = sqrtf((float)(percentage * 0.01));
    if (factor > 0.0f)
        s *= factor;
    const unsigned l = (unsigned)(s * 100.0f);
    // 4. The scaled size, at least one pixel.
    float w = std::max(1.0f, (float)(((uint64_t)l * W) / 100u));
    float h = std::max(1.0f, (float)(((uint64_t)l * H) / 100u));
    // 5. The smaller side at least 500.25.
    if (w < kMinimumSide || h < kMinimumSide) {
        const float k = std::min(w / kMinimumSide, h / kMinimumSide);
        w /= k;
        h /= k;
    }
    // 6. At most 715.827881 million pixels.
    while ((double)w * (double)h / 1000000.0 > kMaximumMegapixels) {
        w *= 0.995f;
        h *= 0.995f;
    }
    // 7. A forced size.
    if (width > 0 && height > 0) {
        w = (float)width;
        h = (float)height;
    }
    *outWidth = w;
    *outHeight = h;
}

bool IsFilterMode()
{
    return MainWindowServices::Get().pluginType() == QLatin1String("FILTER");
}

FIBITMAP *RescaleLoadedImage(const SRAWLoadSettings &settings, FIBITMAP *bitmap, float factor, int width,
                             int height)
{
    if (!bitmap)
        return nullptr;
    const unsigned W = FreeImage_GetWidth(bitmap), H = FreeImage_GetHeight(bitmap);
    float w, h;
    CalcLoadedImageSize(settings, W, H, factor, width, height, &w, &h);
    const FREE_IMAGE_FILTER filter = filterForIndex(settings.m_pScaleComboBox);
    // 8. Nothing to do.
    if (std::fabs((float)W - w) < 1.0f && std::fabs((float)H - h) < 1.0f)
        return bitmap;
    // 9. Rescale and keep the metadata.
    QElapsedTimer timer;
    timer.start();
    std::printf("ReScaling Image: %u,%u -> %g,%g\r\n", W, H, (double)w, (double)h);
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, (int)w, (int)h, filter);
    if (scaled) {
        std::printf("Clone Metadata\r\n");
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\r\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\r\n", (double)timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    return bitmap;
}

float CalcThumbnailSize(int width, int height, int *outWidth, int *outHeight)
{
    float x = (float)width, y = (float)height;
    if (x > 160.0f) {
        int steps = 0;
        for (int i = 0; i < 1000000 && y > 120.0f; ++i) {
            x *= 0.999f;
            y *= 0.999f;
            ++steps;
            if (x <= 160.0f)
                break;
        }
        if (steps > 0) {
            x /= 0.999f;
            y /= 0.999f;
        }
    }
    if (outWidth)
        *outWidth = (int)x;
    if (outHeight)
        *outHeight = (int)y;
    return y;
}
