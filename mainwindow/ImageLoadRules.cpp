/*
 * Filters file names by their ending alone, without opening a file, and counts a series load's
 * progress steps from its settings.
 */
#include "mainwindow/ImageLoadRules.h"

#include "model/imagefiles/RAWLoadSettings.h"

namespace
{
const char *const kNonImageEndings[] = {".ini", ".txt", ".log", ".xmp", ".tmp",  ".temp", ".exe", ".dll",
                                        ".nfo", ".info", ".xml", ".htm", ".html", ".doc",  ".docx", ".xmlx"};
} // namespace

std::span<const char *const> NonImageEndings() { return kNonImageEndings; }

bool HasNonImageEnding(const QString &path)
{
    // The dot belongs to the ending: "a.jpg.TXT" matches, "mytxt" does not.
    for (const char *ending : kNonImageEndings)
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList WithoutNonImageFiles(const QStringList &files)
{
    QStringList kept;
    for (const QString &file : files)
        if (!HasNonImageEnding(file))
            kept << file;
    return kept;
}

int SeriesLoadProgressSteps(const SRAWLoadSettings &settings)
{
    // Several corrections still make one alignment step: two of them plus ghost removal give 3 + 1
    // + 1 = 5, and the most is 6.
    int steps = 3;
    if (settings.m_pAlignmentGroupBox &&
        (settings.m_pAlignmentDisplacementCheckBox || settings.m_pAlignmentDetailCheckBox ||
         settings.m_pAlignmentMicroDetailsCheckBox))
        ++steps;
    if (settings.m_pOptimizeGroupBox)
        ++steps;
    if (settings.m_pDeGhostGroupBox)
        ++steps;
    return steps;
}
