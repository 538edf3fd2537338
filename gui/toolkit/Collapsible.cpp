/*
 * Builds a group box with a clickable header and folds the content registered with it. A press on
 * the header travels through clicked() and collapseClicked() to setExpanded, which setCollapsible
 * uses too, so visibility, margins, arrow and the collapse() signal change in one place. Widgets
 * are hidden, while layouts, which have no visibility of their own, give up their margins;
 * m_Layouts and m_SavedMargins belong together by index. Registering content does not apply the
 * present state to it: that happens at the next setExpanded.
 */
#include "gui/toolkit/Collapsible.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Main layout margins: the bottom one shrinks while folded so the header
// sits close to the next section.
constexpr int kSideMargin = 11;
constexpr int kTopMargin = 2;
constexpr int kExpandedBottomMargin = 11;
constexpr int kCollapsedBottomMargin = 2;

// The 16-pixel arrow centred in its 22-pixel box leaves 3 pixels on each side.
constexpr int kArrowBox = 22;
constexpr int kArrowPixmap = 16;

// The title's hover colour marks whether the header reacts to a click.
const char *const kTitleSheetCollapsible = "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                           "QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
const char *const kTitleSheetFixed = "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                     "QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";

// Title width base * 9 / 10 + 200: 254, 326 or 425 pixels by desktop class.
int TitleWidth()
{
    const int screen = MP_UI_GetScreenWidth();
    // A width of exactly 2560 or 3840 already belongs to the larger class. Multiplying before
    // dividing matters in integers: 60 * 9 / 10 is 54, while 9 / 10 alone would be 0.
    const int base = screen >= 3840 ? 250 : screen >= 2560 ? 140 : 60;
    return base * 9 / 10 + 200;
}
} // namespace

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget *parent) : QWidget(parent) {}

HDRCollapsibleHeader::~HDRCollapsibleHeader() = default;

// The arrow and a plain-text title leave presses unhandled, so Qt passes them up to this parent
// and they count as header presses too.
void HDRCollapsibleHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget *parent) : QGroupBox(parent)
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kExpandedBottomMargin);

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pMainLayout->addWidget(m_pHeader);
    m_pHeader->setLayout(headerLayout);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    headerLayout->addWidget(m_pArrowLabel);
    m_pArrowLabel->setFixedSize(kArrowBox, kArrowBox);
    m_pArrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Needs the arrow label made just above; m_bExpanded starts as true, so the first icon is the
    // up arrow.
    refreshArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    headerLayout->addWidget(m_pTitleLabel);
    m_pTitleLabel->setFixedWidth(TitleWidth());
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTitleStyleSheet(true);
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::setTitle(const QString &text) { m_pTitleLabel->setText(text); }

// Call this after setToolTip: it moves the hint present at that moment, and a second call without
// a new hint would empty the title's.
void HDRCollapsible::moveToolTipToTitle()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::setChanged(bool changed)
{
    if (changed == m_bChanged)
        return;
    m_bChanged = changed;
    refreshArrow();
}

// The two flags are independent: a widget may be placed without folding, or fold without being
// placed here. Null is ignored, which lets setExpanded use the list unchecked.
void HDRCollapsible::addWidget(QWidget *widget, bool addToLayout, bool collapsible)
{
    if (!widget)
        return;
    if (addToLayout)
        m_pMainLayout->addWidget(widget, 0);
    if (collapsible)
        m_CollapsibleWidgets.append(widget);
}

void HDRCollapsible::addSpacer(int height, bool addToLayout, bool collapsible)
{
    auto *spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(QStringLiteral("background: transparent;")));
    addWidget(spacer, addToLayout, collapsible);
}

void HDRCollapsible::addCollapsibleWidget(QWidget *widget)
{
    if (widget)
        m_CollapsibleWidgets.append(widget);
}

void HDRCollapsible::addLayout(QLayout *layout, bool collapsible)
{
    if (!layout)
        return;
    m_pMainLayout->addLayout(layout, 0);
    if (collapsible)
    {
        m_Layouts.append(layout);
        // Taken at registration so that an unfold with no fold before it already has margins to
        // give back.
        m_SavedMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::setExpanded(bool expand)
{
    // 1. A section that may not fold keeps its state silently.
    if (!m_bCollapsible)
        return;
    // 2. The registered widgets follow the state.
    for (QWidget *widget : m_CollapsibleWidgets)
        widget->setVisible(expand);
    // 3. The registered layouts get their margins back, or give them up.
    // Folding an already folded section keeps the saved margins: they would
    // otherwise be overwritten with the zeros set by the first fold.
    const bool wasExpanded = m_bExpanded;
    for (qsizetype i = 0; i < m_Layouts.size(); ++i)
    {
        if (expand)
        {
            m_Layouts[i]->setContentsMargins(m_SavedMargins[i]);
        }
        else
        {
            // Reading the margins at the moment of folding picks up changes made while unfolded.
            // With margins of 9, the first fold saves 9 and sets 0, a second fold leaves the 9
            // alone, and unfolding restores it.
            if (wasExpanded)
                m_SavedMargins[i] = m_Layouts[i]->contentsMargins();
            m_Layouts[i]->setContentsMargins(0, 0, 0, 0);
        }
    }
    // 4. and 5. The arrow and the main margins show the state.
    m_bExpanded = expand;
    // Must follow the assignment to m_bExpanded, from which arrowIconName picks the icon.
    refreshArrow();
    m_pMainLayout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin,
                                      expand ? kExpandedBottomMargin : kCollapsedBottomMargin);
    // 6. Owners re-lay out on every call, changed or not.
    emit collapse();
}

void HDRCollapsible::setCollapsible(bool allow)
{
    // Beyond saving work, this protects the remembered state: forbidding twice would otherwise
    // store the forced unfolded state over the real one.
    if (allow == m_bCollapsible)
        return;
    if (!allow)
    {
        // The order counts: the state is saved before setExpanded overwrites it, and the flag
        // drops last because setExpanded returns at once when it is false. A folded section thus
        // stores false, unfolds, and folds again when allowed.
        m_bSavedExpanded = m_bExpanded;
        setExpanded(true);
        m_bCollapsible = false;
    }
    else
    {
        // Here the flag comes first, for the same reason: setExpanded would otherwise ignore the
        // restored state.
        m_bCollapsible = true;
        setExpanded(m_bSavedExpanded);
    }
    m_pArrowLabel->setVisible(allow);
    setTitleStyleSheet(allow);
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible)
        setExpanded(!m_bExpanded);
}

// State and change mark combine into four names; a folded, changed section gives
// "CollapsableArrowDown_Changed".
QString HDRCollapsible::arrowIconName() const
{
    QString name = m_bExpanded ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bChanged)
        name += QStringLiteral("_Changed");
    return name;
}

// A theme without the icon yields an empty pixmap, so the label keeps its place but shows no
// arrow.
void HDRCollapsible::refreshArrow()
{
    const QIcon icon = QIcon::fromTheme(arrowIconName(), QIcon());
    m_pArrowLabel->setPixmap(icon.pixmap(kArrowPixmap, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::setTitleStyleSheet(bool collapsible)
{
    const char *sheet = collapsible ? kTitleSheetCollapsible : kTitleSheetFixed;
    m_pTitleLabel->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(QString::fromLatin1(sheet)));
}
