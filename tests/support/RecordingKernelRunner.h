// A kernel runner that runs nothing: it keeps each call (kernel name, image,
// parameter record, progress mapping, transfer flags) so that code driving
// kernels by name can be checked before the kernels exist. A progress sink
// that keeps the progress messages comes with it.
#pragma once

#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Progress.h"

#include <string>
#include <vector>

namespace testsupport
{

struct SKernelCall
{
    std::string kernel;
    int width = 0;
    int height = 0;
    const uint16_t *source = nullptr;
    const uint16_t *destination = nullptr;
    int sourceBytesPerPixel = 0;
    int destinationBytesPerPixel = 0;
    MP_Params params{}; // a copy, as the record was at the call
    int progressStep = 0;
    float progressOffset = 0.0f;
    float progressScale = 0.0f;
    bool upload = false;
    bool readBack = false;
};

class RecordingKernelRunner : public IKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override;

    // The names of the calls in order.
    std::vector<std::string> Kernels() const;

    std::vector<SKernelCall> calls;
    int result = MP_SUCCESS; // what every call returns
};

struct SProgressRecord
{
    int step;
    float progress;
};

// Installs itself as the engine's progress sink for its lifetime and keeps
// every message.
class RecordingProgressSink : public IProgressSink
{
public:
    RecordingProgressSink();
    ~RecordingProgressSink() override;
    RecordingProgressSink(const RecordingProgressSink &) = delete;
    RecordingProgressSink &operator=(const RecordingProgressSink &) = delete;

    void sendMessage(int step, const QString &text, int severity, float progress) override;

    std::vector<SProgressRecord> messages;

private:
    IProgressSink *m_pPrevious;
};

} // namespace testsupport
