/*
 * Turns style sheet templates into finished sheets by replacing STYLE_ tokens with colours, radii
 * and font values. BaseOf reduces a style to a base colour and a corner flag, and IsLight decides
 * which column of the tables applies. The token tables scale that base, or its grey average, by a
 * factor per token. Resolve runs colours and radii first, then font sizes, then the font family.
 * EngineColorsOf derives the engine's interface colours from the same base, so both sides match.
 */
#include "gui/style/StyleResolver.h"

#include <cstdio>
#include <iterator>

namespace
{
// A channel scaled in single precision, as the style tables were measured,
// truncated and limited to 0..255. The limits are applied before the
// conversion so that no product (however large, or NaN) converts out of
// range.
int ScaleChannel(int c, float factor)
{
    const float product = static_cast<float>(c) * factor;
    // Written as a negation because every comparison with NaN is false, so NaN ends up as 0 here
    // too.
    if (!(product > 0.0f))
        return 0;
    return product >= 255.0f ? 255 : static_cast<int>(product);
}

// Packs the scaled channels as 0xRRGGBB. Each is limited to 255, so none spills into its
// neighbour: the base (101, 101, 101) at 0.4 gives 40 per channel, or 0x282828.
int PackedColor(int r, int g, int b, float factor)
{
    return (ScaleChannel(r, factor) << 16) + (ScaleChannel(g, factor) << 8) + ScaleChannel(b, factor);
}

// The base colours of "StyleSheet 1" to "StyleSheet 7". These are fixed: the
// colour the style menu stores with a preset plays no part.
struct SPresetBase
{
    int r, g, b;
};
// Indexed by the style code, so code 0 is "StyleSheet 1"; reordering the entries would change what
// stored codes mean.
const SPresetBase kPresetBases[] = {
    {88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191}, {79, 79, 100}, {100, 69, 69}, {100, 84, 70},
};
constexpr int kPresetCount = static_cast<int>(std::size(kPresetBases));
// A zero-based code: the neutral grey of "StyleSheet 3".
constexpr int kDefaultStyleCode = 2;

enum ESource
{
    eBase,  // the style's base colour
    eGrey,  // the base's channel average in all three channels
    eFixed, // a fixed text per column
    // The same grey as eGrey, written as decimal "r,g,b" so a sheet can place it inside rgb() or
    // rgba().
    eGreyTriple,
};

struct SColorToken
{
    const char *name;
    ESource source;
    // Factor for a dark base, with the one for a light base below; eFixed tokens ignore both.
    float dark;
    float light;
    // Only eFixed reads these two texts, so such a token must set both of them.
    const char *fixedDark = nullptr;
    const char *fixedLight = nullptr;
};

// Each family lists its suffixed tokens before the bare one, which is their
// prefix: "#STYLE_BACKGROUND+2" must not become the bare colour plus "+2".
const SColorToken kBackground[] = {
    {"STYLE_BACKGROUND+9", eBase, 1.00f, 0.89f}, {"STYLE_BACKGROUND+6", eBase, 0.80f, 0.86f},
    {"STYLE_BACKGROUND+5", eBase, 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", eBase, 0.60f, 0.84f},
    {"STYLE_BACKGROUND+3", eBase, 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", eBase, 0.50f, 0.82f},
    {"STYLE_BACKGROUND+1", eBase, 0.45f, 0.81f}, {"STYLE_BACKGROUND", eBase, 0.40f, 0.80f},
};
const SColorToken kBorder[] = {
    {"STYLE_BORDERCOLOR+3", eBase, 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", eBase, 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", eBase, 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", eBase, 0.25f, 0.70f},
};
const SColorToken kBox[] = {
    {"STYLE_BOXCOLOR+1", eBase, 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", eBase, 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", eBase, 0.50f, 0.90f},
};
const SColorToken kProgressText[] = {
    {"STYLE_PROBARTEXTCOL", eFixed, 0, 0, "f1e7df", "212121"},
};
// Text takes the opposite brightness of its base: a dark average of 101 doubles to 202, "cacaca",
// while a light 191 drops to 76, "4c4c4c".
const SColorToken kText[] = {
    {"STYLE_TEXTCOLOR-9", eGrey, 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", eGrey, 1.60f, 0.32f},
    {"STYLE_TEXTCOLOR-4", eGrey, 1.80f, 0.36f}, {"STYLE_TEXTCOLOR-1", eGrey, 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", eGrey, 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", eGrey, 2.10f, 0.42f},
    {"STYLE_TEXTCOLOR", eGrey, 2.00f, 0.40f},   {"STYLE_TEXTRGBCOLOR", eGreyTriple, 2.00f, 0.40f},
};
const SColorToken kSelect[] = {
    {"STYLE_SELECTCOLOR", eFixed, 0, 0, "59b02f", "81ff44"},
};
// Factors above 1 rely on ScaleChannel stopping at 255 for bright bases.
const SColorToken kMain[] = {
    {"STYLE_MAINCOLOR-2", eBase, 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", eBase, 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", eBase, 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", eBase, 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", eBase, 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", eBase, 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", eBase, 0.80f, 1.00f},
};

struct SRadiusToken
{
    const char *name;
    const char *flat;
    const char *round;
};
// The bare name comes last here for the same reason as in the colour tables.
const SRadiusToken kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "0px", "4px"}, {"STYLE_BORDERRADIUS-2", "0px", "5px"},
    {"STYLE_BORDERRADIUS-1", "1px", "5px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "1px", "6px"},
};

// The truncated mean of the three channels (in 64 bits: the colour pass
// accepts any ints).
int ChannelAverage(const SStyleBase &base)
{
    return static_cast<int>((static_cast<long long>(base.r) + base.g + base.b) / 3);
}

// Replaces every occurrence of each token in the table, in table order. The array size is deduced,
// so a new token only needs a new entry.
template <size_t K>
void ReplaceColors(QString &text, const SColorToken (&tokens)[K], const SStyleBase &base)
{
    const bool light = StyleResolver::IsLight(base);
    const int average = ChannelAverage(base);
    for (const SColorToken &t : tokens)
    {
        // One choice for the whole table, made from the base and not from the single token's
        // colour.
        const float factor = light ? t.light : t.dark;
        QString value;
        switch (t.source)
        {
        case eBase:
            value = ColorToHexString(base.r, base.g, base.b, factor);
            break;
        case eGrey:
            value = ColorToHexString(average, average, average, factor);
            break;
        case eGreyTriple:
            value = ColorToRgbString(average, average, average, factor);
            break;
        case eFixed:
            value = QLatin1String(light ? t.fixedLight : t.fixedDark);
            break;
        }
        // The hex values carry no "#"; a template that needs one writes it in front of the token,
        // where it survives the replacement.
        text.replace(QLatin1String(t.name), value);
    }
}

// The first text of each pair is for narrower desktops, the second for wide ones.
struct SFontRow
{
    const char *menu[2];
    const char *tooltip[2];
    const char *headline[2];
    const char *spinbox[2];
};
// From this desktop width on the larger font sizes serve.
constexpr int kWideDesktopWidth = 3840;
// Per index: desktop narrower than 3840 pixels, then 3840 or wider.
const SFontRow kFontSizes[] = {
    {{"11px", "14px"}, {"10px", "16px"}, {"10px", "12px"}, {"11px", "12px"}},
    {{"14px", "17px"}, {"12px", "17px"}, {"12px", "14px"}, {"12px", "14px"}},
    {{"17px", "21px"}, {"14px", "18px"}, {"14px", "16px"}, {"13px", "16px"}},
    {{"20px", "24px"}, {"16px", "19px"}, {"15px", "18px"}, {"13px", "18px"}},
    {{"24px", "28px"}, {"18px", "20px"}, {"16px", "20px"}, {"14px", "20px"}},
};
} // namespace

QString ColorToHexString(int r, int g, int b, float factor)
{
    // Six digits and the terminator; PackedColor never exceeds 0xFFFFFF. The zero padding matters
    // for small red values, which would otherwise shorten the colour.
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(PackedColor(r, g, b, factor)));
    return QString::fromLatin1(text);
}

QString ColorToRgbString(int r, int g, int b, float factor)
{
    return QStringLiteral("%1,%2,%3")
        .arg(ScaleChannel(r, factor))
        .arg(ScaleChannel(g, factor))
        .arg(ScaleChannel(b, factor));
}

StyleResolver::StyleResolver(const SStyleState &state, int screenWidth)
    : m_State(state), m_Base(BaseOf(state)), m_iScreenWidth(screenWidth)
{
}

// Only the free style takes its colour and corners from the state. Presets use the fixed table and
// keep flat corners, whatever state.roundCorners says.
SStyleBase StyleResolver::BaseOf(const SStyleState &state)
{
    // Unpacks 0xRRGGBB: 0x585565 becomes 88, 85, 101.
    if (state.code == kFreeStyleCode)
        return {(state.color >> 16) & 0xFF, (state.color >> 8) & 0xFF, state.color & 0xFF, state.roundCorners};
    // A code no preset has (a hand-edited settings file) gets the default
    // style rather than no colours at all.
    const int code = state.code >= 0 && state.code < kPresetCount ? state.code : kDefaultStyleCode;
    const SPresetBase &preset = kPresetBases[code];
    return {preset.r, preset.g, preset.b, false};
}

// Among the presets only (191, 191, 191) reaches the limit; the other six average between 79 and
// 101 and count as dark.
bool StyleResolver::IsLight(const SStyleBase &base) { return ChannelAverage(base) >= 128; }

QString StyleResolver::Resolve(const QString &text) const
{
    QString result = ReplaceColorTokens(text, m_Base, eSTG_ALL);
    result = ReplaceFontTokens(result, m_State.fontSizeIndex, m_iScreenWidth);
    // The family name goes in last, so the earlier passes do not search its text for tokens.
    return result.replace(QLatin1String("STYLE_FONTFAMILY"), m_State.fontFamily);
}

// Works on a copy and handles only the groups whose bit is set. Tokens of the other groups stay in
// the text, so a later call can resolve them with a different base.
QString StyleResolver::ReplaceColorTokens(const QString &text, const SStyleBase &base, int groups)
{
    QString result = text;
    if (groups & eSTG_BACKGROUND)
        ReplaceColors(result, kBackground, base);
    if (groups & eSTG_BORDERCOLOR)
        ReplaceColors(result, kBorder, base);
    if (groups & eSTG_BOXCOLOR)
        ReplaceColors(result, kBox, base);
    if (groups & eSTG_PROGRESSBARTEXT)
        ReplaceColors(result, kProgressText, base);
    if (groups & eSTG_TEXTCOLOR)
        ReplaceColors(result, kText, base);
    if (groups & eSTG_SELECTCOLOR)
        ReplaceColors(result, kSelect, base);
    if (groups & eSTG_MAINCOLOR)
        ReplaceColors(result, kMain, base);
    if (groups & eSTG_RADII)
    {
        // Radii depend on the corner flag alone, not on the colour.
        for (const SRadiusToken &t : kRadii)
            result.replace(QLatin1String(t.name), QLatin1String(base.roundCorners ? t.round : t.flat));
    }
    return result;
}

QString StyleResolver::ReplaceFontTokens(const QString &text, int fontSizeIndex, int screenWidth)
{
    // An index outside the table leaves the size tokens unreplaced instead of picking a default.
    if (fontSizeIndex < 0 || fontSizeIndex >= static_cast<int>(std::size(kFontSizes)))
        return text;
    const SFontRow &row = kFontSizes[fontSizeIndex];
    // Index 1 gives the menu 14px on a 1920 pixel desktop and 17px from 3840 on.
    const int wide = screenWidth >= kWideDesktopWidth ? 1 : 0;
    QString result = text;
    result.replace(QLatin1String("STYLE_FONTSIZEMENU"), QLatin1String(row.menu[wide]));
    result.replace(QLatin1String("STYLE_FONTSIZETOOLTIP"), QLatin1String(row.tooltip[wide]));
    result.replace(QLatin1String("STYLE_FONTSIZEHEADLINE"), QLatin1String(row.headline[wide]));
    result.replace(QLatin1String("STYLE_FONTSIZESPINBOX"), QLatin1String(row.spinbox[wide]));
    return result;
}

SStyleEngineColors StyleResolver::EngineColorsOf(const SStyleBase &base)
{
    const bool light = IsLight(base);
    SStyleEngineColors colors;
    // The same factors as "STYLE_BACKGROUND+3", and the highlight below uses those of
    // "STYLE_MAINCOLOR". Changing one side alone would make engine-drawn buttons differ from
    // styled widgets.
    colors.button = PackedColor(base.r, base.g, base.b, light ? 0.83f : 0.55f);
    colors.buttonHighlight = PackedColor(base.r, base.g, base.b, light ? 1.0f : 0.8f);
    // The same colour as "STYLE_BACKGROUND".
    colors.background = PackedColor(base.r, base.g, base.b, light ? 0.8f : 0.4f);
    // Text colour and shade are the same for every style.
    colors.text = 0xFFFFFF;
    colors.shade = 0.09f;
    // The three greys depend only on light or dark, not on the hue of the base.
    colors.graph = light ? 0x5F5F5F : 0xAFAFAF;
    colors.midGrey = light ? 0x7F7F7F : 0x9F9F9F;
    colors.darkGrey = light ? 0x4F4F4F : 0x2F2F2F;
    return colors;
}
