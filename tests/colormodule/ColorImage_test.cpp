// The colour window's image view as a widget: zoom slots and double clicks,
// source and destination picks with their cursor, the mask overlays, the
// loupe, the colour wheel and saving the modified mask. The view sits in a
// fake window that hands it buffers and layer states directly; its SigUpdate
// runs the view's own update, as the window's dispatch does.
//
// The geometry of the plain-function tests (a 4000 x 3000 picture in an
// 800 x 600 view) is kept at a fifth of the size: an 800 x 600 picture in a
// 160 x 120 view has the same zoom limits, 1:1 zoom and zoom areas.
#include "colormodule/ColorImage.h"

#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace ColorImage_test
{
using namespace ColorModule;

namespace
{
using Pixel = std::array<uint16_t, 3>;

// Stands in for the window by handing out plain members that the tests change directly. The view
// asks for these values during an update, so after changing a state, a colour or a layer a test
// has to call Update before it looks at the view.
class CViewWindow : public IColorModuleWindow
{
public:
    Helper::CRGB48Buffer &ResultBuffer() override { return m_Result; }
    Helper::CRGB48Buffer &MaskBuffer() override { return m_MaskInput; }
    ColorModule::SColorModuleCalcParams &GetViewCalcParams(int limit, bool mask) override
    {
        // The one block is shared by result and mask requests and returned by reference, so a
        // later call changes the mode seen through an earlier reference.
        m_Block.eMode = mask ? eMASK : eRESULT;
        m_iLastLimit = limit;
        return m_Block;
    }
    // The result is what the test put there; the picture entering a layer
    // is the result itself (no layer before it changes anything).
    bool CalcImage(const ColorModule::SColorModuleCalcParams &block) override
    {
        // Both buffers get the same size in SetPicture, which is what allows a plain copy of
        // Bytes() here. A result request needs no work, as the picture already lies in m_Result.
        if (block.eMode == eMASK)
            std::memcpy(m_MaskInput.GetData(), m_Result.GetData(), Bytes());
        return true;
    }
    // Returns a copy, so later edits of m_Layers reach the view when it asks again.
    std::vector<SColorLayerSettings> GetLayerSettings() const override { return m_Layers; }
    bool IsPicking() const override { return m_States.iPickSrc >= 0 || m_States.iPickDst >= 0; }
    SLayerStates GetLayerStates() const override { return m_States; }
    int ResultLayerLimit() const override { return -1; }
    bool IsRealtimeUpdate() const override { return true; }
    QColor GetModifiedMaskColor() const override { return m_MMColor; }
    QColor GetPickableMaskColor() const override { return m_PMColor; }
    void SetAbortShortcutEnabled(bool) override {}
    bool IsAbortShortcutEnabled() const override { return false; }
    void SetShowColorWheel(bool) override {}
    CImage *ImageView() override { return nullptr; }

    // A picture of width x height whose pixels `pixel` gives.
    void SetPicture(int width, int height, const std::function<Pixel(int x, int y)> &pixel)
    {
        // Sizes both buffers before writing, because CalcImage copies one into the other. A pixel
        // function has to keep its values within 16 bits itself.
        m_Size = QSize(width, height);
        m_Result.Create(m_Size, Helper::eCP_ON_CREATE);
        m_MaskInput.Create(m_Size, Helper::eCP_ON_CREATE);
        uint16_t *data = m_Result.GetData();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Pixel p = pixel(x, y);
                // Rows follow each other without padding, three samples per pixel: in a picture 2
                // wide, pixel (1, 0) starts at sample 3 and pixel (0, 1) at sample 6. The factors
                // are widened before multiplying, so the index is not computed in int.
                std::memcpy(data + 3 * (size_t(y) * size_t(width) + size_t(x)), p.data(), sizeof(p));
            }
    }
    // Bytes, not samples: three channels of two bytes make 6 per pixel, so 800 x 600 needs
    // 2,880,000. Code that counts uint16_t values has to halve this.
    size_t Bytes() const { return size_t(m_Size.width()) * size_t(m_Size.height()) * 6; }

    Helper::CRGB48Buffer m_Result;
    Helper::CRGB48Buffer m_MaskInput;
    QSize m_Size;
    ColorModule::SColorModuleCalcParams m_Block;
    // Starts at a value that ResultLayerLimit does not return, so finding -1 here proves that the
    // view asked for the result.
    int m_iLastLimit = -2;
    // One layer exists from the start, so index 0 in the layer states is valid in these tests.
    std::vector<SColorLayerSettings> m_Layers{SColorLayerSettings()};
    SLayerStates m_States;
    QColor m_PMColor = Qt::black;
    QColor m_MMColor = Qt::green;
};

// The main window's services, with the mask save dialog recorded.
class CSavingServices : public testsupport::CFakeMainWindowServices
{
public:
    // Keeps the size and the first sample by value, so a test can check them without relying on
    // the mask buffer after the call. A null mask is recorded as 0.
    void SaveMaskDialog(int width, int height, const uint16_t *mask) override
    {
        m_Saved.push_back(QSize(width, height));
        m_SavedFirst = mask ? mask[0] : 0;
    }
    std::vector<QSize> m_Saved;
    uint16_t m_SavedFirst = 0;
};

const Pixel kRed{65535, 0, 0};
// Equal channels mean no hue, which makes this the colour a source pick has to refuse. 32896 is
// 128 * 257, or 128 in 8 bits.
const Pixel kGrey{32896, 32896, 32896};
const Pixel kBlue{0, 0, 65535};

// Shows a real 160 x 120 view and records what it signals. Events are sent synchronously, so their
// effects can be checked on the next line. The recorded lists grow over a whole test; a test that
// wants the updates of one action clears m_Updates first.
class ColorImageView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs the application object before the first widget is built, so this comes before
        // the view.
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // Supplies the source picture shown during a right drag. It returns null until a test
        // fills m_Original, which has to hold three samples for each pixel of the window's
        // picture.
        SetPostProcessingResultSource([this](int &width, int &height) -> uint16_t * {
            width = m_Window.m_Size.width();
            height = m_Window.m_Size.height();
            return m_Original.empty() ? nullptr : m_Original.data();
        });
        m_pView = std::make_unique<CImage>(&m_Window, nullptr);
        m_pView->resize(160, 120);
        m_pView->show();
        // The flags are recorded before the update runs, and only signalled ones are: a direct
        // call of m_pView->Update by a test leaves m_Updates as it was.
        QObject::connect(m_pView.get(), &CImage::SigUpdate, [this](uint flags) {
            m_Updates.push_back(flags);
            m_pView->Update(flags);
        });
        QObject::connect(m_pView.get(), &CImage::SigSetSrcColor, [this](const QColor &c, const QPointF &p) {
            m_SrcPicks.push_back({c, p});
        });
        QObject::connect(m_pView.get(), &CImage::SigSetDstColor, [this](const QColor &c, const QPointF &p) {
            m_DstPicks.push_back({c, p});
        });
        QObject::connect(m_pView.get(), &CImage::SigSetZoomArea, [this](const QRectF &a) { m_Areas.push_back(a); });
    }
    void TearDown() override
    {
        // The view goes first, while the window and the result source it was set up with still
        // exist. The source is then cleared because its lambda holds a pointer to this fixture.
        m_pView.reset();
        SetPostProcessingResultSource(nullptr);
        // Override cursors are a stack belonging to the whole application and each restore pops
        // one, so anything left here would show up in the next test's cursor checks.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // A landscape picture as large as the view at zoom 1:1 is at zoom 5.
    void BigPicture()
    {
        // The values stay within 16 bits: red falls to 65535 - 799 * 40 = 33575 and green rises to
        // 59900. Blue is constant and not zero, so no pixel is black and the result can be told
        // from a black source picture.
        m_Window.SetPicture(800, 600, [](int x, int y) {
            return Pixel{uint16_t(65535 - x * 40), uint16_t(y * 100), uint16_t(20000)};
        });
        m_pView->Update(kUpdateShown & ~eUPDATE_WHEEL);
    }
    // Two pixels, red on the left and grey on the right: drawn at
    // (0, 20, 160, 80), 80 screen pixels each.
    void RedAndGrey()
    {
        // Fills the window's buffers only; the view shows the picture after an Update, which
        // StartSourcePick or the test itself has to run.
        m_Window.SetPicture(2, 1, [](int x, int) { return x == 0 ? kRed : kGrey; });
    }
    void StartSourcePick()
    {
        // Layer 0 is open and picks its source. The states are set first because the update reads
        // them.
        m_Window.m_States = SLayerStates{0, 0, -1};
        m_pView->Update(kUpdateSource);
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        // A release reports no button as still held, while a press or a drag reports its own; Move
        // passes NoButton and so is plain hovering.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, m_pView->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_pView.get(), &event);
    }
    void Move(QPointF at) { Mouse(QEvent::MouseMove, at, Qt::NoButton); }
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The hover comes first, as with a real mouse, so the cursor shape belongs to the clicked
        // position.
        Move(at);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    // Sends the double click event alone, without the press and release that come before it on a
    // real mouse, so no pan or pick mixes into the result.
    void DoubleClick(QPointF at) { Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton); }
    void Wheel(int delta)
    {
        // The event sits at the view's centre and carries an angle delta only; 120 is one notch of
        // an ordinary wheel.
        QWheelEvent event(QPointF(80, 60), m_pView->mapToGlobal(QPointF(80, 60)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pView.get(), &event);
    }
    void Leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(m_pView.get(), &event);
    }
    static Qt::CursorShape Cursor()
    {
        const QCursor *c = QApplication::overrideCursor();
        // Without an override cursor this returns the arrow too, so a test that has to know
        // whether one is set asks QApplication directly.
        return c ? c->shape() : Qt::ArrowCursor;
    }
    static void ExpectArea(const QRectF &a, const QRectF &e)
    {
        EXPECT_NEAR(a.x(), e.x(), 1e-5);
        EXPECT_NEAR(a.y(), e.y(), 1e-5);
        EXPECT_NEAR(a.width(), e.width(), 1e-5);
        EXPECT_NEAR(a.height(), e.height(), 1e-5);
    }

    // This and the next two members are declared before m_pView, so they are built earlier and
    // outlive the view even without TearDown.
    testsupport::CScreenWidthScope m_Width{1920};
    CSavingServices m_Services;
    CViewWindow m_Window;
    std::vector<uint16_t> m_Original;
    std::unique_ptr<CImage> m_pView;
    std::vector<uint> m_Updates;
    std::vector<std::pair<QColor, QPointF>> m_SrcPicks;
    std::vector<std::pair<QColor, QPointF>> m_DstPicks;
    std::vector<QRectF> m_Areas;
};

TEST_F(ColorImageView, WithoutAPictureTheZoomStaysWithinZeroToOne)
{
    m_pView->Update(kUpdateShown & ~eUPDATE_WHEEL);
    EXPECT_TRUE(m_pView->Picture().isNull());
    EXPECT_EQ(m_pView->GetMaxZoom(), 0.0f);
    m_pView->SetZoomParamRel(QPointF(0.3, 0.3), 5.0f);
    // With no picture the upper bound is 1 although GetMaxZoom reports 0: 5.0 is cut to 1, while
    // 0.5 passes unchanged.
    EXPECT_EQ(m_pView->GetZoom(), 1.0f);
    m_pView->SetZoomParamRel(QPointF(0.3, 0.3), 0.5f);
    EXPECT_EQ(m_pView->GetZoom(), 0.5f);
    ASSERT_FALSE(m_Areas.empty());
    // The zoom area is signalled even with nothing to show, as an empty rectangle.
    EXPECT_EQ(m_Areas.back(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(m_pView->ImageRect(), QRectF(0, 0, 0, 0));
}

TEST_F(ColorImageView, ZoomSlotsStepBetweenTheLimits)
{
    BigPicture();
    EXPECT_EQ(m_Window.m_iLastLimit, -1) << "the result shows what ResultLayerLimit says";
    // 60 steps are more than the range needs, so the last ones run against the limit.
    for (int i = 0; i < 60; ++i)
        m_pView->OnZoomIn();
    // Zoom 5 is 1:1 here, so the limit of 50 means ten screen pixels per picture pixel.
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 50.0f);
    EXPECT_EQ(m_pView->GetZoomFraction(), 1.0f);
    for (int i = 0; i < 60; ++i)
        m_pView->OnZoomOut();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f);
    m_pView->OnZoom1To1();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f);
    // The fraction is logarithmic between the limits 1 and 50: ln 5 / ln 50 = 1.609 / 3.912 =
    // 0.4114. A linear scale would give about 0.08.
    EXPECT_NEAR(m_pView->GetZoomFraction(), 0.4114, 1e-4);
    EXPECT_NEAR(m_pView->GetDisplayScale(), 1.0f, 1e-6);
    // 60 + 60 + 1 calls, one signal each, including the steps that could no longer change the
    // zoom. No flag is set, as zooming needs no new picture.
    EXPECT_EQ(m_Updates, std::vector<uint>(121, kUpdateNothing));

    m_pView->SetZoomFraction(0.0f);
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f);

    m_pView->hide();
    // On a visible view this would set zoom 5, so an unchanged 1 shows that the slot did nothing.
    m_pView->OnZoom1To1();
    m_pView->OnWheel(120);
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f) << "a hidden view ignores the zoom slots";
}

TEST_F(ColorImageView, DoubleClickZoomsToOneToOneAndBack)
{
    BigPicture();
    // At zoom 1 the picture fills the view, so the click lies at 40 / 160 = 0.25 and 30 / 120 =
    // 0.25, which becomes the new centre. The view then covers 0.2 of the picture, starting at
    // 0.15.
    DoubleClick(QPointF(40, 30));
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f);
    EXPECT_NEAR(m_pView->GetCenterRel().x(), 0.25, 1e-6);
    EXPECT_NEAR(m_pView->GetCenterRel().y(), 0.25, 1e-6);
    ExpectArea(m_Areas.back(), QRectF(0.15, 0.15, 0.2, 0.2));
    DoubleClick(QPointF(80, 60));
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.0f);
    ExpectArea(m_Areas.back(), QRectF(0, 0, 1, 1));
    EXPECT_EQ(m_Updates, std::vector<uint>(2, kUpdateNothing));
}

TEST_F(ColorImageView, RightDragPansAndShowsTheSourceUntilReleased)
{
    BigPicture();
    // Half the byte count is the number of 16-bit samples. The black source has to be in place
    // before the press, since the source function returns null for an empty vector.
    m_Original.assign(m_Window.Bytes() / 2, 0);
    // Panning needs a picture larger than the view; at zoom 1 the centre would be forced back to
    // 0.5.
    m_pView->OnZoom1To1();
    m_Updates.clear();
    const QPointF before = m_pView->GetCenterRel();
    Move(QPointF(80, 60));
    Mouse(QEvent::MouseButtonPress, QPointF(80, 60), Qt::RightButton);
    EXPECT_TRUE(m_pView->IsShowingOriginal());
    EXPECT_EQ(m_pView->Picture().pixel(0, 0), 0xFF000000u) << "the source picture (black here) is shown";
    Mouse(QEvent::MouseMove, QPointF(96, 60), Qt::RightButton);
    // At 1:1 the picture is 800 screen pixels wide, so 16 pixels are 0.02 of it, and the centre
    // moves against the drag.
    EXPECT_NEAR(m_pView->GetCenterRel().x(), before.x() - 16.0 / 800.0, 1e-6) << "dragged right by 16 pixels";
    Mouse(QEvent::MouseButtonRelease, QPointF(96, 60), Qt::RightButton);
    EXPECT_FALSE(m_pView->IsShowingOriginal());
    EXPECT_NE(m_pView->Picture().pixel(0, 0), 0xFF000000u) << "the result again";
    // The two eUPDATE_VIEW entries belong to swapping the source in and the result back. The zeros
    // carry no flag, so moving the picture does not ask for a new one.
    EXPECT_EQ(m_Updates, (std::vector<uint>{0, eUPDATE_VIEW, 0, eUPDATE_VIEW}));
}

TEST_F(ColorImageView, SourcePickOnlyByALeftClickOnAPickableColour)
{
    RedAndGrey();
    StartSourcePick();
    ASSERT_EQ(m_pView->ImageRect(), QRectF(0, 20, 160, 80));

    // The picture starts at y = 20 and is 160 x 80, so the click maps to (40 / 160, (60 - 20) /
    // 80) = (0.25, 0.5), which is the red pixel.
    Click(QPointF(40, 60));
    ASSERT_EQ(m_SrcPicks.size(), 1u);
    EXPECT_EQ(m_SrcPicks[0].first, QColor(255, 0, 0, 255));
    EXPECT_EQ(m_SrcPicks[0].second, QPointF(0.25, 0.5));
    EXPECT_NE(Cursor(), Qt::ForbiddenCursor) << "the pipette over a pickable colour";
    // Needed beside the shape check, because Cursor() would also return something other than
    // Forbidden if no cursor were set.
    EXPECT_TRUE(QApplication::overrideCursor());

    Click(QPointF(120, 60));
    EXPECT_EQ(m_SrcPicks.size(), 1u) << "grey has no hue to pick";
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);

    // Press and release share one position here, so comparing these two would take the drag for a
    // click. The move in between has to cancel the pick.
    Move(QPointF(40, 60));
    Mouse(QEvent::MouseButtonPress, QPointF(40, 60), Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPointF(44, 60), Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPointF(40, 60), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPointF(40, 60), Qt::LeftButton);
    Click(QPointF(40, 60), Qt::RightButton);
    EXPECT_EQ(m_SrcPicks.size(), 1u) << "a drag back to the start and a right click never pick";

    Leave();
    EXPECT_FALSE(QApplication::overrideCursor()) << "leaving restores the cursor";
    // Brings the pipette back, so that hiding the view has an override cursor to remove.
    Move(QPointF(40, 60));
    m_pView->hide();
    EXPECT_FALSE(QApplication::overrideCursor()) << "and so does hiding";
}

TEST_F(ColorImageView, OverlaysTintTheirMasks)
{
    RedAndGrey();
    StartSourcePick();
    // The pickable mask covers grey, not red.
    EXPECT_EQ(m_pView->Overlay().pixel(1, 0), qRgba(0, 0, 0, 255));
    // Only the alpha is checked: the colour of a fully transparent pixel does not matter.
    EXPECT_EQ(qAlpha(m_pView->Overlay().pixel(0, 0)), 0);
    m_Window.m_PMColor = Qt::white;
    m_pView->Update(kUpdateMaskShown);
    EXPECT_EQ(m_pView->Overlay().pixel(1, 0), qRgba(254, 254, 254, 255)) << "white scaled by 255 / 256";

    // On screen: the overlay over grey, red itself, the marker of the last
    // pick in the middle of its pixel.
    m_Window.m_PMColor = Qt::black;
    // The position falls into pixel 0, which is drawn 80 screen pixels wide from (0, 20). Its
    // middle is (40, 60), where the marker is looked for below; the two other samples lie at y =
    // 40 to stay clear of it.
    m_Window.m_Layers[0].m_pntSrcImagePosRel = QPointF(0.25, 0.5);
    m_pView->Update(kUpdateMaskShown);
    const QImage shot = m_pView->grab().toImage();
    EXPECT_EQ(shot.pixelColor(120, 40), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(20, 40), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(40, 60), QColor(255, 255, 255)) << "the marker's centre";

    // The modified mask of the open active layer (the default selection is
    // red) in the modified-mask colour.
    m_Window.m_States = SLayerStates{0, -1, -1};
    m_Window.m_Layers[0].m_bActive = true;
    m_Window.m_Layers[0].m_bShowModifiedMask = true;
    m_pView->Update(kUpdateMaskShown);
    // Full green is scaled like white above: 255 * 255 / 256 gives 254.
    EXPECT_EQ(m_pView->Overlay().pixel(0, 0), qRgba(0, 254, 0, 255));
    EXPECT_EQ(qAlpha(m_pView->Overlay().pixel(1, 0)), 0);
    m_Window.m_Layers[0].m_bInverted = true;
    m_pView->Update(kUpdateMaskShown);
    EXPECT_EQ(qAlpha(m_pView->Overlay().pixel(0, 0)), 0) << "inverted: everything but red";
    EXPECT_EQ(m_pView->Overlay().pixel(1, 0), qRgba(0, 254, 0, 255));
}

TEST_F(ColorImageView, TheLoupeFollowsASourcePickUpToFivePixelsPerPixel)
{
    BigPicture();
    StartSourcePick();
    CImage::CNestedCursorZoomLabel *loupe = m_pView->ZoomLabel();
    // The size is fixed before the loupe is first shown; the moves below change its visibility and
    // contents.
    EXPECT_EQ(loupe->size(), QSize(141, 141));
    Move(QPointF(80, 60));
    EXPECT_TRUE(loupe->isVisible()) << "fitted";
    m_pView->OnZoom1To1();
    Move(QPointF(80, 60));
    EXPECT_TRUE(loupe->isVisible()) << "1:1";
    // Uses the same mappings as the layout tests, so the expected pixel follows the picture's real
    // position. With the centre at 0.5 it is (400, 300).
    const QPoint pixel = MapRelToPixel(MapToImageRel(QPointF(80, 60), QRectF(0, 0, 160, 120), m_pView->ImageRect()),
                                       m_pView->Picture().size());
    EXPECT_EQ(loupe->Cells().pixel(3, 3), m_pView->Picture().pixel(pixel)) << "the centre cell is under the cursor";
    // One cell to the right is one picture pixel to the right, so the cells are not skipped or
    // mirrored.
    EXPECT_EQ(loupe->Cells().pixel(4, 3), m_pView->Picture().pixel(pixel + QPoint(1, 0)));
    for (int i = 0; i < 60; ++i)
        m_pView->OnZoomIn();
    Move(QPointF(80, 60));
    EXPECT_FALSE(loupe->isVisible()) << "10 screen pixels per pixel show the pixels themselves";
    m_pView->OnZoom1To1();
    Move(QPointF(80, 60));
    ASSERT_TRUE(loupe->isVisible());
    Leave();
    EXPECT_FALSE(loupe->isVisible());
    Move(QPointF(80, 60));
    m_Window.m_States = SLayerStates{0, -1, -1};
    // An update without any flag is enough to hide the loupe once the states say that no source is
    // being picked.
    m_pView->Update(kUpdateNothing);
    EXPECT_FALSE(loupe->isVisible()) << "only during a source pick";
}

TEST_F(ColorImageView, TheColourWheelTakesTheDestinationPick)
{
    BigPicture();
    m_pView->OnZoom1To1();
    m_Window.m_States = SLayerStates{0, -1, 0};
    m_pView->SetShowColorWheel(true);
    // The flag and the states have to be in place before this call, which swaps the picture for
    // the wheel. The wheel is as high as the view, 120 x 120, and so centred at x = 20; its zoom
    // starts at 1, not at the picture's 5.
    m_pView->Update(eUPDATE_WHEEL | kUpdateDestination);
    ASSERT_EQ(m_pView->Picture().size(), QSize(120, 120));
    EXPECT_EQ(m_pView->GetZoom(), 1.0f);
    EXPECT_EQ(m_pView->ImageRect(), QRectF(20, 0, 120, 120));

    Wheel(120);
    DoubleClick(QPointF(80, 60));
    EXPECT_EQ(m_pView->GetZoom(), 1.0f) << "wheel and double clicks are ignored over the wheel";
    m_pView->OnZoomIn();
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 1.1f) << "the zoom slots act";
    m_pView->OnZoomOut();
    // A second rendering of the wheel keeps the picture's zoom.
    m_pView->Update(eUPDATE_VIEW);

    // Pixel (1, 1) of the wheel's square picture lies outside the circle, where there is no colour
    // to pick.
    Click(QPointF(21, 1));
    EXPECT_TRUE(m_DstPicks.empty()) << "the black corner is no colour";
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    // Maps to ((80 - 20) / 120, 15 / 120) = (0.5, 0.125), near the top of the circle. Green is
    // given some room because the point need not be fully saturated.
    Click(QPointF(80, 15));
    ASSERT_EQ(m_DstPicks.size(), 1u);
    EXPECT_EQ(m_DstPicks[0].first.red(), 255) << "red at the top";
    EXPECT_LT(m_DstPicks[0].first.green(), 80);
    EXPECT_NEAR(m_DstPicks[0].second.x(), 0.5, 0.01);

    m_Window.m_States = SLayerStates{0, -1, -1};
    m_pView->SetShowColorWheel(false);
    m_pView->Update(kUpdateDestination);
    // The wheel was zoomed and rendered again in between, so this also checks that neither
    // replaced the zoom of 5 remembered for the picture.
    EXPECT_FLOAT_EQ(m_pView->GetZoom(), 5.0f) << "leaving the wheel restores the picture's zoom";
    EXPECT_EQ(m_pView->Picture().size(), QSize(800, 600));
}

TEST_F(ColorImageView, SavesTheModifiedMaskOfTheOpenActiveLayerOnly)
{
    RedAndGrey();
    m_pView->Update(kUpdateShown & ~eUPDATE_WHEEL);
    m_pView->OnSaveModifiedMask();
    m_Window.m_States = SLayerStates{0, -1, -1};
    m_pView->OnSaveModifiedMask();
    EXPECT_TRUE(m_Services.m_Saved.empty()) << "no layer open, then open but off";

    // Being open and active is what counts for saving; this test does not switch on
    // m_bShowModifiedMask as the overlay test does.
    m_Window.m_Layers[0].m_bActive = true;
    m_pView->OnSaveModifiedMask();
    ASSERT_EQ(m_Services.m_Saved.size(), 1u);
    // The mask is saved at the picture's own size, not at the 160 x 120 of the view.
    EXPECT_EQ(m_Services.m_Saved[0], QSize(2, 1));
    EXPECT_EQ(m_Services.m_SavedFirst, 65535) << "red is fully selected";
}

TEST_F(ColorImageView, CleanUpFreesThePictures)
{
    RedAndGrey();
    // Starting a pick gives the view an overlay as well as a picture, so both have something to
    // free.
    StartSourcePick();
    // The capture has to start before CleanUp, whose log line goes to standard output.
    testing::internal::CaptureStdout();
    m_pView->CleanUp();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ColorModule::CImage::CleanUp()"), std::string::npos);
    EXPECT_TRUE(m_pView->Picture().isNull());
    EXPECT_TRUE(m_pView->Overlay().isNull());
}
} // namespace

} // namespace ColorImage_test
