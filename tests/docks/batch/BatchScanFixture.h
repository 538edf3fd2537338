// Shared pieces of the batch folder-scan and series-box tests: a batch
// window over a temporary folder, image files written by FreeImage, and a
// load step the test holds, so that which loads run and the order in which
// they finish are the test's choice and never the scheduler's.
#pragma once

#include "docks/batch/HDRBatchExposureWidget.h"
#include "docks/batch/HDRBatchLoadThread.h"
#include "docks/batch/HDRBatchWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/OptionValues.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace batchtest
{
// Installs itself as the load step of threads made while it lives. Every
// load waits until the test releases its file name (or all files), counts
// as started when it begins and returns a black 640 x 512 bitmap.
class CHeldLoads
{
public:
    CHeldLoads();
    // Releases every load and waits until none is inside the step.
    ~CHeldLoads();

    void Release(const QString &fileName);
    void ReleaseAll();
    // Holds the loads that start from now on again.
    void Hold();
    // Loads from now on give no bitmap (a file that did not load).
    void GiveNothing();
    int Started() const;
    // The file names of the loads started so far, in start order.
    QStringList StartedNames() const;
    // Waits until `count` loads have started / no load is inside the step.
    bool WaitStarted(int count) const;
    void WaitIdle() const;

private:
    FIBITMAP *Load(const QString &path);

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    QSet<QString> m_Released;
    bool m_bAllReleased = false;
    bool m_bGiveNothing = false;
    QStringList m_Started;
    int m_iInside = 0;
};

class BatchScanFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An empty file (folders made as needed); enough for listing and for
    // held loads, which never read it.
    QString Touch(const QString &relativePath) const;
    // A real image file of that size, written by FreeImage by its extension.
    QString WriteImage(const QString &relativePath, int width, int height) const;
    // Puts the temporary folder into the source field, which starts a scan.
    void ScanFolder();
    // Runs events until loading has ended.
    bool WaitLoaded() const;
    // Runs events until the window lists `count` boxes.
    bool WaitBoxes(int count) const;
    QStringList BoxTitles() const;
    QString StatusText() const;

    testsupport::CFakeMainWindowServices m_Services;
    testsupport::COptionValues m_Options;
    QTemporaryDir m_Dir;
    std::unique_ptr<HDRBatchWindow> m_Window;
};
} // namespace batchtest
