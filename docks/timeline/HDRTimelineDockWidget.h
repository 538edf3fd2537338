// The undo timeline: one entry per undo point of the settings folder, oldest
// on the left, each with the undo point's thumbnail, its note as the box
// title and buttons to load it, edit its note and delete it. The title tells
// how many undo points there are, the disk space they take and the space
// left. The dock also owns the rule that keeps the undo points within the
// user's limits. What it asks of the main window goes through IDockHost;
// the main window reaches it through ILayoutDock.
#pragma once

#include "mainwindow/LayoutHooks.h"

#include <QDockWidget>
#include <QString>
#include <QVector>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QScrollArea;

namespace GUI
{
class CPushButton;
}

class HDRTimelineDockWidget : public QDockWidget, public ILayoutDock
{
    Q_OBJECT

public:
    HDRTimelineDockWidget(const QString &title, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRTimelineDockWidget() override;

    // ILayoutDock: the entries and the undo-point folders.
    void AddEntry(const uint16_t *thumbnail, int index, const QString &note, bool updateTitle) override;
    void Clear() override;
    void ClearHighlights() override;
    void HighlightEntry(int index) override;
    void RemoveUndoPoint(int index) override;
    int CountUndoPointsToRemove(int maxCount, double minFreeGB) override;
    void RemoveOldUndoPoints(int maxCount, double minFreeGB, int expectedCount) override;
    int EntryCount() override { return int(m_vecLabels.size()); }
    void UpdateTitle() override;
    void AdjustFloatingSize(bool adjust) override;
    void SetLoadingUndoPoint(bool loading) override { m_bLoadingUndoPoint = loading; }
    int LastIndex() override { return m_iLastIndex; }
    void SetLastIndex(int index) override { m_iLastIndex = index; }

    // The bytes of undo points 0 to m_iLastIndex in GB; negative while the
    // dock is empty.
    double UsedSpaceGB() const;
    // The rich-text tooltip of entry `index`: the note as a heading over the
    // undo point's picture ("undo.png", else "undo.jpg"), both escaped.
    QString EntryToolTip(int index, const QString &note) const;
    // Every tooltip rebuilt for the folder its entry now has.
    void UpdateToolTips();
    // The box title of a note: at most 25 characters, longer ones cut to 22
    // and "...".
    static QString NoteTitle(const QString &note);
    // The dock's widget, scrolling the entries sideways.
    QScrollArea *scrollArea() const { return m_pScrollArea; }

    QString m_sTitle;
    int m_iLastIndex = -1;
    bool m_bLoadingUndoPoint = false;
    // One element per entry in each list, entry i being undo point i. Read
    // by tests; changed only by the dock.
    QVector<HDRExposureLabel *> m_vecLabels;
    QVector<QString> m_vecNotes;
    QVector<GUI::CPushButton *> m_vecLoadButtons;
    QVector<GUI::CPushButton *> m_vecNoteButtons;
    QVector<GUI::CPushButton *> m_vecDeleteButtons;
    QVector<QGroupBox *> m_vecGroupBoxes;
    QVector<QString> m_vecToolTips;

signals:
    void SigClosed();

public slots:
    // The sending thumbnail's picture, enlarged, over the main window.
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    // Not connected: thumbnails ignore presses. A click would highlight only
    // its thumbnail; a double click would also load it like the load button.
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Only entry `index` highlighted (none for -1).
    void HighlightOnly(int index);
    // Saves an undo point first when the shown state changed more than
    // `threshold` times, then loads entry `index`.
    void LoadEntry(int index, int threshold);
    // The lists agree with each other and with the folder numbering.
    void CheckEntryLists() const;

    QHBoxLayout *m_pEntryLayout = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pEntryWidget = nullptr;
    // Keeps the newest entry in view from an AddEntry until the user scrolls.
    bool m_bFollowNewest = false;
};
