// The RAW development window's options: the read-outs of its button groups,
// the exclusive choices and enable rules, the group states around command
// lines, the operator dock's de-ghosting copy, the panorama flag that only a
// confirmation hands to the engine, and the copy a load takes.
#include "tests/raw/RAWWindowFixture.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/ImageLoader.h"
#include "model/RAWDevelopmentWindowStandIn.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>

#include <vector>

namespace RAWDevelopmentOptions_test
{
namespace
{
TEST_F(RAWWindowTest, ReadOutsTurnButtonGroupsIntoNumbers)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    using Getter = int (HDRRAWDevelopmentWindow::*)() const;
    const struct
    {
        const char *why;
        // Every button that is switched off before the case, not only those it checks afterwards.
        std::vector<QAbstractButton *> group;
        std::vector<QAbstractButton *> checked;
        Getter read;
        int expected;
    } cases[] = {
        {"no image type", {w.m_pImageTypeButton1, w.m_pImageTypeButton3, w.m_pImageTypeButton5, w.m_pImageTypeButton9},
         {}, &HDRRAWDevelopmentWindow::selectedImageType, 0},
        {"the lower image type wins", {w.m_pImageTypeButton1, w.m_pImageTypeButton3, w.m_pImageTypeButton5},
         {w.m_pImageTypeButton5, w.m_pImageTypeButton3}, &HDRRAWDevelopmentWindow::selectedImageType, 3},
        {"no denoise quality reads as high",
         {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3},
         {}, &HDRRAWDevelopmentWindow::denoiseQuality, 1},
        {"the last checked denoise quality wins",
         {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3},
         {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton3}, &HDRRAWDevelopmentWindow::denoiseQuality, 2},
        {"no alignment quality reads as normal",
         {w.m_pAlignmentQualityButton1, w.m_pAlignmentQualityButton2, w.m_pAlignmentQualityButton3,
          w.m_pAlignmentQualityButton4, w.m_pAlignmentQualityButton5},
         {}, &HDRRAWDevelopmentWindow::alignmentQuality, 1},
    };
    for (const auto &c : cases)
    {
        // The cases share one window, so the choice of the case before has to be cleared first.
        for (QAbstractButton *button : c.group)
            button->setChecked(false);
        // setChecked sends toggled but not clicked, so rules that hang on a click do not run here.
        // In the second case button 5 is checked before button 3 and the read-out is still 3.
        for (QAbstractButton *button : c.checked)
            button->setChecked(true);
        // The brackets around the member pointer are needed, because a call binds tighter than the
        // pointer access.
        EXPECT_EQ((w.*c.read)(), c.expected) << c.why;
    }
}

TEST_F(RAWWindowTest, ImageTypeAndDenoiseQualityAreExclusiveChoices)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // click() changes the button and also sends clicked, as a user's press does, so the window's
    // own rules for the group take part.
    w.m_pImageTypeButton4->click();
    w.m_pImageTypeButton2->click();
    EXPECT_EQ(w.selectedImageType(), 2);
    EXPECT_FALSE(w.m_pImageTypeButton4->isChecked());
    // The checked type clicked again: no type at all.
    w.m_pImageTypeButton2->click();
    EXPECT_EQ(w.selectedImageType(), 0);

    // The read-out is not the button's number here: button 3 reads as 2, while image type button 2
    // reads as 2.
    w.m_pDenoiseQualityButton3->click();
    EXPECT_EQ(w.denoiseQuality(), 2);
    // The number alone would not show this: with buttons 1 and 3 both checked the read-out is 2 as
    // well. That is why the buttons are looked at one by one, here and after the second click.
    EXPECT_FALSE(w.m_pDenoiseQualityButton1->isChecked());
    // The checked quality clicked again stays the one quality.
    w.m_pDenoiseQualityButton3->click();
    EXPECT_TRUE(w.m_pDenoiseQualityButton3->isChecked());
    EXPECT_FALSE(w.m_pDenoiseQualityButton1->isChecked());
    EXPECT_FALSE(w.m_pDenoiseQualityButton2->isChecked());
}

TEST_F(RAWWindowTest, GeneticSearchAndLocalMethodFollowTheirControls)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // No correction chosen after construction: nothing for the genetic search.
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    // A plain setChecked is enough to move the genetic box, so it follows the state of the
    // correction and not just a click. One correction suffices, and taking it away disables the
    // box again.
    w.m_pAlignmentZoomCheckBox->setChecked(true);
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w.m_pAlignmentZoomCheckBox->setChecked(false);
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());

    // The local method needs the group and the local box.
    w.m_pDeGhostGroupBox->setChecked(true);
    // Unchecked first, so that the next click surely switches the box on. From there the clicks
    // alternate on, off, on.
    w.m_pDeGhostLocalCheckBox->setChecked(false);
    w.m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    w.m_pDeGhostLocalCheckBox->click();
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    w.m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    // The group switched off by its own click, the local box still on.
    w.m_pDeGhostGroupBox->setChecked(false);
    // setChecked on a group box does not send clicked, so the signal is emitted by hand to stand
    // for the user's click.
    emit w.m_pDeGhostGroupBox->clicked(false);
    // The local box keeps its check, which shows that the group alone disabled the method list.
    EXPECT_TRUE(w.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
}

TEST_F(RAWWindowTest, GroupStatesComeBackAsTheLastSaveFoundThem)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // The order matters: the array of expected states further down is matched to these groups by
    // index.
    QGroupBox *const groups[] = {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                                 w.m_pOptimizeGroupBox,   w.m_pAlignmentGroupBox,    w.m_pDeGhostGroupBox};
    // Nothing remembered yet: all six unchecked.
    for (QGroupBox *group : groups)
        group->setChecked(true);
    w.RestoreGroupStates();
    for (QGroupBox *group : groups)
        EXPECT_FALSE(group->isChecked()) << group->title().toStdString();

    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.m_pDenoiseGroupBox->setChecked(true);
    w.SaveGroupStates();
    // One group goes off and another on after the save, so the restore has to correct in both
    // directions.
    w.m_pWhiteBalanceGroupBox->setChecked(false);
    w.m_pOptimizeGroupBox->setChecked(true);
    w.RestoreGroupStates();
    // In the order of the groups: white balance and denoise were on when the states were saved,
    // the other four were off.
    const bool saved[] = {false, true, true, false, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(groups[i]->isChecked(), saved[i]) << groups[i]->title().toStdString();

    // Clearing leaves the remembered states for the next restore.
    w.ClearGroupStates();
    // Had the clearing wiped the memory, this restore would uncheck all six as the first one did,
    // and white balance and denoise would fail.
    w.RestoreGroupStates();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(groups[i]->isChecked(), saved[i]) << groups[i]->title().toStdString();
}

TEST_F(RAWWindowTest, TheDocksDeGhostingArrivesBySliderPositionWithoutGradientButtons)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // Checked beforehand, so that the copy has something to clear.
    for (GUI::CPushButton *button : {w.m_pDeGhostGradientButton1, w.m_pDeGhostGradientButton8})
        button->setChecked(true);
    // Enabled beforehand, so that the copy has to disable it itself.
    w.m_pDeGhostLocalComboBox->setEnabled(true);
    SDeGhostControls dock;
    // Group off with local on is the telling mix: the method list must stay disabled although the
    // local box is checked.
    dock.group = false;
    dock.local = true;
    dock.method = 3;
    dock.intensity = 0.25f;      // 0..200
    dock.sharpness = 1.0f;       // 1..100
    dock.gradient = 0.0f;        // 1..100
    dock.gradientMinimum = 0.5f; // 0..100
    // The numbers are positions between 0 and 1 along each slider's range, so the value is minimum
    // + position * (maximum - minimum). 0.25 on 0..200 gives 50, 1.0 on 1..100 gives 100, 0.0 on
    // 1..100 gives 1 and 0.5 on 0..100 gives 50.
    w.syncDeGhostControls(dock);

    EXPECT_FALSE(w.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(w.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled()) << "the group is off";
    // The intensity lands on the blend slider, and the sharpness on the slider checked next.
    EXPECT_EQ(w.m_pDeGhostBlendSlider->value(), 50);
    EXPECT_EQ(w.m_pDeGhostSlider->value(), 100);
    EXPECT_EQ(w.m_pDeGhostGradientSlider->value(), 1);
    EXPECT_EQ(w.m_pDeGhostGradientMinimumSlider->value(), 50);
    for (GUI::CPushButton *button : {w.m_pDeGhostGradientButton1, w.m_pDeGhostGradientButton8})
        EXPECT_FALSE(button->isChecked());
}

// The engine's panorama flag is the reference: only a confirmation changes
// it, and every showing puts the box back to it.
class RAWWindowConfirmTest : public RAWWindowTest
{
protected:
    // The flag, the counter and the hook all outlive a single test, so each test sets them to a
    // known start.
    void SetUp() override
    {
        RAWWindowTest::SetUp();
        MP_UI_SetDeGhostPanorama(0);
        s_iSyncs = 0;
        SetOperatorDockDeGhostSync([] { ++s_iSyncs; });
    }
    // Undone in reverse: the hook goes first, so nothing is counted any more while the fixture
    // takes itself down.
    void TearDown() override
    {
        SetOperatorDockDeGhostSync(nullptr);
        MP_UI_SetDeGhostPanorama(0);
        RAWWindowTest::TearDown();
    }
    // Static, so that the hook can count without capturing the test object.
    static inline int s_iSyncs = 0;
};

TEST_F(RAWWindowConfirmTest, ClosingWithoutConfirmationLeavesThePanoramaFlag)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    w.close();
    // The box was checked before the close, so a zero here means that closing did not pass it on.
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 0);
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_EQ(closed.count(), 1);

    // The box was left checked at the close; showing reads the flag, which is still 0, and
    // unchecks it.
    w.show();
    EXPECT_FALSE(w.m_pDeGhostPanoramaCheckBox->isChecked()) << "the flag, not the unconfirmed box";
    w.close();
}

TEST_F(RAWWindowConfirmTest, ConfirmingHandsThePanoramaBoxToTheEngineAndCloses)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // The one click has to do everything: hand over the flag, mark the window as confirmed and
    // close it.
    w.m_pConfirmButton->click();

    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 1);
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed.count(), 1);
    // Before the close and once more by it.
    EXPECT_EQ(s_iSyncs, 2);

    // The next showing starts unconfirmed, with the box from the flag.
    w.m_pDeGhostPanoramaCheckBox->setChecked(false);
    // The box was just unchecked by hand while the flag is still 1, so a checked box after this
    // can only come from the flag.
    w.show();
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    w.close();
}

TEST_F(RAWWindowTest, ShowingTakesTheInformationDockAndClosingGivesItBack)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    m_Services.m_strInfoText = QStringLiteral("before");
    w.show();
    // The adjacent literals join into one text with nothing between them, which is why the pieces
    // run into each other.
    EXPECT_EQ(m_Services.m_strInfoText,
              "HDRRAWDevelopmentWindow vornel TopicHDRRAWDevelopmentWindow vornel"
              "HDRRAWDevelopmentWindow AllowScalingHDRRAWDevelopmentWindow Exif-Orientation");
    // Closing puts back the text that stood there when the window was shown, not an empty one.
    w.close();
    EXPECT_EQ(m_Services.m_strInfoText, "before");
}

// The loader's own copy, as the main window's load roads take it.
class CLoaderView : public CImageLoader
{
public:
    using CImageLoader::CImageLoader;
    // Gives the test a read-only look at the settings held inside the loader, without making
    // another copy.
    const SRAWLoadSettings &settings() const { return m_Settings; }
};

TEST_F(RAWWindowTest, ALoadKeepsItsCopyWhileTheControlsChange)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // Set before the window is shown or closed in this test, so these values can reach the loader
    // only if the snapshot reads the controls themselves.
    w.m_pImageTypeButton6->setChecked(true);
    w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
    // Read afresh, not as the last close published it.
    CLoaderView loader(ProgramRAWLoadSettingsWindow().Snapshot());
    EXPECT_EQ(loader.settings().selectedImageType, 6);
    EXPECT_EQ(loader.settings().m_pAlignmentMTBsizeComboBox, 2);
    EXPECT_FALSE(loader.settings().m_pOrientationCheckBox);

    // From here on the controls change after the loader took its copy. The close gives the window
    // its chance to publish them.
    w.show();
    w.m_pOrientationCheckBox->setChecked(true);
    w.m_pScaleSpinBox->setValue(400.0);
    w.m_pShowAgainCheckBox->setChecked(true);
    w.close();

    EXPECT_FALSE(loader.settings().m_pOrientationCheckBox);
    // 100 is the scale at the time of the copy; the 400 entered later must not reach a load that
    // already holds its settings.
    EXPECT_EQ(loader.settings().m_pScaleSpinBox, 100.0);
    // A second snapshot sees all three changes, so the loader's old values come from its own copy
    // and not from changes that were lost.
    const SRAWLoadSettings next = ProgramRAWLoadSettingsWindow().Snapshot();
    EXPECT_TRUE(next.m_pOrientationCheckBox);
    EXPECT_EQ(next.m_pScaleSpinBox, 400.0);
    EXPECT_TRUE(next.m_pShowAgainCheckBox);
}
} // namespace

} // namespace RAWDevelopmentOptions_test
