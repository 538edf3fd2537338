// A Helper image buffer tied to its parameter record: the masks and the
// composite images of the painter. The buffer owns the record for its whole
// life. Its pixel operations write a transformed copy into a target of the
// same type and refuse (false, nothing written) whenever the sizes do not
// fit, so a container can run them over every buffer without checks of its
// own.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "selectivepainter/SePa_MaskBufferParam.h"

#include <QRect>
#include <QSize>

#include <memory>

template <class TBuffer>
struct SSePa_BufferChannels;
template <>
struct SSePa_BufferChannels<Helper::CMono16Buffer>
{
    static constexpr int value = 1;
};
template <>
struct SSePa_BufferChannels<Helper::CRGB48Buffer>
{
    static constexpr int value = 3;
};

template <class TBuffer, class TParam>
class CSePa_Buffer : public TBuffer
{
public:
    static constexpr int kChannels = SSePa_BufferChannels<TBuffer>::value;
    static constexpr int kBytesPerPixel = kChannels * 2;

    // Group code 0, slot -1: a buffer that belongs to no slot (the
    // containers' scratch buffer).
    CSePa_Buffer();
    CSePa_Buffer(int32_t groupCode, int32_t slot, bool alphaOverlay);
    ~CSePa_Buffer();

    // Whether the buffer has an array at a positive size. Unlike GetData it
    // does not run the deferred clear.
    bool HoldsSamples() const;
    // Frees the array and creates it anew at `size` with the clear policy it
    // had: the content is gone. Throws Helper::CExceptionInvalidParameter for
    // an empty size.
    void tResize(const QSize &size);

    // Each true when it wrote `target`.
    bool CropTo(const QRect &rect, CSePa_Buffer &target);
    bool MirrorTo(CSePa_Buffer &target);
    bool FlipTo(CSePa_Buffer &target);
    bool RotateLeftTo(CSePa_Buffer &target);
    bool RotateRightTo(CSePa_Buffer &target);

    // Masks only: marks the mask occupied and replaces every sample v by
    // 65535 - v.
    void Invert()
        requires(kChannels == 1)
    {
        InvertSamples();
    }

    // Drawn as a tinted overlay, the overlay's opacity follows each sample;
    // false draws the mask as an opaque grey picture.
    bool m_bAlphaOverlay = true;
    std::unique_ptr<TParam> m_pParam;

private:
    // The source's and the target's samples when the source holds samples
    // and the target holds them at `targetSize`; else false.
    bool Prepare(const QSize &targetSize, CSePa_Buffer &target, const uint16_t *&source, uint16_t *&to);
    void InvertSamples();
};

using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

extern template class CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
extern template class CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;
