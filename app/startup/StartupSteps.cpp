#include "app/startup/StartupSteps.h"

#include "engine/runtime/core/MP_RunState.h"

#include "gui/toolkit/LinkOpener.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"
#include "platform/imagelibrary/ImageLibrary.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace
{
constexpr int kVersionFamily = 1;
constexpr int kVersionVersion = 3;
constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 21;
constexpr int kVersionBuild = 3822;
constexpr int kInstanceMajor = 7;
constexpr int kInstanceMinor = 3;

int s_savedStdout = -1;
} // namespace

QString ProgramInstanceKey()
{
    return QStringLiteral("VORNEL_PLEXARI_%1_%2_C935FDA1").arg(kInstanceMajor).arg(kInstanceMinor);
}

QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

QString JoinProgramArguments(const QStringList &arguments)
{
    return arguments.mid(1).join(' ');
}

QStringList AbsoluteProgramArguments(const QStringList &arguments, const QString &startFolder)
{
    QStringList absolute = arguments;
    const QDir folder(startFolder);
    for (qsizetype i = 1; i < absolute.size(); ++i)
    {
        const QString &argument = absolute.at(i);
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')) || QDir::isAbsolutePath(argument))
            continue;
        // "./photo.jpg" and "../photo.jpg" are named as the shell's user
        // sees them, without the dots.
        absolute[i] = QDir::cleanPath(folder.absoluteFilePath(argument));
    }
    return absolute;
}

bool WritePluginIni(const QString &programFolder)
{
    const bool control = std::any_of(programFolder.cbegin(), programFolder.cend(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control) {
        std::printf("plugin.ini not written: the program folder's name holds a line break or another control "
                    "character\n");
        return false;
    }
    const QString path = platform::SettingsFilePath("plugin.ini");
    if (path.isEmpty())
        return false;
    QDir().mkpath(platform::SettingsFolder());
    // Written beside the file and renamed into place: the host plug-in keeps
    // the last path it knew when the write fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(("ApplicationPath=" + programFolder + "\nMaxImages=1\n").toUtf8());
    return file.commit();
}

QString InstallerLocale(const QString &languageSwitch)
{
    if (languageSwitch == QLatin1String("-Lang_DE"))
        return "de_DE";
    if (languageSwitch == QLatin1String("-Lang_EN"))
        return "en_GB";
    if (languageSwitch == QLatin1String("-Lang_FR"))
        return "fr_FR";
    return {};
}

void WriteLanguageIni(const QString &locale)
{
    const QString path = platform::SettingsFilePath("language.ini");
    if (path.isEmpty())
        return;
    QDir().mkpath(platform::SettingsFolder());
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue("locale", locale);
}

bool OpenStartPage(const QString &programFolder, StartPageOpener open)
{
    const QString linkFile = programFolder + "/settings/link_vornel.ini";
    if (!QFileInfo::exists(linkFile))
        return false;
    const QString page = QSettings(linkFile, platform::PlainIniFormat()).value("openbrowserpage").toString();
    if (page.isEmpty())
        return false;
    // Without a home folder the starts cannot be counted: no page is opened.
    const QString counter = platform::SettingsFilePath("oem.ini");
    if (counter.isEmpty())
        return false;
    QSettings oem(counter, platform::PlainIniEditFormat());
    const unsigned starts = oem.value("loaded").toUInt() + 1;
    oem.setValue("loaded", starts);
    oem.sync();
    if (starts > 2)
        return false;
    // The link file is installed data anyone with write access to the
    // program folder can change: a file or program address must not start
    // anything.
    const QUrl address(page, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
        return false;
    return open(address);
}

bool OpenInBrowser(const QUrl &address) { return OpenUrl(address); }

QString ProductDataFilePath()
{
    // An empty HOME made Qt's home the file-system root.
    const QString home = platform::HomeFolder();
    return home.isEmpty() ? QString() : QDir(home).absoluteFilePath("ProjectData/Vornel Qel.ini");
}

void RegisterProductData(const QString &programFolder)
{
    const QString path = ProductDataFilePath();
    if (path.isEmpty())
        return;
    QSettings product(path, platform::PlainIniEditFormat());
    product.setValue("Path", programFolder);
    // The installed programs are the executable plain files of the folder;
    // the check program and an uninstaller are not the product.
    const QFileInfoList entries =
        QDir(programFolder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo &entry : entries)
    {
        const QString name = entry.fileName();
        if (name.contains("OpenCL", Qt::CaseInsensitive) || name.contains("unins", Qt::CaseInsensitive))
            continue;
        QString displayName = name;
        if (displayName.endsWith(".exe", Qt::CaseInsensitive))
            displayName.chop(4);
        product.setValue("Display_Name", displayName);
        product.setValue("Application", programFolder + "/" + name);
    }
    product.setValue("Version_Family", kVersionFamily);
    product.setValue("Version_Version", kVersionVersion);
    product.setValue("Version_Major", kVersionMajor);
    product.setValue("Version_Minor", kVersionMinor);
    product.setValue("Version_Build", kVersionBuild);
}

bool RedirectStartupLog()
{
    if (platform::SettingsFolder().isEmpty())
        return false;
    QDir().mkpath(platform::SettingsFolder());
    const QByteArray path = QFile::encodeName(platform::SettingsFilePath("startup.log"));
    const int log = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0)
        return false;
    std::cout.flush();
    std::fflush(stdout);
    s_savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(log, STDOUT_FILENO);
    ::close(log);
    return true;
}

void RestoreStartupLog()
{
    if (s_savedStdout < 0)
        return;
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(s_savedStdout, STDOUT_FILENO);
    ::close(s_savedStdout);
    s_savedStdout = -1;
}

void FreeImageOutputMessage(int format, const char *message)
{
    // The library's notes (unknown tags, odd markers of files it still
    // reads) mean nothing to a user: the default level 1 keeps them out of
    // the output, a raised level shows them.
    if (MP_UI_GetDebugLevel() < kImageLibraryMessageLevel)
        return;
    // Pool threads decoding several files at once report side by side; each
    // message stays in one piece. A message is written once per run: the TIFF
    // library repeats the same notes for every file, which would bury
    // everything else in the log.
    static std::mutex s_mutex;
    static std::set<std::pair<int, std::string>> s_written;
    constexpr size_t kRemembered = 4096;
    const std::lock_guard<std::mutex> lock(s_mutex);
    std::pair<int, std::string> key(format, message ? message : "");
    if (s_written.count(key))
        return;
    if (s_written.size() < kRemembered)
        s_written.insert(std::move(key));
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN)
        std::printf("%s Format\n", FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(format)));
    std::printf("%s\n ***\n", message ? message : "");
    std::fflush(stdout);
}

namespace
{
void FreeImageMessage(FREE_IMAGE_FORMAT format, const char *message)
{
    FreeImageOutputMessage(format, message);
}

// The TIFF library's handler signature; the library comes in with FreeImage,
// without headers of its own here.
using TiffMessageHandler = void (*)(const char *module, const char *format, va_list arguments);
using TiffSetHandler = TiffMessageHandler (*)(TiffMessageHandler);

void TiffMessage(const char *module, const char *format, va_list arguments)
{
    if (MP_UI_GetDebugLevel() < kImageLibraryMessageLevel)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format ? format : "", arguments);
    const std::string line = std::string(module ? module : "") + (module ? ": " : "") + text;
    FreeImageOutputMessage(FIF_TIFF, line.c_str());
}
} // namespace

void InstallImageLibraryMessages()
{
    FreeImage_SetOutputMessage(FreeImageMessage);
    // FreeImage reads TIFFs through the system's TIFF library and does not
    // take over its handlers; the defaults would print thousands of notes
    // on unknown tags to standard error while the textures load. The TIFF
    // library is the one FreeImage brought in.
    for (const char *name : {"TIFFSetErrorHandler", "TIFFSetWarningHandler"})
        if (auto set = reinterpret_cast<TiffSetHandler>(platform::FindImageLibrarySymbol(name)))
            set(TiffMessage);
}
