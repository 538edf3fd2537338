// The protection-mask list shared by every protect combo of the program
// (film grain, virtual detail, the optimizer, the RAW module's protect
// effect), so all of them offer the same masks, icons and order, in this
// dock's translation context. Item data is the mask kind of the engine's
// mask builder; 0 builds no mask.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QComboBox>
#include <QIcon>
#include <QString>

#include <iterator>

namespace
{
// One row of the list; a null key is a separator (no text, data or icon,
// not selectable).
struct SProtectMaskRow
{
    // German source text as the marker macro leaves it: QT_TRANSLATE_NOOP only makes the string
    // visible to Qt's extraction tool and yields the literal unchanged, so the table can be built
    // at compile time. The lookup happens in fillSharpenProtectComboBox(), whose tr() searches
    // under the class name; the context in each row must therefore be spelled exactly like the
    // class, or the German text is shown untranslated. tr() decodes the key as UTF-8, which the
    // umlauts depend on.
    const char *key;
    // Converted with fromLatin1() when the combo is filled, so names must stay within Latin-1;
    // those in the table are plain ASCII. Null in separator rows, which are skipped before the
    // name is read.
    const char *icon; // theme icon name
    // Becomes the item's user data and is independent of the row's position: row 6 ("nur Hauttöne
    // zulassen") carries 20, row 8 (light sky protection) carries 4. Code that wants the mask has
    // to read the item data, not the index.
    int kind;
};
// Copied into the table wherever a dividing line is wanted. Its kind 0 is only filler and does not
// mean the "None" mask: counting and filling both decide by the null key and never look at the
// kind of such a row. It has to be constexpr because the constexpr table below is initialised from
// it.
constexpr SProtectMaskRow kMaskSeparator{nullptr, nullptr, 0};

// Projects store the dock's protect combos by row position, separators
// counted: the order is a stored format. The rows group the masks by region
// (skin, sky, organic green, smooth areas, details, colours, grey tones,
// tonal ranges, centre, borders, image edges, then pairs of regions); the
// kinds are not in row order.
constexpr SProtectMaskRow kProtectMasks[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: None"), "SharpenProtectMaskNone", 0},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne leicht schützen"), "SharpenProtectMaskSkin1",
     1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne schützen"), "SharpenProtectMaskSkin2", 2},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne intensiv schützen"), "SharpenProtectMaskSkin3",
     3},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur Hauttöne zulassen"), "SharpenProtectMaskAllowSkin1",
     20},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel leicht schützen"),
     "SharpenProtectMaskSky1", 4},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel schützen"), "SharpenProtectMaskSky2", 5},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel intensiv schützen"),
     "SharpenProtectMaskSky3", 6},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur blauen Himmel zulassen"),
     "SharpenProtectMaskAllowSky1", 21},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün leicht schützen"),
     "SharpenProtectMaskOrganic1", 17},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün schützen"),
     "SharpenProtectMaskOrganic2", 18},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün intensiv schützen"),
     "SharpenProtectMaskOrganic3", 19},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur organisches Grün zulassen"),
     "SharpenProtectMaskAllowOrganic1", 22},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 25% Glatte B. minimal"), "SharpenProtectMaskSoft_25",
     103},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 50% Glatte B. minimal"), "SharpenProtectMaskSoft_50",
     104},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 75% Glatte B. minimal"), "SharpenProtectMaskSoft_75",
     105},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche minimal schützen"),
     "SharpenProtectMaskSoft0", 101},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche leicht schützen"),
     "SharpenProtectMaskSoft1", 7},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche schützen"), "SharpenProtectMaskSoft2",
     8},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche stark schützen"),
     "SharpenProtectMaskSoft3", 9},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche intensiv schützen"),
     "SharpenProtectMaskSoft4", 102},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details leicht schützen"), "SharpenProtectMaskDetail1",
     10},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details schützen"), "SharpenProtectMaskDetail2", 11},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details stark schützen"), "SharpenProtectMaskDetail3",
     12},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben leicht schützen"),
     "SharpenProtectMaskSaturation1", 23},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben schützen"), "SharpenProtectMaskSaturation2", 24},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben intensiv schützen"),
     "SharpenProtectMaskSaturation3", 25},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne leicht schützen"), "SharpenProtectMaskGrey1",
     26},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne schützen"), "SharpenProtectMaskGrey2", 27},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne intensiv schützen"), "SharpenProtectMaskGrey3",
     28},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten schützen"), "SharpenProtectMaskShadow", 13},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Mitteltöne schützen"), "SharpenProtectMaskMidtones", 14},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Lichter schützen"), "SharpenProtectMaskLight", 15},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten + Lichter schützen"),
     "SharpenProtectMaskShadowLight", 16},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum leicht schützen"), "SharpenProtectMaskCenter1",
     29},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum schützen"), "SharpenProtectMaskCenter2", 30},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum intensiv schützen"), "SharpenProtectMaskCenter3",
     31},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche leicht schützen"),
     "SharpenProtectMaskBorder1", 32},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche schützen"), "SharpenProtectMaskBorder2",
     33},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche intensiv schützen"),
     "SharpenProtectMaskBorder3", 34},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand leicht schützen"),
     "SharpenProtectMaskTop1", 35},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand schützen"), "SharpenProtectMaskTop2",
     36},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand intensiv schützen"),
     "SharpenProtectMaskTop3", 37},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand leicht schützen"),
     "SharpenProtectMaskBottom1", 38},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand schützen"), "SharpenProtectMaskBottom2",
     39},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand intensiv schützen"),
     "SharpenProtectMaskBottom3", 40},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand leicht schützen"),
     "SharpenProtectMaskLeft1", 41},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand schützen"), "SharpenProtectMaskLeft2",
     42},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand intensiv schützen"),
     "SharpenProtectMaskLeft3", 43},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand leicht schützen"),
     "SharpenProtectMaskRight1", 44},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand schützen"), "SharpenProtectMaskRight2",
     45},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand intensiv schützen"),
     "SharpenProtectMaskRight3", 46},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne leicht schützen"),
     "SharpenProtectMaskSoftSkin1", 47},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne schützen"),
     "SharpenProtectMaskSoftSkin2", 48},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne stark schützen"),
     "SharpenProtectMaskSoftSkin3", 49},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau leicht schützen"),
     "SharpenProtectMaskSoftSky1", 59},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau schützen"),
     "SharpenProtectMaskSoftSky2", 60},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau stark schützen"),
     "SharpenProtectMaskSoftSky3", 61},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün leicht schützen"),
     "SharpenProtectMaskSoftOrganic1", 50},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün schützen"),
     "SharpenProtectMaskSoftOrganic2", 51},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün stark schützen"),
     "SharpenProtectMaskSoftOrganic3", 52},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum leicht schützen"),
     "SharpenProtectMaskSoftCenter1", 53},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum schützen"),
     "SharpenProtectMaskSoftCenter2", 54},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum stark schützen"),
     "SharpenProtectMaskSoftCenter3", 55},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche leicht schützen"),
     "SharpenProtectMaskSoftBorder1", 56},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche schützen"),
     "SharpenProtectMaskSoftBorder2", 57},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche stark schützen"),
     "SharpenProtectMaskSoftBorder3", 58},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten leicht schützen"),
     "SharpenProtectMaskSoftShadow1", 62},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten schützen"),
     "SharpenProtectMaskSoftShadow2", 63},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten stark schützen"),
     "SharpenProtectMaskSoftShadow3", 64},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter leicht schützen"),
     "SharpenProtectMaskSoftLight1", 65},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter schützen"),
     "SharpenProtectMaskSoftLight2", 66},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter stark schützen"),
     "SharpenProtectMaskSoftLight3", 67},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details leicht schützen"),
     "SharpenProtectMaskSoftDetail1", 106},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details schützen"),
     "SharpenProtectMaskSoftDetail2", 107},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details stark schützen"),
     "SharpenProtectMaskSoftDetail3", 108},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau leicht schützen"),
     "SharpenProtectMaskSkinSky1", 68},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau schützen"),
     "SharpenProtectMaskSkinSky2", 69},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau stark schützen"),
     "SharpenProtectMaskSkinSky3", 70},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün leicht schützen"),
     "SharpenProtectMaskSkinOrganic1", 71},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün schützen"),
     "SharpenProtectMaskSkinOrganic2", 72},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün stark schützen"),
     "SharpenProtectMaskSkinOrganic3", 73},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum leicht schützen"),
     "SharpenProtectMaskSkinCenter1", 74},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum schützen"),
     "SharpenProtectMaskSkinCenter2", 75},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum stark schützen"),
     "SharpenProtectMaskSkinCenter3", 76},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche leicht schützen"),
     "SharpenProtectMaskSkinBorder1", 77},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche schützen"),
     "SharpenProtectMaskSkinBorder2", 78},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche stark schützen"),
     "SharpenProtectMaskSkinBorder3", 79},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten leicht schützen"),
     "SharpenProtectMaskSkinShadow1", 80},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten schützen"),
     "SharpenProtectMaskSkinShadow2", 81},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten stark schützen"),
     "SharpenProtectMaskSkinShadow3", 82},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter leicht schützen"),
     "SharpenProtectMaskSkinLight1", 83},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter schützen"),
     "SharpenProtectMaskSkinLight2", 84},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter stark schützen"),
     "SharpenProtectMaskSkinLight3", 85},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün leicht schützen"),
     "SharpenProtectMaskSkyOrganic1", 86},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün schützen"),
     "SharpenProtectMaskSkyOrganic2", 87},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün stark schützen"),
     "SharpenProtectMaskSkyOrganic3", 88},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten leicht schützen"),
     "SharpenProtectMaskSkyShadow1", 89},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten schützen"),
     "SharpenProtectMaskSkyShadow2", 90},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten stark schützen"),
     "SharpenProtectMaskSkyShadow3", 91},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter leicht schützen"),
     "SharpenProtectMaskSkyLight1", 92},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter schützen"),
     "SharpenProtectMaskSkyLight2", 93},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter stark schützen"),
     "SharpenProtectMaskSkyLight3", 94},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details leicht schützen"),
     "SharpenProtectMaskSkyDetail1", 95},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details schützen"),
     "SharpenProtectMaskSkyDetail2", 96},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details stark schützen"),
     "SharpenProtectMaskSkyDetail3", 97},
    kMaskSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben leicht schützen"),
     "SharpenProtectMaskSkyTop1", 98},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben schützen"),
     "SharpenProtectMaskSkyTop2", 99},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben stark schützen"),
     "SharpenProtectMaskSkyTop3", 100},
};

// Counts the rows that carry a mask by walking the table during compilation. Only the
// static_assert below uses the result, so it costs nothing when the program runs; it has to stay
// constexpr to be usable there.
constexpr int CountMaskEntries()
{
    // Initialised at the declaration because constexpr functions before C++20 do not allow an
    // uninitialised local.
    int entries = 0;
    // A separator adds 0 and a row with text adds 1. The first seven rows, for example (None,
    // separator, three skin strengths, separator, skin only), give 5. The kind plays no part, so
    // "None" with its kind 0 is counted like the other masks.
    for (const SProtectMaskRow &row : kProtectMasks)
        entries += row.key ? 1 : 0;
    // For the present table this is 109, which leaves 146 - 109 = 37 rows as separators.
    return entries;
}
// Stops the build when a row is added or removed, since that moves every later row and with it the
// meaning of positions already stored in projects. A new row put in at position 5, for instance,
// would push "nur Hauttöne zulassen" from 6 to 7, and a project that stored 6 would come back with
// the old separator's place instead. Only the number of rows is compared, so keeping their order
// is up to whoever edits the table.
static_assert(std::size(kProtectMasks) == 146, "109 masks and 37 separators");
// Complements the size check: turning a separator into a mask keeps 146 rows but gives 110 entries
// and fails here. Each kind from 0 to 108 occurs in exactly one row, which lets a kind be traced
// back to a single position. The assertion compares the count and not the values, so a changed
// kind has to be checked by hand for duplicates and gaps.
static_assert(CountMaskEntries() == 109, "mask kinds 0 .. 108");

// Fewer than the rows: the open list scrolls rather than filling the screen.
constexpr int kVisibleItems = 80;
} // namespace

// Appends the complete list to the given combo, which stays the caller's. Nothing is cleared
// first, so combo index and table row agree only if the combo was empty: a second call would put
// another "None" at index 146. In an empty combo Qt normally makes the first inserted item
// current, so the selection starts at "None", and a handler already connected to the index change
// would hear of it during filling. The texts are translated at the moment of the call; a later
// language change does not reach them.
void HDRPostProcessingDockWidget::fillSharpenProtectComboBox(QComboBox *combo)
{
    // A null combo is accepted and nothing happens, so a caller need not test its pointer first.
    if (!combo)
        return;
    // Walking the table from front to back is what turns row n into combo index n. Sorting,
    // filtering or skipping rows here would break the stored positions just as reordering the
    // table would.
    for (const SProtectMaskRow &row : kProtectMasks)
    {
        // This test has to come before anything else touches the row, because a separator has
        // neither text nor icon name. Without it the row would end up as a blank item that can be
        // selected and carries the data 0, the same as "None".
        if (!row.key)
        {
            // Inserting at count() appends, and the separator takes up an index of its own. After
            // "None" the count is 1, so the line lands at 1 and the first skin mask at 2, matching
            // the table. No kind is stored with it; a search of the item data for 0 therefore
            // finds "None" and not a separator.
            combo->insertSeparator(combo->count());
            // Skips the icon step as well, which addresses the last row of the combo and would
            // otherwise work on the separator just added.
            continue;
        }
        // The kind goes in as the item's default user data, so currentData() returns it and
        // findData() leads from a kind to its row: 20 gives index 6 in a combo filled once. The
        // item starts with an empty icon and gets its real one in the next step, which reaches it
        // as count() - 1; nothing may be inserted between the two calls.
        combo->insertItem(combo->count(), QIcon(), tr(row.key), row.kind);
        // A name the theme lacks leaves the row without icon.
        combo->setItemIcon(combo->count() - 1, QIcon::fromTheme(QString::fromLatin1(row.icon), QIcon()));
    }
    // Limits only the height of the opened list: all 146 rows remain in the combo and keep their
    // indexes. Qt ignores the limit for non-editable combos in styles that show the list as a
    // popup menu, so the visible number can differ between platforms.
    combo->setMaxVisibleItems(kVisibleItems);
}
