/*
 * Turns a folder's cube files into sorted style names and a name back into a path, keeping nothing
 * between calls.
 */
#include "postprocessing/dock/LUTDatabaseFiles.h"

#include "gui/toolkit/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace
{
const QString kEnding = QStringLiteral(".cube");

QString StyleName(QString fileName)
{
    static const QRegularExpression ending(QStringLiteral("\\.cube"), QRegularExpression::CaseInsensitiveOption);
    // Removes each match, not just the last: "a.cube.CUBE" gives "a".
    return fileName.remove(ending);
}

QStringList CubeFiles(const QString &folder)
{
    QStringList files;
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &entry : entries)
    {
        if (entry.endsWith(kEnding, Qt::CaseInsensitive))
            files << entry;
    }
    // Compares character codes, so the order does not depend on the locale.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

QStringList LutStyleNames(const QString &folder)
{
    QStringList names;
    for (const QString &file : CubeFiles(folder))
    {
        const QString name = StyleName(file);
        if (IsPlainFileName(name))
            names << name;
    }
    return names;
}

QString LutStyleFile(const QString &folder, const QString &name)
{
    if (!IsPlainFileName(name))
        return QString();
    const QString exact = folder + name + kEnding;
    if (QFileInfo(exact).isFile())
        return exact;
    for (const QString &file : CubeFiles(folder))
    {
        // The lengths must add up: "Look" (4 + 5 = 9) matches "Look.CUBE" but not "Look2.cube",
        // and the name itself is compared case-sensitively.
        if (file.size() == name.size() + kEnding.size() && file.startsWith(name) &&
            file.endsWith(kEnding, Qt::CaseInsensitive))
            return folder + file;
    }
    // With no match the caller still gets a non-empty path, so that alone does not prove the file
    // exists.
    return exact;
}
