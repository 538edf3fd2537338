// The detail passes: the sizes derived from the call, a region moved by a
// few pixels pulled back locally, images without a need or a movable point,
// and concurrent passes in their own task groups.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_AlignPass.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "tests/engine/hdr/AlignTestSupport.h"

#include <thread>

namespace AlignDetail_test
{
namespace
{

using aligntest::AlignSettingsTest;
using aligntest::MakeBlobsRGB16;
using aligntest::MeanDifference;
using aligntest::ReferenceMap;
using testsupport::ImageRGB16;

// What one pass leaves behind: its return code, the two scores and the image it worked on. The
// starting values only show when a pass did not write its outputs.
struct PassResult
{
    int code = 99;
    float before = -1, after = -1;
    ImageRGB16 image;

    // Compares the scores and pixels exactly, without tolerance, so two runs count as equal only
    // if the pass gives the same bits whichever task group it ran in.
    bool operator==(const PassResult &o) const
    {
        return code == o.code && before == o.before && after == o.after && image.pixels == o.image.pixels;
    }
};

// Runs one pass on its own copy of `image`, which the pass edits in place; the caller's image
// stays as it was and can serve for another run or as the yardstick.
PassResult runDetail(int group, const ImageRGB16 &master, ImageRGB16 image, const std::vector<uint8_t> &reference,
                     int interpolation = 0, bool micro = false)
{
    PassResult r;
    // Allocated per call, so concurrent passes share no scratch memory, and filled with a nonzero
    // byte so that a pass counting on zeroed memory would not find it.
    std::vector<uint8_t> work((size_t)image.width * image.height * MP_ALIGN_WORK_BYTES_PER_PIXEL, 0xCD);
    // data() of an empty vector need not be null, so a missing map is turned into a null pointer
    // explicitly.
    const uint8_t *map = reference.empty() ? nullptr : reference.data();
    r.code = micro ? MP_AlignMicroDetail(group, work.data(), master.data(), image.data(), image.width, image.height,
                                         interpolation, &r.before, &r.after, map)
                   : MP_AlignDetail(group, work.data(), master.data(), image.data(), image.width, image.height,
                                    interpolation, 1.0f, 1.0f, 64, 0.9f, &r.before, &r.after, map);
    r.image = std::move(image);
    return r;
}

// The master with the rectangle [x0, x1) x [y0, y1) showing the content
// `shift` pixels to its left (the region moved right).
ImageRGB16 regionMoved(const ImageRGB16 &master, int x0, int y0, int x1, int y1, int shift)
{
    // Reads come from the master, not from the copy being written, or the shift would smear its
    // own output. With x0 = 120 and shift 3, column 120 takes master column 117 and column 519
    // takes 516. x0 must be at least `shift`, or the read leaves the row.
    ImageRGB16 image = master;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = master.at(x - shift, y, c);
    return image;
}

class AlignDetailTest : public AlignSettingsTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base fixture's set-up has to be called by
        // hand.
        AlignSettingsTest::SetUp();
        MP_UI_CalcZoomTable(1);
    }
};

TEST_F(AlignDetailTest, SizesFollowTheCall)
{
    // The rows pin limits as well as plain values. The grid agrees with the root of the pixel
    // count over the cell: 4899 / 64 gives 76 for 6000 x 4000, while 100 x 100 gives 1.56 and ends
    // at 2. A quality of 0, 0.5 and 1 gives a patch of 10, 37 and 64.
    struct Case
    {
        int width, height;
        float quality, radius;
        int cell;
        float fraction;
        int grid, patch, reach, samples, minimum;
        // Differs from `fraction` where that is out of range: 0.5 is raised to 0.8, and 1.0 comes
        // down to just under one. The minimum follows from it, as 545 * 0.9 = 490.5 gives 490.
        float expectedFraction;
    } cases[] = {
        {6000, 4000, 1.0f, 1.0f, 64, 0.9f, 76, 64, 54, 545, 490, 0.9f},
        {6000, 4000, 0.0f, 0.0f, 10, 0.9f, 101, 10, 4, 18, 16, 0.9f},
        {100, 100, 1.0f, 1.0f, 64, 0.9f, 2, 64, 5, 545, 490, 0.9f},
        {640, 480, 0.5f, 0.2f, 64, 0.5f, 8, 37, 5, 0, 0, 0.8f},
        {640, 480, 0.5f, 0.2f, 64, 1.0f, 8, 37, 5, 0, 0, 0.99999988f},
        {640, 480, 0.5f, 0.2f, 0, 0.9f, 101, 37, 5, 0, 0, 0.9f}, // no cell: the grid limit
    };
    for (const Case &c : cases) {
        const MP_DetailLayout l = MP_AlignDetailLayout(c.width, c.height, c.quality, c.radius, c.cell, c.fraction);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " cell " + std::to_string(c.cell));
        EXPECT_EQ(c.grid, l.gridSize);
        EXPECT_EQ(c.patch, l.patchRadius);
        EXPECT_EQ(c.reach, l.reach);
        EXPECT_EQ(c.expectedFraction, l.matchFraction);
        // A zero in the table means the row leaves the sample counts unchecked.
        if (c.samples) {
            EXPECT_EQ(c.samples, l.samples);
            EXPECT_EQ(c.minimum, l.minimumMatches);
        }
    }
}

TEST_F(AlignDetailTest, PullsBackARegionMovedByThreePixels)
{
    const int w = 640, h = 480;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 18, 31);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const ImageRGB16 image = regionMoved(master, 120, 100, 520, 380, 3);
    for (int interpolation : {0, 1}) {
        const PassResult r = runDetail(5, master, image, reference, interpolation);
        ASSERT_EQ(MP_SUCCESS, r.code) << interpolation;
        // A higher score means a better match, so a successful pass must raise it.
        EXPECT_GT(r.after, r.before) << interpolation;
        // Asks only that the image come closer to the master, not that the region be restored
        // exactly.
        EXPECT_LT(MeanDifference(master, r.image, 0), MeanDifference(master, image, 0)) << interpolation;
        EXPECT_TRUE(r == runDetail(-1, master, image, reference, interpolation)) << interpolation;
    }
}

TEST_F(AlignDetailTest, RefusesImagesItCannotOrNeedNotMove)
{
    const ImageRGB16 master = MakeBlobsRGB16(320, 240, 14, 32);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    ImageRGB16 dark = master;
    // Leaves values of 0 to 59 out of 65535, less than one 8-bit step of 257, while the master
    // stays bright.
    for (uint16_t &v : dark.pixels)
        v = (uint16_t)(v % 60);
    // 100 x 100 at cell 64: a grid of the four corners, which cannot move.
    const ImageRGB16 small = MakeBlobsRGB16(100, 100, 10, 33);
    // The region really is displaced, so the refusal expected below comes from the grid and not
    // from matching images.
    const ImageRGB16 smallMoved = regionMoved(small, 20, 20, 80, 80, 3);
    struct Case
    {
        const char *name;
        ImageRGB16 master, image;
        std::vector<uint8_t> reference;
        bool micro;
        // The row without a map uses identical images too, yet expects the missing map to be
        // reported rather than that no alignment is needed.
        int expected;
    } cases[] = {
        {"identical", master, master, reference, false, MP_NOALIGNMENTNEEDED},
        {"identical, micro", master, master, reference, true, MP_NOALIGNMENTNEEDED},
        {"almost black", master, dark, reference, false, MP_NOINFORMATION},
        {"no reference map", master, master, {}, false, MP_OUTOFMEMORY},
        {"only corners", small, smallMoved, ReferenceMap(small), false, MP_NOIMPROVEMENT},
    };
    for (const Case &c : cases) {
        const PassResult r = runDetail(2, c.master, c.image, c.reference, 0, c.micro);
        EXPECT_EQ(c.expected, r.code) << c.name;
        // A refused pass must hand the image back untouched, whatever it tried before giving up.
        EXPECT_TRUE(r.image.pixels == c.image.pixels) << c.name;
    }
    ImageRGB16 copy = master;
    float before, after;
    // Called directly because runDetail always supplies a work buffer and images. Each of the two
    // calls lacks the work buffer and one image.
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignDetail(0, nullptr, nullptr, copy.data(), 320, 240, 0, 1, 1, 64, 0.9f, &before,
                                             &after, reference.data()));
    EXPECT_EQ(MP_ZEROPOINTER, MP_AlignMicroDetail(0, nullptr, master.data(), nullptr, 320, 240, 0, &before, &after,
                                                  reference.data()));
}

TEST_F(AlignDetailTest, EightPassesOfEachKindAtOnceMatchSerialRuns)
{
    const int w = 320, h = 240;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 12, 34);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    std::vector<ImageRGB16> images;
    // Each group gets a different region, with shifts running 1, 2, 3, 1, 2, 3, 1, 2, so a pass
    // that picked up another group's data would not match its serial result.
    for (int g = 0; g < 8; ++g)
        images.push_back(regionMoved(master, 60 + 4 * g, 50, 260, 190, 1 + g % 3));
    for (bool micro : {false, true}) {
        std::vector<PassResult> serial;
        for (const ImageRGB16 &image : images)
            serial.push_back(runDetail(-1, master, image, reference, 1, micro));
        // Sized before the threads start, so each writes its own element and nothing reallocates
        // under them.
        std::vector<PassResult> concurrent(8);
        std::vector<std::thread> workers;
        // `g` is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        for (int g = 0; g < 8; ++g)
            workers.emplace_back([&, g] { concurrent[g] = runDetail(g, master, images[g], reference, 1, micro); });
        for (std::thread &t : workers)
            t.join();
        // Equal results alone would also hold if every pass refused, so the successes are counted
        // and at least two of the eight are required.
        int moved = 0;
        for (int g = 0; g < 8; ++g) {
            EXPECT_TRUE(serial[g] == concurrent[g]) << "group " << g << " micro " << micro;
            moved += concurrent[g].code == MP_SUCCESS;
        }
        EXPECT_GE(moved, 2) << micro;
    }
}

} // namespace

} // namespace AlignDetail_test
