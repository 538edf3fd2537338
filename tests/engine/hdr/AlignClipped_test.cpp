// Brackets of one scene whose bright bracket is burnt out: the maps rank a
// clipped pixel as white and the passes judge a move on the pixels that are
// neither burnt out nor black (one clipped in some channels by the least
// level it can have), so an unmoved bracket stays where it is and a moved one
// is still brought back.
#include "engine/hdr/MP_Align.h"
#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_AlignSettings.h"
#include "tests/engine/hdr/AlignTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace AlignClipped_test
{
namespace
{

using aligntest::AlignSettingsTest;
using aligntest::MakeBlobsRGB16;
using aligntest::MeanDifference;
using aligntest::Moved;
using aligntest::ReferenceMap;
using testsupport::ImageRGB16;

// A landscape as 8-bit samples widened to 16 bits, `stops` from its normal
// exposure and clipped as a camera clips: a sky gradient over the upper
// half, a dark checkered foreground and a red block on the horizon.
ImageRGB16 scene(int width, int height, double stops)
{
    const double gain = std::pow(2.0, stops);
    const auto level = [gain](double v) { return (uint16_t)(257 * (int)std::clamp(v * gain, 0.0, 255.0)); };
    ImageRGB16 image(width, height, 3);
    const int horizon = height / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double r, g, b;
            if (y < horizon) {
                const double t = double(y) / horizon;
                r = 40 + 120 * t;
                g = 70 + 120 * t;
                b = 150 + 80 * t;
            } else {
                const double texture = ((x / 16 + y / 16) % 2) ? 8.0 : 0.0;
                r = g = b = 30 + texture;
                g += 6;
            }
            if (x > width * 3 / 5 && x < width * 3 / 5 + width / 8 && y > horizon - height / 6 &&
                y < horizon + height / 10) {
                r = 190;
                g = 30;
                b = 25;
            }
            image.at(x, y, 0) = level(r);
            image.at(x, y, 1) = level(g);
            image.at(x, y, 2) = level(b);
        }
    return image;
}

struct PassRun
{
    int code = 99;
    float before = -1, after = -1;
    ImageRGB16 image;
};

using Pass = int (*)(const ImageRGB16 &master, ImageRGB16 &image, const std::vector<uint8_t> &reference,
                     float *before, float *after);

int zoomPass(const ImageRGB16 &master, ImageRGB16 &image, const std::vector<uint8_t> &reference, float *before,
             float *after)
{
    int l, t, r, b;
    return MP_AlignZoom(1, 2, nullptr, master.data(), image.data(), image.width, image.height, 1, 1.0f, 0.1f, 0.5f,
                        before, after, &l, &t, &r, &b, reference.data());
}

int rotatePass(const ImageRGB16 &master, ImageRGB16 &image, const std::vector<uint8_t> &reference, float *before,
               float *after)
{
    int l, t, r, b;
    return MP_AlignRotate(1, 2, nullptr, master.data(), image.data(), image.width, image.height, 1, 1.0f, 0.1f,
                          0.5f, before, after, &l, &t, &r, &b, reference.data());
}

int scrollPass(const ImageRGB16 &master, ImageRGB16 &image, const std::vector<uint8_t> &reference, float *before,
               float *after)
{
    int l, t, r, b;
    return MP_AlignScroll(2, nullptr, master.data(), image.data(), image.width, image.height, 1.0f, 1.0f, before,
                          after, &l, &t, &r, &b, reference.data());
}

PassRun runPass(Pass pass, const ImageRGB16 &master, ImageRGB16 image, const std::vector<uint8_t> &reference)
{
    PassRun r;
    r.code = pass(master, image, reference, &r.before, &r.after);
    r.image = std::move(image);
    return r;
}

class AlignClippedTest : public AlignSettingsTest
{
protected:
    void SetUp() override
    {
        AlignSettingsTest::SetUp();
        MP_UI_CalcZoomTable(1);
    }
};

TEST_F(AlignClippedTest, AnUnmovedBracketWithABurntOutSkyStaysWhereItIs)
{
    // The +2 EV bracket against the -2 EV master: sky and red object clipped.
    for (const int w : {300, 600}) {
        const int h = w * 2 / 3;
        const ImageRGB16 master = scene(w, h, -2);
        const ImageRGB16 bright = scene(w, h, 2);
        ASSERT_EQ(65535, bright.at(w / 2, h / 4, 2));
        const std::vector<uint8_t> reference = ReferenceMap(master);
        const std::array<std::pair<const char *, Pass>, 3> passes = {
            {{"scroll", scrollPass}, {"zoom", zoomPass}, {"rotate", rotatePass}}};
        for (const auto &[name, pass] : passes) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(w));
            const PassRun r = runPass(pass, master, bright, reference);
            EXPECT_NE(MP_SUCCESS, r.code) << r.before << " -> " << r.after;
            EXPECT_EQ(bright.pixels, r.image.pixels);
        }
    }
}

TEST_F(AlignClippedTest, AMovedBracketIsStillBroughtBack)
{
    // The landscape's 0 EV bracket moved by 4 rows, and a textured picture
    // whose brighter bracket is clipped over a fifth of it or more moved both
    // ways: a move the unclipped pixels show is still found.
    const int w = 300, h = 200;
    const ImageRGB16 texture = MakeBlobsRGB16(w, h, 10, 5);
    ImageRGB16 brightTexture = texture;
    for (uint16_t &v : brightTexture.pixels)
        v = (uint16_t)std::min(65535, v * 135 / 100);
    size_t clipped = 0;
    for (size_t i = 0; i < brightTexture.pixels.size(); i += 3)
        clipped += *std::max_element(&brightTexture.pixels[i], &brightTexture.pixels[i] + 3) >= MP_MTB_CLIPPED_FROM;
    ASSERT_GT(clipped, (size_t)w * h / 5);
    struct Case
    {
        const char *name;
        ImageRGB16 master, still;
        int dx, dy;
    };
    const Case cases[] = {{"landscape", scene(w, h, -2), scene(w, h, 0), 0, -4},
                          {"texture", texture, brightTexture, 5, -3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImageRGB16 moved = Moved(c.still, c.dx, c.dy);
        const PassRun r = runPass(scrollPass, c.master, moved, ReferenceMap(c.master));
        ASSERT_EQ(MP_SUCCESS, r.code) << r.before << " -> " << r.after;
        EXPECT_GT(r.after, r.before);
        EXPECT_LT(MeanDifference(c.still, r.image, 12), 0.3 * MeanDifference(c.still, moved, 12));
    }
}

TEST_F(AlignClippedTest, WithNothingClippedTheAgreementIsThePlainOne)
{
    const int w = 200, h = 150;
    const ImageRGB16 master = MakeBlobsRGB16(w, h, 16, 3);
    ImageRGB16 image = Moved(master, 3, 2);
    for (uint16_t &v : image.pixels)
        v = (uint16_t)std::clamp<int>(v, MP_MTB_BLACK_UP_TO + 1, MP_MTB_CLIPPED_FROM - 1);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const std::vector<uint8_t> map = ReferenceMap(image);
    EXPECT_EQ(MP_CountMTBAgreement(reference.data(), map.data(), w, h),
              MP_CountMTBAgreementExposed(reference.data(), map.data(), image.data(), w, h));
}

TEST_F(AlignClippedTest, ClippedAndBlackSamplesDoNotVote)
{
    // Maps agree on the left half only; the right half is burnt out in every
    // channel (top rows) or black (bottom rows) in the image.
    const int w = 64, h = 32;
    std::vector<uint8_t> a((size_t)w * h, 1), b((size_t)w * h, 1);
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = x < w / 2 ? 30000 : (y < h / 2 ? 65535 : 20);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            b[(size_t)y * w + x] = 3;
    EXPECT_FLOAT_EQ(0.5f, MP_CountMTBAgreement(a.data(), b.data(), w, h));
    EXPECT_FLOAT_EQ(1.0f, MP_CountMTBAgreementExposed(a.data(), b.data(), image.data(), w, h));
    // Nothing left to vote: the plain share.
    for (uint16_t &v : image.pixels)
        v = 65535;
    EXPECT_FLOAT_EQ(0.5f, MP_CountMTBAgreementExposed(a.data(), b.data(), image.data(), w, h));
}

TEST_F(AlignClippedTest, APixelClippedInSomeChannelsVotesWhereItsLeastBrightnessShowsItsLevel)
{
    // Levels: 1 below the middle index, 3 from it up (3 is a burnt-out
    // pixel's). With red at the ceiling a pixel is at least as bright as its
    // luminance says: bright in green and blue it is surely in the top level
    // and votes; dark in them its level is unknown; clipped everywhere it
    // shows nothing. One that votes agrees with a level at or above its own.
    EXPECT_TRUE(MP_MTBAgrees(2 | MP_MTB_AT_LEAST, 3));
    EXPECT_TRUE(MP_MTBAgrees(2 | MP_MTB_AT_LEAST, 2));
    EXPECT_FALSE(MP_MTBAgrees(2 | MP_MTB_AT_LEAST, 1));
    EXPECT_FALSE(MP_MTBAgrees(2, 3));
    struct Case
    {
        const char *name;
        uint16_t r, g, b;
        bool votes;
    };
    const Case cases[] = {{"clipped in red, bright in green and blue", 65535, 60000, 60000, true},
                          {"clipped in red, dark in green and blue", 65535, 2000, 2000, false},
                          {"clipped in red and green", 65535, 65535, 30000, true},
                          {"burnt out", 65535, 65535, 65535, false},
                          {"unclipped", 30000, 30000, 30000, true}};
    // The top level's indexes are unsure, as between two steps of the
    // image: that says nothing of a clipped pixel, whose index is only its least.
    std::vector<uint8_t> levels(MP_MTB_INDEX_COUNT), unsure(MP_MTB_INDEX_COUNT);
    for (int i = 0; i < MP_MTB_INDEX_COUNT; ++i) {
        levels[i] = i < MP_MTB_INDEX_COUNT / 2 ? 1 : 3;
        unsure[i] = i >= MP_MTB_INDEX_COUNT / 2;
    }
    const int w = 8, h = 8;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageRGB16 image(w, h, 3);
        for (size_t i = 0; i < image.pixels.size(); i += 3) {
            image.pixels[i] = c.r;
            image.pixels[i + 1] = c.g;
            image.pixels[i + 2] = c.b;
        }
        std::vector<uint8_t> map((size_t)w * h, 3);
        MP_MarkUnexposedMTB(-1, image.data(), map.data(), w, h, unsure.data(), levels.data());
        // A clipped pixel that votes keeps its level as the least it has.
        const uint8_t voted = c.r >= MP_MTB_CLIPPED_FROM ? (uint8_t)(3 | MP_MTB_AT_LEAST) : 3;
        EXPECT_EQ(c.votes ? voted : MP_MTB_UNEXPOSED, map[(size_t)w * h / 2 + w / 2]);
        // Without the map's levels any clipped channel keeps the pixel out.
        std::fill(map.begin(), map.end(), 3);
        MP_MarkUnexposedMTB(-1, image.data(), map.data(), w, h);
        EXPECT_EQ(c.r < MP_MTB_CLIPPED_FROM ? 3 : MP_MTB_UNEXPOSED, map[0]);
    }
}

TEST_F(AlignClippedTest, AMapOnOneChannelIsClippedAndBlackenedByThatChannelOnly)
{
    // A map judged on red: a pixel clipped in blue alone keeps its red level
    // and votes plainly; one clipped in red claims its least level, the
    // top; one clipped in every channel does not vote; black is judged on
    // red alone.
    enum EVote
    {
        ePlain,      // its red level
        eAtLeastTop, // at least the top level
        eNone
    };
    struct Case
    {
        const char *name;
        uint16_t r, g, b;
        EVote vote;
    };
    const Case cases[] = {{"clipped in blue, dark in red", 8000, 30000, 65535, ePlain},
                          {"clipped in blue, bright in red", 50000, 30000, 65535, ePlain},
                          {"clipped in red only", 65535, 6000, 5000, eAtLeastTop},
                          {"burnt out", 65535, 65535, 65535, eNone},
                          {"black in green and blue", 8000, 0, 0, ePlain},
                          {"black in red alone", 0, 30000, 30000, eNone}};
    // Four columns per case, matched to a master of the same pixels.
    const int n = int(sizeof cases / sizeof cases[0]), w = 4 * n, h = 4;
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Case &c = cases[x / 4];
            image.at(x, y, 0) = c.r;
            image.at(x, y, 1) = c.g;
            image.at(x, y, 2) = c.b;
        }
    const int red[3] = {MP_MTB_INDEX_COUNT, 0, 0};
    std::vector<uint8_t> map((size_t)w * h), levels(MP_MTB_INDEX_COUNT), unsure(MP_MTB_INDEX_COUNT);
    MP_CreateMTBMatchedOn(-1, red, image.data(), image.data(), map.data(), w, h, nullptr, nullptr, nullptr,
                          unsure.data(), levels.data());
    MP_MarkUnexposedMTBOn(-1, red, image.data(), map.data(), w, h, nullptr, levels.data());
    const uint8_t top = levels[MP_MTB_INDEX_COUNT - 1];
    // Ranked by its red, a pixel clipped in blue alone is not white.
    EXPECT_LT(levels[8000 >> 2], top);
    for (int k = 0; k < n; ++k) {
        const Case &c = cases[k];
        const uint8_t expected = c.vote == ePlain        ? levels[c.r >> 2]
                                 : c.vote == eAtLeastTop ? (uint8_t)(top | MP_MTB_AT_LEAST)
                                                         : MP_MTB_UNEXPOSED;
        EXPECT_EQ(int(expected), int(map[(size_t)4 * k + w])) << c.name;
    }
}

// Burnt-out pixels claim a lower level only when the bracket clips more of
// the picture than the master's top level holds, and the map says whether
// they did: the map of a bracket that claimed nothing is the map as drawn.
TEST_F(AlignClippedTest, BurntOutPixelsClaimALowerLevelOnlyBeyondTheMastersTopLevel)
{
    const int w = 400, h = 8;
    ImageRGB16 master(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                master.at(x, y, c) = (uint16_t)(1000 + x * 150);
    struct Case
    {
        const char *name;
        double gain;
        bool claims;
    };
    const Case cases[] = {{"nothing clipped", 1.0, false},
                          {"clipped within the master's top level", 1.05, false},
                          {"clipped over most of the picture", 4.0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageRGB16 image = master;
        for (uint16_t &v : image.pixels)
            v = (uint16_t)std::min(65535.0, v * c.gain);
        std::vector<uint8_t> drawn((size_t)w * h), claiming((size_t)w * h), levels(MP_MTB_INDEX_COUNT);
        bool claimed = !c.claims;
        MP_CreateMTBMatched(-1, image.data(), master.data(), drawn.data(), w, h, nullptr, nullptr, nullptr);
        MP_CreateMTBMatched(-1, image.data(), master.data(), claiming.data(), w, h, nullptr, nullptr, nullptr,
                            nullptr, levels.data(), true, &claimed);
        EXPECT_EQ(c.claims, claimed);
        EXPECT_EQ(c.claims, drawn != claiming);
        if (c.claims) {
            EXPECT_LT(levels[MP_MTB_INDEX_COUNT - 1], drawn[(size_t)w - 1]) << "the burnt-out right end";
        }
    }
}

// Judged on a channel or on the luminance against a reference of its own, a
// bright bracket that burns out more than the master's top level holds gets
// a border at its burnt-out area's edge, and the master's reference one
// where the bracket's ceiling falls in its values: the sky is then a level
// of its own that votes on both sides of the horizon, so a vertical move
// shows whichever way it went, and the reference is the same wherever the
// bracket lies. On the luminance a red object clipped in red only claims the
// least level it can have and still votes. A bracket clipped within the
// master's top level keeps the plain maps.
TEST_F(AlignClippedTest, ABurntOutSkyIsALevelOfItsOwnWhereverTheFrameLies)
{
    const int w = 64, h = 200, horizon = 100;
    const int objectLeft = 20, objectRight = 40, objectTop = 175, objectBottom = 192;
    // A sky brightest just above the horizon over a ground darkening
    // downwards, on every channel alike, and a red object on the ground; the
    // bracket at four times the master's exposure burns the sky out whole
    // and the object in red.
    const auto frame = [&](int shift, double gain) {
        ImageRGB16 image(w, h, 3);
        for (int y = 0; y < h; ++y) {
            const int sy = y - shift;
            const double v = sy < horizon ? 30000.0 + 100.0 * sy : 6000.0 - 20.0 * (sy - horizon);
            for (int x = 0; x < w; ++x) {
                const bool object = sy >= objectTop && sy < objectBottom && x >= objectLeft && x < objectRight;
                for (int c = 0; c < 3; ++c)
                    image.at(x, y, c) = (uint16_t)std::min(65535.0, (object ? (c == 0 ? 20000.0 : 2500.0) : v) * gain);
            }
        }
        return image;
    };
    int luminance[3];
    MP_MTBLuminanceWeights(&luminance[0], &luminance[1], &luminance[2]);
    const int blue[3] = {0, 0, MP_MTB_INDEX_COUNT};
    const ImageRGB16 master = frame(0, 1.0);
    for (const int *weights : {blue, static_cast<const int *>(luminance)}) {
        SCOPED_TRACE(weights == blue ? "blue" : "luminance");
        std::vector<uint8_t> map((size_t)w * h);
        const auto judge = [&](const ImageRGB16 &bracket, std::vector<uint8_t> &reference, bool &exact) {
            reference.assign((size_t)w * h, 0);
            MP_CreateMTBReferenceOn(-1, weights, master.data(), bracket.data(), reference.data(), w, h);
            std::vector<uint8_t> levels(MP_MTB_INDEX_COUNT), unsure(MP_MTB_INDEX_COUNT);
            MP_CreateMTBMatchedOn(-1, weights, bracket.data(), master.data(), map.data(), w, h, nullptr, nullptr,
                                  nullptr, unsure.data(), levels.data(), true, nullptr, &exact);
            MP_MarkUnexposedMTBOn(-1, weights, bracket.data(), map.data(), w, h, unsure.data(), levels.data(),
                                  exact);
            int64_t equal = 0, voting = 0;
            MP_CountMTBAgreementExposedRows(reference.data(), map.data(), nullptr, w, 0, h, 1, equal, voting);
            return std::make_pair(equal, voting);
        };
        std::vector<uint8_t> unmovedReference;
        bool exact = false;
        const auto unmoved = judge(frame(0, 4.0), unmovedReference, exact);
        ASSERT_TRUE(exact);
        EXPECT_EQ(unmoved.first, unmoved.second) << "the unmoved bracket agrees everywhere";
        EXPECT_GT(unmoved.second, (int64_t)w * (h - horizon)) << "the burnt-out sky votes";
        EXPECT_EQ(unmovedReference[(size_t)(horizon - 1) * w], unmovedReference[0]) << "the sky is one level";
        EXPECT_NE(unmovedReference[(size_t)horizon * w], unmovedReference[(size_t)(horizon - 1) * w])
            << "its border is the horizon";
        if (weights == luminance) {
            const size_t inside = (size_t)(objectTop + 10) * w + objectLeft + 5;
            EXPECT_TRUE(map[inside] & MP_MTB_AT_LEAST) << "the object clipped in red claims its least level";
            EXPECT_NE(MP_MTB_UNEXPOSED, map[inside]);
            EXPECT_NE(unmovedReference[inside], unmovedReference[inside - 10]) << "the object is an edge";
        }
        for (const int shift : {-6, -2, 2, 6}) {
            SCOPED_TRACE("moved " + std::to_string(shift));
            std::vector<uint8_t> reference;
            const auto moved = judge(frame(shift, 4.0), reference, exact);
            EXPECT_TRUE(exact);
            EXPECT_TRUE(reference == unmovedReference);
            // The rows between the two horizons disagree, sky over ground or
            // ground over sky, but for the ground's row next to the border,
            // which is unsure.
            EXPECT_GE(moved.second - moved.first, (int64_t)w * (std::abs(shift) - 1));
        }
        std::vector<uint8_t> reference, plain((size_t)w * h);
        judge(frame(0, 1.05), reference, exact);
        EXPECT_FALSE(exact);
        MP_CreateMTBMatchedOn(-1, weights, master.data(), nullptr, plain.data(), w, h, nullptr, nullptr, nullptr);
        EXPECT_TRUE(reference == plain) << "within the top level the master's own borders serve";
    }
}

// The translation's acceptance counts a marked map without reading its
// image: marking must have left out every pixel the image would, on every
// channel choice, whether burnt-out pixels claim their least level or not,
// and at every sampling step.
TEST_F(AlignClippedTest, AMarkedMapCountsAsItsImageWould)
{
    const int w = 97, h = 41;
    ImageRGB16 image = testsupport::MakeNoiseRGB16(w, h, 5);
    // Runs of burnt-out, black, partly clipped and partly black pixels.
    const uint16_t kinds[][3] = {{65535, 65535, 65535}, {10, 20, 64}, {65535, 30000, 65535},
                                 {0, 0, 9000},          {65280, 65280, 65280}, {64, 64, 65}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 5 + y / 3) % 3 == 0)
                for (int c = 0; c < 3; ++c)
                    image.at(x, y, c) = kinds[(x / 5 + y) % 6][c];
    const ImageRGB16 master = testsupport::MakeNoiseRGB16(w, h, 6);
    const std::vector<uint8_t> reference = ReferenceMap(master);
    const int red[3] = {MP_MTB_INDEX_COUNT, 0, 0}, blue[3] = {0, 0, MP_MTB_INDEX_COUNT};
    for (const int *weights : {static_cast<const int *>(nullptr), red, blue})
        for (const bool claim : {false, true}) {
            std::vector<uint8_t> map((size_t)w * h), levels(MP_MTB_INDEX_COUNT), unsure(MP_MTB_INDEX_COUNT);
            MP_CreateMTBMatchedOn(-1, weights, image.data(), master.data(), map.data(), w, h, nullptr, nullptr,
                                  nullptr, unsure.data(), levels.data(), claim);
            MP_MarkUnexposedMTBOn(-1, weights, image.data(), map.data(), w, h, unsure.data(), levels.data());
            for (const int step : {1, 2, 3}) {
                SCOPED_TRACE(std::string(!weights ? "luminance" : weights == red ? "red" : "blue") +
                             (claim ? " claiming" : "") +
                             " step " + std::to_string(step));
                int64_t equal = 0, voting = 0, markedEqual = 0, markedVoting = 0;
                MP_CountMTBAgreementExposedRows(reference.data(), map.data(), image.data(), w, 0, h, step, equal,
                                                voting);
                MP_CountMTBAgreementExposedRows(reference.data(), map.data(), nullptr, w, 0, h, step, markedEqual,
                                                markedVoting);
                EXPECT_EQ(equal, markedEqual);
                EXPECT_EQ(voting, markedVoting);
                EXPECT_GT(voting, 0);
            }
        }
}

TEST_F(AlignClippedTest, ABlendedCopyKeepsTheImagesBordersAndItsBlendsNextToThemStayUnsure)
{
    // A gradient of 8-bit steps two rows apart, matched to a master of finer
    // steps. A copy whose rows blend each pair of neighbours (as a turn's
    // bilinear samples do) has values between the steps: through the image's
    // level table its map keeps the image's borders, and a blend of the two
    // steps either side of a border is unsure, as those steps are.
    const int w = 16, h = 200;
    ImageRGB16 image(w, h, 3), master(w, h, 3), blended(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                image.at(x, y, c) = uint16_t(257 * (20 + 2 * (y / 2)));
                master.at(x, y, c) = uint16_t(257 * 20 + 257 * 2 * y / 2 + 100);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                blended.at(x, y, c) = uint16_t((image.at(x, y, c) + image.at(x, std::min(y + 1, h - 1), c)) / 2);
    std::vector<uint8_t> map((size_t)w * h), again((size_t)w * h), levels(MP_MTB_INDEX_COUNT),
        unsure(MP_MTB_INDEX_COUNT);
    MP_CreateMTBMatched(-1, image.data(), master.data(), map.data(), w, h, nullptr, nullptr, nullptr, unsure.data(),
                        levels.data());
    MP_ApplyMTBLevels(-1, image.data(), again.data(), w, h, levels.data());
    EXPECT_TRUE(again == map);
    MP_ApplyMTBLevels(-1, blended.data(), again.data(), w, h, levels.data());
    MP_MarkUnexposedMTB(-1, blended.data(), again.data(), w, h, unsure.data());
    int borders = 0;
    for (int y = 1; y < h - 2; ++y) {
        const uint8_t above = map[(size_t)(y - 1) * w], below = map[(size_t)(y + 2) * w];
        // Row y blends its step with the next one: across a border of the
        // image's map it is marked, away from every border it keeps the
        // level of its two steps.
        if (map[(size_t)y * w] != map[(size_t)(y + 1) * w]) {
            ++borders;
            EXPECT_EQ(MP_MTB_UNEXPOSED, again[(size_t)y * w]) << "row " << y;
        } else if (above == below && above == map[(size_t)y * w]) {
            EXPECT_EQ(map[(size_t)y * w], again[(size_t)y * w]) << "row " << y;
        }
    }
    EXPECT_EQ(3, borders);
}

TEST_F(AlignClippedTest, APixelClippedInOneChannelRanksAsWhite)
{
    // Left: grey; right: pure red, whose weighted brightness is below the
    // grey's but which is burnt out in red.
    const int w = 8, h = 4;
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = x < w / 2 ? 30000 : (c == 0 ? 65535 : 0);
    std::vector<uint8_t> map((size_t)w * h);
    MP_CreateMTB(-1, image.data(), map.data(), w, h, nullptr, nullptr, nullptr);
    EXPECT_LT(map[0], map[w - 1]);
    EXPECT_EQ(3, map[w - 1]);
}

} // namespace
} // namespace AlignClipped_test
