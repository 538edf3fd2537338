// OpenCLManager::enqueueKernel: launches one kernel over a block of buffer
// rows in two-dimensional ranges of at most the launch budget of work items,
// in work groups of one row: the widest column range that whole groups cover,
// then the remaining columns as one narrower group. Each launch is finished
// before the next, so progress can be reported between them.
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/pipeline/OpenCLDeviceKind.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"

#include <algorithm>
#include <vector>

namespace
{

// Largest work-group size used, whatever the device allows.
constexpr size_t kMaxWorkGroupSize = 256;
// Shortest interval between two progress messages, in ms.
constexpr double kProgressIntervalMs = 100.0;
// A run time reporting more dimensions is not believed further.
constexpr cl_uint kOpenCLEnqueueMaxWorkItemDimensions = 16;

} // namespace

int OpenCLManager::enqueueKernel(cl_kernel kernel, int firstRow, int width, int rowCount, int launchBudget,
                                 cl_command_queue queue, int progressStep, float progressOffset, float progressScale)
{
    const SOpenCLEntryPoints &api = m_api;
    if (api.clFinish == nullptr)
        return MP_OPENCLERROR;
    // 1. Progress messages are spaced in time from here.
    double lastMessageTicks = MP_TimerTicks();

    // 2. The device of the current mode, asked again.
    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_uint platformCount = 0;
    m_iLastError = api.clGetPlatformIDs(2, platforms, &platformCount);
    if (!checkErr(m_iLastError, "clGetPlatformIDs, num_entries"))
        return MP_OPENCLERROR;
    cl_device_id device = nullptr;
    const cl_device_type deviceType = MP_OpenCLDeviceTypeForMode(MP_UI_GetCalcMode(), m_bProcessorServesGraphics);
    m_iLastError = api.clGetDeviceIDs(platforms[0], deviceType, 1, &device, nullptr);
    if (!checkErr(m_iLastError, "clGetDeviceIDs, platforms"))
        return MP_OPENCLERROR;
    cl_uint dimensions = 0;
    m_iLastError =
        api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr);
    if (!checkErr(m_iLastError, "max_work_item_dimensions"))
        return MP_OPENCLERROR;
    std::vector<size_t> itemSizes(std::clamp<cl_uint>(dimensions, 1, kOpenCLEnqueueMaxWorkItemDimensions), 0);
    m_iLastError = api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, itemSizes.size() * sizeof(size_t),
                                       itemSizes.data(), nullptr);
    if (!checkErr(m_iLastError, "max_work_item_sizes"))
        return MP_OPENCLERROR;
    size_t maxGroupSize = 1;
    m_iLastError =
        api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(maxGroupSize), &maxGroupSize, nullptr);
    if (!checkErr(m_iLastError, "max_work_group_size"))
        return MP_OPENCLERROR;

    // 3. and 4. A zero width (of the image or of what the device reports)
    // leaves no group to launch.
    const size_t groupSize = std::min(maxGroupSize, kMaxWorkGroupSize);
    const size_t localWidth = std::min({itemSizes[0], groupSize, size_t(std::max(width, 0))});
    if (localWidth == 0 || rowCount <= 0)
        return MP_OPENCLERROR;
    const size_t mainWidth = size_t(width) / localWidth * localWidth;
    const int64_t budget = std::max(launchBudget, 0);

    int result = 0;
    int64_t processed = 0;
    const float totalItems = float(int64_t(width) * rowCount);
    auto launch = [&](size_t x, int64_t y, size_t columns, int64_t rows, size_t groupWidth) {
        const size_t offset[2] = {x, size_t(y)};
        const size_t global[2] = {columns, size_t(rows)};
        const size_t local[2] = {groupWidth, 1};
        cl_event event = nullptr;
        m_iLastError =
            api.clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, cl_uint(m_writeEvents.size()),
                                       m_writeEvents.isEmpty() ? nullptr : m_writeEvents.constData(), &event);
        if (!checkErr(m_iLastError, "clEnqueueNDRangeKernel")) {
            result = MP_OPENCLERROR;
            return;
        }
        m_kernelEvents.push_back(event);
        processed += int64_t(columns) * rows;
        const float progress = float(processed) * progressScale / totalItems + progressOffset;
        if (progressStep >= 0 && MP_TimerElapsedMs(lastMessageTicks) >= kProgressIntervalMs) {
            ProgressMessage(progressStep, progress);
            lastMessageTicks = MP_TimerTicks();
        }
        MP_SetProgress(progress);
        m_iLastError = api.clFinish(queue);
        if (!checkErr(m_iLastError, "clFinish"))
            result = MP_OPENCLERROR;
    };
    // Rows [firstRow, firstRow + rowCount) of columns [x, x + columns) in
    // launches of `rowsPerLaunch` rows, then the rows left over in one launch.
    // A budget below one row of the range gives 0 rows per launch: that ends
    // the run with -6 instead of launching empty ranges forever.
    auto launchColumns = [&](size_t x, size_t columns, size_t groupWidth) {
        const int64_t rowsPerLaunch = std::min<int64_t>(rowCount, budget / int64_t(columns));
        if (rowsPerLaunch <= 0) {
            result = MP_OPENCLERROR;
            return;
        }
        int64_t launched = 0;
        for (; launched + rowsPerLaunch <= rowCount && result == 0; launched += rowsPerLaunch)
            launch(x, int64_t(firstRow) + launched, columns, rowsPerLaunch, groupWidth);
        if (launched < rowCount && result == 0)
            launch(x, int64_t(firstRow) + launched, columns, rowCount - launched, groupWidth);
    };

    // 5. and 6. The widest column range that whole work groups cover.
    launchColumns(0, mainWidth, localWidth);
    // 7. The remaining columns as one narrower group.
    if (mainWidth < size_t(width) && result == 0) {
        const size_t restWidth = size_t(width) - mainWidth;
        launchColumns(mainWidth, restWidth, restWidth);
    }
    return result;
}
