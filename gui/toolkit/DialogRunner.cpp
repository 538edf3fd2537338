#include "gui/toolkit/DialogRunner.h"

#include <QDialog>

#include <atomic>

namespace
{
class CExecDialogRunner : public IDialogRunner
{
public:
    int Run(QDialog &dialog) override { return dialog.exec(); }
};

// Dialogs run on the GUI thread only; the atomic just keeps an install from
// a test's set-up well ordered against the runs.
std::atomic<IDialogRunner *> g_pInstalledRunner{nullptr};
} // namespace

IDialogRunner::~IDialogRunner() = default;

IDialogRunner &IDialogRunner::Get()
{
    static CExecDialogRunner execRunner;
    IDialogRunner *installed = g_pInstalledRunner.load(std::memory_order_acquire);
    return installed ? *installed : execRunner;
}

void IDialogRunner::Install(IDialogRunner *runner) { g_pInstalledRunner.store(runner, std::memory_order_release); }

int RunDialog(QDialog &dialog) { return IDialogRunner::Get().Run(dialog); }
