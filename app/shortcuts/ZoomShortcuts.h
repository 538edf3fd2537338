// The zoom keys of the tool windows' image views: "zoomIn", "zoomOut" and
// "zoom1To1" of the map's current group, each made as a shortcut on the
// view and connected to its slot of the same meaning.
#pragma once

class QWidget;
class ShortcutMap;

// Connects each key the file gives to the view's OnZoomIn(), OnZoomOut() and
// OnZoom1To1(); a key without a sequence gets no shortcut, and a view
// without the slot keeps a shortcut that does nothing.
void SetUpZoomShortcuts(QWidget *view, ShortcutMap *map);
