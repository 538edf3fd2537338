// The main window's writers as a batch run's default.
#include "docks/batch/BatchResultWriters.h"

#include "mainwindow/HDRImageExport.h"
#include "mainwindow/HDRMainWindow.h"

#include <atomic>

namespace
{
class CMainWindowWriters : public IBatchResultWriters
{
public:
    bool WriteResultImage(const QString &path, const uint16_t *image, int quality, int width, int height,
                          const QString &sourceImagePath) override
    {
        return HDRMainWindow::WriteResultImage(path, image, quality, false, nullptr, width, height, sourceImagePath,
                                               nullptr);
    }
    // The leading :: selects the free function; without it the method would call itself.
    bool WriteHDRImage(const QString &path, FIBITMAP *bitmap) override { return ::WriteHDRImage(path, bitmap); }
};

// Atomic because the installing thread and the run's thread may differ.
std::atomic<IBatchResultWriters *> g_pInstalledWriters{nullptr};
} // namespace

IBatchResultWriters::~IBatchResultWriters() = default;

IBatchResultWriters &IBatchResultWriters::Get()
{
    static CMainWindowWriters mainWindow;
    // Loaded once, so the null test and the dereference see the same pointer even if another
    // thread installs meanwhile.
    IBatchResultWriters *installed = g_pInstalledWriters.load();
    return installed ? *installed : mainWindow;
}

// Only the pointer is stored, so the writers must outlive their installation and any run still
// using them.
void IBatchResultWriters::Install(IBatchResultWriters *writers) { g_pInstalledWriters.store(writers); }
