// The statistics page's figures and the window that shows it.
#include "app/statistic/HDRStatistic.h"
#include "app/statistic/HDRStatisticWindow.h"

#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBrowser>

namespace HDRStatisticWindow_test
{
namespace
{
// The directory is declared before the store because members are built in declaration order: the
// store's constructor needs an existing path. They are destroyed in reverse, so the store is gone
// before its folder is removed.
class StatisticPage : public ::testing::Test
{
protected:
    QTemporaryDir m_Dir;
    HDRStatistic m_Store{m_Dir.path() + QLatin1Char('/')};
};

// The break tag pins the end of the value, so a line ending in ": 3" is not found in one that
// shows 30. The start is not pinned, so a label may follow other text.
bool Shows(const QString &page, const QString &line)
{
    return page.contains(line + QStringLiteral("<br/>"));
}
} // namespace

TEST_F(StatisticPage, AllZero)
{
    const QString page = m_Store.GetStatisticPage();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><font size=\"5\">")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</font></center>")));
    EXPECT_TRUE(Shows(page, QStringLiteral("Programmstarts: 0")));
    // The number fills six characters, so 0.00 gets two padding blanks after the usual separating
    // one.
    EXPECT_TRUE(Shows(page, QStringLiteral("Größte geladene Bilddatei (in Megapixel):   0.00")));
    EXPECT_TRUE(Shows(page, QStringLiteral("Aufwendigste Berechnung (in Sekunden): 0.00")));
    // The build number is padded to five digits here, while the settings file holds it as plain
    // 3822.
    EXPECT_TRUE(page.contains(QStringLiteral(" - V7.21.03822 - Statistik<br/><br/>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Laden & Speichern</b><br/><br/>")));
    EXPECT_EQ(page, m_Store.m_strStatisticPage);
    // 47 counters are shown, each on its own line.
    EXPECT_EQ(page.count(QStringLiteral(": ")), 47);
}

// Pixels are divided by a million and milliseconds by a thousand, then rounded to two decimals:
// 123456789 gives 123.46, 999 ms gives 1.00, and a single pixel or millisecond gives 0.00.
TEST_F(StatisticPage, DecimalFigures)
{
    struct SCase
    {
        qint32 pixels, milliseconds;
        const char *megapixels, *seconds;
    };
    // Six characters for the megapixels: one padding blank below 100.
    const SCase cases[] = {
        {24000000, 1500, ":  24.00", ": 1.50"},
        {123456789, 999, ": 123.46", ": 1.00"},
        {1, 1, ":   0.00", ": 0.00"},
    };
    for (const SCase &c : cases)
    {
        // The fields are set directly because Add keeps only a new maximum for these two, and the
        // last case is smaller than the ones before it.
        m_Store.m_iLargestImageLoaded = c.pixels;
        m_Store.m_iHighestPPCalcTime = c.milliseconds;
        const QString page = m_Store.GetStatisticPage();
        EXPECT_TRUE(Shows(page, QStringLiteral("Größte geladene Bilddatei (in Megapixel)") + c.megapixels)) << c.pixels;
        EXPECT_TRUE(Shows(page, QStringLiteral("Aufwendigste Berechnung (in Sekunden)") + c.seconds)) << c.milliseconds;
    }
}

TEST_F(StatisticPage, UndoLinesShowTheirOwnCounters)
{
    // The two counts differ so that swapped counters would show up in the page.
    m_Store.Add(QStringLiteral("m_iUndoSaved"), 3);
    m_Store.Add(QStringLiteral("m_iUndoLoaded"), 2);
    const QString page = m_Store.GetStatisticPage();
    EXPECT_TRUE(Shows(page, QStringLiteral("Gesicherte Wiederherstellungspunkte: 3")));
    EXPECT_TRUE(Shows(page, QStringLiteral("Geladene Wiederherstellungspunkte: 2")));
}

namespace
{
class StatisticWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is created, so this comes before
        // any test body builds a window.
        testsupport::EnsureGuiApplication();
        m_Services.m_pStatistic = &m_Store;
        MainWindowServices::Install(&m_Services);
    }
    // The installed services object is a member of this fixture and dies with it, so the global
    // pointer must be cleared after each test.
    void TearDown() override { MainWindowServices::Install(nullptr); }

    QTemporaryDir m_Dir;
    HDRStatistic m_Store{m_Dir.path() + QLatin1Char('/')};
    testsupport::CFakeMainWindowServices m_Services;
};
} // namespace

TEST_F(StatisticWindow, SizesFollowTheDesktopWidth)
{
    struct SCase
    {
        int screen, browser, buttonWidth, buttonHeight;
    };
    // 3840 and 3839 sit on both sides of the switch to the larger layout, and 1920 confirms that
    // the small sizes hold further down.
    for (const SCase &c : {SCase{3840, 800, 106, 42}, SCase{3839, 600, 76, 34}, SCase{1920, 600, 76, 34}})
    {
        // The simulated width has to be in place before the window is constructed, and it outlives
        // the window in each pass.
        testsupport::CScreenWidthScope screen(c.screen);
        HDRStatisticWindow window;
        EXPECT_EQ(window.textBrowser()->size(), QSize(c.browser, c.browser)) << c.screen;
        EXPECT_EQ(window.exitButton()->size(), QSize(c.buttonWidth, c.buttonHeight)) << c.screen;
    }
}

TEST_F(StatisticWindow, TextsAndBrowser)
{
    HDRStatisticWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistic Window Title"));
    EXPECT_EQ(window.exitButton()->text(), QStringLiteral("Statistic Exit"));
    EXPECT_EQ(window.exitButton()->toolTip(),
              QStringLiteral("<H4><p>tooltip StatistikWindow verlassen</p></H4><p></p>"));
    EXPECT_TRUE(window.textBrowser()->isReadOnly());
    EXPECT_EQ(window.textBrowser()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(window.textBrowser()->openExternalLinks());
}

// One window object is shown three times, so its text must come from showing it and not from
// construction.
TEST_F(StatisticWindow, PageIsRebuiltOnEveryShow)
{
    HDRStatisticWindow window;
    window.show();
    const QString first = window.textBrowser()->toPlainText();
    EXPECT_TRUE(first.contains(QStringLiteral("Geladene Wiederherstellungspunkte: 0")));
    window.exitButton()->click();
    EXPECT_FALSE(window.isVisible());

    window.show();
    // An equal text on the second show proves that the page replaces the old one and is not
    // appended to it.
    EXPECT_EQ(window.textBrowser()->toPlainText(), first);
    window.close();

    // The counter changes while the window is closed, so only a rebuild on the next show can turn
    // the 0 into a 1.
    m_Store.Add(QStringLiteral("m_iUndoLoaded"), 1);
    window.show();
    EXPECT_TRUE(window.textBrowser()->toPlainText().contains(QStringLiteral("Geladene Wiederherstellungspunkte: 1")));
    window.close();
}

} // namespace HDRStatisticWindow_test
