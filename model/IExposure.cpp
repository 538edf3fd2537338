// The image buffers of an exposure, the live count and the shared display
// buffer.
#include "model/IExposure.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "platform/Platform.h"

#include <QCoreApplication>

int IExposure::s_iLiveCount = 0;
uint32_t *IExposure::s_pDisplayBuffer = nullptr;
uint64_t IExposure::s_iDisplayBufferPixels = 0;

uint64_t ExposurePixelCount(unsigned width, unsigned height)
{
    if (width == ~0u || height == ~0u)
        return 0;
    return (uint64_t)width * height;
}

void PrepareExposureArray(void *data, size_t bytes, bool zeroed)
{
    // A photo's arrays take hundreds of megabytes of fresh memory, written
    // soon after. With 4 KB pages every page's first write is a fault, and on
    // a virtual machine the faults cost several times the writing; whole
    // 2 MB pieces as huge pages take one fault each.
    platform::AdviseHugePages(data, bytes);
    if (zeroed)
        MP_MT_ClearBytes(data, bytes);
}

IExposure::IExposure()
{
    ++s_iLiveCount;
}

IExposure::~IExposure()
{
    ReleaseImages();
    if (--s_iLiveCount == 0) {
        delete[] s_pDisplayBuffer;
        s_pDisplayBuffer = nullptr;
        s_iDisplayBufferPixels = 0;
    }
}

void IExposure::ReleaseImages()
{
    delete[] m_pImage;
    m_pImage = nullptr;
    delete[] m_pPreviewImage;
    m_pPreviewImage = nullptr;
}

void IExposure::ReportOutOfMemory()
{
    ProgressMessageText(0,
                        QCoreApplication::translate("IExposure",
                                                    "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
                        2);
}

bool IExposure::EnsureDisplayBuffer(uint64_t pixels)
{
    // Every picture of an exposure is drawn into this one buffer, so it must
    // hold the largest exposure, not only the first one.
    if (s_pDisplayBuffer && s_iDisplayBufferPixels >= pixels)
        return true;
    uint32_t *buffer = AllocateExposureArray<uint32_t>(pixels);
    if (!buffer)
        return false;
    delete[] s_pDisplayBuffer;
    s_pDisplayBuffer = buffer;
    s_iDisplayBufferPixels = pixels;
    return true;
}

void IExposure::ReplaceDisplayBuffer(uint32_t *buffer, uint64_t pixels)
{
    delete[] s_pDisplayBuffer;
    s_pDisplayBuffer = buffer;
    s_iDisplayBufferPixels = buffer ? pixels : 0;
}

bool IExposure::Allocate()
{
    // An image from an earlier preparation is replaced, never leaked.
    ReleaseImages();
    const uint64_t pixels = ExposurePixelCount(m_iWidth, m_iHeight);
    // 1.
    m_pImage = AllocateExposureArray<uint16_t>(pixels * 3);
    if (!m_pImage) {
        ReportOutOfMemory();
        return false;
    }
    // 2. Zeroed: a preview the series fills only after alignment shows black
    // until then, not stale memory.
    m_pPreviewImage = AllocateExposureArray<uint16_t>(ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight) * 3,
                                                     true);
    if (!m_pPreviewImage) {
        ReportOutOfMemory();
        return false;
    }
    // 3.
    if (!EnsureDisplayBuffer(pixels)) {
        ReportOutOfMemory();
        return false;
    }
    // 4.
    ClearMasks();
    return true;
}

void IExposure::ClearMasks()
{
}

void IExposure::FreeFullSizeImage()
{
    if (!RuntimeOptions::Instance().m_bPreviewMode)
        return;
    delete[] m_pImage;
    m_pImage = nullptr;
}

int IExposure::LiveCount()
{
    return s_iLiveCount;
}

uint32_t *IExposure::DisplayBuffer()
{
    return s_pDisplayBuffer;
}

uint64_t IExposure::DisplayBufferPixels()
{
    return s_iDisplayBufferPixels;
}
