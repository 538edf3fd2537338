// The options window while it runs and as other parts use it: the "..."
// and rename buttons of each row, the default button of the page in front,
// cancelling, the help in the information dock while the window is open,
// and the accessors (default folders, editor programs and slots, luminance
// weights and the two luminance boxes).
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "options/HDROptionsWindow.h"
#include "platform/SettingsFolder.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

namespace OptionsWindowRun_test
{

namespace
{
using Runner = testsupport::CScriptedDialogRunner;

QString OptionsFile() { return platform::SettingsFilePath(QStringLiteral("options.ini")); }

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types `text` into an input dialog and presses its OK.
Runner::Answer Type(const QString &text)
{
    return [text](QDialog &dialog) {
        static_cast<QInputDialog &>(dialog).setTextValue(text);
        dialog.accept();
    };
}

class OptionsWindowRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        HDROptionsWindow::SetDiskSizeQuery([](const QString &) { return 953344.0; });
        m_pScreen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        QDir().mkpath(platform::SettingsFolder());
        QFile::remove(OptionsFile());
        m_pServices = std::make_unique<testsupport::CFakeMainWindowServices>();
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        m_pServices->m_Calls.clear();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        m_pServices.reset();
        m_pScreen.reset();
        HDROptionsWindow::SetDiskSizeQuery(nullptr);
        QFile::remove(OptionsFile());
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_pScreen;
    std::unique_ptr<testsupport::CFakeMainWindowServices> m_pServices;
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};
} // namespace

// Each "..." chooses for its own row; a cancelled dialog leaves the field.
TEST_F(OptionsWindowRunTest, TheDotsChooseForTheRowClicked)
{
    HDROptionsWindow &w = *m_pWindow;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("editor"));
    QFile(program).open(QIODevice::WriteOnly);

    Runner runner;
    runner.Then(Runner::ChooseFile(folder.path())).Then(Runner::ChooseFile(QString()));
    w.m_pPathSelectButton[3]->click();
    w.m_pPathSelectButton[3]->click();
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[0].title, "Pfad auswählen");
    EXPECT_EQ(QDir(w.m_pPathLineEdit[3]->text()), QDir(folder.path()));
    for (int row : {0, 2, 4})
        EXPECT_TRUE(w.m_pPathLineEdit[row]->text().isEmpty()) << row;

    // The row's program, not the selected slot's; called directly, the
    // checked slot's.
    runner.Then(Runner::ChooseFile(program)).Then(Runner::ChooseFile(program));
    w.m_pExternalEditorSelectButton[7]->click();
    EXPECT_EQ(w.m_pExternalEditorPathLineEdit[7]->text(), QDir::toNativeSeparators(program));
    EXPECT_TRUE(w.m_pExternalEditorPathLineEdit[0]->text().isEmpty());
    w.selectExternalEditor(4);
    EXPECT_TRUE(w.selectExternalClicked());
    EXPECT_EQ(w.m_pExternalEditorPathLineEdit[4]->text(), QDir::toNativeSeparators(program));
    EXPECT_EQ(runner.m_Runs.last().title, "Programm auswählen");
}

// Asked while the options window is closed (an export that needs a
// program), the dialog belongs to the shown window above it, so it is
// centred there instead of in the screen's corner; asked from the open
// options window, to that window.
TEST(OptionsWindowProgramDialog, BelongsToTheShownWindow)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope screen(1920);
    testsupport::CFakeMainWindowServices services;
    QWidget main;
    main.setGeometry(300, 200, 900, 700);
    main.show();
    HDROptionsWindow options(&main);
    for (const bool optionsShown : {false, true})
    {
        options.setVisible(optionsShown);
        QWidget *parent = nullptr;
        Runner runner;
        runner.Then([&parent](QDialog &dialog) {
            parent = dialog.parentWidget();
            dialog.reject();
        });
        EXPECT_FALSE(options.selectExternalClicked());
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(parent, optionsShown ? static_cast<QWidget *>(&options) : &main) << optionsShown;
    }
    options.hide();
}

// An accepted name, also an empty one, names the slot and the main window's
// send-to action; a cancelled dialog changes nothing.
TEST_F(OptionsWindowRunTest, RenamingASlotRenamesItsSendToAction)
{
    HDROptionsWindow &w = *m_pWindow;
    const QString before = w.m_strExternalEditorName[5];
    Runner runner;
    runner.Then(Runner::PressButton(QStringLiteral("Abbrechen"))).Then(Type(QStringLiteral("Meins")));
    w.m_pExternalEditorRenameButton[5]->click();
    EXPECT_EQ(w.m_strExternalEditorName[5], before);
    EXPECT_FALSE(m_pServices->m_Calls.contains(QStringLiteral("UpdateSendToActionTexts")));

    w.m_pExternalEditorRenameButton[5]->click();
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[1].title, "Exportfeld umbenennen");
    EXPECT_EQ(w.m_strExternalEditorName[5], "Meins");
    EXPECT_EQ(w.m_pExternalEditorCheckBox[5]->text(), "Meins");
    EXPECT_EQ(w.externalEditorName(5), "Meins");
    EXPECT_EQ(m_pServices->m_Calls.count(QStringLiteral("UpdateSendToActionTexts")), 1);

    runner.Then(Type(QString()));
    w.m_pExternalEditorRenameButton[5]->click();
    EXPECT_TRUE(w.m_strExternalEditorName[5].isEmpty());
    // Not one of the rename buttons: nothing is asked.
    w.selectRenameExternalClicked();
    EXPECT_EQ(runner.m_Runs.size(), 3);
}

// The default button resets the page in front only and writes nothing.
TEST_F(OptionsWindowRunTest, TheDefaultButtonResetsOnlyThePageInFront)
{
    HDROptionsWindow &w = *m_pWindow;
    w.m_pFilePrefixLineEdit->setText(QStringLiteral("abc"));
    w.m_pGammaSpinBox->setValue(1.5);
    w.applyClicked();
    const QByteArray stored = FileBytes(OptionsFile());
    w.m_pTabWidget->setCurrentIndex(1);
    w.m_pDefaultButton->click();
    EXPECT_EQ(w.m_pFilePrefixLineEdit->text(), OptionsDefault(QStringLiteral("external/exportprefix")).toString());
    EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 1.5);
    EXPECT_EQ(FileBytes(OptionsFile()), stored);
}

// "Abbrechen" brings back the stored compression, also in the engine, and
// the renamed send-to actions; the iterations the engine took stay.
TEST_F(OptionsWindowRunTest, CancellingKeepsOnlyTheIterations)
{
    HDROptionsWindow &w = *m_pWindow;
    const float compression = w.m_pCompressionSlider->relativeValue();
    const int storedLevel = MP_UI_GetCompressionLevel();
    w.m_pCompressionSlider->setRelativeValue(compression > 0.5f ? 0.0f : 1.0f);
    w.CompressionLevelChanged();
    ASSERT_NE(MP_UI_GetCompressionLevel(), storedLevel);
    w.m_pTM3dRSlider->setRelativeValue(0.5f);
    w.TM3dChanged();
    w.cancelClicked();
    EXPECT_FLOAT_EQ(w.m_pCompressionSlider->relativeValue(), compression);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), storedLevel);
    EXPECT_EQ(MP_UI_GetTM3d(), 10);
    EXPECT_TRUE(m_pServices->m_Calls.contains(QStringLiteral("UpdateSendToActionTexts")));
    MP_UI_SetTM3d(0);
}

// Opened after the last run ended on "Speicherformate": the program page
// with its help in the dock and the pane; closing gives the dock its text.
TEST_F(OptionsWindowRunTest, ShowingStartsOnTheProgramPageAndClosingGivesTheDockBack)
{
    HDROptionsWindow &w = *m_pWindow;
    w.m_pTabWidget->setCurrentIndex(3);
    m_pServices->m_strInfoText = QStringLiteral("<p>Vorher</p>");
    w.m_pGammaSpinBox->setValue(1.4);
    const QString programHelp = QStringLiteral("HDROptionsWindow Programm vornelHDROptionsWindow ToolTips"
                                               "HDROptionsWindow CompressionHDROptionsWindow Undo"
                                               "HDROptionsWindow Previewsize");
    int tab = -1;
    QString dock, pane;
    bool applyEnabled = true, applied = true;
    Runner runner;
    runner.Then([&](QDialog &) {
        tab = w.m_pTabWidget->currentIndex();
        dock = m_pServices->m_strInfoText;
        pane = w.findChild<QTextBrowser *>()->toPlainText();
        applyEnabled = w.m_pApplyButton->isEnabled();
        applied = w.isApplied();
        // Another page shows its own help; "Export" shares the program's.
        w.m_pTabWidget->setCurrentIndex(2);
        EXPECT_EQ(m_pServices->m_strInfoText, "HDROptionsWindow Berechnung vornel");
        w.m_pTabWidget->setCurrentIndex(1);
        EXPECT_EQ(m_pServices->m_strInfoText, programHelp);
        w.m_pCancelButton->click();
    });
    w.runModal();
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(dock, programHelp);
    EXPECT_EQ(pane, programHelp);
    EXPECT_FALSE(applyEnabled);
    EXPECT_FALSE(applied);
    EXPECT_EQ(m_pServices->m_strInfoText, "<p>Vorher</p>");
}

TEST_F(OptionsWindowRunTest, FoldersAndEditorProgramsAnswerOnlyWhenUsable)
{
    HDROptionsWindow &w = *m_pWindow;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    w.m_pPathLineEdit[2]->setText(folder.filePath(QStringLiteral("fehlt")));
    EXPECT_EQ(w.path(2), QDir::currentPath());
    EXPECT_EQ(w.singlePath(), QDir::currentPath());
    w.m_pPathLineEdit[2]->clear();
    EXPECT_TRUE(w.path(2).isEmpty());
    w.m_pPathLineEdit[3]->setText(folder.path());
    EXPECT_EQ(w.resultsPath(), folder.path());
    EXPECT_EQ(w.path(3), IOptions::Get().path(3));
    EXPECT_TRUE(w.path(5).isEmpty());

    // Only a file that may run is a program, whatever its ending.
    const QString runnable = folder.filePath(QStringLiteral("editor.sh"));
    const QString plain = folder.filePath(QStringLiteral("editor.EXE"));
    for (const QString &path : {runnable, plain})
        QFile(path).open(QIODevice::WriteOnly);
    QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct
    {
        QString path;
        bool usable;
    } cases[] = {{runnable, true}, {plain, false}, {folder.filePath(QStringLiteral("fehlt")), false}};
    for (const auto &c : cases)
    {
        w.m_pExternalEditorPathLineEdit[6]->setText(c.path);
        EXPECT_EQ(w.externalEditorPath(6), c.usable ? c.path : QString()) << qPrintable(c.path);
    }
    w.selectExternalEditor(6);
    EXPECT_EQ(w.selectedExternalEditorPath(), QString());

    // A slot outside 0..11 changes nothing; slot 3 is the only one checked.
    w.selectExternalEditor(12);
    EXPECT_EQ(w.selectedExternalEditor(), 6);
    w.selectExternalEditor(3);
    for (int i = 0; i < HDROptionsWindow::kExternalEditorCount; ++i)
        EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(w.selectedExternalEditor(), 3);
}

TEST_F(OptionsWindowRunTest, OtherPartsSetTheWeightsAndTheLuminanceBoxes)
{
    HDROptionsWindow &w = *m_pWindow;
    w.setLuminanceWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
    float weights[3] = {};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    for (HDRSlider *slider : {w.m_pLuminanceRSlider, w.m_pLuminanceGSlider, w.m_pLuminanceBSlider})
        EXPECT_NEAR(slider->relativeValue(), 1.0f / 3, 0.01f);
    EXPECT_NEAR(weights[0] + weights[1] + weights[2], 1.0f, 1e-5f);
    EXPECT_NEAR(weights[1], 1.0f / 3, 0.01f);

    const struct
    {
        bool automatic, perPixel;
    } cases[] = {{true, true}, {false, false}};
    for (const auto &c : cases)
    {
        w.m_pLuminancePresetsComboBox->setCurrentIndex(w.m_pLuminancePresetsComboBox->findText("SDTV"));
        w.setCalculationFlags(c.automatic, c.perPixel);
        EXPECT_EQ(w.m_pLuminanceAutoCheckBox->isChecked(), c.automatic);
        EXPECT_EQ(w.m_pLuminanceAutoPerPixelCheckBox->isChecked(), c.perPixel);
        EXPECT_EQ(w.luminanceAuto(), c.automatic);
        EXPECT_EQ(w.luminancePerPixel(), c.perPixel);
        EXPECT_EQ(IOptions::Get().Bool(QStringLiteral("luminance/auto")), c.automatic);
        // SCA: "Linear" and the weights locked, "Supersampling" free.
        EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentText(), c.automatic ? "Linear" : "SDTV");
        EXPECT_EQ(w.m_pLuminanceRSlider->isEnabled(), !c.automatic);
        EXPECT_EQ(w.m_pLuminancePresetsComboBox->isEnabled(), !c.automatic);
        EXPECT_EQ(w.m_pLuminanceAutoPerPixelCheckBox->isEnabled(), c.automatic);
    }
}

} // namespace OptionsWindowRun_test
