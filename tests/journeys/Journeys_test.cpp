// What a photographer does, from the main window, each journey asserting on
// pixels and files.
#include "app/options/RuntimeOptions.h"
#include "colormodule/ColorBaseControls.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModule.h"
#include "colormodule/ColorSidePanels.h"
#include "docks/batch/HDRBatchWindow.h"
#include "docks/imageview/HDRImagePreview.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/imagefiles/CropRect.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SelectivePainter.h"
#include "tests/journeys/JourneyFixture.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"
#include "tools/geometry/GeometryPainter.h"
#include "tools/geometry/GeometryPanels.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Journeys_test
{
using journeys::Journey;
using journeys::SPicture;

constexpr int kPhotoWidth = 1200;
constexpr int kPhotoHeight = 800;

namespace
{
// The mean grey (0..255) of a screen picture over `part`, given in parts of
// its width and height.
double MeanGrey(const QImage &picture, const QRectF &part)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRect region(int(part.x() * rgb.width()), int(part.y() * rgb.height()), int(part.width() * rgb.width()),
                       int(part.height() * rgb.height()));
    double sum = 0.0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
        {
            const QRgb c = rgb.pixel(x, y);
            sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3.0;
        }
    return sum / double(region.width() * region.height());
}
} // namespace

// Open a photo, pick the second preset tile, add "Brightness contrast gamma"
// from the expert list and type a brightness of 20: the sky is brighter than
// before. The result saved as 16-bit TIFF and as JPEG reads back as what the
// view shows.
TEST_F(Journey, OpenAPhotoAndSaveItAsTiffAndJpeg)
{
    const QString photo = m_Folder.filePath("landscape.png");
    journeys::WriteLandscape(photo, kPhotoWidth, kPhotoHeight);
    ASSERT_TRUE(OpenPhoto(photo));
    ASSERT_TRUE(ClickPresetTile(1));
    const SPicture preset = journeys::CurrentResult();
    ASSERT_EQ(preset.width, kPhotoWidth);
    ASSERT_EQ(preset.height, kPhotoHeight);

    // The expert list: the operator searched for by name and added with a
    // double click, its brightness typed into the slider's box.
    auto *dock = journeys::MainWindow().findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    dock->m_pSearchLineEdit->setFocus();
    QTest::keyClicks(dock->m_pSearchLineEdit, QStringLiteral("Brightness"));
    int index = -1;
    for (int i = 0; i < dock->m_vecOperatorItems.size() && index < 0; ++i)
    {
        const QListWidgetItem *candidate = dock->m_vecOperatorItems[i];
        if (candidate && candidate->text() == QStringLiteral("Brightness contrast gamma"))
            index = i;
    }
    ASSERT_GE(index, 0);
    QListWidgetItem *item = dock->m_vecOperatorItems[index];
    ASSERT_FALSE(item->isHidden()) << "the search keeps it in the list";
    QListWidget *list = item->listWidget();
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(dock->m_pChoosenFilterList->count(), 3) << "the preset's two operators and the new one";
    const CPPWidgetList &sliders = dock->m_vecOperatorWidgets[index].vecSliders;
    ASSERT_FALSE(sliders.isEmpty());
    auto *box = sliders[0]->findChild<QAbstractSpinBox *>();
    ASSERT_NE(box, nullptr) << "the brightness slider has a box to type in";
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("20"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(journeys::WaitUntil([&preset] { return journeys::CurrentResult().rgb != preset.rgb; }, 30000))
        << "a brightness of 20 changes the result";
    const SPicture result = journeys::CurrentResult();
    const QRect sky(0, 0, kPhotoWidth, kPhotoHeight / 4);
    EXPECT_GT(result.Mean(sky), preset.Mean(sky) + 256.0) << "the sky is brighter";
    // The sky is brighter than the foreground in the developed result too.
    const QRect ground(0, kPhotoHeight * 3 / 4, kPhotoWidth / 2, kPhotoHeight / 4);
    EXPECT_GT(result.Mean(sky), result.Mean(ground));

    // The selected tile's picture shows what the view shows: its sky and its
    // foreground as bright as the result's.
    auto *presets = qobject_cast<HDRPresetsDockWidget *>(journeys::MainWindow().m_pPresetsDockWidget);
    ASSERT_NE(presets, nullptr);
    HDRPresetGroupBox *tile = presets->selectedPresetGroupBox();
    ASSERT_NE(tile, nullptr);
    const QImage tilePicture = tile->m_pPictureLabel->pixmap().toImage();
    ASSERT_FALSE(tilePicture.isNull());
    const double tileSky = MeanGrey(tilePicture, QRectF(0.0, 0.0, 1.0, 0.25));
    const double tileGround = MeanGrey(tilePicture, QRectF(0.0, 0.75, 0.5, 0.25));
    EXPECT_NEAR(tileSky, result.Mean(sky) / 257.0, 8.0);
    EXPECT_NEAR(tileGround, result.Mean(ground) / 257.0, 8.0);

    const QString tiff = m_Folder.filePath("result.tiff");
    ASSERT_TRUE(SaveResultAs(tiff, QCoreApplication::translate("HDRMainWindow", "TIFF 16-Bit (*.tiff)")));
    EXPECT_EQ(dock->m_pChoosenFilterList->currentRow(), 2) << "saving leaves the operator being edited chosen";
    const SPicture tiffRead = journeys::DecodeFile(tiff);
    EXPECT_LE(journeys::MaxDifference(result, tiffRead), 1) << "16-bit TIFF within one step";

    const QString jpeg = m_Folder.filePath("result.jpg");
    ASSERT_TRUE(SaveResultAs(jpeg));
    const SPicture jpegRead = journeys::DecodeFile(jpeg);
    ASSERT_EQ(jpegRead.width, kPhotoWidth);
    EXPECT_GE(journeys::Psnr8(result, jpegRead), 40.0);
}


// Crop a tenth from each side in the crop window that saving opens: the
// left edge dragged in by a tenth (the frame keeps the photo's proportions),
// the frame moved to the middle. The file holds that centre of the
// uncropped result.
TEST_F(Journey, CroppingATenthFromEachSideSavesTheCentre)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    const SPicture result = journeys::CurrentResult();
    const QString cropped = m_Folder.filePath(QStringLiteral("cropped.tiff"));
    SCropData chosen;
    m_Dialogs
        .Then([&chosen](QDialog &dialog) {
            auto *window = qobject_cast<CCropWindow *>(&dialog);
            ASSERT_NE(window, nullptr) << "saving opens the crop window first";
            const SClampedRect image = window->Frame().Image();
            const int w = image.Right() - image.Left(), h = image.Bottom() - image.Top();
            journeys::DragCropGrip(*window, eCROP_EDGE_LEFT, QPoint(int(std::lround(w * 0.2)), 0));
            const SClampedRect frame = window->Frame().Frame();
            const QPoint centre((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
            journeys::DragCropGrip(*window, eCROP_EDGE_MOVE,
                         QPoint(image.Left() + w / 2, image.Top() + h / 2) - centre);
            chosen = window->m_CropData;
            chosen.rectCrop = window->Frame().GetFrame();
            testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Save"))(dialog);
        })
        .Then(testsupport::CScriptedDialogRunner::ChooseFile(
            cropped, QCoreApplication::translate("HDRMainWindow", "TIFF 16-Bit (*.tiff)")));
    journeys::MainWindow().saveResultImageAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([&cropped] { return QFileInfo(cropped).size() > 0; }, 30000));
    const SPicture file = journeys::DecodeFile(cropped);
    int left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
    CalcCropPixelRect(&chosen, kPhotoWidth, kPhotoHeight, &left, &right, &top, &bottom, &width, &height);
    const std::string frame = QStringLiteral("frame %1, %2 .. %3, %4")
                                  .arg(chosen.rectCrop.Left())
                                  .arg(chosen.rectCrop.Top())
                                  .arg(chosen.rectCrop.Right())
                                  .arg(chosen.rectCrop.Bottom())
                                  .toStdString();
    // The mouse places the frame to a pixel of the window's smaller picture.
    EXPECT_NEAR(file.width, kPhotoWidth * 8 / 10, kPhotoWidth / 100) << frame;
    EXPECT_NEAR(file.height, kPhotoHeight * 8 / 10, kPhotoHeight / 100) << frame;
    EXPECT_NEAR(left, kPhotoWidth / 10, kPhotoWidth / 100) << frame;
    EXPECT_NEAR(top, kPhotoHeight / 10, kPhotoHeight / 100) << frame;
    ASSERT_EQ(file.width, width) << frame;
    ASSERT_EQ(file.height, height) << frame;
    EXPECT_LE(journeys::MaxDifference(file, result.Crop(QRect(left, top, width, height))), 1);
}

// One photo made into an exposure series of three (File > "Create exposure
// series", -2 .. +2 EV): three files, darker, the developed result itself,
// brighter.
TEST_F(Journey, AnExposureSeriesOfThreeIsMadeFromOnePhoto)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    const SPicture single = journeys::CurrentResult();
    ASSERT_EQ(single.width, kPhotoWidth);
    const QString pattern = m_Folder.filePath(QStringLiteral("series.tiff"));
    using testsupport::CScriptedDialogRunner;
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Three")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("(-2 .. 0 EV .. +2)")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Exposure (EV)")))
        .Then(CScriptedDialogRunner::ChooseFile(pattern))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("No")));
    HDRMainWindow &window = journeys::MainWindow();
    window.createExposureSeriesAct->trigger();
    QStringList files;
    for (int k = 1; k <= 3; ++k)
        files << m_Folder.filePath(QStringLiteral("series_%1.tiff").arg(k, 2, 10, QLatin1Char('0')));
    for (const QString &file : files)
        ASSERT_TRUE(QFileInfo(file).size() > 0) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_Folder.filePath(QStringLiteral("series_04.tiff"))));
    // The darkest and the brightest frame differ from the middle one.
    const SPicture darkest = journeys::DecodeFile(files[0]);
    const SPicture middle = journeys::DecodeFile(files[1]);
    const SPicture brightest = journeys::DecodeFile(files[2]);
    const QRect foreground(0, single.height * 3 / 4, single.width / 2, single.height / 4);
    EXPECT_LT(darkest.Mean(foreground), middle.Mean(foreground));
    EXPECT_GT(brightest.Mean(foreground), middle.Mean(foreground));

    // The exposure at 0 EV is the developed result itself.
    EXPECT_LE(journeys::MaxDifference(middle, single), 1);

}

// An undo point keeps a result: after another preset, bringing the point back
// gives the first result again, byte for byte.
TEST_F(Journey, AnUndoPointBringsTheEarlierResultBack)
{
    ASSERT_TRUE(OpenLandscape());
    ASSERT_TRUE(ClickPresetTile(1));
    const SPicture first = journeys::CurrentResult();
    HDRMainWindow &window = journeys::MainWindow();
    ASSERT_TRUE(window.setUndoAct->isEnabled());
    window.setUndoAct->trigger();
    ASSERT_TRUE(ClickPresetTile(3));
    ASSERT_NE(journeys::CurrentResult().rgb, first.rgb) << "another preset, another result";
    ASSERT_TRUE(window.getUndoAct->isEnabled());
    window.getUndoAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([&first] { return journeys::CurrentResult().rgb == first.rgb; }, 30000))
        << "largest difference " << journeys::MaxDifference(first, journeys::CurrentResult());
}

// A saved project opened again after a new one shows the same preset and
// the same result.
TEST_F(Journey, ASavedProjectOpensAsItWasSaved)
{
    ASSERT_TRUE(OpenLandscape());
    ASSERT_TRUE(ClickPresetTile(2));
    const SPicture saved = journeys::CurrentResult();
    HDRMainWindow &window = journeys::MainWindow();
    const QString project = m_Folder.filePath(QStringLiteral("journey.vornelProject"));
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(project));
    window.saveProjectAsAct->trigger();
    ASSERT_TRUE(QFileInfo::exists(project));

    ASSERT_TRUE(StartNewProject()) << "a new project shows no result";

    m_Dialogs.Then(testsupport::CScriptedDialogRunner::ChooseFile(project));
    window.openProjectAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([&saved] { return journeys::CurrentResult().rgb == saved.rgb; }, 60000))
        << "largest difference " << journeys::MaxDifference(saved, journeys::CurrentResult());
}

// Confine an operator to part of the picture: its geometry
// parameter's edit button opens the geometry painter on the developed
// result, and a shape added there is in the operator's parameter when the
// window is closed.
TEST_F(Journey, DrawAShapeForAnOperatorInTheGeometryPainter)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    auto *dock = journeys::MainWindow().findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    // The first operator of the list whose page offers a geometry.
    int index = -1;
    for (int i = 0; i < dock->m_vecOperatorItems.size() && index < 0; ++i)
    {
        const CPPWidgetList &buttons = dock->m_vecOperatorWidgets[i].vecGeometryEditButtons;
        if (!buttons.isEmpty() && buttons[0])
            index = i;
    }
    ASSERT_GE(index, 0);
    QListWidgetItem *row = dock->addNewOperator(dock->m_vecOperatorItems[index]);
    ASSERT_NE(row, nullptr);
    dock->m_pChoosenFilterList->setCurrentItem(row);
    const SPPOperatorWidgets &page = dock->m_vecOperatorWidgets[index];
    auto *edit = qobject_cast<QAbstractButton *>(page.vecGeometryEditButtons[0]);
    auto *picker = dynamic_cast<IPositionPicker *>(page.vecGeometryPickers[0]);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(picker, nullptr);

    bool opened = false;
    m_Dialogs.Then([&](QDialog &dialog) {
        auto *painter = qobject_cast<CGeometryPainter *>(&dialog);
        ASSERT_NE(painter, nullptr);
        opened = true;
        EXPECT_FALSE(painter->TitleLabel()->text().isEmpty());
        EXPECT_FALSE(painter->Surface()->pixmap().isNull()) << "the developed result is shown";
        painter->BottomControls()->AddPositiveButton()->click();
        const QByteArray folder = qgetenv("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
            painter->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("geometry_journey.png")));
        painter->BottomControls()->FinishButton()->click();
    });
    edit->click();
    EXPECT_TRUE(opened);
    float points[256] = {};
    picker->GetPoints(points);
    EXPECT_EQ(points[0], 1.0f) << "a positive shape in the first set";
    EXPECT_FLOAT_EQ(points[6], 0.5f) << "in the middle of the picture";
}

// A folder of three photos through Extras > "Batch processing..." with the
// second preset: three files, each what the main window makes of that photo
// with the same preset. Two settings of the main window have their own
// switch in the batch: the five optimizers follow the batch window's
// "automatic image optimisation" box (all on at the main window's start,
// all off in a batch unless the box is ticked), and the batch develops at
// full size, which in the main window is the view's preview mode turned
// off (the preview picture is sharpened lightly when merged).
TEST_F(Journey, ABatchDevelopsEachPhotoAsTheMainWindowDoes)
{
    const QDir folder(m_Folder.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("photos")) && folder.mkdir(QStringLiteral("developed")));
    const QString photos = folder.filePath(QStringLiteral("photos"));
    const QString developed = folder.filePath(QStringLiteral("developed"));
    constexpr int kBatchWidth = kPhotoWidth * 41 / 40;
    constexpr int kBatchHeight = kPhotoHeight * 41 / 40;
    QStringList names;
    for (int i = 0; i < 3; ++i)
    {
        names << QStringLiteral("photo%1").arg(i);
        // Just above the main window's preview budget of one megapixel, so
        // its view offers the preview mode switch.
        journeys::WriteLandscape(QDir(photos).filePath(names.last() + QStringLiteral(".png")), kBatchWidth,
                                 kBatchHeight, (i - 1) * 0.5, i * 7);
    }
    constexpr int kPresetTile = 1;
    bool ran = false;
    testsupport::CScriptedDialogRunner::Answer batchRun = [&](QDialog &dialog) {
        auto *batch = qobject_cast<HDRBatchWindow *>(&dialog);
        ASSERT_NE(batch, nullptr) << "the batch window, not \"" << dialog.windowTitle().toStdString() << "\"";
        batch->m_pMatchModeComboBox->setCurrentIndex(batch->m_pMatchModeComboBox->findData(1));
        batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(QStringLiteral(".tiff")));
        const int preset = batch->m_pPresetComboBox->findData(kPresetTile);
        ASSERT_GE(preset, 0) << "the second preset tile is in the batch's list";
        batch->m_pPresetComboBox->setCurrentIndex(preset);
        QCheckBox *optimizer = batch->m_pOptimizerCheckBox;
        ASSERT_FALSE(optimizer->isChecked());
        QTest::mouseClick(optimizer, Qt::LeftButton, {}, QPoint(8, optimizer->height() / 2));
        ASSERT_TRUE(optimizer->isChecked()) << "the optimizers as the main window has them";
        batch->m_pTargetPathLineEdit->setText(developed);
        batch->m_pSourcePathLineEdit->setText(photos);
        ASSERT_TRUE(journeys::WaitUntil([batch] {
            return batch->m_SeriesBoxes.size() == 3 && !batch->m_bLoading && batch->m_bPreviewsDone;
        })) << batch->m_SeriesBoxes.size() << " series listed";
        QTest::mouseClick(batch->m_pStartButton, Qt::LeftButton);
        ASSERT_TRUE(journeys::WaitUntil([batch] { return !batch->runInProgress(); }, 120000));
        ran = true;
        QTest::mouseClick(batch->m_pCancelButton, Qt::LeftButton);
    };
    // The first batch of a run is introduced by a box.
    m_Dialogs.Then([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
        {
            testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Continue"))(*box);
            m_Dialogs.Then(batchRun);
            return;
        }
        batchRun(dialog);
    });
    HDRMainWindow &window = journeys::MainWindow();
    window.batchProcessingAct->trigger();
    ASSERT_TRUE(ran);
    const QStringList written = QDir(developed).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 3) << written.join(QStringLiteral(", ")).toStdString();

    auto *view = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(names[i].toStdString());
        ASSERT_TRUE(StartNewProject());
        ASSERT_TRUE(OpenPhoto(QDir(photos).filePath(names[i] + QStringLiteral(".png"))));
        ASSERT_TRUE(ClickPresetTile(kPresetTile));
        const SPicture preview = journeys::CurrentResult();
        // Full size: the view's preview mode off, developed again.
        ASSERT_TRUE(view->m_pPreviewModeButton->isVisible());
        ASSERT_LT(preview.width, kBatchWidth) << "the view shows the smaller preview";
        ASSERT_TRUE(RuntimeOptions::Instance().m_bPreviewMode.load());
        // The picture fitted to the window stays fitted through both switches.
        if (!view->IsFitToScreenChecked())
            QTest::mouseClick(view->m_pFitButton, Qt::LeftButton);
        QTest::mouseClick(view->m_pPreviewModeButton, Qt::LeftButton);
        ASSERT_FALSE(RuntimeOptions::Instance().m_bPreviewMode.load());
        ASSERT_TRUE(journeys::WaitUntil([] { return journeys::CurrentResult().width == kBatchWidth; }, 30000));
        const SPicture inWindow = journeys::CurrentResult();
        QTest::mouseClick(view->m_pPreviewModeButton, Qt::LeftButton);
        ASSERT_TRUE(RuntimeOptions::Instance().m_bPreviewMode.load());
        EXPECT_TRUE(view->IsFitToScreenChecked()) << "the zoom mode the user had";
        // The batch keeps the source ending in the name.
        const QString file = QDir(developed).filePath(names[i] + QStringLiteral("_png.tiff"));
        ASSERT_TRUE(QFileInfo::exists(file)) << written.join(QStringLiteral(", ")).toStdString();
        const SPicture batchFile = journeys::DecodeFile(file);
        ASSERT_EQ(batchFile.width, kBatchWidth);
        ASSERT_EQ(batchFile.height, kBatchHeight);
        EXPECT_LE(journeys::MaxDifference(inWindow, batchFile), 1);
    }
}

namespace
{
// A file dialog that opens several files answered as a user does: the folder,
// then the names typed in quotes.
testsupport::CScriptedDialogRunner::Answer ChooseFiles(const QStringList &paths)
{
    return [paths](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files)
        {
            ADD_FAILURE() << "files were chosen for \"" << dialog.windowTitle().toStdString()
                          << "\", which is no file dialog";
            dialog.reject();
            return;
        }
        files->setDirectory(QFileInfo(paths.first()).absolutePath());
        QStringList names;
        for (const QString &path : paths)
            names << QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(names.join(QLatin1Char(' ')));
        QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
    };
}

// How many pixels from `from` on along `step` (ten either side) have a
// red-minus-blue between a tenth and nine tenths of the way from the sky
// before the edge to the red object after it: a sharp edge has at most one,
// an edge doubled by a frame added unaligned as many as the frame was off.
int EdgeSpread(const SPicture &picture, const QPoint &from, const QPoint &step)
{
    const auto d = [&picture](const QPoint &p) {
        return int(picture.at(p.x(), p.y(), 0)) - int(picture.at(p.x(), p.y(), 2));
    };
    const int outside = d(from - step * 12), inside = d(from + step * 12);
    if (outside == inside)
        return -1;
    int spread = 0;
    for (int k = -10; k <= 10; ++k)
    {
        const double t = double(d(from + step * k) - outside) / double(inside - outside);
        spread += t > 0.1 && t < 0.9;
    }
    return spread;
}
} // namespace

// Three brackets of the landscape at 0, -2 and +2 EV in the camera's order,
// the dark one moved sideways by 3 pixels, stacked through Extras >
// "Bilder stapeln...": one file, the dark bracket lifted to the first one's
// brightness and aligned, so the red object's edges are as sharp as in each
// bracket. The bright bracket, its sky and the red object burnt out, is
// brought down to the first one's brightness by its ground, and adds nothing
// where it burnt out: no frame is left out. A move of 3 columns shows only
// on the red object's two short vertical edges (the foreground's checkers
// share one level of the maps): it changes about one sample in two
// thousand, less than the least improvement a pass accepts, and is seen
// because it sets right nearly every sample that disagreed. The whole picture is checked
// too: each of its pixels is what the brackets hold at that very place,
// whatever the brightness matching made of them, so neither a frame turned
// upside down nor a doubled edge anywhere passes.
TEST_F(Journey, StackingThreeBracketsGivesOneAlignedFile)
{
    const QDir folder(m_Folder.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("brackets")));
    QStringList frames;
    const double stops[] = {0.0, -2.0, 2.0};
    for (int i = 0; i < 3; ++i)
    {
        frames << folder.filePath(QStringLiteral("brackets/bracket%1.png").arg(i));
        journeys::WriteLandscape(frames.last(), kPhotoWidth, kPhotoHeight, stops[i], i == 1 ? 3 : 0, 0);
    }
    const QString stacked = folder.filePath(QStringLiteral("stacked.tiff"));
    using testsupport::CScriptedDialogRunner;
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Light frames")))
        .Then(ChooseFiles(frames))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("no check")))
        .Then(CScriptedDialogRunner::ChooseFile(stacked))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("No")));
    journeys::MainWindow().stackImagesAct->trigger();
    ASSERT_TRUE(journeys::WaitUntil([&stacked] { return QFileInfo(stacked).size() > 0; }, 60000));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 1) << "one stacked file";
    QStringList told;
    for (const auto &run : m_Dialogs.m_Runs)
        told << run.text;
    EXPECT_FALSE(told.join('\n').contains(QStringLiteral("Not used"))) << told.join('\n').toStdString();
    const SPicture picture = journeys::DecodeFile(stacked);
    ASSERT_EQ(picture.width, kPhotoWidth);
    ASSERT_EQ(picture.height, kPhotoHeight);
    // The red object's left edge on rows through it, its top edge on
    // columns through it: a frame added unaligned leaves a step 3 pixels wide.
    const int left = kPhotoWidth * 3 / 5 + 1, top = kPhotoHeight / 2 - kPhotoHeight / 6 + 1;
    for (int k = 10; k < kPhotoWidth / 8 - 10; k += 30)
    {
        const int leftSpread = EdgeSpread(picture, QPoint(left, top + k), QPoint(1, 0));
        const int topSpread = EdgeSpread(picture, QPoint(left + k, top), QPoint(0, 1));
        EXPECT_TRUE(leftSpread >= 0 && leftSpread <= 1) << "the left edge on row " << top + k << ": " << leftSpread;
        EXPECT_TRUE(topSpread >= 0 && topSpread <= 1) << "the top edge on column " << left + k << ": " << topSpread;
    }

    // The brackets rendered unmoved: a pixel of the stacked picture depends
    // only on what they show at its place. The dark bracket is the normal
    // one's samples divided by four; the bright one keeps what the normal
    // one rounded away, so both key a place's value.
    const QString normalPath = folder.filePath(QStringLiteral("brackets/normal.png"));
    const QString brightPath = folder.filePath(QStringLiteral("brackets/bright.png"));
    journeys::WriteLandscape(normalPath, kPhotoWidth, kPhotoHeight, 0.0, 0, 0);
    journeys::WriteLandscape(brightPath, kPhotoWidth, kPhotoHeight, 2.0, 0, 0);
    const SPicture normal = journeys::DecodeFile(normalPath), bright = journeys::DecodeFile(brightPath);
    ASSERT_EQ(normal.width, kPhotoWidth);
    ASSERT_EQ(bright.width, kPhotoWidth);
    const auto key = [&](int x, int y, int c) { return (normal.at(x, y, c) >> 8) * 256 + (bright.at(x, y, c) >> 8); };
    // Beside its burnt-out and near-white pixels (a tenth below white) the
    // bright bracket gives nothing and the other two stand in: those pixels
    // are keyed by what the other two show alone.
    const auto besideBurnt = [&bright](int x, int y) {
        const auto burnt = [&bright](int px, int py) {
            return std::max({bright.at(px, py, 0), bright.at(px, py, 1), bright.at(px, py, 2)}) >= 0.9 * 65535;
        };
        return burnt(x - 1, y) || burnt(x + 1, y) || burnt(x, y - 1) || burnt(x, y + 1);
    };
    std::vector<double> sum(size_t(3) * 65536, 0.0);
    std::vector<int> count(size_t(3) * 65536, 0);
    constexpr int kBorder = 4; // the columns a moved frame could not fill
    for (int y = kBorder; y < kPhotoHeight - kBorder; ++y)
        for (int x = kBorder; x < kPhotoWidth - kBorder; ++x)
            for (int c = 0; c < 3 && !besideBurnt(x, y); ++c)
            {
                const size_t k = size_t(c) * 65536 + size_t(key(x, y, c));
                sum[k] += picture.at(x, y, c);
                ++count[k];
            }
    int off = 0;
    QPoint first(-1, -1);
    for (int y = kBorder; y < kPhotoHeight - kBorder; ++y)
        for (int x = kBorder; x < kPhotoWidth - kBorder; ++x)
        {
            if (besideBurnt(x, y))
                continue;
            bool differs = false;
            for (int c = 0; c < 3; ++c)
            {
                const size_t k = size_t(c) * 65536 + size_t(key(x, y, c));
                differs |= std::fabs(picture.at(x, y, c) - sum[k] / count[k]) > 64.0;
            }
            if (differs && off++ == 0)
                first = QPoint(x, y);
        }
    EXPECT_LE(off, (kPhotoWidth - 2 * kBorder) * (kPhotoHeight - 2 * kBorder) / 1000)
        << off << " pixels show something of another place, the first at " << first.x() << ", " << first.y();
}

namespace
{
// Hue (turns, 0..1) and saturation of a 16-bit pixel.
std::pair<double, double> HueAndSaturation(const SPicture &picture, int x, int y)
{
    const QColor colour = QColor::fromRgba64(picture.at(x, y, 0), picture.at(x, y, 1), picture.at(x, y, 2));
    return {std::max(0.0, double(colour.hsvHueF())), double(colour.hsvSaturationF())};
}
} // namespace

// The colour window opened from the post-processing dock: a new layer, its
// source colour picked with the pipette on the red object, its destination
// hue typed as 120 degrees, the window closed. In the main result the red
// object is green now, and no pixel of another hue has changed.
TEST_F(Journey, AColourLayerTurnsOnlyTheRedObjectGreen)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    const SPicture before = journeys::CurrentResult();
    ASSERT_EQ(before.width, kPhotoWidth);
    auto *dock = journeys::MainWindow().findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    // The red object's middle, relative to the picture.
    const QPointF objectRel(0.6 + 1.0 / 16.0, 0.5 - (1.0 / 6.0 - 1.0 / 10.0) / 2.0);
    bool picked = false;
    m_Dialogs.Then([&](QDialog &dialog) {
        auto *window = qobject_cast<CColorModule *>(&dialog);
        ASSERT_NE(window, nullptr) << "the colour window, not \"" << dialog.windowTitle().toStdString() << "\"";
        ColorModule::CColorControls *layers = window->ColorControls();
        QTest::mouseClick(layers->AddButton(), Qt::LeftButton);
        ASSERT_EQ(layers->LayerCount(), 1);
        ColorModule::CColorLayer *layer = layers->Layer(0);
        auto *pipette = layer->findChild<QAbstractButton *>(QStringLiteral("PickSrcButton"));
        ASSERT_NE(pipette, nullptr);
        QTest::mouseClick(pipette, Qt::LeftButton);
        ASSERT_TRUE(window->IsPicking());
        // The pipette clicked on the red object in the window's picture.
        ColorModule::CImage *view = window->ImageView();
        ASSERT_TRUE(journeys::WaitUntil([view] { return !view->ImageRect().isEmpty(); }, 10000));
        const QRectF shown = view->ImageRect();
        const QPoint at = (shown.topLeft() + QPointF(objectRel.x() * shown.width(), objectRel.y() * shown.height()))
                              .toPoint();
        const auto send = [view](QEvent::Type type, const QPoint &p, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(p), view->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        const SColorLayerSettings &settings = layer->GetSettings();
        ASSERT_TRUE(settings.m_bActive) << "the first pick switches the layer on";
        EXPECT_TRUE(settings.m_fSrcHue < 0.05f || settings.m_fSrcHue > 0.95f) << "red picked: " << settings.m_fSrcHue;
        // The destination hue typed in degrees.
        ColorModule::CColorBaseControls *destination = nullptr;
        for (ColorModule::CColorBaseControls *block : layer->findChildren<ColorModule::CColorBaseControls *>())
            if (block->Kind() == ColorModule::CColorBaseControls::eDESTINATION)
                destination = block;
        ASSERT_NE(destination, nullptr);
        destination->HueSlider()->SetValue(120, false);
        EXPECT_NEAR(settings.m_fDstHue, 1.0f / 3.0f, 0.01f);
        picked = true;
        QTest::mouseClick(window->PageControls()->CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dock->m_pColorModuleOpenButton, Qt::LeftButton);
    ASSERT_TRUE(picked);
    ASSERT_TRUE(journeys::WaitUntil([&before] { return journeys::CurrentResult().rgb != before.rgb; }, 30000))
        << "the layer changes the result";
    const SPicture after = journeys::CurrentResult();
    ASSERT_EQ(after.width, before.width);

    // The object's inside, a few pixels in from its edges: red before, green now.
    const QRect inside(kPhotoWidth * 3 / 5 + 8, kPhotoHeight / 2 - kPhotoHeight / 6 + 8, kPhotoWidth / 8 - 16,
                       kPhotoHeight / 6 + kPhotoHeight / 10 - 16);
    const QPoint middle = inside.center();
    EXPECT_GT(before.at(middle.x(), middle.y(), 0), before.at(middle.x(), middle.y(), 1));
    EXPECT_NEAR(HueAndSaturation(after, middle.x(), middle.y()).first, 1.0 / 3.0, 0.05) << "green now";
    int unchangedInside = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            unchangedInside += after.at(x, y, 1) <= before.at(x, y, 1);
    EXPECT_EQ(unchangedInside, 0) << "the whole object turns";
    // Every pixel that changed was of the picked red before.
    int otherHuesChanged = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
        {
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference = std::max(difference, std::abs(int(after.at(x, y, c)) - int(before.at(x, y, c))));
            if (difference <= 1)
                continue;
            const auto [hue, saturation] = HueAndSaturation(before, x, y);
            const double fromRed = std::min(hue, 1.0 - hue);
            if (fromRed > 0.15 || saturation < 0.25)
            {
                if (otherHuesChanged++ == 0)
                    first = QPoint(x, y);
            }
        }
    EXPECT_EQ(otherHuesChanged, 0) << "first at " << first.x() << ", " << first.y();
}

// "Lokale Anpassungen öffnen" runs the selective painter on the developed
// result; a mask painted there follows a mirror of the series.
TEST_F(Journey, TheSelectivePainterOpensFromTheDockAndFollowsAMirror)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    auto *dock = journeys::MainWindow().findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(dock->m_pSelectivePainterOpenButton, nullptr);

    const CSePa_MaskDescription standard(CSePa_MaskDescription::eSTANDARD, 0);
    CSelectivePainter *painter = nullptr;
    QSize size;
    m_Dialogs.Then([&](QDialog &dialog) {
        painter = qobject_cast<CSelectivePainter *>(&dialog);
        ASSERT_NE(painter, nullptr);
        CSePa_MaskContainer &masks = painter->MaskContainer();
        ASSERT_TRUE(masks.IsMasksAvailable());
        size = masks.GetSize();
        ASSERT_EQ(painter->Painter().ResultImage().GetSize(), size) << "the run works on the developed result";
        const SPicture result = journeys::CurrentResult();
        EXPECT_EQ(size, QSize(result.width, result.height));
        // One painted sample near the top left.
        TSePa_MaskBuffer &mask = masks.GetMaskBuffer(standard);
        std::fill_n(mask.GetData(), size_t(size.width()) * size_t(size.height()), uint16_t(0));
        mask.GetData()[2 * size.width() + 5] = 60000;
        masks.GetMaskParam(standard).bOccupied = true;
        masks.GetMaskParam(standard).bActive = true;
        const QByteArray folder = qgetenv("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
            painter->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("painter_journey.png")));
        QTest::mouseClick(painter->PageControls()->CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dock->m_pSelectivePainterOpenButton, Qt::LeftButton);
    ASSERT_NE(painter, nullptr) << "the painter was shown";
    ASSERT_TRUE(size.isValid());
    EXPECT_FALSE(painter->MaskContainer().IsMasksAvailable()) << "the run has ended";

    journeys::MainWindow().Mirror();
    TSePa_MaskBuffer &mask = painter->MaskContainer().GetMaskBuffer(standard);
    ASSERT_EQ(mask.GetSize(), size);
    EXPECT_EQ(mask.GetData()[2 * size.width() + size.width() - 1 - 5], 60000);
    EXPECT_EQ(mask.GetData()[2 * size.width() + 5], 0);
}
// A mask painted over the left half in the painter, on the list's
// "exposure +": the left half of the main result brightens, the right half
// stays the result without the painter.
TEST_F(Journey, PaintingTheLeftHalfBrightensOnlyTheLeftHalf)
{
    ASSERT_TRUE(OpenLandscape(kPhotoWidth, kPhotoHeight));
    const SPicture before = journeys::CurrentResult();
    ASSERT_FALSE(before.empty());
    auto *dock = journeys::MainWindow().findChild<HDRPostProcessingDockWidget *>();
    ASSERT_NE(dock, nullptr);

    bool painted = false;
    m_Dialogs.Then([&](QDialog &dialog) {
        auto *painter = qobject_cast<CSelectivePainter *>(&dialog);
        ASSERT_NE(painter, nullptr);
        ASSERT_TRUE(journeys::ChoosePainterMask(*painter, "mask_standard_expose_pos"));
        CSePa_MaskContainer &masks = painter->MaskContainer();
        ASSERT_TRUE(masks.IsMasksAvailable());
        const CSePa_MaskDescription exposePlus = masks.GetSelectedId();
        ASSERT_EQ(exposePlus.eType, CSePa_MaskDescription::eSTANDARD);
        const QSize size = masks.GetSize();
        TSePa_MaskBuffer &mask = masks.GetMaskBuffer(exposePlus);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                mask.GetData()[size_t(y) * size_t(size.width()) + size_t(x)] = x < size.width() / 2 ? 65535 : 0;
        masks.GetMaskParam(exposePlus).bOccupied = true;
        masks.GetMaskParam(exposePlus).bActive = true;
        painted = true;
        QTest::mouseClick(painter->PageControls()->CloseButton(), Qt::LeftButton);
    });
    QTest::mouseClick(dock->m_pSelectivePainterOpenButton, Qt::LeftButton);
    ASSERT_TRUE(painted);

    ASSERT_TRUE(journeys::WaitUntil([&before] { return journeys::CurrentResult().rgb != before.rgb; }, 30000))
        << "the painted mask reaches the main result";
    const SPicture after = journeys::CurrentResult();
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    const QRect left(0, 0, before.width / 2 - 8, before.height);
    const QRect right(before.width / 2 + 8, 0, before.width - before.width / 2 - 8, before.height);
    EXPECT_GT(after.Mean(left), before.Mean(left) + 500.0) << "exposure + brightens the painted half";
    EXPECT_LE(journeys::MaxDifference(before.Crop(right), after.Crop(right)), 1) << "the unpainted half is unchanged";
}

} // namespace Journeys_test
