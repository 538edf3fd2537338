// The base of the main window's side docks: fixed width by desktop class,
// movable and floatable but not closable, contents scrolling vertically,
// and a title that can be highlighted, which also hands the dock's
// information text to the information dock.
#pragma once

#include <QDockWidget>
#include <QPointer>

class QScrollArea;
class QVBoxLayout;

// The desktop width class of the docks: 60 below 2560 pixels, 140 below
// 3840, else 250. Docks are this plus 282 pixels wide; the picture labels
// inside them grow with it.
int DockWidthClass();

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // Plain title, or ">> title <<" with the information text handed to the
    // information dock.
    void setTitleHighlighted(bool highlighted);

    // Fills in the dock's information text (HTML); a dock without one leaves
    // `text` unchanged.
    virtual void infoText(QString &text) = 0;

protected:
    QString m_strTitle;
    // Holds the dock's sections; scrolled by the scroll area.
    QWidget *m_pContentWidget = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    // Derived docks add their sections here.
    QVBoxLayout *m_pContentLayout = nullptr;
    // Not installed: a dock with a title-bar widget of its own installs it
    // there.
    QPointer<QVBoxLayout> m_pTitleBarLayout;
};
