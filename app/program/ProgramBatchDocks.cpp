/*
 * Forwards the batch window's dock requests to the post-processing and presets docks through their
 * global pointers. While a dock is missing, commands do nothing and queries answer with 0 or an
 * empty tile. The adapter keeps no state of its own, so a single object is enough.
 */
#include "app/program/ProgramBatchDocks.h"

#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/BatchDocks.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

namespace
{
// Each call finds the docks afresh: they are made with the main window,
// after the registration; before that there is nothing to save or switch.
class CProgramBatchDocks : public IBatchDocks
{
public:
    void saveOptimizerState() override
    {
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->saveOptimizerState();
    }
    void restoreOptimizerState() override
    {
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->restoreOptimizerState();
    }
    void activateAllOptimizers() override
    {
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->activateAllOptimizers();
    }
    void deactivateAllOptimizers() override
    {
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->deactivateAllOptimizers();
    }
    int structureDetectionType() override
    {
        return g_pPostProcessingDock ? g_pPostProcessingDock->structureDetectionType() : 0;
    }
    void setStructureDetectionType(int type) override
    {
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->setStructureDetectionType(type);
    }
    void FillPostProcessingSettings(SPostProcessingSettings &settings) override
    {
        // Without the dock the settings stay as the caller passed them, so they need valid values
        // beforehand.
        if (g_pPostProcessingDock)
            g_pPostProcessingDock->FillPostProcessingSettings(settings);
    }
    int presetTileCount() override { return g_pPresetsDock ? g_pPresetsDock->presetGroupBoxCount() : 0; }
    SPresetTile presetTileAt(int index) override
    {
        SPresetTile tile;
        // Also covers a missing presets dock: the count is then 0, no index passes, and the
        // pointer used below is not null. With 5 tiles, indices 0 to 4 pass.
        if (index < 0 || index >= presetTileCount())
            return tile;
        HDRPresetGroupBox *box = g_pPresetsDock->presetGroupBoxAt(index);
        tile.title = box->title();
        tile.incomplete = box->m_bMissingEffect;
        // A box without a picture label counts as not selected.
        tile.selected = box->m_pPictureLabel && box->m_pPictureLabel->IsHighlighted();
        tile.stack = box->m_pPostProcessing;
        return tile;
    }
};
} // namespace

void RegisterProgramBatchDocks()
{
    // Static because only its address is registered; the object must outlive this call.
    static CProgramBatchDocks docks;
    SetBuiltBatchDocks(&docks);
}
