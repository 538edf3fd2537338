/*
 * Keeps a list of buttons with their ids and makes them act as one choice. User clicks arrive in
 * OnButtonClicked and choices made by code in SelectButton; both set the button states through
 * CheckOnly before they emit the chosen id.
 */
#include "gui/toolkit/ButtonGroup.h"

#include "gui/toolkit/PushButtons.h"

#include <QAbstractButton>

#include <algorithm>
#include <iostream>

namespace GUI
{
CButtonGroup::CButtonGroup(bool allowNone, QObject *parent) : QObject(parent), m_bAllowNone(allowNone) {}

CButtonGroup::~CButtonGroup() = default;

void CButtonGroup::AddButton(QAbstractButton *button, int id)
{
    if (!button || id < 0)
        return;
    // Entries are not removed when their button is deleted, so the id of a deleted button stays
    // taken.
    const bool listed = std::any_of(m_Entries.begin(), m_Entries.end(), [&](const SEntry &entry)
                                    { return entry.button == button || entry.id == id; });
    if (listed)
        return;
    m_Entries.push_back({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::CheckOnly(int id)
{
    for (const SEntry &entry : m_Entries)
    {
        if (entry.button)
            SetCheckedSilent(entry.button, entry.id == id, true);
    }
}

void CButtonGroup::SelectButton(int id, bool silent)
{
    CheckOnly(id);
    // Emitted even if the id was already chosen or is not in the group.
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SEntry &entry : m_Entries)
    {
        if (entry.button)
            entry.button->setEnabled(enabled);
    }
}

void CButtonGroup::OnButtonClicked()
{
    auto *sender = qobject_cast<QAbstractButton *>(this->sender());
    // The test for a null sender matters: entries of deleted buttons hold null too and would
    // otherwise match it.
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [&](const SEntry &entry) { return sender && entry.button == sender; });
    if (found == m_Entries.end())
        return;

    // The click has already toggled the button: checked now means chosen,
    // unchecked means the user clicked the one that was checked.
    const int id = sender->isChecked() ? found->id : -1;
    std::cout << "CButtonGroup::OnButtonClicked(): " << id << std::endl;
    if (!m_bAllowNone && id == -1)
    {
        std::cout << "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled." << std::endl;
        SetCheckedSilent(sender, true, true);
        return;
    }
    // Ids in the group are never negative, so -1 unchecks every button.
    CheckOnly(id);
    emit SigButtonPressed(id);
}
} // namespace GUI
