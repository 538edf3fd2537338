// The central view: its tool group per screen class, picture replacement and
// scroll position, the refresh state and modes, and (inside the main window)
// the project-changed mark and the size it reports.
#include "docks/imageview/HDRImagePreview.h"
#include "app/desktop/DesktopFunctions.h"
#include "app/options/RuntimeOptions.h"
#include "docks/imageview/PreviewLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "platform/SettingsFolder.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include <memory>

namespace HDRImagePreview_test
{
namespace
{
// One flat colour is enough, since the tests here look at sizes, zoom and scroll values and not at
// pixels. A QPixmap needs a running GUI application, so call this only after one has been made.
QPixmap Picture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::darkCyan);
    return picture;
}

// A tool bar shows and hides an embedded widget through the action it made for it, so tests ask
// that action and not the widget. The result is null when the widget is not on this bar.
QAction *ActionOf(QToolBar &toolBar, QWidget *widget)
{
    for (QAction *action : toolBar.actions())
    {
        if (toolBar.widgetForAction(action) == widget)
            return action;
    }
    return nullptr;
}

// Made before any widget member.
struct SApplication
{
    SApplication() { testsupport::EnsureGuiApplication(); }
};

// A view of 400 x 300 on its own tool bar, shown so that sizes take effect.
struct SViewOnBar
{
    explicit SViewOnBar(int screenWidth) : screen(screenWidth)
    {
        // The options are one object shared by the whole process, so a value set by an earlier
        // test would still be there. Both modes are set before the view is made, which gives each
        // test the same start.
        RuntimeOptions::Instance().m_bPreviewMode = true;
        RuntimeOptions::Instance().m_bRealTimeMode = true;
        view = std::make_unique<HDRImagePreview>(nullptr, &toolBar);
        view->resize(400, 300);
        view->show();
        toolBar.show();
        // Delivers the pending show and layout events. Before that the scroll area need not have
        // its final size, and the scroll ranges would not be reliable.
        QApplication::processEvents();
    }
    QScrollBar *HBar() const { return view->m_pScrollArea->horizontalScrollBar(); }
    QScrollBar *VBar() const { return view->m_pScrollArea->verticalScrollBar(); }

    // Members are built in this order and destroyed in reverse. The application has to exist
    // before the tool bar, and the view, made last in the constructor, goes first, while its tool
    // bar and the screen width are still there.
    SApplication application;
    testsupport::CScreenWidthScope screen;
    QToolBar toolBar;
    std::unique_ptr<HDRImagePreview> view;
};
} // namespace

TEST(HDRImagePreview, ToolGroupFollowsTheScreenClass)
{
    for (int screen : {1920, 3840})
    {
        SViewOnBar v(screen);
        const int edge = screen >= 3840 ? 48 : 40;
        // The casts give the braced list a single element type, which the loop needs when the
        // buttons are of different classes.
        for (QPushButton *b : {static_cast<QPushButton *>(v.view->m_pPreviewModeButton),
                               static_cast<QPushButton *>(v.view->m_pFitButton),
                               static_cast<QPushButton *>(v.view->m_pMirrorButton)})
            EXPECT_EQ(b->size(), QSize(edge, edge)) << screen;
        EXPECT_EQ(v.view->m_pZoomSlider->width(), screen >= 3840 ? 300 : 220);
        EXPECT_EQ(v.view->m_pZoomSlider->maximum(), screen >= 3840 ? 2000 : 1000);
        EXPECT_EQ(v.view->m_pZoomSlider->value(), 100);
        // Unlike the square tools, the save button has the same size in both screen classes.
        EXPECT_EQ(v.view->m_pSaveButton->size(), QSize(250, 40));
        EXPECT_TRUE(v.view->m_pStatusRow->isHidden());
        // The extra tools start hidden with the gap in their place.
        EXPECT_FALSE(v.view->IsAdditionalFunctionsChecked());
        QAction *mirror = ActionOf(v.toolBar, v.view->m_pMirrorButton);
        ASSERT_NE(mirror, nullptr);
        EXPECT_FALSE(mirror->isVisible());
        EXPECT_TRUE(v.view->m_pGapSpacerAction->isVisible());
        v.view->SetAdditionalFunctionsChecked(true);
        EXPECT_TRUE(mirror->isVisible());
        EXPECT_FALSE(v.view->m_pGapSpacerAction->isVisible());
        // Clipped-pixel display is off until asked for.
        EXPECT_FALSE(v.view->m_pBorderPixelAction->isVisible());
    }
}

TEST(HDRImagePreview, PickersFindThePictureLabelWhileTheViewLives)
{
    {
        // The inner block ends the view's life before the last check. The pickers reach the label
        // through a global function, which must give null by then and not a pointer to a destroyed
        // label.
        SViewOnBar v(1920);
        EXPECT_EQ(PositionPickerViewLabel(), static_cast<QLabel *>(v.view->m_pImageLabel));
    }
    EXPECT_EQ(PositionPickerViewLabel(), nullptr);
}

TEST(HDRImagePreview, SameSizeKeepsTheScrollPositionAnotherSizeIsCentred)
{
    SViewOnBar v(1920);
    v.view->SetImage(Picture(1000, 800));
    // Without a scroll range the centring check would prove nothing: with a maximum of 0, both the
    // value and half the maximum are 0.
    ASSERT_GT(v.HBar()->maximum(), 0);
    ASSERT_GT(v.VBar()->maximum(), 0);
    EXPECT_EQ(v.HBar()->value(), v.HBar()->maximum() / 2) << "a new size is centred";
    // The two values differ from each other and lie far from the middle, so a view that centred
    // again or mixed up its bars would fail below.
    v.HBar()->setValue(17);
    v.VBar()->setValue(23);

    v.view->SetImage(Picture(1000, 800));
    EXPECT_EQ(v.HBar()->value(), 17);
    EXPECT_EQ(v.VBar()->value(), 23);

    v.view->SetImage(Picture(1200, 900));
    EXPECT_EQ(v.HBar()->value(), v.HBar()->maximum() / 2);
    EXPECT_EQ(v.VBar()->value(), v.VBar()->maximum() / 2);
}

TEST(HDRImagePreview, ZoomSlotsResizeTheLabelAndUncheckFit)
{
    SViewOnBar v(1920);
    v.view->SetImage(Picture(4000, 2000));
    v.view->FitToScreenAndCheck();
    EXPECT_TRUE(v.view->IsFitToScreenChecked());
    // The fitted zoom depends on the scroll area's exact size, so it is read and not written as a
    // number. In a view 400 wide it is about 9 percent, which makes the label 4000 * 9 / 100 = 360
    // pixels wide.
    const int fitted = v.view->m_pZoomSlider->value();
    EXPECT_EQ(v.view->m_pImageLabel->width(), 4000 * fitted / 100);
    EXPECT_LE(v.view->m_pImageLabel->width(), v.view->m_pScrollArea->width());

    // The fitted zoom is below 25, so the next multiple of 25 is 25 itself. Had the view been
    // large enough to fit the picture at 25 percent or more, the expected value would be another.
    v.view->zoomInClicked();
    EXPECT_EQ(v.view->m_pZoomSlider->value(), 25);
    EXPECT_FALSE(v.view->IsFitToScreenChecked());
    // One notch down takes off about a tenth, and the result is cut to a whole percent: 25 becomes
    // 22. The second argument is the point of the picture under the mouse.
    v.view->wheelZoom(-120, QPoint(10, 10));
    EXPECT_EQ(v.view->m_pZoomSlider->value(), 22);
    v.view->actualSizeClicked();
    EXPECT_EQ(v.view->m_pImageLabel->size(), QSize(4000, 2000));
    // A double click fits, a second one returns to 1:1.
    v.view->doubleClick();
    EXPECT_TRUE(v.view->IsFitToScreenChecked());
    EXPECT_EQ(v.view->m_pZoomSlider->value(), fitted);
    v.view->doubleClick();
    EXPECT_EQ(v.view->m_pZoomSlider->value(), 100);
}

TEST(HDRImagePreview, RefreshLockSparesOneCallAndModesFollow)
{
    SViewOnBar v(1920);
    GUI::CPushButton *refresh = v.view->m_pRealtimeModeRefreshButton;
    v.view->SetRefreshNeeded(true);
    // The lock can only be seen on an enabled button, so the test first makes sure that a refresh
    // is pending.
    ASSERT_TRUE(v.view->IsRefreshEnabled());
    // An aborted run locks: the next "not needed" leaves the button enabled,
    // the one after that disables it.
    v.view->SetRefreshLock(true);
    v.view->SetRefreshNeeded(false);
    EXPECT_TRUE(refresh->isEnabled());
    v.view->SetRefreshNeeded(false);
    EXPECT_FALSE(refresh->isEnabled());

    // Real-time off: nothing pending until the next change asks for it.
    v.view->m_pRealtimeModeButton->setChecked(false);
    EXPECT_FALSE(refresh->isEnabled());
    v.view->SetRefreshNeeded(true);
    EXPECT_TRUE(refresh->isEnabled());

    // Preview mode on checks real-time; off leaves it as it is.
    v.view->m_pPreviewModeButton->setChecked(false);
    EXPECT_FALSE(v.view->m_pRealtimeModeButton->isChecked());
    v.view->m_pPreviewModeButton->setChecked(true);
    EXPECT_TRUE(v.view->m_pRealtimeModeButton->isChecked());
    v.view->m_pPreviewModeButton->setChecked(false);
    EXPECT_TRUE(v.view->m_pRealtimeModeButton->isChecked());
}

TEST(HDRImagePreview, ViewStateComesBackAfterATemporaryPicture)
{
    SViewOnBar v(1920);
    v.view->SetImage(Picture(1000, 800));
    // The slider's value is set first and resizeLabel then brings the label to it. At 200 percent
    // the picture is 2000 pixels wide, so the bar's range is about 1600 in a view 400 wide. The
    // scroll value of 300 is within that range and away from the middle, where centring would put
    // it.
    v.view->m_pZoomSlider->setValueSynced(200);
    v.view->resizeLabel(false);
    v.HBar()->setValue(300);
    v.view->StoreViewState();
    // The small picture has no scroll range in this view, and fitting it changes the zoom. Both
    // values are thus really lost and can only come back from the stored state.
    v.view->SetImage(Picture(100, 100));
    v.view->fitToScreenClicked();
    v.view->SetImage(Picture(1000, 800));
    v.view->RestoreViewState();
    EXPECT_EQ(v.view->m_pZoomSlider->value(), 200);
    EXPECT_EQ(v.HBar()->value(), 300);
    EXPECT_FALSE(v.view->IsFitToScreenChecked());

    // A fitted picture is fitted again, whatever size it came back at.
    v.view->FitToScreenAndCheck();
    v.view->StoreViewState();
    v.view->SetImage(Picture(100, 100));
    v.view->actualSizeClicked();
    // The size differs from the stored picture's on purpose. Fitting 1000 x 800 took about 37
    // percent, and at that zoom this picture would be some 1110 pixels wide in a 400-pixel view.
    // The empty scroll ranges below show that the fit was worked out anew.
    v.view->SetImage(Picture(3000, 2000));
    v.view->RestoreViewState();
    EXPECT_TRUE(v.view->IsFitToScreenChecked());
    EXPECT_EQ(v.HBar()->maximum(), 0) << "the whole picture in the window";
    EXPECT_EQ(v.VBar()->maximum(), 0);
}

TEST(HDRImagePreview, APictureMadeAnewKeepsTheZoomModeTheUserHad)
{
    const struct
    {
        bool fit;
        const char *why;
    } cases[] = {{true, "fitted: fitted again at the new size"}, {false, "zoomed: back to 1:1"}};
    for (const auto &c : cases)
    {
        // A new view for each case, so that the zoom and the Fit state of one case do not reach
        // the next.
        SViewOnBar v(1920);
        v.view->SetImage(Picture(1000, 800));
        if (c.fit)
            v.view->FitToScreenAndCheck();
        else
            v.view->m_pZoomSlider->setValueSynced(200);
        // The preview mode switched: the same picture at twice the size.
        v.view->SetImage(Picture(2000, 1600));
        // In the zoomed case the slider stood at 200, so finding 100 afterwards proves that this
        // call reset it.
        v.view->ActualSizeUnlessFit();
        EXPECT_EQ(v.view->IsFitToScreenChecked(), c.fit) << c.why;
        if (c.fit)
        {
            EXPECT_EQ(v.HBar()->maximum(), 0) << c.why;
            EXPECT_EQ(v.VBar()->maximum(), 0) << c.why;
        }
        else
            EXPECT_EQ(v.view->m_pZoomSlider->value(), 100) << c.why;
    }
}

// Inside the main window, made by the program's registered maker.
class HDRImagePreviewInWindow : public ::testing::Test
{
protected:
    // The order matters: the window takes its size from the desktop and its central view from the
    // registered maker while it is being built, so both must be in place before the constructor
    // runs.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        IDesktopScreen::Install(&m_Desktop);
        // No layout of an earlier window: the first start's size.
        QFile::remove(platform::SettingsFilePath(QStringLiteral("window.ini")));
        RegisterMainWindowImageView(
            [](QWidget *main, QToolBar *bar) -> QWidget * { return new HDRImagePreview(main, bar); });
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // The cast gives null if the central widget is of another class, which is why the tests
        // assert on m_pView first. The pointer is only borrowed: the view is a child of the window
        // and is destroyed with it.
        m_pView = dynamic_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview);
    }
    // The window goes first, while the desktop it was built with is still installed. Then both
    // global hooks are cleared. m_Desktop is a member of this fixture, so a pointer left installed
    // would dangle once the test ends.
    void TearDown() override
    {
        m_pWindow.reset();
        RegisterMainWindowImageView(nullptr);
        IDesktopScreen::Install(nullptr);
    }
    // The first start on a 1920 x 1080 desktop: a 1536 x 864 window.
    class CFixedScreen : public IDesktopScreen
    {
    public:
        // The available area equals the whole screen, as if no task bar took space. The first
        // start's window is four fifths of it: 1920 * 0.8 = 1536 and 1080 * 0.8 = 864.
        QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
        QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1080); }
    };
    CFixedScreen m_Desktop;
    testsupport::CScreenWidthScope m_Screen{1920};
    std::unique_ptr<HDRMainWindow> m_pWindow;
    HDRImagePreview *m_pView = nullptr;
};

TEST_F(HDRImagePreviewInWindow, RefreshNeededMarksTheProjectChanged)
{
    ASSERT_NE(m_pView, nullptr);
    EXPECT_EQ(m_pWindow->centralWidget(), m_pView);
    EXPECT_EQ(g_pHDRImagePreview, m_pView);
    // Switched off first, so that the action can only be enabled below by the refresh request.
    m_pWindow->saveProjectAct->setEnabled(false);
    // The count is compared with its value at this point, because building the window may already
    // have raised it.
    const int before = m_pWindow->m_iChangeCount;
    m_pView->SetRefreshNeeded(false);
    EXPECT_FALSE(m_pWindow->saveProjectAct->isEnabled());
    EXPECT_EQ(m_pWindow->m_iChangeCount, before);
    m_pView->SetRefreshNeeded(true);
    EXPECT_TRUE(m_pWindow->saveProjectAct->isEnabled());
    EXPECT_EQ(m_pWindow->m_iChangeCount, before + 1);
}

// Every tool of both tool bars in edit mode lies on its bar, inside the
// window, at the first start's size: none is hidden behind a bar's
// extension button, the extra tools neither.
TEST_F(HDRImagePreviewInWindow, EveryToolIsReachableAtTheFirstStartSize)
{
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(m_pWindow->size(), QSize(1536, 864));
    m_pWindow->UpdateImageToolBar(true);
    m_pWindow->toolBarImage->show();
    m_pWindow->show();
    QApplication::processEvents();
    // The third pass hides the extra tools again, which checks that the bar also gets back to a
    // complete layout after having held them.
    for (const bool extras : {false, true, false})
    {
        SCOPED_TRACE(extras ? "extra tools shown" : "extra tools hidden");
        m_pView->SetAdditionalFunctionsChecked(extras);
        QApplication::processEvents();
        QAction *mirror = ActionOf(*m_pWindow->toolBarImage, m_pView->m_pMirrorButton);
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(m_pView->m_pMirrorButton->isVisible(), extras) << "the toggle shows and hides them";
        for (QToolBar *bar : {m_pWindow->toolBar, m_pWindow->toolBarImage})
        {
            // A bar's geometry is in the window's coordinates and a tool's geometry in the bar's,
            // so each is compared with the rect() of its own parent.
            EXPECT_TRUE(m_pWindow->rect().contains(bar->geometry())) << bar->objectName().toStdString();
            for (QAction *action : bar->actions())
            {
                if (!action->isVisible() || action->isSeparator())
                    continue;
                QWidget *tool = bar->widgetForAction(action);
                ASSERT_NE(tool, nullptr);
                // Embedded widgets often have an action without text, so the tool tip names them
                // in a failure message.
                const std::string name = bar->objectName().toStdString() + ": " +
                                         (action->text().isEmpty() ? tool->toolTip() : action->text()).toStdString();
                EXPECT_TRUE(tool->isVisible()) << name;
                EXPECT_EQ(tool->parentWidget(), bar) << name << " (not in the extension's menu)";
                EXPECT_TRUE(bar->rect().contains(tool->geometry())) << name;
            }
        }
    }
}

TEST_F(HDRImagePreviewInWindow, FullScreenTwiceKeepsAFittedPictureFitted)
{
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(m_pWindow->size(), QSize(1536, 864)) << "the first start's size";
    m_pWindow->show();
    m_pView->show();
    // At 1:1 this picture is far larger than the window, so a scroll range of 0 can only mean that
    // it is fitted.
    m_pView->SetImage(Picture(4000, 3000));
    QApplication::processEvents();
    const struct
    {
        bool fit;
        const char *why;
    } cases[] = {{true, "fitted before: fitted after"}, {false, "zoomed before: 1:1 after"}};
    for (const auto &c : cases)
    {
        if (c.fit)
            m_pView->FitToScreenAndCheck();
        else
            m_pView->actualSizeClicked();
        // Triggering a disabled action does nothing, so the test enables it itself and does not
        // rely on the window's state.
        m_pWindow->showFullscreenAct->setEnabled(true);
        m_pWindow->showFullscreenAct->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(m_pView->IsFitToScreenChecked()) << "full screen fits the picture";
        // The same action leaves full screen again. Events are processed after each switch,
        // because the view gets its new size through them and the checks would otherwise see the
        // old one.
        m_pWindow->showFullscreenAct->trigger();
        QApplication::processEvents();
        EXPECT_EQ(m_pWindow->size(), QSize(1536, 864));
        EXPECT_EQ(m_pView->IsFitToScreenChecked(), c.fit) << c.why;
        const QScrollBar *bar = m_pView->m_pScrollArea->horizontalScrollBar();
        if (c.fit)
            EXPECT_EQ(bar->maximum(), 0) << c.why;
        else
            EXPECT_EQ(m_pView->m_pZoomSlider->value(), 100) << c.why;
    }
}

TEST_F(HDRImagePreviewInWindow, ImageViewSizeFollowsTheWindow)
{
    ASSERT_NE(m_pView, nullptr);
    m_pWindow->show();
    m_pView->show();
    QApplication::processEvents();
    const QSize first = MainWindowServices::Get().imageViewSize();
    EXPECT_EQ(first, m_pView->m_pScrollArea->size());
    EXPECT_GT(first.width(), 0);
    // The view is only required to grow, not by exactly 400 x 300, since other parts of the window
    // may take a share of the new space.
    m_pWindow->resize(m_pWindow->width() + 400, m_pWindow->height() + 300);
    QApplication::processEvents();
    const QSize second = MainWindowServices::Get().imageViewSize();
    EXPECT_EQ(second, m_pView->m_pScrollArea->size());
    EXPECT_GT(second.width(), first.width());
    EXPECT_GT(second.height(), first.height());
    // The caption is set through the global services and read from the view, which shows that the
    // window passes it on.
    MainWindowServices::Get().SetSliderCaption(QStringLiteral("Radius"));
    EXPECT_EQ(m_pView->SliderCaption(), QStringLiteral("Radius"));
}

} // namespace HDRImagePreview_test
