// The scale-and-save window wires its controls to the crop record: presets
// and typed values reach the record and come back into the boxes, the
// buttons end the dialog, and the layout holds on a full-HD desktop. With
// VORNEL_SHOT_DIR set, the window's picture is written there as
// "scale_save_1920.png" (run it under Xvfb with QT_QPA_PLATFORM=xcb to see
// what a user sees).
#include "tools/crop/ScaleAndSaveWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/imagefiles/CropData.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace ScaleAndSaveWindow_test
{

namespace
{
// findText compares the visible text, so the presets are found by the key the list shows. A key
// that is not listed gives -1, and setCurrentIndex(-1) would then clear the selection instead of
// choosing a preset.
int IndexOfKey(const QComboBox *box, const char *key)
{
    return box->findText(QString::fromLatin1(key));
}

// `widget`'s rectangle in `window`'s coordinates.
QRect InWindow(const QWidget *widget, const QWidget *window)
{
    // mapTo needs `window` to be an ancestor of `widget`. The size is only meaningful once the
    // layout has run, so the window has to be shown first.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(ScaleAndSaveWindow, ControlsFollowTheRecord)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    SCropData data;
    // The window works on this very record, so `data` is declared first and outlives it. The test
    // reads the results straight from `data`.
    CScaleAndSaveWindow window(data, nullptr);
    window.SetSource(6000, 4000);
    window.show();
    // Lets Qt deliver the pending show and layout events before the controls are read.
    QApplication::processEvents();

    // One entry for each model row, separators included, so that a list index can be used directly
    // as a row number in the model.
    EXPECT_EQ(window.m_pPresetBox->count(), static_cast<int>(window.Model().Rows().size()));
    EXPECT_EQ(window.m_pPresetBox->currentIndex(), 0);
    EXPECT_EQ(window.m_pWidthBox->value(), 6000);
    EXPECT_EQ(window.m_pScaleBox->value(), 100);
    // Index 1 is the "user" entry. The name check makes sure the item data holds the enum type
    // itself and not a plain int.
    const QVariant item = window.m_pPresetBox->itemData(1);
    EXPECT_STREQ(item.metaType().name(), "CScaleAndSaveWindow::EScalePreset");

    // A preset chosen in the list.
    window.m_pPresetBox->setCurrentIndex(IndexOfKey(window.m_pPresetBox, "ScalePreset_Area_4"));
    // A quarter of the pixels means half of each side: 6000 x 4000 becomes 3000 x 2000, shown as
    // 50 %.
    EXPECT_EQ(data.iTargetWidth, 3000);
    EXPECT_EQ(window.m_pScaleBox->value(), 50);
    EXPECT_EQ(window.m_pWidthBox->value(), 3000);
    EXPECT_EQ(window.m_pHeightBox->value(), 2000);

    // Typed values: the other side and the percentage follow, the list shows
    // "user".
    struct Case
    {
        GUI::CSpinBox *box;
        int value;
        int percent, width, height;
    };
    // The cases run one after another on the same window, so each starts from what the last one
    // left. 1500 of 6000 is 25 %, so the height becomes 1000; 20000 exceeds the source and falls
    // back to the full 6000 x 4000; 10 % gives 600 x 400.
    const Case cases[] = {
        {window.m_pWidthBox, 1500, 25, 1500, 1000},
        {window.m_pHeightBox, 20000, 100, 6000, 4000},
        {window.m_pScaleBox, 10, 10, 600, 400},
    };
    for (const Case &c : cases) {
        c.box->setValue(c.value);
        // In Qt, setValue does not emit editingFinished; that comes with Return or the loss of
        // focus. The test emits it by hand to stand for a user finishing the entry.
        emit c.box->editingFinished();
        EXPECT_EQ(window.m_pScaleBox->value(), c.percent) << c.value;
        EXPECT_EQ(window.m_pWidthBox->value(), c.width) << c.value;
        EXPECT_EQ(window.m_pHeightBox->value(), c.height) << c.value;
        EXPECT_EQ(window.m_pPresetBox->currentIndex(), 1) << c.value;
    }
    // What the last case, 10 %, left behind. The full-size case before it must not keep the scale
    // flag off for good.
    EXPECT_EQ(data.iUserWidth, 600);
    EXPECT_TRUE(data.bScale);
    window.hide();
}

TEST(ScaleAndSaveWindow, ButtonsEndTheDialogAndTheRecordKeepsTheChoice)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    SCropData data;
    CScaleAndSaveWindow window(data, nullptr);
    window.SetSource(6000, 4000);
    // Chosen before the dialog is opened, so both openings below start from 1200 / 6000 = 0.2,
    // which makes the height 800.
    window.m_pPresetBox->setCurrentIndex(IndexOfKey(window.m_pPresetBox, "ScalePresetWidth_Facebook_1200"));

    // The presses are queued before Show is called, because Show returns only the dialog's result.
    // They are used in order: the first Show gets "Speichern", the second "Zurück".
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Speichern")))
        .Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Zurück")));
    EXPECT_EQ(window.Show(), GUI::CDialog::eACCEPTED);
    EXPECT_EQ(window.Show(), GUI::CDialog::eREJECTED);
    EXPECT_EQ(data.iTargetWidth, 1200) << "Back leaves the choice in the record";
    EXPECT_EQ(data.iTargetHeight, 800);
    EXPECT_EQ(window.m_pWidthBox->value(), 1200) << "shown again at the next opening";
}

TEST(ScaleAndSaveWindow, ShownOnAFullHDDesktop)
{
    testsupport::EnsureGuiApplication();
    // Declared ahead of the window so that the 1920 pixel width already applies while the window
    // is built and laid out.
    testsupport::CScreenWidthScope width(1920);
    testsupport::CFakeMainWindowServices services;
    SCropData data;
    CScaleAndSaveWindow window(data, nullptr);
    // The sheet comes from the Qt resources and holds tokens that the services replace. Without it
    // the sizes checked below would not be those of the styled window, so a failed open ends the
    // test.
    QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    window.setStyleSheet(services.ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
    window.SetSource(6000, 4000);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Skalieren und Speichern"));
    const QRect presets = InWindow(window.m_pPresetBox, &window);
    const QRect scale = InWindow(window.m_pScaleBox, &window);
    const QRect widthBox = InWindow(window.m_pWidthBox, &window);
    const QRect heightBox = InWindow(window.m_pHeightBox, &window);
    // QRect::bottom() and right() name the last pixel inside the rectangle, so a strict comparison
    // means that the two controls share no row or column.
    EXPECT_LT(presets.bottom(), scale.top()) << "the preset list above the typed values";
    for (const QRect &box : {widthBox, heightBox}) {
        EXPECT_EQ(box.center().y(), scale.center().y()) << "percent, width and height in one row";
        EXPECT_LT(scale.right(), box.left());
    }
    EXPECT_LT(widthBox.right(), heightBox.left());

    const QPushButton *save = window.m_pBottomControls->m_pSaveButton;
    const QPushButton *back = window.m_pBottomControls->m_pBackButton;
    for (const QPushButton *button : {save, back}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->size(), QSize(190, 34));
        // Button rectangles are local to their parent; they must be mapped to the window before
        // they can be compared with its rect or with the boxes.
        const QRect shown = InWindow(button, &window);
        EXPECT_TRUE(window.rect().contains(shown)) << "inside the window";
        EXPECT_GT(shown.top(), heightBox.bottom()) << "below the controls";
    }
    EXPECT_LT(InWindow(save, &window).right(), InWindow(back, &window).left()) << "Speichern left, Zurück right";
    EXPECT_FALSE(window.m_pSeparator->styleSheet().isEmpty()) << "the line took the style's colour";

    const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
    if (!shotDir.isEmpty())
        window.grab().save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QStringLiteral("scale_save_1920.png")));
    window.hide();
}

} // namespace ScaleAndSaveWindow_test
