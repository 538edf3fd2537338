// What the main window shows of the series and reads of it, the undo icon
// ladder and clean-up, the filter plug-in notices, drags and the welcome
// window.
#include "mainwindow/HDRMainWindow.h"
#include "app/options/RuntimeOptions.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/LayoutHooks.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingDock.h"
#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <vector>

namespace MainWindowDisplay_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// A timeline that asks for `m_iToRemove` undo points to go and records the
// removals.
class CUndoTimeline : public CRecordingDock
{
public:
    explicit CUndoTimeline(QWidget *parent)
        : CRecordingDock(QStringLiteral("Timeline Window"), QStringLiteral("timeline_window"), true, parent)
    {
    }
    // Ignores its arguments and returns the scripted count. The initial -1 means there is nothing
    // to remove.
    int CountUndoPointsToRemove(int, double) override { return m_iToRemove; }
    void RemoveOldUndoPoints(int, double, int expected) override { m_Removed.push_back(expected); }
    int m_iToRemove = -1;
    std::vector<int> m_Removed;
};

// Answers one key from m_bAsk and all others with their defaults, so the tests do not depend on
// settings stored on the machine.
class CFixedOptions : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        if (key == QLatin1String("automatics/m_pAutoSafeBoxCheckBox"))
            return m_bAsk;
        return OptionsDefault(key);
    }
    bool m_bAsk = true;
};

// An exposure (or the series) of 4 x 2 pixels of one grey in both sizes.
void Fill(IExposure &image, uint16_t grey)
{
    // The sizes are set before Allocate, which takes no arguments and so has to find them in the
    // object.
    image.m_iWidth = image.m_iPreviewWidth = 4;
    image.m_iHeight = image.m_iPreviewHeight = 2;
    // A failed ASSERT leaves only Fill, not the test that called it.
    ASSERT_TRUE(image.Allocate());
    // 24 values are 4 x 2 pixels with three channels each; the preview has the same size.
    std::fill(image.m_pImage, image.m_pImage + 24, grey);
    std::fill(image.m_pPreviewImage, image.m_pPreviewImage + 24, grey);
}

class MainWindowDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application must exist before the window, which is a widget. The options are
        // installed before the window too, so that its constructor already reads the fixed values.
        testsupport::EnsureGuiApplication();
        IOptions::Install(&m_Options);
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // The window is the view's parent and deletes it, so m_pView is invalid once the window is
        // gone. Taking the place of m_pImagePreview makes the view record the pictures the window
        // shows.
        m_pView = new CRecordingImageView;
        m_pView->setParent(m_pWindow.get());
        m_pWindow->m_pImagePreview = m_pView;
    }
    void TearDown() override
    {
        // The window goes first, while the options are still installed and can be read during its
        // destruction.
        m_pWindow.reset();
        IOptions::Install(nullptr);
    }

    CFixedOptions m_Options;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CRecordingImageView *m_pView = nullptr;
};
} // namespace

TEST_F(MainWindowDisplay, ExposureColourAndWeightMapToggleWithTheResult)
{
    CExposureSeries series;
    Fill(series, 30000);
    CExposure exposure;
    Fill(exposure, 20000);
    HDRMainWindow &w = *m_pWindow;

    // Five calls follow: colour selects the exposure, weight map switches the view, the same
    // weight map again deselects it, colour selects it once more and colour again deselects it.
    // Repeating the current view is what leads back to the result.
    w.displayExposureColour(&exposure);
    EXPECT_EQ(w.selectedExposure(), &exposure);
    EXPECT_TRUE(w.isShowingExposureColour());
    // Its weight map after its colour shows the weight map.
    w.displayExposureWeightmap(&exposure);
    EXPECT_EQ(w.selectedExposure(), &exposure);
    EXPECT_FALSE(w.isShowingExposureColour());
    // The same weight map again, then the colour twice, end on the result.
    w.displayExposureWeightmap(&exposure);
    EXPECT_EQ(w.selectedExposure(), nullptr);
    w.displayExposureColour(&exposure);
    w.displayExposureColour(&exposure);
    EXPECT_EQ(w.selectedExposure(), nullptr);
    // One picture per call, including the two calls that went back to the result.
    ASSERT_EQ(m_pView->m_Images.size(), 5u);
    for (const QPixmap &picture : m_pView->m_Images)
        EXPECT_EQ(picture.size(), QSize(4, 2));

    w.displayExposureColour(nullptr); // nothing but the display mode
    EXPECT_EQ(m_pView->m_Images.size(), 5u);
}

TEST_F(MainWindowDisplay, ImageAccessorsFollowTheExposureDock)
{
    // Starting at -1 shows that the accessor writes zeros itself when there is no image.
    int width = -1, height = -1;
    EXPECT_EQ(m_pWindow->GetCurrentResultImage(width, height), nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    // RuntimeOptions is shared by the whole process, so the old mode is kept here and put back at
    // the end.
    const bool previewMode = RuntimeOptions::Instance().m_bPreviewMode;
    RuntimeOptions::Instance().m_bPreviewMode = false;
    {
        // The series is never passed to the window, yet the accessors below return its pixels. It
        // lives only in this block.
        CExposureSeries series;
        Fill(series, 100);
        std::vector<uint16_t> result(24, 7);
        ASSERT_TRUE(SetPostProcessingImage(result.data(), QSize(4, 2), QSize(), false));

        // Exposure dock hidden: the post-processing result at the series' size.
        const uint16_t *pixels = m_pWindow->GetCurrentResultImage(width, height);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels, GetPostProcessingImage());
        // The result holds 7 and the series 100, so the value tells which buffer was returned.
        EXPECT_EQ(pixels[0], 7);
        EXPECT_EQ(QSize(width, height), QSize(4, 2));
        EXPECT_EQ(m_pWindow->GetPostProcessingResult(width, height), nullptr) << "no current post-processing";

        // Showing the dock is the only change, and the same accessor now returns the series' own
        // pixels.
        m_pWindow->m_pExposureSeriesDock->show();
        EXPECT_EQ(m_pWindow->GetCurrentResultImage(width, height), series.m_pImage);
        EXPECT_EQ(m_pWindow->GetSeriesImage(width, height), series.m_pImage);
        EXPECT_EQ(m_pWindow->GetMasterExposureImage(width, height), nullptr) << "no master";
    }
    RuntimeOptions::Instance().m_bPreviewMode = previewMode;
    // The images set above outlive the series, so they are freed here and do not reach later
    // tests.
    FreePostProcessingImages();
}

TEST(MainWindowMeasures, MeanAndSharpness)
{
    const ushort pair[] = {0, 65535};
    // (0 + 65535) / 2 = 32767.5: the mean keeps its fraction.
    EXPECT_DOUBLE_EQ(CalcMean16(pair, 2, 1), 32767.5);

    // The first two rows pin the boundary: 999999 pixels are sampled one by one, a million with
    // step 2. Twelve million give step 4.
    const struct
    {
        int64_t pixels;
        int step;
    } steps[] = {{999999, 1}, {1000000, 2}, {4000LL * 3000, 4}, {20000000, 5}};
    for (const auto &s : steps)
        EXPECT_EQ(SharpnessSamplingStep(s.pixels), s.step) << s.pixels;

    // A flat mid-grey has no contrast; an edge in the mid-tones has some.
    constexpr int kSize = 8;
    // The image has three values per pixel, the weights only one.
    std::vector<ushort> image(kSize * kSize * 3, 10000), weights(kSize * kSize, 65535);
    EXPECT_EQ(HDRMainWindow::MeasureLuminanceAndSharpness(image.data(), weights.data(), kSize, kSize, 0, kSize, 0,
                                                          kSize),
              0.0);
    // Raises columns 4 to 7 in all three channels alike, so the picture stays grey and gets one
    // vertical edge between columns 3 and 4.
    for (int y = 0; y < kSize; ++y)
        for (int x = kSize / 2; x < kSize; ++x)
            for (int c = 0; c < 3; ++c)
                image[(y * kSize + x) * 3 + c] = 14000;
    // Only the sign is checked, so the scale of the measure may change without breaking the test.
    EXPECT_GT(HDRMainWindow::MeasureLuminanceAndSharpness(image.data(), weights.data(), kSize, kSize, 0, kSize, 0,
                                                          kSize),
              0.0);
}

TEST_F(MainWindowDisplay, UndoIconLadder)
{
    // Levels count from 0 and icon names from 01, so level 8 shows UndoLaden09. Level 9 still has
    // its own number, level 12 gets the "10p" icon, and a negative level gives the plain icon and
    // disables the action.
    const struct
    {
        int level;
        const char *icon;
        bool enabled;
    } cases[] = {{-5, "UndoLaden", false},   {0, "UndoLaden01", true}, {8, "UndoLaden09", true},
                 {9, "UndoLaden10", true},   {12, "UndoLaden10p", true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.level);
        m_pWindow->UpdateUndoMenu(c.level);
        EXPECT_EQ(m_pWindow->getUndoAct->icon().name(), QString::fromLatin1(c.icon));
        EXPECT_EQ(m_pWindow->getUndoAct->isEnabled(), c.enabled);
    }
    EXPECT_EQ(m_pWindow->undoLevel(), 12);
    m_pWindow->UpdateUndoMenu(-5);
    // A level of -5 is kept as -1, while the highest level stays at the 12 reached in the loop.
    EXPECT_EQ(m_pWindow->undoLevel(), -1);
    EXPECT_EQ(m_pWindow->highestUndoLevel(), 12);
}

TEST_F(MainWindowDisplay, UndoSpaceIsCleanedAskingOnlyWhenWanted)
{
    // The window is the parent and deletes the timeline.
    auto *timeline = new CUndoTimeline(m_pWindow.get());
    m_pWindow->m_pTimelineDock = timeline;
    CScriptedDialogRunner dialogs;

    m_pWindow->CheckUndoSpace(true); // nothing to remove
    EXPECT_TRUE(dialogs.m_Runs.isEmpty());
    EXPECT_TRUE(timeline->m_Removed.empty());

    timeline->m_iToRemove = 3;
    // The answer has to be queued before the call that opens the question. "Nein" must leave the
    // undo points alone.
    dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    m_pWindow->CheckUndoSpace(true);
    ASSERT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_EQ(dialogs.m_Runs[0].title, QStringLiteral("Undo-Speicherplatz"));
    EXPECT_TRUE(timeline->m_Removed.empty());

    dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    m_pWindow->CheckUndoSpace(true);
    // No answer is queued for this call or the last one: false skips the question, and so does
    // true once the option is switched off.
    m_pWindow->CheckUndoSpace(false);
    m_Options.m_bAsk = false;
    m_pWindow->CheckUndoSpace(true);
    EXPECT_EQ(dialogs.m_Runs.size(), 2) << "only the first two asked";
    // The three removals come from "Ja", from the call with false and from the call with the
    // option off; each passes on the count of 3.
    EXPECT_EQ(timeline->m_Removed, std::vector<int>({3, 3, 3}));
}

TEST_F(MainWindowDisplay, FilterPluginNoticesDragsAndWelcome)
{
    CScriptedDialogRunner dialogs;
    // One answer for three calls: only mode 3 opens a notice, while 6 and -1 stay silent.
    dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    m_pWindow->ShowFilterPluginModeInfo(3);
    m_pWindow->ShowFilterPluginModeInfo(6);
    m_pWindow->ShowFilterPluginModeInfo(-1);
    ASSERT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_EQ(dialogs.m_Runs[0].title, QStringLiteral("Info"));
    EXPECT_EQ(dialogs.m_Runs[0].text, QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."));
    EXPECT_EQ(dialogs.m_Runs[0].buttons, QStringList{QStringLiteral("Ok")});

    // Drags: files are welcome, plain text is not.
    m_pWindow->setAcceptDrops(true);
    for (const bool withUrls : {false, true})
    {
        // The event keeps only a pointer to the data, so the data is declared first and outlives
        // it.
        QMimeData data;
        if (withUrls)
            data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
        else
            data.setText(QStringLiteral("text"));
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts as refused, so an accepted event can only come from the window's handling.
        // sendEvent returns after the handling, and the result can be read at once.
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
        EXPECT_EQ(event.isAccepted(), withUrls);
    }

    auto *welcome = new HDRWelcomeWindow(QStringLiteral("Hallo"), QString(), m_pWindow.get());
    m_pWindow->m_pWelcomeWindow = welcome;
    m_pWindow->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
    welcome->hide();
    // The second call must not bring back a welcome window that has been hidden.
    m_pWindow->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}

TEST_F(MainWindowDisplay, DialogSlotsRunTheirWindows)
{
    CScriptedDialogRunner dialogs;
    // One Close for each of the two windows, in the order of the calls.
    dialogs.Then(CScriptedDialogRunner::Close()).Then(CScriptedDialogRunner::Close());
    m_pWindow->statistic();
    m_pWindow->about();
    EXPECT_EQ(dialogs.m_Runs.size(), 2);
}

// The menu's clipboard copy puts the view's picture, as shown, on the
// clipboard; without a picture the user's clipboard stays as it was.
TEST_F(MainWindowDisplay, ClipboardCopyTakesTheShownPicture)
{
    CScriptedDialogRunner dialogs;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A marker text: if it is still there after two copies without a picture, the clipboard was
    // not touched.
    clipboard->setText(QStringLiteral("kept"));
    m_pWindow->clipboardResultImage(); // no label
    QLabel label;
    m_pView->m_pLabel = &label;
    m_pWindow->clipboardResultImage(); // a label without a picture
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));

    // 9 x 5 matches no other picture in these tests, and pixel (4, 2) checked below is its centre.
    QPixmap shown(9, 5);
    shown.fill(Qt::blue);
    label.setPixmap(shown);
    m_pWindow->clipboardResultImage();
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), QSize(9, 5));
    EXPECT_EQ(copied.pixelColor(4, 2), QColor(Qt::blue));
    // The label is local and dies before TearDown destroys the window, so the view must not keep
    // pointing at it.
    m_pView->m_pLabel = nullptr;

    // Each copy says what happened: twice nothing to copy, then done.
    const QString nothing = HDRMainWindow::tr("Es wird kein Bild angezeigt, das kopiert werden könnte.");
    // The expected texts go through the window's tr, so the comparison holds with a translation
    // installed too.
    const QString done = HDRMainWindow::tr("Das Ergebnisbild wurde in die Zwischenablage kopiert.");
    ASSERT_EQ(dialogs.m_Runs.size(), 3);
    EXPECT_EQ(dialogs.m_Runs[0].text, nothing);
    EXPECT_EQ(dialogs.m_Runs[1].text, nothing);
    EXPECT_EQ(dialogs.m_Runs[2].text, done);
}

} // namespace MainWindowDisplay_test
