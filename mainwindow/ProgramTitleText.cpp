/*
 * Builds the window title from translated names, a fixed version string and an optional caption
 * read from an ini file.
 */
#include "mainwindow/ProgramTitleText.h"

#include "platform/PlainIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
// The program's build, shown in the title.
const char *const kVersion = "V7.21.03822";
} // namespace

QString LinkIniCaptionSuffix()
{
    // The path follows the process's working folder at the time of the call, so changing that
    // folder changes which file is read.
    const QString linkFile = QDir::currentPath() + QStringLiteral("/settings/link_vornel.ini");
    if (!QFileInfo::exists(linkFile))
        return QString();
    const QSettings settings(linkFile, platform::PlainIniFormat());
    const QString caption = settings.value(QStringLiteral("captiontext")).toString();
    // The separator comes only with a caption: "Studio" gives " - Studio", while a missing or
    // empty key adds nothing to the title.
    return caption.isEmpty() ? QString() : QStringLiteral(" - ") + caption;
}

STitleParts ProgramTitleParts(const QString &caption)
{
    STitleParts parts;
    parts.productName = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL");
    parts.edition = QCoreApplication::translate("Program", "VORNEL VERSION_PRO");
    parts.bits = QCoreApplication::translate("HDRMainWindow", "64-Bit");
    parts.version = QString::fromLatin1(kVersion);
    parts.caption = caption;
    return parts;
}

QString ProgramTitleText() { return ComposeWindowTitle(ProgramTitleParts(LinkIniCaptionSuffix())); }
