/*
 * Works out frame names, thins the frame list and locates ffmpeg. The first two depend on their
 * arguments alone, while the override path and the warning flag are process-wide state.
 * VideoToolPath asks the override first and only then falls back on ResolveVideoTool.
 */
#include "mainwindow/VideoImport.h"

#include "platform/ExternalProgram.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>

namespace
{
bool g_bWarningPending = true;

QString &ToolOverride()
{
    static QString path;
    return path;
}
} // namespace

SVideoFrameNames VideoFrameNames(const QString &videoPath, const QString &format)
{
    // Without a slash this is -1, so mid(0) below takes the whole path as the name.
    const int slash = int(videoPath.lastIndexOf(QLatin1Char('/')));
    SVideoFrameNames names;
    names.name = videoPath.mid(slash + 1);
    names.name.replace(QLatin1Char('.'), QLatin1Char('_'));
    // A bare name (never given by the dialog) stays in the working folder
    // rather than landing in the root.
    const QString parent = slash >= 0 ? videoPath.left(slash) : QStringLiteral(".");
    names.folder = parent + QLatin1Char('/') + names.name + QLatin1Char('_') + format + QLatin1Char('/');
    // Doubled in a copy, since names.folder must stay the real path: "/v/50%_mp4_png/" gives
    // "/v/50%%_mp4_png/frame_%05d.png".
    QString literalFolder = names.folder;
    literalFolder.replace(QStringLiteral("%"), QStringLiteral("%%"));
    names.pattern = literalFolder + QStringLiteral("frame_%05d.") + format;
    return names;
}

QStringList SelectVideoFrames(const QStringList &frames, int step)
{
    step = std::max(step, 1);
    QStringList selected;
    // Thinned before sorting, so positions count in the caller's order: seven frames at step 3
    // give 0, 3 and 6.
    for (qsizetype i = 0; i < frames.size(); i += step)
        selected << frames[i];
    // The swapped operands sort descending; names differing only in case keep their order.
    std::stable_sort(selected.begin(), selected.end(),
                     [](const QString &a, const QString &b) { return b.toLower() < a.toLower(); });
    return selected;
}

QString ResolveVideoTool(const QString &programFolder)
{
    if (!programFolder.isEmpty())
    {
        const QString own = programFolder + QStringLiteral("/ffmpeg/ffmpeg");
        if (platform::IsRunnableProgram(own))
            return own;
    }
    // findExecutable gives an absolute path or nothing.
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString VideoToolPath()
{
    if (!ToolOverride().isEmpty())
        return ToolOverride();
    // Even an empty result is kept, so a tool installed later is found only after a restart.
    static const QString resolved = ResolveVideoTool(QCoreApplication::applicationDirPath());
    return resolved;
}

void OverrideVideoToolPath(const QString &path) { ToolOverride() = path; }

bool VideoImportWarningPending() { return g_bWarningPending; }

void SetVideoImportWarningPending(bool pending) { g_bWarningPending = pending; }
