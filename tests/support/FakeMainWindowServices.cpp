#include "tests/support/FakeMainWindowServices.h"

namespace testsupport
{
CFakeMainWindowServices::CFakeMainWindowServices() { MainWindowServices::Install(this); }

CFakeMainWindowServices::~CFakeMainWindowServices() { MainWindowServices::Install(nullptr); }

QString CFakeMainWindowServices::ReplaceStyleTokens(const QString &styleSheet)
{
    m_Calls << QStringLiteral("ReplaceStyleTokens");
    return m_StandIn.ReplaceStyleTokens(styleSheet);
}

void CFakeMainWindowServices::SetGreenColoredButtonStyle(QWidget *widget)
{
    m_Calls << QStringLiteral("SetGreenColoredButtonStyle");
    m_pLastStyledWidget = widget;
}

void CFakeMainWindowServices::SetGreenGradientButtonStyle(QWidget *widget)
{
    m_Calls << QStringLiteral("SetGreenGradientButtonStyle");
    m_pLastStyledWidget = widget;
}

void CFakeMainWindowServices::SetRedGradientButtonStyle(QWidget *widget)
{
    m_Calls << QStringLiteral("SetRedGradientButtonStyle");
    m_pLastStyledWidget = widget;
}

QCursor CFakeMainWindowServices::openHandCursor()
{
    m_Calls << QStringLiteral("openHandCursor");
    return m_StandIn.openHandCursor();
}

QCursor CFakeMainWindowServices::pipetteCursor()
{
    m_Calls << QStringLiteral("pipetteCursor");
    return m_StandIn.pipetteCursor();
}

QCursor CFakeMainWindowServices::crossCursor()
{
    m_Calls << QStringLiteral("crossCursor");
    return m_StandIn.crossCursor();
}

QString CFakeMainWindowServices::homepageUrl()
{
    m_Calls << QStringLiteral("homepageUrl");
    return m_strHomepageUrl;
}

QString CFakeMainWindowServices::settingsFolder()
{
    m_Calls << QStringLiteral("settingsFolder");
    return m_StandIn.settingsFolder();
}

QRect CFakeMainWindowServices::mainWindowGeometry()
{
    m_Calls << QStringLiteral("mainWindowGeometry");
    return m_Geometry;
}

bool CFakeMainWindowServices::isInfoActionChecked()
{
    m_Calls << QStringLiteral("isInfoActionChecked");
    return m_bInfoActionChecked;
}

void CFakeMainWindowServices::ShowInfoDock(bool checked)
{
    m_Calls << QStringLiteral("ShowInfoDock");
    m_bInfoActionChecked = checked;
    m_bInfoDockVisible = checked;
}

void CFakeMainWindowServices::showInfoClickedExternal(bool show)
{
    m_Calls << QStringLiteral("showInfoClickedExternal");
    m_bInfoActionChecked = show;
}

void CFakeMainWindowServices::hideInfoDock()
{
    m_Calls << QStringLiteral("hideInfoDock");
    m_bInfoDockVisible = false;
}

QString CFakeMainWindowServices::infoText()
{
    m_Calls << QStringLiteral("infoText");
    return m_strInfoText;
}

void CFakeMainWindowServices::setInfoText(const QString &html)
{
    m_Calls << QStringLiteral("setInfoText");
    m_strInfoText = html;
}

void CFakeMainWindowServices::SetSliderCaption(const QString &caption)
{
    m_Calls << QStringLiteral("SetSliderCaption");
    m_strSliderCaption = caption;
}

QPixmap CFakeMainWindowServices::CreatePixmapThreadSafe(const QImage *image)
{
    m_Calls << QStringLiteral("CreatePixmapThreadSafe");
    return m_StandIn.CreatePixmapThreadSafe(image);
}

int CFakeMainWindowServices::RecordData(const char *name, int count, const QString *paths, void *const *buffers,
                                        const int *widths, const int *heights, const int *bytesPerPixel)
{
    m_Calls << QString::fromLatin1(name);
    m_LastDataEntries.clear();
    if (!paths || !buffers || !widths || !heights || !bytesPerPixel)
        return -2;
    for (int i = 0; i < count; ++i)
        m_LastDataEntries.append({paths[i], buffers[i], widths[i], heights[i], bytesPerPixel[i]});
    return m_iDataBufferResult;
}

int CFakeMainWindowServices::MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers,
                                               const int *widths, const int *heights, const int *bytesPerPixel)
{
    return RecordData("MT_SaveDataBuffer", count, paths, buffers, widths, heights, bytesPerPixel);
}

int CFakeMainWindowServices::MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers,
                                               const int *widths, const int *heights, const int *bytesPerPixel)
{
    return RecordData("MT_LoadDataBuffer", count, paths, buffers, widths, heights, bytesPerPixel);
}

QString CFakeMainWindowServices::GetHostApplication()
{
    m_Calls << QStringLiteral("GetHostApplication");
    return m_strHostApplication;
}

QString CFakeMainWindowServices::pluginType()
{
    m_Calls << QStringLiteral("pluginType");
    return m_strPluginType;
}

int CFakeMainWindowServices::saveMode()
{
    m_Calls << QStringLiteral("saveMode");
    return m_iSaveMode;
}

bool CFakeMainWindowServices::saveProjectToPath(const QString &projectFilePath)
{
    m_Calls << QStringLiteral("saveProjectToPath");
    m_strLastProjectPath = projectFilePath;
    return m_bSaveProjectResult;
}

HDRStatistic *CFakeMainWindowServices::statistic()
{
    m_Calls << QStringLiteral("statistic");
    return m_pStatistic;
}

const SSePa_CalcParams *CFakeMainWindowServices::selectivePainterParams()
{
    m_Calls << QStringLiteral("selectivePainterParams");
    return m_pSelectivePainter;
}
int CFakeMainWindowServices::weightPresetIndex()
{
    m_Calls << QStringLiteral("weightPresetIndex");
    return m_iWeightPresetIndex;
}

QSize CFakeMainWindowServices::imageViewSize()
{
    m_Calls << QStringLiteral("imageViewSize");
    return m_ViewSize;
}

void CFakeMainWindowServices::SeriesResultChanged() { m_Calls << QStringLiteral("SeriesResultChanged"); }

void CFakeMainWindowServices::FitPreviewOnce() { m_Calls << QStringLiteral("FitPreviewOnce"); }

void CFakeMainWindowServices::RefreshCompareDock() { m_Calls << QStringLiteral("RefreshCompareDock"); }

void CFakeMainWindowServices::EnsureSystemTexturesLoaded() { m_Calls << QStringLiteral("EnsureSystemTexturesLoaded"); }

void CFakeMainWindowServices::UpdateSendToActionTexts() { m_Calls << QStringLiteral("UpdateSendToActionTexts"); }

IRAWDevelopmentWindow &CFakeMainWindowServices::rawDevelopmentWindow()
{
    return m_pRAWWindow ? *m_pRAWWindow : MainWindowServices::rawDevelopmentWindow();
}
} // namespace testsupport
