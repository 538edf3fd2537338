/*
 * Stands in for kernel execution and for the progress sink. Each kernel call is logged and
 * answered with the preset result, without touching pixels; the sink swaps itself in on
 * construction and puts the former one back on destruction.
 */
#include "tests/support/RecordingKernelRunner.h"

namespace testsupport
{

int RecordingKernelRunner::RunKernel(const char *kernelName, int width, int height, uint16_t *source,
                                     uint16_t *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                                     MP_Params *params, int progressStep, float progressOffset,
                                     float progressScale, bool upload, bool readBack)
{
    SKernelCall call;
    call.kernel = kernelName ? kernelName : "";
    call.width = width;
    call.height = height;
    // Only the addresses are kept: compare them freely, but read through them only while the
    // caller's buffers live.
    call.source = source;
    call.destination = destination;
    call.sourceBytesPerPixel = sourceBytesPerPixel;
    call.destinationBytesPerPixel = destinationBytesPerPixel;
    // A null record leaves call.params value-initialised.
    if (params)
        call.params = *params;
    call.progressStep = progressStep;
    call.progressOffset = progressOffset;
    call.progressScale = progressScale;
    call.upload = upload;
    call.readBack = readBack;
    calls.push_back(call);
    return result;
}

std::vector<std::string> RecordingKernelRunner::Kernels() const
{
    std::vector<std::string> names;
    for (const SKernelCall &call : calls)
        names.push_back(call.kernel);
    return names;
}

RecordingProgressSink::RecordingProgressSink() : m_pPrevious(MP_GetProgressSink()) { MP_SetProgressSink(this); }

// Nested sinks must end in reverse order, or an already destroyed one is reinstalled.
RecordingProgressSink::~RecordingProgressSink() { MP_SetProgressSink(m_pPrevious); }

void RecordingProgressSink::sendMessage(int step, const QString &, int, float progress)
{
    messages.push_back({step, progress});
}

} // namespace testsupport
