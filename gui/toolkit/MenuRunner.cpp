#include "gui/toolkit/MenuRunner.h"

#include <QMenu>
#include <QPoint>

#include <atomic>

namespace
{
class CExecMenuRunner : public IMenuRunner
{
public:
    QAction *Run(QMenu &menu, const QPoint &globalPosition) override { return menu.exec(globalPosition); }
};

// Menus run on the GUI thread only; the atomic keeps a test's install well
// ordered against the runs, as for the dialog runner.
std::atomic<IMenuRunner *> g_pInstalledMenuRunner{nullptr};
} // namespace

IMenuRunner::~IMenuRunner() = default;

IMenuRunner &IMenuRunner::Get()
{
    static CExecMenuRunner execRunner;
    IMenuRunner *installed = g_pInstalledMenuRunner.load(std::memory_order_acquire);
    return installed ? *installed : execRunner;
}

void IMenuRunner::Install(IMenuRunner *runner) { g_pInstalledMenuRunner.store(runner, std::memory_order_release); }

QAction *RunMenu(QMenu &menu, const QPoint &globalPosition) { return IMenuRunner::Get().Run(menu, globalPosition); }
