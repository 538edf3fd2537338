// The picker's picture: its height follows the series' proportions by screen
// class, and it is the engine's picker drawing of the series preview (or of
// the plain background), pixel for pixel.
#include "tools/picker/HDRPositionPicker.h"

#include "engine/view/MP_PositionPicker.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PickerPicture_test
{
namespace
{
// The fixture owns the series through m_pSeries, while g_pCurrentExposureSeries only borrows the
// raw pointer. A test can therefore drop the current series by clearing the global and leave the
// object alive.
class PickerPicture : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    void TearDown() override
    {
        // The global goes first, so that it doesn't point at a destroyed series once m_pSeries is
        // reset.
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
    }

    // A current series of the given full size with a preview of a ramp in
    // each channel.
    void NewSeries(unsigned width, unsigned height, unsigned previewWidth = 0, unsigned previewHeight = 0)
    {
        // The assignment below destroys the series of an earlier call, so the global must let go
        // of it before that. It is set again at the end, when size and preview are complete.
        g_pCurrentExposureSeries = nullptr;
        m_pSeries = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        m_pSeries->m_iWidth = width;
        m_pSeries->m_iHeight = height;
        if (previewWidth > 0 && previewHeight > 0)
        {
            m_pSeries->m_iPreviewWidth = previewWidth;
            m_pSeries->m_iPreviewHeight = previewHeight;
            // The product is formed in size_t because the first factor is widened; 64 x 48 gives
            // 9216 samples, three per pixel.
            const size_t samples = size_t(previewWidth) * previewHeight * 3;
            m_pSeries->m_pPreviewImage = new uint16_t[samples];
            // Each sample is 977 above the one before, modulo 65536: sample 67 is 65459 and sample
            // 68 wraps to 900. Neighbours thus differ, and a shifted or mixed-up read changes the
            // picture.
            for (size_t i = 0; i < samples; ++i)
                m_pSeries->m_pPreviewImage[i] = static_cast<uint16_t>((i * 977u) & 0xFFFFu);
        }
        g_pCurrentExposureSeries = m_pSeries.get();
    }

    // The label's picture against a direct drawing of the same request.
    static void ExpectPictureOf(const HDRPositionPicker &picker, const CExposureSeries *series, int mode)
    {
        // `series` is the image the caller expects to see, with null for the plain background, and
        // `mode` is the drawing mode expected for the picker's kind. Both come from the test, not
        // from the picker, so a wrong choice made inside the picker shows up.
        const QLabel *label = picker.pickerLabel();
        ASSERT_NE(label, nullptr);
        const int w = label->width();
        const int h = label->height();
        std::vector<uint32_t> expected(size_t(w) * h);
        float points[256];
        // Points, position type, colour index and preset category are read back from the picker,
        // so the comparison judges the drawing and not how those values were stored.
        picker.GetPoints(points);
        const bool image = series != nullptr;
        // Without an image the size is 0 x 0, the data pointer null and the two flags swap from 0,
        // 1 to 1, 0. A return value of 0 is required before the pixels are compared.
        ASSERT_EQ(MP_DrawPositionPicker(image ? int(series->m_iPreviewWidth) : 0,
                                        image ? int(series->m_iPreviewHeight) : 0,
                                        image ? series->m_pPreviewImage : nullptr, w, h, expected.data(), points,
                                        0x2E00, 0x2E00, 0x2E00, image ? 0 : 1, image ? 1 : 0, mode,
                                        picker.positionType(), picker.colorIndex(),
                                        picker.presetCategory() == 0 ? 1 : 0),
                  0);
        // ARGB32 holds one 32-bit value per pixel, which allows a direct comparison with the
        // engine's uint32_t buffer.
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(w, h));
        // Differences are counted and reported once, so a wrong picture gives one failure instead
        // of thousands.
        int differing = 0;
        for (int y = 0; y < h; ++y)
        {
            const auto *row = reinterpret_cast<const uint32_t *>(shown.constScanLine(y));
            for (int x = 0; x < w; ++x)
                differing += row[x] != expected[size_t(y) * w + x] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "mode " << mode;
    }

    std::unique_ptr<CExposureSeries> m_pSeries;
};
} // namespace

TEST_F(PickerPicture, HeightFollowsTheSeriesWithinThreeQuartersAndTheFullSide)
{
    const struct
    {
        int screen;
        unsigned width;
        unsigned height;
        int side;
        int expected;
    } cases[] = {
        {1920, 6000, 4000, 293, 219}, // 195 is below three quarters (219.75)
        {1920, 4000, 6000, 293, 293}, // portrait: at most square
        {1920, 1000, 900, 293, 263},  // 263.7 truncated
        {2560, 3000, 2000, 373, 279},
        {3840, 3000, 2000, 483, 362},
    };
    for (const auto &c : cases)
    {
        // The scope must precede the picker, whose label is checked for the screen's side length
        // straight after construction. From the second case on, the previous case's series is
        // still current at that moment, and the label must be square all the same.
        const testsupport::CScreenWidthScope screen(c.screen);
        HDRPositionPicker picker(ePickerLine, QString(), nullptr);
        ASSERT_EQ(picker.pickerLabel()->size(), QSize(c.side, c.side)) << c.screen;
        NewSeries(c.width, c.height);
        picker.AdaptToImageSize();
        EXPECT_EQ(picker.pickerLabel()->height(), c.expected) << c.screen << " " << c.width << "x" << c.height;
        EXPECT_EQ(picker.pickerLabel()->width(), c.side);
    }
}

TEST_F(PickerPicture, WithoutASeriesOrWithAnEmptyOneThePictureKeepsItsSize)
{
    const testsupport::CScreenWidthScope screen(1920);
    HDRPositionPicker picker(ePickerPosition, QString(), nullptr);
    picker.AdaptToImageSize();
    EXPECT_EQ(picker.pickerLabel()->size(), QSize(293, 293));
    // A zero in either dimension gives no usable proportion, and ~0u is the largest unsigned
    // value, which becomes -1 as an int. None of them may move the label from its 293 x 293.
    for (const auto &size : {std::pair<unsigned, unsigned>{0, 4000}, {6000, 0}, {~0u, ~0u}})
    {
        NewSeries(size.first, size.second);
        picker.AdaptToImageSize();
        EXPECT_EQ(picker.pickerLabel()->size(), QSize(293, 293)) << size.first << "x" << size.second;
    }
    // Geometry pickers have no picture to fit or draw.
    HDRPositionPicker geometry(ePickerGeometry, QString(), nullptr);
    EXPECT_EQ(geometry.pickerLabel(), nullptr);
    geometry.AdaptToImageSize();
    geometry.UpdatePreview();
}

TEST_F(PickerPicture, PicturesAreTheEngineDrawingOfTheSeriesPreviewOrTheBackground)
{
    const testsupport::CScreenWidthScope screen(1920);
    NewSeries(6000, 4000, 64, 48);

    HDRPositionPicker position(ePickerPosition, QString(), nullptr);
    position.SetPoint(0.25f, 0.75f, 0);
    // Fitting makes this label 293 x 219, so the engine is asked for a picture that is not square.
    position.AdaptToImageSize();
    position.UpdatePreview();
    ExpectPictureOf(position, m_pSeries.get(), 0);

    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 1);
    curve.SetPresetSelection(1, 3);
    curve.SetColorIndex(2);
    curve.UpdatePreview();
    ExpectPictureOf(curve, m_pSeries.get(), 3);

    // The colour wheel never shows the image.
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    colour.SetColor(0.9f, 0.5f, 0.1f);
    colour.UpdatePreview();
    ExpectPictureOf(colour, nullptr, 4);

    // Without a series the other kinds draw on the background.
    g_pCurrentExposureSeries = nullptr;
    // The series object still exists in m_pSeries; clearing the global alone has to be enough to
    // get the background.
    HDRPositionPicker line(ePickerLine, QString(), nullptr);
    line.SetPoint(0.1f, 0.1f, 0);
    line.SetPoint(0.9f, 0.6f, 1);
    line.UpdatePreview();
    ExpectPictureOf(line, nullptr, 1);
}

} // namespace PickerPicture_test
