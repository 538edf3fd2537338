// Style sheets are written with tokens ("#STYLE_BACKGROUND+2",
// "STYLE_BORDERRADIUS", "STYLE_FONTSIZEMENU") where the current style's
// colours, radii and font sizes belong. These functions resolve them for a
// given base colour; the main window owns which style is current.
#pragma once

#include <QString>

// Token groups of ReplaceStyleColorTokens.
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

// Six lowercase hex digits of (r, g, b) x factor, each channel computed in
// single precision, truncated and limited to 0..255.
QString ColorToHexString(int r, int g, int b, float factor);
// The same channels as "r,g,b".
QString ColorToRgbString(int r, int g, int b, float factor);

// Replaces the colour and radius tokens of the chosen groups for the base
// colour (r, g, b) and the corner flag. A base whose channel average is 128
// or more takes the light factors. Suffixed tokens are replaced before the
// bare token that is their prefix. The engine group publishes the interface
// colours the engine draws with (MP_UI_SetBackgroundColor and friends).
QString ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners, int groups);

// Replaces the four font-size tokens for index 0..4 (any other index leaves
// them) with the pixel sizes for the desktop width.
QString ReplaceStyleFontTokens(const QString &text, int fontSizeIndex, int screenWidth);
