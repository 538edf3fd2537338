#include "selectivepainter/SePa_TypeControlStack.h"

#include "gui/style/StyleResolver.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "selectivepainter/SePa_MaskDescription.h"

#include <QEnterEvent>
#include <QLayout>
#include <QVBoxLayout>

namespace
{
// How much darker than the box a page is (QColor::darker's factor).
constexpr int kSePaStackPageDarker = 115;

constexpr char kSePaStackPageSheet[] =
    "#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #ColorStart, stop: 1 #ColorEnd); }";

QString SePaStackHex(const QColor &color) { return ColorToHexString(color.red(), color.green(), color.blue(), 1.0f); }

// The top of `widget` in `box`'s coordinates, also when the box is not one
// of its parents.
int SePaStackTopIn(const QWidget *widget, const QWidget *box)
{
    if (box->isAncestorOf(widget))
        return widget->mapTo(box, QPoint(0, 0)).y();
    return widget->mapToGlobal(QPoint(0, 0)).y() - box->mapToGlobal(QPoint(0, 0)).y();
}
} // namespace

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QWidget *box, QWidget *parent)
    : QWidget(parent), m_pBox(box)
{
    setObjectName(QStringLiteral("TypeControl"));
}

void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground()
{
    if (!m_pBox)
        return;
    // adjustSize lays the box out before it resizes it, and a hidden box
    // is laid out again only when shown: the pages would be measured at the
    // old size.
    m_pBox->adjustSize();
    if (QLayout *layout = m_pBox->layout(); layout && !m_pBox->isVisible())
    {
        layout->invalidate();
        layout->activate();
    }
    const int boxHeight = m_pBox->height();
    if (boxHeight <= 0)
        return;
    const int y = SePaStackTopIn(this, m_pBox);
    const float t0 = float(y) / float(boxHeight);
    const float t1 = float(y + height()) / float(boxHeight);

    // The box runs from its lighter colour at the top to its own colour at
    // the bottom; the page takes the slice behind it.
    QColor top;
    QColor bottom;
    if (!GetStyleColor(QStringLiteral("STYLE_BOXCOLOR+1"), top) || !GetStyleColor(QStringLiteral("STYLE_BOXCOLOR"), bottom))
        return;
    const QColor start = LerpColor(top, bottom, t0).darker(kSePaStackPageDarker);
    const QColor end = LerpColor(top, bottom, t1).darker(kSePaStackPageDarker);
    QString sheet = QString::fromLatin1(kSePaStackPageSheet);
    sheet.replace(QStringLiteral("ColorStart"), SePaStackHex(start), Qt::CaseSensitive);
    sheet.replace(QStringLiteral("ColorEnd"), SePaStackHex(end), Qt::CaseSensitive);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent *event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent *event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget *parent) : QStackedWidget(parent)
{
    auto *empty = new CNestedTypeControl(nullptr, this);
    empty->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(empty);
}

void CSePa_TypeControlStack::ShowPage(bool bActive)
{
    const int index = bActive ? m_iCurrentFamily + 1 : 0;
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    // The stack's size hint takes the largest page that is not ignored
    // vertically: ignoring every hidden page lets it shrink to the shown one.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == currentIndex() ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent *event)
{
    if (m_iCurrentFamily == CSePa_MaskDescription::e3D)
        emit SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent *event)
{
    if (m_iCurrentFamily == CSePa_MaskDescription::e3D)
        emit SigLeave();
    QStackedWidget::leaveEvent(event);
}
