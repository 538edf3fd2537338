// What the batch window asks of the post-processing dock and the presets
// dock. Both docks live in rooms above the batch window, so the window
// reaches them only through MainWindowServices::batchDocks(); the program's
// start registers the built docks' answers, and until then (and in tests
// that register nothing) a stand-in answers with no tiles and no dock.
#pragma once

#include <QString>

class CPostProcessing;
struct SPostProcessingSettings;

// One tile of the presets dock, as the batch window offers it.
struct SPresetTile
{
    QString title;               // the preset's display name
    bool incomplete = false;     // its preset file failed or refers to a missing effect
    bool selected = false;       // highlighted in the dock
    CPostProcessing *stack = nullptr; // its operator stack; owned by the tile
};

class IBatchDocks
{
public:
    virtual ~IBatchDocks();

    // Post-processing dock: a snapshot of its five optimizers (checked
    // state, trend, learned trend) and its restore; all optimizers on (each
    // at its learned trend) or all off; its structure detection type
    // 0..10 (0 off).
    virtual void saveOptimizerState() = 0;
    virtual void restoreOptimizerState() = 0;
    virtual void activateAllOptimizers() = 0;
    virtual void deactivateAllOptimizers() = 0;
    virtual int structureDetectionType() = 0;
    virtual void setStructureDetectionType(int type) = 0;
    // Post-processing dock: its part of a development's settings snapshot,
    // taken on the GUI thread.
    virtual void FillPostProcessingSettings(SPostProcessingSettings &settings) = 0;

    // Presets dock: its tiles in display order; a tile outside the list
    // answers an empty record (no stack).
    virtual int presetTileCount() = 0;
    virtual SPresetTile presetTileAt(int index) = 0;
};

// Without a main window and its docks: no tiles, structure detection off,
// the optimizer calls logged ("no main window").
class CStandInBatchDocks : public IBatchDocks
{
public:
    void saveOptimizerState() override;
    void restoreOptimizerState() override;
    void activateAllOptimizers() override;
    void deactivateAllOptimizers() override;
    int structureDetectionType() override { return 0; }
    void setStructureDetectionType(int type) override;
    void FillPostProcessingSettings(SPostProcessingSettings &settings) override;
    int presetTileCount() override { return 0; }
    SPresetTile presetTileAt(int index) override;
};

// The built docks' answers, registered by the program's start (not owned;
// null brings back the stand-in).
void SetBuiltBatchDocks(IBatchDocks *docks);
IBatchDocks *BuiltBatchDocks();
