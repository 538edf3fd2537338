// The presets dock's two filters: one category button at a time (all, user,
// a preset category or favourites) and a search text that must occur in a
// preset's full name or search tag, with the combo of every tag and tag word
// beside the search line. A tile whose preset lost an effect is never shown
// and never counted.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/LineEdit.h"
#include "presets/HDRPresetGroupBox.h"

#include <QIcon>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace
{
bool IsFavouriteTile(const HDRPresetGroupBox *tile)
{
    return HDRPresetGroupBox::isFavourite(tile->m_pPostProcessing->GetFilePath());
}

bool HasCategory(const HDRPresetGroupBox *tile, const QString &key)
{
    return tile->m_pPostProcessing->GetCategory() == key;
}
} // namespace

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // 1. "Alle" stays as it is.
    for (int i = 1; i < m_vCategoryButtons.size(); ++i)
    {
        bool used = false;
        for (const HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (!tile->m_bMissingEffect && HasCategory(tile, m_vCategoryButtons[i]->m_strKey))
            {
                used = true;
                break;
            }
        }
        m_vCategoryButtons[i]->setEnabled(used);
    }
    // 2.
    if (m_iFavouritesButtonIndex >= 0 && m_iFavouritesButtonIndex < m_vCategoryButtons.size())
    {
        bool any = false;
        for (const HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (!tile->m_bMissingEffect && IsFavouriteTile(tile))
            {
                any = true;
                break;
            }
        }
        m_vCategoryButtons[m_iFavouritesButtonIndex]->setEnabled(any);
    }
    // 3.
    updateCategoryButtonTexts();
}

void HDRPresetsDockWidget::updateCategoryButtonTexts()
{
    for (int i = 0; i < m_vCategoryButtons.size(); ++i)
    {
        _QPushButton *button = m_vCategoryButtons[i];
        int count = 0;
        for (const HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
        {
            if (tile->m_bMissingEffect)
                continue;
            if (i == m_iFavouritesButtonIndex)
                count += IsFavouriteTile(tile) ? 1 : 0;
            else if (i == 0)
                ++count;
            else
                count += HasCategory(tile, button->m_strKey) ? 1 : 0;
        }
        const QString &base = m_lCategoryTexts[i];
        button->setText(count >= 1 ? base + QStringLiteral(": %1").arg(count) : base);
    }
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // Called directly (the project loader) there is no button behind it.
    _QPushButton *clicked = nullptr;
    for (_QPushButton *button : m_vCategoryButtons)
    {
        if (sender() == button)
            clicked = button;
    }
    // 1. Only "Alle" keeps the search text.
    if (clicked && clicked != m_vCategoryButtons[0])
        resetSearchFilter();
    // 2. One exclusive group; clicking the checked button keeps it checked.
    if (clicked)
    {
        for (_QPushButton *button : m_vCategoryButtons)
            button->setChecked(button == clicked);
    }
    // 3.
    setAllVisibleStates();
    // 4.
    if (!clicked)
        return;
    // 5.
    HDRPresetGroupBox *selected = selectedPresetGroupBox();
    if (!selected || !selected->m_bVisible)
        ActivateFirstPresetInCategory();
    else
        ensureSelectedVisible();
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // 1. Every tile is shown or hidden by the layout below.
    // 2. Without any checked button no tile passes.
    const bool all = !m_vCategoryButtons.isEmpty() && m_vCategoryButtons[0]->isChecked();
    const bool favourites = m_iFavouritesButtonIndex >= 0 && m_iFavouritesButtonIndex < m_vCategoryButtons.size() &&
                            m_vCategoryButtons[m_iFavouritesButtonIndex]->isChecked();
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        bool visible = false;
        if (!tile->m_bMissingEffect)
        {
            if (all)
                visible = true;
            else if (favourites)
                visible = IsFavouriteTile(tile);
            else
            {
                for (int i = 1; i < m_vCategoryButtons.size() && !visible; ++i)
                    visible = m_vCategoryButtons[i]->isChecked() && HasCategory(tile, m_vCategoryButtons[i]->m_strKey);
            }
        }
        tile->m_bVisible = visible;
    }
    // 3. The full name holds the translated category, so a category's
    // translation finds its presets too.
    const QString text = m_pSearchLineEdit ? m_pSearchLineEdit->text() : QString();
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        const CPostProcessing *preset = tile->m_pPostProcessing;
        if (!preset->GetFullDisplayName().contains(text, Qt::CaseInsensitive) &&
            !preset->GetSearchTag().contains(text, Qt::CaseInsensitive))
            tile->m_bVisible = false;
    }
    // 4.
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::ActivateFirstPresetInCategory()
{
    if (!m_bActivateFirstPreset || m_vPresetGroupBoxes.isEmpty())
        return;
    HDRPresetGroupBox *first = nullptr;
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        if (tile->m_bVisible)
        {
            first = tile;
            break;
        }
    }
    if (!first)
        return;
    resetCalculatedStates();
    resetLabelHighlights();
    first->setHighlighted(true);
    emit updatePostProcessing(first->m_pPostProcessing, first);
    ensureSelectedVisible();
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // 1. Items 0 and 1 both stand for the empty text: a text of the user's
    // own, and no search.
    m_lSearchTags = QStringList{QString(), QString()};
    m_pFilterTagComboBox->clear();
    m_pFilterTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pFilterTagComboBox->addItem(tr("SearchTag leer"));
    // 2. Words are cut at anything that is no letter, digit or underscore in
    // any script, so "Wärme" stays one word.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QIcon tagIcon = QIcon::fromTheme(QStringLiteral("AddonItem"));
    const QIcon wordIcon = QIcon::fromTheme(QStringLiteral("AddonItemPart"));
    for (const HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        const QString tag = tile->m_pPostProcessing->GetSearchTag();
        if (tag.isEmpty())
            continue;
        if (!m_lSearchTags.contains(tag))
        {
            m_lSearchTags.append(tag);
            m_pFilterTagComboBox->addItem(tagIcon, tag);
        }
        for (const QString &word : tag.split(separators, Qt::SkipEmptyParts))
        {
            if (m_lSearchTags.contains(word))
                continue;
            m_lSearchTags.append(word);
            m_pFilterTagComboBox->addItem(wordIcon, word);
        }
    }
    // 3.
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    m_pFilterTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // The search line's change signal filters the tiles.
    if (index >= 0 && index < m_lSearchTags.size())
        m_pSearchLineEdit->setText(m_lSearchTags[index]);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // 1. A search runs over all presets; switching there selects nothing
    // new, so the highlighted tile stays when it still matches.
    if (!m_vCategoryButtons[0]->isChecked() && !text.isEmpty())
    {
        m_bActivateFirstPreset = false;
        m_vCategoryButtons[0]->click();
        m_bActivateFirstPreset = true;
    }
    // 2.
    {
        const QSignalBlocker blocker(m_pFilterTagComboBox);
        int item = 1;
        if (!text.isEmpty())
        {
            const int found = m_lSearchTags.indexOf(text, 2);
            item = found >= 2 ? found : 0;
        }
        m_pFilterTagComboBox->setCurrentIndex(item);
    }
    // 3.
    setAllVisibleStates();
}

void HDRPresetsDockWidget::resetSearchFilter()
{
    // Only the dock's own reaction is held back: the line's clear button
    // must still follow its text.
    disconnect(m_pSearchLineEdit, SIGNAL(textChanged(QString)), this, SLOT(updateSearchFilterList()));
    m_pSearchLineEdit->clear();
    connect(m_pSearchLineEdit, SIGNAL(textChanged(QString)), this, SLOT(updateSearchFilterList()));
    const QSignalBlocker blocker(m_pFilterTagComboBox);
    m_pFilterTagComboBox->setCurrentIndex(1);
}
