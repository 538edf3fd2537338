/*
 * Lets tests scan a folder with the batch window and decide when each image load finishes.
 * CHeldLoads puts its own function in place of the loading step; the loads wait there until a test
 * releases them by file name or all together, and then return a blank bitmap or nothing. One mutex
 * and one condition variable guard what the loads and the test share. BatchScanFixture builds the
 * window over a temporary folder, starts a scan by filling in the source field and waits for its
 * effects with events running.
 */
#include "tests/docks/batch/BatchScanFixture.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <chrono>

namespace batchtest
{
namespace
{
// Long enough for any load on a busy machine; only a fault runs into it.
constexpr int kWaitMs = 60000;
// Every held load gives this size, whatever the file contains, so even an empty file can stand for
// an image.
constexpr int kHeldWidth = 640;
constexpr int kHeldHeight = 512;
} // namespace

CHeldLoads::CHeldLoads()
{
    HDRBatchLoadThread::SetLoadStep([this](const QString &path, const SRAWLoadSettings &) { return Load(path); });
}

// The order matters. The step is removed first so that later loads do not come here, then the held
// ones are let go, and then the destructor waits until they have left Load(), which still uses the
// members.
CHeldLoads::~CHeldLoads()
{
    HDRBatchLoadThread::SetLoadStep({});
    ReleaseAll();
    WaitIdle();
}

// Takes the place of a real load and does not open the file. The start is recorded before the
// wait, so tests can see a load that is still held. Waiting frees the mutex, so several loads can
// be held at once.
FIBITMAP *CHeldLoads::Load(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Started << name;
    ++m_iInside;
    m_Changed.notify_all();
    // Only the file name counts, so files of one name in different folders are released together.
    m_Changed.wait(lock, [&] { return m_bAllReleased || m_Released.contains(name); });
    --m_iInside;
    m_Changed.notify_all();
    return m_bGiveNothing ? nullptr : FreeImage_Allocate(kHeldWidth, kHeldHeight, 24);
}

// May come before the load starts: the name stays in the set and the load then passes without
// waiting.
void CHeldLoads::Release(const QString &fileName)
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Released.insert(fileName);
    m_Changed.notify_all();
}

// Also lets later loads through, until Hold() is called.
void CHeldLoads::ReleaseAll()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_bAllReleased = true;
    m_Changed.notify_all();
}

// Forgets all earlier releases. Nobody needs waking, since this can only keep loads waiting
// longer.
void CHeldLoads::Hold()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_bAllReleased = false;
    m_Released.clear();
}

// Read when a load returns, so it also applies to loads that are held at this moment.
void CHeldLoads::GiveNothing()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_bGiveNothing = true;
}

// Counts every load begun so far, including finished ones.
int CHeldLoads::Started() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return int(m_Started.size());
}

QStringList CHeldLoads::StartedNames() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Started;
}

// Blocks without handling events, unlike the fixture's waits; false means the time ran out.
bool CHeldLoads::WaitStarted(int count) const
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return m_Started.size() >= count; });
}

// Has no time limit, so held loads must be released first.
void CHeldLoads::WaitIdle() const
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [&] { return m_iInside == 0; });
}

void BatchScanFixture::SetUp()
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    ASSERT_TRUE(m_Dir.isValid());
    m_Services.m_Geometry = QRect(0, 0, 1600, 1000);
    // Titles without the extension unless a test asks for it.
    m_Options.m_Values.insert(QStringLiteral("automatics/m_pBatchAutoAddExtensionCheckBox"), false);
    m_Window = std::make_unique<HDRBatchWindow>(nullptr, nullptr, nullptr);
    // The single-image mode, as the window's reset selects it.
    m_Window->m_pMatchModeComboBox->setCurrentIndex(1);
}

void BatchScanFixture::TearDown() { m_Window.reset(); }

// Creates an empty file, with any folders missing on the way to it, and returns its full path.
QString BatchScanFixture::Touch(const QString &relativePath) const
{
    const QString path = m_Dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    return path;
}

QString BatchScanFixture::WriteImage(const QString &relativePath, int width, int height) const
{
    const QString path = m_Dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    // A gradient, so the picture is not empty.
    for (int y = 0; y < height; ++y)
    {
        BYTE *row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = BYTE((x + y * c) & 0xFF);
    }
    EXPECT_TRUE(FiSaveU(FiGetFIFFromFilenameU(path), bitmap, path, 0)) << qPrintable(path);
    FreeImage_Unload(bitmap);
    return path;
}

void BatchScanFixture::ScanFolder() { m_Window->m_pSourcePathLineEdit->setText(m_Dir.path()); }

// True at once if no load is under way, so call it after ScanFolder().
bool BatchScanFixture::WaitLoaded() const
{
    return QTest::qWaitFor([this] { return !m_Window->m_bLoading; }, kWaitMs);
}

// Waits for at least this many boxes; more may already be there.
bool BatchScanFixture::WaitBoxes(int count) const
{
    return QTest::qWaitFor([this, count] { return m_Window->m_SeriesBoxes.size() >= count; }, kWaitMs);
}

QStringList BatchScanFixture::BoxTitles() const
{
    QStringList titles;
    for (HDRBatchExposureWidget *box : m_Window->m_SeriesBoxes)
        titles << box->title();
    return titles;
}

QString BatchScanFixture::StatusText() const { return m_Window->m_pStatusLabel->text(); }
} // namespace batchtest
