#include "postprocessing/dock/VariantRun.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include <iostream>
#include <memory>
#include <vector>

namespace
{
using Picture = std::unique_ptr<uint8_t[]>;
} // namespace

VariantRun::VariantRun(HDRPostProcessingDockWidget &dock, QComboBox &combo)
    : recompute([&dock] { dock.RequestRecalculation(); }), m_Dock(dock), m_Combo(combo)
{
}

bool VariantRun::Run()
{
    IDockHost &host = IDockHost::Get();
    HDRAlgorithmBrowser *browser = host.variantBrowser();
    if (!browser)
        return false;
    const auto select = [this](int entry) {
        if (makeCurrent)
        {
            makeCurrent(entry);
            return;
        }
        const QSignalBlocker blocker(&m_Combo);
        m_Combo.setCurrentIndex(entry);
    };

    const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
    const bool view = host.hasImageView();
    if (view)
        host.StoreViewState();
    host.WaitForPresetPreviews();
    if (!RuntimeOptions::Instance().m_bPreviewMode)
        host.togglePreviewModeButton();
    if (afterPreviewSwitch)
        afterPreviewSwitch();

    const int count = m_Combo.count();
    const int before = m_Combo.currentIndex();
    MP_UI_SetGalleryMode(1);
    MP_UI_SetGalleryTime(0);
    const double start = MP_TimerTicks();

    // Pictures stay alive until the browser has closed: it borrows them.
    std::vector<Picture> pictures;
    std::vector<int> entryOfVariant;
    QStringList captions;
    browser->setSelectedIndex(0);
    for (int entry = 0; entry < count; ++entry)
    {
        MP_UI_SetGalleryProgress(float(entry + 1) / float(count));
        if (skipEntry && skipEntry(entry))
            continue;
        select(entry);
        if (recompute && recomputeEachVariant)
            recompute();
        MP_UI_SetGalleryTime(static_cast<float>(MP_TimerElapsedMs(start)));
        int width = 0;
        int height = 0;
        Picture picture = CopyCurrentResultPicture(host, width, height);
        // An entry without a picture is left out: the browser must never
        // show a slot without one.
        if (!picture || int(pictures.size()) >= CVariantBrowserModel::kSlotCount)
            continue;
        const int variant = int(pictures.size());
        browser->setVariant(picture.get(), variant, width, height);
        captions << m_Combo.itemText(entry);
        if (entry == before)
            browser->setSelectedIndex(variant);
        pictures.push_back(std::move(picture));
        entryOfVariant.push_back(entry);
    }
    MP_UI_SetGalleryMode(0);
    if (!timingLabel.isEmpty())
        std::cout << timingLabel.toStdString() << MP_TimerElapsedMs(start) << " ms" << std::endl;
    host.WaitForPresetPreviews();

    // Without a single picture there is nothing to choose from: the run
    // restores as if the browser had been closed without a choice.
    int chosen = CVariantBrowserModel::kResultNone;
    if (!pictures.empty())
    {
        browser->setVariantCount(int(pictures.size()));
        browser->setVariantNames(captions);
        RunDialog(*browser);
        chosen = browser->resultIndex();
    }
    browser->model().ForgetPixels();
    pictures.clear();
    if (chosen == CVariantBrowserModel::kResultReset)
        return false;

    const int entry = (chosen >= 0 && chosen < int(entryOfVariant.size())) ? entryOfVariant[size_t(chosen)] : before;
    select(entry);
    if (RuntimeOptions::Instance().m_bPreviewMode == previewBefore)
    {
        if (recompute)
            recompute();
    }
    else
        host.togglePreviewModeButton();
    if (view)
        host.RestoreViewState();
    if (resetPresetsAtEnd && host.isPresetsDockVisible())
        host.ResetPresetPreviewStates(true);
    return true;
}
