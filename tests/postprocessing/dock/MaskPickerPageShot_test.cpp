// The shipped mask pages with a picker as a user meets them in expert mode
// with a landscape image loaded: the curve of "Maske - Gradation" and the
// position of "Maske - Vignette" show the image in a picture as wide as the
// side of the screen class and fitted to the image's proportions, whole on
// the page. With VORNEL_SHOT_DIR set, each page's picture is written there
// as "mask_gradation_page.png" and "mask_vignette_page.png".
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

namespace MaskPickerPageShot_test
{
namespace
{
class MaskPickerPageShot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
        SetPositionPickerMaker(&MakeHDRPositionPicker);
        // A 3:2 image whose preview is a warm ramp with a dark band.
        m_Series.m_iWidth = 6000;
        m_Series.m_iHeight = 4000;
        m_Series.m_iPreviewWidth = 300;
        m_Series.m_iPreviewHeight = 200;
        m_Series.m_pPreviewImage = new uint16_t[300 * 200 * 3];
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
            {
                uint16_t *p = m_Series.m_pPreviewImage + (y * 300 + x) * 3;
                const bool band = y > 100 && y < 133;
                p[0] = uint16_t(band ? 8000 : 20000 + 40000 * x / 300);
                p[1] = uint16_t(band ? 8000 : 15000 + 30000 * y / 200);
                p[2] = 12000;
            }
        g_pCurrentExposureSeries = &m_Series;
        ::testing::internal::CaptureStdout();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        if (m_pDock)
            m_pDock->currentPostProcessing = nullptr;
        m_pDock.reset();
        g_pCurrentExposureSeries = nullptr;
        SetPositionPickerMaker(nullptr);
        CPostProcessing::SetKnownKernelCheck(nullptr);
    }

    static void Save(QWidget &widget, const char *name)
    {
        const QByteArray folder = qgetenv("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
    }

    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    CExposureSeries m_Series{CExposureSeries::ERole::eBatch};
    CPostProcessing m_Stack;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};
} // namespace

TEST_F(MaskPickerPageShot, MaskPagesShowTheImageInAPictureFittedToIt)
{
    // The image is loaded and its (empty) stack shown before the user adds
    // the two operators from the list.
    m_pDock->SetPostProcessing(&m_Stack);
    for (const char *kernel : {"MP_calcPixelMaskGradation", "MP_calcPixelMaskVignette"})
    {
        const int definition = m_pDock->FindOperatorIndexById(PP_OperatorId(QString::fromLatin1(kernel)));
        ASSERT_GE(definition, 0) << kernel;
        m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[definition]);
    }
    ASSERT_EQ(m_Stack.m_vecOperators.size(), 2);
    m_pDock->resize(420, 1000);
    m_pDock->show();

    const struct
    {
        int row;
        const char *shot;
        bool curve;
    } pages[] = {{0, "mask_gradation_page.png", true}, {1, "mask_vignette_page.png", false}};
    for (const auto &page : pages)
    {
        m_pDock->selectOperator(page.row);
        QApplication::processEvents();
        const int definition = m_pDock->FindOperatorIndexById(m_Stack.m_vecOperators[page.row].uiID);
        const SPPOperatorWidgets &widgets = m_pDock->m_vecOperatorWidgets[definition];
        const CPPWidgetList &list = page.curve ? widgets.vecSplinePickers : widgets.vecPositionPickers;
        ASSERT_EQ(list.size(), 1) << page.shot;
        auto *picker = qobject_cast<HDRPositionPicker *>(list[0]);
        ASSERT_NE(picker, nullptr);
        const QLabel *picture = picker->pickerLabel();
        EXPECT_EQ(picture->size(), QSize(293, 219)) << page.shot;
        // Not cut off by the picker's own width either.
        EXPECT_TRUE(picker->rect().contains(QRect(picture->mapTo(picker, QPoint(0, 0)), picture->size())))
            << page.shot;
        // Whole on the page, which shows the selected operator.
        QWidget *pageWidget = m_pDock->m_pEffectsStackedWidget->currentWidget();
        ASSERT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), definition);
        const QRect onPage(picture->mapTo(pageWidget, QPoint(0, 0)), picture->size());
        EXPECT_TRUE(pageWidget->rect().contains(onPage)) << page.shot;
        // The image, not the plain background, fills the picture: its dark
        // band crosses the middle.
        const QImage shown = picture->pixmap().toImage();
        EXPECT_NE(shown.pixel(10, 10), shown.pixel(10, 130)) << page.shot;
        Save(*pageWidget, page.shot);
    }
}

} // namespace MaskPickerPageShot_test
