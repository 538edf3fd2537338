// The image base of an exposure and of the exposure series: a full-size and a
// preview RGB16 image with their sizes, a count of the live objects and one
// ARGB32 display buffer that every picture of every exposure is drawn into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure &) = delete;
    IExposure &operator=(const IExposure &) = delete;

    // Allocates the full-size and the preview image from the sizes, creates
    // the display buffer (or grows it for a larger image) and calls
    // ClearMasks. False when memory runs out (reported); buffers allocated
    // before the failing step stay with the object.
    virtual bool Allocate();
    // Zeroes the weight maps of an exposure once; nothing here.
    virtual void ClearMasks();

    // In the run-time preview mode the full-size image is not shown or
    // merged, so its memory is given back; otherwise nothing happens.
    void FreeFullSizeImage();

    // Existing IExposure objects of any class.
    static int LiveCount();
    // The shared display buffer and the pixel count it holds (null and 0
    // before the first allocation and after the last object went).
    static uint32_t *DisplayBuffer();
    static uint64_t DisplayBufferPixels();
    // Grows the display buffer to hold at least `pixels` pixels (its
    // contents are then lost); false when memory runs out, leaving the old
    // buffer. A picture is drawn only after this succeeded for its size.
    static bool EnsureDisplayBuffer(uint64_t pixels);
    // Frees the display buffer and takes `buffer` (new[] of `pixels`) in its
    // place, also when it is smaller: after a crop the series no longer
    // needs the old size.
    static void ReplaceDisplayBuffer(uint32_t *buffer, uint64_t pixels);

    // Sizes are "unset" (all bits) until an image is given.
    unsigned m_iWidth = ~0u;
    unsigned m_iHeight = ~0u;
    uint16_t *m_pImage = nullptr; // width x height x 3 samples
    unsigned m_iPreviewWidth = ~0u;
    unsigned m_iPreviewHeight = ~0u;
    uint16_t *m_pPreviewImage = nullptr; // preview width x height x 3 samples

protected:
    void ReleaseImages();
    // Reports "out of memory" as the exposure model does (step 0, error).
    static void ReportOutOfMemory();

private:
    static int s_iLiveCount;
    static uint32_t *s_pDisplayBuffer;
    static uint64_t s_iDisplayBufferPixels;
};

// Pixel count of a w x h image in 64 bits, 0 for unset sizes (all bits), so
// that an exposure without a source never asks for 2^64 bytes.
uint64_t ExposurePixelCount(unsigned width, unsigned height);
// Readies a fresh exposure array of `bytes` bytes for its first writes
// (zeroing it when asked).
void PrepareExposureArray(void *data, size_t bytes, bool zeroed);
// A heap array of `count` elements of a plain type (zero-filled when asked),
// null for 0, for a count no address space holds, or when memory runs out.
template <class T> T *AllocateExposureArray(uint64_t count, bool zeroed = false)
{
    static_assert(std::is_trivial_v<T>, "the array is zeroed as bytes or left as the heap gives it");
    if (count == 0 || count > (uint64_t)PTRDIFF_MAX / 8)
        return nullptr;
    T *data = new (std::nothrow) T[(size_t)count];
    if (data)
        PrepareExposureArray(data, (size_t)count * sizeof(T), zeroed);
    return data;
}
