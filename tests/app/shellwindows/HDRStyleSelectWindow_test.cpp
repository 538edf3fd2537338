// The interface style window: the light field for bright colours, picking
// in the field, and what confirm and discard hand back.
#include "app/shellwindows/HDRStyleSelectWindow.h"

#include "engine/view/MP_SettingsGraphics.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <vector>

namespace HDRStyleSelectWindow_test
{
namespace
{
class StyleSelectWindow : public ::testing::Test
{
protected:
    // Widgets need an application object, so it has to exist before a test body builds its window.
    void SetUp() override { testsupport::EnsureGuiApplication(); }

    // The field colour at the marker, as the engine draws it.
    static int FieldColour(float x, float y, bool light)
    {
        // One value per pixel, 350 * 150 = 52500. The drawn picture is thrown away; just the
        // colour returned for the marker is used.
        std::vector<uint32_t> field(350 * 150);
        return MP_DrawStyleColorField(field.data(), 350, 150, 350, x, y, light ? 1 : 0);
    }

    // Stands in for the main window's services and records the names of the calls made to it in
    // m_Calls.
    testsupport::CFakeMainWindowServices m_Services;
};

// Sends a left-button press straight to the widget. It does not pass through the window system, so
// positions outside the widget arrive too, and it is handled before the function returns, so the
// result can be checked at once.
void Press(QWidget *widget, QPointF pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

TEST_F(StyleSelectWindow, BrightColoursOpenTheLightField)
{
    // The first two colours lie on either side of the limit: a sum of 384 opens the light field,
    // while 0x80807F with 383 opens the dark one.
    struct SCase
    {
        int colour;
        bool light;
    };
    // 0x80 + 0x80 + 0x80 = 384 exactly.
    for (const SCase &c : {SCase{0x808080, true}, SCase{0x80807F, false}, SCase{0xFFFFFF, true}, SCase{0x000000, false}})
    {
        HDRStyleSelectWindow window;
        window.setCurrentStyle(c.colour, false);
        window.show();
        EXPECT_EQ(window.brightCheckBox()->isChecked(), c.light) << std::hex << c.colour;
        window.close();
    }
}

TEST_F(StyleSelectWindow, ConfirmUntouchedHandsBackTheColourUnderTheMarker)
{
    HDRStyleSelectWindow window;
    // The channels add up to 58 + 107 + 156 = 321, below 384, so the dark field is open and the
    // engine calls below ask for it with 0 and false.
    window.setCurrentStyle(0x3a6b9c, true);
    window.show();
    float x = 0, y = 0;
    MP_StyleColorFieldPos(400, 100, 0x3a6b9c, 0, &x, &y);
    EXPECT_FLOAT_EQ(window.markerX(), x);
    EXPECT_FLOAT_EQ(window.markerY(), y);
    // The field need not contain the exact colour that was passed in, so the expected value is
    // what the field draws at the marker.
    const int expected = FieldColour(x, y, false);
    EXPECT_EQ(window.currentColor(), expected);
    window.confirmButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.m_iResultColor, expected);
    EXPECT_TRUE(window.m_bResultRound);
    // The swatch shows the current colour.
    const QImage swatch = window.swatchLabel()->pixmap().toImage();
    // The mask drops the alpha byte of the pixel, which the colour value does not carry.
    EXPECT_EQ(int(swatch.pixel(10, 10) & 0xFFFFFF), expected);
}

TEST_F(StyleSelectWindow, DiscardKeepsTheResults)
{
    HDRStyleSelectWindow window;
    window.setCurrentStyle(0x224466, false);
    window.show();
    // Colour and border are both changed first, so that discarding has something to drop.
    window.styleColorSelected(0.9f, 0.2f);
    window.borderCheckBox()->click();
    EXPECT_NE(window.currentColor(), 0x224466);
    window.discardButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.m_iResultColor, 0x224466);
    EXPECT_FALSE(window.m_bResultRound);
    EXPECT_TRUE(m_Services.m_Calls.contains(QStringLiteral("SetRedGradientButtonStyle")));
}

TEST_F(StyleSelectWindow, EdgeClicksAreClampedAndTheLightBoxRedraws)
{
    HDRStyleSelectWindow window;
    window.setCurrentStyle(0x224466, true);
    window.show();
    HDRStyleColorLabel *field = window.fieldLabel();
    ASSERT_EQ(field->size(), QSize(350, 150));
    struct SCase
    {
        QPointF pos;
        float x, y;
    };
    // A position becomes a fraction of the field size, held between 0.001 and 0.999: 350 / 350 = 1
    // gives 0.999, -20 / 350 gives 0.001, and 175 / 350 = 0.5 stays as it is.
    for (const SCase &c : {SCase{QPointF(0, 0), 0.001f, 0.001f}, SCase{QPointF(350, 150), 0.999f, 0.999f},
                           SCase{QPointF(-20, 175), 0.001f, 0.999f}, SCase{QPointF(175, 75), 0.5f, 0.5f}})
    {
        Press(field, c.pos);
        EXPECT_FLOAT_EQ(window.markerX(), c.x) << c.pos.x();
        EXPECT_FLOAT_EQ(window.markerY(), c.y) << c.pos.y();
        EXPECT_EQ(window.currentColor(), FieldColour(c.x, c.y, window.brightCheckBox()->isChecked()));
    }
    // The other palette at the same marker.
    const bool light = window.brightCheckBox()->isChecked();
    // The last press left the marker at 0.5, 0.5. The box changes the palette and the current
    // colour but does not move the marker.
    window.brightCheckBox()->click();
    EXPECT_EQ(window.currentColor(), FieldColour(0.5f, 0.5f, !light));
    window.confirmButton()->click();
    EXPECT_EQ(window.m_iResultColor, FieldColour(0.5f, 0.5f, !light));
}

TEST_F(StyleSelectWindow, LargeDesktopSizes)
{
    // Must come before the window, which has its sizes as soon as it is built. At this width the
    // field is 1.5 times as large: 350 becomes 525 and 150 becomes 225.
    testsupport::CScreenWidthScope width(3840);
    HDRStyleSelectWindow window;
    EXPECT_EQ(window.fieldLabel()->size(), QSize(525, 225));
    EXPECT_EQ(window.swatchLabel()->size(), QSize(225, 225));
    EXPECT_EQ(window.confirmButton()->size(), QSize(126, 42));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Interface Stil anpassen"));
}

} // namespace HDRStyleSelectWindow_test
