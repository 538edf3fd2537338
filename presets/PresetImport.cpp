// Importing preset files chosen by the user: each acceptable file is copied
// under the next user preset name and becomes a selected tile; every file is
// reported in one of five groups of a summary box. The chosen files are only
// read, and no existing preset is ever overwritten.
#include "presets/HDRPresetsDockWidget.h"

#include "app/statistic/HDRStatistic.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "mainwindow/AddonInfo.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "presets/PresetSources.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStringList>

#include <iostream>

namespace
{
enum EImportCheck
{
    eIMPORT_OK = 0,
    eIMPORT_NO_TIMESTAMP = 1,
    eIMPORT_NO_DISPLAYNAME = 2,
    eIMPORT_NO_CATEGORY = 3,
    eIMPORT_INCOMPATIBLE = 4,
    eIMPORT_PRESENT = 5,
    eIMPORT_ADDON = 6,
};

// The groups of the summary, in the order the box lists them. A file whose
// header lacks a key is reported under the first faulty code.
struct SImportGroup
{
    int code;
    const char *colourTag;
    const char *heading;
    const char *linePrefix;
};
const SImportGroup kImportGroups[] = {
    {eIMPORT_OK, "<font color=\"#5fbf5f\">", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Importierte Presets:"),
     "<br/> - "},
    {eIMPORT_PRESENT, "<font color=\"#bf5f5f\">",
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Bereits vorhandene Presets:"), "<br/> - "},
    {eIMPORT_INCOMPATIBLE, "<font color=\"#bf5f5f\">",
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Inkompatible Presets:"), "<br/> -  "},
    {eIMPORT_NO_TIMESTAMP, "<font color=\"#bf5f5f\">",
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Fehlerhafte Presets:"), "<br/> - "},
    {eIMPORT_ADDON, "<font color=\"#bf5f5f\">",
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Zu Addons gehörende Presets:"), "<br/> - "},
};
constexpr int kImportGroupCount = int(std::size(kImportGroups));

int GroupOf(int code)
{
    const int groupCode = code == eIMPORT_NO_DISPLAYNAME || code == eIMPORT_NO_CATEGORY ? eIMPORT_NO_TIMESTAMP : code;
    for (int i = 0; i < kImportGroupCount; ++i)
    {
        if (kImportGroups[i].code == groupCode)
            return i;
    }
    return -1;
}

// No preset comes near this size; a larger file (or a device) is not read.
constexpr qint64 kMaxImportBytes = qint64(64) * 1024 * 1024;

// The header keys of a preset file by name. Key names are compared without
// regard to letter case, as the preset reader does; values as written.
class CPresetHeader
{
public:
    explicit CPresetHeader(const QString &path)
    {
        if (!platform::IsRegularFile(path) || QFileInfo(path).size() > kMaxImportBytes)
            return;
        const QSettings settings(path, platform::PlainIniFormat());
        for (const QString &key : settings.allKeys())
        {
            const QString folded = key.toLower();
            if (folded.contains(QLatin1Char('/')) || m_Values.contains(folded))
                continue;
            m_Values.insert(folded, settings.value(key));
        }
    }

    bool has(const char *key) const { return m_Values.contains(QLatin1String(key)); }
    int integer(const char *key) const { return m_Values.value(QLatin1String(key)).toInt(); }
    // A value with unquoted commas reads as a list and is joined back.
    QString text(const char *key) const
    {
        const QVariant value = m_Values.value(QLatin1String(key));
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }

    // The three values that identify a preset, compared as texts.
    bool sameIdentity(const CPresetHeader &other) const
    {
        for (const char *key : {"timestamp", "displayname", "category"})
        {
            if (text(key) != other.text(key))
                return false;
        }
        return true;
    }

private:
    QHash<QString, QVariant> m_Values;
};

void CountImport()
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QStringLiteral("m_iPresetsImported"), 1);
}
} // namespace

int HDRPresetsDockWidget::checkImportPreset(QString path)
{
    // 1., 2.
    const CPresetHeader header(path);
    int code = eIMPORT_OK;
    if (!header.has("category"))
        code = eIMPORT_NO_CATEGORY;
    else if (!header.has("displayname"))
        code = eIMPORT_NO_DISPLAYNAME;
    else if (!header.has("timestamp"))
        code = eIMPORT_NO_TIMESTAMP;

    // 3. Only a file that names its version is tested, by the rule that
    // accepts add-ons.
    if (header.has("versionfamily") && header.has("versionmajor") && header.has("versionminor") &&
        header.has("versionbuild"))
    {
        SAddonInfo version;
        version.iFamily = header.integer("versionfamily");
        version.iMajorVersion = header.integer("versionmajor");
        version.iMinorVersion = header.integer("versionminor");
        version.iBuildVersion = header.integer("versionbuild");
        if (!IsAddonAccepted(version))
            return eIMPORT_INCOMPATIBLE;
    }

    // 4. An add-on's presets come with the add-on.
    if (code == eIMPORT_OK && path.contains(QLatin1String("pp_va_")))
        return eIMPORT_ADDON;

    // 5. Shipped presets first, then the user's own.
    if (code == eIMPORT_OK)
    {
        QStringList existing = ListPresetFiles(PresetProgramFolder() + QStringLiteral("/settings/"),
                                               QStringLiteral("vornelpp_v%1_*.ini").arg(3));
        existing += ListPresetFiles(SettingsFolderPath(), QStringLiteral("vornelpp_vu_*.ini"));
        for (const QString &other : std::as_const(existing))
        {
            if (header.sameIdentity(CPresetHeader(other)))
            {
                code = eIMPORT_PRESENT;
                break;
            }
        }
    }
    // 6.
    return code;
}

QString HDRPresetsDockWidget::ImportPresetFiles(const QStringList &paths)
{
    // 3.
    QStringList lines[kImportGroupCount];
    // 4.
    for (QString path : paths)
    {
        // 4.1. The name is shown as rich text.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toHtmlEscaped();
        // 4.2., 4.3.
        int code = checkImportPreset(path);
        if (code == eIMPORT_OK)
        {
            // 4.4. A copy that fails (no free name, a full disk) leaves no
            // tile behind that would stand for a missing file.
            const QString target = createNewPresetFilePath();
            if (target.isEmpty() || !QFile::copy(path, target))
            {
                std::cout << path.toUtf8().constData() << " - Preset could not be imported to "
                          << target.toUtf8().constData() << std::endl;
                code = eIMPORT_NO_TIMESTAMP;
            }
            else
            {
                CountImport();
                createNewPresetFromFilePath(target);
            }
        }
        const int group = GroupOf(code);
        if (group >= 0)
            lines[group].append(QString::fromLatin1(kImportGroups[group].linePrefix) + name);
    }
    // 5.
    QString summary;
    for (int i = 0; i < kImportGroupCount; ++i)
    {
        if (lines[i].isEmpty())
            continue;
        if (!summary.isEmpty())
            summary += QStringLiteral("<br/><br/>");
        summary += QString::fromLatin1(kImportGroups[i].colourTag) + tr(kImportGroups[i].heading) +
                   lines[i].join(QString()) + QStringLiteral("</font>");
    }
    return summary;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    // 1. The options' presets folder wins over the last dialog's folder.
    const QString start = DialogStartFolder(IOptions::Get().path(4));
    // 2. The chosen folder is not remembered.
    QString filter = QStringLiteral("ini (*.ini)");
    const QStringList files =
        GUI::GetOpenFileNames(this, tr("Presets importieren"), start, QStringLiteral("ini (*.ini)"), &filter);
    if (files.isEmpty())
        return;
    // 3. to 5.
    const QString summary = ImportPresetFiles(files);
    // 6.
    FillFilterTagComboBoxFromPresets();
    // 7.
    GUI::Information(this, tr("Preset Import Messagetitle"), summary, tr("Ok"), true, false);
}
