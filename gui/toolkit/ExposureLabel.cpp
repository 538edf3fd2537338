#include "gui/toolkit/ExposureLabel.h"

#include "gui/toolkit/DockWidget.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QEnterEvent>
#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    // Half the dock's extra width, so that two pictures and their gap fill
    // the dock at every desktop class; 4:3 above a fixed caption height.
    const int half = DockWidthClass() / 2;
    setFixedSize(half + 104, half * 3 / 4 + 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QString HDRExposureLabel::HighlightStyle(bool highlighted, int borderWidth)
{
    if (highlighted)
        return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                              "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
            .arg(borderWidth + 2);
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                          "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
        .arg(1);
}

void HDRExposureLabel::UpdateHighlightStyle(bool highlighted)
{
    // Setting a style sheet re-polishes the label even when it is the same
    // text; a dock resets the highlight of hundreds of tiles at every click.
    const QString sheet = MainWindowServices::Get().ReplaceStyleTokens(HighlightStyle(highlighted, m_iBorderWidth));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void HDRExposureLabel::SetHighlighted(bool highlighted)
{
    if (!m_bHighlightingEnabled)
        return;
    UpdateHighlightStyle(highlighted);
    m_bHighlighted = highlighted;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_bClicksDisabled)
        return;
    const bool before = m_bHighlighted;
    // Receivers of clicked() may reset every highlight (the exposure dock
    // does); the label's own change comes after them, from the state it had
    // before the press.
    emit clicked();
    const bool after = before && m_bSticky ? before : !before;
    if (m_bHighlightingEnabled)
    {
        UpdateHighlightStyle(after);
        m_bHighlighted = after;
    }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent *event)
{
    emit left();
    QLabel::leaveEvent(event);
}
