// Where the compare dock takes its two pictures from: the main window's
// series image, post-processing result and master exposure, and whether the
// window is in its post-processing mode. Unless a source is installed (tests
// install their own images), the dock host's answers are used.
#pragma once

#include <cstdint>

// A 16-bit RGB picture owned by its source; null pixels when there is none.
struct SCompareImage
{
    const uint16_t *pixels = nullptr;
    int width = 0;
    int height = 0;
};

class ICompareImageSource
{
public:
    virtual ~ICompareImageSource();

    // The installed source, or one that takes the pictures and the mode from
    // the dock host.
    static ICompareImageSource &Get();
    // Installs `source` (not owned); null brings back the default.
    static void Install(ICompareImageSource *source);

    virtual bool IsPostProcessingMode() = 0;
    virtual SCompareImage SeriesImage() = 0;
    virtual SCompareImage PostProcessingResult() = 0;
    virtual SCompareImage MasterExposureImage() = 0;
};
