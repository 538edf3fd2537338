// The RAW preview labels under test: a dialog core, a current series with
// generated exposures, a label subclass that exposes its state and records
// what it shows, and a development that the test opens and closes like a
// latch, recording what it was asked to do.
#pragma once

#include "engine/runtime/core/MP_RunState.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModuleCalcThread.h"
#include "raw/RawModuleLabel.h"
#include "tests/raw/RawModuleFixture.h"
#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace rawlabeltest
{

// What the fake development saw and did. Written by the worker under the
// mutex; the test reads it under the mutex or after the thread finished.
struct SFakeDevelopment
{
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int started = 0;
    int finished = 0;
    std::vector<const uint16_t *> sources;
    std::vector<const uint16_t *> destinations;
    std::vector<std::string> *log = nullptr; // shared with the GUI side

    void Note(const std::string &entry)
    {
        if (log)
            log->push_back(entry);
    }
    void Close()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        open = false;
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    // How many developments have finished, while one may still run.
    int Finished()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
    // Blocks until `count` developments have started.
    void WaitStarted(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }
};

inline SFakeDevelopment *g_pFake = nullptr;

// "Develops" by adding 1 to every sample of the source, once the latch is
// open.
inline void FakeDevelop(CExposureSeries &, const SRawModuleData &, int width, int height, const uint16_t *source,
                        uint16_t *destination)
{
    SFakeDevelopment &fake = *g_pFake;
    {
        std::unique_lock<std::mutex> lock(fake.mutex);
        ++fake.started;
        fake.sources.push_back(source);
        fake.destinations.push_back(destination);
        fake.Note("develop " + std::to_string(width));
        fake.changed.notify_all();
        fake.changed.wait(lock, [&] { return fake.open; });
    }
    const size_t count = size_t(width) * height * 3;
    for (size_t i = 0; i < count; ++i)
        destination[i] = uint16_t(source[i] + 1);
    {
        const std::lock_guard<std::mutex> lock(fake.mutex);
        ++fake.finished;
    }
    fake.changed.notify_all();
}

class CTestLabel : public CRawModuleLabel
{
public:
    CTestLabel(QWidget *parent, bool thumbnail, std::string name = "label")
        : CRawModuleLabel(parent, thumbnail), m_strName(std::move(name))
    {
    }
    Helper::CGrowingBuffer<uint16_t> &GetCalcBuffer() override
    {
        return m_bThumbnail ? RawModuleTileBuffer() : RawModulePreviewBuffer();
    }
    void ImageShown(const SImageView &image) override
    {
        shown.push_back(image.m_Size);
        if (log)
            log->push_back("shown " + m_strName);
    }
    // What the derived update operations do when asked to develop.
    void Ask(int exposure, const SRawModuleData &data)
    {
        RequestCalculation();
        Develop(exposure, data);
    }
    // The dialog's update: a pending request tries again.
    void Retry(const SRawModuleData &data)
    {
        if (m_bCalcRequested)
            Develop(0, data);
    }

    using CRawModuleLabel::m_bCalcRequested;
    using CRawModuleLabel::m_bCalcRunning;
    using CRawModuleLabel::m_bShowBusy;
    using CRawModuleLabel::m_iBusyStep;
    using CRawModuleLabel::m_pBusyTimer;
    using CRawModuleLabel::m_pDelayTimer;
    using CRawModuleLabel::m_Result;
    using CRawModuleLabel::m_Source;

    std::vector<QSize> shown;
    std::vector<std::string> *log = nullptr;

private:
    std::string m_strName;
};

class RawModuleLabelTest : public RawModuleTest
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        RawModuleTest::SetUp();
        g_pFake = &m_Fake;
        SetRawModuleDevelopment(&FakeDevelop);
        // Made on the GUI thread, the series becomes its current one.
        m_pSeries = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        g_pCurrentExposureSeries = m_pSeries.get();
    }
    void TearDown() override
    {
        m_Fake.Open();
        CRawModuleLabel::FinishCalculation();
        RawModuleTest::TearDown();
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
        SetRawModuleDevelopment(nullptr);
        g_pFake = nullptr;
    }

    // An exposure whose preview is a w x h ramp (sample i = i % 60000) and
    // whose full-size image is twice as large.
    CExposure *AddExposure(int w, int h)
    {
        auto *exposure = new CExposure();
        exposure->m_iPreviewWidth = unsigned(w);
        exposure->m_iPreviewHeight = unsigned(h);
        exposure->m_pPreviewImage = new uint16_t[size_t(w) * h * 3];
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            exposure->m_pPreviewImage[i] = uint16_t(i % 60000);
        exposure->m_iWidth = unsigned(2 * w);
        exposure->m_iHeight = unsigned(2 * h);
        exposure->m_pImage = new uint16_t[size_t(4) * w * h * 3]();
        m_pSeries->m_vExposures.push_back(exposure);
        return exposure;
    }

    // Runs the GUI thread's events until `done` holds (the test fails by
    // its own time limit otherwise).
    static bool ProcessUntil(const std::function<bool()> &done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    static bool Idle()
    {
        return ProcessUntil([] { return g_pRawModuleCalcThread == nullptr; });
    }

    SFakeDevelopment m_Fake;
    std::unique_ptr<CExposureSeries> m_pSeries;
    SRawModuleData m_Values;
};

} // namespace rawlabeltest
