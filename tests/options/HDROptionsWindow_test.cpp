// The options window's frame, program page and calculation page as built,
// offscreen: sizes by screen class, the disk-space and language rows, the
// OpenCL group, hidden settings and the seam through which the main window
// makes and runs it.
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "options/HDROptionsWindow.h"
#include "options/OptionsPageParts.h"
#include "platform/SettingsFolder.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMetaMethod>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace HDROptionsWindow_test
{

using testsupport::CScreenWidthScope;

namespace
{
// The tests remove and read the very file in which the window stores its settings, so the path has
// to come from the same platform call.
QString OptionsFile() { return platform::SettingsFilePath(QStringLiteral("options.ini")); }

// One window per test on a chosen desktop width, with a disk of a known size
// (931 GB, as 953,344 MB) unless the test says otherwise.
class OptionsWindowTest : public ::testing::Test
{
protected:
    // The disk query reads `m_dDiskMB` when it is called, so a test can set another size before it
    // makes a window. It holds a pointer to this fixture, which is why TearDown has to take it out
    // again.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        HDROptionsWindow::SetDiskSizeQuery([this](const QString &) { return m_dDiskMB; });
        QFile::remove(OptionsFile());
    }
    void TearDown() override
    {
        // The window goes first, while the disk query it was built with is still installed. The
        // force mode is set back to 0 because one test changes it and the setting outlives the
        // window.
        m_pWindow.reset();
        HDROptionsWindow::SetDiskSizeQuery(nullptr);
        MP_UI_SetCalcForceMode(0);
    }
    // Each window starts as on a first start: these tests are about what
    // construction builds, not what an earlier window stored.
    HDROptionsWindow &Make(int screenWidth)
    {
        // The old window has to be gone before the file is removed, so that it cannot leave
        // settings behind for the next one. Assigning the new window alone would not do:
        // make_unique builds it before the old one is destroyed.
        m_pWindow.reset();
        QFile::remove(OptionsFile());
        // The chosen width holds only until this function returns, so a size that depends on it
        // has to be settled during construction. The returned reference is good until the next
        // call, which destroys the window.
        CScreenWidthScope width(screenWidth);
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        return *m_pWindow;
    }

    // In megabytes: 953344 / 1024 = 931 whole gigabytes.
    double m_dDiskMB = 953344.0;
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};

// A control without the property gives an invalid QVariant and so an empty text, which is how the
// tables below write "no key".
QString Key(const QWidget *control) { return control->property(optionswindow::kOptionsKeyProperty).toString(); }
} // namespace

TEST_F(OptionsWindowTest, SizesFollowTheScreenClassFrom3840On)
{
    // The two widths are the last one below the limit and the first one on it, so a limit moved by
    // a single pixel fails one of the rows.
    const struct
    {
        int screen;
        int caption;
        QSize pathEdit;
        QSize textButton;
        int defaultButton;
        QString groupSheet;
        int maskGroup;
        int comboHeight; // 0: the toolkit's own height
    } cases[] = {
        {3839, 160, QSize(400, 24), QSize(76, 34), 34, QString(), 689, 0},
        {3840, 240, QSize(500, 32), QSize(126, 42), 42, QStringLiteral("QGroupBox { font: 20px; }"), 877, 32},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screen);
        HDROptionsWindow &w = Make(c.screen);
        for (int i = 0; i < HDROptionsWindow::kPathCount; ++i)
        {
            // The same least and greatest width means that the caption is fixed and its column
            // cannot move with the length of a translated text.
            EXPECT_EQ(w.m_pPathLabel[i]->minimumWidth(), c.caption);
            EXPECT_EQ(w.m_pPathLabel[i]->maximumWidth(), c.caption);
            EXPECT_EQ(w.m_pPathLineEdit[i]->minimumSize(), c.pathEdit);
            EXPECT_EQ(w.m_pPathLineEdit[i]->maximumSize(), c.pathEdit);
            // The select button keeps its 64 pixels on both screens and only takes the height of
            // the edit beside it: 24 or 32.
            EXPECT_EQ(w.m_pPathSelectButton[i]->maximumSize(), QSize(64, c.pathEdit.height()));
        }
        // The size by screen class, wider only where the text needs it.
        for (QPushButton *button : {w.m_pConfirmButton, w.m_pCancelButton, w.m_pApplyButton})
        {
            EXPECT_EQ(button->maximumHeight(), c.textButton.height()) << button->text().toStdString();
            EXPECT_GE(button->maximumWidth(), c.textButton.width()) << button->text().toStdString();
            // The greatest width must exceed the bare text, as the button would otherwise cut off
            // a long label; the width of the screen class is only the lower limit.
            EXPECT_GT(button->maximumWidth(), button->fontMetrics().horizontalAdvance(button->text()))
                << button->text().toStdString();
        }
        EXPECT_EQ(w.m_pDefaultButton->maximumSize(), QSize(c.defaultButton, c.defaultButton));
        // Below 3840 the expected sheet is empty, so the groups keep the font they inherit; from
        // 3840 on each one found needs the larger font.
        for (const QGroupBox *group : w.findChildren<QGroupBox *>())
            EXPECT_EQ(group->styleSheet(), c.groupSheet) << group->title().toStdString();
        EXPECT_EQ(w.m_pMaskGroupBox->maximumWidth(), c.maskGroup);
        for (const GUI::CComboBox *box : {w.m_pLanguageComboBox, w.m_pUndoMaxAmount, w.m_pProgressBarComboBox,
                                          w.m_pBlurModeComboBox, w.m_pLuminancePresetsComboBox, w.m_pVRMaskComboBox})
        {
            // On the smaller screen the height is left to the toolkit, and 0 in the table skips
            // the check.
            if (c.comboHeight)
            {
                EXPECT_EQ(box->maximumHeight(), c.comboHeight);
            }
        }
    }
}

TEST_F(OptionsWindowTest, SlidersWidenWithTheScreenAndTheSixGroupsLineUp)
{
    // The sliders have three widths with limits at 2560 and 3840; the rows take the last pixel
    // below each limit and the first one on it.
    const struct
    {
        int screen;
        int slider;
    } cases[] = {{1920, 270}, {2559, 270}, {2560, 296}, {3839, 296}, {3840, 333}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screen);
        HDROptionsWindow &w = Make(c.screen);
        for (HDRSlider *slider : {w.m_pCompressionSlider, w.m_pQualitySlider, w.m_pSuperquadricSlider,
                                  w.m_pOptimizeSlider, w.m_pTM3dRSlider, w.m_pLuminanceRSlider, w.m_pLuminanceGSlider,
                                  w.m_pLuminanceBSlider})
            EXPECT_EQ(slider->maximumWidth(), c.slider);
        // Caption, edit and select button of the smaller screen class need 160 + 400 + 64 = 624
        // pixels, and the group adds its own margins to that.
        const int paths = w.m_pPathGroupBox->width();
        EXPECT_GT(paths, 400 + 160 + 64) << "the widest row fits";
        for (QGroupBox *group : {w.m_pLanguageGroupBox, w.m_pOpenCLGroupBox, w.m_pQualityGroupBox,
                                 w.m_pHDROptionsGroupBox, w.m_pLuminanceGroupBox})
        {
            // The other five groups are fixed to the width the path group came out with, so they
            // follow it when its row grows; they have no number of their own to keep in step.
            EXPECT_EQ(group->minimumWidth(), paths) << group->title().toStdString();
            EXPECT_EQ(group->maximumWidth(), paths) << group->title().toStdString();
        }
    }
}

TEST_F(OptionsWindowTest, TheDiskSpaceBoxCountsWholeGigabytesOfTheSettingsDisk)
{
    // Worked through: 953344 / 1024 = 931, a tenth is 93.1 and becomes 93. With 1023 MB more the
    // disk has 931.999 GB and still counts as 931. For 5.5 GB the maximum is 5, and a tenth of it
    // falls below the minimum, so the value is 1. A size of -1 stands for a failed query and
    // leaves the range 1 to 1.
    const struct
    {
        const char *why;
        double diskMB;
        double value;
        double maximum;
    } cases[] = {
        {"931 GB: a tenth as the value", 953344.0, 93.0, 931.0},
        {"a part gigabyte is cut off", 953344.0 + 1023.0, 93.0, 931.0},
        {"a disk under 10 GB keeps the least value", 5.5 * 1024.0, 1.0, 5.0},
        {"a failed query leaves one value", -1.0, 1.0, 1.0},
    };
    for (const auto &c : cases)
    {
        // Set ahead of Make, because the window asks for the disk size while it is being built.
        m_dDiskMB = c.diskMB;
        HDROptionsWindow &w = Make(1920);
        EXPECT_EQ(w.m_pUndoSafetyMemorySpinBox->minimum(), 1.0) << c.why;
        EXPECT_EQ(w.m_pUndoSafetyMemorySpinBox->maximum(), c.maximum) << c.why;
        EXPECT_EQ(w.m_pUndoSafetyMemorySpinBox->value(), c.value) << c.why;
        EXPECT_EQ(w.m_pUndoSafetyMemorySpinBox->decimals(), 0) << c.why;
    }
}

TEST_F(OptionsWindowTest, TheLanguageListOffersTheUsableTranslations)
{
    // The working directory and the locale belong to the whole process, so both are remembered
    // here and put back for the tests that follow.
    const QString oldCurrent = QDir::currentPath();
    const QString oldLocale = RuntimeOptions::Instance().m_strLocale;
    // The list keeps the order of the program's own table, not that of the files: French is copied
    // first in the third case and still comes second. A current language that is not in the list
    // leaves the first entry selected, so it_IT ends on de_DE.
    const struct
    {
        const char *why;
        QStringList usable;
        const char *current;
        QStringList items;
        QString selected;
    } cases[] = {
        {"only French usable", {"fr_FR"}, "fr_FR", {"French"}, "fr_FR"},
        {"no file usable: English GB", {}, "de_DE", {"English GB"}, "en_GB"},
        {"the table's order", {"fr_FR", "de_DE"}, "fr_FR", {"Deutsch", "French"}, "fr_FR"},
        {"the current language without an entry", {"de_DE", "fr_FR"}, "it_IT", {"Deutsch", "French"}, "de_DE"},
    };
    for (const auto &c : cases)
    {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("translations"));
        // Any of the shipped files serves as the usable file of a locale.
        for (const QString &locale : c.usable)
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm"),
                                    folder.path() + QStringLiteral("/translations/translation_%1.qm").arg(locale)));
        // The window looks for the folder "translations" below the working directory, so this has
        // to be set before the window is made.
        QDir::setCurrent(folder.path());
        RuntimeOptions::Instance().m_strLocale = QString::fromLatin1(c.current);
        HDROptionsWindow &w = Make(1920);
        // Set back as soon as the list is built, so the process no longer stands inside the
        // temporary folder when that is removed at the end of the case.
        QDir::setCurrent(oldCurrent);

        QStringList items;
        for (int i = 0; i < w.m_pLanguageComboBox->count(); ++i)
            items << w.m_pLanguageComboBox->itemText(i);
        EXPECT_EQ(items, c.items) << c.why;
        // The entry's text is the name shown, its data the locale code; code that needs the
        // language has to read the data.
        EXPECT_EQ(w.m_pLanguageComboBox->currentData().toString(), c.selected) << c.why;
    }
    RuntimeOptions::Instance().m_strLocale = oldLocale;
}

// Without a usable device the box is disabled, the group is hidden and its title says why. The
// force mode has to be set before the window is made, since construction settles all three.
TEST_F(OptionsWindowTest, TheOpenCLGroupShowsOnlyWhenTheDeviceMayBeUsed)
{
    const struct
    {
        int forceMode;
        bool enabled;
        QString title;
    } cases[] = {
        {0, true, QStringLiteral("GPU Beschleunigung")},
        {1, false, QStringLiteral("GPU Beschleunigung (OpenCL nicht verfügbar)")},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.forceMode);
        MP_UI_SetCalcForceMode(c.forceMode);
        HDROptionsWindow &w = Make(1920);
        EXPECT_EQ(w.m_pOpenCLCheckBox->isEnabled(), c.enabled);
        // isHidden() is asked because the window is never shown here: isVisible() would be false
        // in both cases.
        EXPECT_EQ(w.m_pOpenCLGroupBox->isHidden(), !c.enabled);
        EXPECT_EQ(w.m_pOpenCLGroupBox->title(), c.title);
    }
}

TEST_F(OptionsWindowTest, TabTitlesEndInTwoBlanksAlsoTranslated)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    const QStringList german = {"Programm", "Export", "Berechnung", "Speicherformate", "Automatiken"};
    for (bool translated : {false, true})
    {
        SCOPED_TRACE(translated);
        // The translator is needed only while the window is made and comes out right after, so the
        // translated texts must already be in the tabs. In the untranslated round nothing was
        // installed, and removing it just returns false.
        if (translated)
            QCoreApplication::installTranslator(&translator);
        HDROptionsWindow &w = Make(1920);
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(w.m_pTabWidget->count(), 5);
        for (int i = 0; i < 5; ++i)
        {
            const QString title = w.m_pTabWidget->tabText(i);
            // The blanks have to be added to the translated text; as part of the text to translate
            // they would be lost wherever a translation leaves them out.
            EXPECT_TRUE(title.endsWith(QStringLiteral("  "))) << title.toStdString();
            if (!translated)
            {
                EXPECT_EQ(title, german[i] + QStringLiteral("  "));
            }
        }
        // Makes sure that the second round was translated at all; with German titles in both
        // rounds the check of the blanks would prove nothing about translations.
        EXPECT_EQ(w.m_pTabWidget->tabText(2) == QStringLiteral("Berechnung  "), !translated);
    }
}

TEST_F(OptionsWindowTest, PagesCarryTheirNamesAndTheWindowIsTheGlobalOne)
{
    HDROptionsWindow &w = Make(1920);
    // The constructor sets the global pointer, so code that uses it reaches the window made last.
    EXPECT_EQ(g_pOptionsWindow, &w);
    // The export page has the same object name as the program page, so a search by name cannot
    // tell them apart; use the page pointers or the tab index.
    const struct
    {
        QWidget *page;
        const char *name;
    } pages[] = {{w.m_pProgramPage, "properties_program"},     {w.m_pExportPage, "properties_program"},
                 {w.m_pCalculationPage, "properties_calc"},    {w.m_pFileFormatPage, "properties_fileformat"},
                 {w.m_pAutomaticsPage, "properties_automatics"}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(w.m_pTabWidget->widget(i), pages[i].page) << i;
        EXPECT_EQ(pages[i].page->objectName(), pages[i].name) << i;
    }
    EXPECT_EQ(w.m_pTabWidget->objectName(), "options_programm_tab");
    EXPECT_EQ(w.windowTitle(), "Einstellungen");
}

// Settings the program keeps but never shows: built, keyed and hidden.
TEST_F(OptionsWindowTest, HiddenSettingsAreBuiltWithTheirKeys)
{
    HDROptionsWindow &w = Make(1920);
    // The last column is the widget's own hidden flag, not whether it can be seen: a control
    // inside a hidden group still answers false. Hiding a path row takes three calls, for label,
    // edit and button, and the sample rate buttons share one key because together they hold one
    // value.
    const struct
    {
        QWidget *control;
        const char *key;
        bool hidden;
    } cases[] = {
        {w.m_pPathLineEdit[0], "paths/projects", false},
        {w.m_pPathLineEdit[1], "paths/series", true},
        {w.m_pPathLabel[1], "", true},
        {w.m_pPathSelectButton[1], "", true},
        {w.m_pPathLineEdit[4], "paths/presets", false},
        {w.m_pGammaGroupBox, "", true},
        {w.m_pGammaSpinBox, "gamma/value", false},
        {w.m_pGammaViewCheckBox, "gamma/view", true},
        {w.m_pHDROptionsGroupBox, "", true},
        {w.m_pToneMappingGroupBox, "", true},
        {w.m_pMaskGroupBox, "", true},
        {w.m_pVRMaskComboBox, "mask/vrmode", false},
        {w.m_pLuminanceAutoCheckBox, "luminance/auto", true},
        {w.m_pLuminanceAutoPerPixelCheckBox, "luminance/perpixel", true},
        {w.m_pSampleRateButton[3], "quality/samplerate", false},
        {w.m_pSampleRateButton[4], "quality/samplerate", true},
        {w.m_pSampleRateButton[5], "quality/samplerate", true},
        {w.m_pCompressionSlider, "compression/level", false},
        {w.m_pUndoSafetyMemorySpinBox, "compression/undosafetymem", false},
        {w.m_pProgressBarComboBox, "ProgressBar/m_pProgressBarComboBox", false},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(Key(c.control), QString::fromLatin1(c.key)) << c.key;
        EXPECT_EQ(c.control->isHidden(), c.hidden) << c.key << " " << c.control->metaObject()->className();
    }
    // The fifth sample rate button is flat and hidden, the fourth is an ordinary one; this tells
    // the two kinds apart by more than their visibility.
    EXPECT_TRUE(w.m_pSampleRateButton[4]->isFlat());
    EXPECT_FALSE(w.m_pSampleRateButton[3]->isFlat());
}

TEST_F(OptionsWindowTest, ChoicesCarryTheirItemsAndData)
{
    HDROptionsWindow &w = Make(1920);
    // The data of the luminance presets is not the row number: SDTV is row 2 with data 3, HDTV row
    // 3 with data 2, and the user's entry has -1. Code that selects a preset has to go by the
    // data.
    const struct
    {
        const char *name;
        QComboBox *box;
        QStringList texts;
        QVariantList data;
        int current;
    } cases[] = {
        {"blur", w.m_pBlurModeComboBox, {"Linear", "Bilinear", "Trilinear", "Quadlinear"}, {0, 1, 2, 3}, 1},
        {"presets", w.m_pLuminancePresetsComboBox, {"Benutzer", "Linear", "SDTV", "HDTV"}, {-1, 1, 3, 2}, 1},
        {"mask", w.m_pVRMaskComboBox, {"MaskMode: Normal", "MaskMode: VR"}, {QVariant(), QVariant()}, 0},
        {"progress",
         w.m_pProgressBarComboBox,
         {"ProgressBar Nie", "ProgressBar nach 1/2 Sekunden", "ProgressBar nach 1 Sekunden", "ProgressBar Immer"},
         {QVariant(), QVariant(), QVariant(), QVariant()},
         3},
        {"undo", w.m_pUndoMaxAmount, {"1", "5", "10", "20", "50", "beliebig"}, {}, 5},
    };
    for (const auto &c : cases)
    {
        QStringList texts;
        QVariantList data;
        for (int i = 0; i < c.box->count(); ++i)
        {
            texts << c.box->itemText(i);
            data << c.box->itemData(i);
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        // An empty list in the table means that the data is not checked, as for the undo box; a
        // list of invalid QVariants means that the items must have none.
        if (!c.data.isEmpty())
        {
            EXPECT_EQ(data, c.data) << c.name;
        }
        EXPECT_EQ(c.box->currentIndex(), c.current) << c.name;
    }
    // Slider defaults are the reset values, not the positions the store sets.
    const struct
    {
        HDRSlider *slider;
        int minimum;
        int maximum;
        int defaultValue;
    } sliders[] = {{w.m_pQualitySlider, 1, 200, 100},   {w.m_pSuperquadricSlider, 1, 100, 50},
                   {w.m_pOptimizeSlider, -100, 100, 0}, {w.m_pTM3dRSlider, 0, 20, 0},
                   {w.m_pLuminanceRSlider, 0, 100, 50}, {w.m_pCompressionSlider, 0, 5, 2}};
    for (const auto &s : sliders)
    {
        EXPECT_EQ(s.slider->minimum(), s.minimum);
        EXPECT_EQ(s.slider->maximum(), s.maximum);
        // The default is not always the middle of the range: the compression slider runs from 0 to
        // 5 with 2, the 3D slider from 0 to 20 with 0.
        EXPECT_EQ(s.slider->defaultValue(), s.defaultValue);
    }
    EXPECT_EQ(w.m_pQualityLabel->size(), QSize(101, 101));
    EXPECT_EQ(w.m_pOptimizeLabel->size(), QSize(101, 51));
    EXPECT_EQ(w.m_pLuminanceArrowLabel->size(), QSize(34, 101));
    // The two labels are compared with each other and not with a number, so they may change size
    // as long as they do it together.
    EXPECT_EQ(w.m_pLuminanceGrayLabel->size(), w.m_pLuminanceColorLabel->size());
}

// The arrow comes from the program's icon theme, which the main window
// selects before it makes the window.
TEST_F(OptionsWindowTest, TheLuminanceArrowIsTheThemesArrow)
{
    const QString previousTheme = QIcon::themeName();
    // The theme has to be chosen before the window is made, because the label takes its picture
    // during construction; the old theme can therefore return before the picture is checked.
    QIcon::setThemeName(QStringLiteral("silk"));
    HDROptionsWindow &w = Make(1920);
    QIcon::setThemeName(previousTheme);
    const QPixmap arrow = w.m_pLuminanceArrowLabel->pixmap();
    ASSERT_FALSE(arrow.isNull());
    // An icon hands out a pixmap no larger than the picture it has, so a request for 32 pixels
    // gives 16 here.
    EXPECT_EQ(arrow.size(), QSize(16, 16)) << "the theme's 16-pixel picture, not stretched to 32";
}

TEST_F(OptionsWindowTest, SlotsAreDeclaredInTheirFixedOrder)
{
    // Qt numbers a class's methods in the order of declaration, so moving a slot in the header
    // changes its index and fails here even though nothing else seems different.
    const char *const names[] = {"selectPathClicked()",
                                 "selectExternalCheckboxClicked()",
                                 "selectRenameExternalClicked()",
                                 "selectExternalClicked()",
                                 "defaultClicked()",
                                 "confirmClicked()",
                                 "cancelClicked()",
                                 "applyClicked()",
                                 "CompressionLevelChanged()",
                                 "UndoSaveChanged()",
                                 "previewSizeClicked()",
                                 "sampleRateClicked()",
                                 "qualityChanged()",
                                 "optimizeChanged()",
                                 "TM3dChanged()",
                                 "luminancePresetSelected()",
                                 "luminanceSliderUpdated()",
                                 "luminanceUpdated()",
                                 "tabChanged(int)",
                                 "luminanceAutoCheckBoxClicked()",
                                 "luminanceAutoPerPixelCheckBoxClicked()",
                                 "anythingChanged()",
                                 "done(int)"};
    const QMetaObject &meta = HDROptionsWindow::staticMetaObject;
    // methodOffset() leaves out the inherited methods. Signals and invokable methods count too, so
    // the class may declare nothing beyond these 23 slots; a new one has to be added to the list
    // at its place. The assertion also keeps the loop within the array.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), int(std::size(names)));
    for (int i = 0; i < int(std::size(names)); ++i)
    {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << i;
        EXPECT_EQ(method.methodSignature(), QByteArray(names[i])) << i;
    }
}

// The main window runs the window through the seam: the registered maker
// makes it, a run ends with OK (applied, written to options.ini) or
// Abbrechen (not applied; the controls go back to the file).
TEST_F(OptionsWindowTest, TheMainWindowRunsTheRegisteredWindow)
{
    // The maker is needed for a single call and is taken out straight after it, so no later test
    // gets a window through it.
    SetOptionsWindowMaker([](QWidget *parent) -> IOptionsWindow * { return new HDROptionsWindow(parent); });
    // The parent owns the window made below and destroys it at the end of the test, so it must not
    // be handed to `m_pWindow` as well.
    QWidget main;
    IOptionsWindow *window = MakeOptionsWindow(&main);
    SetOptionsWindowMaker(nullptr);
    ASSERT_NE(dynamic_cast<HDROptionsWindow *>(window), nullptr);
    // IOptionsWindow is reached as a QObject through asObject(), and the parent is what ties the
    // window's life to the main window.
    EXPECT_EQ(window->asObject()->parent(), &main);

    // Both runs use the same window, and their order matters: OK stores 2, then 5 is chosen and
    // given up with Abbrechen, so the file and the control must both be at 2 again. The second run
    // also shows that isApplied() does not stay true from the first.
    const struct
    {
        const char *button;
        int slot;
        bool applied;
        int stored; // "external/index" in the file afterwards
    } cases[] = {{"OK", 2, true, 2}, {"Abbrechen", 5, false, 2}};
    for (const auto &c : cases)
    {
        window->selectExternalEditor(c.slot);
        testsupport::CScriptedDialogRunner runner;
        // The answer has to be scripted before runModal(), which does not come back until the
        // dialog has been closed.
        runner.Then(testsupport::CScriptedDialogRunner::PressButton(QString::fromUtf8(c.button)));
        window->runModal();
        ASSERT_EQ(runner.m_Runs.size(), 1) << c.button;
        EXPECT_EQ(runner.m_Runs[0].title, "Einstellungen") << c.button;
        EXPECT_FALSE(runner.m_Runs[0].leftOpen) << c.button;
        EXPECT_EQ(window->isApplied(), c.applied) << c.button;
        // Opened anew after each run, so the value comes from what the window wrote to the file
        // and not from its controls.
        const QSettings file(OptionsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("external/index")).toInt(), c.stored) << c.button;
        EXPECT_EQ(window->selectedExternalEditor(), c.stored) << c.button;
    }
}

} // namespace HDROptionsWindow_test
