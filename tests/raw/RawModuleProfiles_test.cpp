/*
 * Tests the profile files and the profile bar together, on real .prf files below a temporary home
 * folder. A test usually writes files with WriteProfile(), has the bar scan them through Load(),
 * then works the combo box, buttons or handlers and checks the bar's state as well as the files.
 * Answers to dialogs are queued in m_Runner before the call that opens the dialog, because the
 * dialog runs inside that call. When the bar signals a profile's values, the fixture copies them
 * into the module's current data, and later comparisons for the buttons and questions build on
 * that copy.
 */
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MenuRunner.h"
#include "gui/toolkit/PushButtons.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleProfileControls.h"
#include "tests/raw/RawModuleControlsFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace RawModuleProfiles_test
{
namespace
{
using testsupport::CScriptedDialogRunner;
using SDesc = CRawModuleProfile::SDesc;

// The name the bar gives the profile for the make, model and ISO set in SetUp(). As a key its
// blanks become underscores: "Canon_EOS_5D_-_ISO_100".
const QString kCamera = QStringLiteral("Canon EOS 5D - ISO 100");

bool Contains(const std::string &log, const std::string &line) { return log.find(line) != std::string::npos; }

// Records each menu with its actions' enabled states and chooses by text.
class CRecordingMenuRunner : public IMenuRunner
{
public:
    // Installs itself for its own lifetime and leaves no runner installed afterwards, so a test
    // creates it just before the first menu it wants to answer.
    CRecordingMenuRunner() { IMenuRunner::Install(this); }
    ~CRecordingMenuRunner() override { IMenuRunner::Install(nullptr); }
    QAction *Run(QMenu &menu, const QPoint &) override
    {
        // Cleared on each run, so the map describes the latest menu alone.
        m_Enabled.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            m_Enabled[action->text()] = action->isEnabled();
            // A disabled action is not chosen even if its text matches; Run() then returns null,
            // as for a menu closed without a choice.
            if (action->text() == m_strChoose && action->isEnabled())
                chosen = action;
        }
        // Triggering runs the slots connected to the action before Run() returns, so the effect is
        // there when the caller goes on.
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    // Text of the action to choose on the next run; while empty, no action with a text is picked.
    QString m_strChoose;
    QMap<QString, bool> m_Enabled;
};

// A profile bar in a dialog core whose panel registered the active values,
// profiles below a temporary home, the series of a "Canon EOS 5D" at ISO 100
// current, and a stand-in for the dialog that takes a profile's values when
// the bar says so.
class RawModuleProfilesTest : public RawModuleControlsTest
{
protected:
    // The base comes first because it provides m_Module. The home folder is redirected before the
    // bar exists, so that no scan or write reaches the real one.
    void SetUp() override
    {
        RawModuleControlsTest::SetUp();
        ASSERT_TRUE(m_Home.isValid());
        CRawModuleProfile::SetHomeFolder(m_Home.path());
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true);
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), true);
        // Starts with the current values equal to the defaults, so a difference seen later comes
        // from the test itself.
        m_Module->m_CurrentData = m_Module->m_DefaultData;
        SetCamera(QStringLiteral("Canon"), QStringLiteral("EOS 5D"), 100);
        m_pBar = new CRawModuleProfileControls(m_Module.get());
        // Plays the dialog's part: takes over the current profile's values and counts how often
        // that happened. The bar is also the context object, so the connection ends with it.
        QObject::connect(m_pBar, &CRawModuleProfileControls::SigProfileDataSet, m_pBar, [this](bool, bool) {
            ++m_iApplied;
            m_Module->m_CurrentData = m_pBar->m_sCurrentProfile.sData;
        });
    }
    // Undoes the fixture's own steps before the base's. The home folder is a static setting that
    // would otherwise outlast the test.
    void TearDown() override
    {
        CRawModuleProfile::SetHomeFolder(QString());
        m_Series.reset();
        RawModuleControlsTest::TearDown();
    }

    void SetCamera(const QString &make, const QString &model, int iso)
    {
        // Destroys the old series first. The assignment below would construct the new one while
        // the old one still existed, so the two would overlap.
        m_Series.reset();
        m_Series = std::make_unique<CExposureSeries>();
        auto *master = new CExposure;
        master->m_bMaster = true;
        master->m_strMake = make;
        master->m_strModel = model;
        master->m_iISO = iso;
        m_Series->m_vExposures.push_back(master);
    }

    // Rescans the profile folders and returns what was logged meanwhile. Google Test allows one
    // stdout capture at a time, so this and the other capturing helpers must not be called between
    // a test's own CaptureStdout() and GetCapturedStdout().
    std::string Load()
    {
        ::testing::internal::CaptureStdout();
        m_pBar->LoadProfiles();
        return ::testing::internal::GetCapturedStdout();
    }
    // A valid profile file of our own making.
    CRawModuleProfile Profile(const QString &file, int type, const QString &name)
    {
        // The order of the assignments counts: sData is replaced as a whole before its name, hash
        // and type are set, and strFile comes before the hash. The hash is taken from the file
        // name, "UserProfile0.prf" for instance, and not from the values or the shown name.
        CRawModuleProfile profile;
        profile.strFile = file;
        profile.sData = m_Module->m_DefaultData;
        profile.sData.strName = name;
        profile.sData.strHash = CRawModuleProfile::CalcHash(profile.FileName());
        profile.sData.iType = type;
        return profile;
    }
    // Writes the profile into the folder its type selects, 1 for user and 0 for camera profiles,
    // and returns the full path. The log is captured just to keep it out of the test output.
    QString WriteProfile(const QString &file, int type, const QString &name)
    {
        const CRawModuleProfile profile = Profile(file, type, name);
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(profile.Write());
        ::testing::internal::GetCapturedStdout();
        return profile.Folder() + QLatin1Char('/') + profile.FileName();
    }
    // Lists regular files alone, so a folder named like a profile does not count. A folder that
    // does not exist gives an empty list.
    QStringList Files(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Name);
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        // An entry without item data is the separator and is shown as "--", which lets a test
        // compare texts and layout in one list.
        for (int i = 0; i < m_pBar->m_pProfileCombo->count(); ++i)
            texts << (m_pBar->m_pProfileCombo->itemData(i).isValid() ? m_pBar->m_pProfileCombo->itemText(i)
                                                                     : QStringLiteral("--"));
        return texts;
    }
    // Looks up by key and type, so a file name with blanks and one with underscores lead to the
    // same entry.
    int ComboIndexOf(const QString &file, int type) const
    {
        return m_pBar->FindComboIndex(SDesc{CRawModuleProfile::KeyFromName(file), type});
    }
    // Builds an answer that fills in the dialog's line edit and presses the named button. Text and
    // button are captured by value because the answer runs later, when the dialog opens. Without a
    // line edit the assertion leaves the answer before any button is pressed.
    static CScriptedDialogRunner::Answer Type(const QString &text, const QString &button)
    {
        return [text, button](QDialog &dialog) {
            QLineEdit *edit = dialog.findChild<QLineEdit *>();
            ASSERT_NE(edit, nullptr);
            edit->setText(text);
            CScriptedDialogRunner::PressButton(button)(dialog);
        };
    }
    // Changes the combo box itself and calls no method of the bar, so a profile becomes current in
    // the way a user's pick makes it.
    void Select(int index)
    {
        ::testing::internal::CaptureStdout();
        m_pBar->m_pProfileCombo->setCurrentIndex(index);
        ::testing::internal::GetCapturedStdout();
    }

    QTemporaryDir m_Home;
    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    std::unique_ptr<CExposureSeries> m_Series;
    CRawModuleProfileControls *m_pBar = nullptr;
    // Number of SigProfileDataSet signals so far; tests compare it before and after an action.
    int m_iApplied = 0;
};
} // namespace

TEST(RawModuleProfile, NamesHashesAndDescriptors)
{
    struct
    {
        // Four characters are removed from the last dot on, whatever they are: "x.longer" loses
        // ".lon" and becomes "xger". A dot at the very start is left alone, so ".prf" stays whole.
        const char *name, *stripped;
    } strips[] = {{"UserProfile7.prf", "UserProfile7"}, {"a.b.prf", "a.b"}, {".prf", ".prf"}, {"abc", "abc"},
                  {"x.longer", "xger"}, {"", ""}};
    for (const auto &c : strips)
        EXPECT_EQ(CRawModuleProfile::StripExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.stripped))
            << c.name;
    // The hash is 32 lower-case characters, and file names that differ in one digit give different
    // ones. The listing check relies on this to notice a copied file.
    const QString hash = CRawModuleProfile::CalcHash(QStringLiteral("UserProfile7.prf"));
    EXPECT_EQ(hash.size(), 32);
    EXPECT_EQ(hash, hash.toLower());
    EXPECT_NE(hash, CRawModuleProfile::CalcHash(QStringLiteral("UserProfile8.prf")));

    const QVariant variant = ProfileDescToVariant(SDesc{QStringLiteral("A_B"), 1});
    EXPECT_STREQ(variant.typeName(), "CRawModuleProfile::SDesc");
    // Key and type must both survive the trip through the variant; the same key with type 0 is
    // another profile.
    EXPECT_TRUE(ProfileDescFromVariant(variant) == (SDesc{QStringLiteral("A_B"), 1}));
    EXPECT_FALSE(ProfileDescFromVariant(variant) == (SDesc{QStringLiteral("A_B"), 0}));
    EXPECT_TRUE(ProfileDescFromVariant(QVariant(5)) == SDesc{}) << "a variant of another type";

    CRawModuleProfile camera;
    camera.strFile = QStringLiteral("Nikon D800 - ISO 200");
    EXPECT_EQ(camera.GetKey(), QStringLiteral("Nikon_D800_-_ISO_200"));
    // 7 is neither the user nor the camera type and ends up in the camera folder.
    camera.sData.iType = 7;
    EXPECT_TRUE(camera.Folder().endsWith(QStringLiteral("/ProjectData/Camera Profiles"))) << "every other type";
}

// A FIFO under a profile's name (the folders lie below the home folder,
// where other programs write too) would hold the GUI thread; it and a
// folder read as no profile.
TEST(RawModuleProfile, OnlyARegularFileIsRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("UserProfile1.prf"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("UserProfile2.prf")));
    for (const char *name : {"UserProfile1.prf", "UserProfile2.prf"}) {
        CRawModuleProfile profile;
        // Opening a FIFO for reading waits until some writer opens it, so the kind of file has to
        // be checked before the open. If that check were lost, this test would hang instead of
        // failing.
        EXPECT_FALSE(profile.Read(folder.path(), QLatin1String(name), CRawModuleProfile::eTYPE_USER, SRawModuleData()))
            << name;
        EXPECT_TRUE(profile.strFile.isEmpty());
    }
}

TEST_F(RawModuleProfilesTest, FilesThatFailTheCheckAreNotListed)
{
    const QString user = CRawModuleProfile::UserProfilesFolder();
    const QString camera = CRawModuleProfile::CameraProfilesFolder();
    struct SCase
    {
        const char *why;
        const char *key; // Header key changed, or removed when value is null
        // An invalid QVariant() removes the key, whereas QVariant(QString()) is a valid variant
        // and stores an empty text. "Missing" and "empty" are therefore separate cases.
        QVariant value;
        bool valid;
        std::string line;
    };
    // The minor version is free, and a missing major version reads as 0 and fails like a stored 0.
    // Clearing the hash is reported in the strName line, with the name that is still there.
    // Editing the name alone does no harm because the hash covers the file name.
    const SCase cases[] = {
        {"any minor version", "iVersionMinor", 9, true, ""},
        {"major version 0", "iVersionMajor", 0, false, "iVersionMajor isn't valid: 0\n"},
        {"major version missing", "iVersionMajor", QVariant(), false, "iVersionMajor isn't valid: 0\n"},
        {"empty name", "strName", QVariant(QString()), false, "strName isn't valid: \n"},
        {"name only", "strHash", QVariant(QString()), false, "strName isn't valid: Mine\n"},
        {"an edited name", "strName", QStringLiteral("Renamed by hand"), true, ""},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts without user profiles, so the outcome depends on its one changed key.
        QDir(user).removeRecursively();
        const QString path = WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("Mine"));
        {
            // The block ends the QSettings object, which writes the change to disk before Load()
            // reads the file.
            QSettings file(path, QSettings::IniFormat);
            const QString key = QStringLiteral("Header/") + QLatin1String(c.key);
            if (c.value.isValid())
                file.setValue(key, c.value);
            else
                file.remove(key);
        }
        const std::string log = Load();
        // Looks for this one profile instead of counting the list, because Load() also adds the
        // camera's own profile.
        EXPECT_EQ(m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile0"), 1}) >= 0, c.valid);
        if (!c.valid) {
            EXPECT_TRUE(Contains(log, c.line)) << log;
            EXPECT_TRUE(Contains(log, "Profile isn't valid: UserProfile0.prf\n"));
        }
    }

    // A value edited by hand stays valid and is read.
    QDir(user).removeRecursively();
    const QString path = WriteProfile(QStringLiteral("UserProfile7"), 1, QStringLiteral("Seven"));
    // The temporary is destroyed with this statement, so the edited value is on disk before the
    // file is copied.
    QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("Param/eEXPOSE_CONTRAST"), 0.25);
    // A copy under another name, and one moved into the camera folder.
    QFile::copy(path, user + QStringLiteral("/UserProfile8.prf"));
    // QFile::copy() creates no folders, so the target folder has to exist first.
    QDir().mkpath(camera);
    QFile::copy(path, camera + QStringLiteral("/UserProfile7.prf"));
    const std::string log = Load();
    const int seven = m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile7"), 1});
    ASSERT_GE(seven, 0);
    EXPECT_FLOAT_EQ(m_pBar->m_aProfiles[size_t(seven)].sData.GetFloat(SRawModuleData::eEXPOSE_CONTRAST), 0.25f);
    // UserProfile8.prf still carries the hash of UserProfile7.prf, and the log prints that stored
    // hash. The copy in the camera folder kept its file name, so its hash fits and its type gives
    // it away: 1 where that folder expects 0.
    EXPECT_TRUE(Contains(log, "strHash isn't valid: " +
                                  CRawModuleProfile::CalcHash(QStringLiteral("UserProfile7.prf")).toStdString() + "\n"))
        << log;
    EXPECT_TRUE(Contains(log, "iType isn't valid: 1 - Expected: 0\n")) << log;
    EXPECT_LT(m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile8"), 1}), 0);
    EXPECT_LT(m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile7"), 0}), 0);
}

TEST_F(RawModuleProfilesTest, TheCameraProfileIsMadeOnceAndMatchedByKey)
{
    const QString folder = CRawModuleProfile::CameraProfilesFolder();
    // No file exists yet, so this scan itself writes the camera's profile, with the default
    // values.
    std::string log = Load();
    EXPECT_EQ(Files(folder), QStringList{kCamera + QStringLiteral(".prf")});
    EXPECT_TRUE(Contains(log, "SRawModuleData::Store() -> File: "));
    ASSERT_EQ(m_pBar->m_aProfiles.size(), 1u);
    const SRawModuleData &stored = m_pBar->m_aProfiles[0].sData;
    EXPECT_EQ(stored.strName, kCamera);
    EXPECT_EQ(stored.strHash, CRawModuleProfile::CalcHash(kCamera + QStringLiteral(".prf")));
    EXPECT_TRUE(stored.HasSameValues(m_Module->m_DefaultData));
    EXPECT_EQ(m_pBar->m_iAutoProfileIndex, ComboIndexOf(kCamera, 0));
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentIndex(), -1) << "nothing selected yet";
    EXPECT_TRUE(m_pBar->m_sCurrentProfile.strFile.isEmpty());

    log = Load();
    EXPECT_FALSE(Contains(log, "SRawModuleData::Store()")) << "listed now: nothing written";
    EXPECT_EQ(m_pBar->m_aProfiles.size(), 1u);

    // A file named with underscores is the same camera's profile; with both
    // files, both are listed and the earlier one is found.
    QDir(folder).removeRecursively();
    // Turning blanks into underscores makes this name the key of kCamera, so the scan finds the
    // camera's profile present and writes no second file.
    const QString underscored = QStringLiteral("Canon_EOS_5D_-_ISO_100");
    WriteProfile(underscored, 0, QStringLiteral("Underscored"));
    log = Load();
    EXPECT_FALSE(Contains(log, "SRawModuleData::Store()"));
    EXPECT_EQ(Files(folder), QStringList{underscored + QStringLiteral(".prf")});
    EXPECT_EQ(m_pBar->m_pProfileCombo->itemText(m_pBar->m_iAutoProfileIndex), QStringLiteral("Underscored"));

    WriteProfile(kCamera, 0, QStringLiteral("Blanks"));
    Load();
    ASSERT_EQ(m_pBar->m_aProfiles.size(), 2u);
    // Both files have the same key and type, so a descriptor cannot tell them apart and the search
    // stops at the first match.
    EXPECT_EQ(m_pBar->FindProfile(SDesc{underscored, 0}), 0) << "the first in list order";
    EXPECT_EQ(m_pBar->m_pProfileCombo->count(), 2);
    EXPECT_EQ(m_pBar->m_pProfileLabel->text(), QStringLiteral("Profile (2):"));
}

TEST_F(RawModuleProfilesTest, NoSeriesNoCameraProfileAndNoPathOutOfTheFolder)
{
    // SetUp() made a series; without one there is no camera to name a profile after, and the scan
    // does not even create the data folder.
    m_Series.reset();
    Load();
    EXPECT_TRUE(m_pBar->m_aProfiles.empty());
    EXPECT_EQ(m_pBar->m_iAutoProfileIndex, -1);
    EXPECT_FALSE(QDir(CRawModuleProfile::ProjectDataFolder()).exists());

    // Only a plain name is written.
    CRawModuleProfile escaping = Profile(QStringLiteral("../../Escaped"), 0, QStringLiteral("x"));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(escaping.Write());
    ::testing::internal::GetCapturedStdout();
    // From "ProjectData/Camera Profiles" the name's two steps up would lead to the folder that
    // holds ProjectData, which is where the file would turn up.
    EXPECT_FALSE(QFile::exists(m_Home.path() + QStringLiteral("/Escaped.prf")));
}

TEST_F(RawModuleProfilesTest, AllUserNamesTakenThenOneFreedByDelete)
{
    const QString user = CRawModuleProfile::UserProfilesFolder();
    // Takes UserProfile0 to UserProfile249, all the names the bar hands out. With none left,
    // m_strNextUserFile is empty and both add buttons just show the message.
    for (int n = 0; n < 250; ++n)
        WriteProfile(QStringLiteral("UserProfile%1").arg(n), 1, QStringLiteral("P%1").arg(n));
    Load();
    EXPECT_TRUE(m_pBar->m_strNextUserFile.isEmpty());
    ::testing::internal::CaptureStdout();
    m_pBar->m_pAddUserProfileButton->click();
    // The values are unchanged, which leaves this button disabled, and click() does nothing on a
    // disabled button.
    m_pBar->m_pAddUserProfileExtButton->setEnabled(true);
    m_pBar->m_pAddUserProfileExtButton->click();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    for (const auto &run : m_Runner.m_Runs)
        EXPECT_EQ(run.text, QStringLiteral("Es können keine weiteren User Profile hinzugefügt werden."));
    EXPECT_EQ(Files(user).size(), 250);

    // Answers the question whether to delete; it must be queued first, since DeleteProfile() opens
    // the dialog itself.
    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    m_pBar->DeleteProfile(ComboIndexOf(QStringLiteral("UserProfile3"), 1));
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(user + QStringLiteral("/UserProfile3.prf")));
    // The number that became free is offered again, without a new scan.
    EXPECT_EQ(m_pBar->m_strNextUserFile, QStringLiteral("UserProfile3.prf"));

    m_Runner.Then(Type(QStringLiteral("Three again"), QStringLiteral("OK")));
    ::testing::internal::CaptureStdout();
    m_pBar->AddUserProfile(false);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("/UserProfile3.prf")));
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentText(), QStringLiteral("Three again"));
}

TEST_F(RawModuleProfilesTest, ComboOrderSeparatorAndContextMenu)
{
    // The shown names sort opposite to the file names, so the order expected below shows that the
    // combo box sorts by the former.
    WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("b second"));
    WriteProfile(QStringLiteral("UserProfile1"), 1, QStringLiteral("A first"));
    m_Series.reset(); // user profiles only
    Load();
    EXPECT_EQ(ComboTexts(), (QStringList{QStringLiteral("A first"), QStringLiteral("b second")}));
    // 0 and 1 are taken, so 2 is the next free number.
    EXPECT_EQ(m_pBar->m_strNextUserFile, QStringLiteral("UserProfile2.prf"));

    SetCamera(QStringLiteral("Canon"), QStringLiteral("EOS 5D"), 100);
    Load();
    EXPECT_EQ(ComboTexts(), (QStringList{QStringLiteral("A first"), QStringLiteral("b second"), QStringLiteral("--"),
                                         kCamera}));
    // Two user profiles at 0 and 1 and the separator at 2 put the camera's profile at 3. The
    // separator counts as an index of its own.
    EXPECT_EQ(m_pBar->m_iAutoProfileIndex, 3);

    // Camera profiles only: no separator.
    QDir(CRawModuleProfile::UserProfilesFolder()).removeRecursively();
    Load();
    EXPECT_EQ(ComboTexts(), QStringList{kCamera});

    // The menu on the current item offers only the new name.
    WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("Mine"));
    Load();
    Select(ComboIndexOf(QStringLiteral("UserProfile0"), 1));
    CRecordingMenuRunner menus;
    // Raises the signal directly, so no mouse event is needed; the recording runner stands in for
    // the popup.
    m_pBar->m_pProfileCombo->SigContextMenu(m_pBar->m_pProfileCombo->currentIndex(), QPoint(100, 100));
    EXPECT_EQ(menus.m_Enabled, (QMap<QString, bool>{{QStringLiteral("Auswählen"), false},
                                                     {QStringLiteral("Umbennen"), true},
                                                     {QStringLiteral("Löschen"), false}}));
    // On another item "Auswählen" selects it.
    menus.m_strChoose = QStringLiteral("Auswählen");
    const int cameraIndex = ComboIndexOf(kCamera, 0);
    ::testing::internal::CaptureStdout();
    m_pBar->m_pProfileCombo->SigContextMenu(cameraIndex, QPoint(100, 100));
    ::testing::internal::GetCapturedStdout();
    // Deleting is offered here because this item was not the current one when the menu opened.
    EXPECT_TRUE(menus.m_Enabled.value(QStringLiteral("Löschen")));
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentIndex(), cameraIndex);
}

TEST_F(RawModuleProfilesTest, RenameKeepsFileAndHashAndAppliesTheStoredValuesAgain)
{
    const QString path = WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("Old"));
    Load();
    Select(ComboIndexOf(QStringLiteral("UserProfile0"), 1));
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f); // modified, not saved
    // Taken after the selection, which applies the profile too, so that the check below counts the
    // rename alone.
    const int applied = m_iApplied;

    m_Runner.Then(Type(QStringLiteral("New"), QStringLiteral("OK")));
    ::testing::internal::CaptureStdout();
    m_pBar->RenameProfile(m_pBar->m_pProfileCombo->currentIndex());
    ::testing::internal::GetCapturedStdout();
    // Opened after the rename, so it shows what is now on disk. The hash is the old one because
    // the file name it is taken from has not changed.
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("New"));
    EXPECT_EQ(file.value(QStringLiteral("Header/strHash")).toString(),
              CRawModuleProfile::CalcHash(QStringLiteral("UserProfile0.prf")));
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentText(), QStringLiteral("New"));
    EXPECT_EQ(m_iApplied, applied + 1);
    EXPECT_TRUE(m_Module->m_CurrentData.HasSameValues(m_Module->m_DefaultData)) << "the stored values again";

    // Cancelled: nothing changes.
    m_Runner.Then(Type(QStringLiteral("Other"), QStringLiteral("Abbrechen")));
    m_pBar->RenameProfile(m_pBar->m_pProfileCombo->currentIndex());
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentText(), QStringLiteral("New"));
}

TEST_F(RawModuleProfilesTest, AddStartsFromTheDefaultsOrFromTheCurrentValues)
{
    Load();
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f);
    // Kept as a copy because each add below applies a profile and so overwrites the module's
    // current values.
    const SRawModuleData modified = m_Module->m_CurrentData;
    QSignalSpy updates(m_pBar, &CRawModuleProfileControls::SigUpdate);

    struct SCase
    {
        GUI::CPushButton *button;
        const char *file;
        // True if the new profile takes over the current values, false if it starts from the
        // defaults.
        bool keepsValues;
    };
    // The order decides the file names: each add takes the lowest free number, so the first case
    // gets UserProfile0 and the second UserProfile1.
    for (const SCase &c : {SCase{m_pBar->m_pAddUserProfileExtButton, "UserProfile0", true},
                           SCase{m_pBar->m_pAddUserProfileButton, "UserProfile1", false}}) {
        m_Module->m_CurrentData = modified;
        // Enabled by hand because UpdateButtons() has not run since the values changed.
        m_pBar->m_pAddUserProfileExtButton->setEnabled(true);
        m_Runner.Then(Type(QStringLiteral("Mine %1").arg(c.file), QStringLiteral("OK")));
        ::testing::internal::CaptureStdout();
        c.button->click();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_pBar->m_sCurrentProfile.strFile, QLatin1String(c.file));
        // The modified values differ from the defaults, so exactly one of these two comparisons
        // holds in each case.
        EXPECT_EQ(m_Module->m_CurrentData.HasSameValues(modified), c.keepsValues) << c.file;
        EXPECT_EQ(m_Module->m_CurrentData.HasSameValues(m_Module->m_DefaultData), !c.keepsValues) << c.file;
        EXPECT_EQ(m_pBar->m_sCurrentProfile.sData.strHash,
                  CRawModuleProfile::CalcHash(QLatin1String(c.file) + QStringLiteral(".prf")));
    }
    // One signal for each added profile.
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);
    // Read back from the files.
    Load();
    EXPECT_GE(m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile0"), 1}), 0);
    EXPECT_GE(m_pBar->FindProfile(SDesc{QStringLiteral("UserProfile1"), 1}), 0);

    // The default name cleared: nothing added.
    m_Runner.Then(Type(QString(), QStringLiteral("OK")));
    m_pBar->AddUserProfile(false);
    EXPECT_EQ(Files(CRawModuleProfile::UserProfilesFolder()).size(), 2);
}

TEST_F(RawModuleProfilesTest, ButtonsFollowTheComparisons)
{
    Load();
    // The button states are worked out in this call, so it is repeated after each change below.
    m_pBar->UpdateButtons();
    EXPECT_FALSE(m_pBar->m_pAutoProfileButton->isEnabled()) << "nothing selected";
    EXPECT_TRUE(m_pBar->m_pAddUserProfileButton->isEnabled());
    m_pBar->OnSetAutoProfile();
    EXPECT_EQ(m_pBar->m_pProfileCombo->currentIndex(), m_pBar->m_iAutoProfileIndex);
    m_pBar->UpdateButtons();
    EXPECT_FALSE(m_pBar->m_pAutoProfileButton->isEnabled()) << "the camera profile is current";
    EXPECT_FALSE(m_pBar->m_pSaveProfileButton->isEnabled());
    EXPECT_FALSE(m_pBar->m_pResetToDefaultsButton->isEnabled());

    // The camera's profile holds the default values, so one changed value differs from the profile
    // and from the defaults at once and enables saving, both resets and the add button that keeps
    // the values.
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f);
    m_pBar->UpdateButtons();
    EXPECT_TRUE(m_pBar->m_pSaveProfileButton->isEnabled());
    EXPECT_TRUE(m_pBar->m_pResetToProfileButton->isEnabled());
    EXPECT_TRUE(m_pBar->m_pResetToDefaultsButton->isEnabled());
    EXPECT_TRUE(m_pBar->m_pAddUserProfileExtButton->isEnabled());

    // A user profile current: the camera's is elsewhere; then an image of a
    // camera whose profile is not listed.
    WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("Mine"));
    Load();
    Select(ComboIndexOf(QStringLiteral("UserProfile0"), 1));
    m_pBar->UpdateButtons();
    EXPECT_TRUE(m_pBar->m_pAutoProfileButton->isEnabled());
    SetCamera(QStringLiteral("Nikon"), QStringLiteral("D800"), 200);
    // Refills the combo box from the profiles already listed. Load() would write a profile for the
    // Nikon first, and the state under test, a camera without a listed profile, could not be
    // reached.
    m_pBar->FillCombo();
    Select(ComboIndexOf(QStringLiteral("UserProfile0"), 1));
    m_pBar->UpdateButtons();
    EXPECT_EQ(m_pBar->m_iAutoProfileIndex, -1);
    EXPECT_FALSE(m_pBar->m_pAutoProfileButton->isEnabled());
}

TEST_F(RawModuleProfilesTest, ClosingAsksOnlyForAChangedCurrentProfile)
{
    Load();
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f);
    m_pBar->AskSaveProfile(); // no profile current
    // Applies the camera profile's values over the 0.75 set above, so the next call finds nothing
    // to save.
    m_pBar->OnSetAutoProfile();
    m_pBar->AskSaveProfile(); // values equal the profile's
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    // Now a profile is current and the values differ from it, the one combination here that leads
    // to the question.
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f);
    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    m_pBar->AskSaveProfile();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].text, QStringLiteral("Soll das Profil gespeichert werden?"));
    Load();
    // Index 0 is the camera's profile, as there are no user profiles. The value was read from the
    // file again, so it was really saved.
    EXPECT_FLOAT_EQ(m_pBar->m_aProfiles[0].sData.GetFloat(SRawModuleData::eEXPOSE_CONTRAST), 0.75f);
}

TEST_F(RawModuleProfilesTest, FailedWritesAreReportedAndChangeNothing)
{
    const QString user = CRawModuleProfile::UserProfilesFolder();
    const QString path = WriteProfile(QStringLiteral("UserProfile0"), 1, QStringLiteral("Mine"));
    Load();
    Select(ComboIndexOf(QStringLiteral("UserProfile0"), 1));
    // The file turns into a folder: it cannot be replaced any more.
    QFile::remove(path);
    // Creates a folder under the profile's exact path, which makes the write fail without any
    // change of permissions.
    QDir().mkpath(path);
    m_Module->m_CurrentData.SetFloat(SRawModuleData::eEXPOSE_CONTRAST, 0.75f);
    const int applied = m_iApplied;

    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    // Enabled by hand, since UpdateButtons() has not run since the value changed and a disabled
    // button ignores click().
    m_pBar->m_pSaveProfileButton->setEnabled(true);
    m_pBar->m_pSaveProfileButton->click();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2) << "the question, then the failure";
    EXPECT_TRUE(m_Runner.m_Runs[1].text.contains(path));
    EXPECT_EQ(m_iApplied, applied) << "the values stay as the user set them";
    EXPECT_FLOAT_EQ(m_Module->m_CurrentData.GetFloat(SRawModuleData::eEXPOSE_CONTRAST), 0.75f);
    m_pBar->UpdateButtons();
    EXPECT_TRUE(m_pBar->m_pSaveProfileButton->isEnabled()) << "still unsaved";

    // An add whose file cannot be written lists nothing.
    QDir().mkpath(user + QStringLiteral("/UserProfile1.prf"));
    const size_t count = m_pBar->m_aProfiles.size();
    m_Runner.Then(Type(QStringLiteral("New"), QStringLiteral("OK")));
    ::testing::internal::CaptureStdout();
    m_pBar->AddUserProfile(true);
    ::testing::internal::GetCapturedStdout();
    // Two dialogs from the failed save, then the one asking for the name and the one reporting the
    // failure.
    EXPECT_EQ(m_Runner.m_Runs.size(), 4);
    EXPECT_EQ(m_pBar->m_aProfiles.size(), count);
    // The failed add leaves the former profile current.
    EXPECT_EQ(m_pBar->m_sCurrentProfile.strFile, QStringLiteral("UserProfile0"));
}

} // namespace RawModuleProfiles_test
