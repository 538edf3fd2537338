// The "Addons" menu's three commands: importing a package into the store,
// the information box on the installed add-ons, and removing one. None
// changes what was loaded at start; each change needs a restart, so both
// lists of the run only record names for the information box.
#pragma once

#include "mainwindow/ToolWindowSeams.h"

#include <QString>
#include <QStringList>

namespace AddonStore
{
// Only packages carrying this value under "Addon/hash" are imported.
constexpr int32_t kAddonPackageId = kAddonCompatibilityValue;

// Reads the package `package` (or, with `askForPackage`, one chosen in the
// file dialog), checks it and copies its files into the store with an index
// listing them. Names taken from the package must be plain file names.
void ImportPackage(const SAddonCommandState &state, const QString &package, bool askForPackage);

// Asks for an installed package and, on "Ja", deletes the files its index
// marks for removal (only those inside "Addons/") and the index.
void RemovePackage(const SAddonCommandState &state);

// The information box's text: one coloured line per add-on that is active
// or not accepted, then the packages imported and removed during this run.
// Names are escaped, so a package cannot add markup.
QString BuildAddonInfoHtml(const SAddonInfo *table, const QStringList &imported, const QStringList &removed);

void ShowInformation(const SAddonCommandState &state);
} // namespace AddonStore
