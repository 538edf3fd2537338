/*
 * Prepares the settings folder and the preset files that tests load. Presets are built in memory
 * and stored by CPostProcessing's own save, so their format follows the program's.
 * ClearSettingsFolder must run before any preset is written there, since it deletes the folder
 * with all its contents.
 */
#include "tests/presets/PresetTestFiles.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace presetstest
{
QString SettingsFolder() { return platform::SettingsFolder() + QLatin1Char('/'); }

void ClearSettingsFolder()
{
    QDir(platform::SettingsFolder()).removeRecursively();
    QDir().mkpath(platform::SettingsFolder());
}

void WritePreset(const QString &path, const QString &displayName, const QString &category,
                 const QStringList &kernels, float value, const QString &searchTag)
{
    CPostProcessing preset;
    preset.SetDisplayName(displayName);
    preset.SetCategory(category);
    preset.m_strSearchTag = searchTag;
    for (const QString &kernel : kernels)
    {
        SPPOperator op;
        op.strKernel = kernel;
        op.bActive = true;
        SPPParameter slider;
        slider.eType = eSLIDER;
        slider.pfValues[0] = value;
        op.vecParameters.append(slider);
        SPPParameter geometry;
        geometry.eType = eGEO;
        op.vecParameters.append(geometry);
        preset.m_vecOperators.append(op);
    }
    // The path needs a slash: without one, left(-1) returns the whole path and a folder would take
    // the file's name.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(preset.SavePresetAs(path, false)) << path.toStdString();
}
} // namespace presetstest
