// What the user does with an entry: hover, load, edit the note, delete.
#include "docks/timeline/HDRTimelineDockWidget.h"

#include "app/desktop/DesktopFunctions.h"
#include "docks/timeline/UndoSpaceRule.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/PlainIni.h"

#include <QGroupBox>
#include <QSettings>
#include <QToolTip>

namespace
{
// The entry of the widget that sent the running slot; -1 when none.
template <typename T> int EntryOf(const QVector<T *> &widgets, QObject *sender)
{
    for (int i = 0; i < widgets.size(); ++i)
        if (widgets[i] == sender)
            return i;
    return -1;
}

// The load button saves the shown state first once it changed more than
// this often since the last undo point (saving one sets the count to 2);
// a double click on a thumbnail would save already above 2.
constexpr int kLoadButtonSaveThreshold = 3;
constexpr int kDoubleClickSaveThreshold = 2;
} // namespace

void HDRTimelineDockWidget::labelEntered()
{
    const int i = EntryOf(m_vecLabels, sender());
    if (i < 0)
        return;
    // Centred on the main window, in the size the undo pictures are
    // written in: a third of the screen's width at 4:3.
    const QRect window = IDockHost::Get().mainWindowGeometry();
    const int w = IDesktopScreen::Get().Geometry().width() / 3;
    const int h = w * 3 / 4;
    const QPoint at(window.left() + window.width() / 2 - (w + 20) / 2,
                    window.top() + window.height() / 2 - (h + 30) / 2);
    QToolTip::showText(at, m_vecToolTips[i], m_vecLabels[i]);
}

// The tooltip goes by itself.
void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::LoadEntry(int index, int threshold)
{
    IDockHost &host = IDockHost::Get();
    // The shown state would be lost otherwise; the new undo point becomes
    // the newest entry, so `index` still names the same one.
    if (host.changeCount() > threshold)
        host.SaveUndoPoint();
    // The project reset inside the load clears the dock: the entries stay.
    m_bLoadingUndoPoint = true;
    host.loadUndoLevel(index);
    HighlightOnly(index);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int i = EntryOf(m_vecLoadButtons, sender());
    if (i >= 0)
        LoadEntry(i, kLoadButtonSaveThreshold);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int i = EntryOf(m_vecNoteButtons, sender());
    if (i < 0 || i >= m_vecGroupBoxes.size() || !m_vecGroupBoxes[i])
        return;
    const QString note = GUI::CInputDialog::GetText(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"),
                                                    m_vecNotes[i], tr("OK"), tr("Abbrechen"));
    if (note.isNull())
        return;
    QSettings ini(UndoPointFolder(IDockHost::Get().settingsFolder(), i) + QStringLiteral("/datetime.ini"),
                  platform::PlainIniEditFormat());
    ini.setValue(QStringLiteral("datetime"), note);
    ini.sync();
    m_vecGroupBoxes[i]->setTitle(NoteTitle(note));
    // A project keeps its undo points with their notes.
    const bool changed = note != m_vecNotes[i];
    m_vecNotes[i] = note;
    UpdateToolTips();
    if (changed)
        IDockHost::Get().MarkProjectModified();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int i = EntryOf(m_vecDeleteButtons, sender());
    if (i < 0)
        return;
    // Asked only while the options' security queries are switched on.
    if (!GUI::SecurityQuery(this, tr("Löschen eines Undo-Punktes"),
                            tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveUndoPoint(i);
    // A project keeps its undo points: one fewer is a change to save.
    IDockHost::Get().MarkProjectModified();
}

void HDRTimelineDockWidget::labelClicked()
{
    const int i = EntryOf(m_vecLabels, sender());
    if (i >= 0)
        HighlightOnly(i);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    const int i = EntryOf(m_vecLabels, sender());
    if (i < 0)
        return;
    HighlightOnly(i);
    LoadEntry(i, kDoubleClickSaveThreshold);
}
