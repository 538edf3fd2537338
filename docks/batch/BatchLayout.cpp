/*
 * Derives the batch window's sizes from the stored screen width, read again on each call, and
 * builds its row labels and icons.
 */
#include "docks/batch/BatchLayout.h"

#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QLabel>

namespace batchlayout
{
namespace
{
constexpr int kWideDesktop = 3840;
constexpr int kRowLabelWidth = 100;
} // namespace

bool WideDesktop() { return MP_UI_GetScreenWidth() >= kWideDesktop; }

int LineHeight() { return WideDesktop() ? 32 : 24; }

int DesktopSteps()
{
    const int width = MP_UI_GetScreenWidth();
    int steps = 0;
    // Each threshold reached adds one: a width of 2560 passes 1920 and 2560 and gives 2.
    for (int threshold : {1920, 2560, kWideDesktop})
        steps += width >= threshold ? 1 : 0;
    return steps;
}

QLabel *RowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(kRowLabelWidth);
    return label;
}

QIcon Icon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }
} // namespace batchlayout
