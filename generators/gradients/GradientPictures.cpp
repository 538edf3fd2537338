// Gradient pictures: one brightness function per family over the unit
// square, sampled at pixel centres.
#include "generators/gradients/GradientPictures.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Position 0..1 along direction `step` (0 = from the left edge to the right,
// then counter-clockwise in 45 degree steps on the screen), spanning the
// whole square for diagonals too.
double alongDirection(int step, double u, double v)
{
    const double angle = step * kPi / 4.0;
    const double dx = std::cos(angle);
    const double dy = -std::sin(angle); // screen rows run downwards
    const double reach = 0.5 * (std::fabs(dx) + std::fabs(dy));
    return clamp01(((u - 0.5) * dx + (v - 0.5) * dy) / reach * 0.5 + 0.5);
}

// Border point `step`: the left edge's middle, then counter-clockwise
// through the corners and edge middles.
void borderPoint(int step, double *x, double *y)
{
    static const double points[8][2] = {{0.0, 0.5}, {0.0, 1.0}, {0.5, 1.0}, {1.0, 1.0},
                                        {1.0, 0.5}, {1.0, 0.0}, {0.5, 0.0}, {0.0, 0.0}};
    *x = points[step][0];
    *y = points[step][1];
}

double brightness(int family, int step, double u, double v)
{
    switch (family) {
    case 0: return alongDirection(step, u, v);
    case 1: {
        const double t = alongDirection(step, u, v);
        return t * t * (3.0 - 2.0 * t);
    }
    case 2: return clamp01((alongDirection(step, u, v) - 0.5) * 2.0);
    case 3: return clamp01((alongDirection(step, u, v) - 0.4) * 5.0);
    case 4:
    case 5: {
        double x, y;
        borderPoint(step, &x, &y);
        const double glow = 1.0 - clamp01(std::hypot(u - x, v - y));
        return family == 4 ? glow : 1.0 - glow;
    }
    default: {
        const double radius = 0.3 + 0.15 * (step % 4);
        const double spot = 1.0 - clamp01(std::hypot(u - 0.5, v - 0.5) / radius);
        return step < 4 ? spot : 1.0 - spot;
    }
    }
}
} // namespace

QImage MakeGradientPicture(int number)
{
    if (number < 1 || number > kGradientPictureCount)
        return QImage();
    const int family = (number - 1) / 8;
    const int step = (number - 1) % 8;
    QImage picture(kGradientPictureSize, kGradientPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < kGradientPictureSize; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const double v = (y + 0.5) / kGradientPictureSize;
        for (int x = 0; x < kGradientPictureSize; ++x) {
            const double u = (x + 0.5) / kGradientPictureSize;
            const int grey = (int)std::lround(brightness(family, step, u, v) * 255.0);
            row[x] = qRgb(grey, grey, grey);
        }
    }
    return picture;
}
