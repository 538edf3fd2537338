// The containers' geometry operations keep every occupied buffer aligned with
// the picture: exact sample positions on a 3 x 2 picture and across the
// band and tile seams of a 300 x 200 one, what becomes of unoccupied and
// never-sized buffers, the crop's checks, and the mask inversion.
#include "SePaTestContainer.h"

#include "gui/toolkit/HelperExceptions.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SePa_BufferGeometry_test
{

namespace
{

// Mask sample i = value(i); image pixel i = (value, value + 100, value + 200),
// so the image must follow the mask sample for sample.
template <class F>
void Fill(TSePa_MaskBuffer &mask, TSePa_ImageBuffer &image, F value)
{
    const QSize size = mask.GetSize();
    uint16_t *m = mask.GetData();
    uint16_t *p = image.GetData();
    for (int i = 0; i < size.width() * size.height(); ++i) {
        m[i] = value(i);
        p[3 * i] = m[i];
        p[3 * i + 1] = uint16_t(m[i] + 100);
        p[3 * i + 2] = uint16_t(m[i] + 200);
    }
    mask.m_pParam->bOccupied = true;
    image.m_pParam->bOccupied = true;
}

void ExpectImageFollowsMask(TSePa_MaskBuffer &mask, TSePa_ImageBuffer &image, const std::string &what)
{
    ASSERT_EQ(image.GetSize(), mask.GetSize()) << what;
    const std::vector<uint16_t> m = Samples(mask), p = Samples(image);
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_TRUE(p[3 * i] == m[i] && p[3 * i + 1] == uint16_t(m[i] + 100) && p[3 * i + 2] == uint16_t(m[i] + 200))
            << what << " pixel " << i;
}

class SePaBufferGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }

    // Two masks (the second sized but unoccupied) and one image.
    CSePaTestMasks m_Masks{2, eGC_MASK_STANDARD, "StandardMask"};
    CSePaTestImages m_Images{1, eGC_IMAGE_COMPOSITE, "CompositeImage"};

    void Create(const QSize &size)
    {
        m_Masks.Create(size, 2);
        m_Images.Create(size, 1, Helper::eCP_ON_CREATE);
    }
    // L rotate left, R rotate right, M mirror, F flip, C crop {1, 0, 3, 2}.
    void Apply(const std::string &steps)
    {
        for (const char step : steps) {
            switch (step) {
            case 'L':
                m_Masks.RotateLeft(-1);
                m_Images.RotateLeft(-1);
                break;
            case 'R':
                m_Masks.RotateRight(-1);
                m_Images.RotateRight(-1);
                break;
            case 'M':
                m_Masks.Mirror(-1);
                m_Images.Mirror(-1);
                break;
            case 'F':
                m_Masks.Flip(-1);
                m_Images.Flip(-1);
                break;
            default:
                m_Masks.Crop(-1, {1, 0, 3, 2});
                m_Images.Crop(-1, {1, 0, 3, 2});
                break;
            }
        }
    }
};

TEST_F(SePaBufferGeometryTest, SmallPictureLandsWhereEachOperationPutsIt)
{
    // a b c / d e f with a..f = 1..6.
    struct Case
    {
        const char *steps;
        QSize size;
        std::vector<uint16_t> expected;
    } cases[] = {
        {"L", {2, 3}, {3, 6, 2, 5, 1, 4}}, // c f / b e / a d
        {"R", {2, 3}, {4, 1, 5, 2, 6, 3}}, // d a / e b / f c
        {"M", {3, 2}, {3, 2, 1, 6, 5, 4}},
        {"F", {3, 2}, {4, 5, 6, 1, 2, 3}},
        {"C", {2, 2}, {2, 3, 5, 6}},
        // Operations that undo each other.
        {"MM", {3, 2}, {1, 2, 3, 4, 5, 6}},
        {"FF", {3, 2}, {1, 2, 3, 4, 5, 6}},
        {"LR", {3, 2}, {1, 2, 3, 4, 5, 6}},
        {"LLLL", {3, 2}, {1, 2, 3, 4, 5, 6}},
        {"MF", {3, 2}, {6, 5, 4, 3, 2, 1}}, // a half turn
        {"LL", {3, 2}, {6, 5, 4, 3, 2, 1}},
    };
    for (const Case &c : cases) {
        Create({3, 2});
        Fill(m_Masks.Buffer(0), m_Images.Buffer(0), [](int i) { return uint16_t(i + 1); });
        Apply(c.steps);
        EXPECT_EQ(m_Masks.GetSize(), c.size) << c.steps;
        EXPECT_EQ(m_Images.GetSize(), c.size) << c.steps;
        EXPECT_EQ(m_Masks.Buffer(0).GetSize(), c.size) << c.steps;
        EXPECT_EQ(Samples(m_Masks.Buffer(0)), c.expected) << c.steps;
        ExpectImageFollowsMask(m_Masks.Buffer(0), m_Images.Buffer(0), c.steps);
    }
}

TEST_F(SePaBufferGeometryTest, QuarterTurnsMoveEverySampleAcrossBandAndTileSeams)
{
    // 300 x 200 samples numbered row by row (60000 fits 16 bits), a third
    // mask that was never sized, and the unoccupied second mask filled.
    CSePaTestMasks masks(3, eGC_MASK_STANDARD, "StandardMask");
    masks.Create({300, 200}, 2);
    m_Images.Create({300, 200}, 1);
    Fill(masks.Buffer(0), m_Images.Buffer(0), [](int i) { return uint16_t(i); });
    std::fill_n(masks.Buffer(1).GetData(), 300 * 200, uint16_t(777));

    masks.RotateLeft(-1);
    m_Images.RotateLeft(-1);
    ASSERT_EQ(masks.GetSize(), QSize(200, 300));
    ASSERT_EQ(masks.Buffer(0).GetSize(), QSize(200, 300));
    const std::vector<uint16_t> left = Samples(masks.Buffer(0));
    EXPECT_EQ(left[0], 299) << "the former top-right pixel is at the top left";
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 200; ++c)
            ASSERT_EQ(left[size_t(r) * 200 + c], c * 300 + (299 - r)) << r << "," << c;
    ExpectImageFollowsMask(masks.Buffer(0), m_Images.Buffer(0), "left turn");

    EXPECT_EQ(masks.Buffer(1).GetSize(), QSize(200, 300)) << "an unoccupied mask follows the size";
    EXPECT_EQ(Samples(masks.Buffer(1)), std::vector<uint16_t>(300 * 200, 0)) << "and loses its content";
    EXPECT_FALSE(masks.Buffer(2).HoldsSamples()) << "a never-sized mask is left alone";
    EXPECT_EQ(masks.Buffer(2).GetSize(), QSize(0, 0));

    masks.RotateRight(-1);
    m_Images.RotateRight(-1);
    const std::vector<uint16_t> back = Samples(masks.Buffer(0));
    for (int i = 0; i < 300 * 200; ++i)
        ASSERT_EQ(back[i], i) << i;
    ExpectImageFollowsMask(masks.Buffer(0), m_Images.Buffer(0), "turned back");
}

TEST_F(SePaBufferGeometryTest, CropCopiesTheRectangleOrRefusesOutsideThePicture)
{
    Create({300, 200});
    Fill(m_Masks.Buffer(0), m_Images.Buffer(0), [](int i) { return uint16_t(i); });
    ::testing::internal::CaptureStdout();
    m_Masks.Crop(-1, {10, 20, 110, 70});
    const std::string log = ::testing::internal::GetCapturedStdout();
    m_Images.Crop(-1, {10, 20, 110, 70});
    EXPECT_NE(log.find("CSePa_BufferContainer::Crop() -> TL = 20/10   BR = 69/109"), std::string::npos) << log;
    ASSERT_EQ(m_Masks.GetSize(), QSize(100, 50));
    const std::vector<uint16_t> cropped = Samples(m_Masks.Buffer(0));
    EXPECT_EQ(cropped[0], 20 * 300 + 10) << "sample (0, 0) is the former (10, 20)";
    EXPECT_EQ(cropped.back(), 69 * 300 + 109);
    ExpectImageFollowsMask(m_Masks.Buffer(0), m_Images.Buffer(0), "crop");

    // Reaching past the right edge: the copy refuses, the buffers still
    // take the new size, empty.
    Create({300, 200});
    Fill(m_Masks.Buffer(0), m_Images.Buffer(0), [](int) { return uint16_t(5); });
    m_Masks.Crop(-1, {250, 0, 350, 100});
    m_Images.Crop(-1, {250, 0, 350, 100});
    EXPECT_EQ(m_Masks.GetSize(), QSize(100, 100));
    EXPECT_EQ(m_Masks.Buffer(0).GetSize(), QSize(100, 100));
    EXPECT_EQ(Samples(m_Masks.Buffer(0)), std::vector<uint16_t>(100 * 100, 0));
    EXPECT_EQ(Samples(m_Images.Buffer(0)), std::vector<uint16_t>(3 * 100 * 100, 0));
}

TEST_F(SePaBufferGeometryTest, EmptyCropsThrowAndLeaveTheContainer)
{
    const SSePa_CropRect empty[] = {
        {10, 0, 10, 100}, // right = left
        {0, 30, 50, 30},  // bottom = top
        {50, 0, 10, 100}, // right before left
        {INT32_MIN, 0, INT32_MAX, 10}, // wider than an int
    };
    Create({300, 200});
    Fill(m_Masks.Buffer(0), m_Images.Buffer(0), [](int i) { return uint16_t(i); });
    for (const SSePa_CropRect &crop : empty) {
        EXPECT_THROW(m_Masks.Crop(-1, crop), Helper::CExceptionInvalidParameter) << crop.left << "," << crop.right;
        EXPECT_EQ(m_Masks.GetSize(), QSize(300, 200));
        EXPECT_EQ(Samples(m_Masks.Buffer(0))[301], 301);
    }
    // A container that was never created ignores every operation.
    CSePaTestMasks idle(1, eGC_MASK_STANDARD, "StandardMask");
    EXPECT_NO_THROW(idle.Crop(-1, empty[0]));
    idle.RotateLeft(-1);
    EXPECT_FALSE(idle.IsCreated());
    EXPECT_EQ(idle.GetSize(), QSize(0, 0));
}

TEST_F(SePaBufferGeometryTest, InvertMarksOccupiedAndFlipsEverySample)
{
    // A mask never touched since its creation reads as zeros: the deferred
    // clear runs before the inversion.
    Create({37, 5});
    TSePa_MaskBuffer &mask = m_Masks.Buffer(1);
    mask.Invert();
    EXPECT_TRUE(mask.m_pParam->bOccupied);
    EXPECT_EQ(Samples(mask), std::vector<uint16_t>(37 * 5, 65535));
    mask.GetData()[7] = 1000;
    mask.Invert();
    EXPECT_EQ(Samples(mask)[7], 64535);
    EXPECT_EQ(Samples(mask)[8], 0);

    TSePa_MaskBuffer unsized;
    unsized.Invert();
    EXPECT_TRUE(unsized.m_pParam->bOccupied) << "occupied even without samples";
    EXPECT_FALSE(unsized.HoldsSamples());
}

TEST_F(SePaBufferGeometryTest, CreationAndSizeChecksAreLogged)
{
    ::testing::internal::CaptureStdout();
    Create({300, 200});
    const bool valid = m_Masks.IsBufferValid(m_Masks.Buffer(0), {300, 200});
    const bool other = m_Masks.IsBufferValid(m_Masks.Buffer(0), {200, 300});
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(valid);
    EXPECT_FALSE(other);
    for (const char *line : {"CSePa_BufferContainer::SetCreated() -> 2 Buffer created (300/200 = 0.2 MB).",
                             "Buffer size ( 300 / 200 ) - Requested size: ( 300 / 200 ) -> Valid",
                             "Buffer size ( 300 / 200 ) - Requested size: ( 200 / 300 ) -> Invalid"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

} // namespace

} // namespace SePa_BufferGeometry_test
