// Plain heap buffers for pixel data. A growing buffer keeps one array that is
// reallocated only when a larger element count is asked for, so a buffer
// resized down and up again keeps its memory; it clears the array at
// creation, on first use or never. Image buffers add the pixel size on top.
// Buffers are held by value and belong to their owner's thread; they are not
// copyable because they own their array.
#pragma once

#include <QSize>

#include <cstdint>

namespace Helper
{

enum EClearPolicy : int32_t
{
    eCP_NO_CLEAR = 0,
    eCP_ON_CREATE = 1,
    eCP_ON_FIRST_USE = 2,
};

// Bookkeeping shared by every element type (not polymorphic).
class CGrowingBufferBase
{
public:
    EClearPolicy GetClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }
    // Number of elements (not bytes) in the array; 0 without an array.
    uint32_t GetCapacity() const { return m_uCapacity; }

protected:
    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    uint32_t m_uCapacity = 0;
};

// Instantiated for T = uint32_t and T = uint16_t.
template <typename T>
class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    // Runs this class's own Destroy, not an override: the derived part is
    // already gone when the base destructor runs.
    ~CGrowingBuffer();
    CGrowingBuffer(const CGrowingBuffer &) = delete;
    CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;

    // Frees the array and resets the bookkeeping (policy eCP_ON_CREATE).
    virtual void Destroy();
    // Makes room for `count` elements. True when a new array was allocated,
    // false when the present one was large enough and kept as it was. A
    // failed allocation leaves the buffer destroyed and throws std::bad_alloc.
    bool tCreate(uint32_t count, EClearPolicy policy);
    // The array (cleared first under eCP_ON_FIRST_USE), or null when there is
    // none or its capacity is 0.
    T *GetData();
    // The deferred clear of eCP_ON_FIRST_USE: once per allocation.
    void HandleClearPolicy();

protected:
    T *m_pData = nullptr;
};

// A growing buffer of N elements of T per pixel that remembers the size it
// was last created for; the size may describe fewer elements than the
// capacity.
template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    // Throws CExceptionInvalidParameter unless width and height are positive
    // and width x height x N elements fit the 32-bit capacity (the buffer is
    // then unchanged); otherwise as tCreate, and the size is stored.
    bool Create(const QSize &size, EClearPolicy policy);
    void Destroy() override;
    const QSize &GetSize() const { return m_Size; }

protected:
    QSize m_Size{0, 0};
};

// One 0xAARRGGBB word per pixel.
class CARGB32Buffer : public CImageBuffer<uint32_t, 1>
{
};

// One 16-bit value per pixel.
class CMono16Buffer : public CImageBuffer<uint16_t, 1>
{
};

// 16-bit red, green and blue per pixel.
class CRGB48Buffer : public CImageBuffer<uint16_t, 3>
{
public:
    // Fills the buffer with the transparency checkerboard (grey 0x5858 and
    // 0xA8A8 squares). False when nothing was drawn, e.g. before Create.
    bool SetCheckerboard();
};

extern template class CGrowingBuffer<uint32_t>;
extern template class CGrowingBuffer<uint16_t>;
extern template class CImageBuffer<uint32_t, 1>;
extern template class CImageBuffer<uint16_t, 1>;
extern template class CImageBuffer<uint16_t, 3>;

} // namespace Helper
