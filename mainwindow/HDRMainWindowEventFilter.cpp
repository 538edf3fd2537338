// The main window's filter on the application object: it sees every event
// of the program before the application's own busy filter does.
#include "mainwindow/HDRMainWindow.h"

#include "app/application/BusyInput.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/Options.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

#include <iostream>

bool HDRMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    // 1.
    case QEvent::ToolTip:
        if (!IOptions::Get().Bool(QStringLiteral("ToolTips/enabled")))
            return true;
        break;
    // 2. A plain combo box would change its value under a wheel turned to
    // scroll the page; the toolkit's combo boxes apply the focus rule
    // themselves (WheelFocus.h).
    case QEvent::Wheel:
        if (qobject_cast<QComboBox *>(watched) && !qobject_cast<GUI::CComboBox *>(watched))
        {
            if (MP_UI_GetDebugLevel() > 0)
                std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    // 3. While a computation runs, Escape is the application's: it stops the
    // computation, and the interface stays as it is.
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !IsApplicationBusy() &&
            showFullscreenAct && showFullscreenAct->isChecked())
        {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    // 4.
    return QMainWindow::eventFilter(watched, event);
}
