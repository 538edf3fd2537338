// Construction, the entries, their highlights, tooltips and the title.
#include "docks/timeline/HDRTimelineDockWidget.h"

#include "docks/timeline/UndoSpaceRule.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/ThemeIcon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <new>
#include <vector>

namespace
{
// The undo points' raw previews (undo.dat) are 160 x 120 RGB16 pictures.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
// Notes longer than this are cut to fit the box title.
constexpr int kNoteTitleLength = 25;

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The three buttons of an entry, top to bottom.
struct SEntryButton
{
    const char *icon;
    const char *toolTip;
    Qt::Alignment alignment;
    void (HDRTimelineDockWidget::*slot)();
    QVector<GUI::CPushButton *> HDRTimelineDockWidget::*list;
};

QString ButtonToolTip(const char *text)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("HDRTimelineDockWidget", text) +
           QStringLiteral("</p></H4><p></p>");
}

// The thumbnail as a picture the label shows; null when its buffer cannot be
// had (or no thumbnail was given).
QPixmap ThumbnailPixmap(const uint16_t *thumbnail)
{
    if (!thumbnail)
        return QPixmap();
    std::vector<uint32_t> argb;
    try
    {
        argb.resize(size_t(kThumbnailWidth) * kThumbnailHeight);
    }
    catch (const std::bad_alloc &)
    {
        return QPixmap();
    }
    if (!MP_MT_RGB16toARGB32(kThumbnailWidth, kThumbnailHeight, thumbnail, argb.data()))
        return QPixmap();
    const QImage image(reinterpret_cast<const uchar *>(argb.data()), kThumbnailWidth, kThumbnailHeight,
                       kThumbnailWidth * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    return pixmap.Pixmap();
}
} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setObjectName(QStringLiteral("timeline_window"));
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(LargeScreen() ? 203 : 193);

    m_pEntryWidget = new QWidget();
    m_pEntryLayout = new QHBoxLayout(m_pEntryWidget);
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Narrow margins: an entry (title, thumbnail, frame) just fits between
    // the dock's title and its scroll bar at the fixed height.
    m_pEntryLayout->setContentsMargins(4, 2, 4, 2);

    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pEntryWidget);
    setWidget(m_pScrollArea);
    // The entries take their final size only once styled and laid out,
    // which for a hidden dock happens when it is shown: until the user
    // scrolls, the newest entry stays in view whatever the range becomes.
    QScrollBar *bar = m_pScrollArea->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_bFollowNewest)
            m_pScrollArea->horizontalScrollBar()->setValue(maximum);
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { m_bFollowNewest = false; });

    constexpr int kReserved = 100;
    m_vecLabels.reserve(kReserved);
    m_vecNotes.reserve(kReserved);
    m_vecLoadButtons.reserve(kReserved);
    m_vecNoteButtons.reserve(kReserved);
    m_vecDeleteButtons.reserve(kReserved);
    m_vecGroupBoxes.reserve(kReserved);
    m_vecToolTips.reserve(kReserved);

    m_sTitle = title;
    UpdateTitle();
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

QString HDRTimelineDockWidget::NoteTitle(const QString &note)
{
    if (note.length() <= kNoteTitleLength)
        return note;
    return note.left(kNoteTitleLength - 3) + QStringLiteral("...");
}

void HDRTimelineDockWidget::AddEntry(const uint16_t *thumbnail, int index, const QString &note, bool updateTitle)
{
    const bool large = LargeScreen();

    // 1. The entry's box, titled with its note.
    auto *boxLayout = new QHBoxLayout();
    boxLayout->setContentsMargins(1, large ? 11 : 6, 1, 1);
    auto *box = new QGroupBox(this);
    box->setLayout(boxLayout);
    box->setTitle(NoteTitle(note));
    m_pEntryLayout->addWidget(box);
    m_vecGroupBoxes.append(box);

    // 2. The thumbnail. Presses on it do nothing: only the load button
    // loads, so a stray click never replaces the user's work.
    auto *label = new HDRExposureLabel(box);
    boxLayout->addWidget(label);
    label->setFixedSize(kThumbnailWidth, kThumbnailHeight);
    label->SetHighlighted(false);
    QString toolTip;
    const QPixmap picture = ThumbnailPixmap(thumbnail);
    if (!picture.isNull())
    {
        label->setPixmap(picture);
        label->setScaledContents(true);
        label->SetBorderWidth(2);
        label->SetSticky(true);
        label->SetClicksDisabled(true);
        toolTip = EntryToolTip(index, note);
        connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }
    else
    {
        label->SetClicksDisabled(true);
    }

    // 3.
    UpdateToolTips();
    m_vecLabels.append(label);
    m_vecNotes.append(note);
    m_vecToolTips.append(toolTip);

    // 4. The buttons: load, edit the note, delete.
    static const SEntryButton kButtons[] = {
        {"TimelineLoad", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt einladen"),
         Qt::AlignTop | Qt::AlignHCenter, &HDRTimelineDockWidget::loadButtonClicked,
         &HDRTimelineDockWidget::m_vecLoadButtons},
        {"TimelineEdit", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Notiz editieren"),
         Qt::AlignVCenter | Qt::AlignHCenter, &HDRTimelineDockWidget::noteButtonClicked,
         &HDRTimelineDockWidget::m_vecNoteButtons},
        {"TimelineDelete", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt löschen"),
         Qt::AlignBottom | Qt::AlignHCenter, &HDRTimelineDockWidget::deleteButtonClicked,
         &HDRTimelineDockWidget::m_vecDeleteButtons},
    };
    auto *buttonColumn = new QVBoxLayout();
    boxLayout->addLayout(buttonColumn);
    const int side = large ? 32 : 26;
    for (const SEntryButton &row : kButtons)
    {
        auto *button = new GUI::CPushButton(box);
        button->setCheckable(false);
        button->setFixedSize(side, side);
        button->setIcon(ThemeIcon(QString::fromLatin1(row.icon)));
        button->setToolTip(ButtonToolTip(row.toolTip));
        buttonColumn->addWidget(button, 0, row.alignment);
        connect(button, &QPushButton::clicked, this, row.slot);
        (this->*row.list).append(button);
    }

    // 5. The new entry is the one shown, and scrolled into view.
    HighlightOnly(m_vecLabels.size() - 1);
    box->ensurePolished();
    m_pEntryWidget->adjustSize();
    // Lets the layout and the scroll bar take the new width; user input
    // waits, so no click acts on a half-made entry.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_bFollowNewest = true;
    QScrollBar *bar = m_pScrollArea->horizontalScrollBar();
    bar->setValue(bar->maximum());

    // 6.
    m_iLastIndex = index;
    CheckEntryLists();
    if (updateTitle)
        UpdateTitle();
}

void HDRTimelineDockWidget::Clear()
{
    // An undo point being loaded resets the project, which clears the dock:
    // its entries stay, they are still the undo points on disk.
    if (!m_bLoadingUndoPoint)
    {
        for (QGroupBox *box : m_vecGroupBoxes)
        {
            m_pEntryLayout->removeWidget(box);
            box->hide();
            // Later: Clear may run inside a slot of one of the box's buttons.
            box->deleteLater();
        }
        m_vecLabels.clear();
        m_vecNotes.clear();
        m_vecLoadButtons.clear();
        m_vecNoteButtons.clear();
        m_vecDeleteButtons.clear();
        m_vecGroupBoxes.clear();
        m_vecToolTips.clear();
    }
    m_iLastIndex = -1;
    m_bLoadingUndoPoint = false;
    UpdateTitle();
}

void HDRTimelineDockWidget::ClearHighlights()
{
    for (HDRExposureLabel *label : m_vecLabels)
        label->SetHighlighted(false);
}

void HDRTimelineDockWidget::HighlightEntry(int index)
{
    if (index >= 0 && index < m_vecLabels.size())
        m_vecLabels[index]->SetHighlighted(true);
}

void HDRTimelineDockWidget::HighlightOnly(int index)
{
    for (int i = 0; i < m_vecLabels.size(); ++i)
        m_vecLabels[i]->SetHighlighted(i == index);
}

void HDRTimelineDockWidget::UpdateTitle()
{
    QString title = m_sTitle;
    const int count = EntryCount();
    if (count > 0)
    {
        title += QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = UsedSpaceGB();
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", used);
        const double free = UndoFreeSpaceGB(MainWindowServices::Get().settingsFolder());
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::UsedSpaceGB() const
{
    return UndoPointsSizeGB(MainWindowServices::Get().settingsFolder(), m_iLastIndex);
}

QString HDRTimelineDockWidget::EntryToolTip(int index, const QString &note) const
{
    const QString folder = UndoPointFolder(MainWindowServices::Get().settingsFolder(), index);
    QString path = folder + QStringLiteral("/undo.png");
    if (!QFileInfo::exists(path))
        path = folder + QStringLiteral("/undo.jpg");
    // Notes come from project files and the folder from the user's home:
    // neither may add markup. The picture is named by its file URL with
    // every character that could end the quoted name percent-encoded (rich
    // text does not decode entities inside a picture's name).
    const QString source = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded))
                               .replace(QLatin1Char('\''), QStringLiteral("%27"));
    return QStringLiteral("<H3>") + note.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '") + source +
           QStringLiteral("'>");
}

void HDRTimelineDockWidget::UpdateToolTips()
{
    // The position is the folder number, also after a removal renumbered
    // the folders.
    for (int i = 0; i < m_vecToolTips.size() && i < m_vecNotes.size(); ++i)
        m_vecToolTips[i] = EntryToolTip(i, m_vecNotes[i]);
}

void HDRTimelineDockWidget::AdjustFloatingSize(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent *event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void HDRTimelineDockWidget::CheckEntryLists() const
{
    const auto count = m_vecLabels.size();
    Q_ASSERT(m_vecNotes.size() == count && m_vecLoadButtons.size() == count && m_vecNoteButtons.size() == count &&
             m_vecDeleteButtons.size() == count && m_vecGroupBoxes.size() == count && m_vecToolTips.size() == count);
    // Entry i is undo point i; only a load in progress forgets the newest.
    Q_ASSERT(m_iLastIndex == count - 1 || m_iLastIndex == -1);
    Q_UNUSED(count);
}
