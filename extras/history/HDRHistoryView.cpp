/*
 * Builds the history dialog, filters the entries into an image list and a project list, and paints
 * the strip frame by frame. The input slots change lists, button states or the navigator; calcView
 * reads them on the next timer tick, draws into m_ViewPicture and hands a copy to the label. A
 * show has a fixed order: ResetView fills the lists, a few drawings are timed, then the timer
 * starts, and done deletes it. A choice travels from calcView, which notes the entry under the
 * mouse, through doubleClick into m_strSelectedEntry. The time of the last drawing feeds back into
 * the timer period and the fade of the texts.
 */
#include "extras/history/HDRHistoryView.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "extras/history/HistoryStore.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/TickSource.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/RegularFile.h"

#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Screens this wide or wider get the larger controls.
constexpr int kLargeScreenWidth = 3840;
// The strip shows this many items on each side of the shown position.
constexpr int kStripReach = 5;
// Drawings timed at show time: one to warm up, then these to average.
constexpr int kTimedFrames = 5;

qint64 SystemToday() { return QDate::currentDate().toJulianDay(); }
// Null selects SystemToday. It is one setting for the whole program, so SetToday affects every
// view.
HDRHistoryView::TodayFunction g_pToday = nullptr;
qint64 Today() { return g_pToday ? g_pToday() : SystemToday(); }

// The rich tooltip of a translated key.
QString Tooltip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The style's colour of a bare token ("STYLE_BACKGROUND+6") as 0xRRGGBB.
uint32_t StyleColour(const char *token)
{
    // A text that is no hexadecimal number parses as 0 and so gives black. The mask drops a
    // leading alpha byte: FF202020 becomes 0x202020.
    return MainWindowServices::Get().ReplaceStyleTokens(QString::fromLatin1(token)).trimmed().toUInt(nullptr, 16) &
           0xFFFFFFu;
}

// One choice of the age filter: icon name and untranslated text.
struct SDaysItem
{
    const char *icon;
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the constructor translates
    // it with tr(), so the context named in the table has to stay the class name.
    const char *text;
};
// The row number is the combo index that filterEntryLists passes to HistoryDaysBack, so rows
// cannot be reordered or inserted without adapting that function and kAllDaysItem.
constexpr SDaysItem kDaysItems[] = {
    {"HistoryDays_1", QT_TRANSLATE_NOOP("HDRHistoryView", "heute")},
    {"HistoryDays_7", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Woche")},
    {"HistoryDays_30", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Monat")},
    {"HistoryDays_90", QT_TRANSLATE_NOOP("HDRHistoryView", "3 Monate")},
    {"HistoryDays_365", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Jahr")},
    {"HistoryDays_all", QT_TRANSLATE_NOOP("HDRHistoryView", "alle")},
};
// "alle" is chosen at first.
constexpr int kAllDaysItem = 5;

// The shortcut actions of the group "HistoryViewer", each with its slot.
struct SShortcutAction
{
    const char *name;
    void (HDRHistoryView::*slot)();
};
// SetUpShortcuts stores the shortcut of row k in m_aShortcuts[k]. That array has six places, so a
// further row here needs a larger array in the header.
constexpr SShortcutAction kShortcutActions[] = {
    {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
    {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
    {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext},
};

// The button belongs to `parent`. The caller connects it, since the automatic button has no slot
// and is only polled by calcView.
QPushButton *MakeButton(QWidget *parent, const QString &text, const QString &tooltip, QSize size, bool checkable)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(size);
    button->setCheckable(checkable);
    button->setToolTip(Tooltip(tooltip));
    return button;
}

// The background: flat in the upper half, a vertical gradient from c1
// towards c2 in the lower half.
void FillBackground(QImage &canvas, uint32_t c1, uint32_t c2)
{
    // With H = 100, half is 50; a channel going from 40 to 60 has 40 + 25 * 20 / 50 = 50 in row
    // 75. An even height stops one step short of c2, an odd one reaches it in the last row.
    const int W = canvas.width(), H = canvas.height(), half = H / 2;
    for (int y = 0; y < H; ++y)
    {
        uint32_t colour = c1;
        // The second test prevents a division by zero for a canvas one row high, where half is 0.
        if (y >= half && half > 0)
        {
            colour = 0;
            for (int shift : {16, 8, 0})
            {
                // The channels are signed so that b - a may be negative when c2 is darker. The
                // result stays between a and b and therefore never spills into the neighbouring
                // channel.
                const int a = int((c1 >> shift) & 0xFF), b = int((c2 >> shift) & 0xFF);
                colour |= uint32_t(a + (y - half) * (b - a) / half) << shift;
            }
        }
        // Writes whole 32-bit pixels, so the canvas must have a 32-bit format; Format_RGB32
        // expects the top byte to be 0xFF.
        std::fill_n(reinterpret_cast<uint32_t *>(canvas.scanLine(y)), W, 0xFF000000u | colour);
    }
}
} // namespace

// --- The view area and its label -----------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

// Any button starts a drag. Taking the position here makes the first drag step count from the
// press.
void historyviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    m_ptLast = at;
    m_bPressed = true;
    emit mousePressed(at.x(), at.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

// Also runs with no button held, because mouse tracking is on; this keeps m_ptCurrent fresh for
// the hover test in calcView.
void historyviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    m_ptCurrent = at;
    if (m_bPressed)
    {
        // The step is old minus new position: moving from x = 300 to x = 290 reports dx = +10.
        emit cursorDrag(m_ptLast.x() - at.x(), m_ptLast.y() - at.y());
        // Reported during the move as well, so that a held button keeps reaching the navigator's
        // Press as it moves along the band.
        emit mousePressed(at.x(), at.y());
    }
    // Moves the reference point along, so each signal carries one step and not the whole way since
    // the press.
    m_ptLast = m_ptCurrent;
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

// Turns made while the left button is held are dropped, so they do not mix with a drag.
void historyviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // Not passed on: the wheel never scrolls the strip away.
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
}

historyviewQLabel::historyviewQLabel(QWidget *parent) : QLabel(parent) {}

// Replaces QLabel's own painting: source mode copies the pixels without blending, and the pixmap
// is stretched to the label. Before the first calcView the pixmap is null and nothing is drawn.
void historyviewQLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pixmap());
}

// --- Construction ---------------------------------------------------------------------

HDRHistoryView::HDRHistoryView(QWidget *parent) : HDRInfoDialog(parent)
{
    setObjectName(QStringLiteral("history_window"));
    // 1. 90 % of the screen's width and half as high, less while that is
    // too high for the screen.
    const QRect screen = AvailableScreenRect();
    const float sw = float(screen.width()), sh = float(screen.height());
    float f = 0.9f;
    for (;;)
    {
        // On a 1920 x 1080 screen the first try gives 1728 x 864 and fits. On 3440 x 1440 the
        // heights are about 1548, 1462 and 1376, so the third try, near 80 %, is taken.
        m_iViewWidth = int(sw * f);
        m_iViewHeight = int(sw * f * 0.5f);
        // The lower limit of f ends the loop even when the screen height is reported as 0, where
        // no view height would ever be small enough.
        if (!(float(m_iViewHeight) >= sh && f > 0.05f))
            break;
        f -= 0.05f;
    }
    // 3.
    setWindowTitle(tr("History Viewer"));
    auto *column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    m_pMainLayout->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);
    auto *top = new QHBoxLayout();
    auto *bottom = new QHBoxLayout();
    // 4.
    const bool large = MP_UI_GetScreenWidth() >= kLargeScreenWidth;
    const auto size = [large](int small, int smallHeight, int big, int bigHeight) {
        return large ? QSize(big, bigHeight) : QSize(small, smallHeight);
    };
    m_pSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pSearchEdit->setFixedSize(size(226, 24, 326, 32));
    m_pSearchEdit->setMaxLength(100);
    m_pSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchEdit->setToolTip(Tooltip(tr("Tooltip Historyview Suchfilter")));
    // Each change of the text filters anew, which reads the data of the entries again.
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    m_pImageButton = MakeButton(this, tr("Bilder"), tr("tooltip Histoyview ImageButton"), size(116, 34, 216, 42), true);
    // Matches the navigator's active list once SyncActiveList has run. The two list buttons form
    // no Qt button group; their slots keep exactly one of them checked.
    m_pImageButton->setChecked(true);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    m_pProjectButton =
        MakeButton(this, tr("Projekte"), tr("tooltip Histoyview ProjectButton"), size(116, 34, 216, 42), true);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    m_pDaysBackCombo = new GUI::CComboBox(this);
    m_pDaysBackCombo->setFixedSize(size(130, 34, 230, 42));
    m_pDaysBackCombo->setMaxVisibleItems(20);
    m_pDaysBackCombo->setToolTip(Tooltip(tr("Tooltip History Daysback")));
    // 6.
    for (const SDaysItem &item : kDaysItems)
        m_pDaysBackCombo->addItem(QIcon::fromTheme(QString::fromLatin1(item.icon), QIcon()),
                                  QStringLiteral("  ") + tr(item.text));
    // Set before the connect below, so that filling the box and choosing the first item do not
    // start filterEntryLists during construction.
    m_pDaysBackCombo->setCurrentIndex(kAllDaysItem);
    connect(m_pDaysBackCombo, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    top->addWidget(m_pSearchEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(m_pDaysBackCombo, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_pViewArea = new historyviewQScrollArea(this);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(MainWindowServices::Get().openHandCursor());
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking is needed on the area and on the label that covers it; otherwise moves arrive only
    // while a button is held and hovering would not work.
    m_pViewArea->setMouseTracking(true);
    // Made without a parent because setWidget below hands it to the scroll area. It has exactly
    // the area's size, so nothing needs scrolling.
    m_pViewLabel = new historyviewQLabel();
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pViewLabel);
    connect(m_pViewArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pViewArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pViewArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pViewArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    m_pClearButton = MakeButton(this, tr("History löschen"), tr("tooltip History löschen"), size(106, 34, 206, 42), false);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    // The drawing reads its state.
    m_pAutoButton = MakeButton(this, tr("Automatisch"), tr("tooltip History automatisch"), size(106, 34, 206, 42), true);
    m_pExitButton = MakeButton(this, tr("History Exit"), tr("tooltip Historyview verlassen"), size(106, 34, 206, 42), false);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutoButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    column->addLayout(top);
    column->addWidget(m_pViewArea);
    column->addLayout(bottom);
    // 7.
    ClearThumbnailCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::SetToday(TodayFunction today) { g_pToday = today; }

void HDRHistoryView::ResetListPosition(bool projects) { m_Navigator.ResetListPosition(projects); }

// Without a map the view simply has no shortcuts, and m_aShortcuts stays null.
void HDRHistoryView::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The group is set before the loop, because the action names below are names within it.
    map->SetGroup(QStringLiteral("HistoryViewer"));
    for (size_t k = 0; k < std::size(kShortcutActions); ++k)
    {
        // May be null for an action; then nothing is connected and the null is stored, so readers
        // of m_aShortcuts must test it.
        QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(kShortcutActions[k].name));
        if (shortcut)
            connect(shortcut, &QShortcut::activated, this, kShortcutActions[k].slot);
        m_aShortcuts[k] = shortcut;
    }
}

// --- Showing and closing ---------------------------------------------------------------

void HDRHistoryView::ResetView()
{
    m_strInfoTitle.clear();
    m_fInfoOpacity = 0.0f;
    // There is no band to press until the next calcView sets it from the view's size.
    m_Navigator.m_Band = SHistoryBand();
    m_strHoveredEntry.clear();
    // Without this, closing the dialog without a double-click would still report the entry chosen
    // last time.
    m_strSelectedEntry.clear();
    m_listAllImageEntries.clear();
    m_listAllProjectEntries.clear();
    // Projects come first, images second. Both pointers have the same type, so the compiler would
    // not notice a swap.
    HDRMainWindow::CreateHistoryLists(&m_listAllProjectEntries, &m_listAllImageEntries, true, true, true);
    // Has to follow the reading of the full lists. The search text and the chosen age are not
    // reset, so they still apply when the dialog is shown again.
    filterEntryLists();
    m_pAutoButton->setChecked(false);
    m_Navigator.m_fAutoPhase = 0.01f;
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "History Viewer initialized... " << std::endl
                  << "Image Entries found: " << m_listImageEntries.size() << std::endl
                  << "Project Entries found: " << m_listProjectEntries.size() << std::endl;
}

// The order matters: the lists must be read before the first drawing, and the drawings timed
// before the timer gets its period.
void HDRHistoryView::showEvent(QShowEvent *event)
{
    // 1.
    ResetView();
    // 2. The period leaves room for half as much again as a drawing takes.
    calcView();
    // The drawing before this line is not counted: it loads the thumbnails from disk, while the
    // timed ones mostly find them in the cache.
    float sum = 0.0f;
    for (int k = 0; k < kTimedFrames; ++k)
    {
        calcView();
        sum += m_pViewLabel->m_fLastPaintMs;
    }
    // Five drawings of 8 ms sum to 40 ms, and 40 / 5 * 1.5 gives 12 ms as the wish passed to
    // FramePeriod.
    const float p = sum / float(kTimedFrames) * 1.5f;
    const bool debug = MP_UI_GetDebugLevel() != 0;
    if (debug)
        std::cout << "Synctime " << p;
    m_fFramePeriod = FramePeriod(p);
    if (debug)
        std::cout << " to " << m_fFramePeriod << std::endl;
    // 3.
    delete m_pTimer;
    // The old timer is deleted first, since a second show without done in between would leave two
    // timers driving calcView. Deleting null does nothing.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    // The interval is cut to whole milliseconds, while calcView moves the strip by the uncut
    // m_fFramePeriod.
    m_pTimer->start(int(m_fFramePeriod));
    // 4.
    m_pExitButton->setFocus(Qt::OtherFocusReason);
    HDRInfoDialog::showEvent(event);
}

// QDialog's accept and reject both end in this virtual method, so the timer stops whichever way
// the dialog is left.
void HDRHistoryView::done(int result)
{
    delete m_pTimer;
    // The next showEvent deletes m_pTimer again, so it must not keep the freed address.
    m_pTimer = nullptr;
    HDRInfoDialog::done(result);
}

// --- Lists and moves -------------------------------------------------------------------

void HDRHistoryView::SyncActiveList() { m_Navigator.m_bImagesActive = m_pImageButton->isChecked(); }

// Starts from the full lists every time, so a wider filter brings back entries that a narrower one
// removed. Their order is kept.
void HDRHistoryView::filterEntryLists()
{
    // 1.
    m_listImageEntries.clear();
    m_listProjectEntries.clear();
    // Read once, so that all entries are measured against the same day even when midnight passes
    // during the loop.
    const qint64 today = Today();
    const int daysBack = HistoryDaysBack(m_pDaysBackCombo->currentIndex());
    const QString search = m_pSearchEdit->text();
    // 2., 3. Projects too are found by their images, not by their path.
    const auto filter = [&](const QStringList &all, QStringList &passed) {
        for (const QString &entry : all)
            if (PassesHistoryFilter(HistoryStore::ReadHistoryEntryDayNumber(entry), today, daysBack,
                                    HistoryStore::ReadHistoryEntryImagePaths(entry), search))
                passed << entry;
    };
    filter(m_listAllImageEntries, m_listImageEntries);
    filter(m_listAllProjectEntries, m_listProjectEntries);
    // 4. to 6.
    m_Navigator.SetCounts(int(m_listImageEntries.size()), int(m_listProjectEntries.size()));
    // 7.
    m_pImageButton->setText(tr("Bilder") + QStringLiteral(" (%1)").arg(m_listImageEntries.size()));
    m_pProjectButton->setText(tr("Projekte") + QStringLiteral(" (%1)").arg(m_listProjectEntries.size()));
}

// A click has already toggled the button when this runs. Setting both states puts it back on when
// it was the active one, so the two are never both off.
void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    // Must come before ClampTargets, so that the navigator already knows the new active list.
    SyncActiveList();
    m_Navigator.ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    SyncActiveList();
    m_Navigator.ClampTargets();
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::exitClicked() { close(); }

// Like the other five moves below, this syncs the active list first, since the button state is the
// source and the navigator only holds a copy.
void HDRHistoryView::previousPage()
{
    SyncActiveList();
    m_Navigator.PreviousPage();
}

void HDRHistoryView::nextPage()
{
    SyncActiveList();
    m_Navigator.NextPage();
}

void HDRHistoryView::toStart()
{
    SyncActiveList();
    m_Navigator.ToStart();
}

void HDRHistoryView::toEnd()
{
    SyncActiveList();
    m_Navigator.ToEnd();
}

void HDRHistoryView::toPrev()
{
    SyncActiveList();
    m_Navigator.ToPrev();
}

void HDRHistoryView::toNext()
{
    SyncActiveList();
    m_Navigator.ToNext();
}

// Connected, but empty: turning the wheel over the strip has no effect.
void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    // Otherwise the next calcView would sweep on and work against the hand.
    m_pAutoButton->setChecked(false);
    SyncActiveList();
    m_Navigator.Drag(dx);
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    SyncActiveList();
    // Only a press that the navigator accepts ends the automatic movement; a press elsewhere lets
    // it run on.
    if (m_Navigator.Press(x, y))
        m_pAutoButton->setChecked(false);
}

// Uses the entry that the last drawn frame found under the mouse, so the choice matches what was
// visible.
void HDRHistoryView::doubleClick()
{
    // Beside the thumbnails nothing is chosen and the dialog stays.
    m_strSelectedEntry = m_strHoveredEntry;
    if (m_strSelectedEntry.isEmpty())
        return;
    m_pAutoButton->setChecked(false);
    close();
}

// The question appears only when the option is set; otherwise the history is cleared at once.
void HDRHistoryView::clearClicked()
{
    // 1.
    if (IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox")))
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < kLargeScreenWidth
                              ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                              : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
        RunDialog(box);
        // Anything but the accept button leaves history, cache and choice untouched.
        if (!box.acceptClicked())
            return;
    }
    // 2.
    HistoryStore::ClearHistory();
    // The cache knows pictures only by path, so a later thumbnail under a reused path would
    // otherwise appear with the old picture.
    ClearThumbnailCache();
    // The main window must not be given an entry that has just been deleted.
    m_strSelectedEntry.clear();
    close();
}

// --- The thumbnail cache ---------------------------------------------------------------

int HDRHistoryView::FindThumbnailSlot(const QString &path) const
{
    // An empty path never matches, because an empty name marks a free slot.
    for (int slot = kThumbnailSlots - 1; slot >= 0; --slot)
        if (!path.isEmpty() && m_aThumbnailNames[size_t(slot)] == path)
            return slot;
    return -1;
}

// Free slots are filled from the bottom; after that the ring overwrites in loading order,
// regardless of recent use. An empty path gets a slot too, but its empty name leaves that slot
// free.
int HDRHistoryView::GetThumbnailSlot(const QString &path)
{
    // 1.
    if (const int slot = FindThumbnailSlot(path); slot >= 0)
        return slot;
    // 2.
    const auto free = std::find_if(m_aThumbnailNames.begin(), m_aThumbnailNames.end(),
                                   [](const QString &name) { return name.isEmpty(); });
    // Equals kThumbnailSlots when no slot is free; the branch below then replaces it before it is
    // used as an index.
    int slot = int(free - m_aThumbnailNames.begin());
    if (free == m_aThumbnailNames.end())
    {
        // With 500 named slots the next new path replaces slot 0, the one after it slot 1, and
        // slot 499 is followed by slot 0 again.
        slot = m_iNextThumbnailSlot;
        m_iNextThumbnailSlot = (m_iNextThumbnailSlot + 1) % kThumbnailSlots;
    }
    // 3. An unreadable file leaves an empty picture: the entry is drawn
    // without one until the slot is reused. So does anything but a regular
    // file, which the reader would wait on (a FIFO) or read without end.
    QFile file;
    // Cleared before loading, so that a failed read cannot show the slot's previous picture under
    // the new path.
    m_aThumbnails[size_t(slot)] = QImage();
    if (platform::OpenRegularFile(file, path))
    {
        QImageReader reader(&file);
        // The format is taken from the file's bytes, so a wrong or absent suffix does no harm.
        reader.setDecideFormatFromContent(true);
        m_aThumbnails[size_t(slot)] = reader.read();
    }
    // The name is stored even when loading failed; otherwise calcView would try to open the same
    // bad file on every tick.
    m_aThumbnailNames[size_t(slot)] = path;
    return slot;
}

// Empty names are what make the slots free again; resetting the pictures releases their memory.
void HDRHistoryView::ClearThumbnailCache()
{
    for (QString &name : m_aThumbnailNames)
        name.clear();
    for (QImage &picture : m_aThumbnails)
        picture = QImage();
    m_iNextThumbnailSlot = 0;
}

// --- One frame -------------------------------------------------------------------------

void HDRHistoryView::DrawDetails(QPainter &painter, const QString &path, int index, int count)
{
    const int W = m_iViewWidth, H = m_iViewHeight;
    // 1.
    const QString title =
        ShortenTitle(HistoryEntryTitle(HistoryStore::ReadHistoryEntryProjectPath(path),
                                       HistoryStore::ReadHistoryEntryImagePaths(path),
                                       HistoryStore::ReadHistoryEntryImageCount(path)),
                     W);
    // 2. The same title fades in; another starts again from nothing.
    if (title == m_strInfoTitle)
        m_fInfoOpacity = HistoryClamp(m_fInfoOpacity + m_pViewLabel->m_fLastPaintMs * 0.005f, 0.0f, 1.0f);
    else
    {
        // The fade depends on the title, not the entry, so a neighbour with the same title
        // continues it. It grows by 0.005 per millisecond of drawing time: frames of 10 ms add
        // 0.05 each and need 20 frames to become opaque.
        m_strInfoTitle = title;
        m_fInfoOpacity = 0.0f;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setOpacity(m_fInfoOpacity);
    QFont font(QStringLiteral("Arial"));
    // The division is in whole numbers: a view 1728 wide gives 7 + 12 = 19 points.
    font.setPointSize(W / 240 + 12);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 240));
    // 3.
    const auto line = [&](float top, const QString &text) {
        // Each text is centred in a box of 5 % of the height. For H = 864 the first box starts at
        // 25 and is 43 high, so the next one, at 69, does not overlap it.
        painter.drawText(QRect(0, int(top * float(H)), W, int(0.05f * float(H))), Qt::AlignCenter, text);
    };
    line(0.03f, tr("Eintrag") + QStringLiteral(" %1 / %2").arg(index + 1).arg(count));
    line(0.08f, title);
    // An entry without a usable size skips this line, and the others keep their places. 6000 x
    // 4000 is shown as 24.00 megapixels.
    const int width = HistoryStore::ReadHistoryEntryWidth(path), height = HistoryStore::ReadHistoryEntryHeight(path);
    if (width >= 1 && height >= 1)
        line(0.13f, tr("Auflösung") + QStringLiteral(": %1 x %2 ").arg(width).arg(height) +
                        QStringLiteral(" - %1 ").arg(double(float(width) * float(height) / 1000000.0f), 0, 'f', 2) +
                        tr("Megapixel"));
    const QString camera = HistoryStore::ReadHistoryEntryCameraData(path);
    if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        line(0.85f, tr("Kameradaten") + QStringLiteral(": ") + camera);
    line(0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + HistoryStore::ReadHistoryEntryDateTime(path));
}

// Draws one frame: sweep when automatic, ease towards the target, paint the strip, then the texts
// and the position line. showEvent calls it directly for timing; afterwards the timer does.
void HDRHistoryView::calcView()
{
    ITickSource &clock = ITickSource::Get();
    const int W = m_iViewWidth, H = m_iViewHeight;
    // 1.
    const double start = clock.Ticks();
    // The view draws into a picture of its own: this slot runs from a timer,
    // also while an engine run waits in the event loop for its progress, and
    // the engine's scratch buffer then holds that run's result.
    if (W > 0 && H > 0 && m_ViewPicture.size() != QSize(W, H))
        m_ViewPicture = QImage(W, H, QImage::Format_RGB32);
    SyncActiveList();
    const float period = m_fFramePeriod;
    // 2.
    if (m_pAutoButton->isChecked())
        m_Navigator.Sweep(period);
    // 3.
    const float g = m_Navigator.Ease(period);
    // 4.
    const QStringList list = m_Navigator.m_bImagesActive ? m_listImageEntries : m_listProjectEntries;
    const int n = int(list.size());
    QString hovered;
    // 5.
    if (!m_ViewPicture.isNull() && W > 0 && H > 0)
    {
        QImage &canvas = m_ViewPicture;
        // 6.
        FillBackground(canvas, StyleColour("STYLE_BACKGROUND"), StyleColour("STYLE_BACKGROUND+6"));
        QPainter painter(&canvas);
        // 7.
        const QPoint mouse = m_pViewArea->m_ptCurrent;
        // Stays -1 while no item lies under the mouse. When items overlap, the later one wins,
        // which is also the one painted on top.
        int D = -1;
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int j = -kStripReach; j <= kStripReach; ++j)
        {
            // At g = 7.6 the loop covers entries 2 to 12; StripPlacement receives g itself and can
            // so place them by the fraction. Indices beyond either end of the list are skipped.
            const int idx = int(std::trunc(g)) + j;
            if (idx < 0 || idx >= n)
                continue;
            // Refers directly into the cache, so it is only good until the next GetThumbnailSlot
            // call, which may overwrite that slot.
            const QImage &picture = m_aThumbnails[size_t(GetThumbnailSlot(HistoryStore::ThumbnailOfEntry(list[idx])))];
            // Skipped before the hover test, so an entry without a picture can be neither hovered
            // nor chosen.
            if (picture.isNull())
                continue;
            const SStripItem item =
                StripPlacement(j, g, W, H, picture.width(), picture.height(), mouse.x(), mouse.y());
            if (item.hovered)
            {
                D = idx;
                hovered = list[idx];
            }
            if (item.width <= 0 || item.height <= 0)
                continue;
            const QImage scaled =
                picture.scaled(item.width, item.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.setOpacity(item.opacity);
            painter.drawImage(item.left, item.top, scaled);
            if (item.reflectionHeight > 0)
            {
                painter.setOpacity(item.reflectionOpacity);
                // The reflection is made from the already scaled picture, squeezed to its own
                // height and then turned upside down.
                painter.drawImage(item.left, item.reflectionTop,
                                  scaled.scaled(item.width, item.reflectionHeight, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation)
                                      .mirrored(false, true));
            }
        }
        // 8.
        if (D >= 0 && D < n)
            DrawDetails(painter, list[D], D, n);
        else
        {
            // Forgetting the title makes the texts fade in from nothing when the mouse returns to
            // the same entry.
            m_strInfoTitle.clear();
            m_fInfoOpacity = 0.0f;
        }
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font(QStringLiteral("Arial"));
        // 9.
        if (n == 0)
        {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }
        // 10.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const int yb = int(0.98f * float(H));
        const QColor white(255, 255, 255, 240);
        painter.setPen(white);
        painter.setBrush(white);
        painter.setOpacity(0.5);
        painter.drawLine(0, yb, W, yb);
        painter.setOpacity(1.0);
        // With a single entry n - 1 would be 0, so the dot needs at least two. For W = 1728, n = 5
        // and g = 2 it starts at int(1717 * 2 / 4) + 1 = 859; the 11 pixels taken off W keep it
        // inside at the last entry.
        if (n >= 2)
            painter.drawEllipse(QRect(int(float(W - 11) * g / float(n - 1)) + 1, yb - 3, 6, 6));
        // Begins 10 pixels above 96 % of the height, at 819 for H = 864, so it is far easier to
        // hit than the 6-pixel dot.
        m_Navigator.m_Band = {0, int(0.96f * float(H)) - 10, W, H + 10};
        // The painter must have finished with the canvas before the pixmap is made from it.
        painter.end();
        // 11. The pixmap is a copy; the canvas is drawn anew on the next tick.
        const SThreadSafePixmap pixmap(&canvas);
        m_pViewLabel->setPixmap(pixmap.Pixmap());
    }
    // 12.
    m_strHoveredEntry = hovered;
    // Covers the whole frame including thumbnails loaded on the way. showEvent averages it and the
    // next DrawDetails uses it as its fade step.
    m_pViewLabel->m_fLastPaintMs = float(clock.ElapsedMs(start));
}
