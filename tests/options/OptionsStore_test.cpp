// The options window as the store of the settings: options.ini written on a
// first start and rewritten by every apply, read back into the controls with
// its stated exceptions, the values the engine receives, the tab defaults,
// a failed write, and IOptions answering from the window for any thread.
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "options/HDROptionsWindow.h"
#include "platform/SettingsFolder.h"
#include "tests/support/FifoRelease.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace OptionsStore_test
{

namespace
{
// Runs a real options window on a real options.ini and compares the places that must agree: the
// controls, the file, the values the engine's getters return and the answers of IOptions. A test
// usually writes keys with Store, opens the window with Start, which reads the file, applies it
// and writes it anew, and then asks Stored what the file holds. The engine's values and the
// IOptions instance belong to the whole process, so the fixture clears up behind each test. A test
// that starts several times must remove the file in between if leftover keys would matter.
QString OptionsFile() { return platform::SettingsFilePath(QStringLiteral("options.ini")); }

// SetUp builds no window, because most tests have to prepare options.ini before the constructor
// reads it. Each test calls Start when its file is ready.
class OptionsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
        // The engine's settings as at a start, given back after the test.
        m_pScreen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        // Tests put files into this folder before any window exists, so it has to be there
        // already.
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(OptionsFile());
    }
    void TearDown() override
    {
        // The window goes before the screen width and the disk query it was built under.
        m_pWindow.reset();
        m_pScreen.reset();
        HDROptionsWindow::SetDiskSizeQuery(nullptr);
        // The mode is kept by the engine, outside the window, and one test changes it. Left at 1,
        // it would switch OpenCL off in the tests that follow.
        MP_UI_SetCalcForceMode(0);
        // A test may leave a folder at this path, which QFile::remove cannot delete. For a plain
        // file or none this call does nothing and the next one does the work.
        QDir(OptionsFile()).removeRecursively();
        QFile::remove(OptionsFile());
    }
    // A start of the window over the options.ini there is.
    HDROptionsWindow &Start()
    {
        // Destroys the old window before the new one is built; a plain assignment would let both
        // live for a moment. A reference returned by an earlier Start is dangling from here on.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        return *m_pWindow;
    }
    // Writes `values` into options.ini as an earlier run left it.
    static void Store(const QList<QPair<QString, QVariant>> &values)
    {
        // Keys that are not in `values` keep what the file already holds. QSettings writes its
        // changes at the latest in its destructor, so the file is complete when this returns.
        QSettings settings(OptionsFile(), QSettings::IniFormat);
        for (const auto &value : values)
            settings.setValue(value.first, value.second);
    }
    static QVariant Stored(const char *key)
    {
        // A missing key gives an invalid QVariant, which toInt() would turn into 0, so absence has
        // to be tested with isValid(). Plain INI values come back as text, which is why callers
        // convert them.
        return QSettings(OptionsFile(), QSettings::IniFormat).value(QString::fromLatin1(key));
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_pScreen;
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};
} // namespace

TEST_F(OptionsStoreTest, AFirstStartWritesEveryKeyWithItsDefault)
{
    // Whatever is in the file afterwards must come from the start itself.
    ASSERT_FALSE(QFile::exists(OptionsFile()));
    Start();
    const QSettings file(OptionsFile(), QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    // A key added to or dropped from the store changes this count.
    EXPECT_EQ(keys.size(), 81 + 1);
    EXPECT_TRUE(keys.contains("web/makersite")) << "the maker's address is kept, empty";
    EXPECT_TRUE(keys.contains("automatics/m_pBatchRecsursiveCheckBox"));
    const struct
    {
        const char *key;
        QVariant value;
    } cases[] = {
        {"external/saveformat", 2},
        {"external/exportsuffix", "VORNEL"},
        {"external/editorname_cs6", "Bildbearbeiter CS6"},
        {"external/editorname7", "---"},
        {"compression/undoamountindex", 5},
        {"compression/undosafetymem", 93},
        {"luminance/preset", 1},
        {"fileformat/m_pFFpngCompressionComboBox", 2},
        {"ToolTips/enabled", 2},
        {"automatics/m_pAutoFirstImageComboBox", 1},
        {"automatics/m_pAutoInfoBoxCheckBox", true},
        {"ProgressBar/m_pProgressBarComboBox", 3},
    };
    // Compared as text, because the INI file returns "2" and "true" where the table holds a number
    // and a bool.
    for (const auto &c : cases)
        EXPECT_EQ(file.value(QString::fromLatin1(c.key)).toString(), c.value.toString()) << c.key;
    // Decimal values within their rounding.
    EXPECT_NEAR(file.value("gamma/value").toDouble(), 2.2, 1e-6);
    EXPECT_NEAR(file.value("quality/samplerate").toDouble(), 0.65, 1e-6);
    EXPECT_NEAR(file.value("compression/level").toDouble(), 0.2, 1e-6);
}

TEST_F(OptionsStoreTest, ARestartDropsUnknownKeysAndKeepsTheMakersAddress)
{
    // One key of each kind: one kept without a control, one the program does not know, and one
    // with a value other than its default, which shows that the file was really read.
    Store({{"web/makersite", "https://maker.example/news"}, {"old/unknown", 7}, {"external/index", 4}});
    Start();
    EXPECT_FALSE(Stored("old/unknown").isValid());
    EXPECT_EQ(Stored("web/makersite").toString(), "https://maker.example/news");
    EXPECT_EQ(IOptions::Get().String("web/makersite"), "https://maker.example/news");
    EXPECT_EQ(Stored("external/index").toInt(), 4);
}

// Floats are written as decimal text; a float variant, as QSettings writes
// one, reads back as well.
TEST_F(OptionsStoreTest, FloatsReadBackAsTextAndAsVariants)
{
    // The first value goes into the file in QSettings' own variant notation, the second as plain
    // text. Both have to reach the sliders.
    Store({{"compression/level", QVariant(0.6f)}, {"quality/quality", QStringLiteral("1")}});
    HDROptionsWindow &w = Start();
    // A compression step is worth 0.2, so 0.6 is step 3.
    EXPECT_EQ(w.m_pCompressionSlider->value(), 3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_EQ(w.m_pQualitySlider->value(), 200);
    EXPECT_EQ(Stored("compression/level").toString(), "0.6") << "rewritten as text";
}

TEST_F(OptionsStoreTest, AnEditorIndexOutsideTheSlotsSelectsSlotZero)
{
    // One index past the last slot and one below the first, as both ends need the check before the
    // index picks a box.
    for (int index : {12, -1})
    {
        SCOPED_TRACE(index);
        Store({{"external/index", index}});
        HDROptionsWindow &w = Start();
        EXPECT_EQ(w.m_iSelectedExternalEditor, 0);
        for (int i = 0; i < IOptionsWindow::kExternalEditorCount; ++i)
            EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << i;
        // The corrected index is written back, so the next start finds a valid one.
        EXPECT_EQ(Stored("external/index").toInt(), 0);
    }
}

TEST_F(OptionsStoreTest, TheSampleRateChecksTheButtonWithinOneHundredth)
{
    // 2.505 is 0.005 from 2.5 and 0.449 is 0.001 from 0.45, both within 0.01. 1.2 is near no rate
    // and falls back to 0.65.
    const struct
    {
        double stored;
        int checked;
        double written;
    } cases[] = {
        {2.505, 4, 2.5},  // "extrem", a button the user cannot see
        {1.2, 1, 0.65},   // no rate that near: "normal"
        {0.449, 0, 0.45}, // "niedrig"
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.stored);
        Store({{"quality/samplerate", c.stored}});
        HDROptionsWindow &w = Start();
        for (int i = 0; i < HDROptionsWindow::kSampleRateCount; ++i)
            EXPECT_EQ(w.m_pSampleRateButton[i]->isChecked(), i == c.checked) << i;
        // What is stored and handed to the engine is the rate of the checked button, not the
        // number that was read.
        EXPECT_NEAR(Stored("quality/samplerate").toDouble(), c.written, 1e-6);
        EXPECT_NEAR(MP_UI_GetSampleRate(), c.written, 1e-6);
    }
}

TEST_F(OptionsStoreTest, LuminanceWeightsAreReadOnlyBesideTheirPresetAndStoredNormalised)
{
    // Without the preset the weights are not the user's.
    Store({{"luminance/r", 0.9}, {"luminance/g", 0.05}, {"luminance/b", 0.05}});
    HDROptionsWindow &w = Start();
    // Stored as 0.9 and 0.05, red and green could not be equal if the file's weights had been
    // taken.
    EXPECT_NEAR(w.m_pLuminanceRSlider->relativeValue(), w.m_pLuminanceGSlider->relativeValue(), 1e-6);

    // The first start wrote a preset key, so the file has to go before the second half.
    QFile::remove(OptionsFile());
    // The weights add up to 0.6, and 0.2 / 0.6 is the third expected below.
    Store({{"luminance/preset", 0}, {"luminance/r", 0.2}, {"luminance/g", 0.2}, {"luminance/b", 0.2}});
    HDROptionsWindow &again = Start();
    float engine[3] = {};
    MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
    const HDRSlider *sliders[] = {again.m_pLuminanceRSlider, again.m_pLuminanceGSlider, again.m_pLuminanceBSlider};
    const char *keys[] = {"luminance/r", "luminance/g", "luminance/b"};
    for (int i = 0; i < 3; ++i)
    {
        // The engine gets the normalised weight itself, hence the narrow tolerance. The file and
        // the sliders may be off by up to a step.
        EXPECT_NEAR(engine[i], 1.0f / 3.0f, 1e-5) << keys[i];
        // The sliders keep whole steps of 1 %.
        EXPECT_NEAR(Stored(keys[i]).toDouble(), 1.0 / 3.0, 0.01) << keys[i];
        EXPECT_NEAR(sliders[i]->relativeValue(), 1.0 / 3.0, 0.01) << keys[i];
    }
}

// Under SCA the page shows the "Linear" stand-in, locked, as the program's
// start leaves it once the post-processing dock handed over its SCA choice.
// The user's own preset and weights are the setting: two restarts with an
// OK each keep them in options.ini, and switching SCA off brings them back
// to the page and, applied, to the engine.
TEST_F(OptionsStoreTest, TheUsersLuminanceWeightsSurviveRestartsAndOKUnderSCA)
{
    const char *keys[] = {"luminance/r", "luminance/g", "luminance/b"};
    // Each row adds up to 1, so normalising leaves the weights as they are and a difference means
    // they were lost.
    const struct
    {
        const char *why;
        int preset;
        double weights[3];
    } cases[] = {
        {"weights of the user's own", 0, {0.22, 0.35, 0.43}},
        {"a preset other than the stand-in", 2, {0.299, 0.587, 0.114}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        QFile::remove(OptionsFile());
        Store({{"luminance/auto", true},
               {"luminance/preset", c.preset},
               {keys[0], c.weights[0]},
               {keys[1], c.weights[1]},
               {keys[2], c.weights[2]}});
        for (int start = 0; start < 2; ++start)
        {
            HDROptionsWindow &w = Start();
            w.setCalculationFlags(true, false);
            QString shownPreset;
            float shown[3] = {};
            bool locked = false;
            testsupport::CScriptedDialogRunner runner;
            // Queued before runModal, which does not return until the dialog is closed. The lambda
            // just records what the page shows, and the checks follow once the dialog is gone.
            runner.Then([&](QDialog &dialog) {
                dialog.findChild<QTabWidget *>()->setCurrentWidget(w.m_pCalculationPage);
                shownPreset = w.m_pLuminancePresetsComboBox->currentText();
                shown[0] = w.m_pLuminanceRSlider->relativeValue();
                shown[1] = w.m_pLuminanceGSlider->relativeValue();
                shown[2] = w.m_pLuminanceBSlider->relativeValue();
                locked = !w.m_pLuminanceRSlider->isEnabled() && !w.m_pLuminancePresetsComboBox->isEnabled();
                // PressButton returns a function, called here at once on the open dialog. It has
                // to come last, since OK ends the dialog.
                testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("OK"))(dialog);
            });
            w.runModal();
            ASSERT_EQ(runner.m_Runs.size(), 1);
            EXPECT_TRUE(w.isApplied()) << "start " << start;
            EXPECT_EQ(shownPreset, "Linear") << "start " << start;
            EXPECT_TRUE(locked) << "start " << start;
            // The page showed "Linear", yet OK must write the user's preset and not the one on
            // display.
            EXPECT_EQ(Stored("luminance/preset").toInt(), c.preset) << "start " << start;
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_NEAR(shown[i], 1.0 / 3.0, 0.01) << keys[i] << " start " << start;
                // As the start-up apply stored them: in the sliders' whole
                // steps of 1 %.
                EXPECT_NEAR(Stored(keys[i]).toDouble(), c.weights[i], 0.005) << keys[i] << " start " << start;
            }
        }
        // Still the window of the second start, so the user's weights have to come from what it
        // read, not from anything set by hand.
        HDROptionsWindow &w = *m_pWindow;
        w.setCalculationFlags(false, false);
        // Switching SCA off changes the page; the engine and the file follow with the apply.
        w.applyClicked();
        float engine[3] = {};
        MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
        const HDRSlider *sliders[] = {w.m_pLuminanceRSlider, w.m_pLuminanceGSlider, w.m_pLuminanceBSlider};
        EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), c.preset);
        EXPECT_TRUE(w.m_pLuminanceRSlider->isEnabled());
        for (int i = 0; i < 3; ++i)
        {
            // The sliders keep whole steps of 1 %.
            EXPECT_NEAR(sliders[i]->relativeValue(), c.weights[i], 0.01) << keys[i];
            EXPECT_NEAR(engine[i], c.weights[i], 0.01) << keys[i];
            EXPECT_NEAR(Stored(keys[i]).toDouble(), c.weights[i], 0.01) << keys[i];
        }
    }
}

// Values that are no finite number read as the key's default instead of
// the control's end of range; weights that add up to nothing as the default
// preset's, so the engine never gets 0, 0, 0.
TEST_F(OptionsStoreTest, DamagedNumbersReadAsTheirDefaults)
{
    const struct
    {
        const char *why;
        QList<QPair<QString, QVariant>> stored;
    } cases[] = {
        {"NaN gamma", {{"gamma/value", "nan"}}},
        {"infinite gamma", {{"gamma/value", "inf"}}},
        {"gamma as text", {{"gamma/value", "abc"}}},
        {"weights as text",
         {{"luminance/auto", false}, {"luminance/preset", 0}, {"luminance/r", "x"}, {"luminance/g", "y"},
          {"luminance/b", "z"}}},
        {"zero weights",
         {{"luminance/auto", false}, {"luminance/preset", 0}, {"luminance/r", 0}, {"luminance/g", 0},
          {"luminance/b", 0}}},
        {"NaN weights",
         {{"luminance/auto", false}, {"luminance/preset", 0}, {"luminance/r", "nan"}, {"luminance/g", "nan"},
          {"luminance/b", "nan"}}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        QFile::remove(OptionsFile());
        Store(c.stored);
        HDROptionsWindow &w = Start();
        // Checked for the weight rows too: their file has no gamma key, which must give the same
        // default.
        EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 2.2);
        EXPECT_NEAR(MP_UI_GetGamma(), 2.2f, 1e-6);
        float engine[3] = {};
        MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
        EXPECT_NEAR(engine[0] + engine[1] + engine[2], 1.0f, 1e-5);
        // A sum of 1 alone would also accept 1, 0, 0.
        for (float weight : engine)
            EXPECT_GT(weight, 0.0f);
    }
}

// An options.ini that is no regular file: the start reads it as missing at
// once, the apply reports that it cannot write and leaves it in place.
TEST_F(OptionsStoreTest, AnOptionsFileThatIsNoRegularFileNeitherBlocksNorIsReplaced)
{
    const QString fifo = OptionsFile() + QStringLiteral(".fifo");
    // Opening a FIFO to read waits for a writer, and /dev/zero has no end, so a start that simply
    // read the file would hang. The links show that the target counts, not just the name in the
    // folder.
    const struct
    {
        const char *why;
        std::function<bool()> make;
    } cases[] = {
        {"FIFO", [] { return ::mkfifo(QFile::encodeName(OptionsFile()).constData(), 0600) == 0; }},
        {"link to a FIFO",
         [&] { return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, OptionsFile()); }},
        {"link to /dev/zero", [] { return QFile::link(QStringLiteral("/dev/zero"), OptionsFile()); }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // The previous row's window is closed before its file is taken away. QFile::remove deletes
        // a link itself and not what it points to, so /dev/zero is not touched.
        m_pWindow.reset();
        QFile::remove(OptionsFile());
        QFile::remove(fifo);
        ASSERT_TRUE(c.make());
        testsupport::CScriptedDialogRunner runner;
        // Enough answers for the boxes a failed write may raise; how many appear is not checked
        // here.
        for (int i = 0; i < 3; ++i)
            runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("OK")));
        // Set up before the first read, so that a blocked open can be let go and shows as a failed
        // check instead of a hanging run.
        testsupport::CFifoRelease release(
            {QFile::encodeName(OptionsFile()).toStdString(), QFile::encodeName(fifo).toStdString()});
        // The file store is asked directly first, as it reads the path without any window.
        const COptionsFileStore file(OptionsFile());
        EXPECT_DOUBLE_EQ(file.Double(QStringLiteral("gamma/value")), 2.2);
        HDROptionsWindow &w = Start();
        EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 2.2);
        EXPECT_FALSE(w.applyClicked());
        EXPECT_FALSE(release.Fired()) << "blocked on options.ini";
        // isFile() follows links, so it would be true if the apply had put a regular file in this
        // place.
        EXPECT_FALSE(QFileInfo(OptionsFile()).isFile());
    }
    // The window goes before the link's target does. TearDown removes options.ini itself.
    m_pWindow.reset();
    QFile::remove(fifo);
}

TEST_F(OptionsStoreTest, TheEngineReceivesTheAppliedValues)
{
    HDROptionsWindow &w = Start();
    // The slider's position is not what the engine gets. The superquadric slider runs backwards,
    // with its top giving exponent 0 and its bottom 7, and the lowest quality is still 0.1314 and
    // not 0.
    const struct
    {
        const char *why;
        float quality;
        float superquadric;
        float expectedQuality;
        float exponent;
    } cases[] = {
        {"both at the top", 1.0f, 1.0f, 1.0f, 0.0f},
        {"both at the bottom", 0.0f, 0.0f, 0.1314f, 7.0f},
    };
    for (const auto &c : cases)
    {
        w.m_pQualitySlider->setRelativeValue(c.quality);
        w.m_pSuperquadricSlider->setRelativeValue(c.superquadric);
        EXPECT_TRUE(w.applyClicked()) << c.why;
        EXPECT_NEAR(MP_UI_GetQuality(), c.expectedQuality, 1e-4) << c.why;
        EXPECT_NEAR(MP_UI_GetKernelExponent(), c.exponent, 1e-6) << c.why;
    }
    // One step of 0.2, so the engine gets level 1.
    w.m_pCompressionSlider->setRelativeValue(0.2f);
    w.m_pGammaSpinBox->setValue(1.8);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_NEAR(MP_UI_GetGamma(), 1.8f, 1e-6);
    EXPECT_TRUE(w.isApplied());
    // With nothing left to apply, the button is greyed out.
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
}

TEST_F(OptionsStoreTest, OpenCLFollowsWhetherTheDeviceMayBeUsed)
{
    // The stored value is 0 in both rows, yet the box is checked in the first: the force mode
    // decides, not the file.
    const struct
    {
        int forceMode;
        bool checked;
        bool enabled;
    } cases[] = {{0, true, true}, {1, false, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.forceMode);
        QFile::remove(OptionsFile());
        Store({{"OpenCL/activated", 0}});
        // Set before Start, because the window takes the mode over while it is built and its apply
        // must hand the same one back.
        MP_UI_SetCalcForceMode(c.forceMode);
        HDROptionsWindow &w = Start();
        EXPECT_EQ(w.m_pOpenCLCheckBox->isChecked(), c.checked);
        EXPECT_EQ(w.m_pOpenCLCheckBox->isEnabled(), c.enabled);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), c.forceMode) << "the start's apply";
        // 2 and 0 are Qt's check states Checked and Unchecked.
        EXPECT_EQ(Stored("OpenCL/activated").toInt(), c.checked ? 2 : 0);
    }
}

TEST_F(OptionsStoreTest, CalculationDefaultsResetOnlyTheirTabButApplyEverything)
{
    HDROptionsWindow &w = Start();
    w.m_pQualitySlider->setRelativeValue(1.0f);
    // setChecked does not run the click handling that keeps one button checked, so the old one is
    // released by hand.
    w.m_pSampleRateButton[1]->setChecked(false);
    w.m_pSampleRateButton[3]->setChecked(true);
    w.applyClicked();
    // Two changes on other tabs, deliberately not applied, to see what the reset does with them.
    w.m_pFilePrefixLineEdit->setText(QStringLiteral("mine"));
    w.m_pFFtifCompressionComboBox->setCurrentIndex(3);

    // The third flag picks the calculation tab, the others leave theirs alone. The call applies
    // the whole window at its end, pending changes included.
    w.setCalculationDefaults(false, false, true, false, false);
    EXPECT_EQ(w.m_pQualitySlider->value(), w.m_pQualitySlider->defaultValue());
    EXPECT_TRUE(w.m_pSampleRateButton[1]->isChecked());
    EXPECT_FALSE(w.m_pSampleRateButton[3]->isChecked());
    EXPECT_EQ(w.m_pFilePrefixLineEdit->text(), "mine") << "another tab keeps its change";
    EXPECT_EQ(Stored("external/exportprefix").toString(), "mine") << "and it is applied too";
    EXPECT_EQ(Stored("fileformat/m_pFFtifCompressionComboBox").toInt(), 3);
    // The applied rate of button 3 is replaced in the file as well, not just on the page.
    EXPECT_NEAR(Stored("quality/samplerate").toDouble(), 0.65, 1e-6);
}

TEST_F(OptionsStoreTest, CancellingBringsBackTheAppliedValues)
{
    HDROptionsWindow &w = Start();
    w.m_pUndoMaxAmount->setCurrentIndex(2);
    w.applyClicked();
    // Changed again without an apply, so cancelling has to return to 2, the applied value, and not
    // to the 4 on display.
    w.m_pUndoMaxAmount->setCurrentIndex(4);
    w.m_pFFjpgOptimizeCheckBox->setChecked(true);
    w.cancelClicked();
    EXPECT_EQ(w.m_pUndoMaxAmount->currentIndex(), 2);
    EXPECT_FALSE(w.m_pFFjpgOptimizeCheckBox->isChecked());
}

// A settings file that cannot be written keeps the previous one: the apply
// reports failure, says so once, and the engine still takes the values.
TEST_F(OptionsStoreTest, AFailedWriteIsReportedOnceAndKeepsTheEngineValues)
{
    HDROptionsWindow &w = Start();
    ASSERT_TRUE(QFile::remove(OptionsFile()));
    // A folder of this name defeats the write even for a user whom file permissions would not
    // stop.
    ASSERT_TRUE(QDir().mkpath(OptionsFile())) << "a folder where the file belongs";
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("OK")));
    w.m_pGammaSpinBox->setValue(3.0);
    EXPECT_FALSE(w.applyClicked());
    // The failed write must not hold back the engine, so a session goes on with the new value
    // although it is not saved.
    EXPECT_NEAR(MP_UI_GetGamma(), 3.0f, 1e-6);
    // A second change makes the next apply fail in the same way, this time without a box.
    w.m_pGammaSpinBox->setValue(4.0);
    EXPECT_FALSE(w.applyClicked());
    EXPECT_NEAR(MP_UI_GetGamma(), 4.0f, 1e-6);
    ASSERT_EQ(runner.m_Runs.size(), 1) << "shown once";
    EXPECT_EQ(runner.m_Runs[0].title, "Einstellungen");
}

// Other threads read the settings through IOptions, never a widget: the
// table follows the controls and stays readable while the window applies.
TEST_F(OptionsStoreTest, OtherThreadsReadTheTableWhileTheWindowApplies)
{
    HDROptionsWindow &w = Start();
    // No apply follows before the table is asked: changing the control is enough to update it.
    w.m_pProgressBarComboBox->setCurrentIndex(1);
    EXPECT_EQ(IOptions::Get().Int("ProgressBar/m_pProgressBarComboBox"), 1);
    w.m_pFilePrefixLineEdit->setText(QStringLiteral("shared"));
    EXPECT_EQ(IOptions::Get().String("external/exportprefix"), "shared");

    // Both are shared between the two threads, so they are atomic. The reader counts wrong values
    // and the verdict is left to the test's own thread.
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            const int index = IOptions::Get().Int("ProgressBar/m_pProgressBarComboBox");
            // The loop below sets no index but 1 and 2. Anything else, such as the default 3
            // showing up during an apply, means the reader saw a half-written table.
            if (index != 1 && index != 2)
                wrong.fetch_add(1);
        }
    });
    for (int i = 0; i < 20; ++i)
    {
        // Alternates between 1 and 2, beginning with the 1 already set, so the reader has no
        // moment with another valid value.
        w.m_pProgressBarComboBox->setCurrentIndex(1 + i % 2);
        w.applyClicked();
    }
    // Must come before the join, which would otherwise wait for a loop that does not end.
    stop.store(true);
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
    // The reader has been joined, so nobody asks the table while the window is taken down.
    m_pWindow.reset();
    // A dynamic_cast of a pointer gives null for another type instead of throwing, so a wrong
    // instance fails the check and does not end the test.
    EXPECT_EQ(dynamic_cast<COptionsFileStore *>(&IOptions::Get()) != nullptr, true)
        << "the file store answers again once the window is gone";
}

} // namespace OptionsStore_test
