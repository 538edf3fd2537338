// The preset combiner: a new user preset made of the operators of preset A
// followed by those of preset B, named "A + B". Both sources and the result
// are shown as pictures on the current image. While the window is open the
// current stacks of A and B (unsaved edits included) and the combination
// live in files of the settings folder; closing removes them, except the
// combination once the user confirmed it, which the dock then shows as a new
// tile. The main window makes one window and runs it modally.
#pragma once

#include "gui/toolkit/InfoDialog.h"

#include <QString>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QShowEvent;
class QTabWidget;

namespace GUI
{
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *dock);

    HDRPresetsDockWidget *m_pDock = nullptr; // not owned
    QPushButton *m_pCombineButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    GUI::CComboBox *m_pPresetAComboBox = nullptr;
    GUI::CComboBox *m_pPresetBComboBox = nullptr;
    HDRPresetGroupBox *m_pPresetAGroupBox = nullptr;
    HDRPresetGroupBox *m_pPresetBGroupBox = nullptr;
    HDRPresetGroupBox *m_pResultGroupBox = nullptr;
    // The next free user preset file, taken at each showing.
    QString m_strResultPath;
    // The user confirmed the combination during the current showing.
    bool m_bConfirmed = false;
    // The chosen presets hold more operators together than one preset may:
    // there is no result to confirm.
    bool m_bTooManyOperators = false;

    // The files that hold the current stacks of A and B while the window is
    // open.
    static QString TempPathA();
    static QString TempPathB();

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillPresetLists();
    // Tells the user that the two presets together hold more operators than
    // a preset may.
    void ShowTooManyOperators(int operators);
    // The dock's tile whose index `list` holds with its current entry; an
    // empty list reads as the first tile. Null when the dock has no tiles.
    HDRPresetGroupBox *ChosenTile(const GUI::CComboBox *list) const;
    void ShowInfoText();

    // The information dock's text before the window took it over.
    QString m_strRememberedInfoText;
};
