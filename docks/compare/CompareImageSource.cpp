#include "docks/compare/CompareImageSource.h"

#include "gui/toolkit/DockHost.h"

namespace
{
// The main window's pictures as the dock host hands them out; without a main
// window the host answers null and 0 x 0, so the dock simply shows nothing.
class CDockHostCompareImages : public ICompareImageSource
{
public:
    bool IsPostProcessingMode() override { return IDockHost::Get().isPostProcessingMode(); }
    SCompareImage SeriesImage() override
    {
        SCompareImage image;
        image.pixels = IDockHost::Get().GetSeriesImage(image.width, image.height);
        return image;
    }
    SCompareImage PostProcessingResult() override
    {
        SCompareImage image;
        image.pixels = IDockHost::Get().GetPostProcessingResult(image.width, image.height);
        return image;
    }
    SCompareImage MasterExposureImage() override
    {
        SCompareImage image;
        image.pixels = IDockHost::Get().GetMasterExposureImage(image.width, image.height);
        return image;
    }
};

ICompareImageSource *g_pInstalled = nullptr;
} // namespace

ICompareImageSource::~ICompareImageSource() = default;

ICompareImageSource &ICompareImageSource::Get()
{
    static CDockHostCompareImages host;
    return g_pInstalled ? *g_pInstalled : host;
}

void ICompareImageSource::Install(ICompareImageSource *source) { g_pInstalled = source; }
