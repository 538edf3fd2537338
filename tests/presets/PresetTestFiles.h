// Small preset files for the presets tests, written through the operator
// stack's own writer, and the settings folder emptied between tests.
#pragma once

#include <QString>
#include <QStringList>

namespace presetstest
{
// The settings folder with a trailing separator (inside the test's HOME).
QString SettingsFolder();
// Removes everything in the settings folder and makes it again.
void ClearSettingsFolder();
// A preset at `path` with one operator per kernel (one slider at `value`
// each), display name, category and search tag.
void WritePreset(const QString &path, const QString &displayName, const QString &category,
                 const QStringList &kernels, float value = 0.5f, const QString &searchTag = QString());
} // namespace presetstest
