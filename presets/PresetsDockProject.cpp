// The presets dock's part of a project: the selected tile, the scroll
// positions of the tile area, the checked category button, and a copy of
// every preset the user changed without saving it to its own file. Loading
// fills the existing tiles only; the selection and the positions take effect
// at the next ResetPresetPreviewStates, which the main window runs after a
// project was loaded.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "presets/HDRPresetGroupBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <cstdio>
#include <utility>

namespace
{
const QString kSelectedKey = QStringLiteral("PresetsDock/Selected");
const QString kScrollVerKey = QStringLiteral("PresetsDock/ScrollVerPos");
const QString kScrollHorKey = QStringLiteral("PresetsDock/ScrollHorPos");

QString FilterKey(int button) { return QStringLiteral("Filter/Button%1").arg(button); }

void LogProject(const char *method, const QString &text)
{
    std::printf("HDRPresetsDockWidget::%s(): %s\n", method, qPrintable(text));
    std::fflush(stdout);
}

// The names of the entries in `folder` that match one of `patterns`, sorted
// by name (letter case counts). Links are listed too when `withLinks`.
QStringList PresetCopies(const QString &folder, const QStringList &patterns, bool withLinks)
{
    QStringList names = QDir(folder).entryList(patterns, QDir::Files | QDir::System | QDir::CaseSensitive, QDir::NoSort);
    names.removeDuplicates();
    names.sort(Qt::CaseSensitive);
    QStringList result;
    for (const QString &name : names)
    {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isSymLink() ? withLinks : platform::IsRegularFile(path))
            result.append(name);
    }
    return result;
}
} // namespace

bool HDRPresetsDockWidget::SaveProject(QSettings *settings, const QString &dataPath)
{
    // 1. The last highlighted tile.
    int selected = -1;
    for (int i = 0; i < m_vPresetGroupBoxes.size(); ++i)
    {
        if (m_vPresetGroupBoxes[i]->m_pPictureLabel->IsHighlighted())
            selected = i;
    }
    settings->setValue(kSelectedKey, selected);
    // 2.
    settings->setValue(kScrollVerKey, m_pTileScrollArea->verticalScrollBar()->value());
    settings->setValue(kScrollHorKey, m_pTileScrollArea->horizontalScrollBar()->value());
    // 3.
    for (int i = 0; i < m_vCategoryButtons.size(); ++i)
        settings->setValue(FilterKey(i), m_vCategoryButtons[i]->isChecked());
    // 4. Copies of an earlier save into the same folder would come back as
    // changes on loading. A link is removed as a link, never followed.
    bool ok = true;
    for (const QString &name : PresetCopies(dataPath, {QStringLiteral("vornelpp_*.ini")}, true))
    {
        if (!QFile::remove(dataPath + QLatin1Char('/') + name))
        {
            LogProject("SaveProject", dataPath + QLatin1Char('/') + name + QStringLiteral(" could not be removed"));
            ok = false;
        }
    }
    // 5. Every changed preset as it is now; its own file stays untouched.
    for (HDRPresetGroupBox *tile : std::as_const(m_vPresetGroupBoxes))
    {
        if (!tile->m_pResetButton->isEnabled())
            continue;
        const QString name = QFileInfo(tile->m_pPostProcessing->GetFilePath()).fileName();
        if (!tile->m_pPostProcessing->SavePresetAs(dataPath + QLatin1Char('/') + name, false))
        {
            LogProject("SaveProject", dataPath + QLatin1Char('/') + name + QStringLiteral(" could not be written"));
            ok = false;
        }
    }
    return ok;
}

HDRPresetGroupBox *HDRPresetsDockWidget::TileForPresetCopy(const QString &dataPath, const QString &name)
{
    // A user preset is found by its time stamp, which a copy keeps, since
    // another user's files may be numbered differently; an add-on preset too,
    // whatever kind of tile holds it; a shipped preset by its file name.
    const bool user = name.contains(QLatin1String("_vu_"));
    if (user || name.contains(QLatin1String("_va_")))
    {
        const QSettings copy(dataPath + QLatin1Char('/') + name, platform::PlainIniFormat());
        const uint timeStamp = copy.value(QStringLiteral("TimeStamp")).toUInt();
        for (HDRPresetGroupBox *tile : std::as_const(m_vPresetGroupBoxes))
        {
            if ((!user || tile->m_bUserPreset) && tile->m_pPostProcessing->m_uiTimeStamp == timeStamp)
                return tile;
        }
        return nullptr;
    }
    for (HDRPresetGroupBox *tile : std::as_const(m_vPresetGroupBoxes))
    {
        if (!tile->m_bUserPreset && QFileInfo(tile->m_pPostProcessing->GetFilePath()).fileName() == name)
            return tile;
    }
    return nullptr;
}

void HDRPresetsDockWidget::LoadProject(QSettings *settings, const QString &dataPath)
{
    // 1. An index past the tiles marks none.
    const int selected = settings->value(kSelectedKey, 0).toInt();
    for (int i = 0; i < m_vPresetGroupBoxes.size(); ++i)
    {
        m_vPresetGroupBoxes[i]->m_bCurrent = i == selected;
        m_vPresetGroupBoxes[i]->setHighlighted(false);
    }
    // 2. Applied by the next ResetPresetPreviewStates.
    m_iScrollVerPos = settings->value(kScrollVerKey, 0).toInt();
    m_iScrollHorPos = settings->value(kScrollHorKey, 0).toInt();
    // 3. Each copy into the tile it belongs to, which then shows itself as
    // changed; copies without a tile are left alone.
    const QStringList patterns{QStringLiteral("vornelpp_v%1_*.ini").arg(3), QStringLiteral("vornelpp_vu_*.ini"),
                               QStringLiteral("*_va_*.ini")};
    for (const QString &name : PresetCopies(dataPath, patterns, false))
    {
        HDRPresetGroupBox *tile = TileForPresetCopy(dataPath, name);
        if (!tile)
            continue;
        CPostProcessing *preset = tile->m_pPostProcessing;
        const QString own = preset->GetFilePath();
        preset->SetFilePath(dataPath + QLatin1Char('/') + name);
        // An operator this program does not know is dropped; the rest loads.
        preset->LoadPreset();
        preset->SetFilePath(own);
        tile->setResetEnabled(true);
        if (tile->m_pSaveButton)
            tile->m_pSaveButton->setEnabled(true);
    }
    // 4.
    for (int i = 0; i < m_vCategoryButtons.size(); ++i)
        m_vCategoryButtons[i]->setChecked(settings->value(FilterKey(i), false).toBool());
    // 5.
    EnableFilterButtons();
    // 6. to 8. A filter that would show nothing, or hide the selected tile,
    // gives way to "Alle".
    _QPushButton *all = m_vCategoryButtons[0];
    _QPushButton *user = m_vCategoryButtons[1];
    const auto showAll = [all, user](_QPushButton *off) {
        off->setChecked(false);
        all->setChecked(true);
        user->setChecked(false);
    };
    if (m_iFavouritesButtonIndex >= 0 && m_iFavouritesButtonIndex < m_vCategoryButtons.size())
    {
        _QPushButton *favourites = m_vCategoryButtons[m_iFavouritesButtonIndex];
        if (!favourites->isEnabled() && favourites->isChecked())
            showAll(favourites);
        if (favourites->isEnabled() && favourites->isChecked())
        {
            for (HDRPresetGroupBox *tile : std::as_const(m_vPresetGroupBoxes))
            {
                if (tile->m_bCurrent && !HDRPresetGroupBox::isFavourite(tile->m_pPostProcessing->GetFilePath()))
                {
                    showAll(favourites);
                    break;
                }
            }
        }
    }
    if (!user->isEnabled() && user->isChecked())
    {
        all->setChecked(true);
        user->setChecked(false);
    }
    // 9. What filterButtonClicked does without a sender; called by name it
    // would take a button for the sender while a button's click is still
    // being handled.
    setAllVisibleStates();
}
