// The RAW preview image on a 1920-pixel desktop, inside a shown dialog core
// with its controls panel and histogram: zoom and pan, the comparison with
// the undeveloped image, the display brightness, and the colour and horizon
// picks driven with the mouse and the keyboard.
#include "engine/view/MP_Histogram.h"
#include "gui/toolkit/PushButtons.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleCustomControls.h"
#include "raw/RawModuleHistogramm.h"
#include "raw/RawModuleImage.h"
#include "tests/raw/RawModuleLabelFixture.h"
#include "tests/support/ScreenWidth.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace RawModuleImage_test
{
namespace
{
// The drawing rectangle is the widget less a 3-pixel border: 400 x 300.
const QSize kWidget(406, 306);
constexpr int kBorder = 3;

// Puts the panel, the preview image and the histogram into one module, so that a click on a pick
// button travels through the module to the image and the result comes back to the slider or the
// spin boxes. Layout values such as m_rcImage are brought up to date by painting, which is why the
// tests call repaint() before they use the mouse or read them.
class RawModuleImageTest : public rawlabeltest::RawModuleLabelTest
{
protected:
    void SetUp() override
    {
        // The histogram takes its size from the desktop width when it is constructed, so the
        // pretended 1920 has to be in place before the widgets are built.
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        ResetRawModuleControlNumbersForTest();
        RawModuleLabelTest::SetUp();
        ::testing::internal::CaptureStdout();
        CRawModule *module = m_Module.get();
        m_pPanel = new CRawModuleControls(module);
        m_pImage = new CRawModuleImage(module);
        m_pHistogramm = new CRawModuleHistogramm(module);
        module->SetControls(m_pPanel);
        module->SetPreviewImage(m_pImage);
        module->SetHistogramm(m_pHistogramm);
        m_pImage->setGeometry(QRect(QPoint(0, 0), kWidget));
        // The dialog's part of every exchange: each update of the image is
        // answered with the image's own Update.
        QObject::connect(m_pImage, &CRawModuleLabel::SigUpdate, m_pImage,
                         [this](quint32 flags) { m_pImage->Update(flags & RAW_UPDATE_PREVIEW, 0, m_Values); });
        module->resize(900, 700);
        module->show();
        ::testing::internal::GetCapturedStdout();
        // Painting and mouse input need a window that is really on screen, so nothing is tested
        // before it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
    }
    void TearDown() override
    {
        RawModuleLabelTest::TearDown();
        m_Screen.reset();
    }

    // A w x h RGB16 picture whose 8-bit pixel (x, y) reads (x, y, 128)
    // modulo 256, shown as the image's pixmap.
    void ShowPicture(int w, int h)
    {
        // SImageView is given a bare pointer, so the pixels live in a member and not in a local
        // buffer that would end with this call.
        m_Picture.assign(size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t *p = &m_Picture[(size_t(y) * w + x) * 3];
                // The 8-bit value goes into the high byte: column 300 gives 300 & 255 = 44, stored
                // as 0x2C00, and reads as 44 again.
                p[0] = uint16_t((x & 255) << 8);
                p[1] = uint16_t((y & 255) << 8);
                p[2] = 0x8000;
            }
        m_pImage->ShowImage(SImageView(m_Picture.data(), QSize(w, h)));
    }
    // The widget point over the relative image position (after a layout).
    QPoint WidgetPoint(double x, double y) const
    {
        const QRectF r = m_pImage->m_rcImage;
        return QPoint(int(std::lround(r.x() + x * r.width())), int(std::lround(r.y() + y * r.height())));
    }
    // Moves in small steps as a hand does, since the widget follows the move events. The last step
    // is exactly `to`, so the release adds no further distance.
    void Drag(const QPoint &from, const QPoint &to, int steps = 10)
    {
        QTest::mousePress(m_pImage, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(m_pImage, from + (to - from) * i / steps);
        QTest::mouseRelease(m_pImage, Qt::LeftButton, {}, to);
    }
    QImage HistogramOf(const uint16_t *data, int w, int h) const
    {
        // Draws the reference at the widget's own size. A 32-bit format has no padding at the row
        // ends, so the width in pixels also serves as the row stride.
        QImage picture(m_pHistogramm->m_iWidth, m_pHistogramm->m_iHeight, QImage::Format_ARGB32);
        MP_DrawHistogram(data, reinterpret_cast<uint32_t *>(picture.bits()), picture.width(), w, h,
                         picture.width(), picture.height(), 1, 1, 1, 1, 0, 1);
        return picture;
    }
    // Image comparison also looks at the format, hence the conversion to the one HistogramOf uses.
    QImage ShownHistogram() const { return m_pHistogramm->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    CRawModuleControls *m_pPanel = nullptr;
    CRawModuleImage *m_pImage = nullptr;
    CRawModuleHistogramm *m_pHistogramm = nullptr;
    std::vector<uint16_t> m_Picture;
};

TEST_F(RawModuleImageTest, ZoomStaysBetweenFitAndTheScreensMagnification)
{
    EXPECT_EQ(m_pImage->GetMaxZoom(), 0.0f) << "no pixmap, no zoom";
    m_pImage->SetZoom(5.0f);
    EXPECT_EQ(m_pImage->m_fZoom, 1.0f);

    ShowPicture(4000, 3000);
    // Ten screen pixels per pixmap pixel: 10 x 4000 / 400.
    EXPECT_FLOAT_EQ(m_pImage->GetMaxZoom(), 100.0f);
    // The slider runs on a logarithmic scale from 1 to the largest zoom: 0.5 gives the square root
    // of 100, which is 10.
    const struct
    {
        float fraction, zoom;
        const char *why;
    } cases[] = {
        {0.0f, 1.0f, "the slider's start is fit"},
        {1.0f, 100.0f, "its end the largest zoom"},
        {0.5f, 10.0f, "its middle the geometric middle"},
        {2.0f, 100.0f, "beyond the end stays at the end"},
    };
    for (const auto &c : cases) {
        m_pImage->SetZoomFraction(c.fraction);
        EXPECT_NEAR(m_pImage->m_fZoom, c.zoom, c.zoom * 1e-4f) << c.why;
    }
    m_pImage->SetZoom(1000.0f);
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 100.0f);
    m_pImage->SetZoom(0.1f);
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 1.0f);
    m_pImage->OnZoomIn();
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 1.1f);
    m_pImage->OnZoomOut();
    EXPECT_NEAR(m_pImage->m_fZoom, 1.0f, 1e-6f);
}

TEST_F(RawModuleImageTest, DoubleClickTogglesBetweenFitAndOneToOneAtThePixel)
{
    ShowPicture(4000, 3000);
    m_pImage->repaint();
    // A quarter across and down the image.
    const QPoint point(kBorder + 100, kBorder + 75);
    QTest::mouseDClick(m_pImage, Qt::LeftButton, {}, point);
    // 1:1 means zoom 4000 / 400 = 10, as fit squeezes ten pixmap pixels into one screen pixel.
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 10.0f);
    m_pImage->repaint();
    EXPECT_FLOAT_EQ(float(m_pImage->m_rcImage.width()), 4000.0f) << "one pixmap pixel per screen pixel";
    // The clicked point, at 100 / 400 and 75 / 300, has to move to the middle of the frame, so the
    // middle now reads 0.25 in both directions.
    const QPointF centre = m_pImage->MapToImage(QPoint(kBorder + 200, kBorder + 150));
    EXPECT_NEAR(centre.x(), 0.25, 1e-4);
    EXPECT_NEAR(centre.y(), 0.25, 1e-4);

    QTest::mouseDClick(m_pImage, Qt::LeftButton, {}, point);
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 1.0f);

    // Smaller than the drawing rectangle: 1:1 would be below fit.
    ShowPicture(200, 150);
    m_pImage->repaint();
    // 1:1 would be zoom 200 / 400 = 0.5, which is raised to the lower bound of 1.
    QTest::mouseDClick(m_pImage, Qt::LeftButton, {}, point);
    EXPECT_FLOAT_EQ(m_pImage->m_fZoom, 1.0f);
}

TEST_F(RawModuleImageTest, DragMovesTheZoomedImageOnlyUntilItsEdgeMeetsTheFrame)
{
    ShowPicture(800, 600);
    m_pImage->repaint();
    Drag(QPoint(100, 100), QPoint(300, 250));
    m_pImage->repaint();
    EXPECT_EQ(m_pImage->m_ptCenter, QPointF(0.5, 0.5)) << "at fit the centre is forced";
    EXPECT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_NORMAL);

    // At zoom 2 the image is 800 x 600 in a 400 x 300 frame. Half a frame is a quarter of the
    // image, so the centre can lie between 0.25 and 0.75.
    m_pImage->SetZoom(2.0f);
    m_pImage->repaint();
    const QRectF d = m_pImage->GetDrawRect();
    // Far to the right and down: the left and top edges stop at the frame.
    Drag(QPoint(10, 10), QPoint(400, 300));
    // The repeat starts with the edge already at the frame and must not push it further.
    Drag(QPoint(10, 10), QPoint(400, 300));
    m_pImage->repaint();
    EXPECT_NEAR(m_pImage->m_rcImage.left(), d.left(), 1e-3);
    EXPECT_NEAR(m_pImage->m_rcImage.top(), d.top(), 1e-3);
    EXPECT_NEAR(m_pImage->m_ptCenter.x(), 0.25, 1e-6);
    // And back: the right and bottom edges stop at the frame's.
    for (int i = 0; i < 3; ++i)
        Drag(QPoint(400, 300), QPoint(10, 10));
    // Crossing from one edge to the other takes 400 x 300 pixels, more than the 390 x 290 of one
    // drag, hence the repeats above.
    m_pImage->repaint();
    EXPECT_NEAR(m_pImage->m_rcImage.right(), d.right(), 1e-3);
    EXPECT_NEAR(m_pImage->m_rcImage.bottom(), d.bottom(), 1e-3);
}

TEST_F(RawModuleImageTest, DrawnHorizonBecomesTheRotationWithinTheSlidersBounds)
{
    ShowPicture(400, 300);
    m_pImage->repaint();
    auto *slider = dynamic_cast<CRawModuleSlider *>(m_pPanel->FindControl(eITEM_ROTATE));
    auto *picker = dynamic_cast<CRawModuleRotatePicker *>(m_pPanel->FindControl(eITEM_ROTATEPICKER));
    ASSERT_TRUE(slider && picker);
    // 200 pixels to the right and 7 up: 2.0 degrees, 120 sixtieths.
    const QPoint a(100, 150), b(300, 143);
    // The result is the slider's value plus the line's correction in sixtieths of a degree. From a
    // to b the angle is atan(7 / 200), about 2 degrees or 120, so 1150 becomes 1270. `set` tells
    // whether the result is within bounds and has to reach the slider.
    const struct
    {
        int slider;
        QPoint from, to;
        bool set;
        int result;
        const char *why;
    } cases[] = {
        {0, a, b, true, 120, "turned back by two degrees"},
        {1150, a, b, false, 1270, "past the slider's 1200: drawn red, nothing set"},
        {0, b, a, true, 120, "drawn the other way, the same line"},
        {0, QPoint(100, 250), QPoint(200, 150), false, -2700, "45 degrees goes to the vertical, too far"},
        {0, a, a, false, 0, "a click without a line"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        slider->SetValue(c.slider, true);
        QSignalSpy set(m_pImage, &CRawModuleImage::SigSetRotate);
        QSignalSpy ended(m_pImage, &CRawModuleImage::SigPickRotate);
        // Clicking the panel's button takes the real way through the module to the image,
        // including the input lock.
        picker->PickButton()->click();
        ASSERT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_PICKROTATE);
        EXPECT_EQ(m_Module->PreviewMode(), CRawModule::ePREVIEW_PICKROTATE) << "what the panel's Escape reads";
        EXPECT_TRUE(m_Module->IsInputLocked());

        QTest::mousePress(m_pImage, Qt::LeftButton, {}, c.from);
        if (c.from != c.to) {
            QTest::mouseMove(m_pImage, (c.from + c.to) / 2);
            QTest::mouseMove(m_pImage, c.to);
            EXPECT_EQ(m_pImage->m_iRotateNew, c.result);
            EXPECT_EQ(m_pImage->m_bRotateInBounds, c.set);
            // The line as the user sees it while dragging: white, or red
            // out of bounds.
            m_pImage->repaint();
            const QPoint mid = (c.from + c.to) / 2;
            bool red = false, white = false;
            // The line can miss the rounded midpoint, so 5 x 5 pixels are searched. The picture
            // cannot pass for the line: its blue is 128, below the 150 for white, and at the
            // middle of the flat lines red exceeds green by some 53, below the 80 for red.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QColor p = m_pImage->m_Image.pixelColor(mid + QPoint(dx, dy));
                    // Antialiased: a diagonal line covers no pixel fully.
                    red = red || p.red() - p.green() > 80;
                    white = white || std::min({p.red(), p.green(), p.blue()}) > 150;
                }
            EXPECT_EQ(red, !c.set);
            EXPECT_EQ(white, c.set);
        }
        ::testing::internal::CaptureStdout();
        QTest::mouseRelease(m_pImage, Qt::LeftButton, {}, c.to);
        const std::string log = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(set.count(), c.set ? 1 : 0);
        EXPECT_EQ(slider->GetValue(), c.set ? c.result : c.slider);
        EXPECT_EQ(log.find("Skipping rotate since angle is out of bounds") != std::string::npos, !c.set);
        ASSERT_GE(ended.count(), 1);
        EXPECT_FALSE(ended.first().at(0).toBool());
        // Mode, lock and button have to be back to normal here, because the next row starts its
        // pick from this state.
        EXPECT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_NORMAL) << "the pick ends";
        EXPECT_FALSE(m_Module->IsInputLocked());
        EXPECT_FALSE(picker->PickButton()->isChecked());
    }
}

TEST(RawModuleCalcRotate, GuideAxisFollowsTheDrawingDirectionAndTheRotationSet)
{
    // Whole quarter turns are taken off and the rest is counted in sixtieths: 92 degrees leaves 2,
    // so 120, with axis 1 for one quarter turn. The start value is added, as in 44 x 60 + 600 =
    // 3240. There the 54 degrees of the sum lie nearer to 90, which fits axis 1, though 44 alone
    // is closer to axis 0.
    const struct
    {
        float angle;
        int start, value, axis;
    } cases[] = {
        {2.0f, 0, 120, 0},  {182.0f, 0, 120, 2},   {92.0f, 0, 120, 1},  {272.0f, 0, 120, 3},
        {358.0f, 0, -120, 0}, {44.0f, 600, 3240, 1}, {315.0f, 0, -2700, 0}, {0.0f, -300, -300, 0},
    };
    for (const auto &c : cases) {
        const SRawModuleRotation r = CalcRotate(c.angle, c.start);
        EXPECT_EQ(r.iValue, c.value) << c.angle;
        EXPECT_EQ(r.iAxis, c.axis) << c.angle;
    }
}

TEST_F(RawModuleImageTest, ColourPickHandsOverThePixelAndEscapeEndsIt)
{
    // Two screen pixels per picture pixel, so a click lands inside one.
    ShowPicture(200, 150);
    m_pImage->repaint();
    auto *pipette = dynamic_cast<CRawModuleColorPicker *>(m_pPanel->FindControl(eITEM_COLORPICKER));
    ASSERT_NE(pipette, nullptr);
    std::vector<std::string> order;
    QColor picked;
    QObject::connect(m_pImage, &CRawModuleImage::SigPickColor, m_pImage,
                     [&](bool pick) { order.push_back(pick ? "pick on" : "pick off"); });
    QObject::connect(m_pImage, &CRawModuleImage::SigSetColor, m_pImage, [&](QColor colour) {
        order.push_back("colour");
        picked = colour;
    });

    ::testing::internal::CaptureStdout();
    pipette->PickButton()->click();
    EXPECT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_PICKCOLOR);
    EXPECT_EQ(m_Module->PreviewMode(), CRawModule::ePREVIEW_PICKCOLOR);
    EXPECT_TRUE(m_Module->IsInputLocked());
    // The point is 121 and 41 pixels into the image; at two screen pixels per picture pixel that
    // is 60.5 and 20.5, inside pixel (60, 20).
    QTest::mouseClick(m_pImage, Qt::LeftButton, {}, QPoint(kBorder + 2 * 60 + 1, kBorder + 2 * 20 + 1));
    ::testing::internal::GetCapturedStdout();
    // The pick is switched off before the colour is handed over. Starting it through the button
    // emits no signal from the image.
    EXPECT_EQ(order, (std::vector<std::string>{"pick off", "colour"}));
    EXPECT_EQ(picked, QColor(60, 20, 128));
    const int items[] = {eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN, eITEM_WHITEBALANCE_BLUE};
    const int expected[] = {60, 20, 128};
    for (int i = 0; i < 3; ++i) {
        auto *spinBox = dynamic_cast<CRawModuleSpinBox *>(m_pPanel->FindControl(items[i]));
        ASSERT_NE(spinBox, nullptr);
        EXPECT_EQ(spinBox->value(), expected[i]) << "the picker took it over";
    }
    EXPECT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(m_Module->IsInputLocked());

    // Escape while the pick holds the lock: the panel's shortcut ends it.
    order.clear();
    // Shortcuts fire in the active window, so the key press has to wait for the activation.
    m_Module->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Module.get()));
    ::testing::internal::CaptureStdout();
    pipette->PickButton()->click();
    ASSERT_TRUE(m_Module->IsInputLocked());
    QTest::keyClick(m_Module.get(), Qt::Key_Escape);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pImage->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(m_Module->IsInputLocked());
    EXPECT_FALSE(pipette->PickButton()->isChecked());
    EXPECT_TRUE(m_Module->isVisible()) << "the Escape did not reach the dialog";
    // order also records "pick off", so an empty list shows that this way out does not go through
    // the image's signals.
    EXPECT_TRUE(order.empty()) << "nothing picked";
}

// A development whose result cannot be mistaken for its source: the
// negative.
void InvertDevelop(CExposureSeries &, const SRawModuleData &, int width, int height, const uint16_t *source,
                   uint16_t *destination)
{
    // The test's source value 0x2000 becomes 0xFFFF - 0x2000 = 0xDFFF, far enough apart in
    // brightness and histogram to tell which image is shown.
    for (size_t i = 0; i < size_t(width) * height * 3; ++i)
        destination[i] = uint16_t(65535 - source[i]);
}

TEST_F(RawModuleImageTest, RightButtonComparesWithTheUndevelopedImageAndItsHistogram)
{
    SetRawModuleDevelopment(&InvertDevelop);
    CExposure *exposure = AddExposure(200, 150);
    std::fill_n(exposure->m_pPreviewImage, 200 * 150 * 3, uint16_t(0x2000));
    const std::vector<uint16_t> developed(200 * 150 * 3, uint16_t(0xDFFF));
    const QImage sourceHistogram = HistogramOf(exposure->m_pPreviewImage, 200, 150);
    const QImage developedHistogram = HistogramOf(developed.data(), 200, 150);
    // If the two histograms were alike, the steps below would pass whichever was shown.
    ASSERT_NE(sourceHistogram, developedHistogram);

    m_pImage->Update(true, 0, m_Values);
    ASSERT_TRUE(Idle());
    const QPoint inside(kBorder + 50, kBorder + 50);
    const struct
    {
        const char *step;
        QColor colour;
        const QImage &histogram;
    } steps[] = {
        {"developed", QColor(0xDF, 0xDF, 0xDF), developedHistogram},
        {"right button held: the source", QColor(0x20, 0x20, 0x20), sourceHistogram},
        {"released: the result again", QColor(0xDF, 0xDF, 0xDF), developedHistogram},
    };
    for (const auto &s : steps) {
        // The loop variable is a reference, so its address tells which step is running; the mouse
        // action comes before the checks of its step.
        if (&s == &steps[1])
            QTest::mousePress(m_pImage, Qt::RightButton, {}, inside);
        if (&s == &steps[2])
            QTest::mouseRelease(m_pImage, Qt::RightButton, {}, inside);
        QColor colour;
        EXPECT_TRUE(m_pImage->GetPixelColor(QPointF(0.5, 0.5), colour)) << s.step;
        EXPECT_EQ(colour, s.colour) << s.step;
        EXPECT_EQ(ShownHistogram(), s.histogram) << s.step;
    }
}

TEST_F(RawModuleImageTest, BrightnessMapsTheShownPixelsThroughItsTable)
{
    // The picture fills the drawing rectangle at fit: the overlay is the
    // picture itself.
    ShowPicture(400, 300);
    m_pImage->repaint();
    const QImage plain = m_pImage->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(m_pImage->m_Overlay, plain) << "gamma 1 leaves every pixel untouched";
    EXPECT_EQ(m_pImage->m_fLutGamma, 0.0f) << "and builds no table";

    m_pImage->m_fGamma = 2.0f;
    m_pImage->repaint();
    // With gamma 2 the exponent is 1 / 2: 64 becomes 255 x sqrt(64 / 255) = 127.7, cut to 127. The
    // columns work as input values because red equals x in the picture.
    const struct
    {
        int x, expected;
    } cases[] = {{0, 0}, {64, 127}, {128, 180}, {255, 255}};
    for (const auto &c : cases)
        EXPECT_EQ(qRed(m_pImage->m_Overlay.pixel(c.x, 0)), c.expected) << c.x;
    EXPECT_EQ(qBlue(m_pImage->m_Overlay.pixel(0, 0)), 180) << "every channel";
    EXPECT_EQ(qAlpha(m_pImage->m_Overlay.pixel(0, 0)), 255);

    // The same exponent keeps the table.
    m_pImage->m_aiLut[64] = 7;
    // The planted wrong entry shows whether the table is reused: a rebuild would bring 127 back.
    m_pImage->repaint();
    EXPECT_EQ(qRed(m_pImage->m_Overlay.pixel(64, 0)), 7);
    m_pImage->m_fGamma = 0.5f;
    m_pImage->repaint();
    // A new gamma does rebuild the table, now with exponent 2: 255 x (128 / 255)^2 = 64.25, cut to
    // 64.
    EXPECT_EQ(qRed(m_pImage->m_Overlay.pixel(128, 0)), 64);
}

TEST(RawModuleHistogrammSize, FollowsTheDesktopClass)
{
    // This test has no fixture, and a widget cannot be built without an application object.
    testsupport::EnsureGuiApplication();
    const struct
    {
        int screen;
        QSize size;
    } cases[] = {{1920, {406, 162}}, {2560, {484, 193}}, {3840, {590, 236}}};
    for (const auto &c : cases) {
        // Declared before the widget, so the width is already in force in the constructor and is
        // given back after the widget is gone.
        testsupport::CScreenWidthScope screen(c.screen);
        CRawModuleHistogramm histogramm(nullptr);
        EXPECT_EQ(QSize(histogramm.m_iWidth, histogramm.m_iHeight), c.size) << c.screen;
    }
}

TEST_F(RawModuleImageTest, EmptyHistogramIsTheDarkFieldWithADottedFrame)
{
    m_pHistogramm->DrawEmpty();
    const QImage shown = ShownHistogram();
    ASSERT_EQ(shown.size(), QSize(406, 162));
    const QRgb background = 0xFF202020, frame = 0xFF606060;
    EXPECT_EQ(shown.pixel(203, 81), background);
    int framePixels = 0, gaps = 0;
    for (int x = 0; x < shown.width(); ++x) {
        framePixels += shown.pixel(x, 0) == frame;
        gaps += shown.pixel(x, 0) == background;
    }
    EXPECT_GT(framePixels, 0);
    EXPECT_GT(gaps, 0) << "dotted, not solid";
    // The column is 406 / 5 = 81, and the first and last rows are left out because they belong to
    // the frame.
    for (int y = 1; y < shown.height() - 1; ++y)
        ASSERT_EQ(shown.pixel(shown.width() / 5, y), background) << "no inner grid, row " << y;
}
} // namespace

} // namespace RawModuleImage_test
