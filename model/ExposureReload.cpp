// Reading an exposure's file again: a one-file load through the image
// loader, the load-time rescale and the pre-processing, refused for a file
// of another size.
#include "model/Exposure.h"

#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "gui/toolkit/ProgressService.h"
#include "model/ImageLoader.h"
#include "model/LoadRescale.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <cstdio>

bool CExposure::ReloadFromFile()
{
    // 1.
    ProgressRegisterStep(1, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // 2. and 3.
    CImageLoader loader(m_RAWSettings);
    loader.AddFile(m_strFilePath, true);
    loader.Run();
    FIBITMAP *bitmap = loader.m_vBitmaps.empty() ? nullptr : loader.m_vBitmaps.front();
    const float previewLuminance = loader.m_vPreviewLuminances.empty() ? -1.0f : loader.m_vPreviewLuminances.front();
    loader.Clear();
    bitmap = RescaleLoadedImage(m_RAWSettings, bitmap, 0.0f, 0, 0);
    // 4.
    m_bExifLoaded = false;
    // 5.
    if (!bitmap) {
        Report(m_strFileName, 1, QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    // 6. The series and every map of this exposure have the old size.
    if (FreeImage_GetWidth(bitmap) != m_iWidth || FreeImage_GetHeight(bitmap) != m_iHeight) {
        Report(m_strFileName, 1,
               QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    // 7.
    if (!PreProcess(bitmap, previewLuminance))
        return false;
    const double start = MP_TimerTicks();
    m_fAvgLuminance = MP_UI_GetAverageLuminance((float)m_iWidth, (float)m_iHeight, m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\r\n", MP_TimerElapsedMs(start));
    m_fExposureValue = 0.5f;
    return true;
}
