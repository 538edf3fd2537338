#include "gui/toolkit/PositionPickerSeam.h"

namespace
{
PositionPickerMaker g_PositionPickerMaker = nullptr;
} // namespace

void SetPositionPickerMaker(PositionPickerMaker maker) { g_PositionPickerMaker = maker; }

IPositionPicker *CreatePositionPicker(int type, const QString &title, QWidget *parent, int curveCategory)
{
    return g_PositionPickerMaker ? g_PositionPickerMaker(type, title, parent, curveCategory) : nullptr;
}

int g_iPositionPickerPickMode = -1;
