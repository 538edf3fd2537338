// The plug-in export buttons (which show for which hand-over, what their
// clicks ask of the main window, the cancel leaving without a question) and
// the web animation area (the JPEG quality from the slider, title and author
// handed on as typed).
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QGroupBox>

namespace ExportArea_test
{
namespace
{
using ExportArea = DockArea;

// Names the buttons whose own hidden flag is off, in a fixed order. The trailing blank is trimmed,
// so the PS button alone gives "PS" and no button at all gives an empty string.
QString ShownButtons(const HDRPostProcessingDockWidget &dock)
{
    QString shown;
    if (!dock.m_pExportLRButton->isHidden())
        shown += QStringLiteral("LR ");
    if (!dock.m_pExportPSButton->isHidden())
        shown += QStringLiteral("PS ");
    if (!dock.m_pExportPSEButton->isHidden())
        shown += QStringLiteral("PSE ");
    if (!dock.m_pExportCancelButton->isHidden())
        shown += QStringLiteral("Cancel");
    return shown.trimmed();
}

TEST_F(ExportArea, ButtonsFollowTheHandOverExactly)
{
    EXPECT_EQ(ShownButtons(*m_pDock), QString()) << "started without a hand-over";
    // One dock through all rows: each call also hides what the one before
    // showed.
    const struct
    {
        const char *application;
        const char *type;
        const char *shown;
        const char *why;
    } cases[] = {
        {"Photoshop Elements", "", "PSE", "only the matching host's button"},
        {"Photoshop", "FILTER", "PS Cancel", "the filter mode adds the cancel"},
        {"photoshop", "filter", "", "letter case counts"},
        {"Lightroom", "AUTOMATION", "LR", "another type hides the cancel"},
        {"GIMP", "FILTER", "Cancel", "an unknown host shows no export"},
        {"none", "", "", "a new project"},
    };
    for (const auto &c : cases)
    {
        // Both texts are compared exactly. After "Photoshop" with "FILTER" shows PS and Cancel,
        // the lower-case pair must hide both again.
        m_pDock->setPluginMode(QString::fromUtf8(c.application), QString::fromUtf8(c.type));
        EXPECT_EQ(ShownButtons(*m_pDock), QString::fromLatin1(c.shown)) << c.why;
    }
}

TEST_F(ExportArea, ExportButtonsSendTheResultBackToTheRecordedHost)
{
    // click() also works on hidden buttons, and these are hidden without a hand-over. All three
    // lead to the same call, so the recorded name does not depend on the button.
    for (GUI::CPushButton *button : {m_pDock->m_pExportLRButton, m_pDock->m_pExportPSButton, m_pDock->m_pExportPSEButton})
        button->click();
    EXPECT_EQ(m_Host.Names(), QStringList(3, QStringLiteral("exportToSourceApplication")));
}

TEST_F(ExportArea, CancelTurnsTheQuestionsOffBeforeLeaving)
{
    // Starts from 1 so that the change to 0 can be seen.
    MP_UI_SetConfirmDialogs(1);
    // -1 is neither setting, so the test fails if the exit is never asked for.
    int confirmAtExit = -1;
    // Reads the setting at the moment of the exit call. A check after the click could not tell
    // whether it was changed before or after leaving.
    m_Host.m_OnExit = [&confirmAtExit] { confirmAtExit = MP_UI_GetConfirmDialogs(); };
    m_pDock->m_pExportCancelButton->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"exit"}));
    EXPECT_EQ(confirmAtExit, 0);
    // The setting lives outside the dock, so it is put back for the tests that follow.
    MP_UI_SetConfirmDialogs(1);
}

using WebAnimArea = DockArea;

TEST_F(WebAnimArea, BuiltHiddenWithEmptyTexts)
{
    EXPECT_TRUE(m_pDock->m_pWebAnimGroupBox->isHidden());
    m_pDock->m_pWebAnimSaveButton->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"SaveWebAnimation(80,,)"})) << "default quality; empty title and author";
}

TEST_F(WebAnimArea, QualityIsTheSliderValueForBothExports)
{
    const struct
    {
        int value;
        int quality;
    } cases[] = {{10, 10}, {100, 100}, {50, 50}, {80, 80}};
    m_pDock->m_pWebAnimTitleLineEdit->setText(QStringLiteral("Abend"));
    m_pDock->m_pWebAnimAuthorLineEdit->setText(QStringLiteral("Kim"));
    // Clearing the record in each round leaves just that value's two calls to compare.
    for (const auto &c : cases)
    {
        m_Host.Clear();
        m_pDock->m_pWebAnimQualitySlider->setValueSynced(c.value);
        m_pDock->webAnimSaveButtonClicked();
        m_pDock->webAnimVideoSaveButtonClicked();
        // The calls carry quality, author and title in that order: a slider value of 50 gives
        // "SaveWebAnimation(50,Kim,Abend)" and then the same arguments for ExportVideo.
        EXPECT_EQ(m_Host.Names(), QStringList({QStringLiteral("SaveWebAnimation(%1,Kim,Abend)").arg(c.quality),
                                               QStringLiteral("ExportVideo(%1,Kim,Abend)").arg(c.quality)}))
            << c.value;
    }
}
} // namespace

} // namespace ExportArea_test
