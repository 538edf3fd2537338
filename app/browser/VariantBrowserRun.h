// The run every variant browser shares: the current image rendered once for
// every entry of a list at preview size, the pictures shown side by side in
// the main window's variant browser, and the chosen entry made current (or
// the entry current before, when none is chosen). The browsers differ only
// in the entries and hooks below.
#pragma once

#include <QString>

#include <functional>

struct SVariantBrowserRun
{
    // Entries 0..entryCount-1; the one current at the start (-1 for none)
    // is the browser's reference and comes back when nothing is chosen.
    int entryCount = 0;
    int before = -1;
    // Entries for which this answers true get no variant. None by default.
    std::function<bool(int entry)> skipEntry;
    // The variant's caption.
    std::function<QString(int entry)> caption;
    // Makes `entry` current, for every variant and for the final choice
    // (`before` when nothing was chosen, which may be -1).
    std::function<void(int entry)> makeCurrent;
    // Recomputes the result after an entry was made current: after every
    // variant's entry when recomputeEachVariant, and after the final choice
    // when the preview mode needs no switch back (which recomputes anyway).
    std::function<void()> recompute;
    bool recomputeEachVariant = true;
    // Runs once preview mode is on, before the variants are rendered.
    std::function<void()> afterPreviewSwitch;
    // Printed with the time the pictures took ("<label><ms> ms"); nothing
    // when empty.
    QString timingLabel;
    // An entry whose picture could not be made stays a variant without
    // picture data; otherwise it is left out, and without a single picture
    // the browser does not open.
    bool keepEntriesWithoutPicture = false;
    // Whether the preset tiles are recalculated at the end.
    bool resetPresetsAtEnd = true;
};

// The whole run; false when it ended without restoring anything (the
// browser was dismissed by a project reset) or could not start (no browser).
bool RunVariantBrowser(const SVariantBrowserRun &run);
