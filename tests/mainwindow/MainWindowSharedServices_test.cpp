// The main window's shared services: cursors, pixmaps made on the GUI thread
// for any thread, the presets timer around post-processing updates, the
// progress delay, the one-time fit, the enlarged timeline preview size and
// the module windows the post-processing dock clears.
#include "mainwindow/HDRMainWindow.h"
#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "app/options/RuntimeOptions.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/StencilSettings.h"
#include "mainwindow/CompareWindowSeam.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetsDockTimer.h"
#include "mainwindow/ProjectResetHooks.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MainWindowSharedServices_test
{
namespace
{
// A desktop of known size, so that results derived from the screen can be checked as plain
// numbers: the full width of 1920 gives the 640 of the timeline preview test, whatever monitor the
// test machine has.
class CFixedScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// Builds one main window per test on the fixed screen and takes the process-wide state back
// afterwards. m_Screen is declared before m_pWindow, so it also outlives the window if the members
// are destroyed without TearDown.
class MainWindowSharedServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is constructed.
        testsupport::EnsureGuiApplication();
        // Installed before the window is built, so its constructor already finds the fixed screen
        // and not the machine's.
        IDesktopScreen::Install(&m_Screen);
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
    }
    void TearDown() override
    {
        // The window goes first, while the screen it may ask is still installed. Then the pointer
        // to m_Screen is taken out, because the member dies with the fixture and the installed
        // pointer would dangle into the next test.
        m_pWindow.reset();
        IDesktopScreen::Install(nullptr);
        // Batch mode is a global of the engine. A test that leaves it on would keep the one-time
        // fit from running in the tests after it.
        MP_UI_SetBatchMode(0);
    }

    CFixedScreen m_Screen;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

// The stencil painter as the program makes it: run through its hook, and
// the holder of the stencils.
class CFakeStencilPainter : public QDialog, public IToolWindowHooks, public IStencilStore
{
public:
    // The parent owns the painter: it goes with the main window, and the tests do not delete it.
    explicit CFakeStencilPainter(QWidget *parent) : QDialog(parent)
    {
        // The window finds its painter among its children by this object name, so the name is part
        // of the contract and not a label.
        setObjectName(QStringLiteral("stencil_painter_window"));
    }
    // Handing out itself makes this dialog the place where the window's stencil services read and
    // write, instead of the slots they keep when no painter exists.
    IStencilStore *StencilStore() override { return this; }
    bool ShowStencilPainter(uint16_t *rgb16, int width, int height) override
    {
        // Keeps the address and not the pixels, so a test can tell that the very buffer it passed
        // arrived. The buffer has to live until that comparison.
        m_pShown = rgb16;
        m_iShownWidth = width;
        m_iShownHeight = height;
        return true;
    }
    unsigned UsedStencilCount() const override { return m_Slots.UsedStencilCount(); }
    const SStencilSettings &StencilSettings(unsigned index) override { return m_Slots.StencilSettings(index); }
    void SetStencilSettings(unsigned index, const SStencilSettings &settings) override
    {
        m_Slots.SetStencilSettings(index, settings);
    }
    void ResetStencils() override { m_Slots.ResetStencils(); }
    // Rebuilds the list from the slots at each call, so it follows the latest settings. The
    // pointer leads to a member: it stays valid as long as the painter, but the next call
    // overwrites what it shows.
    const MP_StencilList *GetStencilParamArrays() override
    {
        m_Slots.BuildStencilList(m_List);
        return &m_List;
    }

    // Public so that a test can look into the painter's slots directly and tell them from the ones
    // the services keep themselves.
    CStencilSlots m_Slots;
    MP_StencilList m_List{};
    uint16_t *m_pShown = nullptr;
    int m_iShownWidth = 0;
    int m_iShownHeight = 0;
};

// A module window that records the hooks that reached it ("<name>.Clear").
class CRecordingToolWindow : public QDialog, public IToolWindowHooks
{
public:
    // The list is held by reference and shared by several windows, which gives one common order of
    // calls. It must outlive each window that records into it.
    CRecordingToolWindow(const char *name, std::vector<std::string> &calls, QWidget *parent)
        : QDialog(parent), m_Calls(calls)
    {
        // The name serves twice: the main window looks the child up by it, and Record puts it in
        // front of the hook's name.
        setObjectName(QString::fromLatin1(name));
    }
    void Clear() override { Record("Clear"); }
    void ResetStencils() override { Record("ResetStencils"); }

private:
    // For a window named "selective_painter_window" and the hook "Clear" the entry is
    // "selective_painter_window.Clear".
    void Record(const char *hook) { m_Calls.push_back(objectName().toStdString() + "." + hook); }
    std::vector<std::string> &m_Calls;
};

// A picture 3 pixels high in one colour. The width is left to the caller, so a test can recognise
// its picture by size as well as by colour. The fill is needed because a new QImage starts with
// undefined pixels.
QImage Filled(int width, QRgb colour)
{
    QImage image(width, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

// The pointers are copied before a second window is built and compared afterwards. Equal pixmap
// cache keys show that an accessor hands out a copy of the shared cursor's own pixmap; a picture
// drawn anew would have another key even with the same pixels.
TEST_F(MainWindowSharedServices, CursorsAreMadeOnceAndServeTheirAccessors)
{
    QCursor *const cursors[] = {g_cursorPipette, g_cursorClosedHand, g_cursorOpenHand,
                                g_cursorCross,   g_cursorDragDirection, g_cursorFill};
    for (QCursor *cursor : cursors)
    {
        ASSERT_NE(cursor, nullptr);
        EXPECT_FALSE(cursor->pixmap().isNull());
    }
    EXPECT_EQ(g_cursorPipette->hotSpot(), QPoint(0, 29));
    EXPECT_EQ(g_cursorFill->hotSpot(), QPoint(10, 21));
    EXPECT_EQ(MainWindowServices::Get().openHandCursor().hotSpot(), QPoint(9, 9));
    EXPECT_EQ(MainWindowServices::Get().openHandCursor().pixmap().cacheKey(), g_cursorOpenHand->pixmap().cacheKey());
    EXPECT_EQ(MainWindowServices::Get().pipetteCursor().pixmap().cacheKey(), g_cursorPipette->pixmap().cacheKey());
    EXPECT_EQ(MainWindowServices::Get().crossCursor().pixmap().cacheKey(), g_cursorCross->pixmap().cacheKey());

    // A second window keeps the cursors the others already use.
    HDRMainWindow second(0, QString(), QString());
    // Index 2 is the open hand. Had the second window made the cursors again, the global would now
    // point elsewhere and a widget still using the old one would be left behind.
    EXPECT_EQ(g_cursorOpenHand, cursors[2]);
}

// On the GUI thread the pixmap is there as soon as the request is constructed, without a turn of
// the event loop. The spy's count of 0 shows that the signal, which is the way for other threads,
// was not used.
TEST_F(MainWindowSharedServices, GuiThreadRequestIsServedWithoutTheSignal)
{
    QSignalSpy spy(m_pWindow.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal);
    const QImage image = Filled(4, qRgb(10, 20, 30));
    const SThreadSafePixmap request(&image);
    EXPECT_EQ(request.Pixmap().size(), QSize(4, 3));
    EXPECT_EQ(request.Source(), &image);
    EXPECT_EQ(spy.count(), 0);
    // A request without an image is allowed and yields a null pixmap and a null source.
    const SThreadSafePixmap empty;
    EXPECT_TRUE(empty.Pixmap().isNull());
    EXPECT_EQ(empty.Source(), nullptr);
}

// Four threads ask at the same time, and the GUI thread serves them from its event loop. Each
// picture differs in width and colour, so an answer handed to the wrong worker shows up in the
// size and in the pixel.
TEST_F(MainWindowSharedServices, WorkersAtOnceEachGetTheirOwnPicture)
{
    constexpr int kWorkers = 4;
    std::vector<QImage> images;
    for (int i = 0; i < kWorkers; ++i)
        images.push_back(Filled(i + 1, qRgb(40 * i, 0, 0)));
    // Sized before the threads start: each worker writes its own element, and the vector does not
    // reallocate under them.
    std::vector<QImage> results(kWorkers);
    std::atomic<int> finished{0};
    std::vector<QThread *> workers;
    for (int i = 0; i < kWorkers; ++i)
    {
        // The index is captured by value, since the loop variable moves on while the thread is
        // still starting; the other locals are shared by reference.
        workers.push_back(QThread::create([&, i] {
            results[i] = SThreadSafePixmap(&images[i]).Pixmap().toImage();
            ++finished;
        }));
        workers.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    // The workers block until this thread handles their requests, so it has to keep processing
    // events. Going straight to wait() would leave both sides waiting for each other. The 10
    // seconds bound the loop if an answer fails to come.
    while (finished < kWorkers && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Joined and deleted ahead of the assertion below: a failed ASSERT returns at once, and
    // running threads would be left with references to locals that are gone.
    for (QThread *worker : workers)
    {
        worker->wait();
        delete worker;
    }
    ASSERT_EQ(finished.load(), kWorkers);
    for (int i = 0; i < kWorkers; ++i)
    {
        SCOPED_TRACE(i);
        // Worker 2, for example, must hold a picture of 3 x 3 pixels with red 80.
        EXPECT_EQ(results[i].size(), QSize(i + 1, 3));
        EXPECT_EQ(results[i].pixel(0, 0), qRgb(40 * i, 0, 0));
    }
}

// A worker that waits for its pixmap must come back when the window goes away, with a null pixmap,
// rather than hang. The GUI thread runs no events here, so the destruction is the one thing that
// can release it.
TEST_F(MainWindowSharedServices, DestroyingTheWindowFreesAWaitingWorker)
{
    const QImage image = Filled(2, qRgb(1, 2, 3));
    // Counted on the worker as it signals (a QSignalSpy appends there and
    // would be read here while it does).
    std::atomic<int> requests{0};
    // The direct connection runs the lambda on the emitting thread. A queued one would wait for
    // the event loop that this test deliberately does not run, and the count would stay 0.
    QObject::connect(
        m_pWindow.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal, m_pWindow.get(), [&requests] { ++requests; },
        Qt::DirectConnection);
    std::atomic<bool> done{false};
    // Starts as a real 1 x 1 pixmap, so the null pixmap checked at the end must have been written
    // by the worker.
    QPixmap result = QPixmap(1, 1);
    // The worker gets a plain pointer because m_pWindow itself is changed by the reset() on this
    // thread while the worker is still inside the call.
    HDRMainWindow *window = m_pWindow.get();
    QThread *worker = QThread::create([&] {
        result = window->CreatePixmapThreadSafe(&image);
        done = true;
    });
    worker->start();
    // The GUI thread serves nothing: the request stays pending.
    QElapsedTimer clock;
    clock.start();
    while (requests.load() == 0 && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_EQ(requests.load(), 1);
    // Gives a call that does not block the time to finish, so that done being false afterwards
    // means the worker is really waiting.
    QThread::msleep(20);
    EXPECT_FALSE(done.load());
    // The window is destroyed while the worker is inside one of its methods, so the destructor has
    // to let the worker out before the members it uses are gone.
    m_pWindow.reset();
    EXPECT_TRUE(worker->wait(5000));
    delete worker;
    EXPECT_TRUE(done.load());
    EXPECT_TRUE(result.isNull());
}

// Pauses are counted. Two pauses bring the count to 2; the first resume lowers it to 1 and leaves
// the timer stopped, the second reaches 0 and starts it.
TEST(PresetsDockTimer, NestedUpdatesRestartTheTimerOnlyAtTheOuterExit)
{
    testsupport::EnsureGuiApplication();
    QTimer timer;
    SetPresetsDockTimer(&timer);
    timer.start(1000);
    PausePresetsDockTimer();
    EXPECT_FALSE(timer.isActive());
    PausePresetsDockTimer();
    EXPECT_EQ(PostProcessingNestingCount(), 2);
    ResumePresetsDockTimer();
    EXPECT_FALSE(timer.isActive());
    ResumePresetsDockTimer();
    EXPECT_TRUE(timer.isActive());
    // The restart uses its own short interval of 20 ms; the 1000 ms the timer ran with before are
    // not restored.
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(PostProcessingNestingCount(), 0);

    // A resume with nothing running still starts it.
    timer.stop();
    ResumePresetsDockTimer();
    EXPECT_TRUE(timer.isActive());
    // The count stops at 0. If it went to -1 here, the next pause would bring it to 0 and the
    // pairing of pauses and resumes would be off from then on.
    EXPECT_EQ(PostProcessingNestingCount(), 0);
    // The timer is a local of this test, so it is unregistered before it is destroyed.
    SetPresetsDockTimer(nullptr);
}

TEST_F(MainWindowSharedServices, ProgressDelayFollowsThePreviewBudget)
{
    EXPECT_EQ(m_pWindow->GetProgressDelay(), 0) << "no series";
    // The megapixel budget and the preview mode are global settings: both are saved here and put
    // back at the end for the tests that follow.
    const float budget = MP_UI_GetPreviewMegapixels();
    const bool previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    MP_UI_SetPreviewMegapixels(20.0f);
    RuntimeOptions::Instance().m_bPreviewMode = false;
    {
        // The window is not handed this series; constructing it is enough for GetProgressDelay to
        // find it. Just the sizes matter, so no pixels are allocated.
        CExposureSeries series;
        const struct
        {
            unsigned width, height;
            // Against a budget of 20 megapixels, 6000 x 4000 makes 24 and gives no delay, while
            // 4000 x 3000 makes 12 and gives 500.
            int delay;
        } cases[] = {{6000, 4000, 0}, {4000, 3000, 500}};
        for (const auto &c : cases)
        {
            series.m_iWidth = c.width;
            series.m_iHeight = c.height;
            EXPECT_EQ(m_pWindow->GetProgressDelay(), c.delay) << c.width << " x " << c.height;
        }
        // In preview mode the preview's size counts.
        RuntimeOptions::Instance().m_bPreviewMode = true;
        series.m_iWidth = 6000;
        series.m_iPreviewWidth = 1000;
        series.m_iPreviewHeight = 1000;
        EXPECT_EQ(m_pWindow->GetProgressDelay(), 500);
    }
    MP_UI_SetPreviewMegapixels(budget);
    RuntimeOptions::Instance().m_bPreviewMode = previewMode;
}

// The fit stays pending until it has really been done: a call without an image view and a call in
// batch mode both leave it open, and the first call after that uses it up.
TEST_F(MainWindowSharedServices, FirstResultIsFittedOnceOutsideBatchMode)
{
    m_pWindow->FitPreviewOnce(); // no image view: nothing, still pending
    EXPECT_TRUE(m_pWindow->isFitPending());

    auto *view = new CRecordingImageView;
    // The window owns the view as its child; m_pImagePreview is a second, plain pointer to it.
    view->setParent(m_pWindow.get());
    m_pWindow->m_pImagePreview = view;
    MP_UI_SetBatchMode(1);
    MainWindowServices::Get().FitPreviewOnce();
    EXPECT_EQ(view->m_iFits, 0);
    EXPECT_TRUE(m_pWindow->isFitPending());

    MP_UI_SetBatchMode(0);
    // Called twice on purpose: the second call finds nothing pending, so the view counts one fit.
    MainWindowServices::Get().FitPreviewOnce();
    MainWindowServices::Get().FitPreviewOnce();
    EXPECT_EQ(view->m_iFits, 1);
    EXPECT_FALSE(m_pWindow->isFitPending());
}

// The width is 1920 / 3 = 640. The height is three quarters of that width, 480, and not a third of
// the screen's 1080, which would be 360.
TEST_F(MainWindowSharedServices, EnlargedTimelinePreviewIsAThirdOfTheScreen)
{
    int width = 0, height = 0;
    HDRMainWindow::GetScreenThirdSize(width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

// The mapping is static and needs no window. An index outside 0 to 5, such as the -1 of a combo
// box without a selection, falls back to 1, the same as the first choice.
TEST(OptionsWindowSeam, UndoMaximumByChoice)
{
    const int expected[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IOptionsWindow::UndoMaxAmountForIndex(i), expected[i]) << i;
    EXPECT_EQ(IOptionsWindow::UndoMaxAmountForIndex(-1), 1);
    EXPECT_EQ(IOptionsWindow::UndoMaxAmountForIndex(6), 1);
}

namespace
{
// The hook that fills this is a lambda without captures, so the window it was given has to be left
// at namespace scope for the test to read.
QWidget *g_pClearedColorModule = nullptr;
}

// The dock's compare and texture buttons reach the windows of those names
// through the runners the program installs; without them the stand-in's
// answers hold.
TEST_F(MainWindowSharedServices, CompareWindowAndTextureSelectorRunThroughTheInstalledRunners)
{
    IDockHost &host = IDockHost::Get();
    HDRSlider slider(nullptr, QStringLiteral("Textur"), QString(), QString(), QString(), 0, 20, 1, 1, false,
                     QStringLiteral("-"), false, 1);
    slider.setValueSynced(7);
    ASSERT_EQ(slider.value(), 7);
    for (const char *name : {"super_resolution_compare_window", "texture_selector_window"})
        (new QDialog(m_pWindow.get()))->setObjectName(QString::fromLatin1(name));
    QString compareWindow, selectorWindow;
    std::wstring title;
    int processedWidth = 0;
    // The runner just records what it is handed, which is why the call below can pass null
    // pictures. The width of 320 shows that the second picture's size arrives in its place.
    SetCompareWindowRunner([&](QWidget *window, const std::wstring &t, const uint16_t *, int, int, const uint16_t *,
                               int width, int) {
        compareWindow = window ? window->objectName() : QString();
        title = t;
        processedWidth = width;
    });
    SetTextureChooser([&](QWidget *selector, const QAbstractSlider &s) {
        selectorWindow = selector ? selector->objectName() : QString();
        return s.value() + 2;
    });
    host.ShowCompareWindow(QStringLiteral("Vergleichsansicht"), nullptr, 0, 0, nullptr, 320, 200);
    EXPECT_EQ(host.ChooseTexture(slider), 9);
    EXPECT_EQ(compareWindow, QStringLiteral("super_resolution_compare_window"));
    EXPECT_EQ(title, std::wstring(L"Vergleichsansicht"));
    EXPECT_EQ(processedWidth, 320);
    EXPECT_EQ(selectorWindow, QStringLiteral("texture_selector_window"));
    // Both runners hold references to locals of this test, so they must be taken out before it
    // returns. The last check then shows that the chooser's absence is handled too.
    SetCompareWindowRunner(nullptr);
    SetTextureChooser(nullptr);
    EXPECT_EQ(host.ChooseTexture(slider), 7);
}

TEST_F(MainWindowSharedServices, DockClearsTheModuleWindowsTheWindowHas)
{
    IDockHost &host = IDockHost::Get();
    // The reset hooks are process-wide: the set found here goes back in at the end, and in between
    // just the colour module's hook is filled.
    const SProjectResetHooks saved = ProjectResetHooks();
    SProjectResetHooks hooks;
    hooks.clearColorModule = [](QWidget *window) { g_pClearedColorModule = window; };
    SetProjectResetHooks(hooks);
    g_pClearedColorModule = nullptr;

    // The painters hear what reached them; the colour module goes to its
    // reset hook.
    std::vector<std::string> calls;
    // The three windows are children of the main window. Deleting one by hand later is allowed, as
    // a QObject takes itself off its parent's list and is not deleted a second time.
    auto *selective = new CRecordingToolWindow("selective_painter_window", calls, m_pWindow.get());
    auto *colour = new CRecordingToolWindow(kColorModuleObjectName, calls, m_pWindow.get());
    auto *stencil = new CRecordingToolWindow("stencil_painter_window", calls, m_pWindow.get());
    EXPECT_TRUE(host.ClearSelectivePainter());
    EXPECT_TRUE(host.ClearColorModule());
    EXPECT_TRUE(host.ClearStencilPainter());
    // The whole list is compared, so an extra call would fail as well. The stencil painter is
    // emptied through ResetStencils and not through Clear, and the colour module does not appear,
    // although it too would have recorded a Clear.
    EXPECT_EQ(calls, (std::vector<std::string>{"selective_painter_window.Clear",
                                               "stencil_painter_window.ResetStencils"}));
    EXPECT_EQ(g_pClearedColorModule, colour);

    // A window the main window does not have is skipped.
    for (QWidget *window : std::initializer_list<QWidget *>{selective, colour, stencil})
        delete window;
    // Both records are emptied first; otherwise the results of the first round would still stand
    // and the checks below would say nothing.
    g_pClearedColorModule = nullptr;
    calls.clear();
    EXPECT_FALSE(host.ClearSelectivePainter());
    EXPECT_FALSE(host.ClearColorModule());
    EXPECT_FALSE(host.ClearStencilPainter());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(g_pClearedColorModule, nullptr);
    SetProjectResetHooks(saved);
}

TEST_F(MainWindowSharedServices, TheStencilPainterRunsThroughItsHookAndHoldsTheStencils)
{
    IDockHost &host = IDockHost::Get();
    // Room for 3 x 2 pixels of three channels.
    uint16_t pixels[3 * 3 * 2] = {};
    SStencilSettings moved;
    moved.fPntDstPosRel = QPointF(0.25, 0.75);

    // Without a painter nothing opens; the services keep the stencils
    // meanwhile.
    EXPECT_FALSE(host.ShowStencilPainter(pixels, 3, 2));
    host.SetStencilSettings(0, moved);
    EXPECT_EQ(host.UsedStencilCount(), 1u);
    // Empties the services' own slots, so that the count of 1 further down has to come from the
    // painter.
    host.ResetStencils();

    // Removes a painter the window may already have under this name, since the lookup could find
    // that one first. Deleting a null pointer does nothing.
    delete m_pWindow->findChild<QWidget *>(QStringLiteral("stencil_painter_window"), Qt::FindDirectChildrenOnly);
    auto *painter = new CFakeStencilPainter(m_pWindow.get());
    host.SetStencilSettings(0, moved);
    EXPECT_EQ(painter->m_Slots.UsedStencilCount(), 1u) << "the painter holds what projects load";
    EXPECT_EQ(host.UsedStencilCount(), 1u);
    EXPECT_EQ(host.StencilSettings(0), moved);
    ASSERT_NE(host.GetStencilParamArrays(), nullptr);
    EXPECT_EQ(host.GetStencilParamArrays()->count, 1);
    // The relative x position of 0.25 set through the host comes back out of the list the painter
    // built, after passing through the slots.
    EXPECT_FLOAT_EQ(host.GetStencilParamArrays()->x1[0], 0.25f);

    EXPECT_TRUE(host.ShowStencilPainter(pixels, 3, 2));
    EXPECT_EQ(painter->m_pShown, pixels);
    EXPECT_EQ(painter->m_iShownWidth, 3);
    EXPECT_EQ(painter->m_iShownHeight, 2);

    EXPECT_TRUE(host.ClearStencilPainter());
    EXPECT_EQ(painter->m_Slots.UsedStencilCount(), 0u);
}

// The post-processing dock's SCA choice reaches the options window's two
// luminance boxes; a rename there renews the send-to actions.
TEST_F(MainWindowSharedServices, TheDockSetsTheOptionsWindowsLuminanceBoxes)
{
    IDockHost &host = IDockHost::Get();
    ::testing::internal::CaptureStdout();
    host.setCalculationFlags(true, true);
    IOptionsWindow *options = m_pWindow->optionsWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->luminanceAuto());
    EXPECT_TRUE(options->luminancePerPixel());
    // Changes just the second flag, so the per-pixel box has to follow its own argument and not
    // the first one.
    host.setCalculationFlags(true, false);
    EXPECT_FALSE(options->luminancePerPixel());
    host.UpdateSendToActionTexts();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("no main window"), std::string::npos) << log;
    EXPECT_EQ(log.find("no options window"), std::string::npos) << log;
}

namespace
{
// A geometry picker that is never read: the window only passes it on.
class CUnusedPicker : public IPositionPicker
{
public:
    QWidget *widget() override { return nullptr; }
    void SetColorIndex(int) override {}
    void SetPositionType(int) override {}
    void SetPoint(float, float, unsigned) override {}
    void SetDefaultPoint(float, float, unsigned) override {}
    void GetPoints(float *) const override {}
    void GetDefaultPoints(float *) const override {}
    void SetDefaultColor(float, float, float) override {}
    void SetPresetSelection(int, int) override {}
    void ResetToDefaults(bool) override {}
    void SetColor(float, float, float) override {}
    int DetectPreset() override { return 0; }
    void UpdatePreview() override {}
    void AdaptToImageSize() override {}
    void SetOperator(void *) override {}
};

// The program's geometry painter as far as the main window sees it: the
// tool-window hook that runs it and its shortcut group.
class CFakeGeometryPainter : public QDialog, public IToolWindowHooks, public IShortcutClient
{
public:
    // The main window creates the painter inside its constructor, through the registered factory;
    // s_pLast is how the test gets hold of that object.
    explicit CFakeGeometryPainter(QWidget *parent) : QDialog(parent) { s_pLast = this; }
    bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) override
    {
        // The address is enough to prove that the picker was passed on; nothing is read from it.
        m_pPicker = &picker;
        m_strTitle = title;
        return true;
    }
    void SetUpShortcuts(ShortcutMap *) override {}
    IPositionPicker *m_pPicker = nullptr;
    QString m_strTitle;
    static inline CFakeGeometryPainter *s_pLast = nullptr;
};
} // namespace

// A geometry parameter's edit button reaches the window the program made
// under "geometry_painter_window", which also serves its shortcut group;
// without one the stand-in's answer holds: nothing opens, and it says so.
TEST_F(MainWindowSharedServices, TheGeometryPainterRunsThroughItsToolWindowHook)
{
    // Runs in two halves: first with the fixture's window, which has no geometry painter, then
    // with a second window built while a factory for one is registered.
    CUnusedPicker picker;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(IDockHost::Get().ShowGeometryPainter(picker, QStringLiteral("Kontrast")));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("ShowGeometryPainter(): no main window"), std::string::npos);
    EXPECT_EQ(m_pWindow->m_apShortcutClients[HDRMainWindow::eGeometryPainterShortcuts], nullptr);

    // The registry of dialogs is global, so its entries are copied before one is added.
    const std::vector<SMainWindowDialog> saved = RegisteredMainWindowDialogs();
    // Registered ahead of the new window, because the window makes its registered dialogs while it
    // is being constructed. A later entry would not give it a painter.
    RegisterMainWindowDialog(
        {"geometry_painter_window", [](QWidget *mainWindow) -> QDialog * { return new CFakeGeometryPainter(mainWindow); }});
    // The old window is destroyed first. Assigning straight away would construct the new one while
    // the old still lives, and the two would share the global services for a moment.
    m_pWindow.reset();
    m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
    // The registry can be put back right after the construction: the painter exists by now, and
    // the calls below still reach it.
    ClearMainWindowDialogs();
    for (const SMainWindowDialog &dialog : saved)
        RegisterMainWindowDialog(dialog);
    CFakeGeometryPainter *painter = CFakeGeometryPainter::s_pLast;
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->parent(), m_pWindow.get());
    // The fake does not name itself, so the name comes from the window, which takes it from the
    // registration.
    EXPECT_EQ(painter->objectName(), QStringLiteral("geometry_painter_window"));
    EXPECT_EQ(m_pWindow->m_apShortcutClients[HDRMainWindow::eGeometryPainterShortcuts],
              static_cast<IShortcutClient *>(painter));
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(IDockHost::Get().ShowGeometryPainter(picker, QStringLiteral("Kontrast")));
    EXPECT_EQ(::testing::internal::GetCapturedStdout().find("no main window"), std::string::npos);
    EXPECT_EQ(painter->m_pPicker, &picker);
    EXPECT_EQ(painter->m_strTitle, QStringLiteral("Kontrast"));
}

namespace
{
// What the module windows' registered hooks were handed; each hook opens the
// window it is given, as the program's hooks run theirs.
struct SModuleRun
{
    QString window;
    int families = 0;
    // Unset by default, which lets a row check that a call without a type really hands on none.
    SSePa_TypeId type;
    int kind = 0;
    int width = 0;
};
// The hooks below capture nothing and leave their arguments here; each row starts with a fresh
// record.
SModuleRun g_ModuleRun;
// Its contents do not matter: the test compares the address alone.
SSePa_CalcParams g_PainterParams;

// Uses show(), which returns at once, rather than a modal run that would hold up the test.
void OpenModule(QDialog *dialog)
{
    dialog->show();
    g_ModuleRun.window = dialog->objectName();
}
} // namespace

// The post-processing dock's module buttons open the windows the main
// window made, through the hooks their registrations give, and hand back
// what the user chose there; before a registration nothing opens.
TEST_F(MainWindowSharedServices, TheDocksModuleButtonsOpenTheWindowsTheMainWindowMade)
{
    IDockHost &host = IDockHost::Get();
    const std::vector<SMainWindowDialog> saved = RegisteredMainWindowDialogs();
    // With the registry empty no module has a hook, which is the state the first checks need.
    ClearMainWindowDialogs();
    std::vector<QDialog *> windows;
    for (const char *name : {kColorModuleObjectName, kSelectivePainterObjectName, "gradient_window"})
    {
        // The window's own module windows are replaced by plain dialogs without hooks of their
        // own. What opens later therefore opens through the registrations.
        delete m_pWindow->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        windows.push_back(new QDialog(m_pWindow.get()));
        windows.back()->setObjectName(QString::fromLatin1(name));
    }
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(host.ShowColorModule());
    EXPECT_FALSE(host.ShowSelectivePainter(3));
    EXPECT_EQ(host.ChooseGradientPreset(), -1);
    ::testing::internal::GetCapturedStdout();
    for (QDialog *window : windows)
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();

    // No factory is given: the dialogs already exist, and just the hooks of the entry are used.
    SMainWindowDialog colour{"colorModule", nullptr};
    colour.show = [](QDialog *dialog) {
        OpenModule(dialog);
        return true;
    };
    SMainWindowDialog painter{kSelectivePainterObjectName, nullptr};
    painter.showPainter = [](QDialog *dialog, int families, SSePa_TypeId type) {
        OpenModule(dialog);
        g_ModuleRun.families = families;
        g_ModuleRun.type = type;
        return true;
    };
    painter.painterParams = [](QDialog *) -> const SSePa_CalcParams * { return &g_PainterParams; };
    painter.showTransfer = [](QDialog *dialog, int kind, uint16_t *, int width, int, int families, bool) {
        OpenModule(dialog);
        g_ModuleRun.kind = kind;
        g_ModuleRun.width = width;
        g_ModuleRun.families = families;
        // A type that none of the calls passes in, so it can be told from an argument handed back.
        return SSePa_TypeId{4, 1};
    };
    SMainWindowDialog gradient{"gradient_window", nullptr};
    gradient.choose = [](QDialog *dialog) {
        OpenModule(dialog);
        return 6;
    };
    // These entries come after the window was built and still take effect, so the hooks are looked
    // up at the time of the call.
    for (const SMainWindowDialog &entry : {colour, painter, gradient})
        RegisterMainWindowDialog(entry);

    uint16_t mask[4 * 2] = {};
    const struct
    {
        const char *service;
        const char *window;
        std::function<bool()> callAndCheck;
    } rows[] = {
        {"ShowColorModule", kColorModuleObjectName, [&] { return host.ShowColorModule(); }},
        {"ShowSelectivePainter", kSelectivePainterObjectName,
         [&] { return host.ShowSelectivePainter(5) && g_ModuleRun.families == 5 && !g_ModuleRun.type.IsSet(); }},
        {"ShowSelectivePainterForType", kSelectivePainterObjectName,
         [&] {
             // The family 9 and the type 2 / 3 must arrive unmixed. The row before passes no type,
             // and there the hook has to see an unset one.
             return host.ShowSelectivePainterForType(9, SSePa_TypeId{2, 3}) && g_ModuleRun.families == 9 &&
                    g_ModuleRun.type.iType == 2 && g_ModuleRun.type.iSubType == 3;
         }},
        {"ShowSelectivePainterTransfer", kSelectivePainterObjectName,
         [&] {
             const SSePa_TypeId chosen = host.ShowSelectivePainterTransfer(2, mask, 4, 2, 31, true);
             return chosen.iType == 4 && chosen.iSubType == 1 && g_ModuleRun.kind == 2 && g_ModuleRun.width == 4 &&
                    g_ModuleRun.families == 31;
         }},
        {"ChooseGradientPreset", "gradient_window", [&] { return host.ChooseGradientPreset() == 6; }},
    };
    for (const auto &row : rows)
    {
        // Without a fresh record and hidden windows, the three painter rows, which share one
        // window, could pass on what the row before left behind.
        g_ModuleRun = SModuleRun();
        for (QDialog *window : windows)
            window->hide();
        EXPECT_TRUE(row.callAndCheck()) << row.service;
        EXPECT_EQ(g_ModuleRun.window.toStdString(), row.window) << row.service;
        const QDialog *opened =
            m_pWindow->findChild<QDialog *>(QString::fromLatin1(row.window), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(opened->isVisible()) << row.service;
    }
    // The pipeline reads the painter's own calculation record.
    EXPECT_EQ(MainWindowServices::Get().selectivePainterParams(), &g_PainterParams);

    ClearMainWindowDialogs();
    for (const SMainWindowDialog &dialog : saved)
        RegisterMainWindowDialog(dialog);
}

} // namespace MainWindowSharedServices_test
