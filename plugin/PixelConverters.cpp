/*
 * Converts pixels between the host's sample formats and those of the hand-over file, one chunk at
 * a time, through a source and a target buffer inside the converter. The factories at the end
 * choose the types: 8- and 16-bit hosts use a 16-bit RGB file, 32-bit hosts a float one. Grey is
 * therefore spread over three channels on export and averaged on import. Init must succeed first;
 * then the source is filled, Convert maps it, and the target is read with the same pixel count.
 * The 16-bit file samples lie big-endian in the buffers, ready for the file.
 */
#include "plugin/PixelConverters.h"

#include "plugin/EError.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace
{

// The single-precision values of 65535 / 32768 and 32768 / 65535: the host's
// 16-bit range ends at 32768, the file's at 65535.
constexpr float kHostToFile16 = 1.999969482421875f;
// 65535 times this is just under 32768 and rounds to exactly 32768 in single precision, so full
// white survives the truncation in Map.
constexpr float kFileToHost16 = 0.5000076293945312f;

// The range test depends on the RGB kinds standing together in the enumeration, from 8 to 32 bits;
// a kind inserted between them would count as RGB.
bool IsRGBKind(int32_t kind)
{
    return kind >= ePixelRGB8 && kind <= ePixelRGB32;
}

bool IsGreyKind(int32_t kind)
{
    return kind >= ePixelGrey8 && kind <= ePixelGrey32;
}

// File samples are stored big-endian whatever the machine: the two bytes in
// memory order.
uint16_t StoreBigEndian(uint32_t value)
{
    // 0x1234 becomes the bytes 12 34. On a little-endian machine the returned number reads as
    // 0x3412, so it must not be used for arithmetic until LoadBigEndian has turned it back.
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
    uint16_t stored;
    std::memcpy(&stored, bytes, 2);
    return stored;
}

// The high byte of a file sample: 0xABCD gives 0xAB.
uint8_t FirstStoredByte(uint16_t stored)
{
    uint8_t bytes[2];
    std::memcpy(bytes, &stored, 2);
    return bytes[0];
}

uint32_t LoadBigEndian(uint16_t stored)
{
    uint8_t bytes[2];
    std::memcpy(bytes, &stored, 2);
    return (static_cast<uint32_t>(bytes[0]) << 8) | bytes[1];
}

} // namespace

// The unsupported kind throws, while a number outside both ranges gives 0, which Init turns into a
// plain failure.
uint32_t PixelKindChannels(int32_t kind)
{
    Require(kind != ePixelUnsupported);
    if (IsRGBKind(kind))
        return 3;
    if (IsGreyKind(kind))
        return 1;
    return 0;
}

bool SPnmHeader::operator==(const SPnmHeader &other) const
{
    // The comparison of the magic is bounded by the field, so it cannot run past a text that fills
    // it.
    return std::strncmp(magic, other.magic, sizeof(magic)) == 0 && width == other.width && height == other.height &&
           maxval == other.maxval;
}

// Only the two file kinds get a header. For the others the header comes back as constructed,
// without even the size.
SPnmHeader PnmHeaderForKind(int32_t kind, int32_t width, int32_t height)
{
    SPnmHeader header;
    if (kind == ePixelRGB16) {
        std::memcpy(header.magic, "P6", 3);
        header.maxval = 65535;
    } else if (kind == ePixelRGB32) {
        std::memcpy(header.magic, "PF", 3);
        // In this format the sign of the number states the byte order, negative for little-endian;
        // Map passes the floats on without swapping.
        header.maxval = -1;
    } else {
        return header;
    }
    header.width = width;
    header.height = height;
    return header;
}

// Release zeroes all of these fields and a successful Init fills them all, so a single zero means
// not set up.
bool IConvertBuffer::IsInitialised() const
{
    return m_uiSourceChannels != 0 && m_uiTargetChannels != 0 && m_uiMaxPixels != 0 && m_uiSourceBytesPerPixel != 0 &&
           m_uiTargetBytesPerPixel != 0 && m_uiSourceChunkBytes != 0 && m_uiTargetChunkBytes != 0 &&
           m_uiSourceChunkSamples != 0 && m_uiTargetChunkSamples != 0 && m_fReciprocal > 0.0f;
}

template <typename TTarget, typename TSource, bool toHost>
CConvertBuffer<TTarget, TSource, toHost>::CConvertBuffer(int32_t targetKind, int32_t sourceKind)
    : IConvertBuffer(targetKind, sourceKind)
{
    // Puts the fields into the state that IsInitialised reports as false, so calls made before
    // Init are caught.
    Release();
}

template <typename TTarget, typename TSource, bool toHost>
CConvertBuffer<TTarget, TSource, toHost>::~CConvertBuffer()
{
    Release();
}

template <typename TTarget, typename TSource, bool toHost>
void CConvertBuffer<TTarget, TSource, toHost>::Release()
{
    m_uiSourceChannels = m_uiTargetChannels = m_uiMaxPixels = 0;
    m_uiSourceBytesPerPixel = m_uiTargetBytesPerPixel = 0;
    m_uiSourceChunkBytes = m_uiTargetChunkBytes = 0;
    m_uiSourceChunkSamples = m_uiTargetChunkSamples = 0;
    m_fReciprocal = 0.0f;
    std::memset(m_source, 0, sizeof(m_source));
    std::memset(m_target, 0, sizeof(m_target));
}

template <typename TTarget, typename TSource, bool toHost>
bool CConvertBuffer<TTarget, TSource, toHost>::Init()
{
    // Clearing first means that a failed Init leaves the converter unusable instead of running on
    // with the counts of an earlier one.
    Release();
    const uint32_t sourceChannels = PixelKindChannels(m_iSourceKind);
    const uint32_t targetChannels = PixelKindChannels(m_iTargetKind);
    if (sourceChannels == 0 || targetChannels == 0)
        return false;
    // Divided by the larger channel count so that one pixel count fits both buffers: from grey to
    // RGB the target's three samples per pixel set the limit.
    const uint32_t maxPixels = std::min(kConvertBufferSamples / std::max(sourceChannels, targetChannels),
                                        kConvertMaxPixels);
    if (maxPixels == 0)
        return false;
    m_uiSourceChannels = sourceChannels;
    m_uiTargetChannels = targetChannels;
    // Used by Reduce for the mean; an RGB source makes it one third.
    m_fReciprocal = 1.0f / static_cast<float>(sourceChannels);
    m_uiMaxPixels = maxPixels;
    // An 8-bit RGB export has 3 source bytes and 6 target bytes per pixel.
    m_uiSourceBytesPerPixel = sourceChannels * sizeof(TSource);
    m_uiTargetBytesPerPixel = targetChannels * sizeof(TTarget);
    m_uiSourceChunkBytes = maxPixels * m_uiSourceBytesPerPixel;
    m_uiTargetChunkBytes = maxPixels * m_uiTargetBytesPerPixel;
    m_uiSourceChunkSamples = maxPixels * sourceChannels;
    m_uiTargetChunkSamples = maxPixels * targetChannels;
    return true;
}

template <typename TTarget, typename TSource, bool toHost>
uint32_t CConvertBuffer<TTarget, TSource, toHost>::GetMaxPixels() const
{
    // Throws before Init, so a caller cannot mistake a 0 for a real chunk size.
    Require(IsInitialised());
    return m_uiMaxPixels;
}

template <typename TTarget, typename TSource, bool toHost>
uint32_t CConvertBuffer<TTarget, TSource, toHost>::GetSourceChannels() const
{
    Require(IsInitialised());
    return m_uiSourceChannels;
}

template <typename TTarget, typename TSource, bool toHost>
uint32_t CConvertBuffer<TTarget, TSource, toHost>::GetTargetChannels() const
{
    Require(IsInitialised());
    return m_uiTargetChannels;
}

// The common guard of the calls that work on a chunk. Wrong use throws here, whereas data that
// does not fit makes those calls return false. Calls without a pointer of their own pass `this`.
template <typename TTarget, typename TSource, bool toHost>
void CConvertBuffer<TTarget, TSource, toHost>::CheckCall(const void *pointer, uint32_t pixels) const
{
    Require(IsInitialised());
    Require(pointer != nullptr);
    Require(pixels != 0 && pixels <= m_uiMaxPixels);
}

template <typename TTarget, typename TSource, bool toHost>
bool CConvertBuffer<TTarget, TSource, toHost>::SetSource(const void *data, uint32_t length, uint32_t pixels)
{
    CheckCall(data, pixels);
    const uint64_t bytes = static_cast<uint64_t>(pixels) * m_uiSourceBytesPerPixel;
    // CheckCall has already limited the pixels, so it is the second test that catches a short host
    // row: 1000 pixels of 8-bit RGB need 3000 bytes, and a length of 2999 is refused.
    if (bytes > m_uiSourceChunkBytes || bytes > length)
        return false;
    std::memcpy(m_source, data, bytes);
    return true;
}

template <typename TTarget, typename TSource, bool toHost>
bool CConvertBuffer<TTarget, TSource, toHost>::GetTarget(const void *&data, uint32_t &length, uint32_t pixels) const
{
    CheckCall(this, pixels);
    const uint64_t bytes = static_cast<uint64_t>(pixels) * m_uiTargetBytesPerPixel;
    if (bytes > m_uiTargetChunkBytes)
        return false;
    // The pointer leads into the converter's own buffer: it must be used before the next Convert
    // and before the converter is freed.
    data = m_target;
    length = static_cast<uint32_t>(bytes);
    return true;
}

template <typename TTarget, typename TSource, bool toHost>
TSource CConvertBuffer<TTarget, TSource, toHost>::Read(uint32_t index) const
{
    // The limit is the chunk size computed by Init, not merely the size of the array.
    Require(index < m_uiSourceChunkSamples);
    return m_source[index];
}

template <typename TTarget, typename TSource, bool toHost>
void CConvertBuffer<TTarget, TSource, toHost>::Write(uint32_t index, TTarget value)
{
    Require(index < m_uiTargetChunkSamples);
    m_target[index] = value;
}

// One sample across the hand-over; clamping comes before the truncation.
template <typename TTarget, typename TSource, bool toHost>
TTarget CConvertBuffer<TTarget, TSource, toHost>::Map(TSource value) const
{
    // Floats pass unchanged in both directions, so values below 0 or above 1 are kept, except
    // where Reduce forms a mean.
    if constexpr (std::is_same_v<TTarget, float>) {
        return value;
    } else if constexpr (!toHost && std::is_same_v<TSource, uint8_t>) {
        // High and low byte equal: already big-endian.
        return static_cast<uint16_t>(value * 257u);
    } else if constexpr (!toHost) {
        // 16384 becomes 32767.5 and is cut to 32767. The clamp matters for host values above
        // 32768: 40000 would scale to about 79999 and no longer fit 16 bits.
        const float scaled = std::clamp(static_cast<float>(value) * kHostToFile16, 0.0f, 65535.0f);
        return StoreBigEndian(static_cast<uint32_t>(scaled));
    } else if constexpr (std::is_same_v<TTarget, uint8_t>) {
        // Keeping the high byte undoes the export's multiplication by 257: 171 went out as 0xABAB
        // and returns as 171.
        return FirstStoredByte(value);
    } else {
        // The bytes must be put in order before scaling. The result stays within the host's range
        // of 0 to 32768.
        const float scaled = std::clamp(static_cast<float>(LoadBigEndian(value)) * kFileToHost16, 0.0f, 32768.0f);
        return static_cast<uint16_t>(scaled);
    }
}

// The mean of an RGB file pixel for a grey host.
template <typename TTarget, typename TSource, bool toHost>
TTarget CConvertBuffer<TTarget, TSource, toHost>::Reduce(uint32_t sourceIndex) const
{
    // Reads three samples starting at sourceIndex, so it fits an RGB source alone; Convert calls
    // it for no other.
    float sum = 0.0f;
    for (uint32_t c = 0; c < 3; ++c) {
        if constexpr (std::is_same_v<TTarget, uint8_t>)
            sum += static_cast<float>(FirstStoredByte(Read(sourceIndex + c)));
        else
            sum += static_cast<float>(Map(Read(sourceIndex + c)));
    }
    // Unlike Map, the float mean is limited to 0 to 1. The integer means add 0.5 before
    // truncating, which rounds to nearest: 10, 11 and 11 give 10.67 and are stored as 11.
    if constexpr (std::is_same_v<TTarget, float>)
        return std::clamp(sum * m_fReciprocal, 0.0f, 1.0f);
    else if constexpr (std::is_same_v<TTarget, uint8_t>)
        return static_cast<uint8_t>(std::clamp(sum * m_fReciprocal + 0.5f, 0.0f, 255.0f));
    else
        return static_cast<uint16_t>(std::clamp(sum * m_fReciprocal + 0.5f, 0.0f, 65535.0f));
}

// Works from the source to the target buffer and leaves the source as it was. A kind pair it
// cannot handle returns false before anything is written.
template <typename TTarget, typename TSource, bool toHost>
bool CConvertBuffer<TTarget, TSource, toHost>::Convert(uint32_t pixels)
{
    CheckCall(this, pixels);
    const bool sourceRGB = IsRGBKind(m_iSourceKind);
    const bool sourceGrey = IsGreyKind(m_iSourceKind);
    const bool targetRGB = IsRGBKind(m_iTargetKind);
    const bool targetGrey = IsGreyKind(m_iTargetKind);
    if (!(sourceRGB && (targetRGB || targetGrey)) && !sourceGrey)
        return false;
    // The file is always RGB: a grey target only arises on the way to the host.
    if (sourceRGB && targetGrey && !toHost)
        return false;
    for (uint32_t i = 0; i < pixels; ++i) {
        // Index of the pixel's first sample on each side: going from grey to RGB, pixel 2 reads
        // sample 2 and writes samples 6 to 8.
        const uint32_t s = i * m_uiSourceChannels;
        const uint32_t t = i * m_uiTargetChannels;
        if (sourceRGB && targetRGB) {
            Require(m_uiSourceChannels == m_uiTargetChannels);
            for (uint32_t c = 0; c < m_uiSourceChannels; ++c)
                Write(t + c, Map(Read(s + c)));
        } else if (sourceRGB) {
            // Leaves Reduce out of the export types, for which the test above has already
            // returned.
            if constexpr (toHost)
                Write(t, Reduce(s));
        } else {
            // A grey sample is mapped once and copied to each target channel, so an RGB file gets
            // three equal values.
            const TTarget value = Map(Read(s));
            for (uint32_t c = 0; c < m_uiTargetChannels; ++c)
                Write(t + c, value);
        }
    }
    return true;
}

template <typename TTarget, typename TSource, bool toHost>
SPnmHeader CConvertBuffer<TTarget, TSource, toHost>::GetSourceHeader(SPnmHeader &header, int32_t width,
                                                                     int32_t height) const
{
    // Meant for the import, where the source is the file; the grey kinds have no header of their
    // own.
    header = PnmHeaderForKind(m_iSourceKind, width, height);
    return header;
}

template <typename TTarget, typename TSource, bool toHost>
SPnmHeader CConvertBuffer<TTarget, TSource, toHost>::GetTargetHeader(SPnmHeader &header, int32_t width,
                                                                     int32_t height) const
{
    header = PnmHeaderForKind(m_iTargetKind, width, height);
    return header;
}

// The member bodies stand in this source file, so a type combination that other sources are to use
// must be listed here.
template class CConvertBuffer<uint16_t, uint8_t, false>;
template class CConvertBuffer<uint16_t, uint16_t, false>;
template class CConvertBuffer<float, float, false>;
template class CConvertBuffer<uint8_t, uint16_t, true>;
template class CConvertBuffer<uint16_t, uint16_t, true>;
template class CConvertBuffer<float, float, true>;

// The constructor takes the target kind first: here the file's kind, then the host's. An
// unsupported kind gives null, which the caller has to test.
std::unique_ptr<IConvertBuffer> CreateExportConverter(int32_t hostKind)
{
    switch (hostKind) {
    case ePixelRGB8:
    case ePixelGrey8:
        return std::make_unique<CConvertBuffer<uint16_t, uint8_t, false>>(ePixelRGB16, hostKind);
    case ePixelRGB16:
    case ePixelGrey16:
        return std::make_unique<CConvertBuffer<uint16_t, uint16_t, false>>(ePixelRGB16, hostKind);
    case ePixelRGB32:
    case ePixelGrey32:
        return std::make_unique<CConvertBuffer<float, float, false>>(ePixelRGB32, hostKind);
    default:
        return nullptr;
    }
}

// The counterpart of the export choice, with the host as the target. The sample types and the file
// kind must match those of CreateExportConverter, or the header check would reject a file in the
// exported format.
std::unique_ptr<IConvertBuffer> CreateImportConverter(int32_t hostKind)
{
    switch (hostKind) {
    case ePixelRGB8:
    case ePixelGrey8:
        return std::make_unique<CConvertBuffer<uint8_t, uint16_t, true>>(hostKind, ePixelRGB16);
    case ePixelRGB16:
    case ePixelGrey16:
        return std::make_unique<CConvertBuffer<uint16_t, uint16_t, true>>(hostKind, ePixelRGB16);
    case ePixelRGB32:
    case ePixelGrey32:
        return std::make_unique<CConvertBuffer<float, float, true>>(hostKind, ePixelRGB32);
    default:
        return nullptr;
    }
}
