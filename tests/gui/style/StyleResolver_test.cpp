// The style tokens: which base colour and column a style takes, every token
// family's values and replacement order, the font sizes by desktop width, and
// the colours handed to the engine.
#include "gui/style/StyleApply.h"
#include "gui/style/StyleResolver.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Below the 3840 step at which the font sizes grow, which FontSizesFollowTheDesktopWidth checks.
constexpr int kNarrow = 1920;

// The default colour, 95 a channel, is not the grey base 101 behind code 2, so a named style that
// wrongly took the state's colour would show up as a different value.
SStyleState Style(int code, int color = 0x5F5F5F, bool round = false, int fontSizeIndex = 2,
                  const char *family = "")
{
    SStyleState state;
    state.code = code;
    state.color = color;
    state.roundCorners = round;
    state.fontSizeIndex = fontSizeIndex;
    state.fontFamily = QString::fromLatin1(family);
    return state;
}

std::string Resolve(const SStyleState &state, const char *text, int screenWidth = kNarrow)
{
    return StyleResolver(state, screenWidth).Resolve(QString::fromLatin1(text)).toStdString();
}
} // namespace

TEST(StyleResolver, TokensByStyle)
{
    struct Case
    {
        SStyleState state;
        const char *token;
        const char *value;
        const char *why;
    };
    // Values are the base times a factor, cut to whole numbers. Dark backgrounds use 0.4: base 101
    // gives 40, hex 28, and FF8000 gives 102, 51 and 0, hex 663300. The column is chosen by the
    // average of the three channels, cut to an integer: up to 127 is dark, from 128 light. Text
    // scales that average rather than the separate channels, so a tinted style still gets grey
    // text: FF8000 averages 127, doubled to 254, hex fe.
    const Case cases[] = {
        {Style(2), "STYLE_BACKGROUND", "282828", "default style, dark column"},
        {Style(2), "STYLE_BACKGROUND+2", "323232", "a suffix selects its own value"},
        {Style(2), "STYLE_BORDERCOLOR", "191919", ""},
        {Style(2), "STYLE_TEXTCOLOR", "cacaca", ""},
        {Style(2), "STYLE_TEXTRGBCOLOR", "202,202,202", "the decimal triple"},
        {Style(2), "STYLE_MAINCOLOR", "505050", ""},
        {Style(2), "STYLE_SELECTCOLOR", "59b02f", "fixed, dark"},
        {Style(2), "STYLE_PROBARTEXTCOL", "f1e7df", "fixed, dark"},
        {Style(2), "STYLE_BOXCOLOR-1 STYLE_BOXCOLOR STYLE_BOXCOLOR+1", "313131 323232 333333", "box family"},
        {Style(3), "STYLE_BACKGROUND", "989898", "light column"},
        {Style(3), "STYLE_BORDERCOLOR", "858585", ""},
        {Style(3), "STYLE_TEXTCOLOR", "4c4c4c", ""},
        {Style(3), "STYLE_MAINCOLOR", "bfbfbf", ""},
        {Style(3), "STYLE_MAINCOLOR+5", "dbdbdb", "191 x 1.15 in single precision"},
        {Style(3), "STYLE_PROBARTEXTCOL", "212121", "fixed, light"},
        {Style(3), "STYLE_SELECTCOLOR", "81ff44", "fixed, light"},
        {Style(0), "STYLE_BACKGROUND", "232228", "tinted base"},
        {Style(0), "STYLE_TEXTCOLOR", "b6b6b6", "text takes the grey average, never the tint"},
        {Style(99, 0x7F7F7F), "STYLE_TEXTCOLOR", "fefefe", "average 127 is dark"},
        {Style(99, 0x7F7F7F), "STYLE_TEXTCOLOR+1", "ffffff", "channels clamp at 255"},
        {Style(99, 0x7F7F7F), "STYLE_TEXTCOLOR-9", "c4c4c4", ""},
        {Style(99, 0x808080), "STYLE_BACKGROUND", "666666", "average 128 is light"},
        {Style(99, 0x808080), "STYLE_TEXTCOLOR", "333333", ""},
        {Style(99, 0xFF8000), "STYLE_TEXTCOLOR", "fefefe", "383 / 3 truncates to 127: dark"},
        {Style(99, 0xFF8000), "STYLE_BACKGROUND", "663300", "the free colour's own channels"},
        {Style(2, 0, true), "STYLE_BORDERRADIUS", "1px", "round corners only for the free style"},
        {Style(99, 0x656565, true), "STYLE_BORDERRADIUS", "6px", ""},
        {Style(99, 0x656565, true), "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-1", "4px 5px", ""},
        {Style(99, 0x656565, false), "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1", "0px 6px", "flat free style"},
        {Style(7), "STYLE_BACKGROUND STYLE_TEXTCOLOR", "282828 cacaca", "unknown code: the default style"},
        {Style(-1), "STYLE_MAINCOLOR", "505050", "unknown code: the default style"},
        {Style(2), "#STYLE_BACKGROUND+2", "#323232", "never the bare value followed by +2"},
        {Style(2), "#STYLE_BACKGROUND+7", "#282828+7", "an unknown suffix stays behind the bare value"},
        {Style(2), "rgba(STYLE_TEXTRGBCOLOR,102)", "rgba(202,202,202,102)", ""},
        {Style(2), "font: bold STYLE_FONTSIZEMENU", "font: bold 17px", "index 2, narrow desktop"},
        {Style(2, 0, false, 0), "STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX",
         "10px 10px 11px", "index 0"},
        {Style(2, 0, false, 5), "STYLE_FONTSIZEMENU #STYLE_BACKGROUND", "STYLE_FONTSIZEMENU #282828",
         "index 5 leaves the font sizes, colours still resolve"},
        {Style(2, 0, false, 2, ""), "font-family: \"STYLE_FONTFAMILY\"", "font-family: \"\"", "default font"},
        {Style(2, 0, false, 2, "DejaVu Sans"), "\"STYLE_FONTFAMILY\"", "\"DejaVu Sans\"", ""},
        {Style(2), "no tokens here", "no tokens here", ""},
    };
    // EXPECT rather than ASSERT lets the loop report each wrong token in one run; the code in the
    // message tells equal tokens apart.
    for (const Case &c : cases)
        EXPECT_EQ(Resolve(c.state, c.token), c.value) << c.token << " (code " << c.state.code << ") " << c.why;
}

TEST(StyleResolver, FontSizesFollowTheDesktopWidth)
{
    EXPECT_EQ(Resolve(Style(2), "STYLE_FONTSIZEMENU", 3839), "17px");
    // The step includes 3840 itself: one pixel less still gives 17px.
    EXPECT_EQ(Resolve(Style(2), "STYLE_FONTSIZEMENU", 3840), "21px");
    EXPECT_EQ(Resolve(Style(2, 0, false, 4), "STYLE_FONTSIZESPINBOX", 3840), "20px");
}

TEST(StyleResolver, GroupsReplaceOnlyTheirTokens)
{
    // Grey 101 is the base behind code 2, so these calls give the values that style has in the
    // table above.
    const SStyleBase grey{101, 101, 101, false};
    // The last argument picks token groups; tokens of other groups must come through untouched so
    // that a later pass can still resolve them.
    EXPECT_EQ(StyleResolver::ReplaceColorTokens("STYLE_BACKGROUND STYLE_BORDERCOLOR", grey, eSTG_BORDERCOLOR),
              "STYLE_BACKGROUND 191919");
    EXPECT_EQ(StyleResolver::ReplaceColorTokens("STYLE_BORDERRADIUS STYLE_MAINCOLOR", grey, eSTG_RADII),
              "1px STYLE_MAINCOLOR");
    // The font tokens are no colour group.
    EXPECT_EQ(StyleResolver::ReplaceColorTokens("STYLE_FONTSIZEMENU", grey, eSTG_ALL), "STYLE_FONTSIZEMENU");
}

TEST(StyleResolver, ChannelsAreScaledInSinglePrecisionTruncatedAndClamped)
{
    // Each channel keeps two digits, so 1 becomes 01 and the string stays six long for a #rrggbb
    // colour.
    EXPECT_EQ(ColorToHexString(0, 0, 1, 1.0f), "000001");
    EXPECT_EQ(ColorToHexString(255, 255, 255, 1.15f), "ffffff");
    EXPECT_EQ(ColorToHexString(100, 0, 0, 0.65f), "410000"); // 65 in float (64 in double)
    // Out-of-range input is clamped both ways: -5 gives 00, and two thousand million gives ff
    // instead of wrapping.
    EXPECT_EQ(ColorToHexString(-5, 2000000000, 0, 1.0f), "00ff00");
    EXPECT_EQ(ColorToRgbString(101, 101, 101, 2.0f), "202,202,202");
    // 200 x 1.5 is 300 and stops at 255, while 10 x 1.5 is 15: channels are clamped one by one,
    // not scaled back together.
    EXPECT_EQ(ColorToRgbString(200, 10, 0, 1.5f), "255,15,0");
}

TEST(StyleResolver, EveryResolutionSetsTheEngineColours)
{
    // The engine colours are shared state that outlives a test, so the scope must be set up before
    // the first setter runs.
    testsupport::CScreenWidthScope screen(kNarrow); // restores the engine's settings afterwards
    struct Case
    {
        SStyleState state;
        int background, button, highlight, graph, midGrey, darkGrey;
    };
    // Background and highlight match STYLE_BACKGROUND and STYLE_MAINCOLOR of the same code, so a
    // changed base has to be followed in both tables.
    const Case cases[] = {
        {Style(2), 0x282828, 0x373737, 0x505050, 0xAFAFAF, 0x9F9F9F, 0x2F2F2F},
        {Style(3), 0x989898, 0x9e9e9e, 0xBFBFBF, 0x5F5F5F, 0x7F7F7F, 0x4F4F4F},
    };
    for (const Case &c : cases)
    {
        // Clearing the background first means the value checked below can only come from the
        // ReplaceStyleTokens call, not from an earlier case.
        MP_UI_SetBackgroundColor(0);
        // A text without tokens comes back unchanged; the colours are set all the same.
        EXPECT_EQ(ReplaceStyleTokens(c.state, "plain"), "plain");
        EXPECT_EQ(MP_UI_GetBackgroundColor(), c.background);
        EXPECT_EQ(MP_UI_GetButtonColor(), c.button);
        EXPECT_EQ(MP_UI_GetButtonHighlightColor(), c.highlight);
        EXPECT_EQ(MP_UI_GetGraphColor(1), c.graph);
        EXPECT_EQ(MP_UI_GetMidGreyColor(), c.midGrey);
        EXPECT_EQ(MP_UI_GetDarkGreyColor(), c.darkGrey);
        EXPECT_EQ(MP_UI_GetTextColor(), 0xFFFFFF);
        EXPECT_FLOAT_EQ(MP_UI_GetStyleShade(), 0.09f);
    }
    // The colour pass sets them only with the engine bit.
    MP_UI_SetBackgroundColor(0);
    // The pass takes the raw base and a group mask; with only the background group the text is
    // resolved while the engine keeps its 0.
    EXPECT_EQ(ReplaceStyleColorTokens("STYLE_BACKGROUND", 101, 101, 101, false, eSTG_BACKGROUND), "282828");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0);
    // An empty text still sets the colours: base 191 in the light column gives 152, hex 98.
    ReplaceStyleColorTokens("", 191, 191, 191, false, eSTG_ENGINECOLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
}
