// Pixel converters of the hand-over: one chunk (at most 1000 pixels of one
// row) from the host's channels and sample format into the temporary image's
// three 16-bit big-endian or float channels, and back. The host's 16-bit
// range is 0..32768, the file's 0..65535. Converters allocate nothing after
// construction: both buffers are part of the object.
#pragma once

#include <cstdint>
#include <memory>

// Pixel kinds of the hand-over.
enum EPixelKind : int32_t
{
    ePixelUnsupported = 0,
    ePixelRGB8 = 1,
    ePixelRGB16 = 2,
    ePixelRGB32 = 3,
    ePixelGrey8 = 4,
    ePixelGrey16 = 5,
    ePixelGrey32 = 6,
};

// 3 for the RGB kinds, 1 for the grey ones, 0 for values outside 0..6;
// throws EError for kind 0.
uint32_t PixelKindChannels(int32_t kind);

// The header of a temporary image.
struct SPnmHeader
{
    char magic[4] = {0, 0, 0, 0};
    int32_t width = 0;
    int32_t height = 0;
    int32_t maxval = 0;

    bool operator==(const SPnmHeader &other) const;
};

// The header of file kind 2 ("P6", 65535) or 3 ("PF", -1) for a size; any
// other kind gives an empty header.
SPnmHeader PnmHeaderForKind(int32_t kind, int32_t width, int32_t height);

class IConvertBuffer
{
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Init() = 0;
    virtual void Release() = 0;
    virtual uint32_t GetMaxPixels() const = 0;
    virtual uint32_t GetSourceChannels() const = 0;
    virtual uint32_t GetTargetChannels() const = 0;
    // Copies pixels × source bytes per pixel from `data` (holding `length`
    // bytes); false when that is more than the buffer or `length`.
    virtual bool SetSource(const void *data, uint32_t length, uint32_t pixels) = 0;
    virtual bool Convert(uint32_t pixels) = 0;
    // The target buffer and pixels × target bytes per pixel.
    virtual bool GetTarget(const void *&data, uint32_t &length, uint32_t pixels) const = 0;
    virtual SPnmHeader GetSourceHeader(SPnmHeader &header, int32_t width, int32_t height) const = 0;
    virtual SPnmHeader GetTargetHeader(SPnmHeader &header, int32_t width, int32_t height) const = 0;
    virtual const void *GetSourceBuffer() const = 0;
    virtual void *GetSourceBuffer() = 0;
    virtual uint32_t GetSourceBufferSize() const = 0;
    virtual uint32_t GetSourceBytesPerPixel() const = 0;
    virtual const void *GetTargetBuffer() const = 0;
    virtual void *GetTargetBuffer() = 0;
    virtual uint32_t GetTargetBufferSize() const = 0;
    virtual uint32_t GetTargetBytesPerPixel() const = 0;

protected:
    IConvertBuffer(int32_t targetKind, int32_t sourceKind) : m_iSourceKind(sourceKind), m_iTargetKind(targetKind) {}
    bool IsInitialised() const;

    uint32_t m_uiSourceChannels = 0;
    uint32_t m_uiTargetChannels = 0;
    uint32_t m_uiMaxPixels = 0;
    uint32_t m_uiSourceBytesPerPixel = 0;
    uint32_t m_uiTargetBytesPerPixel = 0;
    uint32_t m_uiSourceChunkBytes = 0;
    uint32_t m_uiTargetChunkBytes = 0;
    uint32_t m_uiSourceChunkSamples = 0;
    uint32_t m_uiTargetChunkSamples = 0;
    float m_fReciprocal = 0.0f;
    int32_t m_iSourceKind;
    int32_t m_iTargetKind;
};

constexpr uint32_t kConvertBufferSamples = 3000;
constexpr uint32_t kConvertMaxPixels = 1000;

// TTarget and TSource are the sample types; `toHost` tells the direction.
// Six instantiations exist (PixelConverters.cpp).
template <typename TTarget, typename TSource, bool toHost>
class CConvertBuffer final : public IConvertBuffer
{
public:
    CConvertBuffer(int32_t targetKind, int32_t sourceKind);
    ~CConvertBuffer() override;

    bool Init() override;
    void Release() override;
    uint32_t GetMaxPixels() const override;
    uint32_t GetSourceChannels() const override;
    uint32_t GetTargetChannels() const override;
    bool SetSource(const void *data, uint32_t length, uint32_t pixels) override;
    bool Convert(uint32_t pixels) override;
    bool GetTarget(const void *&data, uint32_t &length, uint32_t pixels) const override;
    SPnmHeader GetSourceHeader(SPnmHeader &header, int32_t width, int32_t height) const override;
    SPnmHeader GetTargetHeader(SPnmHeader &header, int32_t width, int32_t height) const override;
    const void *GetSourceBuffer() const override { return m_source; }
    void *GetSourceBuffer() override { return m_source; }
    uint32_t GetSourceBufferSize() const override { return m_uiSourceChunkBytes; }
    uint32_t GetSourceBytesPerPixel() const override { return m_uiSourceBytesPerPixel; }
    const void *GetTargetBuffer() const override { return m_target; }
    void *GetTargetBuffer() override { return m_target; }
    uint32_t GetTargetBufferSize() const override { return m_uiTargetChunkBytes; }
    uint32_t GetTargetBytesPerPixel() const override { return m_uiTargetBytesPerPixel; }

private:
    void CheckCall(const void *pointer, uint32_t pixels) const;
    TSource Read(uint32_t index) const;
    void Write(uint32_t index, TTarget value);
    TTarget Map(TSource value) const;
    TTarget Reduce(uint32_t sourceIndex) const;

    TSource m_source[kConvertBufferSamples];
    TTarget m_target[kConvertBufferSamples];
};

// The converter that writes a host image of `hostKind` into the temporary
// file, and the one that reads the file back into it; null for kind 0 and
// unknown kinds.
std::unique_ptr<IConvertBuffer> CreateExportConverter(int32_t hostKind);
std::unique_ptr<IConvertBuffer> CreateImportConverter(int32_t hostKind);
