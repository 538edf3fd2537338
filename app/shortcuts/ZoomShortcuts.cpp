/*
 * Walks a small table of actions, asks the map for a shortcut on each and connects it by slot
 * name.
 */
#include "app/shortcuts/ZoomShortcuts.h"

#include "app/shortcuts/ShortcutMap.h"

#include <QMetaMethod>
#include <QShortcut>
#include <QWidget>

namespace
{
struct SZoomKey
{
    const char *action;
    const char *slot;
};

const SZoomKey kZoomKeys[] = {
    {"zoomIn", "OnZoomIn()"},
    {"zoomOut", "OnZoomOut()"},
    {"zoom1To1", "OnZoom1To1()"},
};
} // namespace

void SetUpZoomShortcuts(QWidget *view, ShortcutMap *map)
{
    if (!view || !map)
        return;
    for (const SZoomKey &key : kZoomKeys)
    {
        QShortcut *shortcut = map->CreateShortcut(view, QString::fromLatin1(key.action));
        // Looked up by text at run time, so a renamed slot still compiles but is no longer found
        // and stays unconnected.
        const int slot = view->metaObject()->indexOfSlot(key.slot);
        if (shortcut && slot >= 0)
            QObject::connect(shortcut, QMetaMethod::fromSignal(&QShortcut::activated), view,
                             view->metaObject()->method(slot));
    }
}
