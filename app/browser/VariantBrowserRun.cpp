/*
 * Renders one picture per entry in preview mode, hands the pictures to the browser, runs the
 * dialog and makes the chosen entry current. Saved view state and preview mode frame the run and
 * are put back at its end, except after a project reset. Slot numbers and entry numbers differ
 * once an entry is left out, so a list built while rendering translates the result back.
 */
#include "app/browser/VariantBrowserRun.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"

#include <QStringList>

#include <iostream>
#include <memory>
#include <vector>

// makeCurrent must be set, as it is called without a check, even when there are no entries; the
// other hooks may be empty.
bool RunVariantBrowser(const SVariantBrowserRun &run)
{
    IDockHost &host = IDockHost::Get();
    HDRAlgorithmBrowser *browser = host.variantBrowser();
    if (!browser)
        return false;

    // Every entry is rendered on the preview-sized image.
    const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
    const bool view = host.hasImageView();
    if (view)
        host.StoreViewState();
    host.WaitForPresetPreviews();
    if (!RuntimeOptions::Instance().m_bPreviewMode)
        host.togglePreviewModeButton();
    if (run.afterPreviewSwitch)
        run.afterPreviewSwitch();

    const int count = run.entryCount;
    MP_UI_SetGalleryMode(1);
    MP_UI_SetGalleryTime(0);
    const double start = MP_TimerTicks();

    // Pictures stay alive until the browser has closed: it borrows them.
    std::vector<std::unique_ptr<uint8_t[]>> pictures;
    // Indexed by slot. If entry 1 of 0..4 is skipped, slots 0..3 hold entries 0, 2, 3 and 4, and
    // choosing slot 1 means entry 2.
    std::vector<int> entryOfVariant;
    QStringList captions;
    browser->model().ForgetPixels();
    // Slot 0 stays selected if the entry current before gets no variant.
    browser->setSelectedIndex(0);
    for (int entry = 0; entry < count; ++entry)
    {
        MP_UI_SetGalleryProgress(float(entry + 1) / float(count));
        if (run.skipEntry && run.skipEntry(entry))
            continue;
        run.makeCurrent(entry);
        if (run.recompute && run.recomputeEachVariant)
            run.recompute();
        MP_UI_SetGalleryTime(static_cast<float>(MP_TimerElapsedMs(start)));
        int width = 0;
        int height = 0;
        std::unique_ptr<uint8_t[]> picture = CopyCurrentResultPicture(host, width, height);
        // Once all 512 slots are used, further pictures are dropped.
        if ((!picture && !run.keepEntriesWithoutPicture) || int(entryOfVariant.size()) >= CVariantBrowserModel::kSlotCount)
            continue;
        const int variant = int(entryOfVariant.size());
        // A null picture is ignored here; the slot, cleared before the loop, then shows as a
        // placeholder.
        browser->setVariant(picture.get(), variant, width, height);
        captions << (run.caption ? run.caption(entry) : QString());
        if (entry == run.before)
            browser->setSelectedIndex(variant);
        // Moving the pointer leaves the pixel block where it is, so the address the browser
        // borrowed stays valid even when the vector grows.
        pictures.push_back(std::move(picture));
        entryOfVariant.push_back(entry);
    }
    MP_UI_SetGalleryMode(0);
    if (!run.timingLabel.isEmpty())
        std::cout << run.timingLabel.toStdString() << MP_TimerElapsedMs(start) << " ms" << std::endl;
    host.WaitForPresetPreviews();

    // Without a single variant there is nothing to choose from: the run
    // restores as if the browser had been closed without a choice.
    int chosen = CVariantBrowserModel::kResultNone;
    if (!entryOfVariant.empty())
    {
        browser->setVariantCount(int(entryOfVariant.size()));
        browser->setVariantNames(captions);
        RunDialog(*browser);
        chosen = browser->resultIndex();
    }
    // The borrowed pointers must go before the pictures they point to are freed.
    browser->model().ForgetPixels();
    pictures.clear();
    // After a project reset the earlier entry, preview mode and view are deliberately not put
    // back.
    if (chosen == CVariantBrowserModel::kResultReset)
        return false;

    const int entry =
        (chosen >= 0 && chosen < int(entryOfVariant.size())) ? entryOfVariant[size_t(chosen)] : run.before;
    run.makeCurrent(entry);
    // True when preview mode was already on at the start, so no switch back will refresh the
    // result.
    if (RuntimeOptions::Instance().m_bPreviewMode == previewBefore)
    {
        if (run.recompute)
            run.recompute();
    }
    else
        host.togglePreviewModeButton();
    if (view)
        host.RestoreViewState();
    if (run.resetPresetsAtEnd && host.isPresetsDockVisible())
        host.ResetPresetPreviewStates(true);
    return true;
}
