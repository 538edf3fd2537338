/*
 * Keeps the catalogue of pictures that are loaded by name and draws any one of them on request.
 * The list and the drawing are joined by the path alone: BuildList writes a path with its number,
 * and MakeNamedPicture reads that number back to choose the painter. A new picture therefore needs
 * an entry in the one and a branch in the other. The checksum then reduces the drawn pixels to one
 * number for the manifest, which lists the pictures in the order built here.
 */
#include "generators/pictures/NamedPictures.h"

#include "generators/gradients/GradientPictures.h"
#include "generators/pictures/PicturePainters.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kButtonWidth = 480;
constexpr int kButtonHeight = 360;

std::vector<SNamedPicture> BuildList()
{
    using F = EPictureFolder;
    std::vector<SNamedPicture> list;
    char name[64];
    for (int n = 1; n <= 8; ++n)
    {
        std::snprintf(name, sizeof name, "icons/silk/480x360/DeGhostGradient%02d.png", n);
        list.push_back({F::Resources, name, kButtonWidth, kButtonHeight, false});
    }
    for (int n = 1; n <= 2; ++n)
    {
        std::snprintf(name, sizeof name, "icons/silk/480x360/graindefault_%02d.png", n);
        list.push_back({F::Resources, name, kButtonWidth, kButtonHeight, false});
    }
    // The gradient chooser's buttons show the gradient pictures themselves.
    for (int n = 1; n <= kGradientPictureCount; ++n)
    {
        std::snprintf(name, sizeof name, "icons/silk/80x80/Gradient%02d.png", n);
        list.push_back({F::Resources, name, kGradientPictureSize, kGradientPictureSize, false});
    }
    list.push_back({F::Resources, "images/Benchmark1.png", 3840, 768, false});
    list.push_back({F::Resources, "images/Filmstreifen.png", 64, 18, true});
    list.push_back({F::Resources, "images/Tacho.png", 63, 63, true});
    for (int quarters = 0; quarters <= 4; ++quarters)
    {
        // The name carries a percentage, so three quarters give "Star075.png"; MakeNamedPicture
        // divides by 25 to get the 3 back.
        std::snprintf(name, sizeof name, "images/Star%03d.png", quarters * 25);
        list.push_back({F::Resources, name, 16, 16, true});
    }
    list.push_back({F::Program, "images/vornelstartuppro.png", 600, 400, false});
    list.push_back({F::Program, "images/vornelbackpro.png", 800, 450, false});
    return list;
}

// The number behind `prefix` in `path`, or -1 when the path does not start
// with it.
int NumberAfter(const std::string &path, const char *prefix)
{
    const std::string p(prefix);
    if (path.compare(0, p.size(), p) != 0)
        return -1;
    // atoi stops at the first character that is no digit and reads decimal despite a leading zero,
    // so "08.png" gives 8.
    return std::atoi(path.c_str() + p.size());
}
} // namespace

const std::vector<SNamedPicture> &NamedPictureList()
{
    // Built on the first call and shared from then on, so references into it stay valid and
    // threads may read it together.
    static const std::vector<SNamedPicture> list = BuildList();
    return list;
}

QImage MakeNamedPicture(const SNamedPicture &picture)
{
    const std::string &path = picture.path;
    const int w = picture.width;
    const int h = picture.height;
    int n = NumberAfter(path, "icons/silk/480x360/DeGhostGradient");
    if (n >= 1 && n <= 8)
        return DeGhostGradientPicture(n, w, h);
    n = NumberAfter(path, "icons/silk/480x360/graindefault_");
    if (n >= 1 && n <= 2)
        return GrainDefaultPicture(n, w, h);
    n = NumberAfter(path, "icons/silk/80x80/Gradient");
    if (n >= 1 && n <= kGradientPictureCount)
        return MakeGradientPicture(n);
    n = NumberAfter(path, "images/Star");
    // Zero is a valid number here, the empty star, so the lower bound differs from the branches
    // above; -1 for a foreign path still fails it.
    if (n >= 0 && n <= 100 && n % 25 == 0)
        return StarPicture(n / 25, w);
    if (path == "images/Benchmark1.png")
        return PanoramaPicture(w, h);
    if (path == "images/Filmstreifen.png")
        return FilmStripPicture(w, h);
    if (path == "images/Tacho.png")
        return DialPicture(w);
    if (path == "images/vornelstartuppro.png")
        return FramedScenePicture(w, h, 0.1f);
    if (path == "images/vornelbackpro.png")
        return FramedScenePicture(w, h, 0.0f);
    // picgen reports a null image as a picture it cannot write and ends with an error.
    return QImage();
}

uint64_t NamedPictureChecksum(const QImage &image, bool alpha)
{
    // A null image has no rows and returns this start value unchanged. Changing it, the multiplier
    // or the order of the bytes changes the sums in the manifest.
    uint64_t hash = 1469598103934665603ull;
    auto add = [&hash](int byte) {
        hash ^= (uint64_t)(byte & 0xFF);
        hash *= 1099511628211ull;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            add(qRed(p));
            add(qGreen(p));
            add(qBlue(p));
            if (alpha)
                add(qAlpha(p));
        }
    return hash;
}
