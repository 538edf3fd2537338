// The frame at the bottom of the painter window's right-hand column with the
// window's close button. The window enables it only while it may close.
#pragma once

#include "gui/toolkit/SectionFrames.h"

class QPushButton;

class CSePa_PageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // `window` receives OnClose() from the button and outlives the frame.
    explicit CSePa_PageControls(QObject *window, QWidget *parent = nullptr);

    // The frame's width on a desktop `screenWidth` pixels wide: wider screens
    // get a wider column.
    static int WidthForScreen(int screenWidth);

    QPushButton *CloseButton() const { return m_pCloseButton; }

private:
    QObject *m_pWindow = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};
