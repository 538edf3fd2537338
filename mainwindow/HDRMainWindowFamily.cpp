// The other installed products of the family, read from their registration
// files, and the link file that names the window title's suffix.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ProgramTitleText.h"

#include "gui/toolkit/FileHelpers.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
struct SProductRegistration
{
    QString application;
    QString path;
    QString displayName;
    int family = 0;
    int version = 0;
};

// Products carry numbers 0..4 within their family; this program's own
// registration is family 1, product 3.
constexpr int kHighestProductNumber = 4;
constexpr int kOwnMethodFamily = 1;
constexpr int kOwnProduct = 3;

// A registration file can be written by anyone who can write the home
// folder, and its "Application" is what the send command starts. It is
// listed only when that names the product's own program, as every product
// registers itself: the executable regular file Path + "/" + Display_Name.
bool NamesItsOwnProgram(const SProductRegistration &entry)
{
    // The display name must be a plain file name, not a way out of Path.
    const QString &name = entry.displayName;
    if (entry.path.isEmpty() || !IsPlainFileName(name))
        return false;
    const QFileInfo program(entry.application);
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return false;
    return QDir::cleanPath(entry.application) == QDir::cleanPath(entry.path + "/" + entry.displayName);
}

int IntValue(const QSettings &settings, const char *key)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    // Without a home folder there is no product data (an empty path would
    // list the working folder).
    const QString home = platform::HomeFolder();
    const QDir folder(home + QStringLiteral("/ProjectData/"));
    const QStringList files =
        home.isEmpty() ? QStringList() : folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);

    std::vector<SProductRegistration> registrations;
    int highestFamily = 0;
    for (const QString &file : files)
    {
        const QSettings settings(folder.filePath(file), platform::PlainIniFormat());
        SProductRegistration entry;
        entry.application = settings.value(QStringLiteral("Application")).toString();
        entry.path = settings.value(QStringLiteral("Path")).toString();
        entry.displayName = settings.value(QStringLiteral("Display_Name")).toString();
        entry.family = IntValue(settings, "Version_Family");
        entry.version = IntValue(settings, "Version_Version");
        highestFamily = std::max(highestFamily, entry.family);
        registrations.push_back(entry);
    }

    // By family upwards, within a family from the highest product down;
    // equal pairs keep the files' name order.
    for (int family = 0; family <= highestFamily; ++family)
        for (int version = kHighestProductNumber; version >= 0; --version)
            for (const SProductRegistration &entry : registrations)
            {
                if (entry.family != family || entry.version != version)
                    continue;
                if (family == kOwnMethodFamily && version == kOwnProduct)
                    continue;
                if (entry.displayName.contains(QStringLiteral("Video"), Qt::CaseInsensitive))
                    continue;
                if (!NamesItsOwnProgram(entry))
                    continue;
                m_slPlexariNames.append(entry.displayName);
                m_slPlexariApplications.append(entry.application);
            }

    const std::string rule(61, '_');
    std::cout << rule << "\n" << "Looking for other installed products" << "\n";
    for (const QString &name : m_slPlexariNames)
        std::cout << name.toStdString() << "\n";
    std::cout << rule << std::endl;
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    m_sCaptionSuffix = LinkIniCaptionSuffix();
}
