/*
 * Holds the preset values and their texts in two parallel arrays and gives access to them by entry
 * number. An entry must sit at the same index in both arrays, since nothing but the position links
 * a text to its values. The operator row in column 0 decides whether a preset is offered, and the
 * offered texts form one unbroken run from entry 1, which is what lets a position in that list be
 * turned back into an entry.
 */
#include "docks/hdroperator/HDRPresetTable.h"

#include <QCoreApplication>

// Several operators share a value set: the families of the same kind of
// weighting differ only in their operator row.
const float HDRPresetTable[kHDRPresetEntries][kHDRPresetValues] = {
    {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.01f, 0.0f, 0.2f, 0.5f, 0.0f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {1.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {2.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.25f},
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.5f},
    {3.0f, 0.01f, 0.2f, 0.1f, 0.5f, 1.0f},
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {4.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {5.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {6.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {7.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {8.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {9.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {10.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {11.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {12.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {13.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.75f},
    {14.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {23.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},
    {23.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},
    {23.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},
    {24.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},
    {24.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},
    {24.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},
};

namespace
{
// Texts in the order of the table; "Durchschintt" is the key as it stands in
// the translation files.
const char *const kPresetTexts[kHDRPresetEntries] = {
    nullptr,
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
};
} // namespace

// Gives -1 both for entry 0, whose stored row is -1, and for numbers outside the table, so a
// caller cannot tell the two apart by the result and has to treat a negative row as no operator.
// Entry 10, for example, holds 3.0 in column 0 and gives row 3; its fractions for slots 0 to 4 are
// 0.01, 0.2, 0.0, 0.5 and 0.25.
int HDRPresetRow(int entry)
{
    // Without this test a negative entry or one from 79 on would read outside the array. A list
    // position of -1, turned into an entry by adding 1, is 0; it passes the test and gets its -1
    // from the table itself.
    if (entry < 0 || entry >= kHDRPresetEntries)
        return -1;
    // The cast drops a fraction toward zero. The rows in the table are small whole numbers, which
    // a float holds exactly, so 24.0 gives 24. A row written as -0.5 would turn into 0 and name
    // the first operator.
    return static_cast<int>(HDRPresetTable[entry][0]);
}

// Returns the untranslated key, because QT_TRANSLATE_NOOP only marks a literal for the translation
// tools and leaves it as it is. The key must match the translation files letter for letter, or the
// lookup falls back to the key itself. The pointer refers to a string literal, so it stays valid
// for the whole run and must not be freed or written to.
const char *HDRPresetText(int entry)
{
    // Outside the table the answer is the same null that entry 0 holds, so one null check in the
    // caller covers both cases.
    if (entry < 0 || entry >= kHDRPresetEntries)
        return nullptr;
    // The compiler rejects surplus texts in the array but fills missing ones with null pointers,
    // so a new preset needs its text added at the matching place along with its values.
    return kPresetTexts[entry];
}

// Filters by operator row and relies on the table ascending by it. With 3 operator rows the
// entries of rows 0, 1 and 2 pass, which are entries 1 to 9, so nine texts come back; position 4
// in that list is entry 5, whose row is 1. With 0 rows the list is empty, and from 25 rows on it
// holds all 78 presets.
QStringList HDROfferedPresetTexts(int operatorRows)
{
    QStringList texts;
    // Starts at 1 because entry 0 would pass the test below: its row -1 is less than any row count
    // from 0 up. Its null text would then go to the translation, and the positions after it would
    // be off by one.
    for (int entry = 1; entry < kHDRPresetEntries; ++entry)
    {
        // Strictly less, as rows count from 0: row 24 needs at least 25 rows. The loop has no
        // early exit, so an entry placed out of row order would leave a gap in the list and break
        // the step from position to entry.
        if (HDRPresetRow(entry) < operatorRows)
            texts << QCoreApplication::translate("HDROperatorDockWidget", kPresetTexts[entry]);
    }
    // The texts are in the language installed at the time of the call, so the list has to be
    // fetched again after a change of translator.
    return texts;
}
