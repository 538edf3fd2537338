// The preset browser: every preset the dock shows is applied to the image
// in turn and its result handed to the variant browser, where the user
// compares them side by side and may pick one. The pick becomes the selected
// and applied preset; without one the preset selected before comes back.
#include "presets/HDRPresetsDockWidget.h"

#include "app/browser/VariantBrowserModel.h"
#include "app/browser/VariantBrowserRun.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MessageBoxes.h"
#include "presets/HDRPresetGroupBox.h"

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

    // 4. to 10. Every preset is applied once (the main window computes it);
    // a variant whose picture could not be made stays without one.
    HDRPresetGroupBox *previous = LastHighlightedPresetGroupBox();
    SVariantBrowserRun run;
    run.entryCount = count;
    run.before = int(tiles.indexOf(previous));
    run.caption = [&tiles](int entry) { return tiles[entry]->m_pPostProcessing->GetFullDisplayName(); };
    // Without a pick the tile highlighted before comes back, shown or not;
    // without one the last computed preset stays applied.
    run.makeCurrent = [this, &tiles, previous](int entry) {
        if (HDRPresetGroupBox *tile = entry >= 0 ? tiles[entry] : previous)
            ApplyPresetGroupBox(tile);
    };
    run.timingLabel = QStringLiteral("Create Images: ");
    run.keepEntriesWithoutPicture = true;
    run.resetPresetsAtEnd = false;
    if (RunVariantBrowser(run) && isVisible())
        ResetPresetPreviewStates(true);
}
