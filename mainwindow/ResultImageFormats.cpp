/*
 * Matches a target path to its row of the format table and turns the user's options into FreeImage
 * save flags. The row is looked up first; it then decides the written name and, through its flags
 * kind, which option fields count. No state is kept here, so the options struct must be filled
 * from the settings before flags are asked for.
 */
#include "mainwindow/ResultImageFormats.h"

#include "gui/toolkit/Options.h"

#include <QString>

#include <algorithm>

const SResultImageFormat *FindResultImageFormat(const QString &path)
{
    const QString lower = path.toLower();
    for (const SResultImageFormat &row : ResultImageFormats)
        if (lower.endsWith(QLatin1String(row.ending)))
            return &row;
    return nullptr;
}

QString ResultImageFileName(const QString &path, const SResultImageFormat &row)
{
    if (!row.writtenEnding)
        return path;
    // The cut goes by length alone, so the row must be the one found for this path: "a.tif32"
    // loses six characters and becomes "a.tif".
    return path.left(path.size() - (int)qstrlen(row.ending)) + QLatin1String(row.writtenEnding);
}

SResultSaveOptions ReadResultSaveOptions(const IOptions &options)
{
    SResultSaveOptions read;
    read.jpegQualityPosition = (float)options.Double(QStringLiteral("fileformat/m_pFFjpgQualitySlider"));
    read.jpegProgressive = options.Bool(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"));
    read.jpegOptimize = options.Bool(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"));
    read.tiffCompression = options.Int(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"));
    read.pngCompression = options.Int(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"));
    read.pngInterlace = options.Bool(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"));
    return read;
}

int ResultJpegQuality(int quality, float sliderPosition)
{
    // 0 and 100 both fall outside this range, so a caller's 100 yields to the slider.
    if (quality >= 1 && quality <= 99)
        return quality;
    // The slider runs from 10 to 100; a stored position outside 0..1 (or
    // NaN from a damaged file) still gives a quality JPEG accepts.
    float q = 10.0f + 90.0f * sliderPosition;
    // The negated comparison is also true for NaN, which becomes 1 before the cast to int.
    // Position 0.5 gives 55; position 2.0 gives 190, cut to 100.
    q = !(q >= 1.0f) ? 1.0f : std::min(q, 100.0f);
    return std::clamp((int)q, 1, 100);
}

namespace
{
int TiffFlags(int index)
{
    switch (index) {
    case 0: return TIFF_NONE; // not FreeImage's default, which compresses
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int PngFlags(const SResultSaveOptions &options)
{
    int flags = 0;
    switch (options.pngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: break;
    }
    return options.pngInterlace ? flags | PNG_INTERLACED : flags;
}
} // namespace

int ResultImageSaveFlags(const SResultImageFormat &row, const SResultSaveOptions &options, int quality,
                         int galleryMode)
{
    switch (row.flags) {
    case EResultFlags::eNone: return 0;
    case EResultFlags::eTiff: return TiffFlags(options.tiffCompression);
    case EResultFlags::ePng: return PngFlags(options);
    case EResultFlags::ePngGallery:
        // Gallery pictures are written many at a time and read back at once:
        // speed over size.
        return galleryMode != 0 ? PNG_Z_NO_COMPRESSION : PngFlags(options);
    case EResultFlags::eJpeg: {
        // The quality is a plain number of at most 100 in the low bits; the switches are higher
        // bits, so OR-ing them in leaves it intact.
        int flags = ResultJpegQuality(quality, options.jpegQualityPosition);
        if (options.jpegOptimize)
            flags |= JPEG_OPTIMIZE;
        if (options.jpegProgressive)
            flags |= JPEG_PROGRESSIVE;
        return flags;
    }
    case EResultFlags::eExr: return EXR_NONE;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return 0;
}
