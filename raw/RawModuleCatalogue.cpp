// The rows of the three catalogues, in list order (which is not item order:
// the two normalise sliders come before the lights and soft-contrast ones).
#include "raw/RawModuleCatalogue.h"

#include <QCoreApplication>

namespace
{
using D = SRawModuleData;

// One row of the slider table, held as plain numbers and string literals so that building the
// table needs no Qt string and no translator; both come into play when the catalogue is
// constructed. Rows are filled by position, not by field name. The four int columns from iMin to
// iMinImageSize stand side by side, and the six text columns do too, so two swapped entries still
// compile. A column added in the middle means editing every row.
struct SSliderRow
{
    // Identifies the item across the slider, spin box and check box tables together: 1 to 3 are
    // the colour spin boxes, 83 and 97 the check boxes, and no number occurs twice. The numbering
    // has gaps, since 4, 68 and 72 stand in none of the tables, so neither the highest number nor
    // a row count tells how many items there are. Look through all three tables before giving out
    // a new number.
    int iItem;
    // Names the float value of SRawModuleData that the slider stands for. No two slider rows name
    // the same one. The spin box rows draw on the same enum, so look in both tables before giving
    // a value to a new row, or two controls would stand for one value.
    D::EValueFloat eValue;
    // Lower end of the range, in whole steps counted in pUnit. It need not be 0 or the negative of
    // iMax: the quality slider starts at 1, the zoom at 500 and the temperature at 1000.
    int iMin;
    // Upper end of the range, above iMin in every row. Ranges need not be symmetric: -100 to 300,
    // as for clarity and microdetail, puts 0 a quarter of the way along, (0 + 100) / 400 = 0.25.
    // The black point runs from 0 to 50 and the white point from 50 to 100, so the two ranges meet
    // at 50 and the black point cannot be set above the white point.
    int iMax;
    // Lies within iMin to iMax in every row and has to stay there when a range is changed. It is 0
    // for most sliders but not for all: 5700 for the temperature, 3 for the quality, 1000 for the
    // zoom, and 100 for the white point, the colour intensity and the shadow, midtone and light
    // rows of clarity and microdetail. Code that takes 0 for "unchanged" would be wrong for these.
    int iDefault;
    // Handed to the value description as it stands, with no check or conversion here. Rows that
    // belong together carry the same number: clarity and its three tone rows have 500, microdetail
    // and its three have 50. Change such a group together, or a main slider and its tone rows
    // would follow different limits. Rows with -1 carry the same number that the spin box and
    // check box catalogues give to all their items.
    int iMinImageSize;
    // May hold characters beyond ASCII, such as the per mille and degree signs, and is therefore
    // read as UTF-8. An empty string, as for the quality and the EV slider, means that there is no
    // unit; a null pointer is not used in the table.
    const char *pUnit;     // never translated
    // Just the list of stops, in the form Qt style sheets use inside a gradient function; it is no
    // complete brush by itself. Positions rise from 0 to 1, left end to right end. Two stops very
    // close together make a hard edge instead of a blend: clarity holds one grey from 0 to 0.2 and
    // the next from 0.201 to 0.4, which gives five flat bands.
    const char *pGradient; // groove colour stops, never translated
    // German source text and at the same time the key for the translation. It does not identify a
    // row: "Schatten" is the title of items 30, 38, 42 and 52. As context and text are equal
    // there, these four share one translation and cannot be translated differently without a
    // change to the source text.
    const char *pTitle;
    // Caption of the iMin end. Some captions repeat the range as text: "-10 EV" belongs to an iMin
    // of -10 and "-180" to one of -180. Changing such a range means changing the caption as well,
    // and with it the key its translations are stored under.
    const char *pLeft;
    // Caption of the iMax end, with the same tie to the range: the fine EV slider ends at 100 %
    // and says "1 EV", so by its captions a full sweep of the fine slider from the middle equals
    // one step of the whole-number EV slider.
    const char *pRight;
    // Unlike the titles, this is a key and not a readable text. The tooltip's wording comes from
    // the translation, for German too; without a matching entry the lookup returns the key itself,
    // and that is what the user would see.
    const char *pToolTip;
};

// Row position and item number drift apart, so find an item by iItem and not by index. Counted
// from 0, item 30 is row 26, items 33 and 34 follow as rows 27 and 28, items 31 and 32 as rows 29
// and 30, and item 35 is row 31. Limits, default and groove colours of a row belong together: the
// temperature default lies at (5700 - 1000) / (14500 - 1000) = 0.35 of the range, close to the
// white stop at 0.33.
const SSliderRow kSliderRows[] = {
    {0, D::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, -1, "K",
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, D::eDENOISE_QUALITY, 1, 10, 3, 10, "",
     "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, D::eDENOISE_NOISE, 0, 1000, 0, 10, "‰",
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, D::eDENOISE_COLOR, 0, 100, 0, 50, "%",
     "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, D::eDENOISE_COLORCLOUDS, 0, 100, 0, 250, "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, D::eDENOISE_BANDING, 0, 100, 0, 500, "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, D::eDENOISE_SMOOTH, 0, 1000, 0, 50, "‰",
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, D::eDENOISE_HOTPIXEL, 0, 1000, 0, -1, "‰",
     "stop:0 #efefef, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, D::eDENOISE_SHARPEN, 0, 1000, 0, 10, "‰",
     "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, D::eCOLORBALANCE_CR, -100, 100, 0, -1, "%",
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, D::eCOLORBALANCE_MG, -100, 100, 0, -1, "%",
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, D::eCOLORBALANCE_YB, -100, 100, 0, -1, "%",
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, D::eCOLORBALANCE_WHITE, -100, 100, 0, -1, "%",
     "stop:0 #9f9f9f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, D::eCOLORBALANCE_WHITE_CR, -100, 100, 0, -1, "%",
     "stop:0 #7fdfdf, stop:1 #df7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, D::eCOLORBALANCE_WHITE_MG, -100, 100, 0, -1, "%",
     "stop:0 #df7fdf, stop:1 #7fdf7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, D::eCOLORBALANCE_WHITE_YB, -100, 100, 0, -1, "%",
     "stop:0 #dfdf7f, stop:1 #7f7fdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, D::eCOLORBALANCE_BLACK, -100, 100, 0, -1, "%",
     "stop:0 #000000, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, D::eCOLORBALANCE_BLACK_CR, -100, 100, 0, -1, "%",
     "stop:0 #1f5f5f, stop:1 #5f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, D::eCOLORBALANCE_BLACK_MG, -100, 100, 0, -1, "%",
     "stop:0 #5f1f5f, stop:1 #1f5f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, D::eCOLORBALANCE_BLACK_YB, -100, 100, 0, -1, "%",
     "stop:0 #5f5f1f, stop:1 #1f1f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, D::eEXPOSE_EV, -10, 10, 0, -1, "",
     "stop:0 #0f0f0f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV")},
    {25, D::eEXPOSE_EV_FINE, -100, 100, 0, -1, "%",
     "stop:0 #5f5f5f, stop:1 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, D::eEXPOSE_BRILLIANCE, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, D::eEXPOSE_GAMMA, -100, 100, 0, -1, "%",
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, D::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, -1, "%",
     "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, D::eEXPOSE_CONTRAST, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, D::eEXPOSE_SHADOWS, -100, 100, 0, -1, "%",
     "stop:0 #000000, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {33, D::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, -1, "%",
     "stop:0 #3f3f3f, stop:1 #000000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {34, D::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, -1, "%",
     "stop:0 #c0c0c0, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, D::eEXPOSE_LIGHTS, -100, 100, 0, -1, "%",
     "stop:0 #404040, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {32, D::eEXPOSE_SOFTCONTRAST, -100, 100, 0, 500, "%",
     "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weicher Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {35, D::eEXPOSE_BLACKPOINT, 0, 50, 0, -1, "%",
     "stop:0 #000000, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {36, D::eEXPOSE_WHITEPOINT, 50, 100, 100, -1, "%",
     "stop:0 #808080, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {37, D::eDETAIL_CLARITY, -100, 300, 0, 500, "%",
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {38, D::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, 500, "%",
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {39, D::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, 500, "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {40, D::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, 500, "%",
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {41, D::eDETAIL_MICRODETAIL, -100, 300, 0, 50, "%",
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {42, D::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, 50, "%",
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {43, D::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, 50, "%",
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {44, D::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, 50, "%",
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {45, D::eDETAIL_SOFTDETAIL, -100, 100, 0, 500, "%",
     "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiche Details"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "details"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Weiche Details")},
    {46, D::eCOLOR_CA_GREEN, -1000, 1000, 0, -1, "‰",
     "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {47, D::eCOLOR_CA_BLUE, -1000, 1000, 0, -1, "‰",
     "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {48, D::eCOLOR_CA_RED, -1000, 1000, 0, -1, "‰",
     "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {49, D::eCOLOR_ABERRATION, 0, 100, 0, 30, "%",
     "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {50, D::eCOLOR_DYNAMIC, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {51, D::eCOLOR_INTENSITY, -100, 300, 100, -1, "%",
     "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {52, D::eCOLOR_SHADOWS, -100, 100, 0, -1, "%",
     "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {53, D::eCOLOR_LIGHTS, -100, 100, 0, -1, "%",
     "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {54, D::eCOLOR_PASTELL, 0, 100, 0, -1, "%",
     "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Pastell"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Pastell")},
    {55, D::eCOLOR_BLEACHBYPASS, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Bleichen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Bleichen")},
    {56, D::eCOLOR_GAMMA_RED, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ef3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot")},
    {57, D::eCOLOR_GAMMA_GREEN, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #3fef3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün")},
    {58, D::eCOLOR_GAMMA_BLUE, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #3f3fef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau")},
    {59, D::eCOLOR_HUE, -180, 180, 0, -1, "°",
     "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel")},
    {60, D::ePALETTE_RED, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {61, D::ePALETTE_ORANGE, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff7f00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {62, D::ePALETTE_YELLOW, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ffff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {63, D::ePALETTE_GREEN, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {64, D::ePALETTE_CYAN, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #007fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {65, D::ePALETTE_BLUE, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {66, D::ePALETTE_PURPLE, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #7f00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {67, D::ePALETTE_MAGENTA, -100, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {69, D::eDISTORTION_VIGNETTE, -1000, 1000, 0, -1, "‰",
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {70, D::eDISTORTION_LENS, -1000, 1000, 0, -1, "‰",
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {71, D::eDISTORTION_ROTATE, -1200, 1200, 0, -1, "'",
     "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {73, D::eDISTORTION_VERTICAL, -1000, 1000, 0, -1, "‰",
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {74, D::eDISTORTION_HORIZONTAL, -1000, 1000, 0, -1, "‰",
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {75, D::eDISTORTION_ZOOM, 500, 1500, 1000, -1, "‰",
     "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {76, D::eDISTORTION_TRAPEZV, -1000, 1000, 0, -1, "‰",
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {77, D::eDISTORTION_TRAPEZH, -1000, 1000, 0, -1, "‰",
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {78, D::eDISTORTION_STRETCHH, -1000, 1000, 0, -1, "‰",
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {79, D::eDISTORTION_STRETCHV, -1000, 1000, 0, -1, "‰",
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {80, D::eDISTORTION_ASPECT, -1000, 1000, 0, -1, "‰",
     "stop:0 #7f7f7f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {81, D::eDISTORTION_SCROLLH, -1000, 1000, 0, -1, "‰",
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {82, D::eDISTORTION_SCROLLV, -1000, 1000, 0, -1, "‰",
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {84, D::eFX_FOG, 0, 100, 0, 250, "%",
     "stop:0 #8f8f8f, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {85, D::eFX_HIGHLIGHTS, 0, 100, 0, 20, "%",
     "stop:0 #dfdfdf, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {86, D::eFX_VEILINGGLARE, 0, 100, 0, 500, "%",
     "stop:0 #afafaf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Streulicht reduzieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Streulicht reduzieren")},
    {87, D::eFX_POLFILTER, 0, 100, 0, 500, "%",
     "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Polfilter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Polfilter")},
    {88, D::eFX_GAUSS_BLUR, 0, 100, 0, 50, "%",
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur")},
    {89, D::eFX_AURA, 0, 100, 0, 50, "%",
     "stop:0 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura")},
    {90, D::eFX_SEPIA, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #af976f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {91, D::eFX_GRAIN, 0, 100, 0, 20, "%",
     "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {92, D::eFX_FRACTALGRAIN, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Alterung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "alt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Alterung")},
    {93, D::eFX_ND_TOP, -100, 100, 0, -1, "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {94, D::eFX_ND_BOTTOM, -100, 100, 0, -1, "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {95, D::eFX_ND_LEFT, -100, 100, 0, -1, "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {96, D::eFX_ND_RIGHT, -100, 100, 0, -1, "%",
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
    {98, D::eCOLORFILTER_RED, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Rot")},
    {99, D::eCOLORFILTER_ORANGE, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff9f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Orange")},
    {100, D::eCOLORFILTER_YELLOW, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ffff2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb")},
    {101, D::eCOLORFILTER_YELLOGREEN, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #9fff2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb-Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb-Grün")},
    {102, D::eCOLORFILTER_GREEN, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #2fff2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Grün")},
    {103, D::eCOLORFILTER_CYAN, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #2fffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Cyan")},
    {104, D::eCOLORFILTER_BLUE, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #2f2fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Blau")},
    {105, D::eCOLORFILTER_PURPLE, 0, 100, 0, -1, "%",
     "stop:0 #7f7f7f, stop:1 #ff2fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Violett")},
};

// One of the white balance colour fields. The row holds just what differs between the fields;
// range, default, minimum image size and tooltip are the same for them and are set in the
// constructor of the catalogue.
struct SSpinBoxRow
{
    // Shares its number space with the slider and check box items. Numbers 1 to 3 fall in the gap
    // that the slider table leaves between the temperature, 0, and the quality, 5.
    int iItem;
    // Taken from the same enum as the slider values, so the colour is held as a float value
    // although the field offers whole numbers from 0 to 255.
    D::EValueFloat eValue;
    // Frame colour as "#rrggbb", put into the style sheet as it is. The three descriptions carry
    // neither a title nor a tooltip of their own, so the frame is what tells the fields apart. A
    // string that is no valid colour would still compile and show up as a wrong or missing frame
    // at run time.
    const char *pBorder;
};

// Red, green and blue in this order, which is also the order in the list. Number, value and frame
// colour must agree within a row, since nothing checks them against each other: exchanging two
// frame colours would label the green field as red.
const SSpinBoxRow kSpinBoxRows[] = {
    {1, D::eWHITEBALANCE_RED, "#bf2f2f"},
    {2, D::eWHITEBALANCE_GREEN, "#1f6f1f"},
    {3, D::eWHITEBALANCE_BLUE, "#3f3fdf"},
};

// One text for the three fields, so it stands outside the table. The macro leaves the literal as
// it is and marks it for the translation tools; the lookup happens later in the constructor. The
// context named here has to be the one passed there, otherwise the entry is not found and the key
// is shown.
const char *const kSpinBoxToolTip =
    QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe");

// One on/off item. It has no range, unit or groove, but a bool default and the extra number
// iFurther, which the other two row types lack. As with the sliders, the entries are matched to
// the fields by position.
struct SCheckBoxRow
{
    // Drawn from the number space shared with the other two tables; 83 and 97 are the numbers that
    // the slider table skips between 82 and 84 and between 96 and 98.
    int iItem;
    // Comes from the bool enum, not the float one used by sliders and spin boxes. The two are
    // separate types, so a float value entered here by mistake does not compile.
    D::EValueBool eValue;
    // State of the box before the user changes anything. The two rows differ: automatic fitting
    // starts switched on, the panorama mode switched off, so a reset may not simply clear every
    // box.
    bool bDefault;
    // Passed on to the description unchanged, 20 for item 83 and 15 for item 97. Nothing here
    // reads it or checks it against the item numbers.
    int iFurther;
    // Readable German source text, which serves as a usable fallback when no translation is found.
    const char *pTitle;
    // Key of the tooltip, on the same terms as for the sliders: the wording has to come from a
    // translation entry, otherwise the key appears in its place.
    const char *pToolTip;
};

// Holds the two bool items. Their context differs from that of the sliders, so a text moved over
// from the slider table needs a new translation entry even if its wording stays the same.
const SCheckBoxRow kCheckBoxRows[] = {
    {83, D::eDISTORTION_AUTOFIT, true, 20, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
    {97, D::ePANORAMA_MODE, false, 15, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
};

// Texts are translated once, into the language in effect when the dialog
// is built.
QString Translated(const char *context, const char *text) { return QCoreApplication::translate(context, text); }
} // namespace

// Turns each table row into one description and appends it, so a finished object holds the
// complete slider list and no separate fill step is needed. The texts are looked up here, which
// means that a translator must be installed before the object is created. An object built earlier
// keeps its texts, and after a language change a new one has to be built.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject *parent) : CRawModuleDescContainer(parent)
{
    // Goes through the table from top to bottom, and this is the step that makes the table order
    // the list order. Moving a row changes the place of its item but not its number, value or
    // limits. The rows are taken by reference, so none is copied.
    for (const SSliderRow &row : kSliderRows) {
        // Holds the part of a description that does not depend on the kind of control. Mind the
        // order: here the minimum image size comes second, while in the row it stands after the
        // default. Item 8 becomes (8, 250, eDENOISE_COLORCLOUDS). The first two arguments are both
        // ints, so exchanging them would compile and give item 250 a size of 8.
        const SRawModuleValueDesc<D::EValueFloat> value(row.iItem, row.iMinImageSize, row.eValue);
        // Has to match, letter for letter, the context in the QT_TRANSLATE_NOOP entries of the
        // slider table, because Qt finds a translation by context and source text together. It is
        // a plain string and does not follow a renamed class; with a different context the titles
        // would fall back to German and the tooltips to their keys.
        const char *context = "CRawModuleSliderDescContainer";
        // The argument order differs from the column order: title and captions come first, then
        // unit and groove, then the tooltip. All six are strings, so a mix-up compiles. The unit
        // is decoded as UTF-8 because the per mille sign takes three bytes there and would turn
        // into three wrong characters if read as Latin-1. The groove text is plain ASCII, for
        // which Latin-1 gives the same result. Neither goes through the translation, as units and
        // colour stops are the same in every language.
        Append(SRawModuleSliderDesc(value, row.iMin, row.iMax, row.iDefault, Translated(context, row.pTitle),
                                    Translated(context, row.pLeft), Translated(context, row.pRight),
                                    QString::fromUtf8(row.pUnit), QString::fromLatin1(row.pGradient),
                                    Translated(context, row.pToolTip)));
    }
}

// Builds the descriptions of the three colour fields in the same way as the slider catalogue, but
// fills them field by field, since most entries are constants and not table columns.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject *parent) : CRawModuleDescContainer(parent)
{
    // Appends red, green and blue in table order, so the list position of a field is its item
    // number minus 1: item 3, blue, is entry 2 counted from 0.
    for (const SSpinBoxRow &row : kSpinBoxRows) {
        // Created anew for each row, so nothing set for one field can carry over to the next. A
        // member added to the description has to be set below as well, unless it brings its own
        // default value.
        SRawModuleSpinBoxDesc desc;
        // The number that sets this description apart from those of the other two catalogues, so
        // it must come from the row and not from a loop counter, which would start at 0, the
        // number of the temperature slider.
        desc.iItem = row.iItem;
        // Ties the field to its colour channel. The frame colour set further down must come from
        // the same row, or the field would show one channel and change another.
        desc.eValue = row.eValue;
        // The same for the three fields, so it is no table column. The temperature slider, which
        // is also a white balance control, has -1 in its row too.
        desc.iMinImageSize = -1;
        // With the maximum of 255 this gives the usual 8-bit scale of a colour channel. A new
        // limit applies to all three fields, as the row has no column for it.
        desc.iMin = 0;
        desc.iMax = 255;
        // Equal to the maximum for all three, so the untouched fields form the neutral triple 255,
        // 255, 255 and none of the channels stands out. Lowering iMax alone would leave the
        // default outside the range.
        desc.iDefault = 255;
        // Fills the one place marker with the frame colour; for item 1 the result ends in
        // "border-color: #bf2f2f; }". The selector limits the rule to spin boxes, so other widgets
        // the sheet might reach keep their look. A literal percent sign followed by a digit must
        // not be added to this text, as arg would take it for a place marker.
        desc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                 .arg(QLatin1String(row.pBorder));
        // Looked up once per field although the text is the same, so each description holds its
        // own complete set of texts. The context is the one named at the tooltip constant and has
        // to be changed together with it.
        desc.strToolTip = Translated("CRawModuleSpinBoxDescContainer", kSpinBoxToolTip);
        // Comes last because the description is handed over as it stands at this moment; the local
        // object ends with the loop pass, and nothing set on it afterwards could be relied on to
        // reach the list.
        Append(desc);
    }
}

// Builds the descriptions of the on/off items. It works like the spin box catalogue, but the
// default and the title come from the row, since the two boxes differ in them.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject *parent) : CRawModuleDescContainer(parent)
{
    // Two passes: automatic fitting first, then the panorama mode. A further box needs just one
    // more row, provided its number is free in all three tables.
    for (const SCheckBoxRow &row : kCheckBoxRows) {
        // A fresh description per pass, so the default of true from the first row cannot leak into
        // the second.
        SRawModuleCheckBoxDesc desc;
        // Found in neither of the other catalogues, so a search for item 83 or 97 has to include
        // this one.
        desc.iItem = row.iItem;
        // Refers to the bool values of the data, so it must not be used to look up one of the
        // float values: equal enum numbers in the two enums would mean different settings.
        desc.eValue = row.eValue;
        // A constant here as in the spin box catalogue. If one box were to need its own minimum
        // size, the row type would need a column for it, as the slider rows have.
        desc.iMinImageSize = -1;
        // Taken from the row because the boxes start in different states: true for item 83, false
        // for item 97.
        desc.bDefault = row.bDefault;
        // Set in this catalogue alone. It is copied without a check, so a wrong number in the
        // table would first show where the description is used.
        desc.iFurther = row.iFurther;
        // The context is written out in both lookups of this loop and again in the table entries;
        // all of them must be changed together, or title and tooltip would be searched for under
        // different contexts.
        desc.strTitle = Translated("CRawModuleCheckBoxDescContainer", row.pTitle);
        // Uses the tooltip key of the row, as each box has its own explanation, unlike the spin
        // boxes with their shared text.
        desc.strToolTip = Translated("CRawModuleCheckBoxDescContainer", row.pToolTip);
        // Follows all the assignments, so no half-filled description gets into the list.
        Append(desc);
    }
}

// Reads none of the tables above and appends nothing, unlike the three catalogues; the body is
// empty and the parent goes straight to QObject. With a parent, the object is deleted together
// with it. With a null parent, whoever created the object has to delete it.
CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent) : QObject(parent) {}
