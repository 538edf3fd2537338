// The keyboard shortcuts of the main window and of the tool windows, read
// once from settings/shortcuts.ini beside the program. Nothing is compiled
// in: a shortcut exists only when the file gives it.
#include "mainwindow/HDRMainWindow.h"

#include "app/shortcuts/ShortcutMap.h"

#include <QAction>
#include <QDockWidget>
#include <QMetaMethod>
#include <QShortcut>

namespace
{
// Group "Menu": each key is the name of the action it gives a shortcut.
struct SMenuShortcut
{
    const char *key;
    QAction *HDRMainWindow::*action;
};

const SMenuShortcut kMenuShortcuts[] = {
    {"newProjectAct", &HDRMainWindow::newProjectAct},
    {"openProjectAct", &HDRMainWindow::openProjectAct},
    {"saveProjectAct", &HDRMainWindow::saveProjectAct},
    {"saveProjectAsAct", &HDRMainWindow::saveProjectAsAct},
    {"loadImageAct", &HDRMainWindow::loadImageAct},
    {"saveResultImageAct", &HDRMainWindow::saveResultImageAct},
    {"sendResultImageToAct", &HDRMainWindow::sendResultImageToAct},
    {"createExposureSeriesAct", &HDRMainWindow::createExposureSeriesAct},
    {"setUndoAct", &HDRMainWindow::setUndoAct},
    {"timelineWindowAct", &HDRMainWindow::timelineWindowAct},
    {"printResultImageAct", &HDRMainWindow::printResultImageAct},
    {"clipboardResultImageAct", &HDRMainWindow::clipboardResultImageAct},
    {"exitAct", &HDRMainWindow::exitAct},
    {"rawModuleAct", &HDRMainWindow::rawModuleAct},
    {"postProcessingAct", &HDRMainWindow::postProcessingAct},
    {"rawDevelopmentAct", &HDRMainWindow::rawDevelopmentAct},
    {"restoreDefaultWindowStateAct", &HDRMainWindow::restoreDefaultWindowStateAct},
    {"propertiesAct", &HDRMainWindow::propertiesAct},
    {"batchProcessingAct", &HDRMainWindow::batchProcessingAct},
    {"homepageAct", &HDRMainWindow::homepageAct},
    {"aboutAct", &HDRMainWindow::aboutAct},
    {"showExifAct", &HDRMainWindow::showExifAct},
    {"showHistogramMenuAct", &HDRMainWindow::showHistogramMenuAct},
    {"showFullscreenAct", &HDRMainWindow::showFullscreenAct},
    {"frameColorAct", &HDRMainWindow::frameColorAct},
};

// Group "Other": view shortcuts on the main window, each activating a slot
// of the image view or of the post-processing dock.
enum class ETarget
{
    eImageView,
    ePostProcessingDock
};

struct SViewShortcut
{
    const char *key;
    QShortcut *HDRMainWindow::*member;
    ETarget target;
    const char *slot;
};

const SViewShortcut kViewShortcuts[] = {
    {"zoomIn", &HDRMainWindow::m_pZoomInShortcut, ETarget::eImageView, "zoomInClicked()"},
    {"zoomOut", &HDRMainWindow::m_pZoomOutShortcut, ETarget::eImageView, "zoomOutClicked()"},
    {"zoomFitToScreen", &HDRMainWindow::m_pFitToScreenShortcut, ETarget::eImageView, "fitToScreenClicked()"},
    {"zoomActualSize", &HDRMainWindow::m_pActualSizeShortcut, ETarget::eImageView, "actualSizeClicked()"},
    {"realtimeMode", &HDRMainWindow::m_pRealtimeModeShortcut, ETarget::eImageView, "realTimeModeClicked()"},
    {"magnifierLock", &HDRMainWindow::m_pMagnifierLockShortcut, ETarget::ePostProcessingDock, "OnRadarLock()"},
};
} // namespace

void HDRMainWindow::LoadShortcuts()
{
    m_pShortcutMap = new ShortcutMap(ShortcutFilePath());

    m_pShortcutMap->SetGroup(QStringLiteral("Menu"));
    for (const SMenuShortcut &row : kMenuShortcuts)
    {
        const QKeySequence sequence = m_pShortcutMap->ResolveKeySequence(QString::fromLatin1(row.key));
        if (!sequence.isEmpty())
            (this->*row.action)->setShortcut(sequence);
    }

    m_pShortcutMap->SetGroup(QStringLiteral("Other"));
    for (const SViewShortcut &row : kViewShortcuts)
    {
        QShortcut *shortcut = m_pShortcutMap->CreateShortcut(this, QString::fromLatin1(row.key));
        this->*row.member = shortcut;
        QObject *target = row.target == ETarget::eImageView ? static_cast<QObject *>(m_pImagePreview)
                                                              : static_cast<QObject *>(m_pPostProcessingDockWidget);
        // A target a test program left out (no image view, a dock without
        // the slot): the shortcut exists and does nothing.
        const int slot = target ? target->metaObject()->indexOfSlot(row.slot) : -1;
        if (shortcut && slot >= 0)
            connect(shortcut, QMetaMethod::fromSignal(&QShortcut::activated), target, target->metaObject()->method(slot));
    }

    // Each tool window registers its own group; the overview comes last so
    // that it lists all of them.
    for (IShortcutClient *client : m_apShortcutClients)
    {
        if (client)
            client->SetUpShortcuts(m_pShortcutMap);
    }
    if (m_pShortcutOverview)
        m_pShortcutOverview->SetUpShortcuts(m_pShortcutMap);

    delete m_pShortcutMap;
    m_pShortcutMap = nullptr;
}
