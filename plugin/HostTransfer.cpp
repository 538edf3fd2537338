// The host's image to the export file and the processed file back into the
// host, chunk by chunk through the host's advance-state procedure.
#include "plugin/FilterPlugin.h"

#include "plugin/EError.h"
#include "plugin/TempFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace filterhost;

namespace
{

// Header lines and tokens fit a 33-byte buffer with its terminating zero.
constexpr int kHeaderBuffer = 33;
// The text of one line without its line feed: 31 characters and the feed make 32 bytes, which
// ReadHeader's 33-byte token buffer can take back.
constexpr int kHeaderLineMax = 31;

void DefaultWarningBox(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
}

// Kept non-null by SetWarningBoxFunction, so NoAdvanceState calls it without a test.
WarningBoxFunction g_warningBox = &DefaultWarningBox;

// The host lacks the procedure that serves image chunks: a warning through
// the host when it can show one.
int16_t NoAdvanceState(const SFilterRecord &record)
{
    std::string text = kHostTooOldText;
    // The search relies on kHostTooOldText containing "^1": without the mark, find returns npos
    // and replace throws.
    text.replace(text.find("^1"), 2, "3.0");
    if (record.messageProc != nullptr)
        record.messageProc(kMessageWarning, text.c_str());
    else
        g_warningBox(text.c_str());
    // The error code ends the caller's loops, so the warning appears once and not for every chunk.
    return kParameterError;
}

// Cuts at the upper end alone; callers pass products and sums of values that are not negative.
int32_t CapToInt32(int64_t value)
{
    return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
}

// The rectangle of chunk `j` of row `row` (chunk width c).
SRect32 ChunkRect(int32_t row, int64_t j, int64_t c, int32_t width)
{
    SRect32 rect;
    rect.top = CapToInt32(row);
    rect.bottom = CapToInt32(static_cast<int64_t>(row) + 1);
    rect.left = CapToInt32(j * c);
    // The last chunk of a row is cut at the image's edge: with c = 1000 and width 2500 the chunks
    // are 0-1000, 1000-2000 and 2000-2500. The product is taken in 64 bits, since it can pass
    // INT32_MAX before the minimum applies.
    rect.right = CapToInt32(std::min<int64_t>(c * (j + 1), width));
    return rect;
}

// The width of a rectangle that is exactly one row high, and 0 for one of another height. A 0 does
// not go unnoticed: the export's SetSource throws on it and the import reports a read error.
uint32_t PixelCount(const SRect32 &rect)
{
    const int64_t top = std::max(rect.top, 0);
    const int64_t bottom = std::max(rect.bottom, 0);
    if (bottom - top != 1)
        return 0;
    const int64_t left = std::max(rect.left, 0);
    const int64_t right = std::max(rect.right, 0);
    return static_cast<uint32_t>(std::max<int64_t>(right - left, 0));
}

// Turns a plane count into the highest plane index: 3 gives 2, 1 gives 0. Widening before the
// subtraction keeps a count of 0 from wrapping round; it gives 0 as well.
int16_t LastPlane(uint32_t channels)
{
    return static_cast<int16_t>(std::clamp<int64_t>(static_cast<int64_t>(channels) - 1, 0, 32767));
}

// atoi's reading: leading white space and a sign, up to the first non-digit.
int32_t ReadDecimal(const char *text)
{
    // Text without digits gives 0. Numbers that are too large stop at the limit instead of
    // wrapping: 4294967297 becomes 2147483647, not 1, so it cannot pass for a small valid size.
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// Null brings back the default output on the standard error.
void SetWarningBoxFunction(WarningBoxFunction function)
{
    g_warningBox = function ? function : &DefaultWarningBox;
}

// The depth picks the kind within a colour family, whichever of the family's three modes the host
// names. Additional planes are accepted here; SetUpConverter later decides whether the plane
// counts can be transferred.
EPixelKind ClassifyImage(const SFilterRecord *record)
{
    Require(record != nullptr);
    const int16_t mode = record->imageMode;
    if ((mode == kModeRGBColor || mode == kModeRGB48 || mode == kModeRGB96) && record->planes > 2) {
        switch (record->depth) {
        case 8: return ePixelRGB8;
        case 16: return ePixelRGB16;
        case 32: return ePixelRGB32;
        default: return ePixelUnsupported;
        }
    }
    // An RGB image with fewer than three planes also arrives here, matches none of the grey modes
    // and ends as unsupported.
    if ((mode == kModeGrayScale || mode == kModeGray16 || mode == kModeGray32) && record->planes > 0) {
        switch (record->depth) {
        case 8: return ePixelGrey8;
        case 16: return ePixelGrey16;
        case 32: return ePixelGrey32;
        default: return ePixelUnsupported;
        }
    }
    return ePixelUnsupported;
}

CFilterPlugin::CFilterPlugin() = default;

// One test decides for both the image size and the rectangles, so they come from and go to the
// same set of fields. Prepare sets the flag whenever the host supplies the structure. The record
// itself is not tested here: SetUpConverter has done so before a transfer gets this far.
bool CFilterPlugin::UsesBigCoordinates() const
{
    return m_pFilterRecord->bigDocumentData != nullptr &&
           m_pFilterRecord->bigDocumentData->pluginUsing32BitCoordinates != 0;
}

void CFilterPlugin::ImageSize(int32_t &width, int32_t &height) const
{
    if (UsesBigCoordinates()) {
        width = m_pFilterRecord->bigDocumentData->imageSize32.h;
        height = m_pFilterRecord->bigDocumentData->imageSize32.v;
    } else {
        width = m_pFilterRecord->imageSize.h;
        height = m_pFilterRecord->imageSize.v;
    }
    // A negative size counts as 0, which leaves the row and chunk loops without a pass.
    width = std::max(width, 0);
    height = std::max(height, 0);
}

// Input and output get the same rectangle and planes, so one routine serves both directions: the
// export then reads inData, the import fills outData.
void CFilterPlugin::SetHostRects(const SRect32 &rect, int16_t planes)
{
    SFilterRecord &record = *m_pFilterRecord;
    record.inputRate = kFixedOne;
    record.maskRate = kFixedOne;
    if (UsesBigCoordinates()) {
        record.bigDocumentData->inRect32 = rect;
        record.bigDocumentData->outRect32 = rect;
    } else {
        // These fields hold coordinates up to 32767; larger images depend on the 32-bit rectangles
        // of the branch above.
        const SRect16 low{static_cast<int16_t>(rect.top), static_cast<int16_t>(rect.left),
                          static_cast<int16_t>(rect.bottom), static_cast<int16_t>(rect.right)};
        record.inRect = low;
        record.outRect = low;
    }
    // The plane range includes both ends: three channels are planes 0 to 2, a single one is 0 to
    // 0.
    const int16_t last = std::max<int16_t>(LastPlane(static_cast<uint32_t>(std::max<int16_t>(planes, 0))), 0);
    record.inLoPlane = 0;
    record.inHiPlane = last;
    record.outLoPlane = 0;
    record.outHiPlane = last;
}

// The rectangles must be in the record before advanceState runs, because the host takes the wanted
// area from there. After a 0 result, inData and inRowBytes describe this chunk.
int16_t CFilterPlugin::RequestChunk(const SRect32 &rect, int16_t planes)
{
    if (m_pFilterRecord->advanceState == nullptr)
        return NoAdvanceState(*m_pFilterRecord);
    SetHostRects(rect, planes);
    return m_pFilterRecord->advanceState();
}

// Hands over the pixels that Convert left in the target buffer. The byte count is checked before
// the host is asked for anything; outRowBytes and outData are looked at after advanceState, since
// that call makes them belong to this rectangle.
int16_t CFilterPlugin::HandChunkToHost(const SRect32 &rect, int16_t planes, uint32_t pixels)
{
    const uint64_t bytes = static_cast<uint64_t>(m_pConverter->GetTargetBytesPerPixel()) * pixels;
    if (bytes == 0 || bytes > m_pConverter->GetTargetBufferSize())
        return kParameterError;
    if (m_pFilterRecord->advanceState == nullptr)
        return NoAdvanceState(*m_pFilterRecord);
    SetHostRects(rect, planes);
    if (const int16_t code = m_pFilterRecord->advanceState())
        return code;
    // A host whose output rows are shorter than the chunk would silently keep
    // its old pixels: that is a failed transfer, not a success.
    if (m_pFilterRecord->outRowBytes < 0 || static_cast<uint64_t>(m_pFilterRecord->outRowBytes) < bytes)
        return kParameterError;
    // A null buffer after a successful call is thrown as an internal failure, not returned as a
    // code.
    Require(m_pFilterRecord->outData != nullptr);
    std::memcpy(m_pFilterRecord->outData, m_pConverter->GetTargetBuffer(), bytes);
    return kNoError;
}

// A host without an abort procedure counts as not cancelling. Both transfers ask after each
// finished chunk, so a cancel takes effect between chunks.
int16_t CFilterPlugin::TestAbort() const
{
    Require(m_pFilterRecord != nullptr);
    if (m_pFilterRecord->abortProc != nullptr && m_pFilterRecord->abortProc())
        return kUserCanceled;
    return kNoError;
}

// The format must suit the argument chosen: "%s" with a text, "%i" with a null text, which selects
// the number.
int16_t CFilterPlugin::WriteHeaderLine(const char *format, const char *text, int32_t value)
{
    char line[kHeaderBuffer + 1] = {};
    const int length = text ? std::snprintf(line, kHeaderBuffer, format, text)
                            : std::snprintf(line, kHeaderBuffer, format, value);
    // snprintf returns the length the full text would have had, so a cut line shows up here as too
    // long.
    if (length < 0 || length > kHeaderLineMax)
        return kParameterError;
    // The line feed takes the place of the terminating zero, and no zero reaches the file: 1920 is
    // written as five bytes.
    line[length] = '\n';
    return WriteTempFile(m_iExportFile, line, static_cast<size_t>(length) + 1) ? kNoError : kWriteError;
}

// Shared by both transfers. An unsupported kind leaves m_pConverter null; the later failures keep
// the object and return a code, with chunkPixels still 0 if Init failed.
int16_t CFilterPlugin::SetUpConverter(bool exporting, uint32_t &chunkPixels, uint32_t &hostChannels)
{
    Require(m_pFilterRecord != nullptr);
    // 1. The converter of this run, from the host's kind to the file's or back.
    m_pConverter.reset();
    const EPixelKind kind = ClassifyImage(m_pFilterRecord);
    m_pConverter = exporting ? CreateExportConverter(kind) : CreateImportConverter(kind);
    if (!m_pConverter)
        return kParameterError;
    // 2. Only the colour planes are transferred: a layer with a transparency
    // plane passes through the layer plane count.
    if (!m_pConverter->Init())
        return kParameterError;
    // The getters throw on a converter that is not set up, so they may be called only after Init
    // has succeeded.
    chunkPixels = m_pConverter->GetMaxPixels();
    hostChannels = exporting ? m_pConverter->GetSourceChannels() : m_pConverter->GetTargetChannels();
    const int16_t layerPlanes = exporting ? m_pFilterRecord->outLayerPlanes : m_pFilterRecord->inLayerPlanes;
    // One of the two counts must match exactly: an RGB image of 4 planes passes if the layer count
    // is 3 and is refused if that is 4 too.
    if (chunkPixels == 0 || (hostChannels != static_cast<uint32_t>(m_pFilterRecord->planes) &&
                             hostChannels != static_cast<uint32_t>(layerPlanes)))
        return kParameterError;
    return kNoError;
}

// Needs m_iExportFile open for writing. The first non-zero code stops all later steps and is
// returned; the file then stays incomplete, and Start does not launch the program on it.
int16_t CFilterPlugin::WriteExportImage()
{
    // 1., 2.
    uint32_t c = 0;
    uint32_t h = 0;
    int16_t code = SetUpConverter(true, c, h);
    // Null means that the image kind has no converter. After other set-up failures the code skips
    // the header and the loops, and the converter is still freed at the end.
    if (!m_pConverter)
        return code;

    // 3. The header.
    int32_t width = 0;
    int32_t height = 0;
    if (code == kNoError) {
        ImageSize(width, height);
        SPnmHeader header;
        // The target is the file's kind, so a grey host also gets an RGB header. A 16-bit file of
        // 1920 by 1080 begins with the lines P6, 1920, 1080 and 65535.
        m_pConverter->GetTargetHeader(header, width, height);
        code = WriteHeaderLine("%s", header.magic, 0);
        if (code == kNoError)
            code = WriteHeaderLine("%i", nullptr, header.width);
        if (code == kNoError)
            code = WriteHeaderLine("%i", nullptr, header.height);
        if (code == kNoError)
            code = WriteHeaderLine("%i", nullptr, header.maxval);
    }

    // 4. Row by row, chunk by chunk.
    const int64_t chunks = c > 0 ? (static_cast<int64_t>(width) + c - 1) / c : 0;
    // Rows run downwards and chunks from left to right, so plain appending puts the samples in
    // file order without padding.
    for (int32_t row = 0; code == kNoError && row < height; ++row)
        for (int64_t j = 0; code == kNoError && j < chunks; ++j) {
            const SRect32 rect = ChunkRect(row, j, c, width);
            const uint32_t pixels = PixelCount(rect);
            code = RequestChunk(rect, static_cast<int16_t>(h));
            if (code != kNoError)
                break;
            const void *target = nullptr;
            uint32_t length = 0;
            // A negative row length becomes 0, which SetSource refuses as too short for the chunk.
            if (!m_pConverter->SetSource(m_pFilterRecord->inData,
                                         static_cast<uint32_t>(std::max(m_pFilterRecord->inRowBytes, 0)), pixels) ||
                !m_pConverter->Convert(pixels) || !m_pConverter->GetTarget(target, length, pixels)) {
                code = kParameterError;
                break;
            }
            if (!WriteTempFile(m_iExportFile, target, length)) {
                code = kWriteError;
                break;
            }
            code = TestAbort();
        }

    // 5.
    m_pConverter.reset();
    return code;
}

// Reads byte by byte so that the file position afterwards is the first pixel byte; reading ahead
// would swallow image data.
int16_t CFilterPlugin::ReadHeader(SPnmHeader &header)
{
    char tokens[4][kHeaderBuffer];
    for (auto &token : tokens) {
        std::memset(token, 0, sizeof(token));
        bool ended = false;
        for (int i = 0; i < kHeaderBuffer && !ended; ++i) {
            char byte = 0;
            if (!ReadTempFile(m_iImportFile, &byte, 1))
                return kParameterError; // the file ends inside the header
            // One blank or line feed ends a token, so two in a row produce an empty token. A
            // carriage return is no separator: it stays in the token, and "P6\r" fails the later
            // comparison.
            if (byte == ' ' || byte == '\n') {
                token[i] = 0;
                ended = true;
            } else {
                token[i] = byte;
            }
        }
        if (!ended)
            return kParameterError; // a token without a separator in 33 bytes
    }
    header = SPnmHeader();
    // The magic is compared whole: a longer one must not match by its start.
    const size_t magicLength = std::strlen(tokens[0]);
    if (magicLength < sizeof(header.magic))
        std::memcpy(header.magic, tokens[0], magicLength + 1);
    else
        header.magic[0] = '?';
    header.width = std::max(ReadDecimal(tokens[1]), 0);
    header.height = std::max(ReadDecimal(tokens[2]), 0);
    header.maxval = ReadDecimal(tokens[3]); // "-1.000" reads as -1
    return kNoError;
}

// The export in reverse: file bytes go into the source buffer, through Convert, and from the
// target buffer to the host. The header is checked before the first chunk; an error after that
// leaves the earlier chunks already handed over.
int16_t CFilterPlugin::ReadImportImage()
{
    // 1., 2.
    uint32_t c = 0;
    uint32_t h = 0;
    int16_t code = SetUpConverter(false, c, h);
    if (!m_pConverter)
        return code;

    // 3., 4. The processed image must be what was handed over.
    int32_t width = 0;
    int32_t height = 0;
    if (code == kNoError) {
        ImageSize(width, height);
        SPnmHeader read;
        code = ReadHeader(read);
        if (code == kNoError) {
            SPnmHeader expected;
            // The expected header is built from the host's current size, so a processed image that
            // was resized or saved with another sample format ends as a read error.
            m_pConverter->GetSourceHeader(expected, width, height);
            if (!(read == expected))
                code = kReadError;
        }
    }

    // 5.
    const int64_t chunks = c > 0 ? (static_cast<int64_t>(width) + c - 1) / c : 0;
    for (int32_t row = 0; code == kNoError && row < height; ++row)
        for (int64_t j = 0; code == kNoError && j < chunks; ++j) {
            const SRect32 rect = ChunkRect(row, j, c, width);
            const uint32_t pixels = PixelCount(rect);
            const uint64_t bytes = static_cast<uint64_t>(m_pConverter->GetSourceBytesPerPixel()) * pixels;
            // The file is read straight into the source buffer without SetSource, so its limits
            // have to be checked here first.
            if (bytes == 0 || bytes > m_pConverter->GetSourceBufferSize() ||
                !ReadTempFile(m_iImportFile, m_pConverter->GetSourceBuffer(), bytes)) {
                code = kReadError;
                break;
            }
            if (!m_pConverter->Convert(pixels)) {
                code = kParameterError;
                break;
            }
            code = HandChunkToHost(rect, static_cast<int16_t>(h), pixels);
            // Asked only after success: otherwise the 0 of an uncancelled run would overwrite the
            // transfer's error code.
            if (code == kNoError)
                code = TestAbort();
        }

    // 6.
    m_pConverter.reset();
    return code;
}
