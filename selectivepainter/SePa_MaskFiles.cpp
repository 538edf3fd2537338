/*
 * Holds two replaceable functions, one that draws a gradient into a mask and one that loads an
 * image into it, and passes the public calls on to them. While one is not installed, its call logs
 * a line and leaves the mask alone.
 */
#include "selectivepainter/SePa_MaskFiles.h"

#include "selectivepainter/SePa_Params.h"

#include <utility>

namespace
{
SePa_GradientMaskMaker &SePaMaskFiles_Gradient()
{
    // Built on first use, so it exists however early the program's start installs a function.
    static SePa_GradientMaskMaker maker;
    return maker;
}

SePa_MaskImageLoader &SePaMaskFiles_Loader()
{
    static SePa_MaskImageLoader loader;
    return loader;
}
} // namespace

void SePa_SetMaskFileServices(SePa_GradientMaskMaker gradient, SePa_MaskImageLoader loader)
{
    SePaMaskFiles_Gradient() = std::move(gradient);
    SePaMaskFiles_Loader() = std::move(loader);
}

void SePa_CreateGradientMask(int gradient, uint16_t *mask, int width, int height, int combine)
{
    if (!SePaMaskFiles_Gradient()) {
        SePa_LogLine(QStringLiteral("IDockHost::CreateGradientMask(): no main window"));
        return;
    }
    SePaMaskFiles_Gradient()(gradient, mask, width, height, combine);
}

int SePa_LoadImageToMask(const QString &path, int width, int height, uint16_t *mask)
{
    if (!SePaMaskFiles_Loader()) {
        SePa_LogLine(QStringLiteral("IDockHost::LoadImageToMask(): no main window"));
        return -1;
    }
    return SePaMaskFiles_Loader()(path, width, height, mask);
}
