#include "gui/toolkit/HelperBuffers.h"

#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/PixelConversions.h"

#include <QColor>
#include <QImage>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Helper
{
namespace
{
const char *PolicyName(EClearPolicy policy)
{
    switch (policy)
    {
    case eCP_NO_CLEAR:
        return "eCP_NO_CLEAR";
    case eCP_ON_CREATE:
        return "eCP_ON_CREATE";
    default:
        return "eCP_ON_FIRST_USE";
    }
}
} // namespace

template <typename T>
CGrowingBuffer<T>::~CGrowingBuffer()
{
    CGrowingBuffer<T>::Destroy();
}

template <typename T>
void CGrowingBuffer<T>::Destroy()
{
    if (!m_pData && m_uCapacity == 0)
        return;
    std::printf("CGrowingBuffer::Destroy() -> Size: %" PRIu64 "\r\n",
                static_cast<uint64_t>(m_uCapacity) * sizeof(T));
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_uCapacity = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

template <typename T>
bool CGrowingBuffer<T>::tCreate(uint32_t count, EClearPolicy policy)
{
    // 1. A large enough array is kept with its contents and its policy.
    if (m_pData && count <= m_uCapacity)
        return false;
    // 2. The virtual Destroy, so that an image buffer forgets its size too.
    Destroy();
    m_pData = new T[count];
    m_uCapacity = count;
    m_bCleared = false;
    m_eClearPolicy = policy;
    // 3. Immediate clear.
    if (policy == eCP_ON_CREATE && m_pData && count > 0)
    {
        std::memset(m_pData, 0, static_cast<size_t>(count) * sizeof(T));
        m_bCleared = true;
    }
    // 4. The byte count is logged as a 32-bit number.
    std::printf("CGrowingBuffer::tCreate() -> Size: %" PRIu32 " - Clear policy: %s\r\n",
                static_cast<uint32_t>(count * sizeof(T)), PolicyName(policy));
    return true;
}

template <typename T>
void CGrowingBuffer<T>::HandleClearPolicy()
{
    if (m_bCleared || m_eClearPolicy != eCP_ON_FIRST_USE)
        return;
    std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\r\n");
    if (m_pData && m_uCapacity > 0)
    {
        std::memset(m_pData, 0, static_cast<size_t>(m_uCapacity) * sizeof(T));
        m_bCleared = true;
    }
}

template <typename T>
T *CGrowingBuffer<T>::GetData()
{
    HandleClearPolicy();
    return (m_pData && m_uCapacity > 0) ? m_pData : nullptr;
}

template <typename T, int N>
bool CImageBuffer<T, N>::Create(const QSize &size, EClearPolicy policy)
{
    if (size.width() <= 0 || size.height() <= 0)
        throw CExceptionInvalidParameter();
    // A count that wraps the 32-bit capacity would allocate less than the
    // size promises, and every writer that trusts the size would overrun it.
    const uint64_t count = static_cast<uint64_t>(size.width()) * static_cast<uint64_t>(size.height()) * N;
    if (count > std::numeric_limits<uint32_t>::max())
        throw CExceptionInvalidParameter();
    const bool allocated = this->tCreate(static_cast<uint32_t>(count), policy);
    m_Size = size;
    return allocated;
}

template <typename T, int N>
void CImageBuffer<T, N>::Destroy()
{
    m_Size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\r\n");
    QImage image(m_Size, QImage::Format_RGB32);
    if (!FillCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8)))
        return false;
    // The conversion writes width x height x 3 values straight into the
    // array, which Create sized for m_Size.
    ARGB32ToRGB48(&m_Size, reinterpret_cast<const uint32_t *>(image.constBits()), GetData());
    return true;
}

template class CGrowingBuffer<uint32_t>;
template class CGrowingBuffer<uint16_t>;
template class CImageBuffer<uint32_t, 1>;
template class CImageBuffer<uint16_t, 1>;
template class CImageBuffer<uint16_t, 3>;

} // namespace Helper
