// rawdev.ini: the window's 62 keys between program runs, the MTB size it
// hands to the engine, and what an edited or missing file leaves.
#include "tests/raw/RAWWindowFixture.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QSettings>
#include <QSignalSpy>

namespace RAWDevelopmentSettings_test
{
namespace
{
// Checks that the window's controls survive the way through an ini file and back. Most tests
// change the controls or the file, build a window anew or load again, and then read controls, file
// and engine value. Loading happens while a window is constructed, so a file has to be complete
// before that; saving happens on SaveSettings and on close. Sliders are stored as positions from 0
// to 1, combo boxes as indices and boxes as check states. The MTB size is a process-wide engine
// value, so tests set it to something else first to see who wrote it.
class RAWSettingsTest : public RAWWindowTest
{
protected:
    // A window built over a rawdev.ini that holds exactly `values`.
    void MakeOver(const QVariantMap &values)
    {
        // The old window goes first: assigning the new one directly to m_Window would construct it
        // while the old one still exists.
        m_Window.reset();
        QFile::remove(RAWDevFile());
        QDir().mkpath(platform::SettingsFolder());
        {
            // The inner scope matters: QSettings writes pending values at the latest in its
            // destructor, so the file is complete before the window below reads it.
            QSettings file(RAWDevFile(), QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it)
                file.setValue(it.key(), it.value());
        }
        m_Window = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
    }
    // Every key of a file as written by the window, by name.
    static QVariantMap Written(HDRRAWDevelopmentWindow &w, const QString &baseName)
    {
        // The caller's base name keeps this dump apart from rawdev.ini. A failed save is recorded
        // but does not stop the test, since the expectation is not fatal.
        EXPECT_TRUE(w.SaveSettings(baseName));
        const QSettings file(platform::SettingsFilePath(baseName + ".ini"), QSettings::IniFormat);
        QVariantMap values;
        for (const QString &key : file.allKeys())
            values[key] = file.value(key);
        return values;
    }
};

TEST_F(RAWSettingsTest, WithoutAFileTheDefaultsHoldAndTheEngineGetsMTBFour)
{
    // A size other than the default: only a window that passes its own index 1 on to the engine
    // turns the 6 into 4.
    MP_UI_SetAlignMTBSize(6);
    Make(1920);
    HDRRAWDevelopmentWindow &w = *m_Window;
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
    // Value 25 on a range from 1 to 100 is stored as the position 24/99.
    EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
    EXPECT_TRUE(w.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled()) << "the de-ghost group is off";
}

TEST_F(RAWSettingsTest, AFileWithOneKeyChangesOnlyThatControl)
{
    // The window from SetUp has read no file, so this dump holds the pure defaults to compare
    // with.
    const QVariantMap plain = Written(*m_Window, "plain");
    MakeOver({{"m_pAlignmentMTBsizeComboBox", 0}});
    // The engine size is twice the index plus one: index 0 gives 2, 1 gives 4 and 2 gives 6.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    QVariantMap loaded = Written(*m_Window, "loaded");
    // take() also removes the key, so what remains must match the defaults. QVariantMap sorts its
    // keys, which makes the two key lists comparable.
    EXPECT_EQ(loaded.take("m_pAlignmentMTBsizeComboBox").toInt(), 0);
    QVariantMap expected = plain;
    expected.remove("m_pAlignmentMTBsizeComboBox");
    EXPECT_EQ(loaded.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(loaded[it.key()].toString(), it.value().toString()) << it.key().toStdString();
}

TEST_F(RAWSettingsTest, AnUnconfirmedCloseWritesAllKeysWithThePanoramaBox)
{
    // The engine starts with 0 and the box is set to on, so file and engine must differ after a
    // close without confirmation.
    MP_UI_SetDeGhostPanorama(0);
    HDRRAWDevelopmentWindow &w = *m_Window;
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    w.close();
    ASSERT_TRUE(QFileInfo::exists(RAWDevFile()));
    const QSettings file(RAWDevFile(), QSettings::IniFormat);
    // A control added to or taken from the saved set changes this count, and the table of defaults
    // in the reset test with it.
    EXPECT_EQ(file.allKeys().size(), 62);
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(file.contains(QStringLiteral("Typ%1Button").arg(i))) << i;
    EXPECT_TRUE(file.value("m_pDeGhostPanoramaCheckBox").toBool());
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 0) << "the engine took nothing";
    EXPECT_EQ(file.value("m_pScaleSpinBox").toDouble(), 100.0);
    EXPECT_FALSE(file.value("m_pShowAgainCheckBox").toBool());
}

TEST_F(RAWSettingsTest, ChangedControlsComeBackAfterARestart)
{
    {
        HDRRAWDevelopmentWindow &w = *m_Window;
        w.m_pImageTypeButton2->setChecked(true);
        w.m_pImageTypeButton7->setChecked(true);
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pColorspaceComboBox->setCurrentIndex(23);
        w.m_pScaleSpinBox->setValue(250.0);
        w.m_pScaleComboBox->setCurrentIndex(5);
        w.m_pOrientationCheckBox->setChecked(true);
        w.m_pRAWOptimizeCheckBox->setChecked(false);
        // No denoise quality at all is a state of its own: it must come back with all buttons off,
        // and denoiseQuality() then answers 1, whereas button 1 alone gives 0.
        for (QPushButton *button : {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3})
            button->setChecked(false);
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
        w.m_pAlignmentRotateCheckBox->setChecked(true);
        w.m_pDeGhostGroupBox->setChecked(true);
        w.m_pDeGhostLocalComboBox->setCurrentIndex(0);
        w.m_pDeGhostGradientButton6->setChecked(true);
        w.m_pShowAgainCheckBox->setChecked(true);
        ASSERT_TRUE(w.SaveSettings("rawdev"));
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    }
    // Puts the engine off the saved size, so that the 6 expected after the restart can only come
    // from the file.
    MP_UI_SetAlignMTBSize(4);
    Make(1920);
    HDRRAWDevelopmentWindow &w = *m_Window;
    // Buttons 2 and 7 are both on after loading; the answer is the lower number.
    EXPECT_EQ(w.selectedImageType(), 2);
    EXPECT_TRUE(w.m_pImageTypeButton7->isChecked());
    EXPECT_TRUE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 23);
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 250.0);
    EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 5);
    EXPECT_TRUE(w.m_pOrientationCheckBox->isChecked());
    EXPECT_FALSE(w.m_pRAWOptimizeCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDenoiseQualityButton1->isChecked());
    EXPECT_EQ(w.denoiseQuality(), 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 6);
    EXPECT_TRUE(w.m_pAlignmentRotateCheckBox->isChecked());
    // Loading has to go through the box's signal, since that is what enables the genetic alignment
    // box; a silently set check mark would leave it disabled.
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled()) << "the rotation box signalled on reading";
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 0);
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled()) << "group and local box both on";
    EXPECT_TRUE(w.m_pDeGhostGradientButton6->isChecked());
    EXPECT_TRUE(w.m_pShowAgainCheckBox->isChecked());
}

TEST_F(RAWSettingsTest, SlidersAtTheirEndsReturnThere)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    HDRSlider *const stored[] = {w.m_pDenoiseSlider, w.m_pDeGhostBlendSlider, w.m_pDeGhostSlider,
                                 w.m_pDeGhostGradientSlider, w.m_pDeGhostGradientMinimumSlider};
    for (const bool top : {false, true})
    {
        // setValueSynced takes the slider's own units, while the file gets the position: the top
        // is stored as 1 whatever the maximum is.
        for (HDRSlider *slider : stored)
            slider->setValueSynced(top ? slider->maximum() : slider->minimum());
        ASSERT_TRUE(w.SaveSettings("rawdev"));
        const QSettings file(RAWDevFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value("m_pDeGhostBlendSlider").toFloat(), top ? 1.0f : 0.0f);
        // Moves the sliders away from the saved ends before loading. This changes the controls
        // only; if it also wrote rawdev.ini, the load would bring back the defaults.
        w.defaultClicked();
        w.LoadSettings("rawdev");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stored[i]->value(), top ? stored[i]->maximum() : stored[i]->minimum()) << "slider " << i;
    }
}

TEST_F(RAWSettingsTest, AnIndexOutsideItsListLeavesTheControl)
{
    // Each row names a key, the index put into the file, the combo box as a member pointer, since
    // MakeOver builds a new window per row, and the default index that must remain.
    const struct
    {
        const char *key;
        int value;
        GUI::CComboBox *HDRRAWDevelopmentWindow::*combo;
        int kept;
    } cases[] = {
        {"m_pColorspaceComboBox", 24, &HDRRAWDevelopmentWindow::m_pColorspaceComboBox, 1},
        {"m_pColorspaceComboBox", -1, &HDRRAWDevelopmentWindow::m_pColorspaceComboBox, 1},
        {"m_pScaleComboBox", 6, &HDRRAWDevelopmentWindow::m_pScaleComboBox, 4},
        {"m_pAlignmentMTBsizeComboBox", 3, &HDRRAWDevelopmentWindow::m_pAlignmentMTBsizeComboBox, 1},
        {"m_pAlignmentReduceArtifactsComboBox", 7, &HDRRAWDevelopmentWindow::m_pAlignmentReduceArtifactsComboBox, 0},
        {"m_pDeGhostLocalComboBox", 4, &HDRRAWDevelopmentWindow::m_pDeGhostLocalComboBox, 2},
    };
    for (const auto &c : cases)
    {
        MakeOver({{c.key, c.value}});
        EXPECT_EQ(((*m_Window).*c.combo)->currentIndex(), c.kept) << c.key << " " << c.value;
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
}

TEST_F(RAWSettingsTest, OddValuesAreHeldInRange)
{
    // Four kinds of odd input: a number above the spin box's maximum, a position above 1, a text
    // that parses to NaN and a text that does not parse.
    MakeOver({{"m_pScaleSpinBox", 5000.0}, {"m_pDeGhostSlider", 7.5f}, {"m_pDenoiseSlider", "nan"},
              {"m_pDeGhostGradientSlider", "no number"}});
    HDRRAWDevelopmentWindow &w = *m_Window;
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 900.0);
    // Position 7.5 is held at 1, which is the slider's maximum of 100.
    EXPECT_EQ(w.m_pDeGhostSlider->value(), 100);
    EXPECT_EQ(w.m_pDenoiseSlider->value(), 25) << "not a number: kept";
    // Position 0 is the slider's minimum, which is 1 here and not 0.
    EXPECT_EQ(w.m_pDeGhostGradientSlider->value(), 1) << "a text that is no number reads as 0";
}

TEST_F(RAWSettingsTest, AFailedWriteIsReportedAndTheCloseStillEndsInFull)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // A folder in the file's place cannot be replaced.
    QDir().mkpath(RAWDevFile());
    EXPECT_FALSE(w.SaveSettings("rawdev"));

    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    w.show();
    // Only the close is captured, so the message must come from it and not from the direct
    // SaveSettings call above.
    testing::internal::CaptureStdout();
    w.close();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("HDRRAWDevelopmentWindow::done(): rawdev.ini not written"), std::string::npos) << log;
    // The failed write must not cut the close short: whoever waits for closed() still gets it
    // exactly once.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QFileInfo(RAWDevFile()).isDir());
    EXPECT_EQ(QDir(platform::SettingsFolder()).entryList({"rawdev.ini.*"}, QDir::Files), QStringList())
        << "no temporary copy is left behind";
    // TearDown uses QFile::remove, which does not delete a folder; left here, it would block
    // rawdev.ini for the tests that follow.
    QDir(RAWDevFile()).removeRecursively();
}
} // namespace

} // namespace RAWDevelopmentSettings_test
