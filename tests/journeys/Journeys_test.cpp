// What a photographer does, from the main window, each journey asserting on
// pixels and files.
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/journeys/JourneyFixture.h"
#include "tools/geometry/GeometryPainter.h"
#include "tools/geometry/GeometryPanels.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
