#include "gui/toolkit/MainWindowServices.h"

#include "gui/toolkit/RAWDevelopmentWindow.h"

#include "gui/style/StyleApply.h"
#include "gui/toolkit/GuiThreadCall.h"
#include "gui/style/StyleSheets.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "platform/SettingsFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace
{
// Stored with release and loaded with acquire, so a thread that sees the pointer also sees the
// object as it was when installed.
std::atomic<MainWindowServices *> g_pInstalledServices{nullptr};

MainWindowServices &StandIn()
{
    static CStandInMainWindowServices standIn;
    return standIn;
}

void LogNoMainWindow(const char *service)
{
    std::printf("MainWindowServices::%s(): no main window\r\n", service);
}

// Two separate atomics: a call running during SetDataBufferTransfers may see the new save beside
// the old load.
std::atomic<DataBufferTransfer> g_saveDataBuffer{nullptr};
std::atomic<DataBufferTransfer> g_loadDataBuffer{nullptr};
// The save mode the main window starts with.
constexpr int kInitialSaveMode = 8;
} // namespace

MainWindowServices::~MainWindowServices() = default;

// The reference is not protected against a later Install: whoever installs an object must keep it
// alive until the callers that already hold it are done.
MainWindowServices &MainWindowServices::Get()
{
    MainWindowServices *installed = g_pInstalledServices.load(std::memory_order_acquire);
    return installed ? *installed : StandIn();
}

void MainWindowServices::Install(MainWindowServices *services)
{
    g_pInstalledServices.store(services, std::memory_order_release);
}

bool MainWindowServices::IsInstalled() { return g_pInstalledServices.load(std::memory_order_acquire) != nullptr; }

QString CStandInMainWindowServices::ReplaceStyleTokens(const QString &styleSheet)
{
    // The leading :: is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return ::ReplaceStyleTokens(m_Style, styleSheet);
}

void CStandInMainWindowServices::SetGreenColoredButtonStyle(QWidget *widget)
{
    SetGreenColoredButtonSheet(m_Style, widget);
}

void CStandInMainWindowServices::SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &faces)
{
    // The sheet is built from the caller's faces and then resolved against m_Style, the same path
    // the two gradient buttons take.
    SetResolvedStyleSheet(m_Style, widget, ColoredButtonSheet(faces));
}

void CStandInMainWindowServices::SetGreenGradientButtonStyle(QWidget *widget)
{
    SetResolvedStyleSheet(m_Style, widget, GradientButtonSheet(EGradientButton::eGreen));
}

void CStandInMainWindowServices::SetRedGradientButtonStyle(QWidget *widget)
{
    SetResolvedStyleSheet(m_Style, widget, GradientButtonSheet(EGradientButton::eRed));
}

QCursor CStandInMainWindowServices::openHandCursor() { return QCursor(Qt::OpenHandCursor); }

QCursor CStandInMainWindowServices::pipetteCursor() { return QCursor(Qt::CrossCursor); }

QCursor CStandInMainWindowServices::crossCursor() { return QCursor(Qt::CrossCursor); }

QString CStandInMainWindowServices::homepageUrl() { return QString(); }

QString CStandInMainWindowServices::settingsFolder()
{
    // Without a settings folder, no "/" of the file-system root either.
    const QString folder = platform::SettingsFolder();
    // The separator is added here, so callers append a file name directly: a folder "a/b" becomes
    // "a/b/".
    return folder.isEmpty() ? folder : folder + QLatin1Char('/');
}

QString MainWindowServices::LoadCurveFile()
{
    LogNoMainWindow("LoadCurveFile");
    return QString();
}

QString MainWindowServices::SaveCurveFile()
{
    LogNoMainWindow("SaveCurveFile");
    return QString();
}

// A null rectangle, which MainWindowCentre takes as "no main window", so CenterOnMainWindow only
// fits the size.
QRect CStandInMainWindowServices::mainWindowGeometry() { return QRect(); }

bool CStandInMainWindowServices::isInfoActionChecked() { return false; }

void CStandInMainWindowServices::ShowInfoDock(bool) { LogNoMainWindow("ShowInfoDock"); }

void CStandInMainWindowServices::showInfoClickedExternal(bool) { LogNoMainWindow("showInfoClickedExternal"); }

void CStandInMainWindowServices::hideInfoDock() { LogNoMainWindow("hideInfoDock"); }

QString CStandInMainWindowServices::infoText() { return QString(); }

void CStandInMainWindowServices::setInfoText(const QString &) { LogNoMainWindow("setInfoText"); }

void CStandInMainWindowServices::SetSliderCaption(const QString &) {}

QPixmap CStandInMainWindowServices::CreatePixmapThreadSafe(const QImage *image)
{
    // Pixmaps exist only in a GUI application, and only its thread may make
    // them.
    QGuiApplication *app = qGuiApp;
    // Checked before the thread is compared, since app->thread() needs an application; each of
    // these cases gives a null pixmap.
    if (!image || image->isNull() || !app)
        return QPixmap();
    // On the GUI thread the pixmap is made directly, with no need to queue a call to the thread
    // and wait for it.
    if (QThread::currentThread() == app->thread())
        return QPixmap::fromImage(*image);
    QPixmap pixmap;
    // The lambda writes to a local of this stack frame and reads the caller's image, which works
    // because the call waits for it to finish. The image must stay alive and unchanged until then.
    CallOnGuiThreadAndWait([&pixmap, image] { pixmap = QPixmap::fromImage(*image); });
    return pixmap;
}

void SetDataBufferTransfers(DataBufferTransfer save, DataBufferTransfer load)
{
    g_saveDataBuffer.store(save);
    g_loadDataBuffer.store(load);
}

int CStandInMainWindowServices::MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers,
                                                  const int *widths, const int *heights, const int *bytesPerPixel)
{
    // Loaded once into a local, so the pointer that is tested is the one that is called even if
    // another thread replaces it in between.
    if (const DataBufferTransfer save = g_saveDataBuffer.load())
        return save(count, paths, buffers, widths, heights, bytesPerPixel);
    LogNoMainWindow("MT_SaveDataBuffer");
    return MP_ZEROPOINTER;
}

int CStandInMainWindowServices::MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers,
                                                  const int *widths, const int *heights, const int *bytesPerPixel)
{
    // The same pattern as saving: one load, then the call, or a logged MP_ZEROPOINTER with the
    // buffers left as they are.
    if (const DataBufferTransfer load = g_loadDataBuffer.load())
        return load(count, paths, buffers, widths, heights, bytesPerPixel);
    LogNoMainWindow("MT_LoadDataBuffer");
    return MP_ZEROPOINTER;
}

QString CStandInMainWindowServices::pluginType() { return QString(); }

int CStandInMainWindowServices::saveMode() { return kInitialSaveMode; }

bool CStandInMainWindowServices::saveProjectToPath(const QString &)
{
    LogNoMainWindow("saveProjectToPath");
    return false;
}

// Answers null without logging, unlike selectivePainterParams; callers of either have to test the
// pointer.
HDRStatistic *CStandInMainWindowServices::statistic() { return nullptr; }

const SSePa_CalcParams *CStandInMainWindowServices::selectivePainterParams()
{
    LogNoMainWindow("selectivePainterParams");
    return nullptr;
}

int CStandInMainWindowServices::weightPresetIndex() { return 1; }

// Not QSize(), which would be -1 by -1: callers get a size of zero.
QSize CStandInMainWindowServices::imageViewSize() { return QSize(0, 0); }

void CStandInMainWindowServices::SeriesResultChanged() {}

void CStandInMainWindowServices::FitPreviewOnce() {}

void CStandInMainWindowServices::RefreshCompareDock() {}

SThreadSafePixmap::SThreadSafePixmap(const QImage *image) { Request(image); }

// Keeps the image's address but takes the pixmap as it is now: later changes to the image need
// another Request. Source() is valid only as long as the caller keeps the image.
void SThreadSafePixmap::Request(const QImage *image)
{
    m_pSource = image;
    m_Pixmap = MainWindowServices::Get().CreatePixmapThreadSafe(image);
}

IRAWDevelopmentWindow &MainWindowServices::rawDevelopmentWindow()
{
    IRAWDevelopmentWindow *built = BuiltRAWDevelopmentWindow();
    return built ? *built : RAWDevelopmentWindowStandIn();
}

// From here on the commands log and do nothing, while the queries answer false or empty without
// logging.
void MainWindowServices::CalcDeGhosting(bool) { LogNoMainWindow("CalcDeGhosting"); }

void MainWindowServices::ClearWeightMaps(bool) { LogNoMainWindow("ClearWeightMaps"); }

void MainWindowServices::ForceOperatorUpdate() { LogNoMainWindow("ForceOperatorUpdate"); }

bool MainWindowServices::hasImageView() { return false; }

void MainWindowServices::StoreViewState() { LogNoMainWindow("StoreViewState"); }

void MainWindowServices::RestoreViewState() { LogNoMainWindow("RestoreViewState"); }

bool MainWindowServices::isPreviewModeButtonVisible() { return false; }

void MainWindowServices::togglePreviewModeButton() { LogNoMainWindow("togglePreviewModeButton"); }

void MainWindowServices::SaveDepthMapDialog() { LogNoMainWindow("SaveDepthMapDialog"); }

void MainWindowServices::SaveMaskDialog(int, int, const uint16_t *) { LogNoMainWindow("SaveMaskDialog"); }

void MainWindowServices::exportToSourceApplication() { LogNoMainWindow("exportToSourceApplication"); }

// Only logs here: the program keeps running unless an installed object overrides this.
void MainWindowServices::exit() { LogNoMainWindow("exit"); }

void MainWindowServices::UpdateSendToActionTexts() { LogNoMainWindow("UpdateSendToActionTexts"); }

QString MainWindowServices::GetHostApplication() { return QString(); }
