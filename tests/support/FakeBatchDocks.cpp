/*
 * Records the name of each dock call in order and keeps the optimizer switch and structure type as
 * plain values, so a test can check both sequence and outcome. The window fake stores its
 * listeners until EmitClosed runs them.
 */
#include "tests/support/FakeBatchDocks.h"

namespace testsupport
{
void CFakeBatchDocks::saveOptimizerState()
{
    m_Calls << QStringLiteral("saveOptimizerState");
    m_bSnapshot = m_bOptimizersOn;
}

void CFakeBatchDocks::restoreOptimizerState()
{
    m_Calls << QStringLiteral("restoreOptimizerState");
    m_bOptimizersOn = m_bSnapshot;
}

void CFakeBatchDocks::activateAllOptimizers()
{
    m_Calls << QStringLiteral("activateAllOptimizers");
    m_bOptimizersOn = true;
}

void CFakeBatchDocks::deactivateAllOptimizers()
{
    m_Calls << QStringLiteral("deactivateAllOptimizers");
    m_bOptimizersOn = false;
}

int CFakeBatchDocks::structureDetectionType()
{
    m_Calls << QStringLiteral("structureDetectionType");
    return m_iStructureType;
}

void CFakeBatchDocks::setStructureDetectionType(int type)
{
    m_Calls << QStringLiteral("setStructureDetectionType");
    m_iStructureType = type;
}

void CFakeBatchDocks::FillPostProcessingSettings(SPostProcessingSettings &)
{
    m_Calls << QStringLiteral("FillPostProcessingSettings");
}

SPresetTile CFakeBatchDocks::presetTileAt(int index)
{
    m_Calls << QStringLiteral("presetTileAt");
    // An index outside the list, such as -1, gives a default tile.
    return index >= 0 && index < m_Tiles.size() ? m_Tiles[index] : SPresetTile();
}

QMetaObject::Connection CFakeRAWDevelopmentWindow::connectClosed(QObject *receiver, std::function<void()> slot)
{
    m_Listeners.emplace_back(QPointer<QObject>(receiver), std::move(slot));
    // The connection returned is empty, so disconnecting it does not remove the listener.
    return {};
}

void CFakeRAWDevelopmentWindow::EmitClosed()
{
    for (const auto &listener : m_Listeners)
        if (listener.first)
            listener.second();
}
} // namespace testsupport
