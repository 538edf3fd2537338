// The RAW development window: its state after construction, the defaults,
// the exclusive alignment quality with its warning, closing, the record the
// workers copy, and its layout on ordinary and large desktops.
#include "tests/raw/RAWWindowFixture.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/RAWDevelopmentWindowStandIn.h"
#include "raw/WhiteBalanceWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMetaMethod>
#include <QSignalSpy>

namespace RAWDevelopmentWindow_test
{
namespace
{
// Drives the window directly and through MainWindowServices, and checks three views of its state:
// the widgets, the interface other parts call and the settings copy for the load threads. A fresh
// window without rawdev.ini comes from the fixture for each test, so the defaults checked here are
// the starting point of the others. Closing, syncing the de-ghosting and clearing or restoring the
// groups must each renew the settings copy, because the threads do not read widgets. Dialogs are
// answered by the scripted runner, whose answer has to be queued before the click that opens one.
TEST_F(RAWWindowTest, ConstructionLeavesTheDocumentedStateAndPublishesTheWindow)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    EXPECT_EQ(w.windowTitle(), "RAW-Entwicklung vornel");
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w.m_pScaleComboBox->currentText(), "O-Spline");
    EXPECT_FALSE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pColorspaceComboBox->count(), 24);
    EXPECT_EQ(w.m_pColorspaceComboBox->currentText(), "Colorspace Adobe RGB");
    EXPECT_FALSE(w.m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentItem()->text(), "automatisch");
    // A temperature below zero goes with the automatic entry, here and again after
    // defaultClicked().
    EXPECT_LT(w.m_fWhiteBalanceTemperature, 0.0f);
    for (QCheckBox *on : {w.m_pRAWNormalizeCheckBox, w.m_pRAWjpgprvlumCheckBox, w.m_pRAWOptimizeCheckBox})
        EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
    EXPECT_FALSE(w.m_pOrientationCheckBox->isChecked());
    EXPECT_FALSE(w.m_pShowAgainCheckBox->isChecked());
    EXPECT_FALSE(w.m_bConfirmed);
    for (QGroupBox *group : {w.m_pImageTypeGroupBox, w.m_pDenoiseGroupBox, w.m_pOptimizeGroupBox,
                             w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
    {
        // isHidden() asks whether the group itself was hidden. isVisible() would be false for
        // every group here, as the window has not been shown yet.
        EXPECT_TRUE(group->isHidden()) << group->title().toStdString();
        EXPECT_FALSE(group->isChecked()) << group->title().toStdString();
    }
    // The hidden groups' own defaults, which the series reads.
    EXPECT_EQ(w.denoiseQuality(), 0);
    // Both qualities count from 0: denoise button 1 gives 0, alignment button 2 gives 1.
    EXPECT_EQ(w.alignmentQuality(), 1);
    EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
    // 100 is the middle of this slider's range, stored as position 0.5, and not its top.
    EXPECT_EQ(w.m_pDeGhostBlendSlider->value(), 100);
    EXPECT_EQ(w.m_pDeGhostGradientMinimumSlider->value(), 0);
    EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);

    EXPECT_EQ(g_pRAWDevelopmentWindow, &w);
    // Compared as interface pointers, because the interface part of an object with several bases
    // can lie at another address than the object itself.
    EXPECT_EQ(&MainWindowServices::Get().rawDevelopmentWindow(), static_cast<IRAWDevelopmentWindow *>(&w));
    // Destroying the window must withdraw the global pointer, while the service still returns a
    // reference to an object, so its callers need no null check.
    m_Window.reset();
    EXPECT_EQ(g_pRAWDevelopmentWindow, nullptr);
    EXPECT_NE(&MainWindowServices::Get().rawDevelopmentWindow(), nullptr);
}

TEST_F(RAWWindowTest, SlotsAndSignalsAreFoundByTheirSignatures)
{
    // Connections made from signature text depend on the "f32" spelling and
    // the slots keep their documented order.
    const QMetaObject *meta = m_Window->metaObject();
    // The meta-object keeps parameter types as they are spelled in the declaration, so f32 does
    // not match float in a connection made from text. A slot that is added, renamed or moved has
    // to be changed here too.
    const QStringList expected{"whiteBalanceSelected(int)", "whiteBalanceSelected(f32)", "whiteBalanceSpinboxUpdated()",
                               "whiteBalanceSpinboxChanged()", "alignmentAlgorithmSelected()", "confirmClicked()",
                               "defaultClicked()", "imageTypeClicked()", "deGhostLocalClicked()",
                               "denoiseQualityClicked()", "alignQualityClicked()", "done(int)"};
    QStringList found;
    // Starting at methodOffset() leaves out the slots inherited from the base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            found << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(found, expected);
    // indexOfSignal() gives -1 for an unknown signature, so any index from 0 up means found.
    EXPECT_GE(meta->indexOfSignal("closed()"), 0);
    EXPECT_GE(HDRWhiteBalanceLabel::staticMetaObject.indexOfSignal("valueSelected(f32)"), 0);
    EXPECT_GE(HDRWhiteBalanceSpinBox::staticMetaObject.indexOfSignal("gotFocus()"), 0);
}

TEST_F(RAWWindowTest, DefaultsRestoreEveryGroupButKeepThePanoramaBox)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    w.m_pScaleSpinBox->setValue(300.0);
    w.m_pScaleComboBox->setCurrentIndex(0);
    w.m_pColorspaceGroupBox->setChecked(true);
    // Any row but 0 will do: the defaults must bring back both the automatic row and the negative
    // temperature.
    w.m_pWhiteBalanceListWidget->setCurrentRow(5);
    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pAlignmentZoomCheckBox->setChecked(true);
    w.m_pDeGhostGradientButton3->setChecked(true);
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // The local box on, the group off: the method stays disabled.
    w.m_pDeGhostGroupBox->setChecked(false);
    w.m_pDeGhostLocalCheckBox->setChecked(true);
    // Enabled by hand against the rule that the method needs group and local box on.
    // defaultClicked() has to work the state out again, even though neither box changes and so
    // neither signals.
    w.m_pDeGhostLocalComboBox->setEnabled(true);

    w.defaultClicked();

    EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4);
    EXPECT_FALSE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_LT(w.m_fWhiteBalanceTemperature, 0.0f);
    EXPECT_FALSE(w.m_pAlignmentGroupBox->isChecked());
    EXPECT_FALSE(w.m_pAlignmentZoomCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDeGhostGradientButton3->isChecked());
    EXPECT_TRUE(w.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    // The one control set above that the defaults leave alone.
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
}

TEST_F(RAWWindowTest, UltraPlusWarnsOnlyWhenItIsSwitchedOn)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // Queued before the click, since the warning runs inside the click's handler.
    m_Runner.Then(testsupport::CScriptedDialogRunner::PressButton("Ok"));
    w.m_pAlignmentQualityButton5->click();
    // Fatal on purpose: the next lines read the first recorded run, which must exist.
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Achtung: Lange Berechnungszeit");
    EXPECT_EQ(m_Runner.m_Runs[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(w.alignmentQuality(), 4);
    // Button 2 was the default; choosing button 5 has to switch it off, as the qualities exclude
    // each other.
    EXPECT_FALSE(w.m_pAlignmentQualityButton2->isChecked());

    // A second click on the active quality neither switches it off, which would leave no quality
    // chosen, nor warns again.
    w.m_pAlignmentQualityButton5->click();
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_TRUE(w.m_pAlignmentQualityButton5->isChecked());

    // Another quality takes over without a word.
    w.m_pAlignmentQualityButton1->click();
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(w.alignmentQuality(), 0);
    EXPECT_FALSE(w.m_pAlignmentQualityButton5->isChecked());
}

TEST_F(RAWWindowTest, ClosingSavesThenSyncsThenSignalsAndHandsTheWorkersACopy)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    w.m_pScaleSpinBox->setValue(250.0);
    w.m_pOrientationCheckBox->setChecked(true);
    w.m_pRAWjpgprvlumCheckBox->setChecked(false);
    w.show();

    // The operator dock's copy runs once the settings file is written.
    static int s_iSyncs;
    // Static, so that the lambda below can write to them without capturing anything. They outlive
    // the test body and are therefore set again before use.
    static bool s_bFileAtSync;
    s_iSyncs = 0;
    s_bFileAtSync = false;
    SetOperatorDockDeGhostSync([] {
        ++s_iSyncs;
        // SetUp removed the file, so finding it here shows that the save came before the sync.
        s_bFileAtSync = QFile::exists(RAWDevFile());
    });
    EXPECT_TRUE(w.close());
    // Taken out again, so that windows closed by later tests do not call this lambda.
    SetOperatorDockDeGhostSync(nullptr);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s_iSyncs, 1);
    EXPECT_TRUE(s_bFileAtSync);
    // The load threads read this copy, never the widgets.
    const SRAWLoadSettings &copy = ProgramRAWLoadSettingsWindow().settings();
    // All three values differ from the defaults of 100, off and on, so a copy left from before the
    // close would be noticed.
    EXPECT_EQ(copy.m_pScaleSpinBox, 250.0);
    EXPECT_TRUE(copy.m_pOrientationCheckBox);
    EXPECT_FALSE(copy.m_pRAWjpgprvlumCheckBox);
}

TEST_F(RAWWindowTest, TheOperatorDocksDeGhostingReachesTheWindowAndTheSeriesCopy)
{
    SDeGhostControls controls;
    controls.group = true;
    controls.local = true;
    controls.method = 0;
    // A position, not a slider value: 1 is the top and shows as 100 below.
    controls.sharpness = 1.0f;
    controls.panorama = true;
    // The controls passed on carry no gradient buttons; the sync must switch off one that is on.
    m_Window->m_pDeGhostGradientButton1->setChecked(true);
    // Called through the interface, the way code that does not know the window class reaches it.
    MainWindowServices::Get().rawDevelopmentWindow().syncDeGhostControls(controls);

    HDRRAWDevelopmentWindow &w = *m_Window;
    EXPECT_TRUE(w.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 0);
    EXPECT_EQ(w.m_pDeGhostSlider->value(), 100);
    EXPECT_FALSE(w.m_pDeGhostGradientButton1->isChecked());
    EXPECT_EQ(w.deGhostControls(), MainWindowServices::Get().rawDevelopmentWindow().deGhostControls());
    // The copy is renewed by the sync itself; the window is neither shown nor closed here.
    const SRAWLoadSettings &copy = ProgramRAWLoadSettingsWindow().settings();
    EXPECT_TRUE(copy.m_pDeGhostGroupBox);
    EXPECT_TRUE(copy.m_pDeGhostPanoramaCheckBox);
    EXPECT_EQ(copy.m_pDeGhostLocalComboBox, 0);
}

TEST_F(RAWWindowTest, OneColumnOfFixedGroupsAtEitherDesktopSize)
{
    // Going from 1920 to 3840 adds 8 pixels to the buttons and to the line height, while the group
    // width and the white balance label stay the same.
    const struct
    {
        int screen;
        int button;
        int line;
    } cases[] = {{1920, 34, 24}, {3840, 42, 32}};
    for (const auto &c : cases)
    {
        // A new window for each width: Make sets the screen width first, so the window is
        // constructed under it.
        Make(c.screen);
        HDRRAWDevelopmentWindow &w = *m_Window;
        w.show();
        QGroupBox *const visible[] = {w.m_pScaleGroupBox, w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox,
                                      w.m_pRAWOptionsGroupBox};
        for (QGroupBox *group : visible)
        {
            // The window is shown by now, so isVisible() tells the shown groups from the hidden
            // ones.
            EXPECT_TRUE(group->isVisible()) << c.screen;
            EXPECT_EQ(group->width(), 450) << c.screen;
            EXPECT_EQ(group->x(), w.m_pScaleGroupBox->x()) << c.screen;
        }
        // Starts at 1 because each group is compared with the one before it: scale, colour space,
        // white balance, options from top to bottom.
        for (int i = 1; i < 4; ++i)
            EXPECT_GT(visible[i]->y(), visible[i - 1]->y()) << c.screen;
        for (QGroupBox *hidden : {w.m_pImageTypeGroupBox, w.m_pDenoiseGroupBox, w.m_pOptimizeGroupBox,
                                  w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
            EXPECT_FALSE(hidden->isVisible()) << c.screen;
        EXPECT_EQ(w.m_pWhiteBalanceLabel->size(), QSize(410, 30)) << c.screen;
        EXPECT_EQ(w.m_pDefaultButton->size(), QSize(c.button, c.button)) << c.screen;
        EXPECT_EQ(w.m_pConfirmButton->size(), QSize(c.button, c.button)) << c.screen;
        EXPECT_EQ(w.m_pScaleSpinBox->size(), QSize(80, c.line)) << c.screen;
        EXPECT_EQ(w.m_pScaleComboBox->size(), QSize(325, c.line)) << c.screen;
        EXPECT_LT(w.m_pDefaultButton->x(), w.m_pShowAgainCheckBox->x());
        EXPECT_LT(w.m_pShowAgainCheckBox->x(), w.m_pConfirmButton->x());
        // Hidden, not closed: a close would write rawdev.ini, and the window of the next pass
        // would load it instead of starting from the defaults.
        w.hide();
    }
}
} // namespace

// The order is save, clear, restore: clearing switches the groups off, and restoring brings back
// what the save recorded.
TEST_F(RAWWindowTest, GroupStatesAreSavedClearedAndRestoredAndReachTheWorkers)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pDeGhostGroupBox->setChecked(true);
    // One group stays off, so that a restore which simply switched every group on would fail.
    w.m_pOptimizeGroupBox->setChecked(false);
    w.SaveGroupStates();

    w.ClearGroupStates();
    for (QGroupBox *group : {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                             w.m_pOptimizeGroupBox, w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox})
        EXPECT_FALSE(group->isChecked()) << group->title().toStdString();
    // Clearing must renew the workers' copy as well; with the old copy a load would still align.
    EXPECT_FALSE(ProgramRAWLoadSettingsWindow().settings().m_pAlignmentGroupBox) << "the load reads the cleared state";

    w.RestoreGroupStates();
    EXPECT_TRUE(w.m_pAlignmentGroupBox->isChecked());
    EXPECT_TRUE(w.m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(w.m_pOptimizeGroupBox->isChecked());
    EXPECT_TRUE(ProgramRAWLoadSettingsWindow().settings().m_pAlignmentGroupBox);

    // Image types count from 1 and 0 means none chosen, unlike the qualities, where 0 is the first
    // button.
    EXPECT_EQ(w.selectedImageType(), 0);
    w.m_pImageTypeButton4->setChecked(true);
    EXPECT_EQ(w.selectedImageType(), 4);
}

} // namespace RAWDevelopmentWindow_test
