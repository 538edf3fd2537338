// The whole RAW dialog over a series of two small exposures with the fake
// development: what an update refreshes and what it leaves alone, the
// resets, the project file, opening and closing with and without the
// hand-over, and the dispatcher's nesting.
#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/RawModuleAeras.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposureSeries.h"
#include "raw/RawModuleHandOver.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleLowerControls.h"
#include "raw/RawModuleProfile.h"
#include "raw/RawModuleProfileControls.h"
#include "tests/raw/RawModuleLabelFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

namespace RawModuleDialog_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

constexpr int kNoiseItem = 6; // slider of eDENOISE_NOISE, 0..1000

// The main window as the dialog sees it: records every hand-over.
class CRecordingServices : public testsupport::CFakeMainWindowServices
{
public:
    CRecordingServices()
    {
        SetRawDevelopmentRunner([this](const SRawModuleData &values) { m_HandedOver.push_back(values); });
    }
    ~CRecordingServices() override { SetRawDevelopmentRunner(nullptr); }
    std::vector<SRawModuleData> m_HandedOver;
};

// The post-processing dock's protection list: kinds 0 to 6.
void FillProtectKinds(QComboBox *combo)
{
    for (int kind = 0; kind <= 6; ++kind)
        combo->addItem(QStringLiteral("Kind %1").arg(kind), kind);
}

bool SameValueBlock(const SRawModuleValueBlock &a, const SRawModuleValueBlock &b)
{
    return std::memcmp(&a, &b, sizeof(SRawModuleValueBlock)) == 0;
}

class RawModuleDialogTest : public rawlabeltest::RawModuleLabelTest
{
protected:
    void SetUp() override
    {
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        RawModuleLabelTest::SetUp();
        ASSERT_TRUE(m_Home.isValid());
        CRawModuleProfile::SetHomeFolder(m_Home.path());
        // Questions are shown, so the scripted runner answers them.
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true);
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), true);
        SetProtectMaskListFiller(&FillProtectKinds);
        CExposure *master = Add(QStringLiteral("a.cr2"));
        master->m_bMaster = true;
        master->m_strMake = QStringLiteral("Canon");
        master->m_strModel = QStringLiteral("EOS 5D");
        master->m_iISO = 100;
        m_pSeries->m_pMaster = master;
        Add(QStringLiteral("b.cr2"));
        m_pSeries->m_iWidth = 128;
        m_pSeries->m_iHeight = 32;
        // The whole dialog in place of the fixture's core.
        m_Module.reset();
        ::testing::internal::CaptureStdout();
        m_Module = std::make_unique<CRawModule>();
        ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        ::testing::internal::CaptureStdout();
        RawModuleLabelTest::TearDown();
        ::testing::internal::GetCapturedStdout();
        SetProtectMaskListFiller(nullptr);
        CRawModuleProfile::SetHomeFolder(QString());
        m_Screen.reset();
    }

    CExposure *Add(const QString &name)
    {
        CExposure *exposure = AddExposure(64, 16);
        exposure->m_strFileName = name;
        return exposure;
    }
    CRawModule &Dialog() { return *m_Module; }
    CRawModuleProtectAera &Protect() { return *Dialog().ProtectAera(); }
    CRawModuleSlider *Noise() const
    {
        return dynamic_cast<CRawModuleSlider *>(m_Module->Controls()->FindControl(kNoiseItem));
    }
    bool ApplyEnabled() const { return m_Module->LowerControls()->m_pApplyButton->isEnabled(); }

    // Every development the open dialog asked for has run.
    bool Settled()
    {
        return ProcessUntil([this] {
            if (g_pRawModuleCalcThread || Dialog().PreviewImage()->IsCalcRequested())
                return false;
            for (int i = 0; i < Dialog().ExposureStrip()->Count(); ++i)
                if (Dialog().ExposureStrip()->Tile(i)->Label()->IsCalcRequested())
                    return false;
            return true;
        });
    }

    // Runs Show with `whileOpen` as the user's part; true when handed over.
    bool ShowWith(CScriptedDialogRunner::Answer whileOpen)
    {
        m_Runner.Then(std::move(whileOpen));
        ::testing::internal::CaptureStdout();
        const bool result = Dialog().Show();
        ::testing::internal::GetCapturedStdout();
        return result;
    }

    QString DataFolder() const { return m_Data.path(); }
    QString IniPath() const { return m_Data.path() + QStringLiteral("/RawModule/RawModule.ini"); }
    void WriteIni(const QVariantMap &values)
    {
        QDir().mkpath(m_Data.path() + QStringLiteral("/RawModule"));
        QSettings ini(IniPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
    }
    void Load()
    {
        ::testing::internal::CaptureStdout();
        Dialog().LoadProject(nullptr, DataFolder());
        ::testing::internal::GetCapturedStdout();
    }
    bool Save()
    {
        ::testing::internal::CaptureStdout();
        const bool saved = Dialog().SaveProject(nullptr, DataFolder());
        ::testing::internal::GetCapturedStdout();
        return saved;
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    QTemporaryDir m_Home;
    QTemporaryDir m_Data;
    testsupport::COptionValues m_Options;
    CRecordingServices m_Services;
    CScriptedDialogRunner m_Runner;
};
} // namespace

// An update without its bits (or with an unknown one only) still brings the
// buttons, the protection fields and the options in line, but develops
// nothing and reloads no control.
TEST_F(RawModuleDialogTest, UpdateWithoutBitsRefreshesButDevelopsNothing)
{
    for (const quint32 flags : {0u, 8u}) {
        SCOPED_TRACE(flags);
        ShowWith([&](QDialog &) {
            ASSERT_TRUE(Settled());
            const int developments = m_Fake.started;
            ASSERT_TRUE(Noise());
            const int shownNoise = Noise()->GetValue();

            Dialog().m_CurrentData.SetFloat(SRawModuleData::eDENOISE_NOISE, 0.5f);
            Protect().iType = 0;
            Protect().bShow = true; // checked while no kind is chosen
            Protect().fSoften = 0.7f;
            Dialog().OptionsAera()->m_bPreviewMode = false;
            ASSERT_FALSE(ApplyEnabled());
            Dialog().OnUpdate(flags);

            EXPECT_TRUE(ApplyEnabled());
            EXPECT_EQ(Dialog().m_CurrentData.iMaskShow, 0);
            EXPECT_FLOAT_EQ(Dialog().m_CurrentData.fMaskSoftness, 0.05f);
            EXPECT_FALSE(Dialog().OptionsAera()->PreviewModeButton()->isChecked());
            EXPECT_EQ(Noise()->GetValue(), shownNoise) << "no reload";
            EXPECT_FALSE(Dialog().PreviewImage()->IsCalcRequested());
            for (int i = 0; i < Dialog().ExposureStrip()->Count(); ++i)
                EXPECT_FALSE(Dialog().ExposureStrip()->Tile(i)->Label()->IsCalcRequested());
            ASSERT_TRUE(Settled());
            EXPECT_EQ(m_Fake.started, developments);

            // The reload bit alone brings the control along.
            Dialog().OnUpdate(RAW_UPDATE_CONTROLS);
            EXPECT_EQ(Noise()->GetValue(), 500);
            Dialog().OnClose();
        });
    }
}

TEST_F(RawModuleDialogTest, ResetToDefaultsAsksFirst)
{
    Dialog().m_CurrentData.SetFloat(SRawModuleData::eDENOISE_NOISE, 0.5f);
    Protect().iType = 2;
    const SRawModuleData changed = Dialog().m_CurrentData;

    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    Dialog().OnResetToDefaults();
    EXPECT_TRUE(SameValueBlock(Dialog().m_CurrentData, changed));

    m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    ::testing::internal::CaptureStdout();
    Dialog().OnResetToDefaults();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Dialog().m_CurrentData.HasSameValues(Dialog().m_DefaultData));
    EXPECT_FALSE(ApplyEnabled()) << "nothing to apply while the values are the defaults";
    // The protection is the protect area's own: written back, not reset.
    EXPECT_EQ(Dialog().m_CurrentData.iMaskKind, 2);
    EXPECT_EQ(Protect().iType, 2);
}

// RawModule.ini: which versions are read, and what a missing key gives.
TEST_F(RawModuleDialogTest, ProjectFileVersionsAndDefaults)
{
    struct SCase
    {
        const char *why;
        int major;
        int minor;
        bool withSoften;
        bool read;
        float soften;
    };
    const SCase cases[] = {
        {"a later major version is ignored", 2, 0, true, false, 0.05f},
        {"the minor version is not tested", 1, 7, true, true, 0.3f},
        {"no softness key reads as the boolean true: 1.0", 1, 0, false, true, 1.0f},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(IniPath());
        QVariantMap values{{QStringLiteral("VersionMajor"), c.major},
                           {QStringLiteral("VersionMinor"), c.minor},
                           {QStringLiteral("HistogrammAera/HDRCollapsible::IsOpened()"), true},
                           {QStringLiteral("ProtectAera/SData/iType"), 4},
                           {QStringLiteral("ProtectAera/SData/bShow"), true}};
        if (c.withSoften)
            values.insert(QStringLiteral("ProtectAera/SData/fSoften"), 0.3);
        WriteIni(values);
        Load();
        EXPECT_EQ(Dialog().HistogrammAera()->isExpanded(), c.read);
        EXPECT_TRUE(Dialog().OptionsAera()->isExpanded()) << "missing key: open";
        EXPECT_EQ(Protect().iType, c.read ? 4 : 0);
        EXPECT_EQ(Protect().bShow, c.read);
        EXPECT_FLOAT_EQ(Protect().fSoften, c.soften);
    }

    // A FIFO in the file's place (a shared project may hold one) would hold
    // the GUI thread: it reads as no file, the cleared state stays.
    QFile::remove(IniPath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(IniPath()).constData(), 0600), 0);
    Load();
    EXPECT_TRUE(Dialog().OptionsAera()->isExpanded());
    EXPECT_EQ(Protect().iType, 0);
}

TEST_F(RawModuleDialogTest, SavingLeavesOnlyItsFileAndRoundTrips)
{
    QDir().mkpath(DataFolder() + QStringLiteral("/RawModule"));
    QFile stray(DataFolder() + QStringLiteral("/RawModule/old.dat"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    Dialog().InformationAera()->setExpanded(true);
    Protect().iType = 3;
    Protect().bShow = true;
    Protect().fSoften = 0.25f;

    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    EXPECT_EQ(QDir(DataFolder() + QStringLiteral("/RawModule")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("RawModule.ini")});
    QSettings ini(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("VersionMajor")).toInt(), 1);
    EXPECT_EQ(ini.value(QStringLiteral("VersionMinor")).toInt(), 0);

    Dialog().Clear();
    EXPECT_EQ(Protect().iType, 0);
    Load();
    EXPECT_TRUE(Dialog().InformationAera()->isExpanded());
    EXPECT_EQ(Protect().iType, 3);
    EXPECT_TRUE(Protect().bShow);
    EXPECT_FLOAT_EQ(Protect().fSoften, 0.25f);
}

// A sub-folder that cannot be made, or a file that cannot be written, is
// the project's failure, not a silent skip; the folder's other files go
// only once the new file is in place.
TEST_F(RawModuleDialogTest, SaveReportsWhatItCannotWrite)
{
    QFile blocker(DataFolder() + QStringLiteral("/RawModule"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Save());

    ASSERT_TRUE(blocker.remove());
    // A folder where the file belongs: nothing can replace it.
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    QFile kept(DataFolder() + QStringLiteral("/RawModule/other.dat"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    EXPECT_FALSE(Save());
    EXPECT_TRUE(kept.exists());
}

TEST_F(RawModuleDialogTest, ShowNeedsASeriesWithAnImage)
{
    g_pCurrentExposureSeries = nullptr;
    EXPECT_FALSE(Dialog().Show());
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << "no dialog";
    EXPECT_TRUE(m_Services.m_HandedOver.empty());
}

TEST_F(RawModuleDialogTest, AcceptedHandsTheValueBlockOver)
{
    SRawModuleData expected;
    const bool handedOver = ShowWith([&](QDialog &) {
        ASSERT_TRUE(Settled());
        Dialog().m_CurrentData.SetFloat(SRawModuleData::eDENOISE_NOISE, 0.5f);
        Protect().iType = 5;
        Protect().bShow = true;
        Protect().fSoften = 0.4f;
        Dialog().OnUpdate(0);
        expected = Dialog().m_CurrentData;
        Dialog().OnFinish();
    });
    EXPECT_TRUE(handedOver);
    ASSERT_EQ(m_Services.m_HandedOver.size(), 1u);
    EXPECT_TRUE(SameValueBlock(m_Services.m_HandedOver[0], expected)) << "all 106 words";
    EXPECT_EQ(m_Services.m_HandedOver[0].iMaskKind, 5);
    // Closed: the images are let go, the strip is empty.
    EXPECT_EQ(Dialog().ExposureStrip()->Count(), 0);
}

TEST_F(RawModuleDialogTest, RejectedChangesGiveWayToTheCameraProfile)
{
    const auto changeAndClose = [&](QDialog &) {
        ASSERT_TRUE(Settled());
        Dialog().m_CurrentData.SetFloat(SRawModuleData::eDENOISE_NOISE, 0.5f);
        Dialog().OnClose();
    };
    EXPECT_FALSE(ShowWith(changeAndClose));
    EXPECT_TRUE(m_Services.m_HandedOver.empty());
    float seen = -1.0f;
    // A close while the preview still develops is refused (the worker
    // writes into the dialog's buffers), so each look closes once it settled.
    const auto lookAndClose = [&](QDialog &) {
        ASSERT_TRUE(Settled());
        seen = Dialog().m_CurrentData.GetFloat(SRawModuleData::eDENOISE_NOISE);
        Dialog().OnClose();
    };
    ShowWith(lookAndClose);
    EXPECT_FLOAT_EQ(seen, Dialog().m_DefaultData.GetFloat(SRawModuleData::eDENOISE_NOISE))
        << "the camera profile holds the defaults";

    // No camera profile can be written: the changed values stay.
    QFile blocker(m_Home.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CRawModuleProfile::SetHomeFolder(blocker.fileName());
    m_Runner.Then(CScriptedDialogRunner::Close()); // the profile write's notice
    EXPECT_FALSE(ShowWith(changeAndClose));
    m_Runner.Then(CScriptedDialogRunner::Close());
    ShowWith(lookAndClose);
    EXPECT_EQ(Dialog().ProfileControls()->m_iAutoProfileIndex, -1);
    EXPECT_FLOAT_EQ(seen, 0.5f);
}

TEST_F(RawModuleDialogTest, RejectIsIgnoredWhileTheInputIsLocked)
{
    bool openWhileLocked = false;
    ShowWith([&](QDialog &dialog) {
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(Dialog().LockInput(nullptr)); // as a running development does
        Dialog().reject();
        openWhileLocked = dialog.isVisible();
        Dialog().UnlockInput();
        Dialog().reject();
    });
    EXPECT_TRUE(openWhileLocked);
    EXPECT_FALSE(Dialog().isVisible());
}

// A protection kind from a project reaches the combo box through the
// update, which the combo's own signal enters again; the nesting ends and
// leaves the state one update gives.
TEST_F(RawModuleDialogTest, ProtectKindFromAProjectEndsTheNesting)
{
    WriteIni({{QStringLiteral("VersionMajor"), 1},
              {QStringLiteral("VersionMinor"), 0},
              {QStringLiteral("ProtectAera/SData/iType"), 5},
              {QStringLiteral("ProtectAera/SData/bShow"), true},
              {QStringLiteral("ProtectAera/SData/fSoften"), 0.5}});
    Load();
    ASSERT_EQ(Protect().iType, 5);
    Dialog().ResetDeepestUpdate();
    ::testing::internal::CaptureStdout();
    Dialog().OnUpdate(RAW_UPDATE_ALL);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Protect().EffectCombo()->currentData().toInt(), 5);
    EXPECT_GE(Dialog().DeepestUpdate(), 2) << "the combo announced the kind";
    EXPECT_LE(Dialog().DeepestUpdate(), 3);
    EXPECT_EQ(Dialog().UpdateDepth(), 0);
    const SRawModuleData once = Dialog().m_CurrentData;
    EXPECT_EQ(once.iMaskKind, 5);
    EXPECT_EQ(once.iMaskShow, 1);
    EXPECT_FLOAT_EQ(once.fMaskSoftness, 0.5f);

    Dialog().ResetDeepestUpdate();
    ::testing::internal::CaptureStdout();
    Dialog().OnUpdate(RAW_UPDATE_ALL);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Dialog().DeepestUpdate(), 1) << "nothing left to announce";
    EXPECT_TRUE(SameValueBlock(Dialog().m_CurrentData, once));
}

TEST_F(RawModuleDialogTest, SizedByTheScreenInThreeColumns)
{
    const QRect screen = AvailableScreenRect();
    EXPECT_EQ(Dialog().width(), int(float(screen.width()) * 0.9f));
    EXPECT_EQ(Dialog().height(), int(float(screen.height()) * 0.9f));
    EXPECT_EQ(Dialog().Controls()->width(), RawModuleStripWidth());
    EXPECT_EQ(Dialog().ExposureStrip()->width(), 270);
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Raw Adjust Window"));
}

} // namespace RawModuleDialog_test
