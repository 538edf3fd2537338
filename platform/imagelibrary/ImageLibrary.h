// The image library (FreeImage) is loaded on first use rather than with the
// program: with the twenty libraries it brings (RAW, EXR, JPEG 2000 and XR,
// WebP and others) it added about a fifth of the system loader's work before
// the program's first line ran. Its functions keep their names and
// declarations; the first call of any of them loads it.
#pragma once

namespace platform
{
// Loads the image library now, so that its first use does not wait for it.
// Safe from any thread and as often as wanted; the library stays loaded.
void LoadImageLibrary();

// A function of the image library, or of a library it brought in (the TIFF
// library's, say), by name; null when there is none. Loads the library.
void *FindImageLibrarySymbol(const char *name);
} // namespace platform
