// The texts of the aspect presets and the groups of the crop window's aspect
// list. A text is kept as its translation keys and translated each time the
// list is built, so a language change shows at the next build.
#pragma once

#include "model/imagefiles/CropData.h"

#include <QString>
#include <QVariant>

#include <vector>

// The stored text of preset `id`: its keys joined by "___SPACE___"; empty
// outside the presets.
QString AspectRatioKeyText(int32_t id);
// The shown text: each key translated in "CCropTopControls" (a key without a
// translation shows itself), joined by one blank.
QString AspectRatioText(int32_t id);

// One row of the aspect list: a separator, or a preset with its text.
struct SAspectListRow
{
    bool bSeparator = false;
    CAspectRatio::ERatios eId = CAspectRatio::eFREE;
    QString strText;
};
// The list in id order with a separator before each group (photo prints,
// medium format, film, portrait, paper, golden section, postcards,
// screens); `restricted` (an image too small to crop) keeps the free entry
// only.
std::vector<SAspectListRow> AspectListRows(bool restricted);

// `id` as combo-box item data, of the meta type "CAspectRatio::ERatios".
QVariant AspectRatioToVariant(CAspectRatio::ERatios id);
