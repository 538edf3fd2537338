// An object made on a worker thread while an application runs stays out of
// the registry, which only the GUI thread may touch.
#include "app/project/IProject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

namespace ProjectRegistryThread_test
{
namespace
{
class CWorkerPart : public IProject
{
public:
    bool SaveProject(QSettings *, const QString &) override { return true; }
    void LoadProject(QSettings *, const QString &) override {}
};
} // namespace

TEST(ProjectRegistry, ObjectMadeOffTheGuiThreadIsNotRegistered)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    int countSeenByWorker = -1;
    std::thread worker([&] {
        CWorkerPart part;
        countSeenByWorker = IProject::RegisteredCount();
    });
    worker.join();
    EXPECT_EQ(countSeenByWorker, 0);
    CWorkerPart onGui;
    EXPECT_EQ(IProject::RegisteredCount(), 1);
}

} // namespace ProjectRegistryThread_test
