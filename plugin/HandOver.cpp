// The start selector's hand-over: the host's image and Data.lif into the
// private folder, the main program started on them and waited for, and the
// processed image back into the host.
#include "plugin/EError.h"
#include "plugin/FilterPlugin.h"
#include "plugin/PluginFolder.h"
#include "plugin/SimpleIniReader.h"
#include "plugin/SimpleXmlWriter.h"
#include "plugin/TempFiles.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace filterhost;

namespace
{

constexpr char kHandOverFileName[] = "Data.lif";
constexpr char kProgramName[] = "vornel";
// The host the main program is told it came from: the program's export
// back to the calling application keys on this name.
constexpr char kSourceApplication[] = "Photoshop";

std::string WithoutTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

// The main program, started by its absolute path with the hand-over file as
// its one argument (no shell, so blanks and quotes in paths are plain text),
// and waited for.
int16_t LaunchAndWait(const std::string &handOverFile)
{
    std::string folder;
    if (!FindApplicationFolder(folder) || folder.front() != '/')
        return kProgramError;
    const std::string program = folder + kProgramName;
    struct stat status;
    if (::stat(program.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || ::access(program.c_str(), X_OK) != 0)
        return kProgramError;
    char *arguments[] = {const_cast<char *>(program.c_str()), const_cast<char *>(handOverFile.c_str()), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return kProgramError;
    int exitStatus = 0;
    while (::waitpid(child, &exitStatus, 0) < 0)
        if (errno != EINTR)
            return kProgramError;
    return kNoError;
}

} // namespace

void CFilterPlugin::ReleaseRunState()
{
    m_pConverter.reset();
    std::string().swap(m_strExportImagePath);
    std::string().swap(m_strImportImagePath);
    std::string().swap(m_strHandOverFilePath);
}

bool CFilterPlugin::Keep(int16_t code)
{
    Require(m_pResult != nullptr);
    if (*m_pResult == kNoError && code != kNoError)
        *m_pResult = code;
    return code == kNoError;
}

int16_t CFilterPlugin::Prepare()
{
    Require(m_pFilterRecord != nullptr);
    if (ClassifyImage(m_pFilterRecord) == ePixelUnsupported)
        return kBadModeError;
    if (m_pFilterRecord->bigDocumentData != nullptr)
        m_pFilterRecord->bigDocumentData->pluginUsing32BitCoordinates = 1;
    m_pFilterRecord->bufferSpace = 0;
    return kNoError;
}

int16_t CFilterPlugin::Finish()
{
    if (m_pFilterRecord == nullptr)
        return kParameterError;
    SFilterRecord &record = *m_pFilterRecord;
    if (record.bigDocumentData != nullptr && record.bigDocumentData->pluginUsing32BitCoordinates) {
        record.bigDocumentData->inRect32 = SRect32();
        record.bigDocumentData->outRect32 = SRect32();
        record.bigDocumentData->maskRect32 = SRect32();
    } else {
        record.inRect = SRect16();
        record.outRect = SRect16();
        record.maskRect = SRect16();
    }
    return kNoError;
}

int16_t CFilterPlugin::WriteHandoverFile()
{
    Require(m_pFilterRecord != nullptr);
    // 1.
    std::string folder;
    const EPixelKind kind = ClassifyImage(m_pFilterRecord);
    const std::string exportName = ExportImageName(kind);
    const std::string importName = ImportImageName(kind);
    if (!PreparePluginFolder(false, folder) || exportName.empty() || importName.empty())
        return kParameterError;
    // 2., 3.
    const std::string path = JoinPath(folder, kHandOverFileName);
    CSimpleXmlWriter writer;
    if (!writer.Open(path.c_str()))
        return kParameterError;
    m_strHandOverFilePath = path;
    // 4.
    const std::string folderText = WithoutTrailingSlash(folder);
    writer.OpenElement("General", true);
    writer.WriteTextElement("SourceApplication", kSourceApplication);
    writer.WriteTextElement("PluginType", "FILTER");
    writer.WriteIntElement("ImageCount", 1);
    writer.WriteTextElement("ImportPath", folderText.c_str());
    writer.WriteTextElement("SourcePath", "NA");
    writer.OpenElement("ImageList", true);
    writer.WriteTextElement("Image0000", exportName.c_str());
    writer.CloseElement("ImageList");
    writer.WriteTextElement("ExportPath", folderText.c_str());
    writer.WriteTextElement("ExportImage", importName.c_str());
    writer.CloseElement("General");
    // 5. A truncated hand-over file must not reach the program.
    const bool written = writer.Flush();
    writer.Close();
    return written ? kNoError : kParameterError;
}

void CFilterPlugin::Start()
{
    Require(m_pFilterRecord != nullptr);
    const EPixelKind kind = ClassifyImage(m_pFilterRecord);
    std::string folder;
    bool ready = true;

    // 1., 2. Folder and names; a processed image left by an earlier run is
    // deleted with the rest, so it is never taken for this run's result.
    m_strExportImagePath.clear();
    m_strImportImagePath.clear();
    const std::string exportName = ExportImageName(kind);
    if (!PreparePluginFolder(true, folder) || exportName.empty())
        ready = Keep(kParameterError);
    if (ready)
        m_strExportImagePath = JoinPath(folder, exportName);
    const std::string importName = ImportImageName(kind);
    if (ready && (!PreparePluginFolder(true, folder) || importName.empty()))
        ready = Keep(kParameterError);
    if (ready)
        m_strImportImagePath = JoinPath(folder, importName);

    // 3.
    if (ready && !CloseTempFile(m_iExportFile))
        ready = Keep(kCreateError);
    if (ready) {
        m_iExportFile = CreateTempFileForWrite(m_strExportImagePath.c_str());
        if (m_iExportFile < 0)
            ready = Keep(kCreateError);
    }

    if (ready) {
        // 4.-6.
        const bool exported = Keep(WriteExportImage());
        const bool handedOver = exported && Keep(WriteHandoverFile());
        const bool closed = Keep(CloseTempFile(m_iExportFile) ? kNoError : kParameterError);
        // 7., 8. Without a processed image the host's image stays as it was.
        if (exported && handedOver && closed && Keep(LaunchAndWait(m_strHandOverFilePath))) {
            m_iImportFile = OpenTempFileForRead(m_strImportImagePath.c_str());
            if (m_iImportFile >= 0) {
                Keep(ReadImportImage());
                Keep(CloseTempFile(m_iImportFile) ? kNoError : kParameterError);
            }
        }
    }
    // 9.
    Keep(Finish());
}
