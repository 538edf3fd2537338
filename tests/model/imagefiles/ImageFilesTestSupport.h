// Shared fixtures of the image file helper tests: a temporary folder, small
// bitmaps written there, and an options store that keeps progress windows
// closed so reports reach a test's recorder.
#pragma once

#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"
#include "tests/support/EngineFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace imagefilestest
{

class CNoProgressWindowOptions : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        return key == QLatin1String(kProgressBarOptionKey) ? QVariant(0) : OptionsDefault(key);
    }
};

class ImageFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        ASSERT_TRUE(m_Dir.isValid());
        IOptions::Install(&m_Options);
    }
    void TearDown() override { IOptions::Install(nullptr); }
    QString path(const QString &name) const { return m_Dir.filePath(name); }

    QTemporaryDir m_Dir;
    CNoProgressWindowOptions m_Options;
};

// A w x h RGB16 bitmap with every pixel (r, g, b).
inline FIBITMAP *MakeFlatRGB16Bitmap(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        FIRGB16 *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{r, g, b};
    }
    return bitmap;
}

// A w x h 24-bit bitmap, black with one white pixel at (x, y), rows counted
// from the top as on screen.
inline FIBITMAP *MakeMarkedBitmap(int w, int h, int x, int y)
{
    FIBITMAP *bitmap = FreeImage_Allocate(w, h, 24);
    BYTE *line = FreeImage_GetScanLine(bitmap, h - 1 - y);
    line[x * 3 + 0] = line[x * 3 + 1] = line[x * 3 + 2] = 255;
    return bitmap;
}

// The on-screen position of the brightest pixel of a 24-bit bitmap.
inline std::pair<int, int> BrightestPixel(FIBITMAP *bitmap)
{
    const int w = (int)FreeImage_GetWidth(bitmap), h = (int)FreeImage_GetHeight(bitmap);
    int best = -1;
    std::pair<int, int> at{-1, -1};
    for (int y = 0; y < h; ++y) {
        const BYTE *line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const int v = line[x * 3] + line[x * 3 + 1] + line[x * 3 + 2];
            if (v > best) {
                best = v;
                at = {x, y};
            }
        }
    }
    return at;
}

} // namespace imagefilestest
