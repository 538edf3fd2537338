// The painter window on a Full HD desktop: 1728 x 972, the tool bar and the
// centre on the left, the right-hand column with the close button at its
// foot, everything inside the window; the mask panel above the close
// button, 360 wide, with its row of family buttons and, for an active
// Colorize mask, that family's page; the navigator and the mask display
// above it; the colour wheel in the centre when the Colorize page picks.
// With VORNEL_SHOT_DIR set, the window's pictures are written there as
// "selective_painter.png" and "painter_color_wheel.png" (run it under Xvfb
// with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "selectivepainter/SelectivePainter.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_ColorWheel.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_PaintControls.h"
#include "selectivepainter/SePa_Transfer.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace SelectivePainterShot_test
{
namespace
{
class CFullHdScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

QRect RectIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(SelectivePainterShot, TheWindowAtFullHd)
{
    testsupport::EnsureEngineStarted();
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    testsupport::CRecordingDockHost host;
    {
        auto window = std::make_unique<CSelectivePainter>(nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);

        EXPECT_EQ(window->size(), QSize(1728, 972));
        const QRect inside = window->rect();
        const QRect tools = RectIn(window->PaintControls(), window.get());
        const QRect centre = RectIn(window->CentralControls(), window.get());
        const QRect page = RectIn(window->PageControls(), window.get());
        const QRect close = RectIn(window->PageControls()->CloseButton(), window.get());
        for (const QRect &r : {tools, centre, page, close})
            EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(window->PageControls()->CloseButton()->isVisible());
        EXPECT_EQ(page.width(), 360);
        // The tool bar sits above the centre; the right column beside both,
        // its close button at the foot.
        EXPECT_LE(tools.bottom(), centre.top());
        EXPECT_GT(page.left(), centre.right());
        EXPECT_GT(page.top(), inside.height() / 2);

        // The mask panel as a window opening for the five painting families
        // shows it, with the Colorize page of an active mask.
        CSePa_MaskControls *panel = window->MaskControls();
        panel->m_iNumEnabledTypes = 0;
        panel->m_iFirstEnabledTypeIdx = -1;
        panel->UpdateTypeButtons(31);
        panel->TypeControlStack()->SetCurrentFamily(CSePa_MaskDescription::eCOLORIZE);
        panel->TypeControlStack()->ShowPage(true);
        QTest::qWait(50);
        const QRect maskPanel = RectIn(panel, window.get());
        EXPECT_EQ(maskPanel.width(), 360);
        EXPECT_TRUE(inside.contains(maskPanel));
        EXPECT_LE(maskPanel.bottom(), page.top());
        EXPECT_GT(maskPanel.left(), centre.right());
        const int rowTop = panel->TypeButton(0)->mapTo(window.get(), QPoint(0, 0)).y();
        int buttons = 0;
        for (int family = 0; family < CSePa_MaskControls::kNumFamilies; ++family)
        {
            GUI::CPushButton *button = panel->TypeButton(family);
            if (!button->isVisible())
                continue;
            ++buttons;
            EXPECT_EQ(button->mapTo(window.get(), QPoint(0, 0)).y(), rowTop) << family;
            EXPECT_TRUE(maskPanel.contains(RectIn(button, window.get()))) << family;
        }
        EXPECT_EQ(buttons, 5) << "3D has no masks";
        const QRect stack = RectIn(panel->TypeControlStack(), window.get());
        EXPECT_GT(stack.top(), rowTop);
        EXPECT_TRUE(RectIn(panel->GroupBox(), window.get()).contains(stack));

        // The navigator and the mask display sit at the top of the right
        // column, above the mask panel, at the panels' width.
        const QRect navigator = RectIn(window->MainControls(), window.get());
        const QRect display = RectIn(window->MaskDisplayControls(), window.get());
        for (const QRect &r : {navigator, display})
        {
            EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            EXPECT_EQ(r.width(), 360);
            EXPECT_GT(r.left(), centre.right());
        }
        EXPECT_LE(navigator.bottom(), display.top());
        EXPECT_LE(display.bottom(), maskPanel.top());
        CSePa_MainControls *main = window->MainControls();
        EXPECT_TRUE(navigator.contains(RectIn(main->Radar(), window.get())));
        EXPECT_TRUE(navigator.contains(RectIn(main->ZoomSlider(), window.get())));
        EXPECT_TRUE(navigator.contains(RectIn(main->Zoom1To1Button(), window.get())));
        for (int i = 0; i < CSePa_MaskDisplayControls::kNumColors; ++i)
            EXPECT_TRUE(display.contains(RectIn(window->MaskDisplayControls()->ColorButton(i), window.get()))) << i;

        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/selective_painter.png")));
        }

        // The Colorize page's pick opens the colour wheel in the centre.
        panel->COLORIZE_OnPickDstColor();
        QTest::qWait(50);
        CSePa_ColorWheel *wheel = window->CentralControls()->ColorWheel();
        EXPECT_EQ(window->CentralControls()->PageIndex(), 2);
        EXPECT_EQ(wheel->m_iColorId, 3);
        const QRect wheelLabel = RectIn(wheel->Label(), window.get());
        EXPECT_TRUE(centre.contains(wheelLabel));
        EXPECT_EQ(wheelLabel.width(), wheelLabel.height());
        EXPECT_GT(wheelLabel.width(), centre.height() / 2);
        EXPECT_TRUE(centre.contains(RectIn(wheel->CloseButton(), window.get())));
        EXPECT_TRUE(centre.contains(RectIn(wheel->GratingButton(), window.get())));
        EXPECT_FALSE(window->MainControls()->isEnabled()) << "the navigator rests while the wheel shows";
        if (!folder.isEmpty())
        {
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/painter_color_wheel.png")));
        }
        wheel->CloseButton()->click();
        EXPECT_EQ(window->CentralControls()->PageIndex(), 0);
    }
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
}

// The transfer window for a mask on the same desktop: 1728 x 972, the
// incoming mask on top, then the 52 masks of the five painting families as
// 320 x 240 thumbnails, four to a row; the Standard family lists 12 masks, so
// its positions 12 to 14 stay hidden. With VORNEL_SHOT_DIR set the picture is
// written as "selective_painter_transfer.png".
TEST(SelectivePainterShot, TheTransferWindowAtFullHd)
{
    using D = CSePa_MaskDescription;
    testsupport::EnsureEngineStarted();
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    testsupport::CRecordingDockHost host;
    const QSize size(64, 48);
    host.m_iResultWidth = size.width();
    host.m_iResultHeight = size.height();
    host.m_ResultImage.assign(size_t(size.width()) * size.height() * 3, 20000);
    host.m_iSeriesWidth = size.width();
    host.m_iSeriesHeight = size.height();
    host.m_SeriesImage = host.m_ResultImage;
    {
        auto window = std::make_unique<CSelectivePainter>(nullptr);
        ASSERT_TRUE(window->ShowForType(31, CSePa_MaskDescription()));
        SelectivePainterTransfer::CTransfer *transfer = window->Transfer();
        ASSERT_NE(transfer, nullptr);
        EXPECT_EQ(transfer->objectName(), QStringLiteral("selective_painter_window_transfer"));
        // A radial mask, so the thumbnails show something.
        std::vector<uint16_t> mask(size_t(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                mask[size_t(y) * size.width() + x] = uint16_t(std::min(65535, (x * x + y * y) * 8));
        ASSERT_TRUE(transfer->Init(2, 31, mask.data(), size, true));
        transfer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(transfer));
        QTest::qWait(50);

        EXPECT_EQ(transfer->size(), QSize(1728, 972));
        auto *main = transfer->MainControls();
        int shown = 0;
        for (int family = 0; family < D::eNUM_TYPES; ++family)
            for (int position = 0; position < 32; ++position)
            {
                SelectivePainterTransfer::CElement *element = main->Element(family, position);
                if (!element || !element->isVisible())
                    continue;
                ++shown;
                EXPECT_EQ(element->Image(0)->size(), QSize(320, 240));
                EXPECT_TRUE(element->OpenPainterButton()->isVisibleTo(transfer));
            }
        EXPECT_EQ(shown, 52);
        for (int position : {12, 13, 14})
            EXPECT_TRUE(main->Element(D::eSTANDARD, position)->isHidden()) << position;
        auto top = [&](int position) {
            return main->Element(D::eSTANDARD, position)->mapTo(transfer, QPoint(0, 0)).y();
        };
        EXPECT_EQ(top(3), top(0));
        EXPECT_GT(top(4), top(3));
        EXPECT_TRUE(transfer->rect().contains(RectIn(transfer->PageControls()->CloseButton(), transfer)));
        EXPECT_TRUE(transfer->rect().contains(RectIn(transfer->TopControls()->Element(), transfer)));

        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(transfer->grab().toImage().save(folder + QStringLiteral("/selective_painter_transfer.png")));
        }
        transfer->hide();
    }
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
}

// A Texture mask selected and switched on: the Texture page in the mask
// panel, every control inside it; the Composite page's thumbnail keeps its
// size. With VORNEL_SHOT_DIR: "painter_texture_page.png" and, scrolled,
// "painter_texture_page_middle.png" and "painter_texture_page_lower.png".
TEST(SelectivePainterShot, TheTexturePageOfAnActiveMask)
{
    testsupport::EnsureEngineStarted();
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    testsupport::CRecordingDockHost host;
    {
        using D = CSePa_MaskDescription;
        auto window = std::make_unique<CSelectivePainter>(nullptr);
        window->MaskContainer().tCreateMasks({64, 48});
        window->MaskContainer().PrepareDisplay();
        const D texture(D::eTEXTURE, D::sKeyOfSlot(D::eTEXTURE, 0));
        window->MaskContainer().OnSelectMask(texture);
        window->MaskContainer().GetMaskParam(texture).bActive = true;
        window->MaskContainer().GetTypeParam(texture).iTXT_TextureIdx = 800;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        CSePa_MaskControls *panel = window->MaskControls();
        panel->TypeControlStack()->SetCurrentFamily(D::eTEXTURE);
        panel->TypeControlStack()->ShowPage(true);
        panel->Update(0x10);
        QTest::qWait(50);

        EXPECT_EQ(window->size(), QSize(1728, 972));
        const QRect maskPanel = RectIn(panel, window.get());
        EXPECT_EQ(maskPanel.width(), 360);
        EXPECT_EQ(RectIn(window->PageControls(), window.get()).width(), 360);
        QWidget *page = panel->TypeControlStack()->currentWidget();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        const QRect box = RectIn(panel->GroupBox(), panel->widget());
        for (QWidget *control : {static_cast<QWidget *>(panel->TextureThumbnail()),
                                 static_cast<QWidget *>(panel->TextureQualitySelector()),
                                 static_cast<QWidget *>(panel->TexturePickButton(1)),
                                 static_cast<QWidget *>(panel->TextureHelperButton(2)),
                                 static_cast<QWidget *>(panel->TextureSlider(0)),
                                 static_cast<QWidget *>(panel->TextureSlider(16)),
                                 static_cast<QWidget *>(panel->TextureDefaultsButton())})
        {
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(box.contains(RectIn(control, panel->widget())));
        }
        EXPECT_TRUE(panel->TextureSlider(0)->Slider()->isEnabled()) << "a texture is chosen";
        EXPECT_FALSE(panel->CompositeThumbnail()->isVisible());
        EXPECT_EQ(panel->CompositeThumbnail()->size(), QSize(247, 185));

        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/painter_texture_page.png")));
            // The perspective rows, then the page's foot, scrolled into view.
            panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum() / 2);
            QTest::qWait(50);
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/painter_texture_page_middle.png")));
            panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
            QTest::qWait(50);
            EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/painter_texture_page_lower.png")));
        }
    }
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
}

} // namespace SelectivePainterShot_test
