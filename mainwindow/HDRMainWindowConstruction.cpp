// The main window's construction: the steps in their fixed order, the table
// of docks and tool windows it makes, the tool bars, the file-dialog filters,
// the start time and the question for a project that a serious error saved.
#include "mainwindow/HDRMainWindow.h"

#include "app/application/HDRApplication.h"
#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/shellwindows/HDRAboutWindow.h"
#include "app/shellwindows/HDRStyleSelectWindow.h"
#include "app/shellwindows/HDRTMStyleWindow.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "app/shortcuts/ShortcutMap.h"
#include "app/statistic/HDRStatistic.h"
#include "app/statistic/HDRStatisticWindow.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/MainWindowObjects.h"
#include "mainwindow/MainWindowServicesSeam.h"
#include "mainwindow/ToolBarRows.h"
#include "mainwindow/WindowClock.h"
#include "platform/PlainIni.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QToolBar>

#include <cstring>
#include <iostream>

namespace
{
constexpr const char *kConstructionContext = "HDRMainWindow";
// The icon theme every action, menu and button takes its icons from.
const char *const kIconTheme = "silk";

// Looks up texts that the tables mark with QT_TRANSLATE_NOOP. The context must equal the one in
// those macros, or the lookup finds nothing and the German source text is shown.
QString TranslateConstruction(const char *text) { return QCoreApplication::translate(kConstructionContext, text); }

// The construction's log lines go to standard output only while the engine
// logs (debug level above 0).
bool Logging() { return MP_UI_GetDebugLevel() > 0; }

// One timing line: the whole milliseconds since `startTicks`, then the label.
void PrintStepTime(double startTicks, const char *label)
{
    // The cast drops the fraction and the label brings its own blank and unit: 12.9 with " ms -
    // createExifDock" prints "12 ms - createExifDock".
    if (Logging())
        std::cout << static_cast<long long>(MP_TimerElapsedMs(startTicks)) << label << std::endl;
}

// The dock width class of the screen: 60 below 2560 pixels, 140 below 3840,
// else 250.
int ScreenWidthClass()
{
    // The limits belong to the upper class: 2560 gives 140 and 3840 gives 250. The constructor
    // derives the picker handle size by integer division, class / 50 + 4, which makes 5, 6 or 9.
    const int width = MP_UI_GetScreenWidth();
    return width < 2560 ? 60 : width < 3840 ? 140 : 250;
}

// The first entry with the name wins; null makes the caller build an empty dock. Two table rows
// are named "HDRInfoDockWidget", so both find the same entry and its maker is called once for
// each.
const SMainWindowDock *RegisteredDock(const char *objectName)
{
    for (const SMainWindowDock &entry : RegisteredMainWindowDocks())
    {
        if (std::strcmp(entry.objectName, objectName) == 0)
            return &entry;
    }
    return nullptr;
}

// `key` is matched against the entry's `slot`, which can be the name of an opening slot or the
// object name of a window. It must not be null, as strcmp reads it.
const SMainWindowDialog *RegisteredDialog(const char *key)
{
    for (const SMainWindowDialog &entry : RegisteredMainWindowDialogs())
    {
        if (std::strcmp(entry.slot, key) == 0)
            return &entry;
    }
    return nullptr;
}

// An unchecked cast: the table row must guarantee the type. A null pointer stays null.
template <typename T> T *As(QWidget *object) { return static_cast<T *>(object); }

// The string form of connect resolves the signal at run time, which is why a plain QWidget pointer
// is enough here. The dock must not be null.
void ConnectVisibility(HDRMainWindow &window, QWidget *dock)
{
    QObject::connect(dock, SIGNAL(visibilityChanged(bool)), &window, SLOT(dockVisibilityChanged(bool)));
}
} // namespace

// The row order is part of the contract. The presets row uses the post-processing dock made just
// before it, and the batch window needs both the operator and presets docks. New rows go after
// everything their wiring touches.
std::span<const SMainWindowObject> HDRMainWindow::MainWindowObjects()
{
    using K = EMainWindowObject;
    // Made in this order; the wiring records each object in its member.
    static const SMainWindowObject kMainWindowObjects[] = {
        {K::eDock, "HDRExposureDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe"), "m_pExposureSeriesDock", " ms - createExposureDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pExposureSeriesDock = As<QDockWidget>(o); ConnectVisibility(w, o); }, false, false},
        {K::eDock, "HDROperatorDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "HDR Algorithmen"), "m_pHDROperatorDock", " ms - createHDROperatorDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pHDROperatorDock = As<QDockWidget>(o); ConnectVisibility(w, o); }, false, false},
        {K::eDock, "HDRExifDockwidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Exif-Informationen"), "m_pExifDock", " ms - createExifDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_pExifDock = As<QDockWidget>(o);
             QObject::connect(o, SIGNAL(closeClicked()), &w, SLOT(exifDockClosed()));
         }, true, false},
        {K::eDock, "HDRHistogramDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "HDR-Histogramm"), "m_pHistogramDock", " ms - createHistogramDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_pHistogramDock = As<QDockWidget>(o);
             QObject::connect(o, SIGNAL(closeClicked()), &w, SLOT(histogramDockClosed()));
             // One probe decides for both signals. A dock whose class lacks showHistogram() is
             // left unconnected instead of making Qt report a failed connection.
             if (o->metaObject()->indexOfSignal("showHistogram()") >= 0)
             {
                 QObject::connect(o, SIGNAL(updateHistogram()), &w, SLOT(updateHistogram()));
                 QObject::connect(o, SIGNAL(showHistogram()), &w, SLOT(showHistogram()));
             }
         }, true, false},
        {K::eDock, "HDRPostProcessingDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Expertenmodus"), "m_pPostProcessingDockWidget", " ms - createPostProcessingDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pPostProcessingDockWidget = As<QDockWidget>(o); }, false, false},
        // The post-processing dock is wired once the presets dock exists.
        {K::eDock, "HDRPresetsDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Voreinstellungen"), "m_pPresetsDockWidget", " ms - createPresetDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_pPresetsDockWidget = As<QDockWidget>(o);
             ConnectVisibility(w, o);
             // Both ends are probed, the dock's signal and the window's slot, because string
             // connections would otherwise fail only at run time.
             if (o->metaObject()->indexOfSignal("combineClicked()") >= 0 &&
                 w.metaObject()->indexOfSlot("presetCombineClicked()") >= 0)
                 QObject::connect(o, SIGNAL(combineClicked()), &w, SLOT(presetCombineClicked()));
             // The post-processing dock's member is dereferenced without a check, so its row has
             // to stay above this one.
             ConnectVisibility(w, w.m_pPostProcessingDockWidget);
             // With the direct connection the slot runs inside the emit, in the emitting thread,
             // and has finished before the dock carries on.
             if (w.m_pPostProcessingDockWidget->metaObject()->indexOfSignal("updateCurrentPostProcessing()") >= 0 &&
                 w.metaObject()->indexOfSlot("updateCurrentPostProcessing()") >= 0)
                 QObject::connect(w.m_pPostProcessingDockWidget, SIGNAL(updateCurrentPostProcessing()), &w,
                                  SLOT(updateCurrentPostProcessing()), Qt::DirectConnection);
         }, false, false},
        {K::eWindow, "HDRWelcomeWindow", nullptr, "m_pWelcomeWindow", " ms - createStartScreen", nullptr,
         [](HDRMainWindow &w) -> QWidget * {
             // The page text must be built before the window, which takes it in its constructor.
             // The main window's constructor later gives the same text to both info docks.
             w.BuildStartPageHtml();
             return new HDRWelcomeWindow(w.m_sStartPageHtml, w.settingsFolder(), &w);
         },
         [](HDRMainWindow &w, QWidget *o) { w.m_pWelcomeWindow = As<HDRWelcomeWindow>(o); }, false, false},
        {K::eDock, "HDRInfoDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Informationen"), "m_pInfoDockWidget", " ms - createInfoDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_pInfoDockWidget = As<QDockWidget>(o);
             QObject::connect(o, SIGNAL(closeClicked()), &w, SLOT(infoDockClosed()));
         }, true, true},
        // The start panel: no title bar, filling the top area.
        {K::eDock, "HDRInfoDockWidget", nullptr, "m_pInfoDockWidgetStart", " ms - createInfoDockStart", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // This row shares its object name with the row above but records its dock in a member
             // of its own. Its null title gives an empty dock a blank widget instead of a title
             // bar.
             w.m_pInfoDockWidgetStart = As<QDockWidget>(o);
             ILayoutDock::Of(o).SetFillMode(true);
             ILayoutDock::Of(o).SetSizeConstraints(false);
         }, false, true},
        {K::eWindow, "HDRRAWDevelopmentWindow", nullptr, nullptr, " ms - createRAWDevelopmentWindow", "rawDevelopment", nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pRAWDevelopmentWindow = qobject_cast<QDialog *>(o); }, false, false},
        {K::eWindow, "HDRAboutWindow", nullptr, "about_window", " ms - createAboutWindow", nullptr,
         [](HDRMainWindow &w) -> QWidget * { return new HDRAboutWindow(&w); }, nullptr, false, false},
        // The shortcut loader serves the overview last, once every window has
        // recorded its shortcuts; without the window nothing is served.
        {K::eWindow, "HDRShortcutWindow", nullptr, "shortcut_window", " ms - createShortcutWindow", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pShortcutOverview = dynamic_cast<IShortcutClient *>(o); }, false, false},
        {K::eWindow, "HDRRawformatWindow", nullptr, "Rawformat window", " ms - createRawformatWindow", nullptr, nullptr, nullptr, false, false},
        {K::eWindow, "HDRTMStyleWindow", nullptr, "tmstyle_window", " ms - createTMStyleWindow", nullptr,
         [](HDRMainWindow &w) -> QWidget * { return new HDRTMStyleWindow(&w); }, nullptr, false, false},
        {K::eWindow, "HDRGrainDefaultWindow", nullptr, "graindefault_window", " ms - createGrainDefaulWindow", nullptr, nullptr, nullptr, false, false},
        {K::eWindow, "HDRGradientWindow", nullptr, "gradient_window", " ms - createGradientWindow", nullptr, nullptr, nullptr, false, false},
        {K::eWindow, "HDRStyleSelectWindow", nullptr, "styleseelect_window", " ms - createStyleSelectWindow", nullptr,
         [](HDRMainWindow &w) -> QWidget * { return new HDRStyleSelectWindow(&w); }, nullptr, false, false},
        {K::eWindow, "HDRPanoramaView", nullptr, "panorama_window", " ms - createPanoramaWindow", "panoramaView", nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pPanoramaView = qobject_cast<QDialog *>(o); }, false, false},
        // Opened by the historyShow slot; it serves its own shortcut group.
        {K::eWindow, "HDRHistoryView", nullptr, "history_window", " ms - createHistoryWindow", "historyShow", nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // The cast crosses from the widget to the shortcut interface. It gives null when no
             // window was made or when the window does not implement the interface, and the
             // group's entry then stays without a client.
             w.m_apShortcutClients[eHistoryViewerShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        {K::eWindow, "HDRAlgorithmBrowser", nullptr, "HDRalgorithmbrowser", " ms - createAlgorithmBrowserWindow", nullptr,
         [](HDRMainWindow &w) -> QWidget * { return new HDRAlgorithmBrowser(&w); },
         [](HDRMainWindow &w, QWidget *o) { w.m_pAlgorithmBrowser = qobject_cast<QDialog *>(o); }, false, false},
        // Opened by a geometry parameter's edit button; made by the program,
        // it serves its own shortcut group.
        {K::eWindow, "CGeometryPainter", nullptr, "geometry_painter_window", " ms - createGeometyPainterWindow", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_apShortcutClients[eGeometryPainterShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        // Opened by the post-processing dock through the services; made by the
        // program, it serves its own shortcut group.
        {K::eWindow, "CStencilPainter", nullptr, "stencil_painter_window", " ms - createStencilPainterWindow", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_apShortcutClients[eStencilPainterShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        {K::eWindow, "CSequencePlayer", nullptr, "sequence_player_window", " ms - createSequencePlayerWindow", "sequencePlayer", nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pSequencePlayer = qobject_cast<QDialog *>(o); }, false, false},
        {K::eDock, "CCompareDockWidget", "", "compare_window", " ms - createCompareDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // The title of this row is empty but not null, so an empty dock keeps its normal
             // title bar, unlike the start panel.
             w.m_pCompareDock = As<QDockWidget>(o);
             QObject::connect(o, SIGNAL(SigClosed()), &w, SLOT(OnCompareWindowClosed()));
         }, true, false},
        {K::eDock, "HDRTimelineDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline Window"), "timeline_window", " ms - createTimelineDock", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_pTimelineDock = As<QDockWidget>(o);
             QObject::connect(o, SIGNAL(SigClosed()), &w, SLOT(OnTimelineWindowClosed()));
         }, true, true},
        // Opened by the rawModule slot; it serves its own shortcut group.
        {K::eWindow, "CRawModule", nullptr, "raw_adjust_window", " ms - createRAWModule", "rawModule", nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_apShortcutClients[eRawModuleShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        // Opened by the post-processing dock; it serves its own shortcut group.
        {K::eWindow, "CSelectivePainter", nullptr, kSelectivePainterObjectName, " ms - createSelectivePainter", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_apShortcutClients[eSelectivePainterShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        // Opened by the post-processing dock's colour-module button; it serves its
        // own shortcut group.
        {K::eWindow, "CColorModule", nullptr, kColorModuleObjectName, " ms - createColorModule", "colorModule", nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // The maker is looked up under "colorModule", while the window itself gets
             // kColorModuleObjectName as its object name.
             w.m_apShortcutClients[eColorModuleShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        // Opened by the post-processing dock's compare button; it serves its own
        // shortcut group.
        {K::eWindow, "CSRCompareWindow", nullptr, "super_resolution_compare_window", nullptr, nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // This row has no timing label, so the loop prints no line for it even while logging.
             w.m_apShortcutClients[eSRCompareWindowShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        {K::eWindow, "CTextureSelector", nullptr, "texture_selector_window", " ms - createTextureSelector", nullptr, nullptr, nullptr, false, false},
        {K::eWindow, "HDRStatisticWindow", nullptr, "statistic_window", " ms - createStatisticWindow", nullptr,
         [](HDRMainWindow &w) -> QWidget * { return new HDRStatisticWindow(&w); },
         [](HDRMainWindow &w, QWidget *o) { w.m_pStatisticWindow = qobject_cast<QDialog *>(o); }, false, false},
        {K::eWindow, "HDRBenchmarkWindow", nullptr, "benchmark_window", " ms - createBenchmarkWindow", nullptr, nullptr, nullptr, false, false},
        // Serves its own shortcut group; made by the program.
        {K::eWindow, "CCropWindow", nullptr, "crop_window", " ms - createCropWindow", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             w.m_apShortcutClients[eCropWindowShortcuts] = dynamic_cast<IShortcutClient *>(o);
         }, false, false},
        // Given the operator and presets docks, which exist by now.
        {K::eWindow, "HDRBatchWindow", nullptr, "batch_window", " ms - createBatchWindow", "batchProcessing", nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pBatchWindow = qobject_cast<QDialog *>(o); }, false, false},
        {K::eWindow, "HDRPresetCombineWindow", nullptr, "preset_combine_window", " ms - createPresetCombineWindow", "presetCombineClicked", nullptr,
         [](HDRMainWindow &w, QWidget *o) { w.m_pPresetCombineWindow = qobject_cast<QDialog *>(o); }, false, false},
        // The central view; it and the image tool bar start hidden.
        {K::eView, "HDRImagePreview", nullptr, nullptr, " ms - createImagePreview", nullptr, nullptr,
         [](HDRMainWindow &w, QWidget *o) {
             // setCentralWidget hands the view to the main window, which owns it from then on. The
             // image tool bar is used unchecked, so CreateToolBars must have run before the table
             // is walked.
             w.m_pImagePreview = o;
             w.setCentralWidget(o);
             o->hide();
             w.toolBarImage->hide();
             // The slot is probed because the view can be a bare QWidget, which has no
             // updateFrameColor.
             if (w.frameColorAct && o->metaObject()->indexOfSlot("updateFrameColor(bool)") >= 0)
                 QObject::connect(w.frameColorAct, SIGNAL(toggled(bool)), o, SLOT(updateFrameColor(bool)));
         }, false, false},
    };
    // The array is static, so the returned span stays valid after the call.
    return kMainWindowObjects;
}

// Walks the table once: make the object, name it, wire it, print its time. It runs after
// CreateToolBars and before LoadShortcuts, which needs the shortcut clients recorded by the
// wiring.
void HDRMainWindow::CreateMainWindowObjects()
{
    for (const SMainWindowObject &row : MainWindowObjects())
    {
        // Taken before the maker runs, so the printed time covers creation and wiring together.
        const double start = MP_TimerTicks();
        const QString objectName = row.objectName ? QString::fromLatin1(row.objectName) : QString();
        const QString title = row.title ? TranslateConstruction(row.title) : QString();
        QWidget *object = nullptr;
        switch (row.kind)
        {
        case EMainWindowObject::eDock:
            if (const SMainWindowDock *registered = RegisteredDock(row.objectName))
            {
                QDockWidget *dock = registered->create(this);
                // Qt's saved window states identify docks by object name, so the name has to be
                // set before any layout is restored.
                dock->setObjectName(objectName);
                // The registration, not the table row, decides the area the dock starts in.
                addDockWidget(registered->area, dock);
                object = dock;
            }
            else
            {
                auto *dock = new CEmptyDock(title, objectName, row.closable, this);
                // Qt shows a custom title bar widget in place of its own; an empty one leaves the
                // dock without a visible title or buttons.
                if (!row.title)
                    dock->setTitleBarWidget(new QWidget(dock));
                // Minimum 0 and maximum QWIDGETSIZE_MAX are Qt's unrestricted limits, so a wide
                // row can be dragged to any width.
                if (row.wide)
                {
                    dock->setMinimumWidth(0);
                    dock->setMaximumWidth(QWIDGETSIZE_MAX);
                }
                object = dock;
            }
            break;
        case EMainWindowObject::eWindow:
            // The key is the registered name if the row has one, else the object name, else an
            // empty string so that strcmp never gets null. HDRBatchWindow is thus sought as
            // "batchProcessing", HDRAboutWindow under its own name.
            if (const SMainWindowDialog *registered =
                    RegisteredDialog(row.registeredAs ? row.registeredAs : row.objectName ? row.objectName : ""))
            {
                object = registered->create(this);
                // Each hook is copied only when the entry supplies it. Copying unconditionally
                // would let a later dialog without hooks clear those an earlier one had set.
                if (registered->setModes)
                    m_pfnSetBatchModes = registered->setModes;
                if (registered->setSourceFolder)
                    m_pfnSetBatchSourceFolder = registered->setSourceFolder;
                if (registered->takeBrowserChoice)
                    m_pfnTakeBrowserChoice = registered->takeBrowserChoice;
            }
            else if (row.create)
                object = row.create(*this);
            // Without a maker (a test program) there is no window: its slot
            // and hooks find none and do nothing.
            if (object && row.objectName)
                object->setObjectName(objectName);
            break;
        case EMainWindowObject::eView:
            // A registered view maker also receives the image tool bar, which therefore has to
            // exist already.
            if (MainWindowImageViewMaker maker = RegisteredMainWindowImageView())
                object = maker(this, toolBarImage);
            else
                object = new QWidget(this);
            break;
        }
        if (row.wire)
            row.wire(*this, object);
        if (row.timingLabel)
            PrintStepTime(start, row.timingLabel);
    }
}

// Called after CreateActions and before the object table, whose view row hides the image tool bar
// and passes it to the view maker.
void HDRMainWindow::CreateToolBars()
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    // Pointers to members let one loop fill both fields. The three arrays are parallel: index 0 is
    // the main bar and index 1 the image bar, so an entry added to one needs its partner in the
    // others.
    QToolBar *HDRMainWindow::*const bars[] = {&HDRMainWindow::toolBar, &HDRMainWindow::toolBarImage};
    const char *const barTitles[] = {QT_TRANSLATE_NOOP("HDRMainWindow", "Werkzeugleiste"),
                                     QT_TRANSLATE_NOOP("HDRMainWindow", "Bildfunktionen")};
    // These names identify the bars in Qt's saved window state; renaming one would make a stored
    // layout miss it.
    const char *const barNames[] = {"toolBar", "toolBarImage"};
    for (int i = 0; i < 2; ++i)
    {
        auto *bar = new QToolBar(TranslateConstruction(barTitles[i]), this);
        bar->setObjectName(QString::fromLatin1(barNames[i]));
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(large ? QSize(46, 46) : QSize(38, 38));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        // Qt offers this action in the main window's context menu; disabled, it cannot be used to
        // hide the bar.
        bar->toggleViewAction()->setEnabled(false);
        this->*bars[i] = bar;
    }
    // Takes both bars, so it can be made only after the loop has filled the two members.
    m_pToolBarRows = new CToolBarRows(this, toolBar, toolBarImage);
    UpdateImageToolBar(false);
}

// Needs m_uStartTime, which the constructor sets earlier. The old stamp is read before the new one
// overwrites it in the same file.
void HDRMainWindow::CreateStatisticAndStartTime()
{
    m_pHDRStatistic = std::make_unique<HDRStatistic>(settingsFolder());
    m_pHDRStatistic->Add(QStringLiteral("m_iProgramStarted"), 1);

    // The previous start's time stamp; none (or a clock set back since)
    // gives a difference of 0.
    // This start's time stamp, taken when the construction began.
    const uint32_t current = m_uStartTime;
    QSettings ini(settingsFolder() + QStringLiteral("starttime.ini"), platform::PlainIniEditFormat());
    // Stays false when the key is missing or its value is not a number. In both cases the current
    // time stands in for the old stamp.
    bool known = false;
    const uint32_t previous = ini.contains(QStringLiteral("StartTime"))
                                  ? ini.value(QStringLiteral("StartTime")).toUInt(&known)
                                  : current;
    const uint32_t last = known ? previous : current;
    // The comparison guards the unsigned subtraction. A stamp of 1000 with a current time of 1600
    // gives 600; a stamp of 2000 gives 0 instead of a huge wrapped number.
    m_uSecondsSincePreviousStart = last < current ? current - last : 0;
    if (Logging())
    {
        std::cout << "Start at Current Time: " << current << std::endl;
        std::cout << "Start at Last Time   : " << last << std::endl;
        std::cout << "Start at Difference  : " << m_uSecondsSincePreviousStart << std::endl;
    }
    ini.setValue(QStringLiteral("StartTime"), current);
    // Writes the stamp out at once, so the next start finds it even if this run ends abnormally.
    ini.sync();
}

// Qt splits these strings at ";;" and takes the patterns from the parentheses, so a new format
// needs both. The entry for all files stands first in the two media open filters, which makes it
// the one a dialog preselects.
void HDRMainWindow::CreateFileDialogFilters()
{
    const QString all = tr("Alle Dateien") + QStringLiteral(" (*.*)");
    m_strVideoOpenFilter = all + QStringLiteral(";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe *.mts)"
                                                ";;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm *.vp8 *.vp9)"
                                                ";;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov)"
                                                ";;Matroska (*.mkv);;MXF (*.mxf)");
    m_strImageOpenFilter =
        all + QStringLiteral(";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32)"
                             ";;Jpeg-XR (*.jxr *.hdp *.wdp);;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx)"
                             ";;TARGA (*.tga);;Open EXR (*.exr);;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm)"
                             ";;Digital Negative (*.dng);;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf)"
                             ";;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr)"
                             ";;Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf)"
                             ";;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 *.raw *.rwl);;Pentax RAW (*.pef)"
                             ";;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw)"
                             ";;Photo CD (*.pcd);;Portable Pixmap (*.ppm)"
                             ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // The extension tells the depths apart: .tif and .jpg stand for 8 bits, .tiff and .jp2 for 16.
    m_strSaveFilter16 = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff)"
                                       ";;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
    m_strSaveFilter32 = QStringLiteral("Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
                                       ";;Portable Floatmap 32-Bit (*.pfm)");
    m_strProjectSaveFilter = tr("Vornel-Plexari Projektdatei") + QStringLiteral("(*.vornelProject)");
    // Opening accepts a second project extension that saving does not offer.
    m_strProjectOpenFilter =
        m_strProjectSaveFilter + QStringLiteral(";;") + tr("Vornel-Plexari Projektdatei") + QStringLiteral("(*.lumbraProject)");
}

QString HDRMainWindow::recoveryProjectPath() const { return RecoveryProjectPath(settingsFolder()); }

QString HDRMainWindow::recoveryDataFolder() const { return RecoveryDataFolder(settingsFolder()); }

// Returns whether the question was asked, not how it was answered. The answer lies in `message`:
// the recovery path after "Ja", unchanged and thus empty after "Nein".
bool HDRMainWindow::AskForRecoveryProject(QString &message)
{
    // A start argument takes precedence: with a non-empty message nothing is asked, and the
    // recovery project stays on disk for a later start.
    if (!message.isEmpty() || !QFile::exists(recoveryProjectPath()))
        return false;
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setDefaultButton();
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    RunDialog(box);
    if (box.acceptClicked())
        message = recoveryProjectPath();
    return true;
}

// The constructor calls this whenever the question was asked, after the message has been handled,
// because the files are deleted here. After "Nein" they go as well, so the same project is not
// offered again.
void HDRMainWindow::RemoveRecoveryProject(bool loaded)
{
    const QString project = recoveryProjectPath();
    if (!QFile::exists(project))
        return;
    QFile::remove(project);
    removeDir(recoveryDataFolder());
    if (loaded)
    {
        // The loaded recovery counts as a project not yet saved.
        m_strProjectPath.clear();
        // The path is cleared before the title is refreshed, so the title does not show the file
        // just deleted.
        UpdateWindowTitle();
        // closeEvent asks about saving only while this action is enabled. Without this line the
        // recovered work could be closed without a question.
        saveProjectAct->setEnabled(true);
    }
}

// The numbered steps depend on each other, so moving one means checking which members it reads.
// The services are installed near the end, when the docks, windows and layout they can reach
// exist.
HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName)
    : m_strSettingsFolder(MainWindowServices::Get().settingsFolder()), m_iOpenCLErrorFlag(openCLErrorFlag),
      m_strArguments(arguments), m_strSystemName(systemName)
{
    // 1. No animated, nested or tabbed docks.
    setDockOptions({});
    setMinimumSize(1360, 750);

    // 2., 3.
    ReadOpenCLVersion();
    // Taken once and early. CreateStatisticAndStartTime stores it as this start's stamp, and
    // closeEvent computes the running time from it.
    m_uStartTime = WindowClockNow();
    m_bFitPending = true;
    const double initStart = MP_TimerTicks();
    MP_UI_SetGrainAnalogDefault(0);

    // 4. to 7.
    if (Logging())
        std::cout << std::string(61, '_') << std::endl;
    double start = MP_TimerTicks();
    LoadAllProductSeriesIniInformation();
    PrintStepTime(start, " ms - LoadAllProductSeriesIniInformation");
    start = MP_TimerTicks();
    LoadAllLinkIniInformation();
    PrintStepTime(start, " ms - LoadAllLinkIniInformation");
    start = MP_TimerTicks();
    // The lists of imported and removed add-ons describe this run only, so they start empty before
    // the store's routines are called.
    m_slImportedAddons.clear();
    m_slRemovedAddons.clear();
    RemoveUnusedAddonFiles();
    LoadAddons();
    PrintStepTime(start, " ms - AddonLoadAllInformation");

    // 8. The cursors, and the pixmap pair that serves worker threads.
    CreateCursors();
    InitPixmapRequests();

    // 9.
    start = MP_TimerTicks();
    CreateStatisticAndStartTime();
    PrintStepTime(start, " ms - Create m_pHDRStatistic");

    // 10. The style of a first start until the stored one is read; the main
    // sheet comes before any child exists, so every child inherits it.
    start = MP_TimerTicks();
    // The default state is set first so that a first start, with nothing stored, still has a
    // complete style when the sheet is loaded.
    SetStyleState(SStyleState());
    ReadStoredStyle();
    LoadStyleSheet();
    QIcon::setThemeName(QString::fromLatin1(kIconTheme));
    PrintStepTime(start, " ms - setStyleSheetFromCSS");

    // 11.
    start = MP_TimerTicks();
    m_pOptionsWindow = MakeOptionsWindow(this);
    m_pOptionsWindow->asObject()->setObjectName(QStringLiteral("options_window"));
    PrintStepTime(start, " ms - createOptionsWindow");

    // 12.
    start = MP_TimerTicks();
    // Actions come before the menus and tool bars; the view's wiring later connects frameColorAct
    // too.
    CreateActions();
    CreateMenus();
    RefreshFontFamilyMenuTitle();
    CreateToolBars();
    PrintStepTime(start, " ms - createToolBars");

    // 13., 14.
    setContextMenuPolicy(Qt::NoContextMenu);
    CreateMainWindowObjects();
    CreateLayoutObjects();
    ILayoutDock::Of(m_pPostProcessingDockWidget).setSettingsFolder(settingsFolder());

    // 15.
    start = MP_TimerTicks();
    // Has to follow the object table, which records the shortcut clients and the overview window.
    LoadShortcuts();
    PrintStepTime(start, " ms - createShortCuts");
    // The tool tip shows the key actually bound to the magnifier lock. The method is probed first,
    // as a dock without it would make the call fail.
    if (m_pMagnifierLockShortcut && m_pPostProcessingDockWidget &&
        m_pPostProcessingDockWidget->metaObject()->indexOfMethod("setRadarToolTip(QString)") >= 0)
        QMetaObject::invokeMethod(m_pPostProcessingDockWidget, "setRadarToolTip",
                                  Q_ARG(QString, m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText)));

    // 16., 17.
    CreateFileDialogFilters();
    UpdateWindowTitle();
    setAcceptDrops(true);

    // 18. The start's own default layout is not a reset by the user.
    restoreDefaultWindowState();
    // The -1 takes back the count for the default layout restored just above.
    CountUsage("m_iWindowsResetted", -1);
    // False restores the stored layout over the default one; closeEvent passes true to store it.
    // The order matters, as the default would otherwise replace the user's layout.
    SaveOrRestoreWindowSettings(false);
    ResetDockStates();

    // 19., 20.
    MP_UI_SetPickerHandleSize(ScreenWidthClass() / 50 + 4);
    for (QDockWidget *dock : {m_pInfoDockWidget, m_pInfoDockWidgetStart})
        ILayoutDock::Of(dock).SetInfoText(m_sStartPageHtml);

    // 21. From here on the toolkit and the shell reach this window.
    if (Logging())
        std::cout << static_cast<long long>(MP_TimerElapsedMs(initStart)) << " ms - MainWindow Init" << std::endl;
    InstallServices();
    InstallProtectionMasks();
    // The post-processing dock's open sections of the last run; it reaches
    // the section store through the services just installed.
    ILayoutDock::Of(m_pPostProcessingDockWidget).restoreSectionStates();
    // The SCA mode set while the dock was built had no host to reach.
    ILayoutDock::Of(m_pPostProcessingDockWidget).applyScaMode();

    // 22. to 25.
    QString message = arguments;
    // Works on a copy of the arguments, which the question may fill with the recovery path.
    // InterpretReceivedMessage then loads that path like any other start message.
    const bool asked = AskForRecoveryProject(message);
    // The flag is raised just for the start message, so it must be lowered again right after the
    // call.
    m_bHoldLoadNotices = true;
    InterpretReceivedMessage(message, true);
    m_bHoldLoadNotices = false;
    UpdateWindowTitle();
    if (asked)
        RemoveRecoveryProject(!message.isEmpty());

    // 26., 27. Takes the construction end for the downloads' replies.
    StartDownloads();
    // A filter on the application sees the events of its objects, not just this window's.
    // Installing it last keeps it from running while members are still being set.
    qApp->installEventFilter(this);
}


// Goes through close(), so closeEvent still decides: a running calculation or "Abbrechen" keeps
// the window open.
void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}

bool HDRMainWindow::removeDir(const QString &folder) { return RemoveFolderTree(folder); }
