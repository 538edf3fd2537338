// What a change of the program's style asks of the presets dock.
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

// The click applies the tile's stack again, so the result is drawn with
// the new style's colours; the highlight and repaint put the tile's frame
// into the new style at once.
void HDRPresetsDockWidget::RefreshSelectedPresetTile()
{
    HDRPresetGroupBox *tile = selectedPresetGroupBox();
    if (!tile)
        return;
    tile->labelClicked();
    tile->setHighlighted(true);
    tile->repaint();
}
