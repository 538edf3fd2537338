// A layer's colour circle in the layer list, driven by mouse events with
// the list's update step run on every signal as the window runs it: the
// update bits of a drag with and without real-time updates, a drag moving
// the window through the dispatch, double clicks on the arcs, the ring's
// shading, the grey picture of a switched-off layer and the lifetime of the
// pictures all circles share.
#include "colormodule/ColorCircle.h"

#include "colormodule/ColorControls.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "tests/colormodule/FakeColorModuleWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ColorCircle_test
{
using namespace ColorModule;

namespace
{
class ColorCircle : public testsupport::CLayerListTest
{
protected:
    void SetUp() override
    {
        CLayerListTest::SetUp();
        testing::internal::CaptureStdout();
        ASSERT_TRUE(m_pList->AddLayer());
        m_pList->Layer(0)->Open();
        // Switched on, as a layer is while the user edits its window; the
        // refresh that follows enables its parameter area.
        QMetaObject::invokeMethod(m_pList->Layer(0), "OnLayerActive", Q_ARG(bool, true));
        testing::internal::GetCapturedStdout();
        m_Flags.clear();
    }

    CColorImage *Circle(int layer = 0) const { return m_pList->Layer(layer)->ColorImage(); }
    SColorLayerSettings &Settings() const { return m_pList->Layer(0)->Settings(); }
    // The point `angle` degrees counter-clockwise from the right, `radius`
    // pixels from the circle's centre.
    QPointF At(float angle, float radius) const
    {
        return CCircleGeometry(Circle()->width(), Circle()->height()).PointAt(angle, radius);
    }
    void Mouse(QEvent::Type type, const QPointF &at, Qt::MouseButtons held = Qt::NoButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, Circle()->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(Circle(), &event);
    }
    int Count(uint flags) const { return int(std::count(m_Flags.begin(), m_Flags.end(), flags)); }
};

std::string Released(CColorImage *circle)
{
    testing::internal::CaptureStdout();
    circle->Release();
    return testing::internal::GetCapturedStdout();
}

bool Contains(const std::string &log, const char *line) { return log.find(line) != std::string::npos; }
} // namespace

TEST_F(ColorCircle, ADragMovesTheWindowAndSignalsByTheRealtimeSetting)
{
    ASSERT_EQ(Circle()->size(), QSize(382, 382)) << "as wide as the sliders at 1920";
    Mouse(QEvent::MouseMove, At(90.0f, 170.0f));
    EXPECT_EQ(Circle()->GetHover(), eHANDLE_RANGE) << "the dispatch found the window's centre";
    Mouse(QEvent::MouseButtonPress, At(90.0f, 170.0f), Qt::LeftButton);
    EXPECT_EQ(Circle()->GetDrag(), eHANDLE_RANGE);
    Mouse(QEvent::MouseMove, At(54.0f, 170.0f), Qt::LeftButton);
    EXPECT_NEAR(Settings().m_fSrcHueMin, 0.05f, 1e-5f) << "moved 36 degrees clockwise";
    EXPECT_NEAR(Settings().m_fSrcHueMax, 0.15f, 1e-5f);
    EXPECT_NEAR(Settings().m_fSrcSatMin, 0.8f, 1e-5f);
    EXPECT_NEAR(Settings().m_fSrcSatMax, 1.0f, 1e-5f);

    m_Window.m_bRealtime = false;
    Mouse(QEvent::MouseMove, At(18.0f, 170.0f), Qt::LeftButton);
    EXPECT_NEAR(Settings().m_fSrcHue, 0.2f, 1e-5f) << "the circle still follows";
    Mouse(QEvent::MouseButtonRelease, At(18.0f, 170.0f));
    EXPECT_EQ(Circle()->GetDrag(), eHANDLE_NONE);
    Mouse(QEvent::MouseMove, At(0.0f, 170.0f));
    EXPECT_NEAR(Settings().m_fSrcHue, 0.2f, 1e-5f) << "no drag after the release";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Circle(), &leave);
    EXPECT_EQ(Circle()->GetMousePosition(), QPointF(0, 0));
    EXPECT_EQ(Circle()->GetHover(), eHANDLE_NONE);

    // Hover, press, real-time move, circles-only move, release, hover, leave.
    EXPECT_EQ(m_Flags, (std::vector<uint>{0, 0, kUpdateSource, eUPDATE_LAYER_CIRCLES, kUpdateSource, 0, 0}));
}

TEST_F(ColorCircle, DoubleClicksOpenTheSaturationWindow)
{
    const auto narrow = [this] {
        Settings().m_fSrcSatMin = 0.3f;
        Settings().m_fSrcSatMax = 0.7f;
        Settings().RecentreSrcWindow();
    };
    // Radii at 1920: saturation 0.3 at 80, 0.7 at 140.
    const struct
    {
        float radius;
        EHandle handle;
        float min, max;
    } cases[] = {
        {80.0f, eHANDLE_SAT_MIN, 0.1f, 0.7f},
        {140.0f, eHANDLE_SAT_MAX, 0.3f, 1.0f},
        {110.0f, eHANDLE_RANGE, 0.1f, 1.0f},
    };
    for (const auto &c : cases)
    {
        narrow();
        Mouse(QEvent::MouseMove, At(90.0f, c.radius));
        ASSERT_EQ(Circle()->GetHover(), c.handle) << c.radius;
        m_Flags.clear();
        Mouse(QEvent::MouseButtonDblClick, At(90.0f, c.radius), Qt::LeftButton);
        EXPECT_EQ(Count(kUpdateSource), 1) << c.radius;
        Mouse(QEvent::MouseButtonRelease, At(90.0f, c.radius));
        EXPECT_FLOAT_EQ(Settings().m_fSrcSatMin, c.min) << c.radius;
        EXPECT_FLOAT_EQ(Settings().m_fSrcSatMax, c.max) << c.radius;
    }
    // Fully open already: nothing changes and the double click says nothing.
    Mouse(QEvent::MouseMove, At(90.0f, 110.0f));
    m_Flags.clear();
    Mouse(QEvent::MouseButtonDblClick, At(90.0f, 110.0f), Qt::LeftButton);
    EXPECT_EQ(Count(kUpdateSource), 0);
    Mouse(QEvent::MouseButtonRelease, At(90.0f, 110.0f));
}

TEST_F(ColorCircle, TheRingIsShadedBySelectionAndValue)
{
    // Pure red at value 1: the red top is selected (full brightness), the
    // cyan bottom is not (half).
    m_pList->UpdateLayers(eUPDATE_LAYER_CIRCLES);
    const QImage &base = CColorImage::BaseCircleImage();
    const QImage &ring = Circle()->Image();
    ASSERT_EQ(ring.size(), QSize(382, 382));
    const QPoint top(191, 191 - 183);
    const QPoint bottom(191, 191 + 183);
    ASSERT_EQ(qRed(base.pixel(top)), 255);
    EXPECT_EQ(ring.pixel(top), base.pixel(top)) << "selected: unchanged";
    EXPECT_EQ(qGreen(ring.pixel(bottom)), qGreen(base.pixel(bottom)) / 2) << "cyan: half";
    EXPECT_EQ(qAlpha(ring.pixel(0, 0)), 0) << "outside the ring nothing is written";

    // Value 0.1 dims the whole ring to 0.325.
    ASSERT_TRUE(Circle()->RenderCircle(0.1f));
    EXPECT_NEAR(qRed(ring.pixel(top)), 255 * 0.325, 1.0);
    EXPECT_NEAR(qGreen(ring.pixel(bottom)), 255 * 0.5 * 0.325, 1.0);
}

TEST_F(ColorCircle, ASwitchedOffLayerPaintsGreyOnceAndColourWhenSwitchedOn)
{
    Settings().m_bActive = false;
    m_pList->show();
    m_pList->UpdateLayers(eUPDATE_LAYER_CIRCLES);
    const QPoint centre(191, 191 - 170); // the window's centre: a red ring pixel, no handle
    testing::internal::CaptureStdout();
    QImage shot = Circle()->grab().toImage();
    QImage again = Circle()->grab().toImage();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(int(std::count(log.begin(), log.end(), '\n')), 1) << log << "grey made once, then blitted";
    EXPECT_TRUE(Contains(log, "ColorModule::CColorImage::paintEvent(): Greyscale image generated."));
    QRgb grey = shot.pixel(centre);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    const QRgb red = CColorImage::BaseCircleImage().pixel(centre);
    EXPECT_EQ(qRed(grey), (11 * qRed(red) + 16 * qGreen(red) + 5 * qBlue(red)) / 32);
    EXPECT_EQ(again.pixel(centre), grey);

    Settings().m_bActive = true;
    shot = Circle()->grab().toImage();
    EXPECT_EQ(shot.pixel(centre), red) << "in colour at the next paint";
    EXPECT_FALSE(Circle()->IsGreyscaleValid());
}

TEST_F(ColorCircle, SharedPicturesLiveUntilTheLastCircleIsReleased)
{
    ASSERT_TRUE(m_pList->AddLayer()); // a second circle, not open
    m_pList->UpdateLayers(eUPDATE_LAYER_CIRCLES);
    ASSERT_FALSE(CColorImage::BaseCircleImage().isNull());
    ASSERT_FALSE(CColorImage::BackdropImage().isNull());
    ASSERT_EQ(CColorImage::InitCount(), 2);

    std::string log = Released(Circle(1));
    EXPECT_TRUE(Contains(log, "ColorModule::CColorImage::~CColorImage() - Init count: 1")) << log;
    EXPECT_FALSE(Contains(log, "->")) << "the other circle still uses them";
    EXPECT_FALSE(CColorImage::BaseCircleImage().isNull());
    EXPECT_EQ(Released(Circle(1)), "") << "released already";

    log = Released(Circle(0));
    EXPECT_TRUE(Contains(log, "CGrowingBuffer::Destroy() -> Size: 583696")) << log;
    EXPECT_TRUE(Contains(log, "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.")) << log;
    EXPECT_TRUE(CColorImage::BaseCircleImage().isNull());
    EXPECT_TRUE(CColorImage::BackdropImage().isNull());
    EXPECT_TRUE(Circle(0)->Image().isNull());
    EXPECT_EQ(CColorImage::InitCount(), 0);

    testing::internal::CaptureStdout();
    Circle(0)->Init();
    testing::internal::GetCapturedStdout();
    log = Released(Circle(0));
    EXPECT_TRUE(Contains(log, "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.")) << log;
    EXPECT_EQ(CColorImage::InstanceCount(), 2);
}

} // namespace ColorCircle_test
