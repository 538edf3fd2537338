// texgen: draws every row of the system texture list into "<base>.tif" in
// the given folder (48-bit for slots that keep 16 bits, 24-bit for those
// the loader turns into 8-bit RGB), uncompressed, and writes "manifest.txt":
// one line per file with its size, bits per pixel and pixel checksum.
//   texgen <output folder> [threads]
// The build runs it whenever the program or the painters change; the
// committed manifest beside this file is what the tests compare against.
#include "generators/systemtextures/SystemTexturePictures.h"

#include <FreeImage.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
bool WriteTiff(const std::string &path, const SSystemTextureRow &row, const std::vector<uint16_t> &pixels)
{
    FIBITMAP *dib = row.rgb8 ? FreeImage_Allocate(row.width, row.height, 24)
                             : FreeImage_AllocateT(FIT_RGB16, row.width, row.height);
    if (!dib)
        return false;
    for (int y = 0; y < row.height; ++y) {
        // FreeImage keeps the bottom row first.
        BYTE *line = FreeImage_GetScanLine(dib, row.height - 1 - y);
        const uint16_t *in = pixels.data() + (size_t)y * row.width * 3;
        for (int x = 0; x < row.width; ++x) {
            if (row.rgb8) {
                line[3 * x + FI_RGBA_RED] = (BYTE)(in[3 * x] >> 8);
                line[3 * x + FI_RGBA_GREEN] = (BYTE)(in[3 * x + 1] >> 8);
                line[3 * x + FI_RGBA_BLUE] = (BYTE)(in[3 * x + 2] >> 8);
            } else {
                FIRGB16 *p = reinterpret_cast<FIRGB16 *>(line) + x;
                p->red = in[3 * x];
                p->green = in[3 * x + 1];
                p->blue = in[3 * x + 2];
            }
        }
    }
    // Uncompressed, as the texture folders' raw ".dat" files are: the start
    // reads them straight into their slots, where inflating 579 MB took
    // several times as long as reading the files.
    const bool saved = FreeImage_Save(FIF_TIFF, dib, path.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(dib);
    return saved;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: texgen <output folder> [threads]\n");
        return 2;
    }
    std::error_code madeFolder;
    std::filesystem::create_directories(argv[1], madeFolder);
    const std::string folder = std::string(argv[1]) + "/";
    int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    threads = threads < 1 ? 1 : threads;
    FreeImage_Initialise();
    const std::vector<SSystemTextureRow> &rows = SystemTextureList();
    std::vector<uint64_t> sums(rows.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    // Whole pictures go to the threads; each is drawn on one, so the output
    // does not depend on how many there are.
    auto work = [&] {
        for (size_t i = next++; i < rows.size(); i = next++) {
            const std::vector<uint16_t> pixels = MakeSystemTexture(rows[i], 1);
            sums[i] = SystemTextureChecksum(rows[i], pixels);
            if (!WriteTiff(folder + SystemTextureBaseName(rows[i]) + ".tif", rows[i], pixels)) {
                std::fprintf(stderr, "texgen: cannot write %s\n", rows[i].name.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
    FILE *manifest = std::fopen((folder + "manifest.txt").c_str(), "w");
    if (!manifest)
        return 1;
    for (size_t i = 0; i < rows.size(); ++i)
        std::fprintf(manifest, "%s.tif %d %d %d %016" PRIx64 "\n", SystemTextureBaseName(rows[i]).c_str(),
                     rows[i].width, rows[i].height, rows[i].rgb8 ? 24 : 48, sums[i]);
    std::fclose(manifest);
    FreeImage_DeInitialise();
    return failed ? 1 : 0;
}
