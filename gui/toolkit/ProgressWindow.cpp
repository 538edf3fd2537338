/*
 * Shows a running operation to the user: a percentage bar, a log that stays hidden until needed,
 * and a continue or cancel button. The constructor builds and places the window once; after that
 * the progress scope feeds it through queued signals, so its widgets are touched on the GUI thread
 * while reports may come from other threads. Code that shows or hides a part calls PlaceWindow
 * afterwards, because the window's size is fixed and follows its contents only there. Two
 * file-level rectangles outlive each window and let the next one open where the last was left.
 */
#include "gui/toolkit/ProgressWindow.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Where progress windows open during this run of the program: the first
// place one appeared, and the last place the user moved one to (invalid
// until then). Touched only on the GUI thread.
QRect g_FirstPosition(QPoint(-1, -1), QSize(-1, -1));
QRect g_RememberedPosition(QPoint(-1, -1), QSize(-1, -1));

// Chooses between two sets of pixel sizes. BuildLayout asks once, so a window keeps the set it was
// built with.
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The sheets below hold placeholders such as #STYLE_MAINCOLOR-2, which Qt's style sheet parser
// does not know, so each one has to pass through here before setStyleSheet.
QString Styled(const QString &sheet) { return MainWindowServices::Get().ReplaceStyleTokens(sheet); }

// The text is inserted as markup, so a caller with characters such as < or & would have to escape
// them first.
QString RichToolTip(const QString &text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

const char *const kWindowSheet = "QWidget { background-color: #STYLE_BACKGROUND; }";
const char *const kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";
// BuildLayout searches this sheet for the exact words "font: bold 11px" to enlarge the font on
// large screens. If they are changed here only, that replacement silently finds nothing.
const char *const kBarSheet =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";
// Among rules of equal specificity the last one wins, so :pressed has to stay behind :hover and
// :checked: a button being pressed is under the mouse as well.
const char *const kButtonSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";
} // namespace

// Leaves the window hidden; the scope shows it by signal once its delay is over. Flags and
// modality are set before that, since a change of modality has no effect on a window already
// visible.
HDRProgressWindow::HDRProgressWindow(const QString &baseTitle, QWidget *parent) : QWidget(parent)
{
    // CustomizeWindowHint drops the default title bar buttons, so only the title remains and no
    // close button is offered.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    m_strBaseTitle = baseTitle;
    setWindowTitle(baseTitle);
    setStyleSheet(Styled(QString::fromLatin1(kWindowSheet)));
    BuildLayout();
}

HDRProgressWindow::~HDRProgressWindow() = default;

// Creates all parts at once and hides those not needed yet. Hidden widgets take no room in a
// layout, so the window starts as just the bar and the wait icon.
void HDRProgressWindow::BuildLayout()
{
    const bool large = LargeScreen();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto *logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    auto *barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logRow);
    layout->addLayout(barRow);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    // Only the height is fixed; the width follows the row with the bar. Lines are appended even
    // while the log is hidden, so it already holds the history when it is shown.
    m_pLog->setFixedHeight(large ? 300 : 200);
    m_pLog->setStyleSheet(Styled(QString::fromLatin1(kLogSheet)));
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pBar = new QProgressBar(this);
    m_pBar->setFixedSize(large ? 600 : 400, large ? 32 : 24);
    m_pBar->setTextVisible(true);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    QString barSheet = QString::fromLatin1(kBarSheet);
    if (large)
        barSheet.replace(QStringLiteral("font: bold 11px"), QStringLiteral("font: bold 16px"));
    m_pBar->setStyleSheet(Styled(barSheet));
    barRow->addWidget(m_pBar);

    const int buttonSize = large ? 42 : 34;
    m_pWaitIcon = new QLabel(this);
    m_pWaitIcon->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32));
    m_pWaitIcon->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWaitIcon->setScaledContents(false);
    // The fixed size keeps the icon's place in the row even when the theme has no such picture and
    // the pixmap is empty.
    m_pWaitIcon->setFixedSize(buttonSize, buttonSize);
    barRow->addWidget(m_pWaitIcon);

    const QString buttonSheet = Styled(QString::fromLatin1(kButtonSheet));
    m_pContinueButton = new GUI::CPushButton(this);
    m_pContinueButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressContinue")));
    // The button also says what it does: where the icon theme lacks the
    // picture, an empty square would be all the user gets after an error.
    m_pContinueButton->setText(tr("Fortfahren"));
    m_pContinueButton->setFixedHeight(buttonSize);
    m_pContinueButton->setToolTip(RichToolTip(tr("Fortfahren")));
    m_pContinueButton->setStyleSheet(buttonSheet);
    // As wide as its text and icon: the window's size is fixed while the
    // button is hidden, and a smaller least width let the row cut its text.
    m_pContinueButton->ensurePolished();
    // The hint is read after text, icon, sheet and polishing because each can change it.
    // buttonSize is the lower limit: with 34, a hint of 120 gives 120 and a hint of 20 gives 34.
    m_pContinueButton->setMinimumWidth(std::max(buttonSize, m_pContinueButton->sizeHint().width()));
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pCancelButton = new GUI::CPushButton(this);
    m_pCancelButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressStop")));
    m_pCancelButton->setFixedSize(buttonSize, buttonSize);
    m_pCancelButton->setToolTip(RichToolTip(tr("Abbrechen")));
    m_pCancelButton->setStyleSheet(buttonSheet);
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    barRow->addWidget(m_pCancelButton);

    PlaceWindow();
}

// Must run after every change of what is visible, as adjustSize measures only the parts shown at
// that moment.
void HDRProgressWindow::PlaceWindow()
{
    // The window keeps a fixed size, but it grows when the log appears: lift
    // the limits, take the contents' size and fix it again.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    // The frame's margins are known only once the native window exists;
    // without them the frame would be placed off by the border width.
    winId();
    // The rectangle starts with width -1, so a positive width means a position was stored. Only
    // its corner is used; its size may belong to a window with or without the log.
    if (g_RememberedPosition.width() > 0)
    {
        // move() places the frame's top-left corner.
        move(g_RememberedPosition.topLeft());
    }
    else
    {
        const QRect main = MainWindowServices::Get().mainWindowGeometry();
        // Centres the frame, title bar included, on the main window. With main from 100 to 1099
        // the centre is 599, and a frame 420 wide gets its left edge at 390.
        QRect frame = frameGeometry();
        frame.moveCenter(QPoint((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2));
        move(frame.topLeft());
    }
    setFixedSize(size());
}

// Called by the scope's finish() on the GUI thread with no mutex held, because the report sent
// here comes back through the service, which locks its own.
void HDRProgressWindow::showErrorPrompt()
{
    m_pWaitIcon->hide();
    m_pContinueButton->show();
    // Code 0 passes without a registered step, and progress -1 leaves the step values alone.
    // Severity 2 colours the line red.
    ProgressSendMessage(0, tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2, -1.0f);
    m_pLog->show();
    PlaceWindow();
}

// The returned button remains a child of this window and dies with it, so the caller must neither
// delete it nor keep it beyond the scope.
GUI::CPushButton *HDRProgressWindow::showCancelButton(bool showLog)
{
    m_pWaitIcon->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (showLog)
        m_pLog->show();
    PlaceWindow();
    return m_pCancelButton;
}

// Restores the starting values, so the next window is centred again and its frame becomes the new
// first position.
void HDRProgressWindow::ForgetRememberedPosition()
{
    g_FirstPosition = QRect(QPoint(-1, -1), QSize(-1, -1));
    g_RememberedPosition = g_FirstPosition;
}

void HDRProgressWindow::receiveMessage(SMessage message, f32 overall)
{
    RunGuarded("HDRProgressWindow::receiveMessage", [&] {
        if (!message.text.isEmpty())
        {
            QColor colour(128, 255, 128);
            if (message.severity == 1)
                colour = QColor(255, 255, 128);
            else if (message.severity == 2)
                colour = QColor(255, 128, 128);
            // append() writes in the current text colour, so the colour has to be set before each
            // line; lines already in the log keep theirs.
            m_pLog->setTextColor(colour);
            m_pLog->append(message.text);
        }
        m_fOverallProgress = overall;
        // An overall value of 0 leaves the bar as it is. Others are cut to whole percent: 0.456
        // shows 45, and 100 appears only at the full value.
        if (overall > 0.0f)
            m_pBar->setValue(int(overall * 100.0f));
        // The sign is tested before the cast, since a severity of -1 would turn into a huge
        // unsigned number and stay the highest.
        if (message.severity > 0 && unsigned(message.severity) > m_uiHighestSeverity)
            m_uiHighestSeverity = unsigned(message.severity);
    });
}

// Builds on the stored base title, not on the current one, so a new title replaces the previous
// one instead of piling up behind it.
void HDRProgressWindow::updateWindowTitle(QString title)
{
    RunGuarded("HDRProgressWindow::updateWindowTitle",
               [&] { setWindowTitle(m_strBaseTitle + QLatin1Char(' ') + title); });
}

void HDRProgressWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    RunGuarded("HDRProgressWindow::moveEvent", [&] {
        const QRect frame = frameGeometry();
        if (g_FirstPosition.width() < 0 || g_FirstPosition.height() < 0)
            g_FirstPosition = frame;
        // Compares whole rectangles, so a frame of another size differs from the first one even at
        // the same corner.
        if (frame != g_FirstPosition)
            g_RememberedPosition = frame;
    });
}

// Ignoring the event stops only close requests; the scope's destructor deletes the window
// directly, which does not pass through here.
void HDRProgressWindow::closeEvent(QCloseEvent *event)
{
    // The window ends with its operation, never by the user.
    event->ignore();
}

void HDRProgressWindow::paintEvent(QPaintEvent *event) { QWidget::paintEvent(event); }

void HDRProgressWindow::showEvent(QShowEvent *event) { QWidget::showEvent(event); }
