// The painter's thumbnails: when their icon is rendered again, the
// placeholder, images of extreme shapes, the texture frame, and the overlay
// buttons of a texture thumbnail with their placement and presses.
#include "selectivepainter/SePa_Thumbnail.h"

#include "engine/runtime/core/MP_Textures.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <vector>

namespace SePa_Thumbnail_test
{
namespace
{
// Renders thumbnails from an engine texture slot or from 16-bit pixels and reads their icons back,
// then operates the overlay buttons with simulated mouse events. The texture tests share one slot,
// which PutTexture fills and TearDown frees. Icon cache keys reveal whether an icon was replaced,
// and pixel values reveal what it shows. For the overlay tests a second fixture shows a thumbnail;
// there Rest comes before the first Click, because the buttons appear only once the pointer has
// rested.
constexpr int kTextureSlot = 830;

class Thumbnails : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        testsupport::EnsureGuiApplication();
    }
    // Runs after a failed assertion too, so the slot does not stay filled for the next test.
    void TearDown() override { MP_UI_FreeTexture(kTextureSlot); }
    // A flat 8-bit texture in the slot.
    static void PutTexture(uint8_t value)
    {
        ASSERT_EQ(MP_UI_AllocTexture(kTextureSlot, 16, 16, 3, 1), 0);
        // One value in all 768 bytes, three per pixel, gives a plain grey that scaling cannot
        // change.
        std::memset(MP_GetTextureData(kTextureSlot), value, 16 * 16 * 3);
    }
    static QImage IconImage(const CSePa_Thumbnail &thumbnail)
    {
        // RGB32 gives every icon the same pixel layout. The tests mask with 0xFFFFFF because the
        // top byte holds no colour.
        return thumbnail.icon().pixmap(thumbnail.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QSize IconPixmapSize(const CSePa_Thumbnail &thumbnail)
    {
        // The size of the pixmap stored in the icon, which may be smaller than iconSize when an
        // image is fitted; an empty icon gives an invalid size.
        const QList<QSize> sizes = thumbnail.icon().availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.first();
    }
};

TEST_F(Thumbnails, ANewSizeRendersAgainTheSameSizeDoesNot)
{
    CSePa_Thumbnail thumbnail(true);
    thumbnail.SetThumbnailSize(QSize(60, 60));
    thumbnail.Reset();
    // The key changes when the icon is replaced, so an equal key later means that nothing was
    // rendered again.
    const qint64 first = thumbnail.icon().cacheKey();
    // The icon is 10 pixels smaller than the thumbnail in each direction: 60 gives 50, and 80 x 70
    // gives 70 x 60.
    EXPECT_EQ(IconPixmapSize(thumbnail), QSize(50, 50));

    thumbnail.SetThumbnailSize(QSize(60, 60));
    EXPECT_EQ(thumbnail.icon().cacheKey(), first);

    thumbnail.SetThumbnailSize(QSize(80, 70));
    EXPECT_NE(thumbnail.icon().cacheKey(), first);
    EXPECT_EQ(IconPixmapSize(thumbnail), QSize(70, 60));

    // The zero height alone makes the whole call void; the width of 5 is not applied either. With
    // both sides positive, 5 x 3 is raised to the minimum.
    thumbnail.SetThumbnailSize(QSize(5, 0));
    EXPECT_EQ(thumbnail.size(), QSize(80, 70)) << "a side not positive is ignored";
    thumbnail.SetThumbnailSize(QSize(5, 3));
    EXPECT_EQ(thumbnail.size(), QSize(20, 20)) << "never below 20 x 20";
}

TEST_F(Thumbnails, AResetThumbnailShowsNothingOrTheCheckerboard)
{
    CSePa_Thumbnail plain(false);
    CSePa_Thumbnail placeholder(true);
    // The two differ only in the constructor's flag, which decides whether Reset leaves no icon or
    // the checkerboard.
    for (CSePa_Thumbnail *t : {&plain, &placeholder})
    {
        t->SetThumbnailSize(QSize(74, 74));
        PutTexture(200);
        SThumbnailSource source;
        source.iIndex = kTextureSlot;
        // A texture is shown first, so that Reset has an icon to take away.
        t->SetTextureSource(source);
        ASSERT_FALSE(t->icon().isNull());
        t->Reset();
    }
    EXPECT_TRUE(plain.icon().isNull());
    EXPECT_EQ(plain.ShownDisplay(), CSePa_Thumbnail::eDISPLAY_EMPTY);
    const QImage board = IconImage(placeholder);
    // The icon is 74 - 10 = 64 pixels wide. (17, 0) lies one square to the right and is light;
    // (17, 17) lies one square across and one down, so it is dark again.
    EXPECT_EQ(board.pixel(0, 0) & 0xFFFFFF, 0x585858u) << "the top-left square is dark";
    EXPECT_EQ(board.pixel(17, 0) & 0xFFFFFF, 0xA8A8A8u);
    EXPECT_EQ(board.pixel(17, 17) & 0xFFFFFF, 0x585858u);
}

// An image far wider than high still gets one row rather than failing.
TEST_F(Thumbnails, AnImageOfAnyShapeIsFittedIntoTheIcon)
{
    struct
    {
        // The icon area is 90 x 90. 4000 x 2 scales to 90 x 0.045 and is raised to one row, its
        // mirror image to one column, and 300 x 150 fits as 90 x 45.
        int width, height;
        QSize fitted;
    } const cases[] = {{4000, 2, {90, 1}}, {2, 4000, {1, 90}}, {300, 150, {90, 45}}};
    for (const auto &c : cases)
    {
        // Declared before the thumbnail, so the pixels outlive it.
        std::vector<uint16_t> pixels(size_t(c.width) * c.height * 3, 0xFFFF);
        CSePa_Thumbnail thumbnail(true);
        thumbnail.SetThumbnailSize(QSize(100, 100));
        SThumbnailSource source;
        source.View.Assign(pixels.data(), QSize(c.width, c.height));
        thumbnail.SetImageSource(source);
        EXPECT_EQ(thumbnail.ShownDisplay(), CSePa_Thumbnail::eDISPLAY_IMAGE);
        EXPECT_EQ(IconPixmapSize(thumbnail), c.fitted) << c.width << " x " << c.height;
    }
    // Without pixels the source resets.
    CSePa_Thumbnail thumbnail(true);
    thumbnail.SetImageSource(SThumbnailSource());
    EXPECT_EQ(thumbnail.ShownDisplay(), CSePa_Thumbnail::eDISPLAY_CHECKERBOARD);
}

TEST_F(Thumbnails, TheSelectedTextureIsFramedInTheSelectionColour)
{
    PutTexture(128);
    CSePa_Thumbnail thumbnail(false);
    thumbnail.SetThumbnailSize(QSize(60, 60));
    SThumbnailSource source;
    source.iIndex = kTextureSlot;
    thumbnail.SetTextureSource(source);
    // 128 is 0x80 in each channel; unselected, the texture reaches the very edge of the icon.
    EXPECT_EQ(IconImage(thumbnail).pixel(0, 0) & 0xFFFFFF, 0x808080u);

    source.bSelected = true;
    thumbnail.SetTextureSource(source);
    const QImage framed = IconImage(thumbnail);
    // The frame from the outside in: two pixels of the selection colour, one dark pixel, then the
    // texture from column 3. 49 is the last pixel of the 50 pixel icon.
    EXPECT_EQ(framed.pixel(0, 0) & 0xFFFFFF, 0x59B02Fu);
    EXPECT_EQ(framed.pixel(1, 25) & 0xFFFFFF, 0x59B02Fu);
    EXPECT_EQ(framed.pixel(2, 25) & 0xFFFFFF, 0x2E2E2Eu);
    EXPECT_EQ(framed.pixel(49, 49) & 0xFFFFFF, 0x59B02Fu);
    EXPECT_EQ(framed.pixel(3, 25) & 0xFFFFFF, 0x808080u);

    // A slot the engine cannot show keeps the icon.
    const qint64 key = thumbnail.icon().cacheKey();
    // With the slot freed there is nothing to render, and the same key shows that the last good
    // icon was left in place.
    MP_UI_FreeTexture(kTextureSlot);
    thumbnail.SetTextureSource(source);
    EXPECT_EQ(thumbnail.icon().cacheKey(), key);
}

TEST_F(Thumbnails, OverlayButtonsSitInTheCornersScaledForTheScreen)
{
    struct
    {
        int screen, side, inset;
    } const cases[] = {{1920, 24, 2}, {3840, 36, 8}};
    for (const auto &c : cases)
    {
        // Set before the thumbnail is built, since the button sizes depend on the screen width:
        // twice the width makes the side 36 instead of 24, half as large again.
        testsupport::CScreenWidthScope screen(c.screen);
        CSePa_TextureThumbnail thumbnail(false);
        thumbnail.SetThumbnailSize(QSize(194, 194));
        thumbnail.show();
        // The buttons keep 10 pixels from the edges of the 194 pixel thumbnail, so the far ones
        // start at 194 - 10 - 24 = 160, or at 148 with a side of 36.
        const int far = 184 - c.side;
        // Listed by button index; the first two share the upper right corner.
        const QPoint corners[] = {{far, 10}, {far, 10}, {10, 10}, {10, far}, {far, far}};
        for (int i = 0; i < CSePa_TextureThumbnail::eBUTTON_COUNT; ++i)
        {
            SCOPED_TRACE(testing::Message() << c.screen << ", button " << i);
            EXPECT_EQ(thumbnail.Button(i).ButtonRect(), QRect(corners[i], QSize(c.side, c.side)));
            EXPECT_EQ(thumbnail.Button(i).IconInset(), c.inset);
        }
    }
}

class OverlayPresses : public Thumbnails
{
protected:
    void SetUp() override
    {
        // This override replaces the base's SetUp, so the engine and application set-up has to be
        // called explicitly.
        Thumbnails::SetUp();
        m_Thumbnail.SetThumbnailSize(QSize(194, 194));
        m_Thumbnail.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Thumbnail));
    }
    QPoint Centre(int button) { return m_Thumbnail.Button(button).ButtonRect().center(); }
    // The pointer rests on the thumbnail until the more button shows, then
    // moves onto `button`.
    void Rest(int button)
    {
        // Two points: a move to where the pointer already is never arrives.
        QTest::mouseMove(&m_Thumbnail, QPoint(90, 90));
        QTest::mouseMove(&m_Thumbnail, QPoint(97, 97));
        CSePa_ThumbnailButton &more = m_Thumbnail.Button(CSePa_TextureThumbnail::eBUTTON_MORE);
        if (!more.IsShown())
        {
            ASSERT_TRUE(more.IsShowPending());
            // The delay is skipped: the timer is stopped, so it cannot fire a second time, and its
            // slot is called directly.
            more.ShowTimer().stop();
            more.OnShowTimer();
        }
        // Moves on only after the more button is shown, so that the pointer arrives on a visible
        // button.
        QTest::mouseMove(&m_Thumbnail, Centre(button));
    }
    void Click(const QPoint &at)
    {
        QTest::mousePress(&m_Thumbnail, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&m_Thumbnail, Qt::LeftButton, Qt::NoModifier, at);
    }

    CSePa_TextureThumbnail m_Thumbnail{false};
    QSignalSpy m_Released{&m_Thumbnail, &QAbstractButton::released};
    QSignalSpy m_Delete{&m_Thumbnail, &CSePa_TextureThumbnail::SigDelete};
    QSignalSpy m_Load{&m_Thumbnail, &CSePa_TextureThumbnail::SigLoad};
};

TEST_F(OverlayPresses, APressOnAButtonChoosesNothingOneBesideItDoes)
{
    Rest(CSePa_TextureThumbnail::eBUTTON_MORE);
    // Pressing the more button hides it and brings up the others, without the thumbnail counting
    // as chosen.
    Click(Centre(CSePa_TextureThumbnail::eBUTTON_MORE));
    EXPECT_EQ(m_Released.count(), 0);
    EXPECT_FALSE(m_Thumbnail.Button(CSePa_TextureThumbnail::eBUTTON_MORE).IsShown());
    EXPECT_TRUE(m_Thumbnail.Button(CSePa_TextureThumbnail::eBUTTON_LOAD).IsShown()) << "the thumbnail opened";

    QTest::mouseMove(&m_Thumbnail, Centre(CSePa_TextureThumbnail::eBUTTON_LOAD));
    Click(Centre(CSePa_TextureThumbnail::eBUTTON_LOAD));
    EXPECT_EQ(m_Load.count(), 1);
    EXPECT_EQ(m_Released.count(), 0);

    // The middle of the thumbnail lies clear of the corner buttons, so this click goes to the
    // thumbnail itself.
    QTest::mouseMove(&m_Thumbnail, QPoint(97, 97));
    Click(QPoint(97, 97));
    EXPECT_EQ(m_Released.count(), 1);
}

TEST_F(OverlayPresses, TheDeleteButtonNeedsAUserTexture)
{
    for (bool userTexture : {false, true})
    {
        SCOPED_TRACE(userTexture);
        // Closes the buttons the previous round opened, so both rounds start from the more button.
        m_Thumbnail.HideButtons();
        SThumbnailSource source;
        source.iIndex = 805;
        // No texture is put into slot 805 here: whether delete is enabled depends on this flag,
        // not on pixels.
        source.bValid = userTexture;
        m_Thumbnail.SetSource(source, CSePa_Thumbnail::eDISPLAY_NONE, false);
        Rest(CSePa_TextureThumbnail::eBUTTON_MORE);
        Click(Centre(CSePa_TextureThumbnail::eBUTTON_MORE));
        QTest::mouseMove(&m_Thumbnail, Centre(CSePa_TextureThumbnail::eBUTTON_DELETE));
        Click(Centre(CSePa_TextureThumbnail::eBUTTON_DELETE));
        EXPECT_EQ(m_Thumbnail.Button(CSePa_TextureThumbnail::eBUTTON_DELETE).IsEnabled(), userTexture);
        EXPECT_EQ(m_Delete.count(), userTexture ? 1 : 0);
        EXPECT_EQ(m_Released.count(), userTexture ? 0 : 1) << "a disabled button is part of the thumbnail";
        // The first round leaves one release behind. The delete spy needs no clearing, as that
        // round adds nothing to it.
        m_Released.clear();
    }
}
} // namespace

} // namespace SePa_Thumbnail_test
