// Records and images shared by the geometry kernel tests.
#pragma once

#include "engine/runtime/core/MP_Params.h"
#include "tests/support/TestImages.h"

#include <cstring>
#include <memory>

namespace geometrytest
{
using testsupport::ImageRGB16;
using Driver = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// A record with the layer combo in `comboRow` at method 0, opacity 100 %.
inline std::unique_ptr<MP_Params> Record(int comboRow)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->p[comboRow][1] = 100.0f;
    return p;
}

inline ImageRGB16 Apply(Driver driver, const ImageRGB16 &source, const MP_Params &base)
{
    auto params = std::make_unique<MP_Params>(base); // the geometry row is prepared in place
    ImageRGB16 out(source.width, source.height, 3, 7);
    EXPECT_EQ(driver(source.width, source.height, const_cast<uint16_t *>(source.data()), out.data(), 6, 6,
                     params.get()),
              MP_SUCCESS);
    return out;
}

// A smooth picture with no black pixel: every channel a different plane, so
// a sample at the wrong place shows.
inline ImageRGB16 Planes(int width, int height)
{
    ImageRGB16 image(width, height, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.at(x, y, 0) = (uint16_t)(1000 + 500 * x);
            image.at(x, y, 1) = (uint16_t)(1000 + 700 * y);
            image.at(x, y, 2) = (uint16_t)(2000 + 150 * (x + y));
        }
    return image;
}

inline bool IsBlack(const ImageRGB16 &image, int x, int y)
{
    return image.at(x, y, 0) == 0 && image.at(x, y, 1) == 0 && image.at(x, y, 2) == 0;
}

inline bool SamePixel(const ImageRGB16 &a, int ax, int ay, const ImageRGB16 &b, int bx, int by)
{
    return a.at(ax, ay, 0) == b.at(bx, by, 0) && a.at(ax, ay, 1) == b.at(bx, by, 1) &&
           a.at(ax, ay, 2) == b.at(bx, by, 2);
}
} // namespace geometrytest
