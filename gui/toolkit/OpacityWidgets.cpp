/*
 * Draws the label and group box through a painter set to their stored opacity, and applies style
 * sheets on show, before the base class handles the event.
 */
#include "gui/toolkit/OpacityWidgets.h"

#include "gui/toolkit/DrawingHelpers.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI
{
COpacityLabel::COpacityLabel(const QString &text, QWidget *parent) : COpacityBase<QLabel>(parent)
{
    setText(text);
}

void COpacityLabel::SetOwnStyleSheet(const QString &styleSheet) { m_strOwnStyleSheet = styleSheet; }

void COpacityLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    const QRect area = contentsRect();
    // QRect::right() is left + width - 1, so the 1 restores the full size: left 0 and right 99
    // give a width of 100.
    const QRectF areaF(area.left(), area.top(), area.right() - area.left() + 1, area.bottom() - area.top() + 1);
    // Default option: left and top aligned, wrapped at words.
    painter.drawText(areaF, text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent *event)
{
    if (!m_strOwnStyleSheet.isEmpty() && m_strOwnStyleSheet != styleSheet())
        setStyleSheet(m_strOwnStyleSheet);
    QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget *parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    // The children are widgets with painters of their own, so this opacity does not reach them.
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

CLine::CLine(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    // The #CLine selector in showEvent matches this name; with another name the colours would not
    // apply.
    setObjectName(QStringLiteral("CLine"));
}

void CLine::showEvent(QShowEvent *event)
{
    SetThemedStyleSheet(this, QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"),
                        "GUI::CLine::showEvent");
    QFrame::showEvent(event);
}
} // namespace GUI
