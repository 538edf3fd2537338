/*
 * Holds the built-in presets as compact tables and turns them into full records. For each group a
 * column array names control items, each row gives one value per column, and an optional list adds
 * values shared by the group's presets. BuildGroupPresets walks the tables and passes the values
 * through SetPresetValue or SetPresetBool, which look the item up in the module's catalogue to
 * learn where it is stored; without a module they write nothing. The remaining functions wrap a
 * menu entry's number in a QVariant of its own type and find it again in a combo box. Lists are
 * filled by appending, so a build belongs once on a fresh object.
 */
#include "raw/RawModuleGroupPresets.h"

#include "raw/RawModule.h"
#include "raw/RawModuleCatalogue.h"

#include <QComboBox>
#include <QCoreApplication>

namespace
{
// A value every preset of a group shares, in control units; a switch is a
// check box item.
struct SItemValue
{
    // The catalogue's item number. A switch is sought among the check boxes, anything else among
    // the sliders and then the spin boxes.
    int iItem;
    // For a switch, any value but 0 means on.
    int iValue;
    // Left out for numeric items. {83, 1, true} is the one entry that sets it.
    bool bSwitch = false;
};

// One menu row: a key with one value per column of its group, or a
// separator (no key).
struct SPresetRow
{
    // Serves as lookup key and as fallback name: translate() gives it back unchanged when no
    // translation is found. Rewording a key therefore cuts it off from its translations.
    const char *pKey;
    // Sized for the widest group, eGRP_FX with 13 columns. Values not written are zero, and only
    // the first iColumnCount are read. A wider column array needs this bound raised too, or the
    // build loop would read past the row.
    int aValues[13];
};

// eGRP_WHITEBALANCE: eWHITEBALANCE_TEMPERATURE, eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE
const int kColumns0[] = {0, 1, 2, 3};
// Each value goes to the item at the same index of kColumns0: {5700, 255, 247, 247} gives item 0
// the value 5700, item 1 255, and items 2 and 3 247. The first four rows vary the temperature and
// hold the channels at 255; the last six hold it at 5700 and vary the channels. Items 1 to 3 stand
// in no layout list, but presets address the catalogue directly, so they can be set all the same.
const SPresetRow kRows0[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE warm"), {8000, 255, 255, 255}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE sehr warm"), {13000, 255, 255, 255}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE kühl"), {4000, 255, 255, 255}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE sehr kühl"), {2000, 255, 255, 255}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren"), {5700, 255, 247, 247}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren"), {5700, 255, 247, 240}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren"), {5700, 255, 255, 240}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren"), {5700, 247, 255, 247}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren"), {5700, 240, 255, 255}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren"), {5700, 247, 247, 255}},
};

// eGRP_DENOISE: eDENOISE_QUALITY, eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_SMOOTH, eDENOISE_HOTPIXEL, eDENOISE_SHARPEN
const int kColumns1[] = {5, 6, 7, 8, 10, 11, 12};
// Item 9 has one value for the whole group and so is kept out of the columns. kColumns1 skips it,
// which shifts what follows: the fifth value of a row belongs to item 10, not 9.
const SItemValue kCommon1[] = {{9, 0}};
// The first value, item 5, is written out in each preset and runs from 3 to 8; the other columns
// hold 0 where a preset leaves them out. The hot-pixel row has its 550 in sixth place, which
// kColumns1 maps to item 11.
const SPresetRow kRows1[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE sehr leicht entrauschen"), {3, 60, 10, 5, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht entrauschen"), {3, 110, 15, 10, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark entrauschen"), {4, 155, 25, 20, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stärker entrauschen"), {5, 230, 35, 30, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE sehr stark entrauschen"), {6, 310, 50, 40, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE nur Farbe entrauschen"), {3, 0, 85, 70, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE Hotpixel reduzieren"), {3, 0, 0, 0, 0, 550, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht schärfen"), {3, 0, 0, 0, 0, 0, 300}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark schärfen"), {5, 0, 0, 0, 0, 0, 550}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE intensiv schärfen"), {8, 0, 0, 0, 0, 0, 800}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht glätten"), {3, 0, 0, 0, 200, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark glätten"), {3, 0, 0, 0, 500, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE intensiv glätten"), {3, 0, 0, 0, 850, 0, 0}},
};

// eGRP_COLORBALANCE: eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE, eCOLORBALANCE_WHITE_CR, eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB, eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR, eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB
const int kColumns2[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// The columns cover items 13 to 23 without a gap, so the item is the index plus 13 and no common
// list is needed. In cross color 1 the values at index 3, 4 and 5 (-10, -80, -10) go to items 16,
// 17 and 18, those at 7, 8 and 9 (20, 80, 10) to items 20, 21 and 22. The compressing and contrast
// rows mirror each other: -25 and 20 against 25 and -20.
const SPresetRow kRows2[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE roter Farbton"), {20, -5, -10, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE grüner Farbton"), {-10, 20, -5, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE blauer Farbton"), {-10, -5, 20, 0, 0, 0, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 1"), {0, 0, 0, -10, -80, -10, 0, 20, 80, 10, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 2"), {0, 0, 0, 0, -10, -90, 0, 20, 0, 75, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 3"), {0, 0, 0, -10, 0, 0, -70, 20, 0, 0, 95}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE komprimiert"), {0, 0, 0, -25, 0, 0, 0, 20, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE stark komprimiert"), {0, 0, 0, -60, 0, 0, 0, 45, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE kontrast"), {0, 0, 0, 25, 0, 0, 0, -20, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE hoher kontrast"), {0, 0, 0, 60, 0, 0, 0, -45, 0, 0, 0}},
};

// eGRP_EXPOSE: eEXPOSE_EV_FINE, eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_SOFTCONTRAST, eEXPOSE_SHADOWS, eEXPOSE_LIGHTS, eEXPOSE_BALANCE_SHADOWS, eEXPOSE_BALANCE_LIGHTS
const int kColumns3[] = {25, 26, 27, 28, 32, 30, 31, 33, 34};
// Items that no exposure row varies. They are listed even where the value is 0, because a preset
// starts from the dialog's defaults and those may hold something else. Item 36 is held at 100.
const SItemValue kCommon3[] = {{24, 0}, {29, 0}, {35, 0}, {36, 100}};
// kColumns3 isn't in number order: item 32 stands in fifth place, ahead of 30 and 31. The dramatic
// row {0, 45, 0, 65, 50, ...} thus sets item 26 to 45, item 28 to 65 and item 32 to 50. Only the
// index ties a value to its item, so moving a column means moving the value in every row.
const SPresetRow kRows3[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE brillant"), {0, 35, -10, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE dramatisch"), {0, 45, 0, 65, 50, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE hell"), {20, 0, 0, 50, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE sehr hell"), {35, 0, 0, 80, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE dunkel"), {0, 0, -10, -80, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE sehr dunkel"), {0, 0, -25, -95, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Spitzlichter reduzieren"), {0, 0, 0, 10, 0, 0, -35, 0, 30}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren"), {0, 0, 0, 25, 0, 0, -80, 0, 50}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Schatten aufhellen"), {0, 0, 0, 0, 0, 25, 0, 30, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Schatten stark aufhellen"), {0, 0, 0, 0, 0, 60, 0, 50, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE bleichen"), {0, 0, 20, 0, 0, -90, 40, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE normalisieren"), {0, 0, 0, 0, 0, 0, 0, 40, 40}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE stark normalisieren"), {0, 0, 0, 0, 0, 0, 0, 95, 95}},
};

// eGRP_DETAIL: eDETAIL_CLARITY, eDETAIL_MICRODETAIL, eDETAIL_SOFTDETAIL
const int kColumns4[] = {37, 41, 45};
// The three items that follow each of the columns 37 and 41. They stay at 100 whatever strength
// the row gives.
const SItemValue kCommon4[] = {{38, 100}, {39, 100}, {40, 100}, {42, 100}, {43, 100}, {44, 100}};
// One value per headline of the group: items 37, 41 and 45. The strongly reducing row {-95, -100,
// 0} sets 37 to -95 and 41 to -100 and puts 45 at 0, so an earlier soft-detail default doesn't
// linger.
const SPresetRow kRows4[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details erhöhen"), {85, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details stark erhöhen"), {170, 50, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details reduzieren"), {-60, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details stark reduzieren"), {-95, -100, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails verstärken"), {0, 160, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL intensive Mikrodetails"), {20, 210, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails reduzieren"), {0, -60, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren"), {-10, -95, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL weiche Details"), {0, 0, 50}},
};

// eGRP_COLORFILTER: eCOLORFILTER_RED, eCOLORFILTER_ORANGE, eCOLORFILTER_YELLOW, eCOLORFILTER_YELLOGREEN, eCOLORFILTER_GREEN, eCOLORFILTER_CYAN, eCOLORFILTER_BLUE, eCOLORFILTER_PURPLE
const int kColumns5[] = {98, 99, 100, 101, 102, 103, 104, 105};
// The item is the index plus 98. Eleven of the twelve rows raise a single item; the orange-yellow
// one gives 30 each to items 99 and 100. There is no separator, so the presets take positions 0 to
// 11 without a gap.
const SPresetRow kRows5[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Rotfilter (gering)"), {35, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Rotfilter (stark)"), {75, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Orangefilter"), {0, 60, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Orange-Gelbfilter"), {0, 30, 30, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelbfilter"), {0, 0, 60, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)"), {0, 0, 0, 30, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)"), {0, 0, 0, 70, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Grünfilter"), {0, 0, 0, 0, 60, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Türkisfilter"), {0, 0, 0, 0, 0, 60, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Blaufilter (leicht)"), {0, 0, 0, 0, 0, 0, 40, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Blaufilter (stark)"), {0, 0, 0, 0, 0, 0, 75, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Violettfilter"), {0, 0, 0, 0, 0, 0, 0, 60}},
};

// eGRP_COLOR: eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION, eCOLOR_DYNAMIC, eCOLOR_INTENSITY, eCOLOR_PASTELL, eCOLOR_BLEACHBYPASS, eCOLOR_GAMMA_RED, eCOLOR_GAMMA_GREEN, eCOLOR_GAMMA_BLUE
const int kColumns6[] = {46, 47, 48, 49, 50, 51, 54, 55, 56, 57, 58};
// Items 52 and 53 would sit between the columns 51 and 54, so index 6 of a row means item 54, not
// 52.
const SItemValue kCommon6[] = {{52, 0}, {53, 0}, {59, 0}};
// The sixth value, item 51, has its resting point at 100, not 0: the strengthening rows use 105
// and 110, the reducing ones 95 and 90, and the others write 100. A new row has to spell it out,
// since an omitted value becomes 0. The last three rows put 340 into item 46, 47 or 48, each with
// 10 in item 49.
const SPresetRow kRows6[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe etwas verstärken"), {0, 0, 0, 0, 25, 105, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe deutlich verstärken"), {0, 0, 0, 0, 75, 110, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe etwas reduzieren"), {0, 0, 0, 0, -45, 95, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe deutlich reduzieren"), {0, 0, 0, 0, -75, 90, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Sommerlich"), {0, 0, 0, 0, 0, 100, 0, 0, 80, 40, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Winterlich"), {0, 0, 0, 0, -40, 100, 0, 10, 0, 40, 80}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Pastell"), {0, 0, 0, 0, 0, 100, 50, 25, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR CA leicht reduzieren"), {0, 0, 0, 25, 0, 100, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR CA stark reduzieren"), {0, 0, 0, 60, 0, 100, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Magenta-Grün"), {340, 0, 0, 10, 0, 100, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Gelb-Blau"), {0, 340, 0, 10, 0, 100, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Cyan-Red"), {0, 0, 340, 10, 0, 100, 0, 0, 0, 0, 0}},
};

// eGRP_PALETTE: ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN, ePALETTE_BLUE, ePALETTE_PURPLE, ePALETTE_MAGENTA
const int kColumns7[] = {60, 61, 62, 63, 64, 65, 66, 67};
// The item is the index plus 60, and values of both signs occur. The warm row sets items 60 to 63
// to 75, 60, 35 and 5, items 64 to 66 to -5, -15 and -10, and item 67 to 15.
const SPresetRow kRows7[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE Organisch"), {5, 15, 35, 45, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE intensives Grün"), {0, 0, 30, 95, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE intensives Himmelblau"), {0, 0, 0, 0, 35, 75, 5, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE tiefes Rot"), {80, 65, 25, 0, 0, 0, 0, 20}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE warme Farbtöne"), {75, 60, 35, 5, -5, -15, -10, 15}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE frische Farbtöne"), {-40, -35, -25, -10, 25, 45, 10, -25}},
};

// eGRP_DISTORTION: eDISTORTION_LENS, eDISTORTION_VIGNETTE, eDISTORTION_ZOOM, eDISTORTION_TRAPEZV, eDISTORTION_TRAPEZH, eDISTORTION_ASPECT
const int kColumns8[] = {70, 69, 75, 76, 77, 80};
// Item 71 belongs to the custom control 72 and is set here by its own number. Item 83 is turned on
// in each distortion preset: its flag leads to SetPresetBool, where 1 becomes true.
const SItemValue kCommon8[] = {{71, 0}, {73, 0}, {74, 0}, {78, 0}, {79, 0}, {81, 0}, {82, 0}, {83, 1, true}};
// The third value, item 75, is 1000 unless the row shrinks the picture, with 900 for 10% and 800
// for 20%; new rows must write it, as a missing value counts as 0. Item 80 uses the same steps
// around 0: 100 for 10% wider, -100 for 10% narrower. With 20 rows, four of them separators, this
// is the longest list; it has to stay within the 32 positions that EGroupPreset can number.
const SPresetRow kRows8[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht aufhellen"), {0, 400, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht stark aufhellen"), {0, 750, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht abdunkeln"), {0, -400, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln"), {0, -750, 1000, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen"), {-200, 0, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen"), {-450, 0, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen"), {200, 0, 1000, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen"), {450, 0, 1000, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern"), {0, 0, 900, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern"), {0, 0, 800, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION 10% breiter"), {0, 0, 1000, 0, 0, 100}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION 10% schmaler"), {0, 0, 1000, 0, 0, -100}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach hinten kippen"), {0, 0, 1000, 0, 200, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach vorne kippen"), {0, 0, 1000, 0, -200, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach links kippen"), {0, 0, 1000, 200, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach rechts kippen"), {0, 0, 1000, -200, 0, 0}},
};

// eGRP_FX: eFX_FOG, eFX_HIGHLIGHTS, eFX_VEILINGGLARE, eFX_POLFILTER, eFX_GAUSS_BLUR, eFX_AURA, eFX_SEPIA, eFX_GRAIN, eFX_FRACTALGRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT, eFX_ND_RIGHT
const int kColumns9[] = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96};
// The one table that uses all 13 values. The item is the index plus 84, so the weak graduated
// filter's -15 at index 9 lands on item 93, and the four closing tens of the very old photo on
// items 93 to 96.
const SPresetRow kRows9[] = {
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst leicht reduzieren"), {15, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst stark reduzieren"), {45, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst intensiv reduzieren"), {75, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX schwacher Polfilter"), {0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX starker Polfilter"), {0, 0, 0, 55, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Altes Foto"), {0, 0, 0, 0, 0, 0, 15, 5, 30, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX sehr altes Foto"), {0, 0, 0, 0, 0, 0, 40, 25, 60, 10, 10, 10, 10}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX leuchtend"), {0, 0, 30, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX intensiv leuchtend"), {0, 0, 65, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX weich"), {0, 0, 20, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX sehr weich"), {0, 0, 50, 0, 45, 0, 0, 0, 0, 0, 0, 0, 0}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX schwacher ND Verlaufsfilter"), {0, 0, 0, 0, 0, 0, 0, 0, 0, -15, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX starker ND Verlaufsfilter"), {0, 0, 0, 0, 0, 0, 0, 0, 0, -35, 0, 0, 0}},
};
// The pointers refer to the static arrays above and own nothing. Counts are stored beside them
// because an array's size is lost once it is held as a pointer.
struct SPresetTable
{
    int iGroup;
    const int *pColumns;
    int iColumnCount;
    const SItemValue *pCommon;
    // 0 goes with a null pCommon, so the loop over the common values never touches the pointer.
    int iCommonCount;
    const SPresetRow *pRows;
    // Includes the separator rows.
    int iRowCount;
};

// Takes the arrays by reference so that the compiler deduces the counts; a row added to a table
// needs no number changed by hand. White balance yields {0, kColumns0, 4, nullptr, 0, kRows0, 11}.
template <size_t C, size_t R>
constexpr SPresetTable Table(int group, const int (&columns)[C], const SPresetRow (&rows)[R])
{
    return {group, columns, int(C), nullptr, 0, rows, int(R)};
}

// Chosen when a common list is passed as well. Denoise yields 7 columns, 1 common value and 16
// rows.
template <size_t C, size_t N, size_t R>
constexpr SPresetTable Table(int group, const int (&columns)[C], const SItemValue (&common)[N],
                             const SPresetRow (&rows)[R])
{
    return {group, columns, int(C), common, int(N), rows, int(R)};
}

using G = CRawModuleGroupData;

// Each table names its group, so their order here doesn't affect the lists; the order of rows
// within a table does. eGRP_GENERAL has no table and gets no presets.
const SPresetTable kTables[] = {
    Table(G::eGRP_WHITEBALANCE, kColumns0, kRows0),
    Table(G::eGRP_DENOISE, kColumns1, kCommon1, kRows1),
    Table(G::eGRP_COLORBALANCE, kColumns2, kRows2),
    Table(G::eGRP_EXPOSE, kColumns3, kCommon3, kRows3),
    Table(G::eGRP_DETAIL, kColumns4, kCommon4, kRows4),
    Table(G::eGRP_COLORFILTER, kColumns5, kRows5),
    Table(G::eGRP_COLOR, kColumns6, kCommon6, kRows6),
    Table(G::eGRP_PALETTE, kColumns7, kRows7),
    Table(G::eGRP_DISTORTION, kColumns8, kCommon8, kRows8),
    Table(G::eGRP_FX, kColumns9, kRows9),
};

// Null when the group data was created without a module, so callers have to test the result before
// they use it.
const CRawModuleValueContainer *Catalogue(const CRawModuleGroupData &groups)
{
    return groups.Module() ? &groups.Module()->Values() : nullptr;
}

// Needs only Count() and At() from the container, which lets sliders and spin boxes share it. It
// scans from the front and returns the first match as a pointer into the container, or null when
// the item isn't there.
template <typename Container> const SRawModuleValueFloatDesc *FindFloatDesc(const Container &container, int item)
{
    for (int i = 0; i < container.Count(); ++i)
        if (container.At(i).iItem == item)
            return &container.At(i);
    return nullptr;
}

// Meta type ids are handed out at run time, so the id can't be a compile-time constant. Writer and
// readers both fetch it here and therefore compare the same number.
int GroupPresetTypeId()
{
    // Registered on first use under the name the menus' item data carry.
    static const int id = qRegisterMetaType<CRawModuleGroupData::EGroupPreset>("CRawModuleGroupData::EGroupPreset");
    return id;
}
} // namespace

// Works table by table and row by row, so on empty lists a preset's position equals its row
// number, separators included. A second call would append everything again. Afterwards eGRP_FX,
// the group of the last table, is still the current one.
void BuildGroupPresets(CRawModuleGroupData &groups)
{
    for (const SPresetTable &table : kTables) {
        // AddSeparator and AddPreset take no group and append to the one chosen here, so this has
        // to come before the rows.
        groups.SetCurrentGroup(table.iGroup);
        for (int r = 0; r < table.iRowCount; ++r) {
            const SPresetRow &row = table.pRows[r];
            // Tested before the row is used further, as a separator has no key to translate and no
            // values to store.
            if (!row.pKey) {
                groups.AddSeparator();
                continue;
            }
            // Every preset starts from the dialog's defaults and sets every
            // value of its own group.
            SRawModuleGroupPreset preset = groups.NewPreset(QCoreApplication::translate("CRawModuleGroupData", row.pKey));
            // The results are not looked at: an item the catalogue doesn't know is passed over,
            // and without a module the preset still joins the list with its name and a reset
            // record.
            for (int c = 0; c < table.iColumnCount; ++c)
                SetPresetValue(groups, preset, table.pColumns[c], row.aValues[c]);
            // Runs after the columns, so an item named in both would end up with the common value;
            // the tables keep the two sets apart.
            for (int c = 0; c < table.iCommonCount; ++c) {
                const SItemValue &common = table.pCommon[c];
                // Check boxes have a container of their own and are stored as bool, so the flag
                // picks the setter.
                if (common.bSwitch)
                    SetPresetBool(groups, preset, common.iItem, common.iValue != 0);
                else
                    SetPresetValue(groups, preset, common.iItem, common.iValue);
            }
            // The list takes a copy, so the record must be complete by now.
            groups.AddPreset(preset);
        }
    }
}

// Finds the item's descriptor, lets it normalise the number from control units, and stores the
// result under the descriptor's eValue; the warm white balance arrives as item 0 with 8000. False
// means there is no module, or no slider or spin box with that number, and the preset is then
// unchanged.
bool SetPresetValue(const CRawModuleGroupData &groups, SRawModuleGroupPreset &preset, int item, int value)
{
    const CRawModuleValueContainer *catalogue = Catalogue(groups);
    if (!catalogue)
        return false;
    // Spin boxes are searched only when no slider matches, so a number found in both would resolve
    // to the slider.
    const SRawModuleValueFloatDesc *desc = FindFloatDesc(catalogue->Sliders(), item);
    if (!desc)
        desc = FindFloatDesc(catalogue->SpinBoxes(), item);
    if (!desc)
        return false;
    // A descriptor without a storage slot writes nothing, yet the item exists.
    preset.sData.SetFloat(desc->eValue, desc->Normalise(value));
    return true;
}

// Counterpart of SetPresetValue for check boxes: nothing is scaled, the flag is stored as given.
// It searches the check boxes alone and leaves the preset unchanged when it returns false.
bool SetPresetBool(const CRawModuleGroupData &groups, SRawModuleGroupPreset &preset, int item, bool on)
{
    const CRawModuleValueContainer *catalogue = Catalogue(groups);
    if (!catalogue)
        return false;
    const CRawModuleCheckBoxDescContainer &checkBoxes = catalogue->CheckBoxes();
    for (int i = 0; i < checkBoxes.Count(); ++i) {
        if (checkBoxes.At(i).iItem == item) {
            preset.sData.SetBool(checkBoxes.At(i).eValue, on);
            return true;
        }
    }
    return false;
}

// Stores the number under the registered enum type, so eGROUPPRESET_USER becomes a variant that
// holds 33 yet is distinct from the int 33. QVariant copies the value from the address, so
// pointing it at the parameter is enough.
QVariant GroupPresetToVariant(CRawModuleGroupData::EGroupPreset preset)
{
    return QVariant(QMetaType(GroupPresetTypeId()), &preset);
}

// Reverses GroupPresetToVariant. Other types, an empty variant included, yield 0, which is also
// the number of the first preset; a caller who must tell the two apart checks the type first, as
// FindGroupPresetIndex does.
CRawModuleGroupData::EGroupPreset GroupPresetFromVariant(const QVariant &variant)
{
    // Compared by type id: QVariant would happily convert a plain int.
    if (variant.metaType().id() != GroupPresetTypeId())
        return CRawModuleGroupData::EGroupPreset(0);
    // The cast relies on the type check above: constData() is untyped and points at the stored
    // enum value only if the ids match.
    return *static_cast<const CRawModuleGroupData::EGroupPreset *>(variant.constData());
}

// Returns the row in the box, not the preset's number; the two differ as soon as other entries
// stand ahead. The first match wins, and -1 stands for no match or no box.
int FindGroupPresetIndex(const QComboBox *box, CRawModuleGroupData::EGroupPreset preset)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        // The type is compared before the value because foreign data reads as 0: a search for
        // preset 0 would otherwise stop at an entry that carries a plain int.
        if (data.isValid() && data.metaType().id() == GroupPresetTypeId() && GroupPresetFromVariant(data) == preset)
            return i;
    }
    return -1;
}
