// The rules the main window's loading applies before the model sees a file:
// which names are no images at all, and how many steps the progress window
// of a series load announces.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

struct SRAWLoadSettings;

// Endings of files that sit beside images (side-car, log and text files)
// and are never images; compared without regard to case.
std::span<const char *const> NonImageEndings();
bool HasNonImageEnding(const QString &path);
// `files` without those, in their order.
QStringList WithoutNonImageFiles(const QStringList &files);

// The steps of a series load: reading, preparing and merging, plus one each
// for the alignment (its group and at least one of its corrections), the
// exposure optimisation and the ghost removal when their groups are on.
int SeriesLoadProgressSteps(const SRAWLoadSettings &settings);
