// The zoom limits and the slider scale of the tool windows' image views, in
// a view of 800 x 600 on a desktop 1920 wide unless a case says otherwise.
#include "gui/toolkit/ImageZoom.h"

#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ImageZoom_test
{
namespace
{
const QSizeF kView(800, 600);
} // namespace

TEST(ImageZoom, LimitsAndSliderScale)
{
    {
        // The largest zoom depends on the desktop width as well as on view and picture, so the
        // width is pinned before the first call; the values below hold for 1920 only.
        testsupport::CScreenWidthScope width(1920);
        EXPECT_EQ(GetMaxZoom(kView, QSize()), 0.0f);
        EXPECT_EQ(GetMaxZoom(QSizeF(), QSize(400, 300)), 0.0f) << "an empty view has no zoom either";
        EXPECT_EQ(ClampZoom(5.0f, 0.0f), 1.0f) << "without a picture the zoom stays within 0..1";
        EXPECT_EQ(ClampZoom(0.5f, 0.0f), 0.5f);
        EXPECT_EQ(GetZoomFraction(1.0f, 0.0f), 0.0f);
        EXPECT_EQ(GetZoomForPixelRatio(kView, QSize(), 1.0f), 1.0f);

        // At zoom 1 the picture is fitted: 4000 pixels across a view of 800 need 4000 / 800 = 5
        // for 1:1, and ten times that, 50, is the limit. For 4000 x 2000 the height alone would
        // give 2000 / 600 = 3.33, so the larger ratio has to win.
        for (const QSize big : {QSize(4000, 3000), QSize(4000, 2000)})
        {
            SCOPED_TRACE(big.height());
            EXPECT_FLOAT_EQ(GetMaxZoom(kView, big), 50.0f) << "10 screen pixels per picture pixel, wider side";
            EXPECT_FLOAT_EQ(GetZoomForPixelRatio(kView, big, 1.0f), 5.0f);
        }
        EXPECT_EQ(GetZoomFraction(1.0f, 50.0f), 0.0f);
        // The slider scale is logarithmic, so equal slider steps multiply the zoom by equal
        // factors: ln 5 / ln 50 = 1.609 / 3.912 = 0.4114.
        EXPECT_NEAR(GetZoomFraction(5.0f, 50.0f), std::log(5.0) / std::log(50.0), 1e-5);
        EXPECT_NEAR(GetZoomFraction(5.0f, 50.0f), 0.4114, 1e-4);
        EXPECT_FLOAT_EQ(GetZoomFraction(50.0f, 50.0f), 1.0f);
        EXPECT_NEAR(GetZoomFromFraction(GetZoomFraction(5.0f, 50.0f), 50.0f), 5.0f, 1e-4);
        EXPECT_FLOAT_EQ(GetZoomFromFraction(0.0f, 50.0f), 1.0f);
        EXPECT_NEAR(GetZoomFromFraction(1.0f, 50.0f), 50.0f, 1e-3);
        EXPECT_NEAR(GetZoomFromFraction(2.0f, 50.0f), 50.0f, 1e-3) << "fractions beyond 1 stop at the largest";
        EXPECT_EQ(GetZoomFraction(80.0f, 50.0f), 1.0f);
        EXPECT_EQ(ClampZoom(60.0f, 50.0f), 50.0f) << "steps stop at the largest zoom";
        EXPECT_EQ(ClampZoom(0.9090909f, 50.0f), 1.0f) << "and at the fitted view";
        // 50 * 10 / 800 = 0.625 would lie below the fitted view, so the limit is raised to 1.
        EXPECT_FLOAT_EQ(GetMaxZoom(kView, QSize(50, 50)), 1.0f) << "a tiny picture still fits";
        EXPECT_FLOAT_EQ(GetZoomForPixelRatio(kView, QSize(400, 400), 1.0f), 1.0f) << "1:1 below fitted: fitted";
    }
    {
        // Twice the desktop width doubles the limit: 5 * 20 = 100.
        testsupport::CScreenWidthScope width(3840);
        EXPECT_FLOAT_EQ(GetMaxZoom(kView, QSize(4000, 3000)), 100.0f) << "20 screen pixels per pixel at 3840";
    }
}

} // namespace ImageZoom_test
