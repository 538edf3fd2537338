// OpenCLManager::init: context, command queue and kernel program of one
// device kind. Errors of the context, queue and program creation are written
// but only a failed graphics build makes the result -1: a kind without a
// usable program lets every kernel creation fail later, and those runs fall
// back to the processor.
#include "engine/pipeline/OpenCLDeviceKind.h"
#include "engine/pipeline/OpenCLLog.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/pipeline/OpenCLProgramSource.h"
#include "engine/runtime/core/MP_DeviceSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{

constexpr size_t kOpenCLInitInfoTextSize = 512;
// A run time that reports more work-item dimensions than this is not
// believed further: the sizes buffer is bounded.
constexpr cl_uint kOpenCLInitMaxWorkItemDimensions = 16;
// Build options of the kernel program: the kernels are written for fast
// native maths and may contract multiply-adds.
constexpr char kBuildOptions[] = "-cl-mad-enable";
// Queue property "out-of-order execution" (CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE).
constexpr cl_command_queue_properties kOutOfOrderQueue = 1;

// Platform information 0x0900 + i: profile, version, name, vendor, extensions.
void queryPlatformInfo(const SOpenCLEntryPoints &api, cl_platform_id platform, cl_int &lastError)
{
    for (int i = 0; i < 5; ++i) {
        char value[kOpenCLInitInfoTextSize] = {};
        size_t valueSize = 0;
        MP_OpenCLLog("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                     "&param_value_size_ret)");
        lastError = api.clGetPlatformInfo(platform, static_cast<cl_platform_info>(0x0900 + i), sizeof(value), value,
                                          &valueSize);
        OpenCLManager::checkErr(lastError, "clGetPlatformInfo");
    }
}

// One fixed-size device query with its call line and error line.
template <class T>
T queryDevice(const SOpenCLEntryPoints &api, cl_device_id device, cl_device_info what, const char *callLine,
              const char *errorName, cl_int &lastError)
{
    T value{};
    MP_OpenCLLog("%s", callLine);
    lastError = api.clGetDeviceInfo(device, what, sizeof(value), &value, nullptr);
    OpenCLManager::checkErr(lastError, errorName);
    return value;
}

// One text query into a 512-byte buffer, always terminated.
QByteArray queryDeviceText(const SOpenCLEntryPoints &api, cl_device_id device, cl_device_info what,
                           const char *callLine, const char *errorName, cl_int &lastError)
{
    char text[kOpenCLInitInfoTextSize] = {};
    size_t textSize = 0;
    MP_OpenCLLog("%s", callLine);
    lastError = api.clGetDeviceInfo(device, what, sizeof(text), text, &textSize);
    text[sizeof(text) - 1] = '\0';
    if (errorName != nullptr)
        OpenCLManager::checkErr(lastError, errorName);
    return QByteArray(text);
}

// Step 5: the device facts, written to the log; returns the OpenCL C version.
QByteArray logDeviceFacts(const SOpenCLEntryPoints &api, cl_device_id device, cl_int &lastError)
{
    const auto computeUnits = queryDevice<cl_uint>(
        api, device, CL_DEVICE_MAX_COMPUTE_UNITS,
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
        "&max_compute_units, NULL)",
        "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS", lastError);
    MP_OpenCLLog("Compute units: %u", computeUnits);

    const auto dimensions = queryDevice<cl_uint>(
        api, device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS,
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(max_work_item_dimensions), "
        "&max_work_item_dimensions, NULL)",
        "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS", lastError);
    MP_OpenCLLog("Max. workitem dimensions: %u", dimensions);

    std::vector<size_t> sizes(std::min(dimensions, kOpenCLInitMaxWorkItemDimensions), 0);
    MP_OpenCLLog("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                 "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
    lastError = api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizes.size() * sizeof(size_t),
                                    sizes.empty() ? nullptr : sizes.data(), nullptr);
    OpenCLManager::checkErr(lastError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
    QStringList sizeTexts;
    for (size_t size : sizes)
        sizeTexts.append(QString::number(size));
    MP_OpenCLLog("Max. workitem sizes: %s", sizeTexts.join(QLatin1Char('/')).toLatin1().constData());

    const auto workGroupSize = queryDevice<size_t>(
        api, device, CL_DEVICE_MAX_WORK_GROUP_SIZE,
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
        "&max_work_group_size, NULL)",
        "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE", lastError);
    MP_OpenCLLog("Max. workgroup size: %zu", workGroupSize);

    const auto maxAlloc = queryDevice<cl_ulong>(
        api, device, CL_DEVICE_MAX_MEM_ALLOC_SIZE,
        "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)",
        "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE", lastError);
    MP_OpenCLLog("Max. memory allocsize: %f MB", static_cast<double>(static_cast<float>(maxAlloc) / 1048576.0f));

    queryDevice<cl_ulong>(api, device, CL_DEVICE_GLOBAL_MEM_SIZE,
                          "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
                          "&global_mem_size, NULL)",
                          "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE", lastError);
    queryDevice<cl_ulong>(api, device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE,
                          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
                          "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)",
                          "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE", lastError);
    queryDevice<cl_ulong>(api, device, CL_DEVICE_LOCAL_MEM_SIZE,
                          "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
                          "&local_mem_size, NULL)",
                          "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE", lastError);

    const QByteArray name = queryDeviceText(
        api, device, CL_DEVICE_NAME,
        "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, &device_name_size_ret)",
        "clGetDeviceInfo:CL_DEVICE_NAME", lastError);
    MP_OpenCLLog("Device: %s", name.constData());

    const QByteArray version =
        queryDeviceText(api, device, CL_DEVICE_OPENCL_C_VERSION,
                        "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
                        "device_opencl_version, &device_opencl_version_size_ret)",
                        nullptr, lastError);
    MP_OpenCLLog("%s", version.constData());
    return version;
}

// Step 8: the program text; a missing resource leaves only the switch lines.
QString readProgramText()
{
    QFile file(QString::fromLatin1(kOpenCLProgramResource));
    if (!file.open(QIODevice::ReadOnly)) {
        OpenCLManager::checkErr(-1, "MP_calc.cl");
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

int OpenCLManager::init(int mode)
{
    if (mode != 2 && mode != 3)
        return -1;
    const bool graphics = mode == 3;
    const SOpenCLEntryPoints &api = m_api;
    if (api.clFinish == nullptr)
        return -1; // library not loaded (or incomplete): no OpenCL call is possible

    // 1. Timer and the log header.
    QElapsedTimer stopwatch;
    stopwatch.start();
    MP_OpenCLLog("%s", kOpenCLLogSeparator);
    MP_OpenCLLog("OpenCLManager::init");
    MP_OpenCLLog(graphics ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU");
    const cl_device_type deviceType = MP_OpenCLDeviceTypeForMode(mode, m_bProcessorServesGraphics);
    int result = 0;

    // 2. Platforms: at most two are fetched, only the first is used.
    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_uint numPlatforms = 0;
    MP_OpenCLLog("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    m_iLastError = api.clGetPlatformIDs(2, platforms, &numPlatforms);
    checkErr(m_iLastError, "clGetPlatformIDs");

    // 3. The platform facts for the log.
    queryPlatformInfo(api, platforms[0], m_iLastError);

    // 4. The device of the requested type; none, or no allocation limit, ends here.
    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    MP_OpenCLLog("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    m_iLastError = api.clGetDeviceIDs(platforms[0], deviceType, 2, devices, &numDevices);
    if (m_iLastError != CL_SUCCESS || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0)) {
        result = -1;
    } else {
        // 5. The device facts for the log, and its OpenCL version.
        m_strOpenCLVersion = QString::fromLatin1(logDeviceFacts(api, devices[0], m_iLastError));

        // 6. Context on the first platform.
        const cl_context_properties contextProperties[] = {
            CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        MP_OpenCLLog("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
        cl_context context = api.clCreateContext(contextProperties, 1, devices, nullptr, nullptr, &m_iLastError);
        checkErr(m_iLastError, "clCreateContext");
        (graphics ? m_pGpuContext : m_pCpuContext) = context;

        // 7. Out-of-order first; a run time that rejects the property (-35)
        // gets an in-order queue.
        cl_command_queue queue = api.clCreateCommandQueue(context, devices[0], kOutOfOrderQueue, &m_iLastError);
        if (m_iLastError == CL_INVALID_QUEUE_PROPERTIES) {
            MP_OpenCLLog(graphics ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"
                                  : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)");
            queue = api.clCreateCommandQueue(context, devices[0], 0, &m_iLastError);
        }
        checkErr(m_iLastError, "clCreateCommandQueue");
        (graphics ? m_pGpuQueue : m_pCpuQueue) = queue;

        // 8. to 10. The program text with its definition lines, with its length.
        const QByteArray source = MP_BuildOpenCLProgramSource(readProgramText() + m_strProgramAppendix);
        const char *strings[] = {source.constData()};
        // The length counts the terminating zero; QByteArray keeps one behind
        // its data, so the run time reads nothing outside the buffer.
        const size_t lengths[] = {static_cast<size_t>(source.size()) + 1};

        // 11. Program object from the text.
        MP_OpenCLLog("Creating program from source");
        MP_OpenCLLog("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        cl_program program = api.clCreateProgramWithSource(context, 1, strings, lengths, &m_iLastError);
        checkErr(m_iLastError, "clCreateProgramWithSource");
        (graphics ? m_pGpuProgram : m_pCpuProgram) = program;
        MP_OpenCLLog("%d ms - clCreateProgramWithSource", static_cast<int>(stopwatch.elapsed()));

        // 12. Only the graphics kind fails on a build error.
        if (graphics)
            MP_OpenCLLog("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )", kBuildOptions);
        m_iLastError = api.clBuildProgram(program, 1, devices, kBuildOptions, nullptr, nullptr);
        if (!checkBuildErr(m_iLastError, "clBuildProgram", devices[0], program) && graphics)
            result = -1;
    }

    // 13. The time the initialisation took.
    MP_OpenCLLog("%d ms - OpenCL Init", static_cast<int>(stopwatch.elapsed()));
    return result;
}
