// The two small widgets of the HDR operator dock: its operator list, whose
// context menu offers "zurücksetzen" on an entry, and the label that shows
// the de-ghosting gradient (the dock renders it at each paint).
#pragma once

#include <QLabel>
#include <QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidgetWithContextMenu(QWidget *parent = nullptr);
    ~_QListWidgetWithContextMenu() override;

signals:
    // The reset action was chosen on `item`'s menu.
    void itemContextResetClicked(QListWidgetItem *item);

protected:
    // A menu only over an entry; the event then goes on to the list.
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void contextClick();

private:
    QAction *m_pContextResetAction = nullptr;
    // The entry under the latest menu request (not owned; null over empty
    // space and before the first request).
    QListWidgetItem *m_pContextItem = nullptr;
};

class gradientQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit gradientQLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~gradientQLabel() override;

protected:
    // The dock renders the current gradient first, then the label paints.
    void paintEvent(QPaintEvent *event) override;
};
