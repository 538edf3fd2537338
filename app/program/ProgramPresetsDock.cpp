#include "app/program/ProgramPresetsDock.h"

#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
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
} // namespace

void RegisterProgramPresetsDock()
{
    RegisterMainWindowDock({"m_pPresetsDockWidget", Qt::RightDockWidgetArea, &CreatePresetsDock});
}
