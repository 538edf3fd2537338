// OpenCLCheck: a separate small program that the main program starts before
// it touches OpenCL itself. A broken driver may crash or hang while a device
// is queried or a program is built; here that only ends this process, and
// the main program falls back to the processor.
//
// It loads the run time with the system's loader, not Qt's: the main program
// waits for this answer, and Qt's core library cost this process a few dozen
// milliseconds of loading before the driver was even asked.
//
// Exit code 0: the first platform offers an available device of the graphics
// kind (or, with the switch of OpenCLDeviceKind.h, of the processor kind)
// with a compiler and an OpenCL version above 1.0, and a tiny program builds
// on it. Any other code: OpenCL must not be used.
#include "engine/pipeline/OpenCLDeviceKind.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace
{

enum ExitCode
{
    kUsable = 0,
    kNoRunTime = 1,
    kMissingEntryPoint = 2,
    kNoPlatform = 3,
    kNoDevice = 4,
    kDeviceUnusable = 5,
    kBuildFailed = 6,
};

struct EntryPoints
{
    decltype(&::clGetPlatformIDs) getPlatformIDs = nullptr;
    decltype(&::clGetDeviceIDs) getDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) getDeviceInfo = nullptr;
    decltype(&::clCreateContext) createContext = nullptr;
    decltype(&::clReleaseContext) releaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) createProgramWithSource = nullptr;
    decltype(&::clBuildProgram) buildProgram = nullptr;
    decltype(&::clReleaseProgram) releaseProgram = nullptr;
};

template <class F> bool resolve(void *library, const char *name, F &slot)
{
    void *function = dlsym(library, name);
    slot = reinterpret_cast<F>(function);
    return function != nullptr;
}

int report(int code, const char *text)
{
    std::fprintf(stderr, "OpenCLCheck: %s (%d)\n", text, code);
    return code;
}

// Builds a one-line kernel on the device: the step at which broken drivers
// are most likely to fail.
int buildTinyProgram(const EntryPoints &cl, cl_platform_id platform, cl_device_id device)
{
    const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                reinterpret_cast<cl_context_properties>(platform), 0};
    cl_int err = CL_SUCCESS;
    cl_context context = cl.createContext(properties, 1, &device, nullptr, nullptr, &err);
    if (err != CL_SUCCESS || context == nullptr)
        return report(kBuildFailed, "no context");
    const char *source = "__kernel void check(__global float *v) { v[get_global_id(0)] *= 2.0f; }\n";
    cl_program program = cl.createProgramWithSource(context, 1, &source, nullptr, &err);
    int code = kUsable;
    if (err != CL_SUCCESS || program == nullptr)
        code = report(kBuildFailed, "program not created");
    else if (cl.buildProgram(program, 1, &device, "", nullptr, nullptr) != CL_SUCCESS)
        code = report(kBuildFailed, "program does not build");
    if (program != nullptr)
        cl.releaseProgram(program);
    cl.releaseContext(context);
    return code;
}

} // namespace

int main()
{
    const bool processorServesGraphics = MP_OpenCLProcessorServesGraphicsFromEnv();
    // Never closed: some drivers do not survive being unloaded.
    void *library = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return report(kNoRunTime, "no OpenCL run time");

    EntryPoints cl;
    if (!resolve(library, "clGetPlatformIDs", cl.getPlatformIDs) ||
        !resolve(library, "clGetDeviceIDs", cl.getDeviceIDs) ||
        !resolve(library, "clGetDeviceInfo", cl.getDeviceInfo) ||
        !resolve(library, "clCreateContext", cl.createContext) ||
        !resolve(library, "clReleaseContext", cl.releaseContext) ||
        !resolve(library, "clCreateProgramWithSource", cl.createProgramWithSource) ||
        !resolve(library, "clBuildProgram", cl.buildProgram) ||
        !resolve(library, "clReleaseProgram", cl.releaseProgram))
        return report(kMissingEntryPoint, "entry point missing");

    // The main program uses the first device of its kind on the first
    // platform; so does this check.
    cl_platform_id platform = nullptr;
    cl_uint platformCount = 0;
    if (cl.getPlatformIDs(1, &platform, &platformCount) != CL_SUCCESS || platformCount == 0)
        return report(kNoPlatform, "no platform");

    cl_device_id device = nullptr;
    cl_uint deviceCount = 0;
    const cl_device_type type = MP_OpenCLDeviceTypeForMode(3, processorServesGraphics);
    if (cl.getDeviceIDs(platform, type, 1, &device, &deviceCount) != CL_SUCCESS || deviceCount == 0)
        return report(kNoDevice, "no device of the graphics kind");

    cl_bool available = CL_FALSE;
    cl_bool compiler = CL_FALSE;
    char version[512] = {};
    if (cl.getDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr) != CL_SUCCESS ||
        cl.getDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr) != CL_SUCCESS ||
        cl.getDeviceInfo(device, CL_DEVICE_VERSION, sizeof(version), version, nullptr) != CL_SUCCESS)
        return report(kDeviceUnusable, "device query failed");
    version[sizeof(version) - 1] = '\0';
    if (!available || !compiler || std::strncmp(version, "OpenCL 1.0", 10) == 0)
        return report(kDeviceUnusable, "device unusable");

    return buildTinyProgram(cl, platform, device);
}
