// The supported-camera list: the table and its makers, the page for each
// filter, the sizes by screen, the file written for the browser, and the
// main window's slot that runs the list.
#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/ProgramTitleText.h"
#include "platform/SettingsFolder.h"
#include "raw/HDRRawformatWindow.h"
#include "raw/RawformatPage.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

namespace RawformatWindow_test
{
namespace
{
// A desktop of a chosen size: the page view sizes itself by it.
class CScreen : public IDesktopScreen
{
public:
    // Installs itself as the desktop for the whole process, and the destructor clears that entry
    // instead of restoring an earlier one. Keep one instance alive at a time, and declare it
    // before the window that measures itself by it. The rectangle is set in the initialiser list,
    // so it is ready before Install runs.
    explicit CScreen(QRect geometry) : m_Geometry(geometry) { IDesktopScreen::Install(this); }
    ~CScreen() override { IDesktopScreen::Install(nullptr); }
    QRect Geometry() override { return m_Geometry; }
    QRect AvailableGeometry() override { return m_Geometry; }

private:
    QRect m_Geometry;
};

// The makers' section headings of a page, "Maker (rows)", in page order.
QStringList SectionHeadings(const QString &page)
{
    // The capture stops at the next tag, so it holds a heading's bare text, such as "Ricoh (16)".
    static const QRegularExpression heading(QStringLiteral("<u>([^<]*)</u>"));
    QStringList headings;
    for (auto it = heading.globalMatch(page); it.hasNext();)
        headings << it.next().captured(1);
    return headings;
}

// The rows of one maker's section, in page order.
QStringList SectionRows(const QString &page, const QString &maker)
{
    // The blank and the bracket after the name tie the search to the whole maker name; a maker
    // whose name merely begins with the same letters is not taken for it. A maker without a
    // section gives an empty list.
    const qsizetype start = page.indexOf(QStringLiteral("<u>") + maker + QStringLiteral(" ("));
    if (start < 0)
        return {};
    // The section ends at the first closing pair after its heading, which keeps the rows of later
    // makers out of the result.
    const qsizetype end = page.indexOf(QStringLiteral("</font></center>"), start);
    static const QRegularExpression row(QStringLiteral("<p>([^<]*)</p>"));
    QStringList rows;
    for (auto it = row.globalMatch(page.mid(start, end - start)); it.hasNext();)
        rows << it.next().captured(1);
    return rows;
}

// Entry 0 stands for all makers and entry 1 is the separator, so makers begin at 2: Adobe, at 0 in
// the list, gives 2, and Zenit, at 80, gives 82. A name that is not in the list gives 2 - 1 = 1,
// the separator, which selects the page of all makers.
int ComboIndexOf(const QStringList &makers, const QString &maker) { return 2 + int(makers.indexOf(maker)); }
} // namespace

// --- The table and the page -------------------------------------------------

TEST(RawformatPage, MakersComeFromTheTableInOrderOnceEachWhateverTheirCase)
{
    // A small table shows the rule: first word, first appearance, case
    // ignored (the first spelling stays), an entry without a blank counts
    // whole.
    EXPECT_EQ(RawformatMakers({"Foo A1", "Bar B", "FOO A2", "Baz", "foo A3", "Bar C"}),
              (QStringList{"Foo", "Bar", "Baz"}));

    const QStringList cameras = RawformatCameraTable();
    ASSERT_EQ(cameras.size(), 1284);
    EXPECT_EQ(cameras.front(), "Adobe Digital Negative (DNG)");
    EXPECT_EQ(cameras.count("Kodak DCS460"), 2) << "the one entry that stands twice";
    EXPECT_EQ(cameras.filter(",").size(), 0) << "no entry holds a comma";

    // Ricoh's first entry stands before Realme's and the other fifteen after
    // it: one maker, placed where it first appears.
    const QString expected =
        "Adobe, AgfaPhoto, Alcatel, Apple, ASUS, AutelRobotics, AVT, Baumer, BlackMagic, BQ, Canon, Casio, CLAUSS, "
        "Contax, Creative, Digital, DJI, DXO, Epson, Eyedeas, Foculus, FujiFilm, Gione, GITUP, Google, Hasselblad, "
        "HTC, Huawei, Imacon, ISG, Ikonoskop, Kandao, Kinefinity, Kodak, Konica, Leaf, Lenovo, Leica, LG, Logitech, "
        "Mamiya, Matrix, Meizy, Micron, Minolta, Motorola, Nikon, Nokia, Olympus, OmniVision, OnePlus, Panasonic, "
        "PARROT, Pentax, PhaseOne, Photron, Pixelink, Polaroid, RaspberryPi, Ricoh, Realme, Rollei, RoverShot, "
        "Samsung, Sarnoff, Seitz, Sigma, Sinar, SMaL, Sony, STV680, PtGrey, JaiPulnix, SVS, Vivo, Yi, YUNEEC, Xiaomi, "
        "Xiaoyi, Zeiss, Zenit";
    EXPECT_EQ(RawformatMakers(cameras), expected.split(", "));
}

TEST(RawformatPage, AllMakersListEverySectionWithItsRowCount)
{
    const QStringList cameras = RawformatCameraTable();
    const QStringList makers = RawformatMakers(cameras);
    const QString page = RawformatPageHtml(cameras, makers, 0, "Program 1.0");

    EXPECT_TRUE(page.startsWith("<center><p><font size=6><b>Rawformat Title (1284)</b></font></p></center>"
                                "<center><p><font size=5>Program 1.0</font></p></center><br>"));
    EXPECT_FALSE(page.contains("Suchfilter"));

    const QStringList headings = SectionHeadings(page);
    // An assertion that ends the test, because the loop below indexes the headings from 0 to 80.
    ASSERT_EQ(headings.size(), 81);
    int rows = 0;
    for (int k = 0; k < 81; ++k)
    {
        ASSERT_TRUE(headings[k].startsWith(makers[k] + " (")) << headings[k].toStdString();
        // Adds up the rows found under the headings, not the numbers printed in them. The total
        // has to come back to the 1284 entries of the table.
        rows += int(SectionRows(page, makers[k]).size());
    }
    EXPECT_EQ(rows, 1284) << "every entry under exactly one maker";

    const struct
    {
        const char *heading;
        const char *why;
    } counts[] = {
        {"Canon (173)", "the largest section"},
        {"Kodak (43)", "the duplicate counts twice"},
        {"Ricoh (16)", "the entry before Realme and the fifteen after it"},
        {"Realme (1)", "between the two Ricoh runs"},
        {"Yi (1)", "YUNEEC's entries do not start with \"Yi\""},
    };
    for (const auto &c : counts)
        EXPECT_TRUE(headings.contains(c.heading)) << c.heading << ": " << c.why;

    const QStringList kodak = SectionRows(page, "Kodak");
    // Rows leave out the maker word, so "Kodak DCS460" is looked up as "DCS460". The entry that
    // stands twice in the table stays twice on the page.
    EXPECT_EQ(kodak.count("DCS460"), 2);
    const QStringList ricoh = SectionRows(page, "Ricoh");
    // Sections keep the table's order, so the entry that stands before Realme's comes first among
    // the sixteen.
    EXPECT_EQ(ricoh.front(), "GR");
    // The maker word goes wherever it stands with its blank.
    EXPECT_TRUE(ricoh.contains("GXR Lens A16 24-85mm F3.5-5.5"));
    EXPECT_TRUE(ricoh.contains("GXR Lens P10 28-300 mm F3.5-5.6 VC"));
    EXPECT_EQ(SectionRows(page, "Digital"), (QStringList{"Bolex D16", "Bolex D16M"}));
}

TEST(RawformatPage, AFilterShowsItsLineAndOneSectionAndAnIndexWithoutMakerShowsAll)
{
    const QStringList cameras = RawformatCameraTable();
    const QStringList makers = RawformatMakers(cameras);
    const QString title = "Program 1.0";
    // Stops where the two kinds of page part: the page of all makers goes on with a line break, a
    // filtered one with the filter line.
    const QString head = "<center><p><font size=6><b>Rawformat Title (1284)</b></font></p></center>"
                         "<center><p><font size=5>Program 1.0</font></p></center>";

    // The indexes are those of the combo box, not of the maker list. With 81 makers the valid
    // range for a filter is 2 to 82; -1, 0, 1 and 83 lie outside it and give the full page with 81
    // sections.
    const struct
    {
        int index;
        const char *filter; // null: no filter line
        int sections;
        const char *why;
    } cases[] = {
        {ComboIndexOf(makers, "Ricoh"), "Ricoh", 1, "both Ricoh runs in one section"},
        {2, "Adobe", 1, "the first maker"},
        {82, "Zenit", 1, "the last maker"},
        {0, nullptr, 81, "alle Hersteller"},
        {1, nullptr, 81, "the separator names no maker"},
        {-1, nullptr, 81, "an empty filter"},
        {83, nullptr, 81, "past the last maker"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        const QString page = RawformatPageHtml(cameras, makers, c.index, title);
        EXPECT_TRUE(page.startsWith(head)) << "the heading counts the whole table whatever the filter";
        const QString filterLine =
            c.filter ? QStringLiteral("<br><center><p><font size=6><i>Suchfilter: %1</i></font></p></center>")
                           .arg(c.filter)
                     : QString();
        // The filter line has to follow the heading directly, so the text is compared from the end
        // of the heading on.
        if (c.filter)
            EXPECT_TRUE(page.mid(head.size()).startsWith(filterLine));
        else
            EXPECT_FALSE(page.contains("Suchfilter"));
        const QStringList headings = SectionHeadings(page);
        ASSERT_EQ(headings.size(), c.sections);
        if (c.filter)
        {
            EXPECT_TRUE(headings.front().startsWith(QString(c.filter) + " ("));
        }
    }
    EXPECT_EQ(SectionHeadings(RawformatPageHtml(cameras, makers, ComboIndexOf(makers, "Ricoh"), title)),
              QStringList{"Ricoh (16)"});
}

// --- The window -------------------------------------------------------------

class RawformatWindow : public ::testing::Test
{
protected:
    // Makes the settings folder, as the page file is written there, and removes a page left by an
    // earlier run. The opener replaces the real browser: it notes the address before it answers,
    // so failed attempts are recorded as well.
    void SetUp() override
    {
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(PagePath());
        SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return m_bOpenerSucceeds;
        });
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it has to be taken out before the fixture
        // goes away.
        SetUrlOpener(nullptr);
        QFile::remove(PagePath());
        // QFile::remove does not delete a folder. The test of failed writes leaves a folder under
        // the page's name, and without this line it would stand in the way of the tests that
        // follow.
        QDir(PagePath()).removeRecursively();
    }
    static QString PagePath() { return platform::SettingsFilePath(QStringLiteral("rawformat.html")); }
    // A file that cannot be opened reads as empty, so a comparison with expected text fails
    // instead of stopping the test.
    static QByteArray ReadPage()
    {
        QFile file(PagePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns what the call prints to standard output. The capture covers just the call, so
    // messages from building or showing the window stay out of the result.
    template <typename Call> static std::string Output(Call call)
    {
        ::testing::internal::CaptureStdout();
        call();
        return ::testing::internal::GetCapturedStdout();
    }

    // Members are initialised in the order of their declaration, so this one has to stay first:
    // the application then exists before the services below it are built. The comma expression
    // makes the call and yields true; the value itself does not matter.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CFakeMainWindowServices m_Services;
    QList<QUrl> m_Opened;
    bool m_bOpenerSucceeds = true;
};

TEST_F(RawformatWindow, SizesFollowTheScreenAndTheEngineWidth)
{
    // The rectangle goes to the installed desktop and the number to the width scope. On 1920 x
    // 1080, 70 % of the width is 1344, and half of that is 672. On 3840 x 1080 the same share
    // would be 2688 x 1344, taller than the screen; the expected 2111 lies just under 55 % of the
    // width, which is 2112, and half of it is cut to 1055.
    const struct
    {
        QRect screen;
        int engineWidth;
        QSize view, combo, button;
        const char *why;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), 1920, {1344, 672}, {200, 24}, {126, 34}, "70 % fits at once"},
        {QRect(0, 0, 3840, 1080), 3840, {2111, 1055}, {280, 32}, {206, 40}, "three steps down, in single precision"},
        {QRect(0, 0, 2560, 1440), 2560, {1792, 896}, {200, 24}, {126, 34}, "2560 still takes the small controls"},
        {QRect(1920, 0, 1920, 1080), 1920, {1344, 672}, {200, 24}, {126, 34}, "only the size counts, not the place"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        testsupport::CScreenWidthScope width(c.engineWidth);
        CScreen screen(c.screen);
        // The window is not shown in this test, so the sizes have to be in place once the
        // constructor returns.
        HDRRawformatWindow window(nullptr);
        EXPECT_EQ(window.m_pPageView->size(), c.view);
        // Equal minimum and maximum sizes pin the view, so the layout can neither stretch nor
        // shrink it.
        EXPECT_EQ(window.m_pPageView->minimumSize(), c.view);
        EXPECT_EQ(window.m_pPageView->maximumSize(), c.view);
        // Limits are read here instead of size(), since a layout does not settle a child's actual
        // size until the window is shown.
        EXPECT_EQ(window.m_pMakerComboBox->maximumSize(), c.combo);
        EXPECT_EQ(window.m_pMakerComboBox->minimumSize(), c.combo);
        EXPECT_EQ(window.m_pBrowserButton->maximumSize(), c.button);
        EXPECT_EQ(window.m_pCloseButton->minimumSize(), c.button);
    }
}

TEST_F(RawformatWindow, ShowingAndEveryFilterChangeRebuildThePage)
{
    testsupport::CScreenWidthScope width(1920);
    CScreen screen(QRect(0, 0, 1920, 1080));
    HDRRawformatWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Rawformat Window Title");
    // The slots in their documented order (connections name them by text).
    const QMetaObject *meta = window.metaObject();
    // Counting from methodOffset() skips the methods inherited from the base classes. done(int)
    // still appears, so the class declares it as a slot of its own. Renaming a slot or changing
    // its parameters breaks connections made by text at run time, not at compile time.
    QStringList found;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            found << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(found, (QStringList{"browserClicked()", "confirmClicked()", "producerSelected(int)", "done(int)"}));
    EXPECT_TRUE(window.m_pPageView->isReadOnly());
    EXPECT_EQ(window.m_pPageView->contextMenuPolicy(), Qt::NoContextMenu);

    // "alle Hersteller", the separator, the makers, none with item data.
    GUI::CComboBox *combo = window.m_pMakerComboBox;
    // One entry for all makers, one separator and 81 makers.
    ASSERT_EQ(combo->count(), 83);
    EXPECT_EQ(combo->itemText(0), "alle Hersteller");
    // Qt's combo box marks a separator with this accessible description.
    EXPECT_EQ(combo->itemData(1, Qt::AccessibleDescriptionRole).toString(), "separator");
    EXPECT_EQ(combo->itemText(2), "Adobe");
    EXPECT_EQ(combo->itemText(82), "Zenit");
    EXPECT_FALSE(combo->itemData(2).isValid());
    EXPECT_EQ(combo->maxVisibleItems(), 30);

    EXPECT_TRUE(window.page().isEmpty()) << "built at the first show";
    window.show();
    // The page is compared with a fresh build from the window's own lists, which ties the window
    // to index 0 and the program's title.
    EXPECT_EQ(window.page(), RawformatPageHtml(window.m_slCameraTable, window.m_slMakers, 0, ProgramTitleText()));
    EXPECT_TRUE(window.m_pPageView->toPlainText().contains("Canon (173)"));

    // Changing the index is enough to rebuild the page; the window stays open and is not shown
    // again.
    combo->setCurrentIndex(ComboIndexOf(window.m_slMakers, "Ricoh"));
    EXPECT_TRUE(window.page().contains("Suchfilter: Ricoh"));
    EXPECT_EQ(SectionHeadings(window.page()), QStringList{"Ricoh (16)"});
    EXPECT_TRUE(window.m_pPageView->toPlainText().contains("GXR Lens A16 24-85mm F3.5-5.5"));

    // The close button closes; the filter stays for the next show.
    QTest::mouseClick(window.m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(window.page().contains("Suchfilter: Ricoh"));
}

TEST_F(RawformatWindow, EachBrowserClickWritesThePageAsShownAndOpensTheFile)
{
    testsupport::CScreenWidthScope width(1920);
    CScreen screen(QRect(0, 0, 1920, 1080));
    HDRRawformatWindow window(nullptr);
    window.show();

    // The order matters: the short Ricoh page is written between two full ones. Text left over
    // from the longer page before it would show up in the second click, and the third proves that
    // the filter can be taken back.
    const struct
    {
        const char *maker; // null: all makers
        const char *shows;
        const char *hides;
    } clicks[] = {
        {nullptr, "<u>Canon (173)</u>", "Suchfilter"},
        {"Ricoh", "Suchfilter: Ricoh", "Canon"},
        {nullptr, "<u>Zenit (1)</u>", "Suchfilter"},
    };
    for (const auto &c : clicks)
    {
        SCOPED_TRACE(c.shows);
        // On the first pass the index is already 0, so no change is signalled and the page comes
        // from the show above.
        window.m_pMakerComboBox->setCurrentIndex(c.maker ? ComboIndexOf(window.m_slMakers, c.maker) : 0);
        // Emptied before the click, so the list compared below holds the addresses of this click
        // alone.
        m_Opened.clear();
        QTest::mouseClick(window.m_pBrowserButton, Qt::LeftButton);

        const QByteArray written = ReadPage();
        EXPECT_TRUE(written.startsWith("<font face=Arial,Verdana><meta charset=\"utf-8\"><center>"));
        // The file is the page with a font and character set line in front and a line break
        // behind. The prefix names utf-8, which matches the bytes that toUtf8() writes.
        EXPECT_EQ(written, "<font face=Arial,Verdana><meta charset=\"utf-8\">" + window.page().toUtf8() + "\n")
            << "the file is overwritten, not appended to";
        EXPECT_TRUE(written.contains(c.shows));
        EXPECT_FALSE(written.contains(c.hides));
        EXPECT_EQ(m_Opened, QList<QUrl>{QUrl::fromLocalFile(PagePath())});
    }
}

TEST_F(RawformatWindow, FailuresToWriteOrToOpenAreLoggedAndNothingElseHappens)
{
    testsupport::CScreenWidthScope width(1920);
    CScreen screen(QRect(0, 0, 1920, 1080));
    HDRRawformatWindow window(nullptr);
    window.show();

    // The browser does not start: the file is written all the same.
    m_bOpenerSucceeds = false;
    // The slot is called directly, without a mouse click, so that the captured output is its
    // message alone.
    std::string output = Output([&] { window.browserClicked(); });
    EXPECT_EQ(output, "HDRRawformatWindow::browserClicked(): cannot open " + PagePath().toStdString() + "\n");
    EXPECT_TRUE(ReadPage().startsWith("<font face=Arial,Verdana>"));

    // A folder in the file's place can be neither removed nor written: the
    // browser is not asked.
    QFile::remove(PagePath());
    ASSERT_TRUE(QDir().mkpath(PagePath()));
    // The failed start above was recorded too, so the list has to be emptied before it can show
    // that no request was made.
    m_Opened.clear();
    output = Output([&] { window.browserClicked(); });
    EXPECT_EQ(output, "HDRRawformatWindow::browserClicked(): cannot write " + PagePath().toStdString() + "\n");
    EXPECT_TRUE(m_Opened.isEmpty());
}

TEST_F(RawformatWindow, TheMainWindowMakesTheListOnceAndItsSlotRunsIt)
{
    testsupport::CScreenWidthScope width(1920);
    CScreen screen(QRect(0, 0, 1920, 1080));
    // Registered before the main window is built, because the dialog is looked up among its
    // children right after construction. The function receives the main window and passes it on as
    // parent, which makes the main window the owner.
    RegisterMainWindowDialog(
        {"Rawformat window", [](QWidget *mainWindow) -> QDialog * { return new HDRRawformatWindow(mainWindow); }});
    {
        HDRMainWindow main(0, QString(), QString());
        const auto lists = main.findChildren<HDRRawformatWindow *>();
        ASSERT_EQ(lists.size(), 1);
        EXPECT_EQ(lists.front()->objectName(), "Rawformat window");
        EXPECT_EQ(lists.front()->parent(), &main);

        testsupport::CScriptedDialogRunner runner;
        // The step is queued before the slot is called, since the runner needs it while the dialog
        // runs.
        runner.Then(testsupport::CScriptedDialogRunner::PressButton("Schließen"));
        main.rawformat();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Rawformat Window Title");
        EXPECT_TRUE(runner.m_Runs[0].buttons.contains("im Browser öffnen"));
        EXPECT_FALSE(runner.m_Runs[0].leftOpen) << "the close button ends the run";
        // Read from the instance found before the run, so the slot has used the existing window
        // and not made another.
        EXPECT_TRUE(lists.front()->page().contains("Canon (173)")) << "the run showed the page";
    }
    // Runs after the inner block has destroyed the main window. The registration would otherwise
    // outlive this test and reach main windows built later in the same process.
    ClearMainWindowDialogs();
}

} // namespace RawformatWindow_test
