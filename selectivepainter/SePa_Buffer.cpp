/*
 * Resizes sample buffers and copies them cropped, mirrored, flipped or turned into a second
 * buffer, for masks with one channel and images with three. Each transform lets Prepare compare
 * the target with the size the result will have and fetch both sample pointers, then passes them
 * to a plane routine with the channel count. The target must have been created at that size
 * beforehand, since a transform does not allocate it.
 */
#include "selectivepainter/SePa_Buffer.h"

#include "selectivepainter/SePa_BufferTransforms.h"

template <class TBuffer, class TParam>
CSePa_Buffer<TBuffer, TParam>::CSePa_Buffer() : m_pParam(std::make_unique<TParam>())
{
}

template <class TBuffer, class TParam>
CSePa_Buffer<TBuffer, TParam>::CSePa_Buffer(int32_t groupCode, int32_t slot, bool alphaOverlay)
    : m_bAlphaOverlay(alphaOverlay), m_pParam(std::make_unique<TParam>())
{
    m_pParam->eGroupCode = groupCode;
    m_pParam->iIndex = slot;
}

template <class TBuffer, class TParam>
CSePa_Buffer<TBuffer, TParam>::~CSePa_Buffer() = default;

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::HoldsSamples() const
{
    return this->GetCapacity() > 0 && !this->m_Size.isEmpty();
}

template <class TBuffer, class TParam>
void CSePa_Buffer<TBuffer, TParam>::tResize(const QSize &size)
{
    SePa_LogLine(QStringLiteral("CSePa_Buffer::tResize()"));
    // Destroy falls back to eCP_ON_CREATE, so the policy is taken first.
    const Helper::EClearPolicy policy = this->GetClearPolicy();
    // The old array goes before the new one is made, so the two never take memory together; if
    // Create throws, the old samples are already lost.
    this->Destroy();
    this->Create(size, policy);
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::Prepare(const QSize &targetSize, CSePa_Buffer &target, const uint16_t *&source,
                                             uint16_t *&to)
{
    // The target must be a different buffer, because a transform in place could read samples it
    // had already overwritten.
    if (!HoldsSamples() || &target == this || target.GetSize() != targetSize || !target.HoldsSamples())
        return false;
    source = this->GetData();
    to = target.GetData();
    return source && to;
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::CropTo(const QRect &rect, CSePa_Buffer &target)
{
    const QSize size = this->GetSize();
    // Subtracting avoids an overflow in left + width: in a picture 100 wide, left 90 leaves 10
    // columns, so a width of 20 is refused.
    if (rect.isEmpty() || rect.left() < 0 || rect.top() < 0 || size.height() - rect.top() < rect.height() ||
        size.width() - rect.left() < rect.width())
        return false;
    const uint16_t *source = nullptr;
    uint16_t *to = nullptr;
    if (!Prepare(rect.size(), target, source, to))
        return false;
    SePa_MT_CropPlane(source, size.width(), rect.left(), rect.top(), to, rect.width(), rect.height(), kChannels);
    return true;
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::MirrorTo(CSePa_Buffer &target)
{
    const uint16_t *source = nullptr;
    uint16_t *to = nullptr;
    if (!Prepare(this->GetSize(), target, source, to))
        return false;
    SePa_MT_MirrorPlane(source, this->GetSize().width(), this->GetSize().height(), to, kChannels);
    return true;
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::FlipTo(CSePa_Buffer &target)
{
    const uint16_t *source = nullptr;
    uint16_t *to = nullptr;
    if (!Prepare(this->GetSize(), target, source, to))
        return false;
    SePa_MT_FlipPlane(source, this->GetSize().width(), this->GetSize().height(), to, kChannels);
    return true;
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::RotateLeftTo(CSePa_Buffer &target)
{
    const uint16_t *source = nullptr;
    uint16_t *to = nullptr;
    // A quarter turn swaps the sides: a 4000 x 3000 source needs a 3000 x 4000 target, while the
    // routine still gets the source's own sides.
    if (!Prepare(this->GetSize().transposed(), target, source, to))
        return false;
    SePa_MT_RotateLeftPlane(source, this->GetSize().width(), this->GetSize().height(), to, kChannels);
    return true;
}

template <class TBuffer, class TParam>
bool CSePa_Buffer<TBuffer, TParam>::RotateRightTo(CSePa_Buffer &target)
{
    const uint16_t *source = nullptr;
    uint16_t *to = nullptr;
    if (!Prepare(this->GetSize().transposed(), target, source, to))
        return false;
    SePa_MT_RotateRightPlane(source, this->GetSize().width(), this->GetSize().height(), to, kChannels);
    return true;
}

// Invert's body apart from its constraint: clang does not match a
// constrained member defined outside its class with its declaration.
template <class TBuffer, class TParam>
void CSePa_Buffer<TBuffer, TParam>::InvertSamples()
{
    // Set before the sample check, so a mask without an array is marked too.
    m_pParam->bOccupied = true;
    if (!HoldsSamples())
        return;
    const QSize size = this->GetSize();
    // GetData runs a clear that is still due, so a fresh mask of zeros becomes 65535 throughout.
    SePa_MT_InvertPlane(this->GetData(), int64_t(size.width()) * size.height() * kChannels);
}

// The member bodies are in this file, so the header's extern template lines need these matching
// instantiations.
template class CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
template class CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;
