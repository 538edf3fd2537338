// The loupe: its picture size per desktop class, where mouse positions put
// its centre (clamped, never moved by a redraw request or while locked),
// which picture it shows (the renderer's for the centre, mode and lock; the
// old one while the two images are missing or differ in size), the lock
// shortcut's conditions and the comparison window's images.
#include "engine/view/MP_CompareRenderers.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/RadarLabel.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

namespace RadarArea_test
{
namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Compares the picture on the label with one drawn directly by the renderer. The centre is where
// the loupe looks; the last position is what the dock was told most recently.
class RadarArea : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        // A ramp as the series image and its negative as the result, so the
        // two halves and every crop position differ.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    // The modulo keeps the ramp within 16 bits. At x 639, y 399, c 2 the sum is
                    // 61983 + 21147 + 8000 = 91130, which wraps to 25594.
                    const auto value = static_cast<uint16_t>((x * 97 + y * 53 + c * 4000) % 65536);
                    m_Host.m_SeriesImage.push_back(value);
                    m_Host.m_ResultImage.push_back(static_cast<uint16_t>(65535 - value));
                }
        // The host keeps the sizes apart from the pixel data, so a test can make an image missing
        // or unequal by changing a number alone.
        m_Host.m_iSeriesWidth = m_Host.m_iResultWidth = kWidth;
        m_Host.m_iSeriesHeight = m_Host.m_iResultHeight = kHeight;
    }

    // Converted to the format Expected() draws in, because comparing two images takes their format
    // into account.
    QImage Shown() const { return m_pDock->m_pRadarLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
    // The renderer's picture for the given state, made here independently of
    // the dock.
    QImage Expected(float x, float y, int mode, int locked) const
    {
        const QSize size = HDRPostProcessingDockWidget::radarPictureSize();
        QImage image(size, QImage::Format_ARGB32);
        // ARGB32 uses four bytes per pixel, so the rows have no padding and the buffer can be
        // written as one run of 32-bit values.
        MP_DrawLoupeView(reinterpret_cast<uint32_t *>(image.bits()), size.width(), size.height(), size.width(), x, y,
                         kWidth, kHeight, m_Host.m_SeriesImage.data(), m_Host.m_ResultImage.data(), mode, locked);
        return image;
    }
    void ExpectCentre(float x, float y) const
    {
        EXPECT_FLOAT_EQ(m_pDock->m_fRadarActualX, x);
        EXPECT_FLOAT_EQ(m_pDock->m_fRadarActualY, y);
    }
    // The last position is kept as it came in, unclamped and even negative, while the centre stays
    // within the image.
    void ExpectLast(float x, float y) const
    {
        EXPECT_FLOAT_EQ(m_pDock->m_fRadarLastX, x);
        EXPECT_FLOAT_EQ(m_pDock->m_fRadarLastY, y);
    }
};

TEST_F(RadarArea, PictureSizeFollowsTheDesktopClass)
{
    EXPECT_EQ(m_pDock->m_pRadarLabel->size(), QSize(290, 217));
    const struct
    {
        int screenWidth;
        QSize size;
    } cases[] = {{1920, {290, 217}}, {2560, {370, 277}}, {3840, {480, 360}}};
    // The label keeps the size it got when the dock was built; the static function is asked anew
    // under each width.
    for (const auto &c : cases)
    {
        testsupport::CScreenWidthScope screen(c.screenWidth);
        EXPECT_EQ(HDRPostProcessingDockWidget::radarPictureSize(), c.size) << c.screenWidth;
    }
}

TEST_F(RadarArea, StartsCentredUnlockedInSplitViewWithoutPicture)
{
    EXPECT_TRUE(m_pDock->m_pRadarLabel->pixmap().isNull());
    ExpectCentre(0.5f, 0.5f);
    ExpectLast(0.5f, 0.5f);
    EXPECT_EQ(m_pDock->m_iRadarMode, 0);
    EXPECT_FALSE(m_pDock->m_bRadarLocked);
}

TEST_F(RadarArea, MousePositionsMoveTheCentreClampedAndRedraw)
{
    const struct
    {
        float x, y;
        float centreX, centreY;
        const char *why;
    } cases[] = {
        {1.7f, 0.2f, 1.0f, 0.2f, "beyond the image: clamped to its edge"},
        {0.0f, 0.5f, 0.0f, 0.5f, "the left edge"},
        {0.3f, 0.6f, 0.3f, 0.6f, "inside"},
        {-1.0f, -1.0f, 0.3f, 0.6f, "a redraw request keeps the centre"},
        {0.7f, -0.5f, 0.3f, 0.6f, "one negative coordinate moves nothing"},
    };
    // The order of the cases matters: the last two expect the centre that the third one set, 0.3
    // and 0.6.
    for (const auto &c : cases)
    {
        m_pDock->setZoomPosition(c.x, c.y);
        ExpectCentre(c.centreX, c.centreY);
        // The raw input is expected here, so 1.7 stays 1.7 although the centre was clamped to 1.0.
        ExpectLast(c.x, c.y);
        EXPECT_EQ(Shown(), Expected(c.centreX, c.centreY, 0, 0)) << c.why;
    }
}

TEST_F(RadarArea, KeepsThePictureWithoutBothImagesAtOneSize)
{
    m_pDock->setZoomPosition(0.25f, 0.25f);
    const QImage before = Shown();
    const struct
    {
        int seriesWidth;
        int resultWidth;
        const char *why;
    } cases[] = {{kWidth, kWidth / 2, "sizes differ"}, {0, kWidth, "no series image"}, {kWidth, 0, "no result"}};
    for (const auto &c : cases)
    {
        m_Host.m_iSeriesWidth = c.seriesWidth;
        m_Host.m_iResultWidth = c.resultWidth;
        m_pDock->setZoomPosition(0.75f, 0.75f);
        // The old picture stays on the label although the centre has already moved to 0.75.
        EXPECT_EQ(Shown(), before) << c.why;
        ExpectCentre(0.75f, 0.75f);
        // Puts the centre back for the next case. The sizes still do not match at this point, so
        // this draws nothing either.
        m_pDock->setZoomPosition(0.25f, 0.25f);
    }
}

TEST_F(RadarArea, ClicksOnThePictureSwitchSplitAndSideBySide)
{
    m_pDock->setZoomPosition(0.4f, 0.4f);
    QTest::mouseClick(m_pDock->m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(m_pDock->m_iRadarMode, 1);
    EXPECT_EQ(Shown(), Expected(0.4f, 0.4f, 1, 0));
    // The click redraws through a request at (-1, -1). That replaces the last position but leaves
    // the centre at 0.4.
    ExpectLast(-1.0f, -1.0f);
    QTest::mouseClick(m_pDock->m_pRadarLabel, Qt::LeftButton);
    EXPECT_EQ(m_pDock->m_iRadarMode, 0);
    EXPECT_EQ(Shown(), Expected(0.4f, 0.4f, 0, 0));
}

TEST_F(RadarArea, LockWorksOnlyWhileShownWithTheMouseOnThePicture)
{
    m_pDock->OnRadarLock(); // hidden
    EXPECT_FALSE(m_pDock->m_bRadarLocked);
    m_pDock->show();
    // The dock is shown from here on, so the mouse position is the one condition still unmet.
    m_Host.m_bMouseInside = false;
    m_pDock->OnRadarLock();
    EXPECT_FALSE(m_pDock->m_bRadarLocked);
    m_Host.m_bMouseInside = true;
    m_pDock->OnRadarLock();
    EXPECT_TRUE(m_pDock->m_bRadarLocked);
}

TEST_F(RadarArea, LockedLoupeKeepsItsCentreAndUnlockingFollowsTheMouse)
{
    m_pDock->show();
    m_pDock->setZoomPosition(0.4f, 0.3f);
    m_pDock->OnRadarLock();
    ASSERT_TRUE(m_pDock->m_bRadarLocked);
    EXPECT_EQ(Shown(), Expected(0.4f, 0.3f, 0, 1)) << "locked: the dashed frame";

    m_pDock->setZoomPosition(0.9f, 0.9f);
    ExpectCentre(0.4f, 0.3f);
    // Mouse positions are still recorded while the loupe is locked, which is what lets unlocking
    // jump to 0.9 below.
    ExpectLast(0.9f, 0.9f);
    EXPECT_EQ(Shown(), Expected(0.4f, 0.3f, 0, 1));

    m_pDock->OnRadarLock();
    EXPECT_FALSE(m_pDock->m_bRadarLocked);
    ExpectCentre(0.9f, 0.9f);
    EXPECT_EQ(Shown(), Expected(0.9f, 0.9f, 0, 0));
}

TEST_F(RadarArea, LockAfterARedrawRequestKeepsTheCentre)
{
    m_pDock->show();
    m_pDock->setZoomPosition(0.3f, 0.7f);
    // Leaves -1 as the last position. Unlocking takes over the last position, so it has to
    // recognise this one as no place in the image and keep 0.3 and 0.7.
    m_pDock->setZoomPosition(-1.0f, -1.0f);
    m_pDock->OnRadarLock();
    m_pDock->OnRadarLock();
    EXPECT_FALSE(m_pDock->m_bRadarLocked);
    ExpectCentre(0.3f, 0.7f);
    ExpectLast(-1.0f, -1.0f);
}

TEST_F(RadarArea, ResetsBringBackTheStartAndTheEmptyPicture)
{
    m_pDock->show();
    m_pDock->setZoomPosition(0.1f, 0.9f);
    // Together with the position before and the lock after it, this moves centre, mode and lock
    // away from their start values, so the reset has something to undo in each.
    m_pDock->RadarLabelClicked();
    m_pDock->OnRadarLock();
    m_pDock->resetRadarPosition();
    ExpectCentre(0.5f, 0.5f);
    ExpectLast(0.5f, 0.5f);
    EXPECT_EQ(m_pDock->m_iRadarMode, 0);
    EXPECT_FALSE(m_pDock->m_bRadarLocked);

    // Emptying the picture is a step of its own, apart from resetting the position.
    m_pDock->resetRadarLabel();
    const QSize size = HDRPostProcessingDockWidget::radarPictureSize();
    QImage empty(size, QImage::Format_ARGB32);
    MP_DrawEmptyView(reinterpret_cast<uint32_t *>(empty.bits()), size.width(), size.height(), size.width());
    EXPECT_EQ(Shown(), empty);
}

TEST_F(RadarArea, ComparisonWindowGetsBothImagesAsTheyAre)
{
    m_Host.m_iResultWidth = kWidth / 2; // sizes may differ here
    m_pDock->m_pRadarWindowButton->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"ShowCompareWindow(Vergleichsansicht,640x400,320x400)"}));
    // Pointers are compared, not pixels: the window is handed the host's own buffers and no
    // copies.
    EXPECT_EQ(m_Host.m_CompareImages.original, m_Host.m_SeriesImage.data());
    EXPECT_EQ(m_Host.m_CompareImages.processed, m_Host.m_ResultImage.data());

    m_Host.Clear();
    // Only the widths are set to zero. The heights are still 400, yet the call must report 0x0 and
    // pass a null pointer for the missing image.
    m_Host.m_iSeriesWidth = m_Host.m_iResultWidth = 0;
    m_pDock->m_pRadarWindowButton->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"ShowCompareWindow(Vergleichsansicht,0x0,0x0)"}));
    EXPECT_EQ(m_Host.m_CompareImages.original, nullptr);
}

} // namespace

} // namespace RadarArea_test
