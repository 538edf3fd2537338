/*
 * Keeps a push button's icon, text spacing, tool tips and hover signals in step with its state,
 * and adds two helpers for buttons in general. The constructors share Init(); after that event()
 * drives the button, acting on a Qt event first and then, unless it is finished there, passing it
 * to QPushButton. Icon and text are put right at every show and change of the enabled state. The
 * subclasses replace one handler each, for the menu request and for painting.
 */
#include "gui/toolkit/PushButtons.h"

#include "gui/toolkit/MainWindowServices.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdio>

namespace GUI
{
CPushButton::CPushButton(QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    Init();
}

CPushButton::CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(text, parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    Init();
}

CPushButton::CPushButton(const QIcon &icon, const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(icon, text, parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    Init();
}

CPushButton::~CPushButton() = default;

void CPushButton::Init()
{
    setDefault(false);
    // Qt turns auto-default on by itself for a button inside a dialog, so it has to be switched
    // off explicitly.
    setAutoDefault(false);
    // Hover events arrive only with this attribute; the enter and leave
    // signals depend on them whatever the style.
    setAttribute(Qt::WA_Hover);
}

void CPushButton::SetIcons(const QIcon &normal, const QIcon &disabled)
{
    m_NormalIcon = normal;
    m_DisabledIcon = disabled;
    // An owner that marks its pictures with an index has to call SetIndex() after this, not
    // before.
    m_iIndex = kNoIndex;
    // A button built but not yet shown already carries its picture, so
    // nothing that reads it (a tool tip walk, a screenshot) meets a blank.
    UpdateIcon();
}

void CPushButton::SetBorderVisible(bool visible)
{
    QString sheet;
    // The colour is read here, so a later SetBorderColor() shows only after the next call. The
    // result replaces the button's whole own sheet, and hiding the border empties it.
    if (visible)
        sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }")
                    .replace(QLatin1String("COLOR_TAG"), m_BorderColor.name(QColor::HexRgb));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool CPushButton::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::Show:
    case QEvent::EnabledChange:
        // The icon comes first because AdjustText() leaves a button without an icon alone.
        UpdateIcon();
        AdjustText();
        break;
    case QEvent::Wheel:
        if (m_bWheelWhileDisabled && !isEnabled())
        {
            // QWidget drops input events of a disabled widget; hand the wheel
            // to the handler directly. The base handler ignores it, so it
            // still reaches the parent.
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bTooltipsEnabled)
        {
            QToolTip::hideText();
            event->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CPushButton::UpdateIcon()
{
    // Without a normal icon from SetIcons(), one given to the constructor or to setIcon() stays.
    if (m_NormalIcon.isNull())
        return;
    if (m_DisabledIcon.isNull() || isEnabled())
        setIcon(m_NormalIcon);
    else
        setIcon(m_DisabledIcon);
}

void CPushButton::AdjustText()
{
    const QString current = text();
    if (!m_bAdjustText || current.isEmpty() || icon().isNull())
        return;
    // This keeps repeated shows from adding more blanks: "Open" gets its two blanks once, and the
    // next pass returns here. Text with a single leading blank is trimmed first, so it also ends
    // up with exactly two.
    if (current.startsWith(m_strTextPrefix, Qt::CaseSensitive))
        return;
    std::printf("GUI::CPushButton::AdjustText -> Leading spaces added.\r\n");
    setText(m_strTextPrefix + current.trimmed());
}

CContextMenuPushButton::CContextMenuPushButton(QWidget *parent) : CPushButton(parent, false) {}

CContextMenuPushButton::~CContextMenuPushButton() = default;

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (isEnabled() && m_iMenuId != -1 && (!m_bMenuOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iMenuId, event->globalPos());
    // The base ignores the event, so a parent may still react.
    QWidget::contextMenuEvent(event);
}

COpacityPushButton::COpacityPushButton(QWidget *parent) : COpacityBase<CPushButton>(parent, false) {}

COpacityPushButton::~COpacityPushButton() = default;

void COpacityPushButton::paintEvent(QPaintEvent *)
{
    // The base painting is not called; it would draw the button a second time at full opacity.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
} // namespace GUI

void SetCheckedSilent(QAbstractButton *button, bool checked, bool block)
{
    if (!button)
        return;
    button->blockSignals(block);
    button->setChecked(checked);
    button->blockSignals(false);
}

void ApplyHeadlineButtonStyle(QAbstractButton *button)
{
    if (!button)
        return;
    // Checkability is read at this moment, so setCheckable() has to come before the call.
    if (button->isCheckable())
        MainWindowServices::Get().SetGreenColoredButtonStyle(button);
    else
        MainWindowServices::Get().SetGreenGradientButtonStyle(button);
}
