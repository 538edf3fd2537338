#include "app/project/IProject.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

bool g_bProjectLoading = false;

namespace
{
// The registry does not own its objects; order is construction order.
QVector<IProject *> &Registry()
{
    static QVector<IProject *> registry;
    return registry;
}

// An object made on another thread (a batch worker's series) stays out of
// the registry: only the GUI thread may touch it.
bool OnGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// Clears the loading flag however the walk ends, so an implementer's
// exception does not leave the main window believing a load still runs.
struct SLoadingFlag
{
    SLoadingFlag() { g_bProjectLoading = true; }
    ~SLoadingFlag() { g_bProjectLoading = false; }
};
} // namespace

IProject::IProject() : IProject(ERegistration::eRegistered) {}

IProject::IProject(ERegistration registration)
{
    if (registration == ERegistration::eRegistered && OnGuiThread() && !Registry().contains(this)) {
        Registry().append(this);
        m_bRegistered = true;
    }
}

IProject::~IProject()
{
    if (!m_bRegistered)
        return;
    QVector<IProject *> &registry = Registry();
    const qsizetype index = registry.indexOf(this);
    if (index >= 0)
        registry.remove(index);
}

bool IProject::SaveAll(QSettings *settings, const QString &dataPath)
{
    bool saved = true;
    // The length is read again before every call: an object may register
    // (or leave) while an earlier one saves.
    for (qsizetype i = 0; i < Registry().size(); ++i)
        saved = Registry()[i]->SaveProject(settings, dataPath) && saved;
    return saved;
}

void IProject::LoadAll(QSettings *settings, const QString &dataPath)
{
    const SLoadingFlag loading;
    // Walks by index without copying the list, so an object constructed by
    // an earlier object's LoadProject is loaded in the same walk.
    for (qsizetype i = 0; i < Registry().size(); ++i)
        Registry()[i]->LoadProject(settings, dataPath);
}

int IProject::RegisteredCount()
{
    return int(Registry().size());
}
