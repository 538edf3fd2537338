// What the presets dock does to its collection when a tile or a tool asks:
// the numbering of new user preset files, the tile that shows a new one,
// copies, deletion, favourites, the order of a category's presets and the
// combiner's counter.
// User presets live in the settings folder as "vornelpp_vu_<nnnnnn>.ini";
// the number grows from the highest file name, so a new preset always comes
// last in the load order and therefore last among the tiles.
#include "presets/HDRPresetsDockWidget.h"

#include "app/desktop/DesktopClock.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/PresetSources.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>

#include <cstdio>

namespace
{
const QString kUserPrefix = QStringLiteral("vornelpp_vu_");
const QString kPresetSuffix = QStringLiteral(".ini");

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

void LogTileOperation(const char *method, const QString &text)
{
    std::printf("HDRPresetsDockWidget::%s(): %s\n", method, qPrintable(text));
    std::fflush(stdout);
}
} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = SettingsFolderPath();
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
        LogTileOperation("createNewPresetFromFilePath", path + QStringLiteral(" does not exist"));
        return;
    }
    AddNewUserPresetTile(path);
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName)
{
    const QString folder = SettingsFolderPath();
    // 1.
    const QString path = createNewPresetFilePath();
    // 2. The source keeps the new time stamp; the copy is the same preset
    // under the chosen name as a user preset, complete in the scratch file
    // before it takes its name, so the name never shows a half-written or
    // foreign preset.
    CPostProcessing *source = pPresetGroupBox->m_pPostProcessing;
    source->m_uiTimeStamp = CurrentTimeStamp();
    CPostProcessing copy(*source);
    copy.SetDisplayName(DisplayName);
    copy.SetCategory(QStringLiteral("user"));
    const QString scratch = folder + QStringLiteral("temp.ini");
    if (!copy.SavePresetAs(scratch, false))
    {
        QFile::remove(scratch);
        LogTileOperation("copyPresetClicked", scratch + QStringLiteral(" could not be written"));
        return;
    }
    // 3. A rename never replaces an existing file.
    if (!QFile::rename(scratch, path))
    {
        QFile::remove(scratch);
        LogTileOperation("copyPresetClicked", scratch + QStringLiteral(" could not be renamed to ") + path);
        return;
    }
    // 4.
    AddNewUserPresetTile(path);
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *)
{
    // 1.
    EnableFilterButtons();
    if (m_iFavouritesButtonIndex < 0 || m_iFavouritesButtonIndex >= m_vCategoryButtons.size())
        return;
    _QPushButton *favourites = m_vCategoryButtons[m_iFavouritesButtonIndex];
    // 2. The last favourite went while the favourites were shown.
    if (!favourites->isEnabled() && favourites->isChecked())
    {
        m_vCategoryButtons[0]->click();
    }
    // 3. Filter again: a tile that stopped being a favourite leaves the view.
    else if (favourites->isEnabled() && favourites->isChecked())
    {
        favourites->setChecked(false);
        favourites->click();
    }
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const int index = m_vPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    // 1.
    const bool highlighted = pPresetGroupBox->m_pPictureLabel->IsHighlighted();
    // 2. The tile goes even when its file cannot.
    const QString path = pPresetGroupBox->m_pPostProcessing->GetFilePath();
    if (!QFile::remove(path) && PathTaken(path))
        LogTileOperation("deletePresetClicked", path + QStringLiteral(" could not be removed"));
    // 3. The tile is still inside the emission of its own signal: it leaves
    // the list and the view now and is destroyed once that has returned.
    m_vPresetGroupBoxes.remove(index);
    m_pGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    pPresetGroupBox->deleteLater();
    // 4.
    EnableFilterButtons();
    // 5.
    const bool favouritesEmptied = m_iFavouritesButtonIndex >= 0 &&
                                   m_iFavouritesButtonIndex < m_vCategoryButtons.size() &&
                                   !m_vCategoryButtons[m_iFavouritesButtonIndex]->isEnabled() &&
                                   m_vCategoryButtons[m_iFavouritesButtonIndex]->isChecked();
    const bool userEmptied = !m_vCategoryButtons[1]->isEnabled() && m_vCategoryButtons[1]->isChecked();
    if (favouritesEmptied || userEmptied)
    {
        m_vCategoryButtons[0]->click();
    }
    else
    {
        layoutPresetGroupBoxes();
        if (highlighted)
            ActivateFirstPresetInCategory();
    }
    // The deleted tile's stack is the one the main window and the
    // post-processing dock work on. When the search leaves no tile to take
    // over, it is emptied under "Alle", so that one does and nothing keeps
    // pointing at the stack that goes with the tile.
    if (highlighted && !selectedPresetGroupBox() && !m_vCategoryButtons.isEmpty())
    {
        resetSearchFilter();
        m_vCategoryButtons[0]->click();
    }
    // 6.
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const int index = m_vPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    const QString category = pPresetGroupBox->m_pPostProcessing->GetCategory();
    for (int other = index - 1; other >= 0; --other)
    {
        if (m_vPresetGroupBoxes[other]->m_pPostProcessing->GetCategory() == category)
        {
            SwapPresetTiles(other, index);
            return;
        }
    }
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const int index = m_vPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    const QString category = pPresetGroupBox->m_pPostProcessing->GetCategory();
    for (int other = index + 1; other < m_vPresetGroupBoxes.size(); ++other)
    {
        if (m_vPresetGroupBoxes[other]->m_pPostProcessing->GetCategory() == category)
        {
            SwapPresetTiles(index, other);
            return;
        }
    }
}

void HDRPresetsDockWidget::SwapPresetTiles(int first, int second)
{
    HDRPresetGroupBox *a = m_vPresetGroupBoxes[first];
    HDRPresetGroupBox *b = m_vPresetGroupBoxes[second];
    const QString pathA = a->m_pPostProcessing->GetFilePath();
    const QString pathB = b->m_pPostProcessing->GetFilePath();
    // The files keep their names and so their load order; their contents
    // follow the new order, so it holds after a restart. When the second
    // file cannot be written the first gets its own preset back: no preset
    // is lost from disk.
    if (!b->m_pPostProcessing->SavePresetAs(pathA, false))
    {
        LogTileOperation("SwapPresetTiles", pathA + QStringLiteral(" could not be written"));
        return;
    }
    if (!a->m_pPostProcessing->SavePresetAs(pathB, false))
    {
        LogTileOperation("SwapPresetTiles", pathB + QStringLiteral(" could not be written"));
        a->m_pPostProcessing->SavePresetAs(pathA, false);
        return;
    }
    m_vPresetGroupBoxes[first] = b;
    m_vPresetGroupBoxes[second] = a;
    b->m_pPostProcessing->SetFilePath(pathA);
    a->m_pPostProcessing->SetFilePath(pathB);
    // A favourite is marked by its path: the mark follows the preset.
    const bool favouriteA = HDRPresetGroupBox::isFavourite(pathA);
    const bool favouriteB = HDRPresetGroupBox::isFavourite(pathB);
    if (favouriteA != favouriteB)
    {
        HDRPresetGroupBox::setFavourite(favouriteB, pathA);
        HDRPresetGroupBox::setFavourite(favouriteA, pathB);
    }
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QStringLiteral("m_iPresetCombinerOpened"), 1);
    emit combineClicked();
}
