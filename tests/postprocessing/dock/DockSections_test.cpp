// Dock-wide operations: the filter and loupe sections' open state through
// "collapsibles.ini" (the main window's own store, a real file here), the
// panorama and radius switches with what they recompute, the category row's
// margins on folding, and the information text.
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/SettingsFolder.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QSettings>

namespace DockSections_test
{
namespace
{
// The recording host with the main window's section store behind it.
class CSectionStoreHost : public CWaitWatchingHost
{
public:
    // The three overrides pass on to static functions of the main window, so the dock's requests
    // reach the real file without a window being created.
    void StoreCollapsibleState(const QString &key, bool expanded) override
    {
        HDRMainWindow::StoreCollapsibleState(key, expanded);
    }
    bool HasCollapsibleState(const QString &key) override { return HDRMainWindow::HasCollapsibleState(key); }
    bool LoadCollapsibleState(const QString &key) override { return HDRMainWindow::LoadCollapsibleState(key); }
};

// The slash puts both keys into one group of the ini file. The first belongs to the filter
// section, the second to the loupe.
const char *const kPostProcessKey = "PostProcessingDock/PostProcess";
const char *const kRadarKey = "PostProcessingDock/Radar";

// Builds a dock on top of the real section store. Since that file and the engine flags live
// outside the fixture, they are put back before and after each test.
class DockSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Widgets need an application object, so this comes before the dock is built.
        testsupport::EnsureGuiApplication();
        // A file left by an aborted run would make the first-start test find stored states.
        QFile::remove(IniPath());
        ::testing::internal::CaptureStdout();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        ::testing::internal::GetCapturedStdout();
        m_pDock->currentPostProcessing = &m_Stack;
        m_Host.Clear();
    }
    void TearDown() override
    {
        // The dock goes first, while the host and the stack it points to still exist.
        m_pDock.reset();
        CPostProcessing::SetKnownKernelCheck(nullptr);
        QFile::remove(IniPath());
        // The engine's flags are global and would otherwise carry over into the next test.
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetRadiusDisplay(0);
    }
    static QString IniPath() { return platform::SettingsFilePath(QStringLiteral("collapsibles.ini")); }
    // Adds to an existing file: keys not listed keep the value they had. The settings object
    // writes the file when it goes out of scope, so it is complete on return.
    static void WriteIni(std::initializer_list<std::pair<const char *, bool>> entries)
    {
        QSettings ini(IniPath(), QSettings::IniFormat);
        for (const auto &[key, value] : entries)
            ini.setValue(QString::fromLatin1(key), value);
    }
    HDRCollapsible &FilterSection() { return *m_pDock->m_pPostProcessGroup; }
    HDRCollapsible &LoupeSection() { return *m_pDock->m_pRadarCollapsible; }

    // Members are constructed in this order and destroyed in reverse, so the screen width applies
    // before the dock is built and the dock goes before everything it refers to.
    testsupport::CScreenWidthScope m_Screen{1920};
    CSectionStoreHost m_Host;
    CPostProcessing m_Stack;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

TEST_F(DockSections, FirstStartKeepsTheBuiltStatesAndClosingWritesBoth)
{
    m_pDock->restoreSectionStates();
    EXPECT_TRUE(FilterSection().isExpanded());
    EXPECT_TRUE(LoupeSection().isExpanded());

    LoupeSection().setExpanded(false);
    // Only the loupe was changed, but both sections are written.
    m_pDock->saveSectionStates();
    // Reading the values as strings checks the text that is stored, not just something that
    // converts to a bool.
    QSettings ini(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QString::fromLatin1(kPostProcessKey)).toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value(QString::fromLatin1(kRadarKey)).toString(), QStringLiteral("false"));
}

TEST_F(DockSections, RestoresOnlyTheSectionsTheFileNames)
{
    WriteIni({{kRadarKey, false}});
    FilterSection().setExpanded(false); // whatever it is, the file does not touch it
    m_pDock->restoreSectionStates();
    EXPECT_FALSE(LoupeSection().isExpanded());
    EXPECT_FALSE(FilterSection().isExpanded());

    // Both sections are collapsed at this point, so this also covers expanding from the file.
    WriteIni({{kPostProcessKey, true}, {kRadarKey, true}});
    m_pDock->restoreSectionStates();
    EXPECT_TRUE(LoupeSection().isExpanded());
    EXPECT_TRUE(FilterSection().isExpanded());
}

TEST_F(DockSections, WithoutAMainWindowNothingIsStoredOrRestored)
{
    // Takes the host away, which leaves the dock without a section store.
    MainWindowServices::Install(nullptr);
    LoupeSection().setExpanded(false);
    m_pDock->saveSectionStates();
    EXPECT_FALSE(QFile::exists(IniPath()));
    // The file would expand the loupe if it were read; the section has to stay collapsed.
    WriteIni({{kRadarKey, true}});
    m_pDock->restoreSectionStates();
    EXPECT_FALSE(LoupeSection().isExpanded());
    // Puts the host back, so that the dock is destroyed with one installed.
    MainWindowServices::Install(&m_Host);
}

TEST_F(DockSections, FoldingTheFilterSectionTakesTheCategoryRowsSpacing)
{
    // Spacing and margins start at non-zero values, so the zeros below come from the folding.
    m_pDock->m_pFilterButtonLayout->setSpacing(6);
    m_pDock->m_pFilterButtonLayout->setContentsMargins(4, 3, 2, 1);
    FilterSection().setExpanded(false);
    EXPECT_EQ(m_pDock->m_pFilterButtonLayout->spacing(), 0);
    EXPECT_EQ(m_pDock->m_pFilterButtonLayout->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST_F(DockSections, PanoramaRemergesTheSeriesOnlyWhenThereIsOne)
{
    m_pDock->m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(m_Host.Names(), QStringList({"CalcSeriesHDR(true)"})) << "no series: the engine flag only";

    m_Host.Clear();
    m_Host.m_bHasSeries = true;
    // Clears both flags, so that finding them set below is the work of the second click.
    m_Stack.m_bRecalc = m_Stack.m_bRecalcCurrent = false;
    m_pDock->m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    // The list is compared in order: the series is merged before the update is asked for.
    EXPECT_EQ(m_Host.Names(), QStringList({"CalcSeriesHDR(true)", "updateCurrentPostProcessing"}));
    EXPECT_TRUE(m_Stack.m_bRecalc);
    EXPECT_TRUE(m_Stack.m_bRecalcCurrent);
}

TEST_F(DockSections, RadiusDisplaySetsTheFlagAndRecomputesWithoutPresetCalls)
{
    m_pDock->m_pRadiusDisplayButton->click();
    // Compares with the button rather than with 1, so the check holds whichever state the button
    // starts in.
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), m_pDock->m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));
}

TEST_F(DockSections, InformationTextIsTheSameInEveryState)
{
    QString first;
    m_pDock->infoText(first);
    // The three literals join into one string without separators; the only break is at its end.
    EXPECT_EQ(first, QStringLiteral("HDRPostProcessingDockWidget vornel VERSION_PRO"
                                    "HDRPostProcessingDockWidget RealtimeAnimMode"
                                    "HDRPostProcessingDockWidget PanoramaMode</br>"));
    m_Host.m_bHasSeries = true;
    m_pDock->m_pPanoramaModeCheckBox->click();
    // With no stack attached, infoText() must still work and give the same text.
    m_pDock->currentPostProcessing = nullptr;
    QString second;
    m_pDock->infoText(second);
    EXPECT_EQ(second, first);
}

} // namespace

} // namespace DockSections_test
