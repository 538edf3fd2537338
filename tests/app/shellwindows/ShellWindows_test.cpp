// The tone-mapping style window, the welcome window and the about window.
#include "app/shellwindows/HDRAboutWindow.h"
#include "app/shellwindows/HDRTMStyleWindow.h"
#include "app/shellwindows/HDRWelcomeWindow.h"

#include "gui/toolkit/PushButtons.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

namespace ShellWindows_test
{
namespace
{
class ShellWindows : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }

    // The about window takes the home page address from these services, so a test sets it here
    // before building the window.
    testsupport::CFakeMainWindowServices m_Services;
};

// Gives a widget's rectangle in the coordinates of its window. geometry() is relative to the
// direct parent, so widgets in different containers could not be compared by it.
QRect InWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Answers the about window's notice with a given text.
class CNoticeTranslator : public QTranslator
{
public:
    explicit CNoticeTranslator(const QString &notice) : m_strNotice(notice) {}
    // A translator that has loaded no file counts as empty. This one answers from code, so it has
    // to say that it holds texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Wrapped in QByteArray to compare the characters; == on the plain pointers would compare
        // addresses.
        if (QByteArray(context) == "HDRAboutWindow" &&
            QByteArray(sourceText) == "NEUTRAL About copyright text & links")
            return m_strNotice;
        // A null string sends Qt on to the next translator and, when none is left, to the source
        // text itself.
        return QString();
    }
    QString m_strNotice;
};

// A notice with the home-page placeholder in other letter cases.
const QString kLowerCaseNotice = QStringLiteral("<a href=\"code_homepageurl\">Home</a> Code_HomepageUrl/imprint");
} // namespace

TEST_F(ShellWindows, ToneMappingStylePresets)
{
    // The program's icon theme, which holds our preset pictures.
    QIcon::setThemeName(QStringLiteral("silk"));
    HDRTMStyleWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a TMStyle Preset"));
    // The layout gives the buttons their final places when the window is shown, so the rectangles
    // are read after this.
    window.show();
    EXPECT_EQ(window.chosenPreset(), -1);
    QRect buttons[HDRTMStyleWindow::kPresetCount];
    for (int i = 0; i < HDRTMStyleWindow::kPresetCount; ++i)
    {
        buttons[i] = InWindow(window.presetButton(i));
        EXPECT_EQ(buttons[i].size(), QSize(370, 250));
        // The names count from 1 and the indexes from 0, so button 0 carries "TMStyle 1 Name".
        EXPECT_EQ(window.nameLabel(i)->text(), QStringLiteral("TMStyle %1 Name").arg(i + 1));
        EXPECT_FALSE(window.presetButton(i)->icon().isNull()) << "the theme's own picture " << i + 1;
    }
    // Three in the first row, four and five in a second row, centred under
    // the first three.
    EXPECT_EQ(buttons[0].top(), buttons[2].top());
    EXPECT_GT(buttons[3].top(), buttons[0].bottom());
    EXPECT_EQ(buttons[3].top(), buttons[4].top());
    const int firstRowCentre = (buttons[0].left() + buttons[2].right()) / 2;
    const int secondRowCentre = (buttons[3].left() + buttons[4].right()) / 2;
    // Integer division rounds both centres, so a difference of up to two pixels is accepted.
    EXPECT_NEAR(secondRowCentre, firstRowCentre, 2);

    // Closed without a click: -1; a click records the index and closes.
    window.close();
    EXPECT_EQ(window.chosenPreset(), -1);
    window.show();
    window.presetButton(3)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.chosenPreset(), 3);
    // Showing the window again clears the recorded choice, so a caller must read chosenPreset()
    // before the next show.
    window.show();
    EXPECT_EQ(window.chosenPreset(), -1) << "each show starts without a choice";
    window.close();
}

TEST_F(ShellWindows, WelcomeShowAlwaysIsKeptInWelcomeIni)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString ini = folder + QStringLiteral("welcome.ini");

    // First start: ticked, nothing written.
    auto window = std::make_unique<HDRWelcomeWindow>(QStringLiteral("<b>Hello</b>"), folder);
    EXPECT_TRUE(window->showAlwaysCheckBox()->isChecked());
    // Building the window must not create the file; the tick comes from the default, not from a
    // stored value.
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(window->pageView()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(window->pageView()->size(), QSize(640, 670));
    EXPECT_FALSE(window->pageView()->openExternalLinks()) << "links go through the safe opener";

    // Unticking writes false at once, before the window closes.
    window->show();
    window->showAlwaysCheckBox()->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), false);
    // toBool() also gives false for a missing key, so this check is what proves that a value was
    // really written.
    ASSERT_TRUE(QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("ShowAlways")));
    window->closeButton()->click();
    EXPECT_FALSE(window->isVisible());

    // The next start reads it back; a layout reset ticks and writes true.
    testing::internal::CaptureStdout();
    window = std::make_unique<HDRWelcomeWindow>(QString(), folder);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WelcomeShowAlways false\n");
    EXPECT_FALSE(window->showAlwaysCheckBox()->isChecked());
    window->resetShowAlways();
    EXPECT_TRUE(window->showAlwaysCheckBox()->isChecked());
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool(), true);

    // A file without the key counts as missing.
    QFile::remove(ini);
    // The file now exists but holds just another key. The box must be ticked as on a first start,
    // not unticked because the missing value reads as false.
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Hash"), QStringLiteral("abc"));
    window = std::make_unique<HDRWelcomeWindow>(QString(), folder);
    EXPECT_TRUE(window->showAlwaysCheckBox()->isChecked());
}

TEST_F(ShellWindows, AboutWithoutTranslationsShowsTheKeys)
{
    // With no translator installed Qt returns the source texts, so the expected strings here are
    // the keys themselves.
    HDRAboutWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Über dieses Programm"));
    EXPECT_EQ(window.groupBox(0)->title(), QStringLiteral("About Groupbox Version"));
    // The first view joins the program name, the version number and the notice with " - ". The
    // number is written out here, so this text has to change along with it.
    EXPECT_EQ(window.textView(0)->toPlainText(),
              QStringLiteral("VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO - V7.21.03822 - "
                             "NEUTRAL About copyright text & links"));
    EXPECT_EQ(window.textView(1)->toPlainText(), QStringLiteral("About credits Liste NEUTRAL"));
    EXPECT_EQ(window.textView(2)->toPlainText(), QStringLiteral("About License Liste"));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(window.groupBox(i)->width(), 740);
        EXPECT_EQ(window.textView(i)->height(), 150);
        EXPECT_TRUE(window.textView(i)->isReadOnly());
        // The view does not open a clicked link by itself, so the window has to handle the click.
        EXPECT_FALSE(window.textView(i)->openExternalLinks());
    }
    EXPECT_EQ(window.okButton()->size(), QSize(76, 34));
    EXPECT_EQ(window.okButton()->toolTip(), QStringLiteral("<H4><p>About verlassen</p></H4><p></p>"));
}

TEST_F(ShellWindows, AboutSizesFollowTheDesktop)
{
    struct SCase
    {
        int desktop, box, view;
        QSize button;
    };
    // 2559 and 2560 lie on either side of a step: the box grows from 740 to 820 while the view and
    // the button keep their sizes. At 3840 all three are larger.
    for (const SCase &c : {SCase{2559, 740, 150, QSize(76, 34)}, SCase{2560, 820, 150, QSize(76, 34)},
                           SCase{3840, 1130, 200, QSize(126, 42)}})
    {
        // Entered before the window is built, since the sizes are checked straight after
        // construction. A new window is made for each width for the same reason.
        testsupport::CScreenWidthScope width(c.desktop);
        HDRAboutWindow window;
        EXPECT_EQ(window.groupBox(1)->width(), c.box) << c.desktop;
        EXPECT_EQ(window.textView(1)->height(), c.view) << c.desktop;
        EXPECT_EQ(window.okButton()->size(), c.button) << c.desktop;
    }
}

TEST_F(ShellWindows, AboutPutsInTheHomePageInAnyLetterCase)
{
    m_Services.m_strHomepageUrl = QStringLiteral("https://vornel.example/");
    CNoticeTranslator translator(kLowerCaseNotice);
    QCoreApplication::installTranslator(&translator);
    const QString text = AboutVersionText(m_Services.homepageUrl());
    HDRAboutWindow window;
    // The text and the window were both made while the translator was installed and keep what they
    // fetched. It must be removed before the local object is destroyed.
    QCoreApplication::removeTranslator(&translator);

    // The placeholder is replaced as plain text, so the slash that ends the address and the one
    // before "imprint" both stay, giving "//imprint".
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("<a href=\"https://vornel.example/\">Home</a> https://vornel.example//imprint")))
        << text.toStdString();
    // Searched without regard to case, so a placeholder left over in any spelling is found.
    EXPECT_FALSE(text.contains(QStringLiteral("homepageurl"), Qt::CaseInsensitive));
    EXPECT_TRUE(window.textView(0)->toHtml().contains(QStringLiteral("https://vornel.example/")));
}

TEST_F(ShellWindows, AboutLinksOnlyAWebHomePageAndEscapesIt)
{
    // The shipped notice's shape: the home page has a paragraph of its own.
    CNoticeTranslator translator(QStringLiteral("<p>Copyright</p><p>Home page: <a href=\"CODE_HOMEPAGEURL\">"
                                             "CODE_HOMEPAGEURL</a></p><p>Licence</p>"));
    QCoreApplication::installTranslator(&translator);
    // With an empty, file: or javascript: address the whole home page paragraph disappears, label
    // included. The https address stays, and its & is written as &amp; both in the href and in the
    // visible text.
    const struct
    {
        const char *homepage, *notice;
    } cases[] = {
        {"", "<p>Copyright</p><p>Licence</p>"},
        {"file:///etc/passwd", "<p>Copyright</p><p>Licence</p>"},
        {"javascript:alert(1)", "<p>Copyright</p><p>Licence</p>"},
        {"https://vornel.example/?a=1&b=2",
         "<p>Copyright</p><p>Home page: <a href=\"https://vornel.example/?a=1&amp;b=2\">"
         "https://vornel.example/?a=1&amp;b=2</a></p><p>Licence</p>"},
    };
    for (const auto &c : cases)
    {
        const QString text = AboutVersionText(QString::fromLatin1(c.homepage));
        // Just the end is compared, because the program name and version stand before the notice.
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.notice))) << c.homepage << ": " << text.toStdString();
    }
    // Outside a paragraph the link's words stay and the address goes.
    QCoreApplication::removeTranslator(&translator);
    CNoticeTranslator lower(kLowerCaseNotice);
    QCoreApplication::installTranslator(&lower);
    // The link tags around "Home" go and the word remains, while the bare placeholder before
    // "/imprint" is replaced by nothing, which leaves "Home /imprint".
    EXPECT_TRUE(AboutVersionText(QString()).endsWith(QStringLiteral(" - Home /imprint")));
    QCoreApplication::removeTranslator(&lower);
}

} // namespace ShellWindows_test
