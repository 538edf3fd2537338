// The blend-mode list shared by every blend-mode combo of the program (the
// LUT layer, the operator pages' layer modes, the selective painter's layer
// effects), so all of them offer the same modes in the same order, in this
// dock's translation context. Item data is the engine's layer method.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QComboBox>
#include <QIcon>

#include <iterator>

namespace
{
// One row of the list; a null key is a separator (no text, no data, not
// selectable).
struct SBlendModeRow
{
    // The untranslated source text. QT_TRANSLATE_NOOP leaves it a plain literal, so the table can
    // be constexpr and the lookup waits until a combo is filled. Key and context must match the
    // translation entry exactly: without a match tr returns the key itself, and the combo shows
    // that.
    const char *key;
    int method;
};
// Its method 0 is also that of "Blendmode Normal", so a separator is told apart by its null key
// alone; testing the method would turn the first mode into a line.
constexpr SBlendModeRow kSeparator{nullptr, 0};

// Projects store the LUT layer combo by row position, separators counted,
// and the operators' parameters by method: both positions and methods are a
// stored format. The rows group related modes, not the method numbers.
constexpr SBlendModeRow kBlendModes[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal"), 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen"), 1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln"), 2},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt"), 4},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren"), 45},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren"), 46},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren"), 47},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren"), 3},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge"), 5},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke"), 6},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch"), 26},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch"), 27},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden"), 30},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz"), 7},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation"), 8},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss"), 10},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren"), 31},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren"), 9},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht"), 12},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht"), 13},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht"), 18},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht"), 19},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt"), 20},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln"), 14},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten"), 15},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln"), 16},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten"), 17},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren"), 22},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten"), 23},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren"), 28},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren"), 29},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung"), 21},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division"), 11},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix"), 24},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division"), 25},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten"), 43},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren"), 32},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten/Midtone dominieren"), 82},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren"), 33},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Midtone/Lichter dominieren"), 83},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren"), 34},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter"), 44},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren"), 35},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren"), 36},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal"), 37},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal"), 38},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal"), 39},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal"), 40},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal"), 41},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal"), 42},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton"), 50},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung"), 51},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe"), 52},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz"), 53},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch"), 54},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz"), 55},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz"), 56},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe"), 57},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe"), 58},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton"), 60},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung"), 61},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe"), 62},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz"), 63},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch"), 64},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz"), 65},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz"), 66},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe"), 67},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe"), 68},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Neutralgrau erhalten"), 71},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Luminanzdifferenz begrenzen"), 69},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Sättigungsdifferenz begrenzen"), 70},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode RGB Differenz begrenzen"), 72},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rot Differenz begrenzen"), 73},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grün Differenz begrenzen"), 74},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blau Differenz begrenzen"), 75},
    kSeparator,
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Warme Töne schützen"), 76},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur warme Töne"), 77},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kühle Töne schützen"), 78},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur Kühle Töne"), 79},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Organisches Grün schützen"), 80},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur Organisches Grün"), 81},
};

// Counts the rows that have a key by walking the table that also fills the combos, so the number
// cannot drift from the list. It is constexpr because the assertion below needs the result while
// compiling.
constexpr int CountEntries()
{
    int entries = 0;
    // Position and count part at the first separator: after five rows, four modes and one
    // separator, entries is 4, while the next row, method 45, sits at position 5.
    for (const SBlendModeRow &row : kBlendModes)
        entries += row.key ? 1 : 0;
    return entries;
}
// Separators are in the total because each takes a position in the combo. A row added or removed
// moves every row after it: without the separator at position 4, "Blendmode Addieren" would go
// from 5 to 4, and a stored position would select another mode. Two swapped rows keep the total at
// 99, so this assertion does not guard the order.
static_assert(std::size(kBlendModes) == 99, "81 modes and 18 separators");
// The methods run from 0 to 83, which is 84 numbers; less the three left out, 81 remain. Only the
// number of keyed rows is compared: a method entered twice in place of another still gives 81, so
// a changed number has to be checked against the other rows by hand.
static_assert(CountEntries() == 81, "every layer method but 48, 49 and 59");
} // namespace

// Adds all 99 rows without clearing the combo, so filling one twice gives the list twice. In a
// combo that was empty, the row index equals the table position: method 45 is at index 5. With one
// row held before, it is at 6, while its item data is 45 in both cases. The texts are translated
// during the call; a filled combo keeps them when the language changes later.
void HDRPostProcessingDockWidget::fillBlendModeComboBox(QComboBox *combo)
{
    // A null combo is passed over without a message.
    if (!combo)
        return;
    // Appended at the end: callers may hold rows before the list, and they
    // set the current row and connect their slots afterwards.
    for (const SBlendModeRow &row : kBlendModes)
    {
        // count() grows by one with each insertion, separators included, which keeps the rows in
        // step with the table. The method goes in as item data, where findData can look a mode up
        // whatever its position; a separator gets no such data. The first row added to an empty
        // combo also becomes its current one and emits currentIndexChanged, which a slot connected
        // before the fill would receive like a choice.
        if (row.key)
            combo->insertItem(combo->count(), QIcon(), tr(row.key), row.method);
        else
            combo->insertSeparator(combo->count());
    }
}
