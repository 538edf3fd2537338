// The options window's answers to the user, offscreen with scripted message
// boxes: the export name row and its example, the guard against this
// program as an external editor, the editor slot choice, the sample-rate
// warnings and the luminance presets.
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "options/HDROptionsWindow.h"
#include "platform/SettingsFolder.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace OptionsSlots_test
{

namespace
{
// Drives a real options window through its own controls and checks what they show afterwards.
// Every test gets a window built without an options.ini, on a scripted screen width and disk size,
// so it begins from the defaults and not from what an earlier test left. A test that expects a
// message box queues the answer in a scripted runner before the step that raises the box, then
// counts the runs. Within a test the window is kept from case to case, so a case starts where the
// previous one ended.
class OptionsSlotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: widgets need the application, and the disk size, screen width and
        // missing file must be in place before the constructor runs.
        testsupport::EnsureGuiApplication();
        HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
        m_pScreen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        QFile::remove(platform::SettingsFilePath(QStringLiteral("options.ini")));
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, so it does not outlive the screen width and disk query it was
        // built under.
        m_pWindow.reset();
        m_pScreen.reset();
        HDROptionsWindow::SetDiskSizeQuery(nullptr);
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_pScreen;
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};
} // namespace

TEST_F(OptionsSlotsTest, TheExampleShowsTheCleanedExportName)
{
    HDROptionsWindow &w = *m_pWindow;
    // Characters unfit for a file name become underscores, while blanks and brackets stay. An
    // empty prefix or suffix brings no underscore of its own: the second row is just
    // "Dateiname.tif".
    const struct
    {
        const char *prefix;
        const char *suffix;
        int format;
        const char *cleanPrefix;
        const char *example;
    } cases[] = {
        {"a/b:c", "VORNEL", 2, "a_b_c", "-> <b>a_b_c_Dateiname_VORNEL.tiff</b>"},
        {"", "", 0, "", "-> <b>Dateiname.tif</b>"},
        {"Ä (1)", "", 1, "_ (1)", "-> <b>_ (1)_Dateiname.jpg</b>"},
    };
    for (const auto &c : cases)
    {
        w.m_pExportFormatComboBox->setCurrentIndex(c.format);
        w.m_pFileSuffixLineEdit->setText(QString::fromUtf8(c.suffix));
        w.m_pFilePrefixLineEdit->setText(QString::fromUtf8(c.prefix));
        // The field itself is rewritten, not just the example made from it.
        EXPECT_EQ(w.m_pFilePrefixLineEdit->text(), QString::fromUtf8(c.cleanPrefix)) << c.prefix;
        EXPECT_EQ(w.m_pFileNameExampleLabel->text(), QString::fromUtf8(c.example)) << c.prefix;
    }
    // The name row is only for files saved beside the original.
    w.m_pUseOriginalPathCheckBox->click();
    // A click toggles, so had the box started unchecked, the loop below would test the wrong
    // state.
    ASSERT_FALSE(w.m_pUseOriginalPathCheckBox->isChecked());
    // The window is not opened here, so isVisible() would be false for any widget. isVisibleTo()
    // asks whether the part would show if its page did.
    for (QWidget *part : {static_cast<QWidget *>(w.m_pFilePrefixLineEdit), static_cast<QWidget *>(w.m_pFileSuffixLabel),
                          static_cast<QWidget *>(w.m_pFileNameExampleLabel)})
        EXPECT_FALSE(part->isVisibleTo(w.m_pExportPage));
}

TEST_F(OptionsSlotsTest, ThisProgramIsNeverAnExternalEditor)
{
    HDROptionsWindow &w = *m_pWindow;
    // An unrelated program in another slot shows that just the offending slot is cleared.
    w.m_pExternalEditorPathLineEdit[5]->setText(QStringLiteral("/usr/bin/editor"));
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    // Written as on another system: upper case, backslashes.
    QString self = QCoreApplication::applicationFilePath().toUpper();
    // "/opt/app" turns into "\OPT\APP", so the comparison has to ignore both case and the kind of
    // separator.
    self.replace(QLatin1Char('/'), QLatin1Char('\\'));
    w.m_pExternalEditorPathLineEdit[3]->setText(self);
    EXPECT_TRUE(w.m_pExternalEditorPathLineEdit[3]->text().isEmpty());
    EXPECT_EQ(w.m_pExternalEditorPathLineEdit[5]->text(), "/usr/bin/editor");
    // Emptying the field is a text change as well, and it must not raise a second box.
    ASSERT_EQ(runner.m_Runs.size(), 1) << "one warning";
}

TEST_F(OptionsSlotsTest, OneEditorBoxIsAlwaysChecked)
{
    HDROptionsWindow &w = *m_pWindow;
    // click() takes the user's path, where setChecked() would just set the state.
    w.m_pExternalEditorCheckBox[5]->click();
    EXPECT_EQ(w.m_iSelectedExternalEditor, 5);
    // Clicking the checked box gives the choice back to slot 0.
    w.m_pExternalEditorCheckBox[5]->click();
    EXPECT_EQ(w.m_iSelectedExternalEditor, 0);
    for (int i = 0; i < IOptionsWindow::kExternalEditorCount; ++i)
        EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << i;
}

TEST_F(OptionsSlotsTest, TheHighestSampleRatesWarnAndOneButtonStaysChecked)
{
    HDROptionsWindow &w = *m_pWindow;
    // The order of the rows counts. Button 1 comes twice because clicking the checked button must
    // not uncheck it. The number in the warning is the button's index plus one.
    const struct
    {
        int button;
        const char *warning; // empty: none
    } cases[] = {{5, "Achtung: Abtastdichte Stufe 6"}, {1, ""}, {1, ""}, {4, "Achtung: Abtastdichte Stufe 5"}};
    for (const auto &c : cases)
    {
        // A new runner for each row makes its runs count from zero. For button 1 the queued answer
        // stays unused.
        testsupport::CScriptedDialogRunner runner;
        runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
        // The two hidden buttons are reached as the store would reach them.
        QMetaObject::invokeMethod(w.m_pSampleRateButton[c.button], "click");
        for (int i = 0; i < HDROptionsWindow::kSampleRateCount; ++i)
            EXPECT_EQ(w.m_pSampleRateButton[i]->isChecked(), i == c.button) << c.button << " " << i;
        // ASSERT, because the text check below reads the first run.
        ASSERT_EQ(runner.m_Runs.size(), *c.warning ? 1 : 0) << c.button;
        if (*c.warning)
        {
            EXPECT_EQ(runner.m_Runs[0].text, QString::fromUtf8(c.warning));
        }
    }
}

TEST_F(OptionsSlotsTest, APresetMovesTheThreeWeights)
{
    HDROptionsWindow &w = *m_pWindow;
    // Rounding to the nearest step of 0.01 is off by at most 0.005, hence the tolerance of 0.006.
    // 0.7154 next to 0.72, for example, differs by 0.0046.
    const struct
    {
        const char *preset;
        float r, g, b;
    } cases[] = {{"SDTV", 0.299f, 0.587f, 0.114f}, {"HDTV", 0.2125f, 0.7154f, 0.0721f}};
    for (const auto &c : cases)
    {
        w.m_pLuminancePresetsComboBox->setCurrentIndex(w.m_pLuminancePresetsComboBox->findText(c.preset));
        // The sliders keep whole steps of 1 %.
        EXPECT_NEAR(w.m_pLuminanceRSlider->relativeValue(), c.r, 0.006f) << c.preset;
        EXPECT_NEAR(w.m_pLuminanceGSlider->relativeValue(), c.g, 0.006f) << c.preset;
        EXPECT_NEAR(w.m_pLuminanceBSlider->relativeValue(), c.b, 0.006f) << c.preset;
    }
    // "Benutzer" leaves them.
    const float red = w.m_pLuminanceRSlider->relativeValue();
    // Compared exactly, since choosing this entry must not even round the sliders again.
    w.m_pLuminancePresetsComboBox->setCurrentIndex(0);
    EXPECT_EQ(w.m_pLuminanceRSlider->relativeValue(), red);
}

// Moving one weight keeps the sum 1: the other two share what is left in
// their proportion, or half each when they had nothing.
TEST_F(OptionsSlotsTest, MovingAWeightRebalancesTheOtherTwo)
{
    HDROptionsWindow &w = *m_pWindow;
    w.m_pLuminanceAutoCheckBox->click(); // SCA off: the weights are the user's
    ASSERT_TRUE(w.m_pLuminanceRSlider->isEnabled());
    // With red at 0.5, the others share 0.5. Green and blue at 0.25 and 0.75 stand 1 to 3 and get
    // 0.125 and 0.375; at 0 and 0 there is no proportion, so each gets 0.25.
    const struct
    {
        float green, blue;
        float expectedGreen, expectedBlue;
    } cases[] = {{0.25f, 0.75f, 0.125f, 0.375f}, {0.0f, 0.0f, 0.25f, 0.25f}};
    for (const auto &c : cases)
    {
        // Choosing the preset moves all three sliders, so it comes before the case's own weights.
        // It also gives the last check of the loop a caption to change from.
        w.m_pLuminancePresetsComboBox->setCurrentIndex(w.m_pLuminancePresetsComboBox->findText("SDTV"));
        w.m_pLuminanceGSlider->setRelativeValue(c.green);
        w.m_pLuminanceBSlider->setRelativeValue(c.blue);
        w.m_pLuminanceRSlider->setRelativeValue(0.5f);
        QMetaObject::invokeMethod(w.m_pLuminanceRSlider, "valueUpdated");
        const float green = w.m_pLuminanceGSlider->relativeValue();
        const float blue = w.m_pLuminanceBSlider->relativeValue();
        // Within a step of the sliders (1 %).
        EXPECT_NEAR(green, c.expectedGreen, 0.01f);
        EXPECT_NEAR(blue, c.expectedBlue, 0.01f);
        // Much tighter than a slider step: red must be exactly what the rounded others leave. If
        // they rest at 0.13 and 0.38, red has to read 0.49.
        EXPECT_NEAR(w.m_pLuminanceRSlider->relativeValue(), 1.0f - green - blue, 1e-6f);
        EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentText(), "Benutzer");
    }
}

TEST_F(OptionsSlotsTest, SmartColourSpaceLocksTheWeights)
{
    HDROptionsWindow &w = *m_pWindow;
    w.setCalculationFlags(true, true);
    EXPECT_TRUE(w.m_pLuminanceAutoCheckBox->isChecked());
    // Off and on again, so the lock is also tested when the user's own click brings it about.
    w.m_pLuminanceAutoCheckBox->click();
    w.m_pLuminanceAutoCheckBox->click();
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentText(), "Linear");
    EXPECT_FALSE(w.m_pLuminancePresetsComboBox->isEnabled());
    EXPECT_FALSE(w.m_pLuminanceRSlider->isEnabled());
    EXPECT_TRUE(w.m_pLuminanceAutoPerPixelCheckBox->isEnabled());
}

TEST_F(OptionsSlotsTest, TheKernelPreviewGrowsWithTheQuality)
{
    HDROptionsWindow &w = *m_pWindow;
    const struct
    {
        float quality;
        int side;
    } cases[] = {{0.0f, 40}, {1.0f, 95}};
    for (const auto &c : cases)
    {
        w.m_pQualitySlider->setRelativeValue(c.quality);
        w.qualityChanged();
        EXPECT_EQ(w.m_pQualityLabel->pixmap().size(), QSize(c.side, c.side)) << c.quality;
        // The label keeps its size while the picture in it grows, and the largest picture, 95
        // wide, still fits.
        EXPECT_EQ(w.m_pQualityLabel->size(), QSize(101, 101));
    }
    // Exponent 0: a white square over the whole picture, no division fault.
    w.m_pSuperquadricSlider->setRelativeValue(1.0f);
    w.qualityChanged();
    const QImage picture = w.m_pQualityLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Without this an empty picture would pass the count below with 0 equal to 0.
    ASSERT_FALSE(picture.isNull());
    int white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
    EXPECT_EQ(white, picture.width() * picture.height());
}

} // namespace OptionsSlots_test
