/*
 * Keeps the picker factory, pick mode and view label in plain globals, without any locking.
 */
#include "gui/toolkit/PositionPickerSeam.h"

namespace
{
PositionPickerMaker g_PositionPickerMaker = nullptr;
QLabel *g_pPositionPickerViewLabel = nullptr;
} // namespace

void SetPositionPickerMaker(PositionPickerMaker maker) { g_PositionPickerMaker = maker; }

IPositionPicker *CreatePositionPicker(int type, const QString &title, QWidget *parent, int curveCategory)
{
    return g_PositionPickerMaker ? g_PositionPickerMaker(type, title, parent, curveCategory) : nullptr;
}

int g_iPositionPickerPickMode = -1;

// Only the pointer is kept, so null must be set before the label is destroyed.
void SetPositionPickerViewLabel(QLabel *label) { g_pPositionPickerViewLabel = label; }

QLabel *PositionPickerViewLabel() { return g_pPositionPickerViewLabel; }
