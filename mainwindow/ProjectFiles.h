// The project file and its data folder, without the window: the names a
// chosen path turns into, the root keys as one table, the version test and
// the staged write that puts file and folder in place only once everything
// in them was written.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSettings;

inline constexpr const char *kProjectExtension = ".vornelProject";
inline constexpr const char *kProjectDataExtension = ".vorneldata";
// The sibling product family's project: read the same way, never written.
inline constexpr const char *kSiblingProjectExtension = ".lumbraProject";
inline constexpr const char *kSiblingDataExtension = ".lumbradata";

// The dialog's `chosen` path with ".vornelProject" appended unless it ends
// with it already (letters compared exactly: "Trip.VORNELPROJECT" gets it).
QString ProjectPathForChosen(const QString &chosen);
// Folder, file name and base name of a project path: the folder is the text
// before the last '/', the base name the file name up to its last '.'.
struct SProjectPathParts
{
    QString folder;
    QString fileName;
    QString baseName;
};
SProjectPathParts SplitProjectPath(const QString &projectPath);
// The data folder beside the project file: folder + "/" + base name +
// ".vorneldata", or ".lumbradata" for a path ending in ".lumbraProject".
QString ProjectDataFolder(const QString &projectPath);
// The entry name of that data folder (base name + extension).
QString ProjectDataFolderName(const QString &projectPath);

// The root keys of a project file, as the window writes and reads them.
struct SProjectRootValues
{
    qint64 version = 0;
    qint64 versionMajor = 0;
    qint64 versionMinor = 0;
    qint64 versionBuild = 0;
    bool postProcessing = false;
    int saveMode = 3;
    bool isActualProjectUndo = false;
    bool videoIsLoaded = false;
    QString videoFilePath;
    int videoFrameNr = 0;
    float videoDuration = 1.0f;
};
// What this program writes: format 300, program 7.21.3822, save mode 1. The
// exposures are stored as byte planes only, which is exact: the cosine
// transform of mode 8 quantises by 64, so a project (or an undo point)
// written with it reopened with other pixels than it was saved with. Files
// written with 8 or 3 still read with their own stored mode.
inline constexpr qint64 kProjectFormatVersion = 300;
inline constexpr qint64 kProjectVersionMajor = 7;
inline constexpr qint64 kProjectVersionMinor = 21;
inline constexpr qint64 kProjectVersionBuild = 3822;
inline constexpr int kProjectWriteSaveMode = 1;
// Fills the version keys with this program's values (the others as given).
SProjectRootValues WrittenRootValues(SProjectRootValues values);
// Writes the root keys in the table's order ("IsActualProjectUndo" too).
void WriteProjectRootKeys(QSettings &settings, const SProjectRootValues &values);
// Reads every root key that is read, each missing one as its default (a
// missing "SaveMode" is 3, the older transform).
SProjectRootValues ReadProjectRootKeys(const QSettings &settings);

enum class EProjectVersion
{
    eCompatible,
    // "Version" above 300: a later file format.
    eFormatTooNew,
    // (major x 100 + minor) x 100000 + build above this program's.
    eProgramTooNew
};
// Computed in 64 bits: a major of 300 must not wrap round to an older
// version, as it would in 32.
EProjectVersion CheckProjectVersion(const SProjectRootValues &values);

// Every save writes one new generation key into the project file (root
// key "Generation") and into its data folder (file "generation.key"), so a
// reader can tell a file and a folder of different saves apart. Projects
// without the key (written before it) load as before.
inline constexpr const char *kProjectGenerationKey = "Generation";
inline constexpr const char *kDataGenerationFile = "generation.key";

enum class EProjectPair
{
    eReady,
    // A save was killed during its commit, after its data folder had taken
    // its place and before its file had: the file it had staged (complete
    // by then, carrying the data folder's key and reading as a project this
    // program opens) was put in place. What opens is what that save wrote.
    eCompletedSave,
    // A save was killed during its commit and could not be completed: the
    // data folder of the file's own save was brought back. What opens is
    // the project as it was before that save.
    eRestoredPrevious,
    // The file, or its data folder, is missing or no regular file / real
    // folder (a data folder that is a link is refused: a save would copy
    // the folder it points to into the project).
    eIncomplete,
    // File and data folder carry different generation keys.
    eMismatch
};
// Run before a project is read. First mends what a save killed during its
// commit left (see eCompletedSave and eRestoredPrevious; a first save killed
// before its file took its place is completed too), then removes the
// staging copies killed saves left beside the file and the data folder,
// then tells whether file and data folder belong together. A commit is
// completed only with a staged file that reads as a project of a version
// this program opens; a staged file carrying the data folder's key beside
// no project file is never removed (it is the only copy of that file).
EProjectPair PrepareProjectPair(const QString &projectPath);
// Removes the previous data folders ("<data folder>.previousN") of older
// saves that a kill kept from being removed. Run once the project has been
// read: until then they may be all that is left of the earlier saves.
void RemovePreviousDataFolders(const QString &projectPath);

// The undo points a data folder (or the settings folder) carries: the
// folders "temp0", "temp1", ... without gaps, and "timeline.ini" naming the
// current one.
QString UndoFolderName(int index);
// How many of temp0, temp1, ... are present in `folder` without a gap. Only
// real folders count: a "temp<n>" that is a link ends the row, so a shared
// project cannot have any folder of the user's copied into the settings
// folder and from there into later projects.
int ConsecutiveUndoFolders(const QString &folder);
// The undo level "timeline.ini" in `dataFolder` names, held to the undo
// folders the folder carries: -1 (no undo point) when the file is missing or
// no regular file, or no undo folder is there.
int ReadTimelineLevel(const QString &dataFolder);

// The staged write of a project: the file is written to a temporary name
// and the data folder is built in a staging folder, both beside their final
// places; Commit moves them there in one go. Until then the previous file
// and data folder stay as they were, and whatever was staged is removed
// when the object goes without a commit. Staging copies a killed earlier
// save left are removed before a new one starts.
class CProjectWriteStaging
{
public:
    explicit CProjectWriteStaging(const QString &projectPath);
    ~CProjectWriteStaging();
    CProjectWriteStaging(const CProjectWriteStaging &) = delete;
    CProjectWriteStaging &operator=(const CProjectWriteStaging &) = delete;

    // Creates the temporary file; false when the project's folder takes no
    // file (the project is not writable).
    bool OpenFile();
    // The settings object of the temporary file (after OpenFile).
    QSettings &Settings();
    // Creates the staging folder and copies into it the sub-folders of the
    // present data folder for which `keep` (given the folder name) says so;
    // false when the folder cannot be made or a copy fails.
    bool PrepareDataFolder(const std::function<bool(const QString &name)> &keep);
    // The staging folder (no trailing '/'); participants write into it.
    QString StagingDataFolder() const { return m_strStagingFolder; }
    // Writes the generation key into file and folder, syncs the file and
    // moves file and folder into place; false, with the previous project
    // restored, when any step fails.
    bool Commit();

    // How a path is moved onto another (replacing a file); tests make it
    // fail. Null brings back the rename of the file system.
    using MoveFunction = std::function<bool(const QString &from, const QString &to)>;
    static void SetMoveFunction(MoveFunction move);

private:
    QString m_strProjectPath;
    QString m_strDataFolder;
    QString m_strTempFile;
    QString m_strStagingFolder;
    QString m_strGeneration;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bCommitted = false;
};
