#include "docks/compare/CompareImageSource.h"

#include "gui/toolkit/DockHost.h"

namespace
{
class CNoCompareImages : public ICompareImageSource
{
public:
    bool IsPostProcessingMode() override { return IDockHost::Get().isPostProcessingMode(); }
    SCompareImage SeriesImage() override { return {}; }
    SCompareImage PostProcessingResult() override { return {}; }
    SCompareImage MasterExposureImage() override { return {}; }
};

ICompareImageSource *g_pInstalled = nullptr;
} // namespace

ICompareImageSource::~ICompareImageSource() = default;

ICompareImageSource &ICompareImageSource::Get()
{
    static CNoCompareImages none;
    return g_pInstalled ? *g_pInstalled : none;
}

void ICompareImageSource::Install(ICompareImageSource *source) { g_pInstalled = source; }
