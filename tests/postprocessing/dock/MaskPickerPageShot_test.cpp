// The shipped mask pages with a picker as a user meets them in expert mode
// with a landscape image loaded: the curve of "Maske - Gradation" and the
// position of "Maske - Vignette" show the image in a picture as wide as the
// side of the screen class and fitted to the image's proportions, whole on
// the page, with their controls: the curve's preset choice and tools, the
// position's pick button and pixel fields; the colour of "Maske - Farbton"
// shows its pipette and channel fields over the wheel. With VORNEL_SHOT_DIR
// set, each page's picture is written there as "mask_gradation_page.png",
// "mask_vignette_page.png" and "mask_color_page.png" (run it under Xvfb with
// QT_QPA_PLATFORM=xcb to see what a user sees).
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/view/MP_ColorWheel.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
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
        // The program draws the wheel once at engine start.
        MP_BuildColorWheelPicture();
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

    // Whole inside every parent up to `top`: not cut off by any of them.
    static bool WholeInside(const QWidget *control, const QWidget *top)
    {
        for (const QWidget *w = control; w && w != top; w = w->parentWidget())
        {
            const QWidget *parent = w->parentWidget();
            if (!parent || !parent->rect().contains(QRect(control->mapTo(parent, QPoint(0, 0)), control->size())))
                return false;
        }
        return true;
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
    for (const char *kernel : {"MP_calcPixelMaskGradation", "MP_calcPixelMaskVignette", "MP_calcPixelMaskColor"})
    {
        const int definition = m_pDock->FindOperatorIndexById(PP_OperatorId(QString::fromLatin1(kernel)));
        ASSERT_GE(definition, 0) << kernel;
        m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[definition]);
    }
    ASSERT_EQ(m_Stack.m_vecOperators.size(), 3);
    m_pDock->resize(420, 1000);
    m_pDock->show();

    const struct
    {
        int row;
        const char *shot;
        EPickerType type;
    } pages[] = {{0, "mask_gradation_page.png", ePickerSpline},
                 {1, "mask_vignette_page.png", ePickerPosition},
                 {2, "mask_color_page.png", ePickerColor}};
    for (const auto &page : pages)
    {
        SCOPED_TRACE(page.shot);
        m_pDock->selectOperator(page.row);
        QApplication::processEvents();
        const int definition = m_pDock->FindOperatorIndexById(m_Stack.m_vecOperators[page.row].uiID);
        const SPPOperatorWidgets &widgets = m_pDock->m_vecOperatorWidgets[definition];
        const CPPWidgetList &list = page.type == ePickerSpline     ? widgets.vecSplinePickers
                                    : page.type == ePickerPosition ? widgets.vecPositionPickers
                                                                   : widgets.vecColorPickers;
        ASSERT_EQ(list.size(), 1);
        auto *picker = qobject_cast<HDRPositionPicker *>(list[0]);
        ASSERT_NE(picker, nullptr);
        const QLabel *picture = picker->pickerLabel();
        // The colour wheel keeps its square; the others fit the 3:2 image.
        EXPECT_EQ(picture->size(), page.type == ePickerColor ? QSize(293, 293) : QSize(293, 219));
        // Not cut off by the picker's own width either.
        EXPECT_TRUE(picker->rect().contains(QRect(picture->mapTo(picker, QPoint(0, 0)), picture->size())));
        // Whole on the page, which shows the selected operator.
        QWidget *pageWidget = m_pDock->m_pEffectsStackedWidget->currentWidget();
        ASSERT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), definition);
        const QRect onPage(picture->mapTo(pageWidget, QPoint(0, 0)), picture->size());
        EXPECT_TRUE(pageWidget->rect().contains(onPage));
        // The controls of the kind are shown beside the title, inside the
        // picker, with their icons.
        QList<QWidget *> controls;
        if (page.type == ePickerSpline)
        {
            ASSERT_NE(picker->presetCombo(), nullptr);
            EXPECT_EQ(picker->presetCombo()->currentIndex(), 1) << "the definition's preset";
            controls = {picker->presetCombo(), picker->toClipboardButton(), picker->fromClipboardButton(),
                        picker->horMirrorButton(), picker->verMirrorButton(), picker->saveButton(),
                        picker->loadButton()};
        }
        else if (page.type == ePickerPosition)
        {
            controls = {picker->positionButton(), picker->spinBox(0), picker->spinBox(1)};
            EXPECT_FALSE(picker->pipetteButton()->isVisibleTo(pageWidget));
            EXPECT_FALSE(picker->spinBox(2)->isVisibleTo(pageWidget));
            EXPECT_EQ(picker->spinBox(0)->maximum(), 6000);
            EXPECT_EQ(picker->spinBox(1)->value(), 2000) << "the centre of a 4000 pixel high image";
        }
        else
        {
            controls = {picker->pipetteButton(), picker->spinBox(0), picker->spinBox(1), picker->spinBox(2)};
            EXPECT_EQ(picker->spinBox(2)->value(), 127) << "grey 0.5 as a level";
        }
        for (QWidget *control : controls)
        {
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isVisibleTo(pageWidget)) << control->metaObject()->className();
            EXPECT_TRUE(WholeInside(control, picker)) << control->metaObject()->className();
            if (auto *button = qobject_cast<QPushButton *>(control))
            {
                EXPECT_FALSE(button->icon().isNull()) << control->metaObject()->className();
            }
        }
        EXPECT_TRUE(picker->titleLabel()->isVisibleTo(pageWidget));
        // The image, not the plain background, fills the picture of the
        // position and the curve: its dark band crosses the middle.
        const QImage shown = picture->pixmap().toImage();
        if (page.type != ePickerColor)
        {
            EXPECT_NE(shown.pixel(10, 10), shown.pixel(10, 130));
        }
        else
        {
            EXPECT_NE(shown.pixel(146, 146), qRgb(0, 0, 0)) << "the wheel is drawn";
        }
        Save(*pageWidget, page.shot);
    }
}

} // namespace MaskPickerPageShot_test
