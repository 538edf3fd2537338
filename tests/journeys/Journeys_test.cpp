// What a photographer does, from the main window, each journey asserting on
// pixels and files.
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/imagefiles/CropRect.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/journeys/JourneyFixture.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"
#include "tools/geometry/GeometryPainter.h"
#include "tools/geometry/GeometryPanels.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace Journeys_test
{
using journeys::Journey;
using journeys::SPicture;

constexpr int kPhotoWidth = 1200;
constexpr int kPhotoHeight = 800;

// Open a photo, save the developed result as 16-bit TIFF and as JPEG: both
// files read back as what the view shows.
TEST_F(Journey, OpenAPhotoAndSaveItAsTiffAndJpeg)
{
    const QString photo = m_Folder.filePath("landscape.png");
    journeys::WriteLandscape(photo, kPhotoWidth, kPhotoHeight);
    ASSERT_TRUE(OpenPhoto(photo));
    const SPicture result = journeys::CurrentResult();
    ASSERT_EQ(result.width, kPhotoWidth);
    ASSERT_EQ(result.height, kPhotoHeight);
    // The sky is brighter than the foreground in the developed result too.
    EXPECT_GT(result.Mean(QRect(0, 0, kPhotoWidth, kPhotoHeight / 4)),
              result.Mean(QRect(0, kPhotoHeight * 3 / 4, kPhotoWidth / 2, kPhotoHeight / 4)));

    const QString tiff = m_Folder.filePath("result.tiff");
    ASSERT_TRUE(SaveResultAs(tiff));
    const SPicture tiffRead = journeys::DecodeFile(tiff);
    EXPECT_LE(journeys::MaxDifference(result, tiffRead), 1) << "16-bit TIFF within one step";

    const QString jpeg = m_Folder.filePath("result.jpg");
    ASSERT_TRUE(SaveResultAs(jpeg));
    const SPicture jpegRead = journeys::DecodeFile(jpeg);
    ASSERT_EQ(jpegRead.width, kPhotoWidth);
    EXPECT_GE(journeys::Psnr8(result, jpegRead), 40.0);
}

namespace
{
// Drags the crop frame's grip for `edges` with the mouse by `delta` label
// pixels, as a hand does: onto the grip, press, a few moves, release.
void DragCropGrip(CCropWindow &window, int edges, const QPoint &delta)
{
    const CCropFrame &frame = window.Frame();
    QPoint from;
    for (int i = 0; i < CCropFrame::kHandleCount; ++i)
        if (frame.Handle(i).m_iEdges == edges)
            from = frame.Handle(i).m_ptPosition;
    if (edges == eCROP_EDGE_MOVE)
        from = QPoint((frame.Frame().Left() + frame.Frame().Right()) / 2,
                      (frame.Frame().Top() + frame.Frame().Bottom()) / 2);
    QWidget *label = window.Label();
    const auto send = [label](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), label->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        send(QEvent::MouseMove, from + delta * step / 8, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
}
} // namespace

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
            DragCropGrip(*window, eCROP_EDGE_LEFT, QPoint(int(std::lround(w * 0.2)), 0));
            const SClampedRect frame = window->Frame().Frame();
            const QPoint centre((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
            DragCropGrip(*window, eCROP_EDGE_MOVE,
                         QPoint(image.Left() + w / 2, image.Top() + h / 2) - centre);
            chosen = window->m_CropData;
            chosen.rectCrop = window->Frame().GetFrame();
            testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Save"))(dialog);
        })
        .Then(testsupport::CScriptedDialogRunner::ChooseFile(cropped));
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
} // namespace Journeys_test
