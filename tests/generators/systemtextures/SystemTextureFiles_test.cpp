// The textures the build drew: every row of the list is a file at its size
// and depth, with the pixels the committed manifest names, and none is a
// single flat colour. A painter change that alters pixels must update the
// manifest (copy the build's textures/manifest.txt after looking at them).
#include "generators/systemtextures/SystemTexturePictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace SystemTextureFiles_test
{
namespace
{
struct SManifestLine
{
    int width = 0, height = 0, bits = 0;
    std::string sum;
};

std::map<std::string, SManifestLine> ReadManifest(const char *path)
{
    std::map<std::string, SManifestLine> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        std::string file;
        SManifestLine line;
        if (fields >> file >> line.width >> line.height >> line.bits >> line.sum)
            lines[file] = line;
    }
    return lines;
}

// The file's pixels as the slot will hold them (RGB16, 8-bit values in both
// bytes), rows top-down; empty when it cannot be read as the row requires.
std::vector<uint16_t> ReadTexture(const std::string &path, const SSystemTextureRow &row, int &bits)
{
    FIBITMAP *dib = FreeImage_Load(FIF_TIFF, path.c_str());
    if (!dib)
        return {};
    bits = (int)FreeImage_GetBPP(dib);
    std::vector<uint16_t> pixels;
    const bool sized = (int)FreeImage_GetWidth(dib) == row.width && (int)FreeImage_GetHeight(dib) == row.height;
    const bool wide = FreeImage_GetImageType(dib) == FIT_RGB16;
    if (sized && (wide || bits == 24)) {
        pixels.resize((size_t)row.width * row.height * 3);
        for (int y = 0; y < row.height; ++y) {
            const BYTE *line = FreeImage_GetScanLine(dib, row.height - 1 - y);
            uint16_t *out = pixels.data() + (size_t)y * row.width * 3;
            for (int x = 0; x < row.width; ++x) {
                if (wide) {
                    const FIRGB16 *p = reinterpret_cast<const FIRGB16 *>(line) + x;
                    out[3 * x] = p->red;
                    out[3 * x + 1] = p->green;
                    out[3 * x + 2] = p->blue;
                } else {
                    out[3 * x] = line[3 * x + FI_RGBA_RED] * 257;
                    out[3 * x + 1] = line[3 * x + FI_RGBA_GREEN] * 257;
                    out[3 * x + 2] = line[3 * x + FI_RGBA_BLUE] * 257;
                }
            }
        }
    }
    FreeImage_Unload(dib);
    return pixels;
}
} // namespace

TEST(SystemTextureFiles, EveryRowIsAFileMatchingTheManifest)
{
    FreeImage_Initialise();
    const std::map<std::string, SManifestLine> manifest = ReadManifest(VORNEL_TEXTURE_MANIFEST);
    ASSERT_EQ(manifest.size(), SystemTextureList().size()) << "one manifest line per row";
    for (const SSystemTextureRow &row : SystemTextureList()) {
        const std::string file = SystemTextureBaseName(row) + ".tif";
        SCOPED_TRACE(file);
        const auto line = manifest.find(file);
        ASSERT_NE(line, manifest.end());
        int bits = 0;
        const std::vector<uint16_t> pixels = ReadTexture(std::string(VORNEL_TEXTURE_DIR) + "/" + file, row, bits);
        ASSERT_FALSE(pixels.empty()) << "missing, or not " << row.width << " x " << row.height;
        EXPECT_EQ(bits, row.rgb8 ? 24 : 48);
        EXPECT_EQ(line->second.width, row.width);
        EXPECT_EQ(line->second.height, row.height);
        EXPECT_EQ(line->second.bits, bits);
        char sum[20];
        std::snprintf(sum, sizeof sum, "%016llx", (unsigned long long)SystemTextureChecksum(row, pixels));
        EXPECT_EQ(line->second.sum, sum) << "pixels differ from the committed manifest";
        bool flat = true;
        for (size_t i = 3; i < pixels.size() && flat; ++i)
            flat = pixels[i] == pixels[i % 3];
        EXPECT_FALSE(flat) << "a texture of one colour";
    }
    FreeImage_DeInitialise();
}

} // namespace SystemTextureFiles_test
