// The main window's two tool bars share the top row while they fit side by
// side. Where the window is too narrow for both (the first start on a
// 1920 x 1080 desktop is 1536 pixels wide), the second goes to a row of its
// own: squeezed into one row, the bar would hide its last tools behind its
// extension button, and a tool shown by a toggle would seem not to appear.
#pragma once

#include <QObject>

class QMainWindow;
class QToolBar;

class CToolBarRows : public QObject
{
public:
    // Watches `window` and both bars; made once, with the bars.
    CToolBarRows(QMainWindow *window, QToolBar *first, QToolBar *second);

    // The break before `second` set exactly when both bars are shown in the
    // top area and their full widths exceed the window's.
    void Update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Several changes in one pass of the event loop (a bar refilled action
    // by action) are answered once, after they have all been made.
    void Schedule();

    QMainWindow *m_pWindow = nullptr;
    QToolBar *m_pFirst = nullptr;
    QToolBar *m_pSecond = nullptr;
    bool m_bScheduled = false;
};
