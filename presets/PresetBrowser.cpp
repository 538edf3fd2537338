// The preset browser: every preset the dock shows is applied to the image
// in turn and its result handed to the variant browser, where the user
// compares them side by side and may pick one. The pick becomes the selected
// and applied preset; without one the preset selected before comes back.
#include "presets/HDRPresetsDockWidget.h"

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MessageBoxes.h"
#include "presets/HDRPresetGroupBox.h"

#include <iostream>
#include <memory>
#include <vector>

namespace
{
// Above this many presets the user is asked first (when the options ask).
constexpr int kBrowserQuestionCount = 100;
} // namespace

QVector<HDRPresetGroupBox *> HDRPresetsDockWidget::ShownPresetGroupBoxes(int limit) const
{
    QVector<HDRPresetGroupBox *> shown;
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        if (shown.size() >= limit)
            break;
        if (tile->m_bVisible)
            shown.append(tile);
    }
    return shown;
}

HDRPresetGroupBox *HDRPresetsDockWidget::LastHighlightedPresetGroupBox() const
{
    for (auto tile = m_vPresetGroupBoxes.crbegin(); tile != m_vPresetGroupBoxes.crend(); ++tile)
    {
        if ((*tile)->m_pPictureLabel->IsHighlighted())
            return *tile;
    }
    return nullptr;
}

void HDRPresetsDockWidget::ApplyPresetGroupBox(HDRPresetGroupBox *tile)
{
    resetLabelHighlights();
    emit updatePostProcessing(tile->m_pPostProcessing, tile);
    tile->setHighlighted(true);
    ensureSelectedVisible();
}

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    // 1.
    const QVector<HDRPresetGroupBox *> tiles = ShownPresetGroupBoxes(CVariantBrowserModel::kSlotCount);
    const int count = int(tiles.size());
    // 2.
    if (count == 0)
    {
        GUI::Information(this, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"), tr("Ok"),
                         true, false);
        return;
    }
    // 3.
    if (count > kBrowserQuestionCount &&
        !GUI::SecurityQuery(this, tr("Viele Bilder zur Berechnung"),
                            tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                               "wirklich berechnen lassen?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    IDockHost &host = IDockHost::Get();
    HDRAlgorithmBrowser *browser = host.variantBrowser();
    if (!browser)
        return;

    // 4. Every preset is computed on the preview-sized image.
    const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
    WaitForPresetPreviews();
    const bool view = host.hasImageView();
    if (view)
        host.StoreViewState();
    if (!previewBefore)
        host.togglePreviewModeButton();
    HDRPresetGroupBox *previous = LastHighlightedPresetGroupBox();
    MP_UI_SetGalleryMode(1);
    MP_UI_SetGalleryTime(0);
    const double start = MP_TimerTicks();

    // 5. The pictures stay alive until the browser has closed: it borrows
    // them. A picture that could not be made leaves its variant empty.
    std::vector<std::unique_ptr<uint8_t[]>> pictures;
    pictures.reserve(size_t(count));
    QStringList captions;
    browser->model().ForgetPixels();
    browser->setSelectedIndex(0);
    for (int n = 0; n < count; ++n)
    {
        HDRPresetGroupBox *tile = tiles[n];
        ApplyPresetGroupBox(tile);
        MP_UI_SetGalleryProgress(float(n + 1) / float(count));
        MP_UI_SetGalleryTime(static_cast<float>(MP_TimerElapsedMs(start)));
        int width = 0;
        int height = 0;
        pictures.push_back(CopyCurrentResultPicture(host, width, height));
        browser->setVariant(pictures.back().get(), n, width, height);
        captions << tile->m_pPostProcessing->GetFullDisplayName();
        if (tile == previous)
            browser->setSelectedIndex(n);
    }

    // 6.
    MP_UI_SetGalleryMode(0);
    WaitForPresetPreviews();
    std::cout << "Create Images: " << MP_TimerElapsedMs(start) << " ms" << std::endl;

    // 7., 8.
    browser->setVariantCount(count);
    browser->setVariantNames(captions);
    RunDialog(*browser);
    const int result = browser->resultIndex();
    browser->model().ForgetPixels();
    pictures.clear();

    // 9. A project reset closed the browser: the new project stands as it is.
    if (result == CVariantBrowserModel::kResultReset)
        return;
    // Without a pick and without a preset selected before there is nothing to
    // return to: the last computed preset stays applied.
    HDRPresetGroupBox *chosen = result >= 0 && result < count ? tiles[result] : previous;

    // 10.
    if (chosen)
        ApplyPresetGroupBox(chosen);
    if (RuntimeOptions::Instance().m_bPreviewMode != previewBefore)
        host.togglePreviewModeButton();
    if (view)
        host.RestoreViewState();
    if (isVisible())
        ResetPresetPreviewStates(true);
}
