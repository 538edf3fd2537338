// Style sheets are written with tokens ("#STYLE_BACKGROUND+2",
// "STYLE_BORDERRADIUS", "STYLE_FONTSIZEMENU", "STYLE_FONTFAMILY") where the
// current style's colours, radii, font sizes and family belong. The resolver
// turns them into concrete values for one style; it touches nothing else, so
// the main window and the services that answer before it exists resolve
// through the same tables.
#pragma once

#include <QString>

// The five values that pick the interface style. The defaults are those of
// a first start, before the user has chosen anything.
struct SStyleState
{
    int code = 2;              // 0..6: "StyleSheet 1".."StyleSheet 7"; 99: the free colour
    int color = 0x5F5F5F;      // 0xRRGGBB of the free style
    bool roundCorners = false; // honoured for the free style only
    int fontSizeIndex = 2;     // 0..4; any other index leaves the font-size tokens
    QString fontFamily;        // empty: the default font
};

// The style code of the free colour.
inline constexpr int kFreeStyleCode = 99;

// Token groups of a colour pass.
enum EStyleTokenGroup : int
{
    eSTG_BACKGROUND = 0x1,
    eSTG_BORDERCOLOR = 0x2,
    eSTG_BOXCOLOR = 0x4,
    eSTG_RADII = 0x8,
    eSTG_TEXTCOLOR = 0x10,
    eSTG_MAINCOLOR = 0x20,
    eSTG_PROGRESSBARTEXT = 0x40,
    eSTG_SELECTCOLOR = 0x80,
    eSTG_ENGINECOLORS = 0x8000000, // no text: the engine's interface colours
    eSTG_ALL = 0x7FFFFFFF,
};

// The colour a style derives everything from, and its corner flag.
struct SStyleBase
{
    int r, g, b;
    bool roundCorners;
};

// The colours the engine draws its own interface elements with (thumbnail
// buttons, graphs), derived from the base colour.
struct SStyleEngineColors
{
    int button;
    int buttonHighlight;
    int background;
    int text;
    float shade;
    int graph;
    int midGrey;
    int darkGrey;
};

class StyleResolver
{
public:
    StyleResolver(const SStyleState &state, int screenWidth);

    // The base colour of a style code and its corner flag; a code outside
    // 0..6 and 99 is taken as the default style, code 2. Round corners only
    // for the free style.
    static SStyleBase BaseOf(const SStyleState &state);
    // The light column serves bases whose truncated channel average is 128
    // or more.
    static bool IsLight(const SStyleBase &base);

    const SStyleBase &Base() const { return m_Base; }
    // Every token of `text`: colours and radii, the four font sizes (for an
    // index 0..4), the family. Text without tokens comes back unchanged.
    QString Resolve(const QString &text) const;
    SStyleEngineColors EngineColors() const { return EngineColorsOf(m_Base); }

    // The colour and radius tokens of the chosen groups (the engine bit
    // changes no text). Suffixed tokens are replaced before the bare token
    // that is their prefix.
    static QString ReplaceColorTokens(const QString &text, const SStyleBase &base, int groups);
    // The four font-size tokens for index 0..4 and the desktop width; any
    // other index leaves them.
    static QString ReplaceFontTokens(const QString &text, int fontSizeIndex, int screenWidth);
    static SStyleEngineColors EngineColorsOf(const SStyleBase &base);

private:
    SStyleState m_State;
    SStyleBase m_Base;
    int m_iScreenWidth;
};

// Six lowercase hex digits of (r, g, b) x factor, each channel computed in
// single precision, truncated and limited to 0..255.
QString ColorToHexString(int r, int g, int b, float factor);
// The same channels as "r,g,b".
QString ColorToRgbString(int r, int g, int b, float factor);
