#include "app/program/ProgramRawModule.h"

#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "raw/HDRRawformatWindow.h"
#include "raw/RawModule.h"
#include "raw/RawModuleHandOver.h"

#include <QPointer>

namespace
{
// The dialog as the main window's documents see it: a project reset clears
// it through the tool-window hooks, which the dialog's room cannot name.
class CProgramRawModule : public CRawModule, public IToolWindowHooks
{
public:
    explicit CProgramRawModule(QWidget *parent) : CRawModule(parent) {}
    void Clear() override { CRawModule::Clear(); }
};

// The dialog hands an accepted development to the main window that made it,
// as long as that window lives.
QDialog *CreateRawModule(QWidget *mainWindow)
{
    QPointer<HDRMainWindow> main(qobject_cast<HDRMainWindow *>(mainWindow));
    SetRawDevelopmentRunner([main](const SRawModuleData &values) {
        if (main)
            main->RunRAWDevelopment(values);
    });
    return new CProgramRawModule(mainWindow);
}

bool ShowRawModule(QDialog *dialog) { return static_cast<CProgramRawModule *>(dialog)->Show(); }

QDialog *CreateRawformatWindow(QWidget *mainWindow) { return new HDRRawformatWindow(mainWindow); }
} // namespace

void RegisterProgramRawModule()
{
    RegisterMainWindowDialog({"rawModule", &CreateRawModule, nullptr, &ShowRawModule});
    // Found by the main window's row of the same object name.
    RegisterMainWindowDialog({"Rawformat window", &CreateRawformatWindow});
}
