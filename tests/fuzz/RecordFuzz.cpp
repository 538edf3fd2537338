// Bytes to a hostile record: byte 0 and 1 give the width and height (see
// SideFromByte: mostly 1..64, also one long side up to 300 and sizes of 0
// and below, which the dispatcher must refuse), byte 2 the thread count, the rest is copied over the record as it lies in
// memory, so every field (counts, radii, steps, luminance weights, geometry
// slots) takes any value, NaN and infinities included. The record is then
// completed as the kernel runner completes it, which keeps the fields the
// runner always fills sane, exactly as a preset file can not avoid.
#include "tests/fuzz/RecordFuzz.h"

#include "engine/pipeline/KernelRegistry.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "engine/pipeline/MP_KernelDispatch.h"
#include "engine/pipeline/MP_KernelParams.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/start/MP_Engine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace recordfuzz
{
namespace
{
constexpr size_t kGuard = 4096; // samples of guard on each side of an image
constexpr uint16_t kGuardValue = 0x5A3C;
constexpr uint16_t kUnwritten = 0xA5A5;

// An image with guard bands before and after it.
struct GuardedImage
{
    GuardedImage(size_t samples, uint16_t fill) : buffer(samples + 2 * kGuard, kGuardValue), samples(samples)
    {
        std::fill(data(), data() + samples, fill);
    }
    uint16_t *data() { return buffer.data() + kGuard; }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < kGuard; ++i)
            if (buffer[i] != kGuardValue || buffer[kGuard + samples + i] != kGuardValue)
                return false;
        return true;
    }
    std::vector<uint16_t> buffer;
    size_t samples;
};

void stopEngine()
{
    MP_UI_Exit();
}

// 0..191: 1..64 (the bytes of the first corpus inputs keep their sizes);
// 192..247: a long side of 245..300, where band and tile layouts reach
// cases a small image never has; 248..255: 0 down to -7.
int SideFromByte(uint8_t byte)
{
    if (byte < 192)
        return 1 + byte % 64;
    if (byte < 248)
        return 300 - (byte - 192);
    return 248 - byte;
}
} // namespace

void StartEngineOnce()
{
    static bool started = false;
    if (started)
        return;
    MP_RegisterEngineStartHooks();
    MP_UI_Init("", 8, 1920, 1080);
    MP_UI_SetDebugLevel(0);
    std::atexit(stopEngine);
    started = true;
}

std::string RunEveryKernel(const uint8_t *data, size_t size)
{
    if (size < 3)
        return {};
    const int width = SideFromByte(data[0]);
    // One long side at most, so that one input stays quick for every kernel.
    const int height = width > 64 && data[1] >= 192 && data[1] < 248 ? 1 + data[1] % 64 : SideFromByte(data[1]);
    const bool empty = width <= 0 || height <= 0;
    const int threads = 1 + data[2] % 8;
    auto record = std::make_unique<MP_Params>();
    std::memcpy(record.get(), data + 3, std::min(size - 3, sizeof(MP_Params)));
    MP_UI_SetThreadCount(threads);

    const size_t samples = empty ? 0 : (size_t)width * height * 3;
    std::vector<uint16_t> source(samples);
    for (size_t i = 0; i < samples; ++i)
        source[i] = (uint16_t)(i * 2654435761u >> 8);

    std::string finding;
    for (int row = 0; row < MP_KERNEL_COUNT && finding.empty(); ++row) {
        const SKernelRecord &kernel = MP_KernelRecord(row);
        if (kernel.m_pfnDriver == nullptr)
            continue;
        for (int inPlace = 0; inPlace < 2 && finding.empty(); ++inPlace) {
            auto params = std::make_unique<MP_Params>(*record);
            MP_CompleteKernelParams(kernel, width, height, *params);
            GuardedImage in(samples, 0);
            std::copy(source.begin(), source.end(), in.data());
            GuardedImage out(samples, kUnwritten);
            uint16_t *destination = inPlace ? in.data() : out.data();
            const int code = MP_calcPixelDispatch(kernel.m_pszName, width, height, in.data(), destination, 6, 6,
                                                  params.get(), -1, 0.0f, 1.0f);
            const char *how = inPlace ? " in place" : " out of place";
            if (!in.guardsIntact() || !out.guardsIntact()) {
                finding = std::string(kernel.m_pszName) + how + " wrote outside its image";
            } else if (empty && code != MP_EMPTYSIZE) {
                finding = std::string(kernel.m_pszName) + how + " was not refused at " + std::to_string(width) + "x" +
                          std::to_string(height);
            } else if (code != MP_SUCCESS) {
                const bool untouched =
                    inPlace ? std::equal(source.begin(), source.end(), in.data())
                            : std::all_of(out.data(), out.data() + samples, [](uint16_t v) { return v == kUnwritten; });
                if (!untouched)
                    finding = std::string(kernel.m_pszName) + how + " failed (" + MP_ReturnCodeName(code) +
                              ") but changed its destination";
            }
        }
    }
    MP_UI_SetThreadCount(8);
    return finding;
}

} // namespace recordfuzz
