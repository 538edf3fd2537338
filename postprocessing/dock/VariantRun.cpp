/*
 * Turns the entries of a combo box into a run of the shared variant browser: the constructor sets
 * the default recompute, callers may then replace hooks, and Run copies hooks and combo state into
 * one request.
 */
#include "postprocessing/dock/VariantRun.h"

#include "app/browser/VariantBrowserRun.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QComboBox>
#include <QSignalBlocker>

// Dock and combo are held by reference, so both must outlive this object.
VariantRun::VariantRun(HDRPostProcessingDockWidget &dock, QComboBox &combo)
    : recompute([&dock] { dock.RequestRecalculation(); }), m_Dock(dock), m_Combo(combo)
{
}

bool VariantRun::Run()
{
    SVariantBrowserRun run;
    run.entryCount = m_Combo.count();
    run.before = m_Combo.currentIndex();
    run.skipEntry = skipEntry;
    run.caption = [this](int entry) { return m_Combo.itemText(entry); };
    run.makeCurrent = [this](int entry) {
        if (makeCurrent)
        {
            makeCurrent(entry);
            return;
        }
        const QSignalBlocker blocker(&m_Combo);
        m_Combo.setCurrentIndex(entry);
    };
    run.recompute = recompute;
    run.recomputeEachVariant = recomputeEachVariant;
    run.afterPreviewSwitch = afterPreviewSwitch;
    run.timingLabel = timingLabel;
    run.resetPresetsAtEnd = resetPresetsAtEnd;
    return RunVariantBrowser(run);
}
