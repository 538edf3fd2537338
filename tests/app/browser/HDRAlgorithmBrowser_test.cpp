// The variant browser dialog: its picture area's mouse handling, its sizes,
// the show and close cycle with its result index, and what a frame draws.
#include "app/browser/AlgorithmView.h"
#include "app/browser/HDRAlgorithmBrowser.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

#include <cstring>
#include <vector>

namespace HDRAlgorithmBrowser_test
{
namespace
{
// A desktop of known size: the picture is 90 % of its width, half as high.
class CFixedScreen : public IDesktopScreen
{
public:
    // 90 % of 400 gives a picture of 360 by 180. The mouse positions below rely on this: (180, 90)
    // is its middle, and (270, 90) is the middle of its right half.
    QRect Geometry() override { return QRect(0, 0, 400, 300); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// `button` is the one that caused the event and `buttons` are those held after it. A move
// therefore has no button of its own, and a release no longer lists the released one.
void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

class AlgorithmBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        IDesktopScreen::Install(&m_Screen);
    }
    // The screen is a member of the fixture, so it is taken out before the fixture is destroyed.
    void TearDown() override { IDesktopScreen::Install(nullptr); }

    // Moves the mouse over the picture to (x, y).
    static void MoveMouse(HDRAlgorithmBrowser &browser, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The events go to the viewport, because a Qt scroll area receives its mouse input through
        // that child widget.
        SendMouse(browser.pictureArea()->viewport(), QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    // A solid 8-bit RGB picture.
    static std::vector<uchar> Solid(int width, int height, uchar r, uchar g, uchar b)
    {
        // The cast comes first so that the whole product is computed as size_t. Rows follow each
        // other without padding, three bytes per pixel.
        std::vector<uchar> pixels(size_t(width) * height * 3);
        for (size_t i = 0; i < pixels.size(); i += 3)
        {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
        }
        return pixels;
    }

    CFixedScreen m_Screen;
    testsupport::CFakeMainWindowServices m_Services;
};
} // namespace

TEST_F(AlgorithmBrowser, PictureAreaTellsClicksFromDrags)
{
    algorithmviewQScrollArea area;
    area.resize(200, 100);
    QWidget *viewport = area.viewport();
    int clicks = 0, wheel = 0;
    QPoint drag;
    QObject::connect(&area, &algorithmviewQScrollArea::mouseReferenceReleased, [&] { ++clicks; });
    QObject::connect(&area, &algorithmviewQScrollArea::cursorDrag, [&](qint32 dx, qint32 dy) { drag += QPoint(dx, dy); });
    QObject::connect(&area, &algorithmviewQScrollArea::wheelZoom, [&](qint32 delta) { wheel += delta; });

    struct SCase
    {
        QPoint release;
        int clicks;
        const char *why;
    };
    const SCase cases[] = {
        {QPoint(14, 14), 1, "4 pixels either way is still a click"},
        {QPoint(15, 10), 0, "5 pixels across is a drag"},
        {QPoint(10, 5), 0, "5 pixels up is a drag"},
    };
    for (const SCase &c : cases)
    {
        clicks = 0;
        drag = QPoint();
        // Press, one move with the left button held, release at the same place: the whole distance
        // is covered by a single move.
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseMove, c.release, Qt::NoButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(clicks, c.clicks) << c.why;
        // The drag is the press position minus the release position: a release at (15, 10) gives
        // (-5, 0). It is reported for a click too, where (14, 14) gives (-4, -4), so a click may
        // still shift the grid a little.
        EXPECT_EQ(drag, QPoint(10, 10) - c.release) << "the grid follows the cursor: " << c.why;
    }

    // The wheel zooms, except while the left button is held.
    QWheelEvent held(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &held);
    EXPECT_EQ(wheel, 0);
    // 120 is one notch of an ordinary mouse wheel, and the signal passes it on unscaled.
    QWheelEvent free(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &free);
    EXPECT_EQ(wheel, 120);

    SendMouse(viewport, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(area.rightButtonHeld());
    SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(area.rightButtonHeld());
}

TEST_F(AlgorithmBrowser, SizesTextsAndCursor)
{
    // The desktop width changes only the size class of the button. The picture's size comes from
    // the fixed screen and has to be the same in both passes.
    for (const int desktop : {1920, 3840})
    {
        // Must be set before the browser is built on the next line, and lasts until the end of
        // this pass.
        testsupport::CScreenWidthScope width(desktop);
        HDRAlgorithmBrowser browser;
        EXPECT_EQ(browser.viewWidth(), 360);
        EXPECT_EQ(browser.viewHeight(), 180);
        EXPECT_EQ(browser.pictureArea()->size(), QSize(360, 180));
        EXPECT_EQ(browser.pictureLabel()->size(), QSize(360, 180));
        // The size by screen class, wider only where the text needs it.
        const QSize exit = desktop >= 3840 ? QSize(156, 42) : QSize(106, 34);
        // The height is exact, while the width is only a lower bound, since it depends on the text
        // and the font in use.
        EXPECT_EQ(browser.exitButton()->height(), exit.height());
        EXPECT_GE(browser.exitButton()->width(), exit.width());
        EXPECT_GT(browser.exitButton()->width(),
                  browser.exitButton()->fontMetrics().horizontalAdvance(browser.exitButton()->text()));
        EXPECT_EQ(browser.windowTitle(), QStringLiteral("Varianten-Browser"));
        EXPECT_EQ(browser.compressButton()->toolTip(),
                  QStringLiteral("<H4><p>tooltip VariantenBrowser komprimieren</p></H4><p></p>"));
        EXPECT_EQ(browser.pictureArea()->cursor().shape(), Qt::OpenHandCursor);
        EXPECT_EQ(browser.selectedIndex(), 0);
    }

    // A screen too low for a picture half as wide as 90 % of it.
    struct CWideScreen : IDesktopScreen
    {
        QRect Geometry() override { return QRect(0, 0, 1000, 300); }
        QRect AvailableGeometry() override { return Geometry(); }
    } wide;
    // Replaces the fixture's screen for the rest of the test. The browser is declared after it and
    // so is destroyed first.
    IDesktopScreen::Install(&wide);
    HDRAlgorithmBrowser browser;
    // 90 % of 1000 would be 900 wide and 450 high, more than the 300 the screen has. The height
    // must give way, and the width must follow it to keep the two to one shape.
    EXPECT_LT(browser.viewHeight(), 300);
    EXPECT_NEAR(browser.viewWidth(), 2 * browser.viewHeight(), 1) << "up to the truncation of each side";
}

TEST_F(AlgorithmBrowser, ShowCloseAndResultIndex)
{
    std::vector<uchar> pixels = Solid(40, 20, 200, 0, 0);
    HDRAlgorithmBrowser browser;
    // Slot 0 gets a picture of 40 by 20, which has the same two to one shape as the view.
    browser.setVariant(pixels.data(), 0, 40, 20);
    browser.setVariantCount(1);
    browser.setVariantNames({QStringLiteral("one")});

    browser.show();
    // The timer exists only while the browser is open: it is made by the time show returns, and is
    // gone again after the close below.
    ASSERT_NE(browser.refreshTimer(), nullptr);
    const int interval = browser.refreshTimer()->interval();
    // Any of five frame steps is accepted, from about 60 frames a second (16 ms) down to 10 (100
    // ms).
    EXPECT_TRUE(interval == 16 || interval == 33 || interval == 50 || interval == 66 || interval == 100) << interval;
    EXPECT_EQ(browser.resultIndex(), -1);
    EXPECT_FALSE(browser.pictureLabel()->pixmap().isNull());

    // Double click on empty space: nothing chosen, the browser stays.
    MoveMouse(browser, QPoint(1, 1));
    // No event loop runs between these calls, so the test draws each frame itself instead of
    // waiting for the refresh timer.
    browser.calcView();
    browser.doubleClick();
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(browser.resultIndex(), -1);

    // On the tile: chosen, closed.
    MoveMouse(browser, QPoint(180, 90));
    browser.calcView();
    browser.shortcutSelect();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.resultIndex(), 0);
    EXPECT_EQ(browser.refreshTimer(), nullptr);

    // Closed with the button: -1; a project reset while open: -2.
    browser.setVariant(pixels.data(), 0, 40, 20);
    browser.show();
    browser.exitButton()->click();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.resultIndex(), -1);
    browser.show();
    browser.resetSelection();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.resultIndex(), -2);
}

TEST_F(AlgorithmBrowser, FreedPixelsAreNeverDrawnAgain)
{
    HDRAlgorithmBrowser browser;
    {
        // The vector lives only inside this block, so its memory is gone when the browser is shown
        // for the second time.
        std::vector<uchar> pixels = Solid(40, 20, 0, 0, 200);
        browser.setVariant(pixels.data(), 0, 40, 20);
        browser.setVariantCount(1);
        browser.show();
        browser.close();
    } // the caller frees its pixels after the run
    // The slot must lose its pointer on close; otherwise it would keep the address of the vector
    // freed above.
    EXPECT_EQ(browser.model().Slot(0).data, nullptr);
    // The next run without refilling shows a placeholder (a sanitizer run
    // would report a read of the freed buffer).
    browser.show();
    browser.calcView();
    const QImage frame = browser.pictureLabel()->pixmap().toImage();
    // The freed picture had 200 in its blue channel at every pixel, so any other value at the
    // middle of the view shows that it was not drawn.
    EXPECT_NE(qBlue(frame.pixel(180, 90)), 200);
    browser.close();
}

TEST_F(AlgorithmBrowser, RightButtonComparesWithTheSelectedVariant)
{
    std::vector<uchar> red = Solid(40, 20, 255, 0, 0);
    std::vector<uchar> blue = Solid(40, 20, 0, 0, 255);
    HDRAlgorithmBrowser browser;
    browser.setVariant(red.data(), 0, 40, 20);
    browser.setVariant(blue.data(), 1, 40, 20);
    browser.setVariantCount(2);
    browser.show();
    // Let the tiles grow in; slot 1 sits in the right half.
    for (int i = 0; i < 50; ++i)
        browser.calcView();
    // Two tiles share the width of 360, so the right one is centred near x = 270.
    const QPoint right(270, 90);
    MoveMouse(browser, right);
    browser.calcView();
    QImage frame = browser.pictureLabel()->pixmap().toImage();
    // Without the right button the hovered tile shows its own picture, the blue one of slot 1.
    EXPECT_EQ(qBlue(frame.pixel(right)), 255);

    // The button stays down while the next frame is drawn, as the comparison lasts only as long as
    // it is held. The selected variant is slot 0, the index a new browser starts with, so the tile
    // turns red.
    SendMouse(browser.pictureArea()->viewport(), QEvent::MouseButtonPress, right, Qt::RightButton, Qt::RightButton);
    browser.calcView();
    frame = browser.pictureLabel()->pixmap().toImage();
    EXPECT_EQ(qRed(frame.pixel(right)), 255) << "the selected variant shows in the hovered tile";
    EXPECT_EQ(qBlue(frame.pixel(right)), 0);
    browser.close();
}

// A frame is drawn from the browser's timer, also while an engine run waits
// in the event loop for its progress with its result in the engine's scratch
// buffer: drawing there turned that result into the browser's pixels.
TEST_F(AlgorithmBrowser, ADrawnFrameLeavesTheEngineScratchBufferAsItWas)
{
    std::vector<uchar> red = Solid(40, 20, 255, 0, 0);
    HDRAlgorithmBrowser browser;
    browser.setVariant(red.data(), 0, 40, 20);
    browser.show();
    // One frame at four bytes per pixel: 360 * 180 * 4 = 259200. The scratch buffer is requested
    // at this size so that a whole frame drawn into it would show up in the comparison.
    const size_t bytes = size_t(browser.viewWidth()) * size_t(browser.viewHeight()) * 4;
    ASSERT_GT(bytes, 0u);
    auto *scratch = static_cast<uint8_t *>(MP_GetScratchBuffer(bytes));
    ASSERT_NE(scratch, nullptr);
    // Neighbouring bytes differ, and the values repeat only after 251 bytes, which is no multiple
    // of a pixel's four. A frame of plain colour cannot match this pattern by chance.
    std::vector<uint8_t> pattern(bytes);
    for (size_t i = 0; i < bytes; ++i)
        pattern[i] = uint8_t(i * 7 % 251);
    std::memcpy(scratch, pattern.data(), bytes);
    browser.calcView();
    EXPECT_FALSE(browser.pictureLabel()->pixmap().isNull()) << "the frame is drawn all the same";
    EXPECT_EQ(std::memcmp(scratch, pattern.data(), bytes), 0);
    browser.close();
    // The buffer belongs to the engine and outlives the browser, so the test gives it back itself.
    MP_UI_FreeScratchBuffer();
}

TEST_F(AlgorithmBrowser, CompressButtonFollowsTheMarks)
{
    std::vector<uchar> pixels = Solid(40, 20, 90, 90, 90);
    HDRAlgorithmBrowser browser;
    for (int i = 0; i < 2; ++i)
        browser.setVariant(pixels.data(), i, 40, 20);
    browser.setVariantCount(2);
    browser.show();
    // Nothing is marked yet, so there is nothing to compress.
    EXPECT_FALSE(browser.compressButton()->isEnabled());
    for (int i = 0; i < 50; ++i)
        browser.calcView();
    // Points at slot 1 in the right half. The delete shortcut acts on the tile under the mouse, so
    // the frame in between is drawn before it is called.
    MoveMouse(browser, QPoint(270, 90));
    browser.calcView();
    browser.shortcutDelete();
    // The button is checked only after another frame has been drawn, here and again after
    // compressing.
    browser.calcView();
    EXPECT_TRUE(browser.compressButton()->isEnabled());
    browser.compressClicked();
    // Compressing turns the mark into a state of its own. No marked variant is left then, and the
    // button is disabled again.
    EXPECT_EQ(browser.model().Slot(1).state, CVariantBrowserModel::kCompressed);
    browser.calcView();
    EXPECT_FALSE(browser.compressButton()->isEnabled());
    browser.close();
}

TEST_F(AlgorithmBrowser, ShortcutsComeFromTheMap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The inner block closes the file, so its text is complete on disk before the map reads
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream(&file) << "[HDRAlgorithmBrowser]\nzoomIn=Qt::Key_Plus\ndelete=Del\nreset=R\n";
    }
    ShortcutMap map(path);
    HDRAlgorithmBrowser browser;
    // Without a map no shortcut is made, and the later call with a map still sets up all of them.
    browser.setupShortcuts(nullptr);
    EXPECT_TRUE(browser.findChildren<QShortcut *>().isEmpty());
    browser.setupShortcuts(&map);
    const QList<QShortcut *> shortcuts = browser.findChildren<QShortcut *>();
    ASSERT_EQ(shortcuts.size(), 3) << "actions without a key get no shortcut";

    // The reset shortcut restores every variant.
    std::vector<uchar> pixels = Solid(40, 20, 90, 90, 90);
    browser.setVariant(pixels.data(), 0, 40, 20);
    browser.setVariantCount(2);
    // Marks the variant directly in the model, so the test needs neither a shown browser nor a
    // mouse position.
    browser.model().Slot(1).state = CVariantBrowserModel::kMarked;
    // Finds the reset shortcut by its key and emits its signal by hand: the browser is not shown
    // here, and Qt fires a widget's shortcut only in an active window.
    for (QShortcut *shortcut : shortcuts)
        if (shortcut->key() == QKeySequence(Qt::Key_R))
            emit shortcut->activated();
    EXPECT_EQ(browser.model().Slot(1).state, CVariantBrowserModel::kShown);
}

} // namespace HDRAlgorithmBrowser_test
