// The dock's slots whose work belongs to parts not built yet (import,
// export, gallery and browser). Each says "not built" once, so repeated
// clicks do not flood the log.
#include "presets/HDRPresetsDockWidget.h"

#include "presets/HDRPresetGroupBox.h"

#include <QByteArray>
#include <QSet>

#include <cstdio>

namespace
{
void LogNotBuiltOnce(const char *slot)
{
    static QSet<QByteArray> logged;
    const QByteArray name(slot);
    if (logged.contains(name))
        return;
    logged.insert(name);
    std::printf("HDRPresetsDockWidget::%s(): not built\n", slot);
    std::fflush(stdout);
}
} // namespace

void HDRPresetsDockWidget::galleryButtonClicked() { LogNotBuiltOnce("galleryButtonClicked"); }
void HDRPresetsDockWidget::exportButtonClicked() { LogNotBuiltOnce("exportButtonClicked"); }
void HDRPresetsDockWidget::presetBrowserButtonClicked() { LogNotBuiltOnce("presetBrowserButtonClicked"); }
