// Stamping output bitmaps: resolution, ICC profile and the program's own
// IPTC tags, on whatever thread writes the file.
#pragma once

#include <FreeImage.h>

class QByteArray;

// Both dots-per-metre values from `dpi` (integer part of dpi / 0.0254 in
// single precision: 72 dpi is 2834, 300 dpi 11811). Nothing for null.
void SetResolutionDpi(FIBITMAP *bitmap, int dpi);

// Attaches one ASCII tag whose length and count include the closing zero.
void SetAsciiTag(FREE_IMAGE_MDMODEL model, FIBITMAP *bitmap, const char *key, const QByteArray &text);

// The two IPTC tags naming the program: "OriginatingProgram" and
// "ProgramVersion", replacing earlier ones of the same keys.
void WriteProgramMetadata(FIBITMAP *bitmap);

// Replaces the target's ICC profile with a copy of the source's bytes and
// flags; a source without profile data leaves the target without one.
void CloneIccProfile(FIBITMAP *source, FIBITMAP *target);

// The complete stamping of an output bitmap from its source bitmap, just
// before it is saved: every metadata model, the ICC profile, 300 dpi or the
// master exposure's `masterDpi` when above 0, and the program tags last (so
// tags copied from an earlier output of the program are replaced). Nothing
// happens when either bitmap is null.
void CopyImageMetadata(FIBITMAP *source, FIBITMAP *target, int masterDpi);
