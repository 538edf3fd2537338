// The pure parts of turning a video into an image series: the names of the
// frame folder and of ffmpeg's output pattern, the thinning of the extracted
// frames, where the video tool lives, and the one-time warning flag.
#pragma once

#include <QString>
#include <QStringList>

// Names derived from the video path P ('/' separators, as the file dialog
// gives it) for a frame format such as "png":
// - name: the part of P behind its last '/', every '.' turned into '_'
//   ("clip.mp4" -> "clip_mp4");
// - folder: the part of P before its last '/', then '/', the name, '_' and
//   the format, then '/' ("/v/clip_mp4_png/");
// - pattern: the folder, "frame_%05d" and '.' with the format. A '%' of the
//   folder is doubled there, so that the tool takes it literally rather than
//   as a number field of the pattern.
struct SVideoFrameNames
{
    QString name;
    QString folder;
    QString pattern;
};
SVideoFrameNames VideoFrameNames(const QString &videoPath, const QString &format);

// The frames at positions 0, step, 2 * step, ... of `frames` (a step below 1
// counts as 1), sorted in descending order of their lower-case forms, so the
// last frame comes first and becomes the one the series holds.
QStringList SelectVideoFrames(const QStringList &frames, int step);

// The video tool: "ffmpeg/ffmpeg" in `programFolder` when that is a program
// the user may run, else the system's "ffmpeg" found on the search path, as
// an absolute path; empty when there is neither.
QString ResolveVideoTool(const QString &programFolder);
// ResolveVideoTool for the program's folder, resolved at the first call and
// kept. A path set with OverrideVideoToolPath wins while it is set; an empty
// override goes back to the resolved tool.
QString VideoToolPath();
void OverrideVideoToolPath(const QString &path);

// Set at program start: the warning before the first video import is still
// to be shown. Only accepting that warning clears it; it is not stored.
bool VideoImportWarningPending();
void SetVideoImportWarningPending(bool pending);
