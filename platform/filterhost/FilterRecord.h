// The records through which an image editor that hosts filter plug-ins talks
// to one: our own declaration of the fields the plug-in reads and writes, the
// selectors of its entry point and the result codes that pass between them.
// Plain C layout, no Qt: the plug-in links only the C and C++ run times.
#pragma once

#include <cstdint>

namespace filterhost
{

// Entry selectors.
constexpr int16_t kSelectorAbout = 0;
constexpr int16_t kSelectorParameters = 1;
constexpr int16_t kSelectorPrepare = 2;
constexpr int16_t kSelectorStart = 3;
constexpr int16_t kSelectorContinue = 4;
constexpr int16_t kSelectorFinish = 5;

// Image modes of the host.
constexpr int16_t kModeBitmap = 0;
constexpr int16_t kModeGrayScale = 1;
constexpr int16_t kModeIndexedColor = 2;
constexpr int16_t kModeRGBColor = 3;
constexpr int16_t kModeCMYKColor = 4;
constexpr int16_t kModeHSLColor = 5;
constexpr int16_t kModeHSBColor = 6;
constexpr int16_t kModeMultichannel = 7;
constexpr int16_t kModeDuotone = 8;
constexpr int16_t kModeLabColor = 9;
constexpr int16_t kModeGray16 = 10;
constexpr int16_t kModeRGB48 = 11;
constexpr int16_t kModeLab48 = 12;
constexpr int16_t kModeCMYK64 = 13;
constexpr int16_t kModeDeepMultichannel = 14;
constexpr int16_t kModeDuotone16 = 15;
constexpr int16_t kModeRGB96 = 16;
constexpr int16_t kModeGray32 = 17;

// Result codes (0 is success).
constexpr int16_t kNoError = 0;
constexpr int16_t kReadError = -19;       // the processed image's header or pixels do not fit
constexpr int16_t kWriteError = -20;      // writing the temporary image failed
constexpr int16_t kCreateError = -23;     // the temporary image cannot be created
constexpr int16_t kParameterError = -50;  // a step of the transfer cannot be done
constexpr int16_t kMemoryFullError = -108;
constexpr int16_t kUserCanceled = -128;
constexpr int16_t kInternalError = -1715; // an internal check failed
constexpr int16_t kBadModeError = -30201; // the image kind is not supported
constexpr int16_t kProgramError = -30901; // the main program cannot be found, started or waited for

// 16.16 fixed point.
using Fixed = int32_t;
constexpr Fixed kFixedOne = 65536;

struct SPoint16
{
    int16_t v = 0; // rows
    int16_t h = 0; // columns
};

struct SRect16
{
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

struct SPoint32
{
    int32_t v = 0;
    int32_t h = 0;
};

struct SRect32
{
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};

using Handle = void *;

// Memory handles of the host; every member may be null.
struct SHandleProcs
{
    int16_t version = 0;
    int16_t count = 0;
    Handle (*newProc)(int32_t size) = nullptr;
    void (*disposeProc)(Handle handle) = nullptr;
    int32_t (*getSizeProc)(Handle handle) = nullptr;
    int16_t (*setSizeProc)(Handle handle, int32_t size) = nullptr;
    void *(*lockProc)(Handle handle, uint8_t moveHigh) = nullptr;
    void (*unlockProc)(Handle handle) = nullptr;
};

// Large documents: with `pluginUsing32BitCoordinates` set by the plug-in,
// sizes and rectangles go through the 32-bit fields.
struct SBigDocumentData
{
    int32_t pluginUsing32BitCoordinates = 0;
    SPoint32 imageSize32;
    SRect32 inRect32;
    SRect32 outRect32;
    SRect32 maskRect32;
};

// Our host shows the plug-in's texts (the about text, warnings) through this
// procedure; its result (the button pressed) is not used.
constexpr int32_t kMessageAbout = 0;
constexpr int32_t kMessageWarning = 1;
using MessageProc = int32_t (*)(int32_t kind, const char *text);

// Asks the host for the rectangles set in the record; 0 when the data is there.
using AdvanceStateProc = int16_t (*)();
// True when the user cancelled.
using AbortProc = uint8_t (*)();

struct SFilterRecord
{
    AbortProc abortProc = nullptr;
    Handle parameters = nullptr;
    SPoint16 imageSize;
    int16_t planes = 0;
    int32_t bufferSpace = 0;
    SRect16 inRect;
    int16_t inLoPlane = 0;
    int16_t inHiPlane = 0;
    SRect16 outRect;
    int16_t outLoPlane = 0;
    int16_t outHiPlane = 0;
    void *inData = nullptr;
    int32_t inRowBytes = 0;
    void *outData = nullptr;
    int32_t outRowBytes = 0;
    SRect16 maskRect;
    int16_t imageMode = 0;
    SHandleProcs *handleProcs = nullptr;
    AdvanceStateProc advanceState = nullptr;
    Fixed inputRate = 0;
    Fixed maskRate = 0;
    int16_t inLayerPlanes = 0;
    int16_t outLayerPlanes = 0;
    void *sSPBasic = nullptr;
    int32_t depth = 0; // bits per sample: 8, 16 or 32
    SBigDocumentData *bigDocumentData = nullptr;
    MessageProc messageProc = nullptr;
};

struct SPlatformData
{
    void *hwnd = nullptr; // the host's window
};

struct SAboutRecord
{
    void *platformData = nullptr; // SPlatformData
    void *sSPBasic = nullptr;
    MessageProc messageProc = nullptr;
};

// The plug-in's entry point.
using PluginMainProc = void (*)(int16_t selector, void *record, intptr_t *data, int16_t *result);

} // namespace filterhost
