// The program's run: brings the system up in a fixed order, runs the event
// loop and takes the system down in a fixed order. The engine's buffers go
// first at shut-down, before any object that might still point into them.
#include "app/program/ProgramMain.h"

#include "app/application/HDRApplication.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopFunctions.h"
#include "app/filetype/FileTypeRegistration.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ResultImageWriter.h"
#include "app/options/RuntimeOptions.h"
#include "app/options/SourceTextTranslator.h"
#include "app/program/ProgramDocks.h"
#include "app/program/ProgramExtras.h"
#include "app/program/ProgramResetHooks.h"
#include "app/startup/StartupSteps.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLStart.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Timer.h"
#include "engine/runtime/start/MP_Engine.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/GlobalState.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "model/DataBufferFiles.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "platform/FontConfiguration.h"
#include "platform/Platform.h"
#include "platform/SettingsFolder.h"
#include "platform/StartupHeap.h"
#include "platform/imagelibrary/ImageLibrary.h"
#include "tools/crop/CropWindow.h"

#include <FreeImage.h>
#include <QDir>
#include <QPixmap>
#include <QRect>
#include <QSplashScreen>
#include <QTimer>
#include <QThread>

#include <future>

#include <iostream>
#include <memory>

namespace
{
// Installer run: refreshes the files and ends without showing anything.
int InitializeAndExit(const QStringList &arguments)
{
    if (arguments.size() > 2)
    {
        const QString locale = InstallerLocale(arguments.at(2));
        if (!locale.isEmpty())
            WriteLanguageIni(locale);
    }
    return 0;
}

// Installs the program's plug-in into the photo catalogue program when both
// are present; a failed copy only leaves the plug-in as it was.
void InstallCatalogPlugin(const QString &programFolder)
{
    const QString plugin = programFolder + "/LightroomPlugin";
    const QString host = GetAppDataPath() + "/Adobe/Lightroom";
    if (QDir(plugin).exists() && QDir(host).exists())
        (void)CopyFolderRecursive(plugin, host + "/Modules", true, false);
}

void StartEngine()
{
    const QRect screen = AvailableScreenRect();
    const int idealThreads = QThread::idealThreadCount();
    const QByteArray textures = QFile::encodeName(QDir::currentPath() + "/textures/");
    MP_RegisterEngineStartHooks();
    MP_UI_Init(textures.constData(), idealThreads, screen.right() - screen.left() + 1,
               screen.bottom() - screen.top() + 1);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: " << idealThreads
              << ")" << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;
}

// The splash is shown this long; the main window appears when it closes.
// Precise timers: Qt's default coarse timer may fire up to 5 % early.
constexpr int kSplashMs = 2500;
// Heap set aside for the start: what the main window's construction and
// its first showing take on the GUI thread, with some room.
constexpr std::size_t kStartupHeapBytes = std::size_t(64) << 20;

void ShutDownStepDone(const SProgramHooks &hooks, const char *step)
{
    if (hooks.shutDownStep)
        hooks.shutDownStep(step);
}

void StartStepDone(const SProgramHooks &hooks, const char *step)
{
    if (hooks.startStep)
        hooks.startStep(step);
}
} // namespace

int RunProgram(int argc, char **argv, const SProgramHooks &hooks)
{
    const double startTicks = MP_TimerTicks();
    // The folder the user started the program in: the names on the command
    // line are relative to it, and the start changes the working folder.
    const QString startFolder = QDir::currentPath();
    // The OpenCL check is a program of its own that mostly waits on the
    // driver: it starts first of all and runs while the application object,
    // the language, the splash and the engine's tables are set up; the OpenCL
    // start below takes its answer. A start that ends early (a second
    // instance, the installer's switch) stops it unasked.
    SOpenCLStartOptions openCLOptions =
        MP_DefaultOpenCLStartOptions(QString::fromStdString(platform::ProgramFolder()));
    auto openCLCheck = std::make_unique<COpenCLCheckRun>(openCLOptions.checkProgram, openCLOptions.checkTimeoutMs);
    openCLOptions.startedCheck = openCLCheck.get();
    // The splash's text is the first the program draws; the system's font
    // configuration it needs is read meanwhile.
    platform::CFontConfigurationLoader fontConfiguration;
    const QString key = ProgramInstanceKey();
    auto *application = new HDRApplication(argc, argv, key);
    // The window's construction is what the heap is set aside for; its pages
    // are mapped once the splash is up (below).
    auto heapWarmer = std::make_unique<platform::CStartupHeapWarmer>(kStartupHeapBytes);
    QCoreApplication::setOrganizationName("Ostrel");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList arguments = AbsoluteProgramArguments(QCoreApplication::arguments(), startFolder);
    RegisterProductData(programFolder);

    const bool installer = arguments.size() > 1 && arguments.at(1) == QLatin1String("-InitializeAndExit");
    if (arguments.size() == 1 || installer)
    {
        WritePluginIni(programFolder);
        InstallCatalogPlugin(programFolder);
    }
    if (installer)
    {
        const int result = InitializeAndExit(arguments);
        // The application's font database frees what the helper read.
        fontConfiguration.Wait();
        delete application;
        return result;
    }

    RedirectStartupLog();
    std::cout << "Programm-ID: " << key.toStdString() << std::endl;
    std::cout << "Programm-Version: " << ProgramVersionText().toStdString() << std::endl;
    const QString joined = JoinProgramArguments(arguments);
    if (application->isRunning())
    {
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << joined.toStdString() << std::endl;
        application->sendMessage(joined);
        fontConfiguration.Wait();
        delete application;
        return 0;
    }

    QDir().mkpath(platform::SettingsFolder());
    QDir::setCurrent(programFolder);
    OpenStartPage(programFolder, OpenInBrowser);
    RuntimeOptions::Instance().init();
    // Qt asks the translator installed last first: the German file answers
    // only what the running language leaves open; Qt's own texts have
    // contexts of their own, so their place among ours does not matter.
    QCoreApplication::installTranslator(&RuntimeOptions::Instance().m_QtTranslator);
    QCoreApplication::installTranslator(&SourceTextTranslator());
    QCoreApplication::installTranslator(&RuntimeOptions::Instance().m_Translator);
    std::cout << std::endl;

    auto *splashPicture = new QPixmap(QDir::currentPath() + "/images/" + "vornel" + "startuppro.png");
    auto *splash = new QSplashScreen(*splashPicture);
    // The splash closes at the moment the main window appears; its closing
    // must not count as the program's last window closing.
    splash->setAttribute(Qt::WA_QuitOnClose, false);
    // The message is set before the splash shows, so that its first picture
    // carries it: set after, it is a second picture, which under X waited for
    // the display to finish the first.
    fontConfiguration.Wait();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + "\r\n",
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(255, 255, 255, 255));
    splash->show();
    QCoreApplication::processEvents();
    StartStepDone(hooks, "splash");
    // The libraries, plug-ins and fonts of the splash are mapped; the heap's
    // pages are mapped while the engine starts and the OpenCL check runs.
    heapWarmer->MapInBackground();
    // The image library is loaded beside the engine's start and the OpenCL
    // check; its message handler is installed after them.
    auto imageLibrary = std::async(std::launch::async, platform::LoadImageLibrary);
    // The operator definitions are parsed beside the engine's start; the
    // post-processing dock takes them when the main window builds it.
    StartReadingBuiltInDefinitions();

    const QString systemName = QStringLiteral("Linux") + " (x64 Client)";
    std::cout << systemName.toStdString() << std::endl;
    StartEngine();
    // User presets are stamped with the shell's clock.
    CPostProcessing::SetClock(CurrentTimeStamp);
    SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
    // Until the RAW development window is built, its de-ghosting controls
    // are the series' settings record.
    SetRAWDevelopmentWindowStandIn(&ProgramRAWLoadSettingsWindow());
    const int openCLError = MP_StartOpenCL(openCLOptions);
    openCLCheck.reset();
    InstallImageLibraryMessages();
    StartStepDone(hooks, "engine");
    std::cout << "Argc: " << argc << " Argv: " << joined.toStdString() << std::endl;
    // Every start renews the project file type, so a moved program still
    // opens its projects; a failed write is shown and start-up goes on.
    RegisterProjectFileType();
    RegisterProgramDocks();
    RegisterProgramExtras();
    RegisterProgramResetHooks();
    // Saved results burn their subtitle in with the crop window's drawing.
    SetResultSubtitlePainter(&CCropWindow::DrawSubtitle);
    auto *mainWindow = new HDRMainWindow(openCLError, joined, systemName);
    StartStepDone(hooks, "main window");
    QObject::connect(application, &HDRApplication::messageAvailable, mainWindow, &HDRMainWindow::receiveMessage);
    QTimer::singleShot(kSplashMs, Qt::PreciseTimer, splash, &QWidget::close);
    QTimer::singleShot(kSplashMs, Qt::PreciseTimer, mainWindow, [mainWindow, &heapWarmer] {
        mainWindow->show();
        heapWarmer.reset();
    });
    std::cout << "_____________________________________________________________" << std::endl;
    std::cout << "Starting..." << std::endl;
    RestoreStartupLog();
    std::cout << "Startup-Time: " << static_cast<long long>(MP_TimerElapsedMs(startTicks)) << " ms" << std::endl;

    if (hooks.eventLoopRunning)
        QTimer::singleShot(0, mainWindow, [&hooks, mainWindow] { hooks.eventLoopRunning(mainWindow); });
    const int result = QCoreApplication::exec();

    MP_UI_Exit();
    ShutDownStepDone(hooks, "engine");
    RuntimeOptions::Destroy();
    ShutDownStepDone(hooks, "options");
    OpenCLManager::destroyInstance();
    ShutDownStepDone(hooks, "OpenCL manager");
    CGlobalState::Remove();
    ShutDownStepDone(hooks, "global state");
    delete mainWindow;
    ShutDownStepDone(hooks, "main window");
    delete splash;
    delete splashPicture;
    ShutDownStepDone(hooks, "splash");
    delete application;
    ShutDownStepDone(hooks, "application");
    return result;
}
