/*
 * Turns a list of layer records into settings keys and back, either within a settings object of
 * the caller or as a whole layer file. The two file functions wrap the two settings functions:
 * saving puts the version beside the layers, loading checks it before the caller's list is
 * touched. Each record handles its own fields inside the group opened for it, so beginGroup and
 * endGroup must stay paired or the next layer would land in a nested group.
 */
#include "colormodule/ColorLayerFiles.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "gui/toolkit/SettingsFiles.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QSettings>

#include <algorithm>

namespace ColorModule
{
namespace
{
const QString kCountKey = QStringLiteral("Layer");
const QString kVersionMajorKey = QStringLiteral("VersionMajor");
const QString kVersionMinorKey = QStringLiteral("VersionMinor");
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
} // namespace

QString LayerGroup(int position)
{
    return QStringLiteral("Layer%1").arg(position);
}

void SaveLayerSettings(QSettings &settings, const std::vector<SColorLayerSettings> &layers)
{
    const int count = std::min<int>(int(layers.size()), MP_CM_MAX_LAYERS);
    settings.setValue(kCountKey, count);
    for (int i = 0; i < count; ++i) {
        settings.beginGroup(LayerGroup(i));
        layers[size_t(i)].tSave(settings);
        settings.endGroup();
    }
}

std::vector<SColorLayerSettings> LoadLayerSettings(QSettings &settings)
{
    // The count is checked before it sizes anything: the list holds ten.
    const int count = std::clamp(settings.value(kCountKey, 0).toInt(), 0, MP_CM_MAX_LAYERS);
    // A stored count of -3 or one that is no number gives an empty list, a count of 500 gives ten
    // layers.
    std::vector<SColorLayerSettings> layers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SColorLayerSettings &layer = layers[size_t(i)];
        // tLoad falls back on the current value of a field when its key is missing, so the
        // defaults must be in place first.
        layer.Reset();
        settings.beginGroup(LayerGroup(i));
        layer.tLoad(settings);
        settings.endGroup();
    }
    return layers;
}

bool SaveLayerFile(const QString &path, const std::vector<SColorLayerSettings> &layers)
{
    return WriteSettingsFile(path, [&layers](QSettings &settings) {
        settings.setValue(kVersionMajorKey, kVersionMajor);
        settings.setValue(kVersionMinorKey, kVersionMinor);
        SaveLayerSettings(settings, layers);
    });
}

bool LoadLayerFile(const QString &path, std::vector<SColorLayerSettings> &layers)
{
    // QSettings would wait forever on a FIFO.
    if (!platform::IsRegularFile(path))
        return false;
    QSettings settings(path, platform::PlainIniFormat());
    // Only the major version decides; the minor one marks compatible additions.
    const int major = settings.value(kVersionMajorKey, -1).toInt();
    // A missing version reads as -1 and a text that is no number as 0, so both are refused just
    // like version 2.
    if (major != kVersionMajor)
        return false;
    layers = LoadLayerSettings(settings);
    return true;
}
} // namespace ColorModule
