/*
 * Gives the code under test a main window that needs no window: the constructor installs the
 * object as the MainWindowServices, and the destructor installs null. A service called through it
 * first adds its name to m_Calls and then does one of three things: it returns a public member the
 * test has set, keeps its argument in such a member, or passes the call to m_StandIn. The two
 * data-buffer services meet in RecordData, which also keeps their arguments. rawDevelopmentWindow
 * is the exception that leaves no entry. Set the answers before the code under test asks for them,
 * as they are read at the moment of the call.
 */
#include "tests/support/FakeMainWindowServices.h"

#include <mutex>

namespace testsupport
{
namespace
{
// Worker threads call some services (the plug-in type, pixmaps, data
// buffers) while the GUI thread calls others, so every call is recorded
// under one lock; tests read the record once the workers have ended.
std::mutex g_FakeServicesRecordMutex;

// The lock covers the append alone. The answer members are read and written outside it, so a test
// sets what a worker will ask for before that worker starts.
void RecordFakeServiceCall(QStringList &calls, const QString &call)
{
    const std::lock_guard<std::mutex> lock(g_FakeServicesRecordMutex);
    calls << call;
}
} // namespace

CFakeMainWindowServices::CFakeMainWindowServices() { MainWindowServices::Install(this); }

// Installs null and not whatever was installed before, so the lifetimes of two such fakes must not
// overlap: the end of the inner one would leave the outer one uninstalled.
CFakeMainWindowServices::~CFakeMainWindowServices() { MainWindowServices::Install(nullptr); }

// The style sheet comes back as m_StandIn makes it, so a widget under test gets a real result and
// not an empty string.
QString CFakeMainWindowServices::ReplaceStyleTokens(const QString &styleSheet)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("ReplaceStyleTokens"));
    return m_StandIn.ReplaceStyleTokens(styleSheet);
}

// The widget's look is left alone; just its pointer is kept. The three style setters share
// m_pLastStyledWidget, so the last entry in m_Calls tells which style was asked for. The pointer
// is not owned and may outlive the widget: compare it, don't follow it.
void CFakeMainWindowServices::SetGreenColoredButtonStyle(QWidget *widget)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("SetGreenColoredButtonStyle"));
    m_pLastStyledWidget = widget;
}

void CFakeMainWindowServices::SetGreenGradientButtonStyle(QWidget *widget)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("SetGreenGradientButtonStyle"));
    m_pLastStyledWidget = widget;
}

void CFakeMainWindowServices::SetRedGradientButtonStyle(QWidget *widget)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("SetRedGradientButtonStyle"));
    m_pLastStyledWidget = widget;
}

QCursor CFakeMainWindowServices::openHandCursor()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("openHandCursor"));
    return m_StandIn.openHandCursor();
}

QCursor CFakeMainWindowServices::pipetteCursor()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("pipetteCursor"));
    return m_StandIn.pipetteCursor();
}

QCursor CFakeMainWindowServices::crossCursor()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("crossCursor"));
    return m_StandIn.crossCursor();
}

QString CFakeMainWindowServices::homepageUrl()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("homepageUrl"));
    return m_strHomepageUrl;
}

QString CFakeMainWindowServices::settingsFolder()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("settingsFolder"));
    return m_StandIn.settingsFolder();
}

QRect CFakeMainWindowServices::mainWindowGeometry()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("mainWindowGeometry"));
    return m_Geometry;
}

bool CFakeMainWindowServices::isInfoActionChecked()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("isInfoActionChecked"));
    return m_bInfoActionChecked;
}

// The checked action and the visible dock are two states, and this is the one service that sets
// both. showInfoClickedExternal changes the action alone and hideInfoDock the dock alone: after
// ShowInfoDock(true) and hideInfoDock(), isInfoActionChecked() still answers true while
// m_bInfoDockVisible is false.
void CFakeMainWindowServices::ShowInfoDock(bool checked)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("ShowInfoDock"));
    m_bInfoActionChecked = checked;
    m_bInfoDockVisible = checked;
}

void CFakeMainWindowServices::showInfoClickedExternal(bool show)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("showInfoClickedExternal"));
    m_bInfoActionChecked = show;
}

void CFakeMainWindowServices::hideInfoDock()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("hideInfoDock"));
    m_bInfoDockVisible = false;
}

QString CFakeMainWindowServices::infoText()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("infoText"));
    return m_strInfoText;
}

void CFakeMainWindowServices::setInfoText(const QString &html)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("setInfoText"));
    m_strInfoText = html;
}

void CFakeMainWindowServices::SetSliderCaption(const QString &caption)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("SetSliderCaption"));
    m_strSliderCaption = caption;
}

QPixmap CFakeMainWindowServices::CreatePixmapThreadSafe(const QImage *image)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("CreatePixmapThreadSafe"));
    return m_StandIn.CreatePixmapThreadSafe(image);
}

// Serves saving and loading alike; the name, plain Latin-1 text, is what tells them apart in
// m_Calls. No data is moved: an entry holds a copy of the path and the sizes, but just the pointer
// of the buffer, which is valid only as long as the caller keeps it.
int CFakeMainWindowServices::RecordData(const char *name, int count, const QString *paths, void *const *buffers,
                                        const int *widths, const int *heights, const int *bytesPerPixel)
{
    RecordFakeServiceCall(m_Calls, QString::fromLatin1(name));
    // Cleared before the null check, so that a refused call leaves an empty list and not the
    // entries of the call before.
    m_LastDataEntries.clear();
    // One null array is enough for -2, even with a count of 0, and m_iDataBufferResult is then not
    // consulted. With all five arrays present, a count of 0 or less records no entry and still
    // gives the programmed result.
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
    RecordFakeServiceCall(m_Calls, QStringLiteral("GetHostApplication"));
    return m_strHostApplication;
}

QString CFakeMainWindowServices::pluginType()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("pluginType"));
    return m_strPluginType;
}

int CFakeMainWindowServices::saveMode()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("saveMode"));
    return m_iSaveMode;
}

// No file is written. The path is kept even when m_bSaveProjectResult makes the call report
// failure, so a test of the failing case can still check where the project was to go.
bool CFakeMainWindowServices::saveProjectToPath(const QString &projectFilePath)
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("saveProjectToPath"));
    m_strLastProjectPath = projectFilePath;
    return m_bSaveProjectResult;
}

// Null until a test sets m_pStatistic; the test keeps the object alive for as long as the code
// under test may use it. The same holds for selectivePainterParams.
HDRStatistic *CFakeMainWindowServices::statistic()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("statistic"));
    return m_pStatistic;
}

const SSePa_CalcParams *CFakeMainWindowServices::selectivePainterParams()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("selectivePainterParams"));
    return m_pSelectivePainter;
}
int CFakeMainWindowServices::weightPresetIndex()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("weightPresetIndex"));
    return m_iWeightPresetIndex;
}

QSize CFakeMainWindowServices::imageViewSize()
{
    RecordFakeServiceCall(m_Calls, QStringLiteral("imageViewSize"));
    return m_ViewSize;
}

void CFakeMainWindowServices::SeriesResultChanged() { RecordFakeServiceCall(m_Calls, QStringLiteral("SeriesResultChanged")); }

void CFakeMainWindowServices::FitPreviewOnce() { RecordFakeServiceCall(m_Calls, QStringLiteral("FitPreviewOnce")); }

void CFakeMainWindowServices::RefreshCompareDock() { RecordFakeServiceCall(m_Calls, QStringLiteral("RefreshCompareDock")); }

void CFakeMainWindowServices::EnsureSystemTexturesLoaded() { RecordFakeServiceCall(m_Calls, QStringLiteral("EnsureSystemTexturesLoaded")); }

void CFakeMainWindowServices::UpdateSendToActionTexts() { RecordFakeServiceCall(m_Calls, QStringLiteral("UpdateSendToActionTexts")); }

IRAWDevelopmentWindow &CFakeMainWindowServices::rawDevelopmentWindow()
{
    // The qualified name calls the base class's own version. Without it the call would come back
    // to this override and never end while m_pRAWWindow is null.
    return m_pRAWWindow ? *m_pRAWWindow : MainWindowServices::rawDevelopmentWindow();
}
} // namespace testsupport
