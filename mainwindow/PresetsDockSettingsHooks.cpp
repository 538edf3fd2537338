/*
 * Cross-casts a dock from QWidget to the hooks interface, which QWidget itself doesn't derive
 * from.
 */
#include "mainwindow/PresetsDockSettingsHooks.h"

#include <QWidget>

IPresetsDockSettingsHooks::~IPresetsDockSettingsHooks() = default;

IPresetsDockSettingsHooks *IPresetsDockSettingsHooks::Of(QWidget *dock)
{
    return dynamic_cast<IPresetsDockSettingsHooks *>(dock);
}
