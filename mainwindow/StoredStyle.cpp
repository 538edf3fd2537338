/*
 * Loads and saves the interface style through an ini file, building a new QSettings on each
 * access. Each reader goes through ReadKey with its field of a default SStyleState as the
 * fallback, converts the answer and logs it before returning it. StyleStateFromFolderSettings
 * chains the readers, and WriteStyleToFolderSettings stores under the same key names, so a name
 * changed on one side must change on the other.
 */
#include "mainwindow/StoredStyle.h"

#include "gui/style/StyleResolver.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QFile>
#include <QFont>
#include <QSettings>
#include <QWidget>

#include <cstdio>

namespace
{
// Reads `key` when the file exists; `fileMissing` otherwise. A missing key
// comes back as an empty text, which converts to 0, false or empty.
QVariant ReadKey(const char *key, const QVariant &fileMissing)
{
    const QString path = StyleCodeFilePath();
    if (path.isEmpty() || !QFile::exists(path))
        return fileMissing;
    QSettings settings(path, platform::PlainIniEditFormat());
    return settings.value(QString::fromLatin1(key), QString());
}

void LogStoredStyle(const char *reader, const QString &value)
{
    std::printf("%s: %s\n", reader, qPrintable(value));
    // Flushed at once, since standard output sent to a file or pipe is buffered in blocks and the
    // line could otherwise show up late.
    std::fflush(stdout);
}
} // namespace

QString StyleCodeFilePath() { return platform::SettingsFilePath(QStringLiteral("stylecode.ini")); }

int StyleCodeFromFolderSettings()
{
    const int code = ReadKey("stylecode", SStyleState().code).toInt();
    LogStoredStyle("StyleCodeFromFolderSettings", QString::number(code));
    return code;
}

int StyleColorFromFolderSettings()
{
    const int color = ReadKey("stylecolor", SStyleState().color).toInt();
    // Lowercase hexadecimal without padding, as "%x" writes it.
    LogStoredStyle("StyleColorFromFolderSettings", QString::number(static_cast<unsigned>(color), 16));
    return color;
}

bool StyleBorderFromFolderSettings()
{
    // Text converts by QVariant's rule: empty, "0" and "false" give false, other text gives true.
    const bool border = ReadKey("styleborder", SStyleState().roundCorners).toBool();
    LogStoredStyle("StyleBorderFromFolderSettings", QString::number(border ? 1 : 0));
    return border;
}

int StyleFontSizeFromFolderSettings()
{
    const int index = ReadKey("stylefontsize", SStyleState().fontSizeIndex).toInt();
    LogStoredStyle("StyleFontSizeFromFolderSettings", QString::number(index));
    return index;
}

QString StyleFontFamilyFromFolderSettings()
{
    const QString family = ReadKey("stylefontfamily", SStyleState().fontFamily).toString();
    LogStoredStyle("StyleFontFamilyFromFolderSettings", family);
    return family;
}

SStyleState StyleStateFromFolderSettings()
{
    SStyleState state;
    state.code = StyleCodeFromFolderSettings();
    state.color = StyleColorFromFolderSettings();
    state.roundCorners = StyleBorderFromFolderSettings();
    state.fontSizeIndex = StyleFontSizeFromFolderSettings();
    state.fontFamily = StyleFontFamilyFromFolderSettings();
    return state;
}

void WriteStyleToFolderSettings(const SStyleState &state)
{
    const QString path = StyleCodeFilePath();
    if (path.isEmpty())
        return;
    // QSettings writes pending changes in its destructor, so the write is attempted before this
    // function returns; a failure is not reported.
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(QStringLiteral("stylecode"), state.code);
    settings.setValue(QStringLiteral("stylecolor"), state.color);
    settings.setValue(QStringLiteral("styleborder"), state.roundCorners);
    settings.setValue(QStringLiteral("stylefontsize"), state.fontSizeIndex);
    settings.setValue(QStringLiteral("stylefontfamily"), state.fontFamily);
}

void SetWidgetFontSize(QWidget *widget, int pointSize)
{
    if (!widget)
        return;
    // font() gives a copy, so the new size takes effect only through setFont; family and the other
    // attributes carry over.
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
}
