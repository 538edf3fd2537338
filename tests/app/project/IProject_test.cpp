// The project registry: construction order, objects made during a walk, the
// loading flag, and objects that must stay out of every project.
#include "app/project/IProject.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace IProject_test
{
namespace
{
// Records every call in one shared log; may build another object while it
// loads, and may fail or throw on request.
class CPart : public IProject
{
public:
    // The log is kept by reference and must outlive the part, so the tests declare it before their
    // parts.
    CPart(QStringList &log, QString name, ERegistration registration = ERegistration::eRegistered)
        : IProject(registration), m_Log(log), m_strName(std::move(name))
    {
    }

    bool SaveProject(QSettings *, const QString &dataPath) override
    {
        m_Log << QStringLiteral("save %1 %2").arg(m_strName, dataPath);
        return m_bSaveResult;
    }
    void LoadProject(QSettings *, const QString &) override
    {
        // The second value is the loading flag at the moment of the call, 1 or 0. The line is
        // logged before a possible throw, so a failing load still shows up.
        m_Log << QStringLiteral("load %1 %2").arg(m_strName).arg(g_bProjectLoading);
        if (m_bThrow)
            throw std::runtime_error("broken section");
        // Built at most once: replacing the child on a later load would destroy a registered
        // object in the middle of a walk. The child's own m_bBuildChild is false, so it adds no
        // further parts.
        if (m_bBuildChild && !m_pChild)
            m_pChild = std::make_unique<CPart>(m_Log, m_strName + QStringLiteral(".child"));
    }

    bool m_bSaveResult = true;
    bool m_bThrow = false;
    bool m_bBuildChild = false;
    std::unique_ptr<CPart> m_pChild;

private:
    QStringList &m_Log;
    QString m_strName;
};

class CBatchSeries : public CPart
{
public:
    explicit CBatchSeries(QStringList &log) : CPart(log, QStringLiteral("batch"), ERegistration::eUnregistered) {}
};
} // namespace

TEST(ProjectRegistry, EmptyRegistryDoesNothing)
{
    // The registry is shared by the whole process, so a part that outlived an earlier test would
    // be noticed here.
    ASSERT_EQ(IProject::RegisteredCount(), 0);
    EXPECT_TRUE(IProject::SaveAll(nullptr, QStringLiteral("data")));
    IProject::LoadAll(nullptr, QStringLiteral("data"));
    EXPECT_FALSE(g_bProjectLoading);
}

TEST(ProjectRegistry, WalksInConstructionOrderAndClosesGaps)
{
    QStringList log;
    {
        CPart a(log, "a");
        auto b = std::make_unique<CPart>(log, "b");
        CPart c(log, "c");
        // The destructor takes b out of the registry. d then joins behind c, which gives the order
        // a, c, d.
        b.reset();
        CPart d(log, "d");
        EXPECT_EQ(IProject::RegisteredCount(), 3);
        EXPECT_TRUE(IProject::SaveAll(nullptr, QStringLiteral("p")));
        EXPECT_EQ(log, (QStringList{"save a p", "save c p", "save d p"}));
    }
    // a, c and d left the registry in their destructors at the end of the block, bringing the
    // count from 3 back to 0.
    EXPECT_EQ(IProject::RegisteredCount(), 0);
}

TEST(ProjectRegistry, ObjectBuiltDuringLoadIsLoadedInTheSameWalk)
{
    QStringList log;
    CPart first(log, "first");
    first.m_bBuildChild = true;
    CPart second(log, "second");
    // The child is made while first is loading and joins behind second, so it is loaded last. A
    // walk over a list or count fixed at the start would miss it.
    IProject::LoadAll(nullptr, QString());
    // The flag is set for every call, including the newcomer's, and cleared after.
    EXPECT_EQ(log, (QStringList{"load first 1", "load second 1", "load first.child 1"}));
    EXPECT_FALSE(g_bProjectLoading);
}

TEST(ProjectRegistry, SaveFailureIsReportedButEveryPartIsAsked)
{
    QStringList log;
    CPart a(log, "a");
    a.m_bSaveResult = false;
    CPart b(log, "b");
    // One false answer makes the whole result false, but b is still asked after a has failed.
    EXPECT_FALSE(IProject::SaveAll(nullptr, QStringLiteral("p")));
    EXPECT_EQ(log, (QStringList{"save a p", "save b p"}));
}

TEST(ProjectRegistry, ThrowingLoadEndsTheWalkAndClearsTheFlag)
{
    QStringList log;
    CPart a(log, "a");
    a.m_bThrow = true;
    CPart b(log, "b");
    // The exception reaches the caller of LoadAll unchanged, and b is not loaded any more.
    EXPECT_THROW(IProject::LoadAll(nullptr, QString()), std::runtime_error);
    EXPECT_EQ(log, QStringList{"load a 1"});
    EXPECT_FALSE(g_bProjectLoading);
}

TEST(ProjectRegistry, BatchSeriesAndUnregisteredObjectsNeverTakePart)
{
    QStringList log;
    CPart window(log, "window");
    {
        // Destroying an object that never registered leaves the others alone.
        CBatchSeries batch(log);
        // The batch passes eUnregistered through CPart to IProject, so window alone is counted.
        EXPECT_EQ(IProject::RegisteredCount(), 1);
        EXPECT_TRUE(IProject::SaveAll(nullptr, QStringLiteral("p")));
    }
    EXPECT_EQ(IProject::RegisteredCount(), 1);
    EXPECT_EQ(log, QStringList{"save window p"});
}

} // namespace IProject_test
