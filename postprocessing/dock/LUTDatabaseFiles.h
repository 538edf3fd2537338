// The LUT database folder as a list of styles: a style is a ".cube" file of
// the folder, named by its file name with every ".cube" removed.
#pragma once

#include <QString>
#include <QStringList>

// The style names of `folder` (a path ending with "/"): its files whose
// names end with ".cube" in any letter case, in plain character-code order
// of the file names (upper case before lower case). Names that could not
// lead back into the folder are left out.
QStringList LutStyleNames(const QString &folder);

// The file of style `name` in `folder`: folder + name + ".cube", or the file
// that name was listed from when only the ending's letter case differs
// (folders may be case-sensitive). Empty for a name that is not a plain file
// name, so neither loading nor deleting ever leaves the folder.
QString LutStyleFile(const QString &folder, const QString &name);
