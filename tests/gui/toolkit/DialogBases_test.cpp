// The dock base sizes itself by the desktop class and hands its information
// text on when highlighted; the tool-dialog base shows the information text
// in its help pane while it is open and gives the dock back on close; links
// in shown texts open only when they are web addresses.
#include "gui/toolkit/DockWidget.h"
#include "gui/toolkit/InfoDialog.h"
#include "gui/toolkit/LinkOpener.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QUrl>

#include <stdexcept>

namespace DialogBases_test
{
namespace
{
// Small subclasses open up the protected parts of the dock and dialog bases, and fakes stand in
// for what those bases reach: the main window, the message box and the desktop's link handler. The
// dock tests check sizes and the text handed to the main window. The dialog tests follow one cycle
// of showing, toggling the help and closing, including a main window that throws. The link tests
// record addresses instead of opening them, so each fake must be installed before the action under
// test.
class CTestDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    // Leaves the caller's text untouched when there is nothing to say, so the text then handed on
    // is whatever the base started with.
    void infoText(QString &text) override
    {
        if (!m_strInfo.isEmpty())
            text = m_strInfo;
    }
    QWidget *Content() const { return m_pContentWidget; }
    QString m_strInfo;
};

class CTestDialog : public HDRInfoDialog
{
public:
    // The help panel is created after the content, inside the constructor, so it is in place
    // before the first show. Without it the pane and button accessors must not be used.
    explicit CTestDialog(bool withPanel)
    {
        m_pMainLayout->addWidget(new QLabel("Inhalt", this));
        if (withPanel)
            createInfoPanel();
    }
    QTextBrowser *HelpPane() const { return m_pHelpPane; }
    QPushButton *InfoButton() const { return m_pInfoButton; }
};

// A main window whose information dock fails.
class CFailingServices : public testsupport::CFakeMainWindowServices
{
public:
    QString infoText() override { throw std::runtime_error("dock gone"); }
};

// Records the links handed to the system instead of opening them.
class CLinkCatcher : public QObject
{
    Q_OBJECT

public:
    // The refused schemes are registered as well. If one of them slipped through, it would be
    // recorded here rather than started on the machine running the tests.
    CLinkCatcher()
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    // The handlers refer to this object, so they have to be removed before it is gone.
    ~CLinkCatcher() override
    {
        for (const char *scheme : {"http", "https", "file", "mailto", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> m_Opened;

public slots:
    // Qt calls this by its name, "Open", which is why it must be a slot and the class needs
    // Q_OBJECT.
    void Open(const QUrl &url) { m_Opened << url; }
};
} // namespace

TEST(DockBase, WidthFollowsTheDesktopClass)
{
    testsupport::EnsureGuiApplication();
    struct Case { int screen; int width; };
    // As each step is tested from both sides, a comparison off by one shows: 2559 gives 342, 2560
    // gives 422.
    const Case cases[] = {{1920, 342}, {2559, 342}, {2560, 422}, {3839, 422}, {3840, 532}};
    for (const Case &c : cases)
    {
        testsupport::CScreenWidthScope screen(c.screen);
        CTestDock dock("Dock");
        EXPECT_EQ(dock.width(), c.width) << c.screen;
        // Equal minimum and maximum mean that the width is fixed and the user can't drag it.
        EXPECT_EQ(dock.minimumWidth(), dock.maximumWidth()) << c.screen;
        // The content is 10 narrower than the dock, for example 332 in a dock of 342.
        EXPECT_EQ(dock.Content()->width(), c.width - 10) << c.screen;
        EXPECT_EQ(dock.Content()->minimumWidth(), dock.Content()->maximumWidth()) << c.screen;
    }
    // Built outside the pretended screen widths, so only properties that do not depend on the
    // width are checked from here on.
    CTestDock dock("Dock");
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *scroll = qobject_cast<QScrollArea *>(dock.widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), dock.Content());
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(DockBase, HighlightedTitleHandsTheInformationTextOn)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    // A value that must disappear: it shows that an empty information text is handed on too, and
    // does not leave the previous dock's text standing.
    services.m_strInfoText = "stale";
    CTestDock dock("Belichtung");
    EXPECT_EQ(dock.windowTitle(), "Belichtung");

    dock.setTitleHighlighted(true); // no information text: an empty one
    EXPECT_EQ(dock.windowTitle(), ">> Belichtung <<");
    EXPECT_EQ(services.m_strInfoText, "");

    dock.m_strInfo = "<b>Hilfe</b>";
    dock.setTitleHighlighted(true);
    EXPECT_EQ(services.m_strInfoText, "<b>Hilfe</b>");

    // Forgets the calls made by highlighting, so that an empty list afterwards speaks for the
    // plain title alone.
    services.m_Calls.clear();
    dock.setTitleHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Belichtung");
    EXPECT_TRUE(services.m_Calls.isEmpty()); // plain titles hand nothing on
}

TEST(InfoDialogBase, HelpPaneStandsInForTheInformationDock)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    services.m_Geometry = QRect(100, 200, 1001, 801); // centre (600, 600)
    services.m_strInfoText = "<p>Hilfe zum Werkzeug</p>";

    for (bool infoChecked : {true, false})
    {
        // Action and dock are set before the dialog is built, since its button and pane take their
        // first state from them.
        services.m_bInfoActionChecked = infoChecked;
        services.m_bInfoDockVisible = infoChecked;
        // Keeps the count of ShowInfoDock below to this round of the loop.
        services.m_Calls.clear();
        CTestDialog dialog(true);
        dialog.show();
        EXPECT_EQ(dialog.InfoButton()->isChecked(), infoChecked);
        EXPECT_EQ(dialog.HelpPane()->isVisible(), infoChecked);
        EXPECT_TRUE(dialog.HelpPane()->toPlainText().contains("Hilfe zum Werkzeug"));
        EXPECT_FALSE(services.m_bInfoDockVisible); // hidden while the dialog is open
        EXPECT_EQ(dialog.frameGeometry().center(), QPoint(600, 600));

        dialog.reject();
        // Closing restores the dock as the action says: unchecked stays hidden.
        EXPECT_EQ(services.m_Calls.count("ShowInfoDock"), 1);
        EXPECT_EQ(services.m_bInfoDockVisible, infoChecked);
        EXPECT_EQ(services.m_bInfoActionChecked, infoChecked);
    }

    // The help button tells the main window and resizes the dialog.
    services.m_bInfoActionChecked = false;
    CTestDialog dialog(true);
    dialog.show();
    // Measured with the pane still closed, because the action was unchecked before the show.
    const int narrow = dialog.width();
    dialog.InfoButton()->click();
    EXPECT_TRUE(services.m_bInfoActionChecked);
    EXPECT_TRUE(dialog.HelpPane()->isVisible());
    // A lower bound only: the pane adds at least 300, and the layout may ask for more.
    EXPECT_GE(dialog.width(), narrow + 300);
    dialog.reject();
}

TEST(InfoDialogBase, WithoutPanelTheDockIsLeftAlone)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    CTestDialog dialog(false);
    EXPECT_TRUE(dialog.windowModality() == Qt::WindowModal);
    dialog.show();
    dialog.accept();
    // Neither hiding nor showing may happen; a dialog that never hid the dock must not bring it
    // back on closing.
    EXPECT_FALSE(services.m_Calls.contains("hideInfoDock"));
    EXPECT_FALSE(services.m_Calls.contains("ShowInfoDock"));
}

TEST(InfoDialogBase, AFailingMainWindowNeverThrowsThroughTheShowHandler)
{
    testsupport::EnsureGuiApplication();
    CFailingServices services;
    testsupport::CScriptedDialogRunner runner;
    // Prepared before the show, so that the message box is answered at once and does not wait for
    // a user.
    runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ok"));
    CTestDialog dialog(true);
    testing::internal::CaptureStdout();
    // The exception has to be caught inside the handler, since Qt does not support exceptions
    // passing through its event handling.
    EXPECT_NO_THROW(dialog.show());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "HDRInfoDialog::showEvent: exception caught: dock gone\r\n");
    // The user is told once the show has been handled.
    EXPECT_TRUE(runner.m_Runs.isEmpty());
    // The message waits in the event queue until here; opened from within the show handler it
    // would have run before this line.
    QApplication::processEvents();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].text, "A system error has occurred: dock gone");
    dialog.reject();
}

TEST(LinkOpener, OpensOnlyWebAddresses)
{
    testsupport::EnsureGuiApplication();
    CLinkCatcher catcher;
    struct Case { const char *url; bool opened; };
    const Case cases[] = {
        {"http://example.org/news", true},
        {"HTTPS://example.org/", true},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"javascript:alert(1)", false},
        {"relative/page.html", false},
        {"http://", false}, // no host
    };
    for (const Case &c : cases)
        EXPECT_EQ(OpenExternalLink(QUrl(c.url)), c.opened) << c.url;
    // Only the first two addresses. Those with other schemes would have reached the catcher too,
    // had they been let through.
    ASSERT_EQ(catcher.m_Opened.size(), 2);

    // A help pane hands clicks to the same rule and follows no link itself.
    QTextBrowser browser;
    OpenLinksSafely(&browser);
    browser.setHtml("<a href='file:///etc/passwd'>x</a>");
    // Emitting the signal does what a click on the link would do, without having to find its place
    // on the screen.
    emit browser.anchorClicked(QUrl("file:///etc/passwd"));
    emit browser.anchorClicked(QUrl("https://example.org/help"));
    // Two from the table and one from the browser; the file link added nothing.
    ASSERT_EQ(catcher.m_Opened.size(), 3);
    EXPECT_EQ(catcher.m_Opened.back(), QUrl("https://example.org/help"));
    // With either switch on, the browser would act on a click itself, past the rule.
    EXPECT_FALSE(browser.openLinks());
    EXPECT_FALSE(browser.openExternalLinks());
}

TEST(LinkOpener, EveryOpenerGoesThroughTheInstalledOne)
{
    testsupport::EnsureGuiApplication();
    CLinkCatcher catcher;
    QList<QUrl> faked;
    // The opener holds a reference to the local list, so it must be taken out again before the
    // test ends.
    SetUrlOpener([&faked](const QUrl &url) {
        faked << url;
        return true;
    });
    EXPECT_TRUE(OpenExternalLink(QUrl("https://example.org/")));
    EXPECT_FALSE(OpenExternalLink(QUrl("file:///etc/passwd"))) << "the web-only rule still holds";
    // OpenUrl is not bound to web addresses, so the local file passes, but it takes the same
    // installed opener.
    EXPECT_TRUE(OpenUrl(QUrl::fromLocalFile("/manual.pdf")));
    SetUrlOpener(nullptr);
    EXPECT_EQ(faked, (QList<QUrl>{QUrl("https://example.org/"), QUrl::fromLocalFile("/manual.pdf")}));
    // The installed opener replaces the desktop's handler and does not run in addition to it.
    EXPECT_TRUE(catcher.m_Opened.isEmpty());
    // Without a fake the desktop's handler is reached again.
    EXPECT_TRUE(OpenUrl(QUrl("https://example.org/again")));
    EXPECT_EQ(catcher.m_Opened.size(), 1);
}

} // namespace DialogBases_test

#include "DialogBases_test.moc"
