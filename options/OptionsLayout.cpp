/*
 * Turns the desktop width, read from the engine on every call, into two size classes and a
 * three-step slider width, and translates texts and tooltips in the one context the pages share.
 */
#include "options/OptionsLayout.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>

namespace optionswindow
{
bool IsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

int BySize(int normal, int large) { return IsLargeScreen() ? large : normal; }

int TallHeight() { return BySize(24, 32); }

int SliderWidth()
{
    const int width = MP_UI_GetScreenWidth();
    const int s = width >= 3840 ? 250 : width >= 2560 ? 140 : 60;
    return 250 + s / 3;
}

QString Tr(const char *text) { return QCoreApplication::translate("HDROptionsWindow", text); }

QString ToolTip(const char *key) { return RichToolTip(Tr(key)); }
} // namespace optionswindow
