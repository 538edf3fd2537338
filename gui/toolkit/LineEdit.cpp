/*
 * Runs a text field with an optional icon and clear button laid over it, and decides which ends of
 * an edit count as finished. The height drives the decorations' size and the text padding, renewed
 * at every resize and show. The focus handlers keep a flag that OnEditingFinished reads to tell a
 * key press from a lost focus, while event() adds the Tab case itself. The clear button follows
 * the text through textChanged.
 */
#include "gui/toolkit/LineEdit.h"

#include "gui/toolkit/NumericHelpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <cstdio>

namespace
{
void Log(const char *line) { std::printf("%s\n", line); }
} // namespace

namespace GUI
{
CLineEdit::CLineEdit(int options, const QString &iconName, QWidget *parent)
    : QLineEdit(parent), m_iOptions(options), m_strIconName(iconName)
{
    setFixedHeight(ScaleToScreen(24, 1.0f));
    CreateDecorations();
    // Direct, so the slot runs inside the QLineEdit code that emits, while
    // the focus-lost flag still describes why it emits.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::CreateDecorations()
{
    const bool withClear = (m_iOptions & eCLEAR_BUTTON) != 0;
    // A plain field gets no layout, and both decoration pointers stay null.
    if (m_strIconName.isEmpty() && !withClear)
        return;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_strIconName.isEmpty())
    {
        layout->setSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName, QIcon()).pixmap(20, 20, QIcon::Normal, QIcon::Off));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (withClear)
    {
        m_pClearButton = new QToolButton(this);
        m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
        m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear"), QIcon()));
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip(QStringLiteral("<H4><p>") +
                                   QCoreApplication::translate("GUI::CLineEdit", "tooltip LineEdit Clear Button") +
                                   QStringLiteral("</p></H4><p></p>"));
        // The field starts empty, so the button starts hidden; textChanged brings it up with the
        // first character.
        m_pClearButton->setEnabled(false);
        m_pClearButton->hide();
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        // Connected just where the button exists, which is why OnUpdateClearBtn uses
        // m_pClearButton without a null test.
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn);
        // Replaces the 4 set for the icon: with both decorations the spacing is 2.
        layout->setSpacing(2);
    }
}

// Derives everything from the field's height: at 24 the decorations become 22 by 22, with 30
// pixels of padding on the left and 26 on the right.
void CLineEdit::UpdatePadding()
{
    const int h = rect().height();
    const int side = h - 2;
    QString left;
    QString right;
    if (!m_strIconName.isEmpty() && m_pIconLabel)
    {
        left = QStringLiteral("padding-left: %1px;").arg(h + 6);
        if (m_pIconLabel->size() != QSize(side, side))
            m_pIconLabel->setFixedSize(side, side);
    }
    if ((m_iOptions & eCLEAR_BUTTON) && m_pClearButton)
    {
        right = QStringLiteral("padding-right: %1px;").arg(h + 2);
        if (m_pClearButton->size() != QSize(side, side))
            m_pClearButton->setFixedSize(side, side);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    const QString sheet = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped. On a
    // decorated field a sheet set from outside is replaced at the next resize or show.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool CLineEdit::event(QEvent *event)
{
    // The base goes first: on Return or Enter it emits editingFinished, and on Tab it moves the
    // focus, before the key is looked at here. Accepting the event afterwards also overrides an
    // ignore the base left on it.
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Tab moved the focus away, which suppressed the editingFinished of
        // that focus change: this is the finish the user asked for.
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept(); // never a dialog's default button
    }
    return handled;
}

void CLineEdit::focusInEvent(QFocusEvent *event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Set before the base call, because QLineEdit::focusOutEvent emits editingFinished and
    // OnEditingFinished reads the flag during that call.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent *event)
{
    Log("GUI::CLineEdit::resizeEvent()");
    // rect() already has the new size when the resize event arrives.
    UpdatePadding();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::showEvent(QShowEvent *event)
{
    Log("GUI::CLineEdit::showEvent()");
    UpdatePadding();
    QLineEdit::showEvent(event);
}

void CLineEdit::OnEditingFinished()
{
    // Return and Enter arrive with the focus still in the field, so they pass.
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    Log("GUI::CLineEdit::OnClearBtn()");
    // Emits textChanged, which hides the button through OnUpdateClearBtn; SigEditingFinished is
    // not sent for a clearing.
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString &text)
{
    const bool show = !text.isEmpty();
    m_pClearButton->setEnabled(show);
    m_pClearButton->setVisible(show);
}
} // namespace GUI
