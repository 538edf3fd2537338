// Crop, mirror, flip and quarter turns of a whole series: every exposure and
// the series' own sizes and buffers change together, or nothing changes.
#include "model/ExposureSeriesGeometry.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "model/AlignmentThread.h"
#include "model/ExposureSeries.h"
#include "tests/model/ExposureFixtures.h"
#include "tests/support/NothrowAllocations.h"

#include <functional>
#include <memory>
#include <vector>

namespace ExposureSeriesGeometry_test
{
using namespace exposuretest;

namespace
{

// A thread that reports failure (as a task whose copy could not be had)
// for one exposure index and task kind, without touching the exposure.
class CFailingThread : public CAlignmentThread
{
public:
    CFailingThread(int kind, int index) : m_iFailKind(kind), m_iFailIndex(index) {}

protected:
    void RunTask() override
    {
        // Skipping the base call leaves the exposure as it was. Every other kind or index takes
        // the normal path, so the remaining exposures really change.
        if (m_iTask == m_iFailKind && m_iIndex == m_iFailIndex) {
            m_iResult = 1;
            return;
        }
        CAlignmentThread::RunTask();
    }

private:
    int m_iFailKind, m_iFailIndex;
};

// Every thread gets the same pair, so the failure strikes whichever thread happens to pick up that
// task.
class CFailingPool : public CAlignmentThreadPool
{
public:
    CFailingPool(int kind, int index) : m_iFailKind(kind), m_iFailIndex(index) {}

protected:
    CAlignmentThread *NewThread() override { return new CFailingThread(m_iFailKind, m_iFailIndex); }

private:
    int m_iFailKind, m_iFailIndex;
};

class ExposureSeriesGeometryTest : public ExposureTest
{
protected:
    // Two prepared 600 x 400 exposures with a smaller preview; every buffer
    // differs from pixel to pixel and between the exposures. The series has
    // a full-size buffer and, unless told otherwise, a preview buffer.
    void SetUp() override
    {
        ExposureTest::SetUp();
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        // Different bases keep the exposures apart, so a mix-up between them would show in the
        // comparisons.
        for (uint16_t base : {1000, 3000}) {
            auto *exposure = new CExposure();
            Prepare(*exposure, 600, 400, NoCorrections(), -1.0f, base);
            const size_t n = size_t(exposure->m_iWidth) * exposure->m_iHeight;
            const size_t pn = size_t(exposure->m_iPreviewWidth) * exposure->m_iPreviewHeight;
            // The product soon passes the range of int16_t and wraps: i = 5000 with base 1000
            // gives 36000, stored as -29536. Neighbours still differ, which is all the tests need.
            for (size_t i = 0; i < n; ++i)
                exposure->m_pWeightMap[i] = int16_t(i * 7 + base);
            for (size_t i = 0; i < pn * 3; ++i)
                exposure->m_pPreviewImage[i] = uint16_t(i * 13 + base);
            for (size_t i = 0; i < pn; ++i)
                exposure->m_pPreviewWeightMap[i] = int16_t(i + base);
            series->m_vExposures.push_back(exposure);
        }
        const CExposure &first = *series->m_vExposures.front();
        // If the preview were as large as the exposure, a test could not tell a preview size from
        // a full size.
        ASSERT_LT(first.m_iPreviewWidth, 600u);
        // The exposures were pushed straight into the vector, so the series' sizes have to be set
        // by hand to match them.
        series->m_iWidth = first.m_iWidth;
        series->m_iHeight = first.m_iHeight;
        series->m_iPreviewWidth = first.m_iPreviewWidth;
        series->m_iPreviewHeight = first.m_iPreviewHeight;
        // The pixels are left uninitialised: the tests look only at whether these buffers exist,
        // not at what they hold.
        series->m_pImage = new uint16_t[size_t(600) * 400 * 3];
        series->m_pPreviewImage = new uint16_t[size_t(first.m_iPreviewWidth) * first.m_iPreviewHeight * 3];
    }

    // Taken before and after a change, the snapshots are compared with == to prove that no buffer
    // of any exposure differs.
    std::vector<SBuffers> States() const
    {
        std::vector<SBuffers> states;
        for (const CExposure *exposure : series->m_vExposures)
            states.push_back(Snapshot(*exposure));
        return states;
    }

    void ExpectSeriesSize(unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        EXPECT_EQ(series->m_iWidth, w);
        EXPECT_EQ(series->m_iHeight, h);
        EXPECT_EQ(series->m_iPreviewWidth, pw);
        EXPECT_EQ(series->m_iPreviewHeight, ph);
    }

    std::unique_ptr<CExposureSeries> series;
};

TEST_F(ExposureSeriesGeometryTest, ResizeCropsTheSeriesAndEveryExposure)
{
    const std::vector<SBuffers> before = States();
    // The box is left, top, right, bottom, with right and bottom exclusive: 110 - 10 = 100 wide
    // and 220 - 20 = 200 high.
    ASSERT_EQ(series->Resize(10, 20, 110, 220, true), 0);
    float pw = 0.0f, ph = 0.0f;
    // The expected preview size is fitted anew to the cropped 100 x 200, not scaled from the old
    // preview, and its fractions are cut off.
    MP_FitToMegapixels(100.0f, 200.0f, MP_UI_GetPreviewMegapixels(), &pw, &ph);
    ExpectSeriesSize(100, 200, unsigned(pw), unsigned(ph));
    EXPECT_NE(series->m_pImage, nullptr);
    EXPECT_NE(series->m_pPreviewImage, nullptr);
    EXPECT_EQ(IExposure::DisplayBufferPixels(), 100u * 200u);
    for (size_t e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        const CExposure &exposure = *series->m_vExposures[e];
        EXPECT_EQ(exposure.m_iWidth, 100u);
        EXPECT_EQ(exposure.m_iHeight, 200u);
        EXPECT_EQ(exposure.m_iPreviewWidth, unsigned(pw));
        EXPECT_EQ(exposure.m_iPreviewHeight, unsigned(ph));
        // Pixel (99, 199) of the crop was pixel (109, 219).
        const size_t now = size_t(199) * 100 + 99, old = size_t(219) * 600 + 109;
        // Here now is 199 * 100 + 99 = 19999, the last pixel of the crop, and old is 219 * 600 +
        // 109 = 131509. Images hold three values per pixel and weight maps one, hence the factor 3
        // only here.
        EXPECT_EQ(exposure.m_pImage[now * 3], before[e].image[old * 3]);
        EXPECT_EQ(exposure.m_pImage[now * 3 + 1], before[e].image[old * 3 + 1]);
        EXPECT_EQ(exposure.m_pWeightMap[now], before[e].weights[old]);
    }
}

TEST_F(ExposureSeriesGeometryTest, ResizeRenewsOnlyTheSeriesBuffersThatExisted)
{
    // The buffers are released with delete[] before the pointers are cleared, as otherwise the
    // arrays from SetUp would leak.
    delete[] series->m_pPreviewImage;
    series->m_pPreviewImage = nullptr;
    delete[] series->m_pImage;
    series->m_pImage = nullptr;
    ASSERT_EQ(series->Resize(10, 20, 110, 220, false), 0);
    EXPECT_EQ(series->m_pImage, nullptr);
    EXPECT_EQ(series->m_pPreviewImage, nullptr);
    // The sizes must follow the crop even when there is no series buffer to renew.
    EXPECT_EQ(series->m_iWidth, 100u);
}

TEST_F(ExposureSeriesGeometryTest, RefusedResizeChangesNothing)
{
    const std::vector<SBuffers> before = States();
    const unsigned pw = series->m_iPreviewWidth, ph = series->m_iPreviewHeight;
    // In order: no width, one column too many, one row too many, left and top below zero, left
    // beyond right, and top equal to bottom.
    const int boxes[][4] = {{0, 0, 0, 400},  {0, 0, 601, 400}, {0, 0, 600, 401},  {-1, 0, 600, 400},
                            {0, -1, 600, 400}, {50, 0, 40, 400}, {0, 300, 600, 300}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(testing::Message() << b[0] << "," << b[1] << "," << b[2] << "," << b[3]);
        EXPECT_EQ(series->Resize(b[0], b[1], b[2], b[3], true), -1);
    }
    {
        // The series' new buffers come first: without memory no exposure
        // is cropped.
        testalloc::FailNothrowArrays fail(0);
        // The crop box itself is valid, so the refusal can only come from the failed allocation.
        // The braces limit the failure to this one call.
        EXPECT_EQ(series->Resize(10, 20, 110, 220, true), -1);
    }
    {
        // An exposure of another size would refuse its crop after the others
        // were cropped: the box is checked against every exposure first.
        series->m_vExposures[1]->m_iHeight = 100;
        // The box ends at row 220, which fits the first exposure's 400 rows but not the 100
        // claimed here. Only the number is changed, so putting back 400 makes it agree with its
        // buffers again.
        EXPECT_EQ(series->Resize(10, 20, 110, 220, true), -1);
        series->m_vExposures[1]->m_iHeight = 400;
    }
    // One check after all the refusals is enough, since a trace left by any of them would still be
    // there.
    ExpectSeriesSize(600, 400, pw, ph);
    EXPECT_TRUE(States() == before);
}

TEST_F(ExposureSeriesGeometryTest, ACropThatFailsLateLeavesNoExposureSmallerThanTheSeries)
{
    // A crop cannot be undone: the series follows the cropped exposures, so
    // a merge at its size reads inside every exposure.
    CFailingPool pool(kTaskCrop, 1);
    // The free function is called instead of the Resize method because it accepts the failing
    // pool. Exposure 0 is cropped and exposure 1 is not.
    EXPECT_EQ(ResizeSeries(*series, 10, 20, 110, 220, false, pool), -1);
    EXPECT_EQ(series->m_iWidth, 100u);
    EXPECT_EQ(series->m_iHeight, 200u);
    EXPECT_EQ(series->m_vExposures[0]->m_iWidth, 100u);
    // Exposure 1 keeps 600 columns, so reading 100 x 200 stays inside it. A series left at 600 x
    // 400 would read past the end of exposure 0.
    EXPECT_EQ(series->m_vExposures[1]->m_iWidth, 600u);
}

TEST_F(ExposureSeriesGeometryTest, EachChangeAndItsInverseRestoreEveryBuffer)
{
    const std::vector<SBuffers> before = States();
    const unsigned pw = series->m_iPreviewWidth, ph = series->m_iPreviewHeight;
    // The flag turns marks the changes that swap width and height. The lambdas fetch the series
    // through the fixture when they are called.
    const struct
    {
        const char *why;
        std::function<int()> first, second;
        bool turns;
    } cases[] = {
        {"mirror twice", [&] { return series->Mirror(); }, [&] { return series->Mirror(); }, false},
        {"flip twice", [&] { return series->Flip(); }, [&] { return series->Flip(); }, false},
        {"left then right", [&] { return series->RotateLeft(); }, [&] { return series->RotateRight(); }, true},
        {"right then left", [&] { return series->RotateRight(); }, [&] { return series->RotateLeft(); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(c.first(), 0);
        if (c.turns)
            ExpectSeriesSize(400, 600, ph, pw);
        else
            ExpectSeriesSize(600, 400, pw, ph);
        // The state in between is checked too, because two calls that did nothing would also
        // restore every buffer.
        const std::vector<SBuffers> halfway = States();
        for (size_t e = 0; e < 2; ++e) {
            EXPECT_EQ(halfway[e].w, series->m_iWidth);
            EXPECT_EQ(halfway[e].h, series->m_iHeight);
            EXPECT_EQ(halfway[e].pw, series->m_iPreviewWidth);
            EXPECT_EQ(halfway[e].ph, series->m_iPreviewHeight);
            EXPECT_NE(halfway[e].image, before[e].image);
            EXPECT_NE(halfway[e].previewWeights, before[e].previewWeights);
        }
        ASSERT_EQ(c.second(), 0);
        ExpectSeriesSize(600, 400, pw, ph);
        // Besides proving the inverse, this lets the next case start from the same state, so one
        // snapshot serves all four.
        EXPECT_TRUE(States() == before);
    }
}

TEST_F(ExposureSeriesGeometryTest, AFailedTurnTurnsTheOthersBack)
{
    const std::vector<SBuffers> before = States();
    const unsigned pw = series->m_iPreviewWidth, ph = series->m_iPreviewHeight;
    // The kind has to be the task of its turn, or nothing would fail. A left turn and a mirror
    // cover both a turn that swaps the sides and one that keeps them.
    for (const auto &[turn, kind] : {std::pair{ESeriesTurn::eLeft, int(kTaskRotateLeft)},
                                     std::pair{ESeriesTurn::eMirror, int(kTaskMirror)}}) {
        SCOPED_TRACE(kind);
        // Only index 1 fails, so exposure 0 is really turned and has to be turned back. For the
        // mirror that can be the same kind of task, which still works for index 0.
        CFailingPool pool(kind, 1);
        EXPECT_EQ(TurnSeries(*series, turn, pool), -1);
        // A series that had kept the left turn would be 400 x 600 here, with the preview sides
        // swapped as well.
        ExpectSeriesSize(600, 400, pw, ph);
        EXPECT_TRUE(States() == before);
    }
}

} // namespace

} // namespace ExposureSeriesGeometry_test
