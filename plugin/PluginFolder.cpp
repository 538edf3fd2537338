/*
 * Finds or makes the user's own folder below the temporary path, empties it of plain files on
 * request, and forms the names of the image files. PreparePluginFolder works on the disk and hands
 * the path back through its argument; the two name functions just build strings from the pixel
 * kind. No state is kept between calls.
 */
#include "plugin/PluginFolder.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char kProductName[] = "Vornel";
constexpr char kNameCharacters[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";

std::string BaseName()
{
    std::string name = kProductName;
    for (char &c : name)
        if (std::strchr(kNameCharacters, c) == nullptr)
            c = '_';
    return name;
}

std::string Extension(EPixelKind kind)
{
    // The extension follows the sample format, not the channel count: ePixelGrey8 and ePixelRGB8
    // both give ppm.
    switch (kind) {
    case ePixelRGB8:
    case ePixelRGB16:
    case ePixelGrey8:
    case ePixelGrey16:
        return "ppm";
    case ePixelRGB32:
    case ePixelGrey32:
        return "pfm";
    default:
        return {};
    }
}

std::string TemporaryPath()
{
    const char *tmp = std::getenv("TMPDIR");
    // An unset, empty or relative TMPDIR falls back to /tmp, so the result is an absolute path.
    return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

// Ours alone: a directory (not a link to one), owned by this user, with no
// rights for anybody else.
bool IsPrivateFolder(const std::string &path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return false;
    // The mask 077 picks the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and
    // fails.
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

void DeletePlainFiles(const std::string &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const std::string path = JoinPath(folder, entry->d_name);
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        ::unlink(path.c_str()); // a link is removed itself, never its target
    }
    ::closedir(listing);
}

} // namespace

std::string JoinPath(const std::string &folder, const std::string &name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool PreparePluginFolder(bool clear, std::string &folder)
{
    // One folder per user: the temporary path is shared by every account.
    folder = JoinPath(TemporaryPath(), "vornelfilter-" + std::to_string(::getuid()));
    struct stat status;
    // A new folder goes through the same check as an old one; if something else takes the name
    // first, mkdir fails and so does the call.
    if (::lstat(folder.c_str(), &status) != 0)
        return ::mkdir(folder.c_str(), 0700) == 0 && IsPrivateFolder(folder);
    // This check must stay ahead of the clearing, so that files are deleted just in a folder that
    // passed it.
    if (!IsPrivateFolder(folder))
        return false;
    if (clear)
        DeletePlainFiles(folder);
    return true;
}

std::string ExportImageName(EPixelKind kind)
{
    const std::string extension = Extension(kind);
    return extension.empty() ? std::string() : BaseName() + "." + extension;
}

std::string ImportImageName(EPixelKind kind)
{
    const std::string extension = Extension(kind);
    return extension.empty() ? std::string() : BaseName() + "_Processed." + extension;
}
