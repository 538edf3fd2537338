// The series box: construction, its labels and title from the series, the
// hover preview and the context menu.
#include "docks/batch/HDRBatchExposureWidget.h"

#include "docks/batch/BatchExposureLabels.h"
#include "docks/batch/BatchLayout.h"
#include "docks/batch/HDRBatchWindow.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MenuRunner.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

// Both variables are shared by all boxes. labelEntered sets the source, HideBatchHoverLabel resets
// it, and contextMenuEvent raises the menu flag, which makes labelEntered and labelLeft return at
// once.
QLabel *g_pBatchHoverSource = nullptr;
bool g_bBatchMenuOpen = false;

namespace
{
// A box shows at most this many images of its series.
constexpr int kThumbnailCount = 15;
// Used for red, green and blue alike, which gives a neutral grey.
constexpr int kThumbnailBackground = 46;

const char *const kPreviewStyle =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
    "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }";
const char *const kThumbnailStyle =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%1, %2, "
    "%3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

QString Styled(const QString &sheet) { return MainWindowServices::Get().ReplaceStyleTokens(sheet); }

QString ThumbnailStyle()
{
    return Styled(QString::fromLatin1(kThumbnailStyle)
                      .arg(kThumbnailBackground)
                      .arg(kThumbnailBackground)
                      .arg(kThumbnailBackground));
}

QPixmap PictureOf(CExposure *exposure)
{
    // Asks for the preview size although the labels are much smaller: setScaledContents shrinks
    // the picture inside a label, while labelEntered shows the same pixmap unscaled.
    return exposure->CreateFittedPixmap((int)exposure->m_iPreviewWidth, (int)exposure->m_iPreviewHeight);
}

// A blank label that stays visible keeps its place in the row; a hidden one gives its space up.
void BlankThumbnail(QLabel *label, bool visible)
{
    label->setStyleSheet(QString());
    label->clear();
    label->setLineWidth(0);
    label->setVisible(visible);
}
} // namespace

void HideBatchHoverLabel()
{
    if (g_pBatchHoverLabel)
    {
        g_pBatchHoverLabel->clear();
        g_pBatchHoverLabel->hide();
    }
    // Reset even when there is no hover label, so that no pointer to an old source is left behind.
    g_pBatchHoverSource = nullptr;
}

HDRBatchExposureWidget::HDRBatchExposureWidget(bool browserMode, QWidget *parent)
    : QGroupBox(parent), m_bBrowserMode(browserMode)
{
    // 1. and 2.
    setCheckable(!browserMode);
    // Qt ignores this on a group box that is not checkable, so it has no effect in browser mode.
    setChecked(true);
    setToolTip(RichToolTip(browserMode ? tr("gefundene Belichtungsreihe vornel Browser")
                                       : tr("gefundene Belichtungsreihe vornel")));
    // 3. to 5.
    CreateLabels();
    // 6.
    CreateActions();
    // 7.
    m_pSeries = new CExposureSeries(CExposureSeries::ERole::eBatch);
}

// This body runs before the QWidget base deletes the child labels, so the hover source can still
// be asked for its parent. After DeleteSeries the series pointer is null and the delete does
// nothing.
HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The hover label must not keep pointing at a label of a deleted box.
    if (g_pBatchHoverSource && g_pBatchHoverSource->parentWidget() == this)
        HideBatchHoverLabel();
    delete m_pSeries;
}

void HDRBatchExposureWidget::CreateLabels()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, batchlayout::WideDesktop() ? 10 : 2, 4, 4);
    auto *column = new QVBoxLayout();
    column->setSpacing(0);
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row);
    outer->addLayout(column);

    // All thumbnails are made once, here; RefreshExposureLabels only fills them. It blanks the
    // labels at index 1 and 2 without checking the size, so at least three must exist.
    for (int i = 0; i < kThumbnailCount; ++i)
    {
        auto *label = new _HDRExposureLabel(this);
        label->setScaledContents(true);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->SetHighlightingEnabled(false);
        row->addWidget(label);
        m_Labels.append(label);
        // All thumbnails and the preview share these two slots, which find the label through
        // sender(). Calling the slots directly would leave them without one.
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    }

    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->setStyleSheet(Styled(QString::fromLatin1(kPreviewStyle)));
    m_pPreviewLabel->SetHighlightingEnabled(false);
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
}

void HDRBatchExposureWidget::CreateActions()
{
    // The actions belong to the box, not to the menu, so they outlive each menu that
    // contextMenuEvent builds. They share one slot, which tells them apart by sender().
    auto make = [this](const char *icon, const QString &text) {
        auto *action = new QAction(batchlayout::Icon(icon), text, this);
        connect(action, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return action;
    };
    m_pOpenAction = make("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction = make("BatchSeriesDeactivate", tr("Bild deaktivieren"));
    m_pRemoveAction = make("BatchSeriesDelete", tr("Bild entfernen"));
}

bool HDRBatchExposureWidget::AddExposure(CExposure *exposure)
{
    if (!m_pSeries || !exposure)
        return false;
    // The count before and after shows whether the series took the exposure. The answer decides
    // who deletes it, so a wrong one would mean a leak or a double delete.
    const int before = m_pSeries->ExposureCount();
    m_pSeries->AddBatchExposure(exposure);
    if (m_pSeries->ExposureCount() == before)
        return false;
    RefreshExposureLabels(false);
    return true;
}

void HDRBatchExposureWidget::RefreshExposureLabels(bool /*force*/)
{
    if (!m_pSeries)
        return;
    // 1. The second and third thumbnails are blanked for images of a
    // multi-image series; the first and the rest stay as they are.
    BlankThumbnail(m_Labels[1], true);
    // Blanking has to come before the loop, which fills and shows these labels again when the
    // series has images for them. With one image, the second label stays empty but visible and the
    // third is hidden.
    BlankThumbnail(m_Labels[2], false);
    // 2.
    const int count = m_pSeries->ExposureCount();
    QPixmap last;
    for (int k = 0; k < count; ++k)
    {
        // Made even for images beyond the last thumbnail, because the preview shows the last
        // picture: of 20 images, the first 15 get a thumbnail and the 20th goes to the preview.
        last = PictureOf(m_pSeries->m_vExposures[size_t(k)]);
        if (k >= m_Labels.size())
            continue;
        _HDRExposureLabel *label = m_Labels[k];
        label->setPixmap(last);
        label->setStyleSheet(ThumbnailStyle());
        label->setLineWidth(2);
        label->show();
    }
    // An empty series leaves the preview picture and the title as they were.
    if (count == 0)
        return;
    // 3.
    if (!last.isNull())
        m_pPreviewLabel->setPixmap(last);
    // 4.
    UpdateTitle();
}

void HDRBatchExposureWidget::UpdateTitle()
{
    if (!m_pSeries || m_pSeries->ExposureCount() == 0)
        return;
    const QString fileName = m_pSeries->m_vExposures.front()->GetFileName();
    // The last dot counts, so "a.b.jpg" gives "a.b", or "a.b_jpg" with the option on. Without the
    // option, "a.jpg" and "a.png" get the same title, and their output names are then kept apart
    // by number.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot has no extension to add.
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    const bool withExtension =
        !extension.isEmpty() && IOptions::Get().Bool(QStringLiteral("automatics/m_pBatchAutoAddExtensionCheckBox"));
    setTitle(withExtension ? name + QLatin1Char('_') + extension : name);
}

void HDRBatchExposureWidget::RebuildFileList()
{
    // Returns before the list is cleared, so a list built earlier survives DeleteSeries.
    if (!m_pSeries)
        return;
    m_Files.clear();
    for (CExposure *exposure : m_pSeries->m_vExposures)
    {
        // No bitmap, and the preview luminance left unknown: the project
        // load reads the file afresh.
        SExp entry;
        entry.strFilePath = exposure->GetFilePath();
        m_Files.push_back(entry);
    }
}

void HDRBatchExposureWidget::DeleteSeries()
{
    delete m_pSeries;
    // The other methods take null as the sign of a disabled box. FindLabel then matches no
    // thumbnail any more, though it still matches the preview label.
    m_pSeries = nullptr;
}

QLabel *HDRBatchExposureWidget::FindLabel(QObject *sender) const
{
    if (!sender)
        return nullptr;
    if (sender == m_pPreviewLabel)
        return m_pPreviewLabel;
    // Limited by both counts: labels past the series' images are blank and must not match, and
    // images past the last thumbnail have no label.
    const int count = m_pSeries ? std::min(m_pSeries->ExposureCount(), (int)m_Labels.size()) : 0;
    for (int k = 0; k < count; ++k)
        if (sender == m_Labels[k])
            return m_Labels[k];
    return nullptr;
}

void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bEditable || g_bBatchMenuOpen || !g_pBatchHoverLabel)
        return;
    QLabel *label = FindLabel(sender());
    // A label without a picture would give an empty hover window, and re-entering the current
    // source needs no new one.
    if (!label || label == g_pBatchHoverSource || label->pixmap().isNull())
        return;
    const QPixmap picture = label->pixmap();
    g_pBatchHoverLabel->setPixmap(picture);
    g_pBatchHoverLabel->setFixedSize(picture.size());
    // Centred 10 pixels above the hovered label.
    const QPoint global = label->mapToGlobal(QPoint(0, 0));
    // The hover label must already have the picture's size, since the position is worked out from
    // it. For a 44 pixel wide label at x = 200 and a 300 pixel wide picture, x becomes 200 + 22 -
    // 150 = 72.
    g_pBatchHoverLabel->move(global.x() + label->width() / 2 - g_pBatchHoverLabel->width() / 2,
                             global.y() - g_pBatchHoverLabel->height() - 10);
    g_pBatchHoverLabel->show();
    g_pBatchHoverSource = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bEditable || g_bBatchMenuOpen)
        return;
    QLabel *label = FindLabel(sender());
    // If another label has become the source in the meantime, its picture must stay, so a late
    // leave from the old label hides nothing.
    if (label && label == g_pBatchHoverSource)
        HideBatchHoverLabel();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // 1.
    HideBatchHoverLabel();
    // Keeps hover pictures away while the menu is open. The flag is lowered and the local menu
    // destroyed once RunMenu returns, so RunMenu has to block until the menu closes.
    g_bBatchMenuOpen = true;
    // 2. A right click always marks the box for the run.
    setChecked(true);
    // 3.
    QMenu menu(this);
    // An editable run box offers all three actions and an editable browser box only the opening.
    // Before that, a run box can only be deactivated, and a browser box has an empty menu, which
    // is not shown.
    if (m_bEditable)
    {
        menu.addAction(m_pOpenAction);
        menu.addSeparator();
        if (!m_bBrowserMode)
            menu.addActions({m_pDeactivateAction, m_pRemoveAction});
    }
    else if (!m_bBrowserMode)
    {
        menu.addAction(m_pDeactivateAction);
    }
    // 4.
    if (!menu.isEmpty())
        RunMenu(menu, event->globalPos());
    g_bBatchMenuOpen = false;
    // The default Qt handler ignores the event, so it travels on to the parent widget after the
    // box's own menu is done.
    QGroupBox::contextMenuEvent(event);
}

// Deactivating only removes the tick that the right click has just set; the series stays loaded.
// Opening and removing are left to whoever receives the signals.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject *action = sender();
    if (action == m_pOpenAction)
        emit openSeriesAsProject();
    else if (action == m_pDeactivateAction)
        setChecked(false);
    else if (action == m_pRemoveAction)
        emit removeSeries();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    // Follows the same rule as the menu's open action, but leaves the tick alone.
    if (m_bEditable)
        emit openSeriesAsProject();
}
