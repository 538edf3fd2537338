#include "tools/stencil/StencilFiles.h"

#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "tools/stencil/StencilList.h"

#include <QFileInfo>
#include <QSettings>

namespace
{
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;

// A stencil file holds a few hundred bytes per stencil; anything far
// larger is not one of ours, and QSettings would read all of it.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
} // namespace

bool WriteStencilFile(const CStencilList &list, const QString &path)
{
    return WriteSettingsFile(path, [&list](QSettings &settings) {
        // The file is written from scratch: stencils of an earlier file
        // under the same name must not come back on import.
        settings.clear();
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.beginGroup(QStringLiteral("Stencils"));
        settings.setValue(QStringLiteral("eMAX_STENCILS"), static_cast<int>(CStencilList::eMAX_STENCILS));
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
            list.Slot(i).WriteEntry(i, settings);
        settings.endGroup();
    });
}

bool ReadStencilFile(CStencilList &list, const QString &path)
{
    // QSettings would wait forever on a FIFO and read a huge file whole.
    if (!platform::IsRegularFile(path) || QFileInfo(path).size() > kMaxFileBytes)
        return false;
    QSettings settings(path, platform::PlainIniFormat());
    if (settings.status() != QSettings::NoError)
        return false;
    if (settings.value(QStringLiteral("VersionMajor"), -1).toInt() != kVersionMajor)
        return false;
    settings.beginGroup(QStringLiteral("Stencils"));
    bool ok = false;
    const int stored = settings.value(QStringLiteral("eMAX_STENCILS"), 0).toInt(&ok);
    const bool readable = ok && stored >= 1 && stored <= static_cast<int>(CStencilList::eMAX_STENCILS);
    if (readable)
    {
        list.ResetAllStencils();
        // Every slot, whatever the stored count: the count only says the
        // file was written by a list of the same size.
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
            list.Slot(i).ReadEntry(i, settings);
        list.PackUsed();
    }
    settings.endGroup();
    return readable;
}
