// The options window's "Export", "Speicherformate" and "Automatiken" pages
// as a first start leaves them, offscreen: the editor slots, sizes by screen class, the choices
// the result writer reads and the stored automatic switches with their keys.
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "options/HDROptionsWindow.h"
#include "options/OptionsPageParts.h"
#include "platform/SettingsFolder.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTranslator>

#include <memory>

namespace OptionsWindowPages_test
{

namespace
{
// Fixture for windows that start without stored options. Each test calls Make for its window, and
// a test may call it several times for different widths or languages. Only one window exists at a
// time, and it is owned here.
class OptionsPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        // A fixed figure stands in for the real disk, so what the window derives from the disk's
        // size is the same on every machine. It must be set before the first Make.
        HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDROptionsWindow::SetDiskSizeQuery(nullptr);
    }
    // A first start each time.
    HDROptionsWindow &Make(int screenWidth)
    {
        // The old window is destroyed before the file is removed. In the other order, anything it
        // wrote while closing would be read by the new window, which would then no longer see a
        // first start. A missing file is fine, as the result of remove is not looked at.
        m_pWindow.reset();
        QFile::remove(platform::SettingsFilePath(QStringLiteral("options.ini")));
        // The width holds only until Make returns. Sizes that tests read later therefore come from
        // what the window settled on during its construction.
        testsupport::CScreenWidthScope width(screenWidth);
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        // The reference is good until the next Make or TearDown, so tests that loop over cases
        // fetch it anew in each pass.
        return *m_pWindow;
    }

    std::unique_ptr<HDROptionsWindow> m_pWindow;
};

// The key a control is stored under, read from its dynamic property. A control without that
// property gives an empty string, so a forgotten key fails the comparison with the expected one.
QString Key(const QWidget *control) { return control->property(optionswindow::kOptionsKeyProperty).toString(); }

// Entry texts in index order, so comparing the list checks each entry's position as well as its
// wording.
QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The group boxes of a page in page order.
QList<QGroupBox *> Groups(QWidget *page) { return page->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly); }
} // namespace

// Slots 1-3 belong to particular editors: their names are fixed, their
// rename buttons locked; the free slots read "---" in every language.
TEST_F(OptionsPagesTest, EditorSlotsRenamableExceptTheThreeFixedOnes)
{
    const QString previousTheme = QIcon::themeName();
    // The buttons' icons are looked up by name in the current theme, which is global to the
    // process. The theme has to be set before Make, and the former one is put back at the end.
    QIcon::setThemeName(QStringLiteral("silk"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    // The first pass runs with the German source texts, the second with the English translation.
    for (bool translated : {false, true})
    {
        SCOPED_TRACE(translated);
        if (translated)
            QCoreApplication::installTranslator(&translator);
        HDROptionsWindow &w = Make(1920);
        // The translator is needed only while the window is built and must not reach later tests.
        // In the first pass it was never installed, and removing it then does nothing.
        QCoreApplication::removeTranslator(&translator);
        for (int i = 0; i < IOptionsWindow::kExternalEditorCount; ++i)
        {
            SCOPED_TRACE(i);
            const bool fixed = i >= 1 && i <= 3;
            const GUI::CPushButton *rename = w.m_pExternalEditorRenameButton[i];
            EXPECT_EQ(rename->isEnabled(), !fixed);
            EXPECT_EQ(rename->icon().name(), fixed ? "RenameExternalEditorNo" : "RenameExternalEditor");
            EXPECT_FALSE(rename->icon().isNull()) << "the theme has the picture";
            EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->text(), w.m_strExternalEditorName[i]);
            // Slot 0 can be renamed too but is left out here: only slots 4 and up are expected to
            // start as "---".
            if (i >= 4)
            {
                EXPECT_EQ(w.m_strExternalEditorName[i], "---");
            }
            // Only slot 0 has a tooltip on its path: for i = 0 the field must not be empty, for
            // every other slot it must be.
            EXPECT_EQ(w.m_pExternalEditorPathLineEdit[i]->toolTip().isEmpty(), i != 0);
            EXPECT_EQ(Key(w.m_pExternalEditorPathLineEdit[i]), IOptionsWindow::ExternalEditorPathKey(i));
            EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << "the defaults select slot 0";
        }
        // Shows that the translation really was in force during construction. Without this line
        // the second pass could succeed on German texts, since "---" is the same in both
        // languages.
        EXPECT_EQ(w.m_strExternalEditorName[1], translated ? "Image editor CS6" : "Bildbearbeiter CS6");
    }
    QIcon::setThemeName(previousTheme);
}

TEST_F(OptionsPagesTest, ExportFormatAndNameRowStartAtTheirDefaults)
{
    HDROptionsWindow &w = Make(1920);
    const QComboBox *format = w.m_pExportFormatComboBox;
    ASSERT_EQ(format->count(), 3);
    // The extension is the item data, not the shown text, and its spelling tells the two TIFF
    // entries apart: index 0 gives ".tif", index 2 gives ".tiff".
    const char *const extensions[] = {".tif", ".jpg", ".tiff"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(format->itemData(i).toString(), extensions[i]) << i;
    EXPECT_EQ(format->currentIndex(), 2) << "16-bit TIFF loses nothing";
    EXPECT_EQ(Key(format), "external/saveformat");
    // The defaults replace the construction's prefix "Export".
    EXPECT_TRUE(w.m_pFilePrefixLineEdit->text().isEmpty());
    EXPECT_EQ(w.m_pFileSuffixLineEdit->text(), "VORNEL");
    EXPECT_EQ(Key(w.m_pFilePrefixLineEdit), "external/exportprefix");
    EXPECT_EQ(Key(w.m_pFileSuffixLineEdit), "external/exportsuffix");
    EXPECT_EQ(Key(w.m_pUseOriginalPathCheckBox), "external/useoriginalpath");
    // Both pages carry the same object name, so a search by that name cannot tell them apart; the
    // members can.
    EXPECT_EQ(w.m_pExportPage->objectName(), "properties_program");
    EXPECT_EQ(w.m_pProgramPage->objectName(), "properties_program");
}

TEST_F(OptionsPagesTest, SizesFollowTheScreenClass)
{
    const struct
    {
        int screen;
        QSize editorPath;
        int editorBox;
        QSize renameButton;
        int formatWidth;
        QSize nameEdit;
        int group;
        int firstImageWidth;
        int comboHeight; // 0: the toolkit's own height
    } cases[] = {
        {1920, QSize(376, 24), 160, QSize(24, 24), 130, QSize(110, 24), 689, 200, 0},
        {3840, QSize(466, 32), 240, QSize(32, 32), 180, QSize(150, 32), 877, 280, 32},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screen);
        HDROptionsWindow &w = Make(c.screen);
        for (int i = 0; i < IOptionsWindow::kExternalEditorCount; ++i)
        {
            EXPECT_EQ(w.m_pExternalEditorPathLineEdit[i]->maximumSize(), c.editorPath) << i;
            // Equal minimum and maximum pin the field to one size, so a layout can neither stretch
            // nor squeeze it.
            EXPECT_EQ(w.m_pExternalEditorPathLineEdit[i]->minimumSize(), c.editorPath) << i;
            EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->maximumWidth(), c.editorBox) << i;
            EXPECT_EQ(w.m_pExternalEditorRenameButton[i]->maximumSize(), c.renameButton) << i;
            // The button takes its height from the path field beside it: 64 x 24 at 1920, 64 x 32
            // at 3840.
            EXPECT_EQ(w.m_pExternalEditorSelectButton[i]->maximumSize(), QSize(64, c.editorPath.height())) << i;
        }
        for (const GUI::CLineEdit *edit : {w.m_pFilePrefixLineEdit, w.m_pFileSuffixLineEdit})
            EXPECT_EQ(edit->maximumSize(), c.nameEdit);
        // The export formats' box keeps its size class, wider where an entry
        // needs it to show whole.
        const GUI::CComboBox *formats = w.m_pExportFormatComboBox;
        // The table's width is a lower bound here. The loop below asks for each text plus 20
        // pixels to stay under the real width: a box 130 wide takes texts up to 109 pixels, as 109
        // + 20 = 129.
        EXPECT_GE(formats->maximumWidth(), c.formatWidth);
        for (int i = 0; i < formats->count(); ++i)
            EXPECT_LT(formats->fontMetrics().horizontalAdvance(formats->itemText(i)) + 20, formats->maximumWidth())
                << formats->itemText(i).toStdString();
        EXPECT_EQ(w.m_pAutoFirstImageComboBox->maximumWidth(), c.firstImageWidth);
        for (const GUI::CComboBox *box : {w.m_pExportFormatComboBox, w.m_pAutoFirstImageComboBox,
                                          w.m_pFFtifCompressionComboBox, w.m_pFFpngCompressionComboBox})
        {
            if (c.comboHeight)
            {
                EXPECT_EQ(box->maximumHeight(), c.comboHeight);
            }
        }
        // This width is the same in both screen classes, so it stands outside the table.
        EXPECT_EQ(w.m_pFFtifCompressionComboBox->maximumWidth(), 200);
        EXPECT_EQ(w.m_pFFjpgQualitySlider->maximumWidth(), c.screen >= 3840 ? 333 : 270);
        const QList<QGroupBox *> groups = Groups(w.m_pFileFormatPage) + Groups(w.m_pAutomaticsPage);
        // The count comes first because the loop below would pass on an empty list. The 8
        // automatic groups include hidden ones, which must keep the common width as well.
        ASSERT_EQ(groups.size(), 3 + 8);
        for (const QGroupBox *group : groups)
        {
            EXPECT_EQ(group->minimumWidth(), c.group) << group->title().toStdString();
            EXPECT_EQ(group->maximumWidth(), c.group) << group->title().toStdString();
        }
    }
}

TEST_F(OptionsPagesTest, SaveFormatChoicesAreTheWritersIndexes)
{
    HDROptionsWindow &w = Make(1920);
    QStringList titles;
    for (const QGroupBox *group : Groups(w.m_pFileFormatPage))
        titles << group->title();
    EXPECT_EQ(titles, QStringList({"Jpeg", "Tiff", "Png"}));
    // The writer maps these indexes to its compression flags.
    EXPECT_EQ(Items(w.m_pFFtifCompressionComboBox),
              QStringList({"nicht komprimiert", "Packbits", "Deflate", "LZW"}));
    EXPECT_EQ(Items(w.m_pFFpngCompressionComboBox),
              QStringList({"nicht komprimiert", "png compress schnell", "png compress normal", "png compress maximal"}));
    const HDRSlider *quality = w.m_pFFjpgQualitySlider;
    EXPECT_EQ(quality->minimum(), 10) << "no JPEG below quality 10";
    EXPECT_EQ(quality->maximum(), 100);
    EXPECT_EQ(quality->defaultValue(), 95);
    EXPECT_EQ(quality->singleStep(), 1);
    // Keys are written out in full, because a changed key would leave a value stored under the old
    // one unread.
    const struct
    {
        QWidget *control;
        const char *key;
    } keys[] = {
        {w.m_pFFjpgQualitySlider, "fileformat/m_pFFjpgQualitySlider"},
        {w.m_pFFjpgOptimizeCheckBox, "fileformat/m_pFFjpgOptimizeCheckBox"},
        {w.m_pFFjpgProgressiveCheckBox, "fileformat/m_pFFjpgProgressiveCheckBox"},
        {w.m_pFFtifCompressionComboBox, "fileformat/m_pFFtifCompressionComboBox"},
        {w.m_pFFpngCompressionComboBox, "fileformat/m_pFFpngCompressionComboBox"},
        {w.m_pFFpngInterlaceCheckBox, "fileformat/m_pFFpngInterlaceCheckBox"},
    };
    for (const auto &k : keys)
        EXPECT_EQ(Key(k.control), k.key);
}

// Every stored switch of the page: its key is "automatics/" + the member's
// name, and the hidden ones keep their keys.
TEST_F(OptionsPagesTest, AutomaticsStoreEachSwitchUnderItsMembersName)
{
    HDROptionsWindow &w = Make(1920);
    QWidget *page = w.m_pAutomaticsPage;
    const struct
    {
        QWidget *control;
        const char *member;
        bool shown;
    } cases[] = {
        {w.m_pAutoFirstImageComboBox, "m_pAutoFirstImageComboBox", false},
        {w.m_pResetPPOptimizerCheckBox, "m_pResetPPOptimizerCheckBox", true},
        {w.m_pResetGrainEngineCheckBox, "m_pResetGrainEngineCheckBox", true},
        {w.m_pResetVirtualDetailCheckBox, "m_pResetVirtualDetailCheckBox", true},
        {w.m_pAutoSafeBoxCheckBox, "m_pAutoSafeBoxCheckBox", true},
        {w.m_pAutoInfoBoxCheckBox, "m_pAutoInfoBoxCheckBox", true},
        {w.m_pAutoUndoRAWCheckBox, "m_pAutoUndoRAWCheckBox", true},
        {w.m_pAutoUndoHDRpaintCheckBox, "m_pAutoUndoHDRpaintCheckBox", false},
        {w.m_pAutoUndoStencilCheckBox, "m_pAutoUndoStencilCheckBox", true},
        {w.m_pAutoUndoSelectivePaintCheckBox, "m_pAutoUndoSelectivePaintCheckBox", true},
        {w.m_pAutoUndoColorModuleCheckBox, "m_pAutoUndoColorModuleCheckBox", true},
        {w.m_pAutoRawDevOnImportCheckBox, "m_pAutoRawDevOnImportCheckBox", true},
        {w.m_pAutoSaveImagePreviewModeCheckBox, "m_pAutoSaveImagePreviewModeCheckBox", true},
        {w.m_pAutoSaveImageCropWindowCheckBox, "m_pAutoSaveImageCropWindowCheckBox", true},
        {w.m_pBatchAutoLoadCheckBox, "m_pBatchAutoLoadCheckBox", true},
        // Spelt as files of earlier runs carry it.
        {w.m_pBatchRecsursiveCheckBox, "m_pBatchRecsursiveCheckBox", true},
        {w.m_pBatchAutoAddExtensionCheckBox, "m_pBatchAutoAddExtensionCheckBox", true},
        {w.m_pVideoSettingsResetCheckBox, "m_pVideoSettingsResetCheckBox", false},
        {w.m_pVideoTimelineReducedCheckBox, "m_pVideoTimelineReducedCheckBox", false},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(Key(c.control), QStringLiteral("automatics/") + QString::fromLatin1(c.member));
        // The window is never shown in this test, so isVisible would be false throughout.
        // isVisibleTo asks whether the control would appear if the page did, and a hidden group
        // box in between also makes it false.
        EXPECT_EQ(c.control->isVisibleTo(page), c.shown) << c.member;
        // The first image combo box fails this cast and skips the checks for check boxes; its
        // entries are compared after the loop.
        if (auto *box = qobject_cast<QCheckBox *>(c.control))
        {
            // With no options.ini, each box must show the default registered for its own key.
            EXPECT_EQ(box->isChecked(), OptionsDefault(Key(box)).toBool()) << c.member;
            EXPECT_FALSE(box->toolTip().isEmpty()) << c.member;
        }
    }
    // The combo box is hidden on the page but still has to offer its two choices in this order.
    EXPECT_EQ(Items(w.m_pAutoFirstImageComboBox), QStringList({"HDR-Bild", "Tonemapping/Post-Processing"}));

    QStringList shownGroups;
    for (const QGroupBox *group : Groups(page))
    {
        if (group->isVisibleTo(page))
            shownGroups << group->title();
    }
    EXPECT_EQ(shownGroups, QStringList({"Post-Processing Automatik Groupbox", "Sicherheitsabfragen",
                                        "automatische Undo-Punkte", "Bildvorbereitung", "Bildspeicherung",
                                        "Bilddatenbrowser / Stapelverarbeitung"}));
    // Five undo boxes exist and the one for HDRpaint is hidden, which leaves four.
    int undoBoxesShown = 0;
    for (QCheckBox *box : {w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox, w.m_pAutoUndoStencilCheckBox,
                           w.m_pAutoUndoSelectivePaintCheckBox, w.m_pAutoUndoColorModuleCheckBox})
        undoBoxesShown += box->isVisibleTo(page) ? 1 : 0;
    EXPECT_EQ(undoBoxesShown, 4);
}

// A label of fixed width shows its whole text in German and in English:
// "minimum free disk space" once lost its last letter to the width the
// German column was laid out for.
TEST_F(OptionsPagesTest, FixedWidthLabelsShowTheirWholeText)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    for (bool translated : {false, true})
    {
        SCOPED_TRACE(translated);
        if (translated)
            QCoreApplication::installTranslator(&translator);
        HDROptionsWindow &w = Make(1920);
        QCoreApplication::removeTranslator(&translator);
        // The search goes through all levels of the window, so labels on every page are covered,
        // not just those of the page in front.
        for (const QLabel *label : w.findChildren<QLabel *>())
        {
            // Skipped are labels with nothing to cut off, those that can wrap onto another line,
            // and those whose minimum and maximum differ, since their width is not fixed.
            if (label->text().isEmpty() || label->wordWrap() || label->minimumWidth() != label->maximumWidth())
                continue;
            // Without word wrap the size hint is the width the whole text needs. A label fixed at
            // 150 whose text needs 156 would lose its end, and fails here.
            EXPECT_GE(label->maximumWidth(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
}

} // namespace OptionsWindowPages_test
