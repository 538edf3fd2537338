#include "plugin/PluginMain.h"

#include "plugin/EError.h"
#include "plugin/FilterPlugin.h"
#include "plugin/TempFiles.h"

#include <cstdlib>
#include <new>

using namespace filterhost;

const SPluginProperties VornelPluginProperties = {
    1,
    "8BFM",
    "Vornel...",
    "Ostrel",
    4u << 16,
#if defined(__i386__)
    "wx86",
#else
    "8664",
#endif
    "PluginMain",
    {0x50, 0x00},
    "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)",
    2000000,
    2000000,
    0x80,
    // Without selection: flat image, editable transparency, protected
    // transparency; with a selection or floating: the other four.
    {{4, 4, 0x06, 0}, {4, 4, 0x0E, 0}, {4, 4, 0x0E, 0}, {4, 4, 0x06, 0}, {4, 4, 0x0E, 0}, {4, 4, 0x06, 0},
     {4, 4, 0x0E, 0}},
};

namespace
{

#if defined(__i386__)
constexpr char kAboutText[] = "Vornel Plugin (32-Bit) v1.01\n\n\nOstrel";
#else
constexpr char kAboutText[] = "Vornel Plugin (64-Bit) v1.01\n\n\nOstrel";
#endif

// Per call: reset at the beginning and at the end of every call.
void *g_basicSuite = nullptr;
CFilterPlugin *g_plugin = nullptr;
bool g_locked = false;

void ResetCallState()
{
    g_basicSuite = nullptr;
    g_plugin = nullptr;
    g_locked = false;
}

SHandleProcs *HostHandles(const SFilterRecord *record)
{
    SHandleProcs *procs = record->handleProcs;
    return procs != nullptr && procs->newProc != nullptr && procs->lockProc != nullptr && procs->unlockProc != nullptr
               ? procs
               : nullptr;
}

// The state lives in a handle the host keeps in the data slot between calls:
// made and initialised on the first call, only locked again later. The host
// owns the handle; the plug-in never frees it.
CFilterPlugin *LockState(SFilterRecord *record, intptr_t *data)
{
    SHandleProcs *procs = HostHandles(record);
    if (*data == 0) {
        void *memory = nullptr;
        if (procs != nullptr) {
            Handle handle = procs->newProc(static_cast<int32_t>(sizeof(CFilterPlugin)));
            if (handle == nullptr)
                return nullptr;
            memory = procs->lockProc(handle, 0);
            *data = reinterpret_cast<intptr_t>(handle);
        } else {
            memory = std::malloc(sizeof(CFilterPlugin));
            *data = reinterpret_cast<intptr_t>(memory);
        }
        if (memory == nullptr)
            return nullptr;
        return new (memory) CFilterPlugin();
    }
    Handle handle = reinterpret_cast<Handle>(*data);
    return static_cast<CFilterPlugin *>(procs != nullptr ? procs->lockProc(handle, 0) : handle);
}

void UnlockState(int16_t selector, SFilterRecord *record, intptr_t *data)
{
    SHandleProcs *procs = HostHandles(record);
    if (procs == nullptr)
        return;
    if (*data != 0)
        procs->unlockProc(reinterpret_cast<Handle>(*data));
    if (selector != kSelectorAbout && record->parameters != nullptr)
        procs->unlockProc(record->parameters);
}

int16_t AboutBox(SAboutRecord *about)
{
    if (about->platformData == nullptr)
        return kParameterError;
    if (about->messageProc != nullptr)
        about->messageProc(kMessageAbout, kAboutText); // whatever the user pressed
    return kNoError;
}

void RunSelector(CFilterPlugin &plugin, int16_t selector)
{
    switch (selector) {
    case kSelectorPrepare:
        plugin.Keep(plugin.Prepare());
        break;
    case kSelectorStart:
        plugin.Start();
        break;
    case kSelectorContinue:
    case kSelectorFinish:
        plugin.Keep(plugin.Finish());
        break;
    default:
        break; // parameters and unknown selectors: the state only
    }
}

// Files closed, converter gone and rectangles emptied: nothing of a failed
// run stays open in the host's process.
void CleanUp()
{
    if (g_plugin == nullptr)
        return;
    CloseTempFile(g_plugin->m_iImportFile);
    CloseTempFile(g_plugin->m_iExportFile);
    g_plugin->m_pConverter.reset();
    g_plugin->Finish();
}

void Dispatch(int16_t selector, void *record, intptr_t *data, int16_t *result)
{
    // 1.
    if (record == nullptr || data == nullptr || result == nullptr)
        return;
    // 2.
    ResetCallState();
    auto *filterRecord = static_cast<SFilterRecord *>(record);
    try {
        if (selector == kSelectorAbout) {
            // 3.
            auto *about = static_cast<SAboutRecord *>(record);
            g_basicSuite = about->sSPBasic;
            *result = AboutBox(about);
        } else {
            // 4., 5.
            g_basicSuite = filterRecord->sSPBasic;
            CFilterPlugin *plugin = LockState(filterRecord, data);
            if (plugin == nullptr) {
                *result = kMemoryFullError;
            } else {
                *result = kNoError;
                plugin->m_pResult = result;
                plugin->m_pFilterRecord = filterRecord;
                g_plugin = plugin;
                g_locked = true;
                RunSelector(*plugin, selector);
            }
        }
    } catch (EError error) {
        // 6.
        CleanUp();
        *result = error;
    } catch (const std::bad_alloc &) {
        CleanUp();
        *result = kMemoryFullError;
    } catch (...) {
        CleanUp();
        *result = kInternalError;
    }
    if (g_plugin != nullptr)
        g_plugin->ReleaseRunState();
    // 7.
    if (g_locked)
        UnlockState(selector, filterRecord, data);
    // 8.
    ResetCallState();
}

} // namespace

void PluginMain(int16_t selector, void *record, intptr_t *data, int16_t *result)
{
    // No exception may cross into the host.
    try {
        Dispatch(selector, record, data, result);
    } catch (...) {
        ResetCallState();
    }
}
