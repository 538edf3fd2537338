// Output metadata: resolution, ICC profile, program tags.
#include "model/imagefiles/OutputMetadata.h"

#include "engine/runtime/core/MP_RunState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace
{
// 300 dpi, the resolution of an output without a master exposure.
constexpr unsigned kDefaultDotsPerMetre = 11811;
} // namespace

void SetResolutionDpi(FIBITMAP *bitmap, int dpi)
{
    if (!bitmap)
        return;
    const float dotsPerMetre = (float)dpi / 0.0254f;
    // Truncated, not rounded. Zero and negative dpi are stored as 0, because converting a negative
    // float to unsigned is undefined.
    const unsigned value = dotsPerMetre > 0.0f ? (unsigned)dotsPerMetre : 0u;
    FreeImage_SetDotsPerMeterX(bitmap, value);
    FreeImage_SetDotsPerMeterY(bitmap, value);
}

// Does nothing for a null bitmap or key, or when no tag can be created. An empty text still makes
// a tag of length 1, the closing zero alone.
void SetAsciiTag(FREE_IMAGE_MDMODEL model, FIBITMAP *bitmap, const char *key, const QByteArray &text)
{
    if (!bitmap || !key)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    // constData() is zero-terminated, so length + 1 bytes are there to copy.
    const DWORD length = (DWORD)text.size() + 1;
    FreeImage_SetTagKey(tag, key);
    // Type, length and count have to be set before the value, since FreeImage_SetTagValue uses
    // them to decide how many bytes to copy.
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(model, bitmap, key, tag);
    // The bitmap holds its own clone of the tag, so this one is released here whether or not it
    // was attached.
    FreeImage_DeleteTag(tag);
}

void WriteProgramMetadata(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    // Both texts are looked up on each call, so the tags follow the translator installed at that
    // moment.
    const QString name = QStringLiteral("%1").arg(
        QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL"), 0, QLatin1Char(' '));
    const QString version = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VORNEL VERSION_PRO"),
                                                        QCoreApplication::translate("Program", "V7.21.03822"));
    SetAsciiTag(FIMD_IPTC, bitmap, "OriginatingProgram", name.toLatin1());
    SetAsciiTag(FIMD_IPTC, bitmap, "ProgramVersion", version.toLatin1());
}

void CloneIccProfile(FIBITMAP *source, FIBITMAP *target)
{
    if (!source || !target)
        return;
    FIICCPROFILE *from = FreeImage_GetICCProfile(source);
    if (!from || !FreeImage_GetICCProfile(target))
        return;
    // Creating the profile copies the bytes but does not take over the flags, so they are set
    // separately afterwards.
    if (from->data && from->size > 0) {
        FIICCPROFILE *to = FreeImage_CreateICCProfile(target, from->data, (long)from->size);
        if (to)
            to->flags = from->flags;
        if (MP_UI_GetDebugLevel() != 0)
            std::printf("ICC Profile cloned of size: %u\n", (unsigned)from->size);
    } else {
        FreeImage_DestroyICCProfile(target);
        // The profile record belongs to the bitmap and outlives its data, so it can still carry
        // the source's flags.
        FreeImage_GetICCProfile(target)->flags = from->flags;
    }
}

// The order matters: cloning the metadata also brings the source's resolution, so the dpi values
// must be written after it. A master exposure of 240 dpi, for example, replaces the default 11811
// with 9448.
void CopyImageMetadata(FIBITMAP *source, FIBITMAP *target, int masterDpi)
{
    if (!source || !target)
        return;
    // 1.
    FreeImage_CloneMetadata(target, source);
    // 2.
    CloneIccProfile(source, target);
    // 3.
    FreeImage_SetDotsPerMeterX(target, kDefaultDotsPerMetre);
    FreeImage_SetDotsPerMeterY(target, kDefaultDotsPerMetre);
    // 4.
    if (masterDpi > 0)
        SetResolutionDpi(target, masterDpi);
    // 5.
    WriteProgramMetadata(target);
}
