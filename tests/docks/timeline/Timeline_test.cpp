// The undo timeline dock against a recording host in place of the main
// window: its title, notes and tooltips, deleting and renumbering undo
// points, loading one, the loading mark of Clear and the clean-up of old
// undo points. The settings folder's name holds an apostrophe, an
// ampersand and angle brackets, so every tooltip shows that it escapes them.
#include "docks/timeline/HDRTimelineDockWidget.h"
#include "docks/timeline/UndoSpaceRule.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/PlainIni.h"
#include "tests/support/DecodeProbe.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <vector>

namespace Timeline_test
{
namespace
{
// The option that decides whether deleting an undo point asks first. SetUp turns it off, and the
// test of the question turns it on again.
const QString kSafetyQueries = QStringLiteral("automatics/m_pAutoSafeBoxCheckBox");
// Sizes in the title are counted in units of 2^30 bytes, so a file of kGB + kGB / 2 bytes reads as
// 1.50 GB.
constexpr qint64 kGB = qint64(1) << 30;

// Adds a settings folder chosen by the test to the recording host, so undo points are looked up in
// a temporary folder. SetUp fills the member before it builds the dock.
class CTimelineHost : public testsupport::CRecordingDockHost
{
public:
    QString settingsFolder() override { return m_strSettings; }
    QString m_strSettings;
};

// A 160 x 120 RGB16 ramp, the size of an undo point's raw preview.
std::vector<uint16_t> Thumbnail()
{
    std::vector<uint16_t> pixels(160 * 120 * 3);
    // The mask wraps the ramp at 16 bits: i = 675 gives 65475, and i = 676 gives 65572, which
    // wraps to 36.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint16_t((i * 97) & 0xffff);
    return pixels;
}

// The local file a rich-text tooltip's picture names, when the tooltip
// would show that picture (it loads as an image); and the tooltip's text
// before the picture. Standard strings, which the messages print readably.
std::string PictureOf(const QString &html)
{
    // Reading the tooltip with Qt's rich-text document tests what a user would see: a path that is
    // not escaped properly yields a wrong name or no picture at all.
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
            {
                const QUrl name(it.fragment().charFormat().toImageFormat().name());
                // The document itself loads the picture here. If that fails, the name is returned
                // with a prefix, so the comparison fails and the message shows which file was
                // named. A tooltip without any picture gives an empty string.
                if (document.resource(QTextDocument::ImageResource, name).value<QImage>().isNull())
                    return "(no picture) " + name.toString().toStdString();
                return name.toLocalFile().toStdString();
            }
    return std::string();
}

std::string TextOf(const QString &html)
{
    // Parsing turns escaped characters back into plain ones, so an escaped note comes back
    // unchanged, while an unescaped <b> would be taken as markup and vanish. The first line is the
    // note; what follows it is cut off.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().section(QLatin1Char('\n'), 0, 0).toStdString();
}

// A small real picture, so a tooltip can show it.
void WritePicture(const QString &path)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path, "PNG"));
}

// Every test gets its own temporary folder, options, host and dock. The free-space query is shared
// by the process, so the fixture installs it in SetUp and removes it in TearDown.
class Timeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_strSettings = m_Folder.path() + QStringLiteral("/Vornel 'Qel' & <x>/");
        QDir().mkpath(m_strSettings);
        m_Host.m_strSettings = m_strSettings;
        // Called whenever the dock asks for free space. m_FreeGB wins when a test has set it,
        // otherwise the fixed m_dFreeGB counts; both are read at the time of the call, so a test
        // can change them between two steps.
        SetUndoFreeSpaceQuery([this](const QString &folder) {
            EXPECT_EQ(folder, m_strSettings) << "the drive of the settings folder";
            return m_FreeGB ? m_FreeGB() : m_dFreeGB;
        });
        m_Options.m_Values[kSafetyQueries] = false;
        m_pDock = std::make_unique<HDRTimelineDockWidget>(QStringLiteral("Timeline Window"));
    }

    void TearDown() override
    {
        // The dock goes first, while the host, the options and the query it may use still exist.
        // The query is then removed because it captures this fixture.
        m_pDock.reset();
        SetUndoFreeSpaceQuery(nullptr);
    }

    // Takes the folder from UndoPointFolder instead of spelling out its name, so the tests do not
    // depend on how undo folders are called.
    QString Folder(int index) const { return UndoPointFolder(m_strSettings, index); }
    std::string Picture(int index, const char *name) const
    {
        return (Folder(index) + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }

    // Undo point `index` on disk (a marker naming it, its picture, a data
    // file of `bytes`) and its entry, as the main window's undo point adds it.
    void AddUndoPoint(int index, const QString &note = QString(), qint64 bytes = 1000)
    {
        // The files have to be on disk before AddEntry: the tooltip picks the picture it finds in
        // the folder, and the title adds up the sizes.
        const QString folder = Folder(index);
        QDir().mkpath(folder);
        QFile marker(folder + QStringLiteral("/marker"));
        // A failed ASSERT in a helper leaves the helper and not the test that called it, so
        // further failures may follow from the first.
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(QByteArray("point ") + QByteArray::number(index));
        marker.close();
        WritePicture(folder + QStringLiteral("/undo.png"));
        QFile data(folder + QStringLiteral("/undo.dat"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        // Sets the file's length without writing the content, which makes undo points of a
        // gigabyte quick to create. The marker and the picture add a few bytes, too few to change
        // the two decimals of the title.
        ASSERT_TRUE(data.resize(bytes));
        data.close();
        const std::vector<uint16_t> thumbnail = Thumbnail();
        // isNull() tells a note that was not given from one that is empty: the former becomes
        // "Punkt <index>", the latter stays empty.
        m_pDock->AddEntry(thumbnail.data(), index, note.isNull() ? QStringLiteral("Punkt %1").arg(index) : note,
                          true);
        // The host's level follows the newest undo point, as the tests of deleting expect: with
        // four points it stands at 3 before the deletion.
        m_Host.m_iUndoLevel = index;
    }

    // The marker in folder `index`; empty when the folder has none.
    QString Marker(int index) const
    {
        QFile marker(Folder(index) + QStringLiteral("/marker"));
        return marker.open(QIODevice::ReadOnly) ? QString::fromLatin1(marker.readAll()) : QString();
    }

    // One flag per entry in timeline order, so a test compares the whole row and also notices a
    // second highlight left behind.
    std::vector<bool> Highlights() const
    {
        std::vector<bool> highlights;
        for (HDRExposureLabel *label : m_pDock->m_vecLabels)
            highlights.push_back(label->IsHighlighted());
        return highlights;
    }

    QTemporaryDir m_Folder;
    QString m_strSettings;
    testsupport::COptionValues m_Options;
    CTimelineHost m_Host;
    // The free space used unless a test changes it; it appears in the titles as "12.50 GB".
    double m_dFreeGB = 12.5;
    std::function<double()> m_FreeGB;
    std::unique_ptr<HDRTimelineDockWidget> m_pDock;
};
} // namespace

TEST_F(Timeline, TitleCountsEntriesAndDiskSpace)
{
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Timeline Window"));
    // One and a half units give "1.50 GB" and the singular "Undo-Eintrag". The second point adds
    // half a unit, which makes 2.00 GB and the plural.
    AddUndoPoint(0, QString(), kGB + kGB / 2);
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Timeline Window - 1 Undo-Eintrag - 1.50 GB (12.50 GB verfügbar)"));
    AddUndoPoint(1, QString(), kGB / 2);
    EXPECT_EQ(m_pDock->windowTitle(),
              QStringLiteral("Timeline Window - 2 Undo-Einträge - 2.00 GB (12.50 GB verfügbar)"));

    const struct
    {
        double free;
        const char *title;
    } cases[] = {
        {0.0, "Timeline Window - 2 Undo-Einträge - 2.00 GB (0.00 GB verfügbar)"}, // a full drive still shows
        {-1.0, "Timeline Window - 2 Undo-Einträge - 2.00 GB "},                   // a failed query shows nothing
    };
    for (const auto &c : cases)
    {
        m_dFreeGB = c.free;
        // The free space is asked for while the title is built, so a changed number needs this
        // call to show.
        m_pDock->UpdateTitle();
        EXPECT_EQ(m_pDock->windowTitle(), QString::fromUtf8(c.title));
    }

    m_pDock->Clear();
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Timeline Window"));
}

TEST_F(Timeline, NotesCutToTheBoxAndEditedIntoDatetimeIni)
{
    // Twenty-five characters are the longest title left whole. With one more, the first 22 are
    // kept and three dots follow, which makes 25 again.
    const QString exact = QStringLiteral("1234567890123456789012345");
    const QString longer = exact + QStringLiteral("6");
    EXPECT_EQ(HDRTimelineDockWidget::NoteTitle(exact), exact);
    EXPECT_EQ(HDRTimelineDockWidget::NoteTitle(longer), QStringLiteral("1234567890123456789012..."));
    AddUndoPoint(0, longer);
    EXPECT_EQ(m_pDock->m_vecGroupBoxes[0]->title(), QStringLiteral("1234567890123456789012..."));
    EXPECT_EQ(m_pDock->m_vecNotes[0], longer) << "the note itself is kept whole";

    const QString ini = Folder(0) + QStringLiteral("/datetime.ini");
    const QString note = QStringLiteral("<b>Himmel</b> & 'Wolken' vor dem Regen");
    testsupport::CScriptedDialogRunner runner;
    // The answers are used up in order: the first dialog is accepted with a new note, the second
    // is cancelled after other text was typed.
    runner.Then([&](QDialog &dialog) {
              auto &input = static_cast<QInputDialog &>(dialog);
              EXPECT_EQ(input.textValue(), longer) << "the dialog starts with the note";
              input.setTextValue(note);
              input.accept();
          })
        .Then([](QDialog &dialog) {
            static_cast<QInputDialog &>(dialog).setTextValue(QStringLiteral("verworfen"));
            dialog.reject();
        });
    // Forgets the calls made while the undo point was added, so that MarkProjectModified can come
    // from nothing but the click.
    m_Host.Clear();
    m_pDock->m_vecNoteButtons[0]->click();
    EXPECT_TRUE(m_Host.Names().contains(QStringLiteral("MarkProjectModified"))) << "a project keeps the notes";
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Notiz eintragen"));
    // Read from the ini file through a settings object of the test's own, so the note must have
    // reached the settings and not just the dock's list.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("datetime")).toString(), note);
    EXPECT_EQ(m_pDock->m_vecGroupBoxes[0]->title(), HDRTimelineDockWidget::NoteTitle(note));
    EXPECT_EQ(TextOf(m_pDock->m_vecToolTips[0]), note.toStdString()) << "the markup of a note shows as text";
    EXPECT_EQ(PictureOf(m_pDock->m_vecToolTips[0]), Picture(0, "undo.png"));

    // The second click meets the scripted cancel. The file, the note and the tooltip must all keep
    // the first edit, and the project must not count as changed.
    m_Host.Clear();
    m_pDock->m_vecNoteButtons[0]->click();
    EXPECT_FALSE(m_Host.Names().contains(QStringLiteral("MarkProjectModified")));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("datetime")).toString(), note)
        << "cancelling changes nothing";
    EXPECT_EQ(m_pDock->m_vecNotes[0], note);
    EXPECT_EQ(TextOf(m_pDock->m_vecToolTips[0]), note.toStdString());
}

// An undo point's datetime.ini comes with a project from anywhere: editing
// its note reads the file as plain text, so no typed value it names (a
// bitmap, a type of the program's) is decoded, and writes it whole with
// every other key it held.
TEST_F(Timeline, EditingANoteDecodesNoTypeTheFileNamesAndKeepsItsKeys)
{
    // The probe is a type that counts how often it is decoded. Qt's ordinary ini reader can
    // rebuild typed values while it reads a file, and a registered type makes that visible.
    testsupport::RegisterDecodeProbe();
    AddUndoPoint(0, QStringLiteral("alt"));
    const QString ini = Folder(0) + QStringLiteral("/datetime.ini");
    {
        // Replaces the file with known content after the entry was added. The two typed lines
        // stand before [Other] and so belong to [General], beside the note. The block closes the
        // file before the dock reads it.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\ndatetime=alt\nkept=7\n" + testsupport::BitmapLine("bitmap") +
                   testsupport::DecodeProbeLine("probe") + "[Other]\nlist=a, b\n");
    }
    // Set to zero right before the click, so that the count covers the editing alone.
    testsupport::DecodeProbeCount() = 0;
    testsupport::CScriptedDialogRunner runner;
    runner.Then([](QDialog &dialog) {
        static_cast<QInputDialog &>(dialog).setTextValue(QStringLiteral("neu"));
        dialog.accept();
    });
    m_pDock->m_vecNoteButtons[0]->click();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(testsupport::DecodeProbeCount(), 0) << "Qt's reader decoded a value the file named";
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // QSettings objects for one path share their state within a process. A copy under another path
    // makes sure that the bytes on disk are judged. The block around `out` closes the file, and so
    // flushes it, before it is read.
    QTemporaryDir copy;
    {
        QFile out(copy.filePath("copy.ini"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written);
    }
    const QSettings plain(copy.filePath("copy.ini"), platform::PlainIniFormat());
    EXPECT_EQ(plain.value(QStringLiteral("datetime")).toString(), QStringLiteral("neu")) << written.toStdString();
    EXPECT_EQ(plain.value(QStringLiteral("kept")).toString(), QStringLiteral("7")) << written.toStdString();
    // The value must come back as two entries. Had the list been written as one quoted text, it
    // would be read as the single string "a, b".
    EXPECT_EQ(plain.value(QStringLiteral("Other/list")).toStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(m_pDock->m_vecNotes[0], QStringLiteral("neu"));
}

TEST_F(Timeline, ToolTipFallsBackToTheJpegPicture)
{
    // No entry with index 3 is added: EntryToolTip works from the folder alone. The JPEG stays
    // there when the PNG arrives, so the second check shows that the PNG is preferred when both
    // exist.
    QDir().mkpath(Folder(3));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    ASSERT_TRUE(picture.save(Folder(3) + QStringLiteral("/undo.jpg"), "JPEG"));
    EXPECT_EQ(PictureOf(m_pDock->EntryToolTip(3, QStringLiteral("n"))), Picture(3, "undo.jpg"));
    WritePicture(Folder(3) + QStringLiteral("/undo.png"));
    EXPECT_EQ(PictureOf(m_pDock->EntryToolTip(3, QStringLiteral("n"))), Picture(3, "undo.png"));
}

TEST_F(Timeline, DeletingAnEntryRenumbersTheLaterUndoPoints)
{
    for (int i = 0; i < 4; ++i)
        AddUndoPoint(i);
    // No answers are scripted; the runner is there to record a question if one were asked.
    testsupport::CScriptedDialogRunner runner;
    m_Host.Clear();

    m_pDock->m_vecDeleteButtons[1]->click();

    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "no question while the safety queries are off";
    EXPECT_EQ(Marker(0), QStringLiteral("point 0"));
    // The folders behind the deleted one move down by one: folder 2 becomes 1 and folder 3 becomes
    // 2. The marker's text stays as written, so it tells where a folder came from.
    EXPECT_EQ(Marker(1), QStringLiteral("point 2"));
    EXPECT_EQ(Marker(2), QStringLiteral("point 3"));
    EXPECT_FALSE(QFileInfo::exists(Folder(3)));
    EXPECT_EQ(m_pDock->EntryCount(), 3);
    EXPECT_EQ(m_pDock->m_iLastIndex, 2);
    EXPECT_EQ(m_pDock->m_vecNotes, (QVector<QString>{"Punkt 0", "Punkt 2", "Punkt 3"}));
    // A tooltip contains the path of its folder, so those of the moved entries have to be rebuilt;
    // the entry now at index 1 named folder 2 before.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PictureOf(m_pDock->m_vecToolTips[i]), Picture(i, "undo.png")) << i;
    EXPECT_EQ(m_Host.m_iUndoLevel, 2);
    // The list is compared as a whole, so the order of the calls and the absence of further ones
    // are part of the check.
    EXPECT_EQ(m_Host.Names(), (QStringList{"UpdateUndoMenu(2)", "SyncTimelineAction", "MarkProjectModified"}))
        << "a project keeps its undo points";
    EXPECT_TRUE(m_pDock->windowTitle().contains(QStringLiteral(" - 3 Undo-Einträge")));
}

TEST_F(Timeline, SafetyQueryAnsweredNoKeepsTheUndoPoint)
{
    for (int i = 0; i < 4; ++i)
        AddUndoPoint(i);
    m_Options.m_Values[kSafetyQueries] = true;
    testsupport::CScriptedDialogRunner runner;
    // The first click is answered with no and the second with yes, so the same button shows both
    // outcomes.
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")))
        .Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    m_Host.Clear();

    m_pDock->m_vecDeleteButtons[1]->click();
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Löschen eines Undo-Punktes"));
    EXPECT_EQ(runner.m_Runs[0].text, QStringLiteral("Soll dieser Undo-Punkt wirklich gelöscht werden?"));
    EXPECT_EQ(m_pDock->EntryCount(), 4);
    EXPECT_EQ(Marker(1), QStringLiteral("point 1"));
    // After a no, the host must hear nothing, not even that the project was modified.
    EXPECT_TRUE(m_Host.m_Calls.isEmpty());

    m_pDock->m_vecDeleteButtons[1]->click();
    EXPECT_EQ(m_pDock->EntryCount(), 3);
    EXPECT_EQ(Marker(1), QStringLiteral("point 2"));
}

TEST_F(Timeline, LoadButtonSavesFirstOnlyAfterMoreThanThreeChanges)
{
    // The two cases stand on either side of the limit: with 4 changes the current state is saved
    // before the load, with 3 the load comes at once.
    const struct
    {
        int changes;
        QStringList calls;
    } cases[] = {
        {4, {"SaveUndoPoint", "loadUndoLevel(1)"}},
        {3, {"loadUndoLevel(1)"}},
    };
    for (int i = 0; i < 3; ++i)
        AddUndoPoint(i);
    for (const auto &c : cases)
    {
        m_Host.Clear();
        m_Host.m_iChangeCount = c.changes;
        m_pDock->m_vecLoadButtons[1]->click();
        EXPECT_EQ(m_Host.Names(), c.calls) << c.changes;
        EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false})) << "the loaded entry is the one shown";
        // Loading sets this mark, which the next Clear() takes back. The recording host does not
        // clear the dock here, so the mark stays set and the test resets it for the next case.
        EXPECT_TRUE(m_pDock->m_bLoadingUndoPoint);
        m_pDock->m_bLoadingUndoPoint = false;
    }
}

TEST_F(Timeline, ThumbnailPressesChangeNothing)
{
    for (int i = 0; i < 3; ++i)
        AddUndoPoint(i);
    m_Host.Clear();
    // The thumbnail is no second load button: neither a single nor a double click may move the
    // highlight or reach the host.
    QTest::mouseClick(m_pDock->m_vecLabels[0], Qt::LeftButton);
    QTest::mouseDClick(m_pDock->m_vecLabels[0], Qt::LeftButton);
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, true})) << "the newest entry stays the one shown";
    EXPECT_TRUE(m_Host.m_Calls.isEmpty());
}

TEST_F(Timeline, ClearDuringALoadKeepsTheEntriesOnce)
{
    for (int i = 0; i < 3; ++i)
        AddUndoPoint(i);
    // The main window's load: the project reset clears the dock, then the
    // newest index comes back.
    m_Host.m_OnLoadUndoLevel = [this](int) {
        // Has to be read before Clear(), which sets the last index to -1 even when the entries are
        // kept.
        const int last = m_pDock->LastIndex();
        m_pDock->Clear();
        EXPECT_EQ(m_pDock->LastIndex(), -1);
        m_pDock->SetLastIndex(last);
        m_pDock->UpdateTitle();
    };
    // The click sets the loading mark before the host is called, so the Clear() inside the load
    // spares the three entries and uses up the mark.
    m_pDock->m_vecLoadButtons[0]->click();
    EXPECT_EQ(m_pDock->EntryCount(), 3);
    EXPECT_EQ(m_pDock->LastIndex(), 2);
    EXPECT_FALSE(m_pDock->m_bLoadingUndoPoint) << "the mark lasts for one Clear";
    EXPECT_TRUE(m_pDock->windowTitle().contains(QStringLiteral(" - 3 Undo-Einträge")));

    // Without the mark, Clear() really empties the timeline.
    m_pDock->Clear();
    EXPECT_EQ(m_pDock->EntryCount(), 0);
    EXPECT_EQ(m_pDock->LastIndex(), -1);
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Timeline Window"));
}

TEST_F(Timeline, OldUndoPointsRemovedWhileTheLimitsAreExceeded)
{
    for (int i = 0; i < 4; ++i)
        AddUndoPoint(i, QString(), kGB);
    // A 5 GB drive: what the undo points free becomes free space.
    m_FreeGB = [this] { return 5.0 - UndoPointsSizeGB(m_strSettings, m_pDock->LastIndex()); };
    // Four points of 1 GB leave 1 GB free on the 5 GB drive. 2.5 GB are wanted, so 1.5 GB are
    // missing, and the estimate comes to one point. The limit of 50 is far from reached.
    const int expected = m_pDock->CountUndoPointsToRemove(50, 2.5);
    EXPECT_EQ(expected, 1) << "1.5 GB missing at 1 GB per undo point";

    testsupport::ProgressRecorder progress;
    // The expected count does not end the removal. After the first point 2 GB are free, still
    // under 2.5, so a second one goes; then 3 GB are free and two points remain.
    m_pDock->RemoveOldUndoPoints(50, 2.5, expected);
    EXPECT_EQ(m_pDock->EntryCount(), 2) << "measured afresh: after one removal 2 GB free are still too few";
    EXPECT_EQ(Marker(0), QStringLiteral("point 2"));
    EXPECT_EQ(Marker(1), QStringLiteral("point 3"));
    ASSERT_FALSE(progress.m_messages.empty());
    // Every progress message must carry step 17, and the last one must report the work as
    // complete, although more points were removed than expected.
    for (const auto &message : progress.m_messages)
        EXPECT_EQ(message.step, 17);
    EXPECT_EQ(progress.m_messages.back().progress, 1.0f);

    m_pDock->RemoveOldUndoPoints(50, 2.5, 0);
    EXPECT_EQ(m_pDock->EntryCount(), 2) << "nothing expected, nothing removed";
}

TEST_F(Timeline, TheNewestUndoPointAlwaysStays)
{
    for (int i = 0; i < 4; ++i)
        AddUndoPoint(i);
    // The free space stays at 1 GB whatever is removed, so the wanted 100 GB are out of reach.
    // What ends the removal is the rule that one point stays.
    m_dFreeGB = 1.0;
    // Three of four points: the estimate leaves out the newest one as well.
    const int expected = m_pDock->CountUndoPointsToRemove(1, 100.0);
    EXPECT_EQ(expected, 3);
    m_pDock->RemoveOldUndoPoints(1, 100.0, expected);
    EXPECT_EQ(m_pDock->EntryCount(), 1);
    EXPECT_EQ(Marker(0), QStringLiteral("point 3"));
    // The surviving point has moved down to folder 0, and the host's undo level follows it from 3
    // to 0.
    EXPECT_EQ(m_Host.m_iUndoLevel, 0);
    // With a single point left the answer is -1 and not 0, even though the limits are still
    // exceeded.
    EXPECT_EQ(m_pDock->CountUndoPointsToRemove(1, 100.0), -1) << "a single undo point is never removed";
}

TEST_F(Timeline, ClosingTheDockTellsTheMainWindow)
{
    // The spy is attached before the dock is shown, so a signal sent by showing it would be
    // counted too; closing must account for exactly one.
    QSignalSpy closed(m_pDock.get(), &HDRTimelineDockWidget::SigClosed);
    m_pDock->show();
    m_pDock->close();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace Timeline_test
