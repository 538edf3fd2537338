// The update information from the maker's site: when a notice or the news is
// shown, what a late reply still evaluates, that network text never reaches
// the screen or the browser as markup or as a non-web link, the welcome
// text's hash, the home page, and that no address means no request.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/UpdateInformation.h"
#include "app/download/FileDownloader.h"
#include "app/options/RuntimeOptions.h"
#include "app/shellwindows/HDRAboutWindow.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/PushButtons.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTranslator>

#include <string>

namespace MainWindowUpdates_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

const QString kSite = QStringLiteral("https://maker.invalid");
// The key without translations.
const QString kKey = QStringLiteral("VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO");

// Delivers the bytes a test hands it, as a finished download would.
class CStandInDownloader : public FileDownloader
{
public:
    // Keeps the address for the tests to compare and starts nothing; the object stays idle until
    // Deliver is called. The parent owns it.
    CStandInDownloader(const QUrl &url, QObject *parent) : FileDownloader(parent), m_Url(url) {}
    // Empty data is passed on with the second argument true, which is how a test plays a failed
    // download.
    void Deliver(const QByteArray &data) { Finish(data, data.isEmpty()); }
    QUrl m_Url;
};

// Answers the translations a test names; everything else stays untranslated.
class CMapTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Entries are keyed "context|source", for example "Program|VORNEL VERSION_PRO". A missing
        // entry gives a null string, which Qt takes as "not found", so it goes on to the next
        // translator and finally to the source text.
        return m_Texts.value(QString::fromLatin1(context) + '|' + QString::fromUtf8(source));
    }
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator then
    // returns false and sends no language change event. The map is filled by hand, so the answer
    // has to be given here.
    bool isEmpty() const override { return false; }
    QHash<QString, QString> m_Texts;
};

// Builds the ini text the maker's site would send. Each %1 is replaced by the key at once, so
// ("K", 8, 0, 0) gives the lines K_major=8, K_minor=0 and K_build=0. `extra` goes in last and
// unchanged: it needs its own full key and line end, and percent signs in it are not taken as
// place markers.
QByteArray VersionFile(const QString &key, int major, int minor, int build, const QString &extra = QString())
{
    return QStringLiteral("%1_major=%2\n%1_minor=%3\n%1_build=%4\n%5")
        .arg(key)
        .arg(major)
        .arg(minor)
        .arg(build)
        .arg(extra)
        .toUtf8();
}

// Runs a real main window whose surroundings are replaced: downloads come from CStandInDownloader,
// elapsed time from m_dElapsedMs, opened links land in m_Opened and dialogs in m_Runner.m_Runs. A
// test sets these values, triggers an action or slot and then reads what was recorded.
class MainWindowUpdates : public ::testing::Test
{
protected:
    MainWindowUpdates()
    {
        testsupport::EnsureGuiApplication();
        m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), kSite);
        // m_Made only points at the downloaders; their parent owns them. Once a window is gone,
        // the entries it added must not be used any more.
        SetDownloaderFactory([this](const QUrl &url, QObject *parent) {
            auto *downloader = new CStandInDownloader(url, parent);
            m_Made << downloader;
            return downloader;
        });
        // The clock ignores its argument and gives back m_dElapsedMs, so a test makes a reply late
        // by setting that number instead of waiting.
        SetDownloadClock([this](double) { return m_dElapsedMs; });
        SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return true;
        });
        // The options object is shared by the whole process, so the old locale is kept and put
        // back by the destructor; otherwise de_DE would leak into tests that run later.
        m_strLocale = RuntimeOptions::Instance().m_strLocale;
        RuntimeOptions::Instance().m_strLocale = QStringLiteral("de_DE");
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // The settings folder outlives a test. Files left by an earlier run would count as a
        // stored release or a known welcome hash, so both are removed. The path comes from the
        // window, hence this follows its creation.
        QDir().mkpath(m_pWindow->settingsFolder());
        QFile::remove(VersionFilePath());
        QFile::remove(m_pWindow->settingsFolder() + "welcome.ini");
    }

    ~MainWindowUpdates() override
    {
        // The window goes first, while the hooks it may call are still in place. The hooks capture
        // `this` and must be taken out before the fixture ends.
        m_pWindow.reset();
        RuntimeOptions::Instance().m_strLocale = m_strLocale;
        SetUrlOpener(nullptr);
        SetDownloadClock(nullptr);
        SetDownloaderFactory(nullptr);
    }

    QString VersionFilePath() const { return m_pWindow->settingsFolder() + "versiondownload.ini"; }

    // A fresh version download delivering `data` to the version slot;
    // returns what the slot wrote.
    std::string ArriveVersion(const QByteArray &data)
    {
        // This downloader is made directly, not through the factory, so m_Made does not grow.
        // Nothing is connected to it here: the data is delivered first and the slot is then called
        // by name.
        auto *downloader = new CStandInDownloader(QUrl(), m_pWindow.get());
        m_pWindow->m_pVersionDownloader = downloader;
        downloader->Deliver(data);
        ::testing::internal::CaptureStdout();
        // Caller and window share a thread, so the call runs at once and everything the slot
        // prints, and any box it opens, is complete before the capture ends.
        QMetaObject::invokeMethod(m_pWindow.get(), "getDownloadedVersionText");
        return ::testing::internal::GetCapturedStdout();
    }

    // Members are built in this order and destroyed in reverse. The screen width, options and
    // dialog runner stand before m_pWindow so that they exist for the window's whole life.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    QList<CStandInDownloader *> m_Made;
    QList<QUrl> m_Opened;
    // Well below the 2000 ms limit, so replies count as being in time unless a test raises it.
    double m_dElapsedMs = 100.0;
    QString m_strLocale;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_F(MainWindowUpdates, StartsBothDownloadsAndTheirRepliesReachTheSlots)
{
    // The order is relied on below: the version file is asked for first, the statistics text
    // second.
    ASSERT_EQ(m_Made.size(), 2);
    EXPECT_EQ(m_Made[0]->m_Url, QUrl(kSite + "/products/int/versions.ini"));
    EXPECT_EQ(m_Made[1]->m_Url, QUrl(kSite + "/stat/vornel.txt"));
    EXPECT_EQ(m_pWindow->m_pVersionDownloader, m_Made[0]);

    ::testing::internal::CaptureStdout();
    // Here the data takes the real way, from the downloader's finish to the connected slot, unlike
    // in ArriveVersion, which calls the slot itself.
    m_Made[0]->Deliver(VersionFile(kKey, 7, 21, 3823));
    m_Made[1]->Deliver("visits 12");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The version is compared as one number: major times 100000000 plus minor times 100000 plus
    // build. 7.21.3822 becomes 700000000 + 2100000 + 3822 = 702103822, and the delivered build is
    // one higher.
    EXPECT_NE(out.find("|" + kKey.toStdString() + "| act: 702103822 - dwn: 702103823\n"), std::string::npos);
    EXPECT_NE(out.find("---------- downloaded stat/*.txt ------------\nvisits 12\n"
                       "------ end downloaded stat/*.txt ------------\n"),
              std::string::npos);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    // The build is padded to five digits for display, so 3823 appears as 03823. The statistics
    // text is printed but opens no box, which is why one run is expected.
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("V7.21.03823"));
}

// Only a web site is asked: a site the options name in another scheme (a
// local file, inline data, a file share) starts no download, as it opens
// no home page.
TEST_F(MainWindowUpdates, ASiteThatIsNoWebAddressStartsNoDownload)
{
    for (const char *site : {"file:///tmp/site", "file:site", "data:text/plain,versions", "ftp://maker.example",
                             "smb://share/site"})
    {
        SCOPED_TRACE(site);
        m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), QString::fromLatin1(site));
        m_Made.clear();
        // Downloads start in the constructor, so each site needs a window of its own; the
        // fixture's window has already asked kSite.
        HDRMainWindow window(0, QString(), QString());
        EXPECT_TRUE(m_Made.isEmpty());
        EXPECT_EQ(window.m_pVersionDownloader, nullptr);
    }
    // Schemes are compared without regard to case: the capital HTTPS counts as a web address and
    // starts both downloads.
    m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), QStringLiteral("HTTPS://maker.example"));
    m_Made.clear();
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(m_Made.size(), 2);
}

TEST_F(MainWindowUpdates, NoticeOnlyForANewerRelease)
{
    const struct
    {
        // By the weighting shown above, 8.0.0 is 800000000 and beats 702103822. 23.0.0 is
        // 2300000000, more than the 2147483647 a signed 32-bit number can hold, so it would turn
        // negative and look older if the sum were kept in one.
        QByteArray data;
        const char *version; // null: no notice, no box
        const char *why;
    } cases[] = {
        {VersionFile(kKey, 7, 21, 3822), nullptr, "this build"},
        {VersionFile(kKey, 8, 0, 0), "V8.00.00000", "next major"},
        {VersionFile(kKey, 7, 21, 3823), "V7.21.03823", "one build newer"},
        {VersionFile(kKey, 23, 0, 0), "V23.00.00000", "past 32 bits, still newer"},
        {QByteArray(), nullptr, "failed download"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        m_Runner.m_Runs.clear();
        ArriveVersion(c.data);
        // The failed download comes last on purpose of order: the 23.0.0 case has just left a
        // notice and a stored file, and neither may show up again. Moving that case to the front
        // would lose this check.
        EXPECT_EQ(m_pWindow->m_sUpdateNotice.isEmpty(), c.version == nullptr);
        EXPECT_TRUE(m_pWindow->m_sNewsText.isEmpty());
        EXPECT_EQ(m_pWindow->logoButton->icon().name(), QStringLiteral("NeutralLogo"));
        if (!c.version)
        {
            EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
            continue;
        }
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
        EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Update-Information"));
        EXPECT_TRUE(m_Runner.m_Runs[0].text.contains(kKey + " " + c.version)) << m_Runner.m_Runs[0].text.toStdString();
        EXPECT_EQ(m_Runner.m_Runs[0].buttons, QStringList{"Ok"});
    }
}

TEST_F(MainWindowUpdates, LateReplyKeepsAndEvaluatesTheStoredFile)
{
    ArriveVersion(VersionFile(kKey, 8, 0, 0));
    QFile stored(VersionFilePath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    // The stored file is the delivered text plus one line end.
    EXPECT_EQ(before, VersionFile(kKey, 8, 0, 0) + "\n");

    // Just past the 2000 ms limit. The late reply carries 7.21.3822, which must neither replace
    // the stored 8.0.0 nor be the version that is evaluated.
    m_dElapsedMs = 2000.5;
    m_Runner.m_Runs.clear();
    // rfind with start position 0 can match only at the very beginning, so this tests that the
    // output starts with the line; more output follows because the stored file is still read. The
    // message names the limit, not the time that passed.
    EXPECT_EQ(ArriveVersion(VersionFile(kKey, 7, 21, 3822)).rfind("VersionText skipped (2000ms elapsed)\n", 0), 0u);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1) << "the stored newer release is still announced";
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("V8.00.00000"));
}

TEST_F(MainWindowUpdates, NewsOfTheLanguageAndTheLogo)
{
    // The single news line is for en_GB. Version 7.0.0 is older than this build, so no update
    // notice adds a box of its own to the runs counted below.
    const QString news = kKey + "_en_GB=\"<b>Neu</b> <a href='file:///etc'>x</a>\"\n";
    RuntimeOptions::Instance().m_strLocale = "fr_FR";
    ArriveVersion(VersionFile(kKey, 7, 0, 0, news));
    EXPECT_TRUE(m_pWindow->m_sNewsText.isEmpty()) << "no fallback to English";
    EXPECT_EQ(m_pWindow->logoButton->icon().name(), QStringLiteral("NeutralLogo"));
    // With no news, a click on the logo leads to the maker's site; with news it shows the box
    // instead, so the count of opened links stays at one to the end of the test.
    m_pWindow->logoButton->click();
    EXPECT_EQ(m_Opened, QList<QUrl>{QUrl(kSite)});
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    // it_IT is served with the en_GB text, whereas fr_FR above got nothing.
    RuntimeOptions::Instance().m_strLocale = "it_IT";
    ArriveVersion(VersionFile(kKey, 7, 0, 0, news));
    // The quotes around the value in the file are stripped, while the markup inside is kept as it
    // came.
    EXPECT_EQ(m_pWindow->m_sNewsText, QStringLiteral("<b>Neu</b> <a href='file:///etc'>x</a>"));
    EXPECT_EQ(m_pWindow->logoButton->icon().name(), QStringLiteral("NeutralLogoNews"));
    // Starts with the wrong value, so the check fails if the dialog callback does not run.
    Qt::TextFormat format = Qt::RichText;
    m_Runner.Then([&format](QDialog &dialog) {
        format = static_cast<QMessageBox &>(dialog).textFormat();
        dialog.accept();
    });
    m_pWindow->logoButton->click();
    m_pWindow->logoButton->click();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2) << "the news stays for every click";
    EXPECT_EQ(m_Runner.m_Runs[0].title, QStringLiteral("Neuigkeiten"));
    EXPECT_EQ(m_Runner.m_Runs[0].text, m_pWindow->m_sNewsText);
    EXPECT_EQ(format, Qt::PlainText) << "network markup is shown, not rendered";
    EXPECT_EQ(m_Opened.size(), 1);
}

TEST_F(MainWindowUpdates, HashInTheProductNameIsDroppedFromTheKeys)
{
    CMapTranslator translator;
    // The key joins two translated parts with a space and drops every #: "Vor#nel" and "#Pro"
    // become "Vornel Pro". Untranslated, the same two source texts give kKey.
    translator.m_Texts.insert("Program|VERSION_NAME_NEUTRAL VORNEL", "Vor#nel");
    translator.m_Texts.insert("Program|VORNEL VERSION_PRO", "#Pro");
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(UpdateProductKey(), QStringLiteral("Vornel Pro"));
    ArriveVersion(VersionFile("Vornel Pro", 8, 0, 0));
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("Vornel Pro V8.00.00000"));
}

TEST_F(MainWindowUpdates, CheckOnRequestAndTheBoxSheetsByDesktopWidth)
{
    m_pWindow->updateCheckAct->trigger();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("Sie benutze die aktuelle Version"));
    // The argument false stands for a desktop narrower than 3840, here the fixture's 1920.
    EXPECT_EQ(m_Runner.m_Runs[0].styleSheet, CurrentVersionBoxStyleSheet(false));
    EXPECT_TRUE(m_Runner.m_Runs[0].styleSheet.endsWith("{min-width:80px; min-height: 20px}"));

    const struct
    {
        // 3840 is the first width that gets the larger sheets; 3839 and 3840 pin both sides of
        // that border.
        int width;
        const char *notice, *current;
    } sheets[] = {
        {3839, "{min-width:50px; min-height: 20px}", "{min-width:80px; min-height: 20px}"},
        {3840, "{min-width:80px; min-height: 30px}", "{min-width:110px; min-height: 30px}"},
    };
    for (const auto &s : sheets)
    {
        SCOPED_TRACE(s.width);
        testsupport::CScreenWidthScope screen(s.width);
        m_Runner.m_Runs.clear();
        // The previous round leaves a notice behind, and with one set the call with false would
        // open a box.
        m_pWindow->m_sUpdateNotice.clear();
        // The argument tells whether the user asked. With false an empty notice stays silent; with
        // true the current version is reported. So run 0 below is the box for the current version
        // and run 1 the notice.
        m_pWindow->ShowUpdateInformation(false);
        EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << "nothing to say at start";
        m_pWindow->ShowUpdateInformation(true);
        m_pWindow->m_sUpdateNotice = "<b>neu</b>";
        m_pWindow->ShowUpdateInformation(false);
        ASSERT_EQ(m_Runner.m_Runs.size(), 2);
        EXPECT_TRUE(m_Runner.m_Runs[0].styleSheet.endsWith(s.current));
        EXPECT_TRUE(m_Runner.m_Runs[1].styleSheet.endsWith(s.notice));
        EXPECT_TRUE(m_Runner.m_Runs[1].styleSheet.startsWith("QMessageBox { background-color: #5f5f5f; }"));
    }
}

// The default has no maker's address: a check on request used to report
// the current version although nothing had been asked.
TEST_F(MainWindowUpdates, CheckOnRequestWithoutAnAddressSaysSoAndAsksNothing)
{
    // The option is changed after the window was built, so this also shows that the site is read
    // at the time of the click.
    m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), QString());
    // Drops the two downloads started by the fixture's window, so that a new entry could only come
    // from the click.
    m_Made.clear();
    m_pWindow->updateCheckAct->trigger();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    const QString text = m_Runner.m_Runs[0].text;
    EXPECT_TRUE(text.contains("Keine Update-Adresse eingestellt (web/makersite in options.ini)")) << qPrintable(text);
    EXPECT_FALSE(text.contains("aktuelle Version"));
    EXPECT_TRUE(m_Made.isEmpty());
    EXPECT_TRUE(m_Opened.isEmpty());
}

TEST_F(MainWindowUpdates, DownloadAddressIsEscapedAndOnlyAWebLinkOpens)
{
    const struct
    {
        // The first address has a web scheme but contains a quote and a tag that would break out
        // of the href attribute; it is expected as escaped text without a link. The second shows
        // that an ordinary ampersand does not cost an address its link.
        const char *address;
        bool link;
    } cases[] = {
        {"https://maker.invalid/get\"><b>x", false},
        {"https://maker.invalid/get?a=1&b=2", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.address);
        const QString notice = UpdateNoticeHtml(kKey, 8, 0, 0, c.address, "Neu", "Klick");
        EXPECT_FALSE(notice.contains("\"><b>x")) << notice.toStdString();
        EXPECT_EQ(notice.contains("<a href="), c.link) << notice.toStdString();
        // The address stays readable in each case, linked or not, and is always followed directly
        // by a closing tag.
        EXPECT_TRUE(notice.contains(QString(c.address).toHtmlEscaped() + "</")) << notice.toStdString();
    }

    // A link in the box goes to the program's opener, and only a web address
    // gets through it.
    m_Runner.Then([](QDialog &dialog) {
        // This is the object name Qt gives the text label inside a QMessageBox.
        auto *label = dialog.findChild<QLabel *>("qt_msgbox_label");
        ASSERT_TRUE(label);
        // If this were on, QLabel would open the address itself and not emit linkActivated, and
        // the program's own check would be passed by.
        EXPECT_FALSE(label->openExternalLinks());
        // Emitting the signal stands for a click. Both addresses take the same way, but just the
        // web one may arrive in m_Opened.
        emit label->linkActivated("javascript:alert(1)");
        emit label->linkActivated("https://maker.invalid/get");
        dialog.accept();
    });
    ArriveVersion(VersionFile(kKey, 8, 0, 0, kKey + "_win_url=https://maker.invalid/get\n"));
    EXPECT_EQ(m_Opened, QList<QUrl>{QUrl("https://maker.invalid/get")});
}

TEST_F(MainWindowUpdates, WelcomeHashIsWrittenWhenTickedOrChanged)
{
    const QString ini = m_pWindow->settingsFolder() + "welcome.ini";
    // The temporary object writes its value when it is destroyed at the end of the line, so the
    // choice is on disk before the welcome window is created.
    QSettings(ini, QSettings::IniFormat).setValue("ShowAlways", false);
    HDRWelcomeWindow welcome("page", m_pWindow->settingsFolder(), m_pWindow.get());
    m_pWindow->m_pWelcomeWindow = &welcome;
    // Plays one welcome reply with the given text, tick and delay, puts the slot's output in `out`
    // and returns the hash then stored in the file. The stored hash carries over from call to
    // call, so the order of the calls below matters.
    auto hashAfter = [&](const QByteArray &text, bool ticked, double elapsedMs, std::string &out) {
        welcome.showAlwaysCheckBox()->setChecked(ticked);
        m_dElapsedMs = elapsedMs;
        auto *downloader = new CStandInDownloader(QUrl(), m_pWindow.get());
        downloader->Deliver(text);
        m_pWindow->m_pWelcomeDownloader = downloader;
        ::testing::internal::CaptureStdout();
        QMetaObject::invokeMethod(m_pWindow.get(), "getDownloadedWelcomeText");
        out = ::testing::internal::GetCapturedStdout();
        return QSettings(ini, QSettings::IniFormat).value("Hash").toString();
    };
    const QString helloHash = "5d41402abc4b2a76b9719d911017c592"; // MD5 of "hello"
    std::string out;
    EXPECT_EQ(hashAfter("hello", true, 5000, out), helloHash) << "ticked: written even late";
    // Unticked and late: the stored hash of "hello" stays although the text differs.
    EXPECT_EQ(hashAfter("other", false, 2001, out), helloHash);
    EXPECT_EQ(out, "Welcome Window skipped (2000ms elapsed)\n");
    // Unticked but in time: now the hash decides, and the same text is skipped. The next call
    // differs in the text alone and is stored.
    EXPECT_EQ(hashAfter("hello", false, 10, out), helloHash);
    EXPECT_EQ(out, "Welcome Window skipped (hash identical)\n");
    EXPECT_NE(hashAfter("other", false, 10, out), helloHash) << "a new text is remembered";
    EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).contains("ShowAlways")) << "the window's key stays";

    // Without the window its stored choice counts.
    m_pWindow->m_pWelcomeWindow = nullptr;
    // The box is ticked here, but with the pointer cleared it is not asked; the false in the file
    // decides, and the late text is skipped. Clearing the pointer also keeps the window from
    // holding on to an object on this function's stack.
    hashAfter("late", true, 2001, out);
    EXPECT_EQ(out, "Welcome Window skipped (2000ms elapsed)\n");
}

TEST_F(MainWindowUpdates, LateAndPlainTextSlotsOnlyReport)
{
    const struct
    {
        const char *slot;
        double elapsedMs;
        // Compared with the whole output, so nothing may follow this line. In the last case no
        // downloader has delivered data, and the heading stands without text or end line.
        const char *firstLine;
    } cases[] = {
        {"getDownloadedStatText", 2500, "StatText skipped (2000ms elapsed)\n"},
        {"getDownloadedText", 2500, "StatText skipped (2000ms elapsed)\n"},
        {"getDownloadedText", 10, "---------- downloaded stat/*.txt ------------\n"},
    };
    for (const auto &c : cases)
    {
        m_dElapsedMs = c.elapsedMs;
        ::testing::internal::CaptureStdout();
        QMetaObject::invokeMethod(m_pWindow.get(), c.slot);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.firstLine) << c.slot;
    }
}

TEST_F(MainWindowUpdates, HomePageFromTheTranslatedTemplate)
{
    CMapTranslator translator;
    translator.m_Texts.insert("HDRMainWindow|Homepage URL", "code_HomepageUrl?from=app");
    QCoreApplication::installTranslator(&translator);
    m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), QStringLiteral("https://vornel.invalid/"));
    m_pWindow->homepageAct->trigger();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(m_Opened, QList<QUrl>{QUrl("https://vornel.invalid/?from=app")});
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
}

// The maker's site is the home page wherever the user meets one: the about
// window, Help > Home page and the logo (no news). Without a site, or with
// one that is no web address, none of them shows or opens an address, and
// the two clicks say that none is set.
TEST_F(MainWindowUpdates, TheHomePageIsTheMakersSiteOrNone)
{
    QTranslator english;
    // The expected texts below are English, so without this file the checks would fail for a
    // reason that has nothing to do with the home page.
    ASSERT_TRUE(english.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    QCoreApplication::installTranslator(&english);
    const struct
    {
        // `home` is the address expected for `site`; empty means none. A site of blanks counts as
        // not set.
        const char *site, *home;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://maker.invalid/", "https://maker.invalid/"},
        {"http://maker.invalid/a?x=1&y=2", "http://maker.invalid/a?x=1&y=2"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.site);
        const QString home = QString::fromLatin1(c.home);
        m_Options.m_Values.insert(QString::fromLatin1(kMakerSiteOption), QString::fromLatin1(c.site));
        m_Opened.clear();
        m_Runner.m_Runs.clear();
        EXPECT_EQ(m_pWindow->homepageUrl(), home);

        QString aboutText, aboutHtml;
        // The callback casts the dialog to the about window without a check, so aboutAct has to be
        // the first action triggered after it. The texts are copied out because they are needed
        // after the dialog has closed.
        m_Runner.Then([&](QDialog &dialog) {
            const QTextBrowser *view = static_cast<HDRAboutWindow &>(dialog).textView(0);
            aboutText = view->toPlainText();
            aboutHtml = view->toHtml();
            dialog.accept();
        });
        m_pWindow->aboutAct->trigger();
        m_pWindow->homepageAct->trigger();
        m_pWindow->logoButton->click();

        EXPECT_TRUE(aboutText.contains(QStringLiteral("Copyright"))) << aboutText.toStdString();
        // The place marker for the address must be gone from the text whether or not a site is
        // set.
        EXPECT_FALSE(aboutText.contains(QStringLiteral("homepageurl"), Qt::CaseInsensitive));
        if (home.isEmpty())
        {
            EXPECT_TRUE(m_Opened.isEmpty());
            EXPECT_FALSE(aboutText.contains(QStringLiteral("Home page")));
            EXPECT_FALSE(aboutText.contains(QStringLiteral("invalid"))) << aboutText.toStdString();
            EXPECT_FALSE(aboutHtml.contains(QStringLiteral("href")));
            ASSERT_EQ(m_Runner.m_Runs.size(), 3) << "the about window and two boxes";
            // Run 0 is the about window; runs 1 and 2 are the boxes of the menu entry and the
            // logo.
            for (int i = 1; i < 3; ++i)
                EXPECT_EQ(m_Runner.m_Runs[i].text,
                          QStringLiteral("No home page is set (web/makersite in options.ini)."));
        }
        else
        {
            // One opening comes from the menu entry and one from the logo; the about window only
            // shows its link.
            EXPECT_EQ(m_Opened, QList<QUrl>({QUrl(home), QUrl(home)}));
            EXPECT_TRUE(aboutText.contains(QStringLiteral("Home page: ") + home)) << aboutText.toStdString();
            // Inside the attribute the address is escaped, which matters for the case with an
            // ampersand in its query.
            EXPECT_TRUE(aboutHtml.contains(QStringLiteral("href=\"") + home.toHtmlEscaped() + QLatin1Char('"')))
                << aboutHtml.toStdString();
            EXPECT_EQ(m_Runner.m_Runs.size(), 1) << "only the about window";
        }
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(MainWindowUpdates, AHomePageNoBrowserTookIsReported)
{
    // Replaces the fixture's opener with one that reports failure; the fixture's destructor takes
    // it out again.
    SetUrlOpener([](const QUrl &) { return false; });
    m_pWindow->homepageAct->trigger();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    // Filling the place marker with an empty string leaves the fixed beginning of the message, so
    // the check holds for whichever address follows.
    EXPECT_TRUE(m_Runner.m_Runs[0].text.startsWith(
        HDRMainWindow::tr("Die Homepage kann nicht geöffnet werden: %1").arg(QString())))
        << m_Runner.m_Runs[0].text.toStdString();
}

TEST(MainWindowDownloads, NoAddressNoRequest)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope screen(1920);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        while (QTcpSocket *socket = server.nextPendingConnection())
            socket->close();
    });
    testsupport::COptionValues options;
    // Handles events until a connection arrives or the time is up. Showing that nothing comes
    // takes the full 300 ms, while the 5000 ms further down are an upper limit that a quick
    // connection cuts short.
    auto settle = [&](int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && connections == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    {
        // The inner block ends this window before the site is set, so a connection counted later
        // belongs to the second window.
        HDRMainWindow window(0, QString(), QString());
        EXPECT_EQ(window.m_pVersionDownloader, nullptr);
        settle(300);
    }
    EXPECT_EQ(connections, 0);

    // The same server is asked once it is the maker's site.
    options.m_Values.insert(QString::fromLatin1(kMakerSiteOption),
                            QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));
    // The server speaks no TLS and closes at once, but the connection is counted before any
    // handshake, so reaching the port is enough. More than one may arrive because the window
    // starts two downloads.
    HDRMainWindow window(0, QString(), QString());
    settle(5000);
    EXPECT_GT(connections, 0);
}
} // namespace

} // namespace MainWindowUpdates_test
