// The pure parts of the video import: the frame folder and pattern, the
// thinning and order of the frames, and where the video tool is found.
#include "mainwindow/VideoImport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace VideoImport_test
{
namespace
{
TEST(VideoImport, FrameNamesFollowTheVideoAndTheFormat)
{
    // The folder is the name with '_' and the format added, so the same video taken out as png and
    // as jpg gets two folders. Only the pattern doubles a '%', because it is read like a printf
    // format, where "%%" stands for one '%'; the folder is used as a real path and keeps it
    // single.
    struct SCase
    {
        const char *path;
        const char *format;
        const char *name;
        const char *folder;
        const char *pattern;
        const char *why;
    } cases[] = {
        {"/v/clip.mp4", "png", "clip_mp4", "/v/clip_mp4_png/", "/v/clip_mp4_png/frame_%05d.png", "the documented case"},
        {"/v/a.b.avi", "jpg", "a_b_avi", "/v/a_b_avi_jpg/", "/v/a_b_avi_jpg/frame_%05d.jpg", "every dot becomes '_'"},
        {"/v.x/clip", "bmp", "clip", "/v.x/clip_bmp/", "/v.x/clip_bmp/frame_%05d.bmp", "dots of folders stay"},
        {"/100%/c.mov", "png", "c_mov", "/100%/c_mov_png/", "/100%%/c_mov_png/frame_%05d.png",
         "a '%' of the folder is literal in the pattern"},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        const SVideoFrameNames names = VideoFrameNames(c.path, c.format);
        EXPECT_EQ(names.name, c.name);
        EXPECT_EQ(names.folder, c.folder);
        EXPECT_EQ(names.pattern, c.pattern);
    }
}

// Numbers start at 1, so position p in the list is frame p + 1. The zeros in front make the order
// by name the order by number.
QStringList Frames(int count)
{
    QStringList frames;
    for (int i = 1; i <= count; ++i)
        frames << QString::asprintf("/f/frame_%05d.png", i);
    return frames;
}

TEST(VideoImport, EveryStepthFrameIsTakenAndTheLastComesFirst)
{
    // 95 frames every 10th: positions 0, 10, ..., 90 are frame_00001 ...
    // frame_00091, handed over from the last down.
    const QStringList selected = SelectVideoFrames(Frames(95), 10);
    ASSERT_EQ(selected.size(), 10);
    EXPECT_EQ(selected.first(), "/f/frame_00091.png");
    EXPECT_EQ(selected.last(), "/f/frame_00001.png");
    // Entry 0 is frame 91 and entry 9 is frame 91 - 90 = 1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(selected[i], QString::asprintf("/f/frame_%05d.png", 91 - 10 * i));

    EXPECT_EQ(SelectVideoFrames(Frames(3), 1), (QStringList{"/f/frame_00003.png", "/f/frame_00002.png",
                                                            "/f/frame_00001.png"}));
    // Position 0 is taken whatever the step, so a list that is not empty yields at least one
    // frame.
    EXPECT_EQ(SelectVideoFrames(Frames(3), 50), QStringList{"/f/frame_00001.png"}) << "a step past the end";
    EXPECT_EQ(SelectVideoFrames(Frames(2), 0).size(), 2) << "a step below 1 counts as 1";
    EXPECT_TRUE(SelectVideoFrames({}, 5).isEmpty());
    // The order ignores letter case: "B" sorts with "b", above "a".
    EXPECT_EQ(SelectVideoFrames({"/f/a.png", "/f/B.png", "/f/c.png"}, 1),
              (QStringList{"/f/c.png", "/f/B.png", "/f/a.png"}));
}

TEST(VideoImport, TheProgramFoldersToolWinsOverTheSystems)
{
    QTemporaryDir folder;
    // Empty on a machine without ffmpeg. The test compares with whatever is found here and so
    // passes on both kinds of machine.
    const QString system = QStandardPaths::findExecutable("ffmpeg");
    EXPECT_EQ(ResolveVideoTool(folder.path()), system) << "without its own tool the system's (if any)";

    QDir(folder.path()).mkdir("ffmpeg");
    const QString own = folder.path() + "/ffmpeg/ffmpeg";
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The new file is empty and has no permission to run. It is only looked up, never started, so
    // its contents do not matter.
    file.close();
    EXPECT_EQ(ResolveVideoTool(folder.path()), system) << "a file that may not run is not a program";
    // The permission is all that changes between the two lookups, so it alone decides which tool
    // is chosen.
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ResolveVideoTool(folder.path()), own);
    EXPECT_TRUE(system.isEmpty() || QDir::isAbsolutePath(system));

    OverrideVideoToolPath(own);
    EXPECT_EQ(VideoToolPath(), own);
    // The override outlives this test, while the temporary folder is deleted at its end. Left set,
    // it would point later users of VideoToolPath at a file that is gone.
    OverrideVideoToolPath(QString());
}
} // namespace

} // namespace VideoImport_test
