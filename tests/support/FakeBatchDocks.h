// Recording stand-ins for what the batch window asks of other windows: the
// post-processing and presets docks (BatchDocks.h) and the RAW development
// window's show and closed(). CFakeMainWindowServices hands out the docks;
// a test sets its m_pRAWWindow to use the window.
#pragma once

#include "gui/toolkit/BatchDocks.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

namespace testsupport
{
class CFakeBatchDocks : public IBatchDocks
{
public:
    // The optimizers are one switch: activate and deactivate set it, the
    // snapshot keeps it and restore puts it back.
    void saveOptimizerState() override;
    void restoreOptimizerState() override;
    void activateAllOptimizers() override;
    void deactivateAllOptimizers() override;
    int structureDetectionType() override;
    void setStructureDetectionType(int type) override;
    // Records the call (one per development).
    void FillPostProcessingSettings(SPostProcessingSettings &settings) override;
    int presetTileCount() override { return int(m_Tiles.size()); }
    SPresetTile presetTileAt(int index) override;

    // One entry per call: the service's name.
    QStringList m_Calls;
    int Count(const char *call) const { return int(m_Calls.count(QString::fromLatin1(call))); }

    bool m_bOptimizersOn = false;
    bool m_bSnapshot = false;
    int m_iStructureType = 0;
    QVector<SPresetTile> m_Tiles;
};

class CFakeRAWDevelopmentWindow : public CStandInRAWDevelopmentWindow
{
public:
    void show() override { ++m_iShown; }
    QMetaObject::Connection connectClosed(QObject *receiver, std::function<void()> slot) override;
    // Calls every listener whose receiver still lives, as closed() would.
    void EmitClosed();

    int m_iShown = 0;

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_Listeners;
};
} // namespace testsupport
