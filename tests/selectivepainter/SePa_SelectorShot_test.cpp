// The texture selector on a painter page of 1200 x 1000 with 64 small
// textures, three of them the user's own and one preselected: the 8 x 8
// grid lies row by row inside the page with the controls below it. With
// VORNEL_SHOT_DIR set, the page's picture is written there as
// "texture_selector.png" (run it under Xvfb with QT_QPA_PLATFORM=xcb to see
// what a user sees).
#include "selectivepainter/SePa_Selector.h"

#include "selectivepainter/SePa_Thumbnail.h"

#include "engine/runtime/core/MP_Textures.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <set>

namespace SePa_SelectorShot_test
{
namespace
{
// Fills 64 engine texture slots, lets a selector lay them out on a visible page, and checks the
// layout by mapping widget positions into the page's coordinates. The host decides which slots
// count as the user's. Textures, host and screen width are in place before the selector is built,
// and the page is gone before the slots are freed. The picture is optional and does not affect the
// geometry checks.
class CUserTextures : public testsupport::CRecordingDockHost
{
public:
    bool TextureSetFileExists(int id) override { return m_UserSlots.count(id) != 0; }
    // Slots 805, 818 and 840 are thumbnails 5, 18 and 40. 818 is also the preselected one, so a
    // user texture and the selection meet on one thumbnail.
    std::set<int> m_UserSlots = {805, 818, 840};
};

// Slot 800 + n: a hue by n with diagonal stripes, 64 x 64.
void PutTextures()
{
    constexpr int kSide = 64;
    for (int n = 0; n < 64; ++n)
    {
        // ASSERT_EQ returns from the function, which must therefore be void; a failed allocation
        // leaves before the pixels are written.
        ASSERT_EQ(MP_UI_AllocTexture(800 + n, kSide, kSide, 3, 2), 0);
        uint8_t *p = MP_GetTextureData(800 + n);
        // n / 64 stays below 1, where the hue would be red again, so no two slots share a hue.
        const QColor hue = QColor::fromHsvF(float(n) / 64.0f, 0.6f, 0.9f);
        // The pointer runs on from row to row without padding, three bytes per pixel.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x, p += 3)
            {
                // Bands of 8 along x + y: (0, 0) gives 0, even, shade 0.6; (8, 0) gives 1, odd,
                // full colour.
                const float shade = ((x + y) / 8) % 2 ? 1.0f : 0.6f;
                p[0] = uint8_t(hue.red() * shade);
                p[1] = uint8_t(hue.green() * shade);
                p[2] = uint8_t(hue.blue() * shade);
            }
    }
}

bool Inside(const QWidget *widget, const QWidget *area)
{
    // mapTo needs area to be an ancestor of widget. A widget that just touches the border still
    // counts as inside.
    return area->rect().contains(QRect(widget->mapTo(area, QPoint(0, 0)), widget->size()));
}
} // namespace

TEST(SelectorShot, TheGridOfSixtyFourTexturesAtFullHd)
{
    testsupport::EnsureEngineStarted();
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope screen(1920);
    // The icon theme is shared by the whole process, so it is put back at the end.
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    PutTextures();
    CUserTextures services;
    {
        // The block ends the page, and with it the selector it owns, before the textures are
        // freed.
        QWidget page;
        page.setFixedSize(1200, 1000);
        page.setStyleSheet(QStringLiteral("background: #3a3a3a;"));
        auto *selector = new CSePa_Selector(&page);
        selector->resize(page.size());
        selector->SetPreselectedTexture(818);
        selector->UpdateThumbnails();
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        selector->DatabaseControls()->OnShowSetControls();
        QTest::qWait(50);

        const int side = selector->Thumbnail(0)->width();
        // The height limits the side: (1000 - 68) / 8 is 116, against 1200 / 8 = 150, and 116 - 5
        // = 111.
        EXPECT_EQ(side, 111) << "min(1200 / 8, (1000 - 68) / 8) - 5";
        for (int i = 0; i < 64; ++i)
        {
            const CSePa_TextureThumbnail *t = selector->Thumbnail(i);
            SCOPED_TRACE(i);
            EXPECT_TRUE(Inside(t, &page));
            EXPECT_EQ(t->size(), QSize(side, side));
            EXPECT_FALSE(t->icon().isNull());
            const QPoint at = t->mapTo(&page, QPoint(0, 0));
            // Within a row each thumbnail shares its left neighbour's top. A row start, such as 8,
            // must lie more than a full side below the one above it, here 0, so rows never touch.
            if (i % 8)
            {
                EXPECT_EQ(at.y(), selector->Thumbnail(i - 1)->mapTo(&page, QPoint(0, 0)).y());
            }
            else if (i)
            {
                EXPECT_GT(at.y(), selector->Thumbnail(i - 8)->mapTo(&page, QPoint(0, 0)).y() + side);
            }
        }
        const int gridBottom = selector->Thumbnail(63)->mapTo(&page, QPoint(0, side)).y();
        for (const QWidget *controls : {static_cast<QWidget *>(selector->DatabaseControls()),
                                        static_cast<QWidget *>(selector->GeneralControls())})
        {
            EXPECT_TRUE(Inside(controls, &page));
            EXPECT_GE(controls->mapTo(&page, QPoint(0, 0)).y(), gridBottom);
        }

        const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(folder);
            EXPECT_TRUE(page.grab().toImage().save(folder + QStringLiteral("/texture_selector.png")));
        }
    }
    for (int n = 0; n < 64; ++n)
        MP_UI_FreeTexture(800 + n);
    QIcon::setThemeName(previousTheme);
}

} // namespace SePa_SelectorShot_test
