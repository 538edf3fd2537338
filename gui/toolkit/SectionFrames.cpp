/*
 * Gives a scroll area and two frames their looks through style sheets. The themed ones request
 * their sheet in showEvent() and only then let the base class handle the event; the global frame
 * sets nothing but its object name.
 */
#include "gui/toolkit/SectionFrames.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QStyle>
#include <QStyleOption>

namespace GUI
{
CScrollArea::CScrollArea(QWidget *parent, bool styledBorder) : QScrollArea(parent), m_bStyledBorder(styledBorder) {}

void CScrollArea::showEvent(QShowEvent *event)
{
    if (m_bStyledBorder)
    {
        RunGuarded("GUI::CScrollArea::showEvent", [this] {
            setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
                QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
        });
    }
    QScrollArea::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QStyleOption option;
    option.initFrom(this);
    setFrameRect(QStyle::visualRect(option.direction, rect(), rect()));
    // The sheet set in showEvent() selects by this name, so the two must change together; children
    // with other names do not match it and get no border from it.
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent *event)
{
    SetThemedStyleSheet(this, QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"),
                        "GUI::CLocalSectionFrame::showEvent");
    QFrame::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}
} // namespace GUI
