#include "model/imagefiles/PlainTiffRead.h"

#include <QFile>
#include <QString>

#include <tiffio.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <memory>

namespace
{
struct STiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
struct SOptionsFreer
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// Anything libtiff has to say about a file this reader refuses is said again
// by the general loader that reads it next, through the program's handler.
int Quiet(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

// An uncompressed file in the machine's byte order whose strips follow each
// other without a gap holds the rows exactly as the destination keeps them,
// so they arrive in one read instead of a seek and a read per strip: the
// program's textures come in strips of about 8 KB, some 100,000 of them at
// every start. Returns false when the file is not laid out that way or the
// read comes up short; the strip-by-strip read then has its say.
bool ReadContiguousStrips(TIFF *t, uint32_t strips, uint64_t stripBytes, uint64_t total, uint8_t *out)
{
    uint16_t compression = COMPRESSION_NONE, fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(t, TIFFTAG_FILLORDER, &fillOrder);
    if (compression != COMPRESSION_NONE || fillOrder != FILLORDER_MSB2LSB || TIFFIsByteSwapped(t) || strips == 0)
        return false;
    const uint64_t first = TIFFGetStrileOffset(t, 0);
    for (uint32_t strip = 0; strip < strips; ++strip)
    {
        const uint64_t offset = (uint64_t)strip * stripBytes;
        const uint64_t want = std::min<uint64_t>(stripBytes, total - offset);
        if (TIFFGetStrileOffset(t, strip) != first + offset || TIFFGetStrileByteCount(t, strip) != want)
            return false;
    }
    const int descriptor = TIFFFileno(t);
    uint64_t done = 0;
    while (done < total)
    {
        const ssize_t got = ::pread(descriptor, out + done, (size_t)(total - done), (off_t)(first + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += (uint64_t)got;
    }
    return true;
}
} // namespace

bool ReadPlainTiffRGB(const QString &path, int width, int height, int bitsPerSample, void *destination)
{
    if (!destination || width < 1 || height < 1 || (bitsPerSample != 8 && bitsPerSample != 16))
        return false;
    if (!path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive))
        return false;
    // "m": no memory mapping, so a file shrinking under us is a read error
    // rather than a fault.
    std::unique_ptr<TIFFOpenOptions, SOptionsFreer> options(TIFFOpenOptionsAlloc());
    if (!options)
        return false;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
    std::unique_ptr<TIFF, STiffCloser> tiff(TIFFOpenExt(QFile::encodeName(path).constData(), "rm", options.get()));
    if (!tiff)
        return false;
    uint32_t w = 0, h = 0;
    uint16_t samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, photometric = 0, format = SAMPLEFORMAT_UINT,
             orientation = ORIENTATION_TOPLEFT;
    uint16_t extraCount = 0;
    uint16_t *extra = nullptr;
    TIFF *t = tiff.get();
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h) ||
        !TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(t, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (w != (uint32_t)width || h != (uint32_t)height || samples != 3 || extraCount != 0 ||
        bits != (uint16_t)bitsPerSample || planar != PLANARCONFIG_CONTIG || photometric != PHOTOMETRIC_RGB ||
        format != SAMPLEFORMAT_UINT || orientation != ORIENTATION_TOPLEFT || TIFFIsTiled(t))
        return false;
    const uint64_t rowBytes = (uint64_t)width * 3 * (uint64_t)(bitsPerSample / 8);
    if ((uint64_t)TIFFScanlineSize64(t) != rowBytes)
        return false;
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    if (rowsPerStrip == 0 || rowsPerStrip > h)
        rowsPerStrip = h;
    const uint64_t total = rowBytes * (uint64_t)height;
    auto *out = static_cast<uint8_t *>(destination);
    // Each strip decodes into its own rows of the destination; the size
    // passed bounds what libtiff may write, also for a lying strip table.
    const uint32_t strips = TIFFNumberOfStrips(t);
    if ((uint64_t)strips != ((uint64_t)h + rowsPerStrip - 1) / rowsPerStrip)
        return false;
    if (ReadContiguousStrips(t, strips, (uint64_t)rowsPerStrip * rowBytes, total, out))
        return true;
    for (uint32_t strip = 0; strip < strips; ++strip)
    {
        const uint64_t offset = (uint64_t)strip * rowsPerStrip * rowBytes;
        const uint64_t want = std::min<uint64_t>((uint64_t)rowsPerStrip * rowBytes, total - offset);
        if (TIFFReadEncodedStrip(t, strip, out + offset, (tmsize_t)want) != (tmsize_t)want)
            return false;
    }
    return true;
}
