// Names of the staging copies a save writes beside its target, and the
// clean-up of the ones a killed save left behind. A save writes to
// "<target>.saving-XXXXXX" and renames that into place; a process killed in
// between leaves the copy, which nobody else would ever remove, so every
// save (and every reader that opens the target) first clears them.
#pragma once

#include <QString>

namespace platform
{

// The QTemporaryFile / QTemporaryDir template of a staging copy of `target`.
QString SavingTemplate(const QString &target);
// Removes every "<target's name>.saving-*" entry beside `target`: files and
// links as entries (a link is never followed), folders with their content.
// Returns how many entries were removed.
int RemoveStaleSavingCopies(const QString &target);

} // namespace platform
