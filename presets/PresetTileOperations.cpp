// What the presets dock does to its collection when a tile or a tool asks:
// the numbering of new user preset files and the tile that shows a new one.
// User presets live in the settings folder as "vornelpp_vu_<nnnnnn>.ini";
// the number grows from the highest file name, so a new preset always comes
// last in the load order and therefore last among the tiles.
#include "presets/HDRPresetsDockWidget.h"

#include "presets/HDRPresetGroupBox.h"
#include "presets/PresetSources.h"
#include "platform/SettingsFolder.h"

#include <QFileInfo>

#include <cstdio>

namespace
{
const QString kUserPrefix = QStringLiteral("vornelpp_vu_");
const QString kPresetSuffix = QStringLiteral(".ini");

// The settings folder with a trailing separator.
QString UserPresetFolder()
{
    const QString folder = platform::SettingsFolder();
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString UserPresetPath(const QString &folder, qulonglong number)
{
    return folder + kUserPrefix + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')) + kPresetSuffix;
}

// A link counts as taken too: writing through it would land elsewhere.
bool PathTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = UserPresetFolder();
    // 1., 2. One more than the number of the last name; a middle part that
    // is no plain decimal number (a sign, letters, too many digits) counts
    // as 0.
    qulonglong number = 0;
    const QStringList existing = ListPresetFiles(folder, kUserPrefix + QStringLiteral("*") + kPresetSuffix);
    if (!existing.isEmpty())
    {
        QString middle = QFileInfo(existing.last()).fileName();
        middle.remove(kUserPrefix).remove(kPresetSuffix);
        bool ok = false;
        qulonglong last = 0;
        if (!middle.isEmpty() && middle.front().isDigit())
            last = middle.toULongLong(&ok, 10);
        number = (ok ? last : 0) + 1;
    }
    // 3. Names compare as text, so past 999999 (seven digits sort before
    // six) or after a name that was no number the next name may be taken:
    // step on until it is free, so no existing preset is ever written over.
    QString path = UserPresetPath(folder, number);
    while (PathTaken(path))
        path = UserPresetPath(folder, ++number);
    return path;
}

HDRPresetGroupBox *HDRPresetsDockWidget::AddNewUserPresetTile(const QString &path)
{
    // 1.
    HDRPresetGroupBox *tile = CreatePresetGroupBox(path, true);
    EnableFilterButtons();
    // 2. Under "Alle" or "Benutzer" the new tile belongs to the view as it
    // is; otherwise switch to the user presets without selecting their first
    // tile, since the new one is selected next.
    if (m_vCategoryButtons[0]->isChecked() || m_vCategoryButtons[1]->isChecked())
    {
        layoutPresetGroupBoxes();
    }
    else
    {
        m_bActivateFirstPreset = false;
        m_vCategoryButtons[1]->click();
        m_bActivateFirstPreset = true;
    }
    // 3. Read again, applied through the tile's click and highlighted.
    tile->reloadClicked(true, false);
    // 4.
    scrollToEnd();
    return tile;
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString path)
{
    if (!QFileInfo(path).isFile())
    {
        std::printf("HDRPresetsDockWidget::createNewPresetFromFilePath(): %s does not exist\n", qPrintable(path));
        std::fflush(stdout);
        return;
    }
    AddNewUserPresetTile(path);
}
