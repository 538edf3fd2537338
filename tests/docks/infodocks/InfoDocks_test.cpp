// The information and histogram docks: the information dock's size rules
// (removed at once, applied only while shown), the histogram picture's size
// per desktop class and the signals of its switches and picture.
#include "docks/infodocks/HDRHistogramDockWidget.h"
#include "docks/infodocks/HDRInfoDockWidget.h"
#include "gui/toolkit/ClickableLabel.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace InfoDocks_test
{
namespace
{
// Qt's own maximum widget size, which a widget has when no maximum was set.
constexpr int kNoLimit = QWIDGETSIZE_MAX;

// Declared first in each test, since no widget may be built before the application object exists.
struct SApplication
{
    SApplication() { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST(InfoDock, SizeRulesRemovedAtOnceAppliedWhenShown)
{
    SApplication application;
    // Simulates the desktop width for the rest of the test; the 282 expected for a side dock below
    // is checked at this width.
    testsupport::CScreenWidthScope screen(1920);
    QMainWindow window;
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Hidden explicitly, so that the next two calls reach a dock that is not shown: removing the
    // limits works at once, setting them has to wait.
    dock->hide();

    dock->SetSizeConstraints(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(kNoLimit, kNoLimit));

    dock->SetSizeConstraints(true);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1)) << "a hidden dock keeps its limits until shown";
    EXPECT_EQ(dock->maximumSize(), QSize(kNoLimit, kNoLimit));

    window.show();
    dock->show();
    // The limits requested while the dock was hidden take effect with showing it. Pending events
    // are handled first, so the sizes are read after Qt has finished placing the dock.
    QApplication::processEvents();
    EXPECT_EQ(dock->minimumWidth(), 282) << "docked at the side: the side docks' width";
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    EXPECT_EQ(dock->maximumHeight(), kNoLimit);

    dock->SetSizeConstraints(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1)) << "removed at once, also while shown";
    EXPECT_EQ(dock->maximumSize(), QSize(kNoLimit, kNoLimit));
}

TEST(InfoDock, TopStripAndText)
{
    SApplication application;
    QMainWindow window;
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    // At the bottom the rule is turned round: the height is fixed at 188 and the width stays free,
    // while a side dock has a fixed width and a free height. The dock is already shown with its
    // window, so the limits apply at once.
    dock->SetSizeConstraints(true);
    EXPECT_EQ(dock->minimumHeight(), 188);
    EXPECT_EQ(dock->maximumHeight(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);

    // InfoText() gives back the markup as it was set, while the browser shows it as rich text, so
    // its plain text has lost the tags.
    dock->SetInfoText(QStringLiteral("<b>Hilfe</b>"));
    EXPECT_EQ(dock->InfoText(), QStringLiteral("<b>Hilfe</b>"));
    EXPECT_EQ(dock->textBrowser()->toPlainText(), QStringLiteral("Hilfe"));
}

TEST(HistogramDock, PictureSizeFollowsTheDesktop)
{
    SApplication application;
    const struct
    {
        int screenWidth;
        QSize picture;
    } kCases[] = {{1920, QSize(308, 195)}, {2560, QSize(388, 255)}, {3840, QSize(498, 337)}};
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(c.screenWidth);
        // The width is set before the dock is built, and every case builds a new dock, so no size
        // carries over from the previous desktop.
        testsupport::CScreenWidthScope screen(c.screenWidth);
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
        EXPECT_EQ(dock.HistogramPictureSize(), c.picture);
    }
}

TEST(HistogramDock, SwitchesAndPictureClick)
{
    SApplication application;
    testsupport::CScreenWidthScope screen(1920);
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    dock.show();
    // HistogramSwitches() fills this array in the order of m_apSwitches, so it needs room for five
    // values.
    bool switches[5];
    dock.HistogramSwitches(switches);
    EXPECT_TRUE(switches[0] && switches[1] && switches[2] && switches[3]);
    EXPECT_FALSE(switches[4]) << "cumulative starts off";

    QSignalSpy updates(&dock, &HDRHistogramDockWidget::updateHistogram);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        // A click flips the switch: the first four go from on to off, the fifth from off to on.
        // The spy keeps counting across the loop, hence i + 1.
        dock.m_apSwitches[i]->click();
        EXPECT_EQ(updates.count(), i + 1) << "one request per toggle";
    }
    dock.HistogramSwitches(switches);
    EXPECT_FALSE(switches[0]);
    EXPECT_TRUE(switches[4]);

    // Asked also when no picture is shown; the main window decides.
    QSignalSpy shows(&dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(shows.count(), 1);
    // Still the five requests from the switches: a click on the picture asks to show the histogram
    // and must not ask for an update as well.
    EXPECT_EQ(updates.count(), 5);
}

} // namespace InfoDocks_test
