// The program's run with hooks, started by the start tests in place of the
// program: it waits in the event loop until the main window appears, writes
// how long that took and whether the splash was still up, then ends the loop
// as closing the window would. With VORNEL_PROBE_UNTIL_MESSAGE set it waits
// instead for a message from a second start (at most a minute) and ends once
// the main window has received it. With VORNEL_PROBE_UNTIL_DEVELOPED set it
// waits (at most two minutes) until a photo from the command line, or with
// VORNEL_PROBE_UNTIL_MESSAGE from the message, is developed, and writes
// "developed: <file> <width>x<height>". Every shut-down step is written as
// "shut-down: <step>" to the standard error, which the start log never takes;
// a message box is answered with its first button and written as
// "dialog: <title>". The main window's docks are written as "dock: <object
// name>, <title>" once the loop runs; with VORNEL_PROBE_LIST_OPERATORS set,
// every entry of the main window's lists follows as "list entry: <text>".
// With VORNEL_PROBE_WALK_TEXTS set it writes every text of the main window,
// its docks and windows (ScreenTextWalk.h), every operator's page of the
// post-processing dock included; with VORNEL_PROBE_PHOTO naming a picture it
// first opens that photo, then opens what the menus, the tool bar and the
// docks open and the image file dialog (each window shown, walked and
// measured while the answering runner holds it), then ends; VORNEL_PROBE_PLANT ("text", "key" or "cut")
// first adds a label whose text is an untranslated German text, a key, or a
// text wider than its label. VORNEL_PROBE_SHOT_DIR keeps a picture of each
// window walked.
#include "app/application/HDRApplication.h"
#include "app/program/ProgramMain.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "selectivepainter/SelectivePainter.h"
#include "ScreenTextWalk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace
{
QElapsedTimer s_loopClock;

class CShowWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
        {
            bool splashVisible = false;
            for (QWidget *widget : QApplication::topLevelWidgets())
                splashVisible = splashVisible || (qobject_cast<QSplashScreen *>(widget) && widget->isVisible());
            std::fprintf(stderr, "main window shown after %lld ms, splash visible: %d\n",
                         static_cast<long long>(s_loopClock.elapsed()), splashVisible ? 1 : 0);
            QCoreApplication::quit();
        }
        return false;
    }
};
CShowWatcher s_watcher;

// With VORNEL_PROBE_SHOT_DIR set, every window the walk shows is also saved
// there as a picture, numbered in the order shown, for a person to look at.
void SavePicture(QWidget *window)
{
    static int s_count = 0;
    const QString folder = qEnvironmentVariable("VORNEL_PROBE_SHOT_DIR");
    if (folder.isEmpty())
        return;
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
    window->grab().save(QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(++s_count, 2, 10, QChar('0')).arg(name)));
    // Each further tab of a window as well.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
    {
        const int current = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab)
        {
            if (tab == current)
                continue;
            tabs->setCurrentIndex(tab);
            const QString file = QStringLiteral("%1_%2_tab%3.png").arg(s_count, 2, 10, QChar('0')).arg(name).arg(tab);
            window->grab().save(QDir(folder).filePath(file));
        }
        tabs->setCurrentIndex(current);
    }
}

// The windows the answering runner has walked.
QSet<const QDialog *> s_walkedDialogs;

// A question with a "Nein" answers "Nein": the safe answer, and the one that
// lets a question whether to save the photo's project go on without saving.
int PressNo(QDialog &dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(&dialog))
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QCoreApplication::translate("HDRMainWindow", "Nein"))
            {
                button->click();
                return QMessageBox::No;
            }
    return QMessageBox::Ok;
}

// Nobody sits at a test run: boxes are answered at once.
class CAnsweringRunner : public IDialogRunner
{
public:
    int Run(QDialog &dialog) override
    {
        std::fprintf(stderr, "dialog: %s\n", dialog.windowTitle().toUtf8().constData());
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            std::fprintf(stderr, "dialog text: %s\n", box->text().toUtf8().constData());
        if (qEnvironmentVariableIsEmpty("VORNEL_PROBE_WALK_TEXTS"))
            return QMessageBox::Ok;
        s_walkedDialogs.insert(&dialog);
        ShowAndWalkScreenTexts(&dialog);
        SavePicture(&dialog);
        dialog.hide();
        // A window closes as its close button would: nothing it offers is
        // applied, so the walk changes nothing it goes on to read.
        if (!qobject_cast<QMessageBox *>(&dialog))
            return QDialog::Rejected;
        return PressNo(dialog);
    }
};
CAnsweringRunner s_runner;

// The main window's slots behind the menu entries and tool-bar buttons that
// open a window; each window runs through the answering runner, which shows,
// walks and closes it. Those that start a new project come last: the photo
// stays open for the others.
const char *const kWindowSlots[] = {"historyShow",   "saveResultImage", "rawModule",   "rawDevelopmentActionClicked",
                                    "properties",    "benchmark",       "shortcut",    "rawformat",
                                    "about",         "statistic",       "panoramaView", "OnImageCrop",
                                    "presetCombineClicked"};
const char *const kNewProjectSlots[] = {"batchProcessing", "exposureSeriesBrowse", "loadAndStackImages"};

void WalkWindows(HDRMainWindow *mainWindow)
{
    // The docks a menu entry or a tool-bar button shows, shown one by one.
    for (QDockWidget *dock : mainWindow->findChildren<QDockWidget *>())
        if (!dock->isVisible())
            ShowAndWalkScreenTexts(dock);
    for (const char *slot : kWindowSlots)
        QMetaObject::invokeMethod(mainWindow, slot, Qt::DirectConnection);
    // A file dialog, whose labels and buttons are Qt's own texts.
    (void)mainWindow->OpenImageFileDialog();
    for (HDRPostProcessingDockWidget *dock : mainWindow->findChildren<HDRPostProcessingDockWidget *>())
        for (QPushButton *button : {static_cast<QPushButton *>(dock->m_pSelectivePainterOpenButton),
                                    static_cast<QPushButton *>(dock->m_pColorModuleOpenButton),
                                    dock->m_pStencilOpenButton})
            if (button)
                button->click();
    // The windows the others open from their own buttons (the painter's
    // gradients and textures, the compare window, the geometry painter):
    // built with their owners, shown here one by one.
    for (QDialog *dialog : mainWindow->findChildren<QDialog *>())
        if (!s_walkedDialogs.contains(dialog) && !dialog->isVisible())
            ShowAndWalkScreenTexts(dialog);
    for (const char *slot : kNewProjectSlots)
        QMetaObject::invokeMethod(mainWindow, slot, Qt::DirectConnection);
}

void WalkAndQuit(HDRMainWindow *mainWindow)
{
    const QByteArray plant = qgetenv("VORNEL_PROBE_PLANT");
    if (plant == "text")
        new QLabel(QCoreApplication::translate("ProgramProbe", "Ein Testtext"), mainWindow);
    else if (plant == "key")
        new QLabel(QCoreApplication::translate("ProgramProbe", "Probe Button"), mainWindow);
    else if (plant == "cut")
    {
        auto *label = new QLabel(QStringLiteral("Ein viel zu langer Text"), mainWindow);
        label->setFixedWidth(40);
        label->show();
    }
    // An operator's page is built when it is first shown; the walk builds
    // them all, so that every operator's labels and tooltips are read.
    for (HDRPostProcessingDockWidget *dock : mainWindow->findChildren<HDRPostProcessingDockWidget *>())
        for (qsizetype page = 0; page < dock->m_vecOperatorWidgets.size(); ++page)
            (void)dock->m_vecOperatorWidgets[page];
    // So is the painter's transfer window, when it is first opened.
    for (CSelectivePainter *painter : mainWindow->findChildren<CSelectivePainter *>())
        (void)painter->Transfer();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    WalkScreenTexts(mainWindow);
    SavePicture(mainWindow);
    if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_PHOTO"))
        WalkWindows(mainWindow);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Once the main window is on screen (at its first-start size), opens the
// photo, where one is named, as File > open does with the file chosen, and
// walks once its developed result is there (at most two minutes). The windows the walk
// shows and hides must not end the program as the last one closing.
void OpenPhotoThenWalk(HDRMainWindow *mainWindow)
{
    QApplication::setQuitOnLastWindowClosed(false);
    auto *poll = new QTimer(mainWindow);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, mainWindow, [mainWindow, poll, clock] {
        static bool loading = false;
        const QString photo = qEnvironmentVariable("VORNEL_PROBE_PHOTO");
        if (!loading)
        {
            if (!mainWindow->isVisible())
                return;
            loading = true;
            if (!photo.isEmpty())
                mainWindow->loadImage(photo, false);
        }
        int width = 0;
        int height = 0;
        const bool developed = photo.isEmpty() || mainWindow->GetPostProcessingResult(width, height) != nullptr;
        if (!developed && clock->elapsed() < 120000)
            return;
        poll->stop();
        delete clock;
        if (!developed)
            std::fprintf(stderr, "photo not developed\n");
        WalkAndQuit(mainWindow);
    });
    poll->start(50);
}

// Waits until the window shows a developed photo, writes which, and ends.
void QuitOnceDeveloped(HDRMainWindow *mainWindow)
{
    auto *poll = new QTimer(mainWindow);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, mainWindow, [mainWindow, poll, clock] {
        int width = 0;
        int height = 0;
        // Once on screen, with the notices the load held back shown.
        const bool developed = mainWindow->m_pExposureSeries && mainWindow->isVisible() &&
                               mainWindow->m_HeldLoadNotices.isEmpty() &&
                               mainWindow->GetPostProcessingResult(width, height) != nullptr;
        if (!developed && clock->elapsed() < 120000)
            return;
        poll->stop();
        delete clock;
        if (developed)
            std::fprintf(stderr, "developed: %s %dx%d\n",
                         mainWindow->m_pExposureSeries->m_pMaster
                             ? mainWindow->m_pExposureSeries->m_pMaster->GetFilePath().toUtf8().constData()
                             : "",
                         mainWindow->m_pExposureSeries->m_iWidth, mainWindow->m_pExposureSeries->m_iHeight);
        else
            std::fprintf(stderr, "photo not developed\n");
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    poll->start(50);
}

void EventLoopRunning(QWidget *mainWindow)
{
    if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_WALK_TEXTS"))
    {
        if (auto *window = qobject_cast<HDRMainWindow *>(mainWindow))
            OpenPhotoThenWalk(window);
        return;
    }
    std::fprintf(stderr, "event loop running, main window visible: %d\n", mainWindow->isVisible() ? 1 : 0);
    for (QDockWidget *dock : mainWindow->findChildren<QDockWidget *>())
        std::fprintf(stderr, "dock: %s, %s\n", dock->objectName().toUtf8().constData(),
                     dock->windowTitle().toUtf8().constData());
    if (!qEnvironmentVariableIsEmpty("VORNEL_PROBE_LIST_OPERATORS"))
        for (QListWidget *list : mainWindow->findChildren<QListWidget *>())
            for (int row = 0; row < list->count(); ++row)
                std::fprintf(stderr, "list entry: %s\n", list->item(row)->text().toUtf8().constData());
    const bool untilDeveloped = !qEnvironmentVariableIsEmpty("VORNEL_PROBE_UNTIL_DEVELOPED");
    if (qEnvironmentVariableIsEmpty("VORNEL_PROBE_UNTIL_MESSAGE"))
    {
        if (untilDeveloped)
        {
            QApplication::setQuitOnLastWindowClosed(false);
            QuitOnceDeveloped(qobject_cast<HDRMainWindow *>(mainWindow));
        }
        else
            mainWindow->installEventFilter(&s_watcher);
        return;
    }
    if (untilDeveloped)
    {
        QObject::connect(qobject_cast<HDRApplication *>(qApp), &HDRApplication::messageAvailable, mainWindow,
                         [mainWindow] { QuitOnceDeveloped(qobject_cast<HDRMainWindow *>(mainWindow)); });
        QTimer::singleShot(180000, qApp, &QCoreApplication::quit);
        return;
    }
    // Connected after the main window: its slot has run when this one ends
    // the loop.
    QObject::connect(qobject_cast<HDRApplication *>(qApp), &HDRApplication::messageAvailable, qApp,
                     [](const QString &) { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
}

void ShutDownStep(const char *step)
{
    std::fprintf(stderr, "shut-down: %s\n", step);
}
} // namespace

int main(int argc, char **argv)
{
    s_loopClock.start();
    IDialogRunner::Install(&s_runner);
    SProgramHooks hooks;
    hooks.eventLoopRunning = EventLoopRunning;
    hooks.shutDownStep = ShutDownStep;
    return RunProgram(argc, argv, hooks);
}
