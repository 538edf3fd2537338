// The colour layers in a settings file: the top-level key "Layer" with the
// number of layers and one group "Layer<position>" per layer. The project's
// colour-window file and the layer files (".cml") both hold them; a layer
// file adds its format version ("VersionMajor" 1, "VersionMinor" 0).
#pragma once

#include "colormodule/ColorLayerSettings.h"

#include <QString>

#include <vector>

class QSettings;

namespace ColorModule
{
// The extension of layer files, without the dot.
inline constexpr const char *kLayerFileExtension = "cml";

// The settings group of the layer at `position`: "Layer<position>".
QString LayerGroup(int position);

// Writes "Layer" and one group per layer in list order; the list holds at
// most ten layers, and no more are written.
void SaveLayerSettings(QSettings &settings, const std::vector<SColorLayerSettings> &layers);
// The layers of `settings`: "Layer" (default 0) clamped to 0..10 before
// anything is read, each layer reset and then loaded from its group, so a
// missing group or key keeps the reset values.
std::vector<SColorLayerSettings> LoadLayerSettings(QSettings &settings);

// Writes a layer file. Keys of an existing file that are not rewritten stay
// in it (older groups past the new count among them); the file is written
// as a copy and moved into place, so a failure keeps the previous file.
// False when the file could not be written.
bool SaveLayerFile(const QString &path, const std::vector<SColorLayerSettings> &layers);
// Reads a layer file of major version 1 into `layers` and returns true. Any
// other version (an unreadable file counts as version -1) leaves `layers`
// as it was and returns false.
bool LoadLayerFile(const QString &path, std::vector<SColorLayerSettings> &layers);
} // namespace ColorModule
