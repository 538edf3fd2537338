/*
 * Writes the per-user files that tell a desktop about a document type and the program that opens
 * it. RegisterFileType derives a MIME name from the type's identifier and a desktop id from the
 * program's file name, and these two strings tie together the MIME package, the desktop entry and
 * the mimeapps.list line. Each file goes through writeFile, which records a failure in the result;
 * the first failure ends the run and leaves the files already written in place. The default comes
 * last, when the desktop entry it points to exists.
 */
#include "platform/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace platform
{
namespace
{
// A relative value counts as unset: XDG_DATA_HOME=data still gives the fallback folder under home.
QString xdgFolder(const char *variable, const char *fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::home().filePath(QString::fromLatin1(fallbackUnderHome));
}

QStringList xdgFolderList(const char *variable, const char *fallback)
{
    // The fallback stands in only for an unset or empty variable. Relative entries are dropped
    // later, so "/a:b::/c" gives /a and /c, and a list of nothing but relative entries gives no
    // folders.
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = QString::fromLatin1(fallback);
    QStringList folders;
    for (const QString &folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    return folders;
}

// The HTML escapes for <, >, & and the double quote are also predefined in XML. The quote matters
// because the type and the pattern stand inside double-quoted attributes.
QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The string-value escapes of a desktop entry (backslash first).
QString desktopValueEscaped(QString text)
{
    // The later replacements add backslashes of their own; run after them, this one would double
    // those too and turn an escaped newline back into a literal backslash and an n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

// Writes `bytes` to `path` through a temporary file moved into place, so a
// failed write leaves the previous file whole. False with the result filled.
bool writeFile(const QString &path, const QByteArray &bytes, SFileTypeRegistrationResult &result)
{
    // Set up front so that each failure return below carries the path; success clears it again.
    result.failedPath = path;
    std::error_code folderError;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), folderError);
    if (folderError) {
        result.ok = false;
        result.errorText = QString::fromLocal8Bit(folderError.message().c_str());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.ok = false;
        result.errorText = file.errorString();
        return false;
    }
    // After a short write commit() is skipped, and a QSaveFile destroyed without a commit discards
    // its temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        result.ok = false;
        result.errorText = QStringLiteral("registration database update failed for key '%1'.").arg(path);
        return false;
    }
    result.failedPath.clear();
    return true;
}

// A dash is held back until the next letter or digit arrives, so runs collapse and no dash leads
// or trails: "Maker Product.Kind" gives "application/x-maker-product-kind". Letters outside a to z
// count as separators.
QString fileTypeMimeName(const QString &documentTypeId)
{
    QString name;
    bool pendingDash = false;
    for (const QChar c : documentTypeId.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            if (pendingDash && !name.isEmpty())
                name += QLatin1Char('-');
            pendingDash = false;
            name += c;
        } else {
            pendingDash = true;
        }
    }
    return QStringLiteral("application/x-") + name;
}

// The folder plays no part: /opt/app/edit and /usr/bin/edit both give edit.desktop.
QString desktopEntryName(const QString &programPath)
{
    return QFileInfo(programPath).fileName() + QStringLiteral(".desktop");
}

QString desktopExecQuoted(const QString &argument)
{
    // Inside double quotes the Exec rules reserve ", `, $ and \ (each takes a
    // backslash); a literal % is written %% because % starts a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The quoted argument is itself a string value, so its backslashes are escaped once more: a $
    // is \$ after the loop and \\$ in the file, and one backslash in the path ends up as four.
    return desktopValueEscaped(quoted);
}

QByteArray mimePackage(const SFileTypeRegistration &registration, const QString &mimeName)
{
    // The three values go into a single arg() call, which replaces all markers in one pass, so a
    // description that contains "%3" is kept as text.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                        "  <mime-type type=\"%1\">\n"
                                        "    <comment>%2</comment>\n"
                                        "    <glob pattern=\"*%3\"/>\n"
                                        "  </mime-type>\n"
                                        "</mime-info>\n")
                             .arg(xmlEscaped(mimeName), xmlEscaped(registration.description),
                                  xmlEscaped(registration.extension));
    return text.toUtf8();
}

QByteArray desktopEntry(const SFileTypeRegistration &registration, const QString &mimeName)
{
    const QString programName = QFileInfo(registration.programPath).fileName();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=%1\n").arg(desktopValueEscaped(programName));
    text += QStringLiteral("Comment=%1\n").arg(desktopValueEscaped(registration.description));
    // arg() fills only numbered markers, so %f passes through; it is the field code the desktop
    // replaces with the file to open.
    text += QStringLiteral("Exec=%1 %f\n").arg(desktopExecQuoted(registration.programPath));
    text += QStringLiteral("MimeType=%1;\n").arg(mimeName);
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

// The first desktop id of the [Default Applications] entry for `mimeName` in
// one mimeapps.list; `found` tells whether the file names the type at all.
QString defaultInFile(const QString &path, const QString &mimeName, bool &found)
{
    found = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inDefaults = false;
    // The '=' belongs to the key so that a type does not match a longer name that begins with it,
    // as x-a would match x-a-b.
    const QString key = mimeName + QLatin1Char('=');
    for (const QByteArray &rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults || !line.startsWith(key))
            continue;
        // An entry without an id, such as "type=" or "type=;", leaves `found` false, and the
        // caller goes on to the next file.
        for (const QString &id : line.mid(key.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            found = true;
            return id.trimmed();
        }
    }
    return {};
}

// The files in the order the desktop reads them: the user's settings, the
// system's settings, then the (older) data-folder places.
QStringList mimeAppsFiles()
{
    QStringList files;
    // The user's own list must stay first: RegisterFileType takes the first element as the file to
    // write.
    files << QDir(xdgFolder("XDG_CONFIG_HOME", ".config")).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &folder : xdgFolderList("XDG_CONFIG_DIRS", "/etc/xdg"))
        files << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    files << QDir(xdgFolder("XDG_DATA_HOME", ".local/share")).filePath(QStringLiteral("applications/mimeapps.list"));
    for (const QString &folder : xdgFolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        files << QDir(folder).filePath(QStringLiteral("applications/mimeapps.list"));
    return files;
}

// The user's mimeapps.list with `mimeName` set to `desktopId`, every other
// line kept as it was.
QByteArray withDefault(const QByteArray &existing, const QString &mimeName, const QString &desktopId)
{
    const QString entry = mimeName + QLatin1Char('=') + desktopId + QLatin1Char(';');
    const QString key = mimeName + QLatin1Char('=');
    QStringList lines = QString::fromUtf8(existing).split(QLatin1Char('\n'));
    // Text ending in a newline splits into an extra empty piece, dropped here because the join
    // adds the newline back. Empty input becomes an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int section = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line == QLatin1String("[Default Applications]")) {
            section = i;
        } else if (section >= 0 && line.startsWith(QLatin1Char('['))) {
            // The next header ends the search with `section` still at the defaults header, so the
            // new entry goes directly below that header and not into another section.
            break;
        } else if (section >= 0 && line.startsWith(key)) {
            lines[i] = entry;
            return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        }
    }
    if (section >= 0)
        lines.insert(section + 1, entry);
    else
        lines << QStringLiteral("[Default Applications]") << entry;
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}
} // namespace

SFileTypeRegistrationResult RegisterFileType(const SFileTypeRegistration &registration)
{
    SFileTypeRegistrationResult result;
    const QString mimeName = fileTypeMimeName(registration.documentTypeId);
    const QString desktopId = desktopEntryName(registration.programPath);
    const QDir dataHome(xdgFolder("XDG_DATA_HOME", ".local/share"));

    // The type itself: its name, description and file pattern.
    const QString packageName = mimeName.mid(mimeName.indexOf(QLatin1Char('/')) + 1) + QStringLiteral(".xml");
    // The part after the slash names the package, for example x-maker-product-kind.xml, so
    // registering the same type again replaces its own file.
    if (!writeFile(dataHome.filePath(QStringLiteral("mime/packages/") + packageName),
                   mimePackage(registration, mimeName), result))
        return result;

    // The program's entry: how to open a file, and that it opens this type.
    if (!writeFile(dataHome.filePath(QStringLiteral("applications/") + desktopId),
                   desktopEntry(registration, mimeName), result))
        return result;

    // The default application: only where nobody else holds the type.
    QString current;
    // The first file that names the type decides; later files are not read, even if they name
    // another program.
    for (const QString &path : mimeAppsFiles()) {
        bool found = false;
        current = defaultInFile(path, mimeName, found);
        if (found)
            break;
    }
    // Another program's default is no failure: `ok` stays true and `defaultSet` stays false.
    if (!current.isEmpty() && current != desktopId)
        return result;
    const QString userList = mimeAppsFiles().first();
    // With no list yet this stays empty, and withDefault builds one from just the section header
    // and the entry.
    QByteArray existing;
    QFile file(userList);
    if (file.open(QIODevice::ReadOnly))
        existing = file.readAll();
    file.close();
    if (!writeFile(userList, withDefault(existing, mimeName, desktopId), result))
        return result;
    // Also reached when the default was ours already; the entry is then written to the user's list
    // even if it was found in another file.
    result.defaultSet = true;
    return result;
}

} // namespace platform
