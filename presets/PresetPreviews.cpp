// The tiles' pictures: computed one or two per tick of the dock's 20 ms
// timer while the dock is shown, the selected category first, so the
// program stays responsive however many presets there are. Whatever changes
// how presets look on the image invalidates them here; the whole-image
// settings of the post-processing dock are handed to every tile's preset.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "gui/toolkit/ExposureLabel.h"
#include "presets/HDRPresetGroupBox.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace
{
constexpr int kPreviewIntervalMs = 20;

// One running createOnePreview for the length of a scope, however it ends.
class CPreviewRunning
{
public:
    explicit CPreviewRunning(int &count) : m_Count(count) { ++m_Count; }
    ~CPreviewRunning() { --m_Count; }
    CPreviewRunning(const CPreviewRunning &) = delete;
    CPreviewRunning &operator=(const CPreviewRunning &) = delete;

private:
    int &m_Count;
};
} // namespace

HDRPresetGroupBox *HDRPresetsDockWidget::NextTileWithoutPreview(const QString &category)
{
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        if (tile->m_bPreviewCalculated)
            continue;
        if (category.isEmpty() || tile->m_pPostProcessing->GetCategory() == category)
            return tile;
    }
    return nullptr;
}

void HDRPresetsDockWidget::createOnePreview()
{
    // 0. The timer also fires while an operation on this thread lets the
    // event loop run in one of its progress reports; the engine is that
    // operation's until it has left, so the tile waits for the next tick.
    if (MP_EngineOperationRunningHere())
        return;
    // 1., 5. A preview may process events (its progress display); code
    // reached from there sees that one runs.
    const CPreviewRunning running(m_iPreviewsRunning);
    // 2.
    if (!isVisible())
        return;
    try
    {
        // 3. "Alle" and favourites prefer nothing.
        QString preferred;
        for (int i = 1; i < m_vCategoryButtons.size(); ++i)
        {
            if (m_vCategoryButtons[i]->isChecked())
            {
                preferred = m_vCategoryButtons[i]->m_strKey;
                break;
            }
        }
        // 4. One tile of the preferred category, then one in overall order.
        for (const QString &category : {preferred, QString()})
        {
            HDRPresetGroupBox *tile = NextTileWithoutPreview(category);
            if (!tile)
                continue;
            tile->calculatePreview();
            tile->m_bPreviewCalculated = true;
            m_PreviewTimer->start(kPreviewIntervalMs);
        }
    }
    catch (const std::exception &e)
    {
        std::printf("HDRPresetsDockWidget::createOnePreview(): %s\n", e.what());
    }
}

void HDRPresetsDockWidget::WaitForPresetPreviews()
{
    // 1.
    m_PreviewTimer->stop();
    // 2. A running preview sits further up this thread's own stack (the
    // previews run on the GUI thread and only a nested event loop gets
    // here), so no wait without event processing could see it end: the
    // caller goes on at once instead of freezing the window for the bound.
    if (m_iPreviewsRunning > 0)
        std::printf("HDRPresetsDockWidget::WaitForPresetPreviews(): %d preview(s) still running\n",
                    m_iPreviewsRunning);
}

void HDRPresetsDockWidget::ResetPresetPreviewStates(bool highlight)
{
    // 1.
    WaitForPresetPreviews();
    // 2. The current tile keeps its highlight; without one the first
    // visible tile takes it.
    if (highlight)
    {
        bool anyCurrent = false;
        for (int i = int(m_vPresetGroupBoxes.size()) - 1; i >= 0; --i)
        {
            if (m_vPresetGroupBoxes[i]->m_bCurrent)
            {
                m_vPresetGroupBoxes[i]->setHighlighted(true);
                anyCurrent = true;
            }
        }
        if (!anyCurrent)
        {
            for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
            {
                if (tile->m_bVisible)
                {
                    tile->setHighlighted(true);
                    break;
                }
            }
        }
    }
    // 3.
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        tile->m_bPreviewCalculated = false;
    // 4. to 6. The selected tile first: its picture now, then the image.
    if (!m_vPresetGroupBoxes.isEmpty())
    {
        HDRPresetGroupBox *selected = m_vPresetGroupBoxes.first();
        for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (tile->m_pPictureLabel->IsHighlighted())
                selected = tile;
        }
        emit updatePostProcessing(selected->m_pPostProcessing, selected, true);
        selected->m_bPreviewCalculated = true;
        emit updatePostProcessing(selected->m_pPostProcessing, selected, false);
    }
    // 7.
    m_PreviewTimer->start(kPreviewIntervalMs);
    // 8. Positions a loaded project asked for, applied once.
    if (m_iScrollVerPos >= 0)
    {
        m_pTileScrollArea->verticalScrollBar()->setValue(m_iScrollVerPos);
        m_iScrollVerPos = -1;
    }
    if (m_iScrollHorPos >= 0)
    {
        m_pTileScrollArea->horizontalScrollBar()->setValue(m_iScrollHorPos);
        m_iScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    // The flags stay; the next ResetPresetPreviewStates clears them.
    m_PreviewTimer->stop();
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        tile->clearPreview();
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    // The save button keeps its state and the missing-effect mark stays as
    // the tile's first load found it.
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        tile->m_pPostProcessing->LoadPreset();
        tile->setResetEnabled(false);
    }
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        tile->m_bCurrent = false;
}

void HDRPresetsDockWidget::setGreyScaleOnAllPresets(float color, float saturation)
{
    for (int i = int(m_vPresetGroupBoxes.size()) - 1; i >= 0; --i)
    {
        m_vPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleColor(color);
        m_vPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::setFilmTypeOnAllPresets(int filmType)
{
    for (int i = int(m_vPresetGroupBoxes.size()) - 1; i >= 0; --i)
        m_vPresetGroupBoxes[i]->m_pPostProcessing->SetFilmType(filmType);
}

void HDRPresetsDockWidget::setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2,
                                                             float value3, float value4, bool show, int colour1,
                                                             int colour2, int colour3, int colour4)
{
    for (int i = int(m_vPresetGroupBoxes.size()) - 1; i >= 0; --i)
        m_vPresetGroupBoxes[i]->m_pPostProcessing->SetStructureDetection(
            type, smooth, value1, value2, value3, value4, show, uint32_t(colour1), uint32_t(colour2),
            uint32_t(colour3), uint32_t(colour4));
}
