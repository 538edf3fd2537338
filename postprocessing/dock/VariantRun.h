// The dock's variant browsers: the shared variant-browser run
// (app/browser/VariantBrowserRun.h) over the entries of a combo box, the
// current entry being the one that comes back when nothing is chosen. The
// browsers differ only in the hooks below.
#pragma once

#include <QString>

#include <functional>

class HDRPostProcessingDockWidget;
class QComboBox;

class VariantRun
{
public:
    VariantRun(HDRPostProcessingDockWidget &dock, QComboBox &combo);

    // Entries for which this answers true get no variant (the film types'
    // separators and nameless types). None by default.
    std::function<bool(int entry)> skipEntry;
    // Makes `entry` current with the combo's signals blocked and hands it to
    // the dock, for every variant and for the final choice. By default only
    // the index changes.
    std::function<void(int entry)> makeCurrent;
    // Recomputes the result after an entry was made current; by default the
    // dock's recalculation request. A browser that recomputes itself inside
    // makeCurrent sets an empty function.
    std::function<void()> recompute;
    // Whether recompute runs after every variant's entry, or only after the
    // final choice (a browser whose makeCurrent recomputes through the
    // combo's own signal).
    bool recomputeEachVariant = true;
    // Runs once preview mode is on, before the variants are rendered.
    std::function<void()> afterPreviewSwitch;
    // Printed with the time the pictures took ("<label><ms> ms"); nothing
    // when empty.
    QString timingLabel;
    // Whether the preset tiles are recalculated at the end.
    bool resetPresetsAtEnd = true;

    // The whole run; false when it ended without restoring anything (the
    // browser was dismissed by a project reset) or could not start.
    bool Run();

private:
    HDRPostProcessingDockWidget &m_Dock;
    QComboBox &m_Combo;
};
