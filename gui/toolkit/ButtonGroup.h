// Checkable buttons with integer ids, at most one of them checked, reporting
// the chosen id (the selective painter's tool buttons). Unlike QButtonGroup it
// may allow the user to uncheck the last button, and it sets the states
// without the buttons' own signals.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;

namespace GUI
{
class CButtonGroup : public QObject
{
    Q_OBJECT

public:
    // `allowNone`: clicking the checked button unchecks it and reports -1.
    explicit CButtonGroup(bool allowNone, QObject *parent = nullptr);
    ~CButtonGroup() override;

    // Ignored for a null button, a negative id, or a button or id already
    // in the group. The buttons are not owned; making them checkable is the
    // owner's task.
    void AddButton(QAbstractButton *button, int id);
    // Checks only the button of `id` (none for an id not in the group, such
    // as -1), without the buttons' signals; announces the id unless silent.
    void SelectButton(int id, bool silent);
    void SetEnabled(bool enabled);

signals:
    // The chosen id; -1 when the user unchecked the last checked button.
    void SigButtonPressed(int id);

private slots:
    void OnButtonClicked();

private:
    void CheckOnly(int id);

    struct SEntry
    {
        // Cleared by Qt when the owner deletes the button first.
        QPointer<QAbstractButton> button;
        int id;
    };
    bool m_bAllowNone;
    std::vector<SEntry> m_Entries;
};
} // namespace GUI
