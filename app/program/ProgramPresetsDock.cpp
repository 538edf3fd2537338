#include "app/program/ProgramPresetsDock.h"

#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/ProjectResetHooks.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/PresetSources.h"

#include <QCoreApplication>
#include <QPointer>

namespace
{
QDockWidget *CreatePresetsDock(QWidget *mainWindow)
{
    // The add-on table is the main window's; the dock asks for entries only
    // while it is built, but a later rebuild must not read a window that is
    // gone.
    QPointer<HDRMainWindow> window(qobject_cast<HDRMainWindow *>(mainWindow));
    SetPresetAddonLookup([window](int index) {
        SPresetAddon addon;
        if (!window)
            return addon;
        addon.active = window->IsAddonActive(index);
        addon.settingsName = window->GetAddonSettingsName(index);
        addon.xmlFile = window->GetAddonXmlFile(index);
        return addon;
    });
    return new HDRPresetsDockWidget(QCoreApplication::translate("HDRMainWindow", "Voreinstellungen"), mainWindow);
}

// The combiner is made after the presets dock, which it combines from.
QDialog *CreatePresetCombineWindow(QWidget *mainWindow)
{
    return new HDRPresetCombineWindow(mainWindow, g_pPresetsDock);
}

// A reset hook calling `step` on the dock the main window hands over; an
// empty dock in its place (a test program without the presets dock) is
// passed over.
template <void (HDRPresetsDockWidget::*step)()> void OnPresetsDock(QWidget *object)
{
    if (auto *dock = dynamic_cast<HDRPresetsDockWidget *>(object))
        (dock->*step)();
}
} // namespace

void RegisterProgramPresetsDock()
{
    RegisterMainWindowDock({"m_pPresetsDockWidget", Qt::RightDockWidgetArea, &CreatePresetsDock});
    RegisterMainWindowDialog({"presetCombineClicked", &CreatePresetCombineWindow});
}

void AddPresetsDockResetHooks(SProjectResetHooks &hooks)
{
    hooks.waitForPresetPreviews = &OnPresetsDock<&HDRPresetsDockWidget::WaitForPresetPreviews>;
    hooks.resetPresetSearchFilter = &OnPresetsDock<&HDRPresetsDockWidget::resetSearchFilter>;
    hooks.resetAllPresets = &OnPresetsDock<&HDRPresetsDockWidget::ResetAllPresets>;
    hooks.clearAllPresetPreviews = &OnPresetsDock<&HDRPresetsDockWidget::ClearAllPreviews>;
}
