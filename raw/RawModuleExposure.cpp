// One tile of the RAW dialog's exposure strip and its thumbnail.
#include "raw/RawModuleExposureSeries.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Dark edge lines that set the selection frame off against the picture.
const QColor kSelectionShadow(0x2E, 0x2E, 0x2E);
} // namespace

// --- Thumbnail ---------------------------------------------------------------

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *tile)
    : CRawModuleLabel(tile, true), m_pTile(tile)
{
    // The size is fixed, so a tile takes the same room whether or not its picture has been
    // developed.
    setFixedSize(RawModuleThumbnailSize());
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { setPixmap(QPixmap()); }

Helper::CGrowingBuffer<uint16_t> &CRawModuleExposureLabel::GetCalcBuffer() { return RawModuleTileBuffer(); }

// A pending request suppresses the plain repaint, and a later call with `bCalc` false still
// develops it once part of the label is visible.
void CRawModuleExposureLabel::Update(bool bCalc, const SRawModuleData &data)
{
    // 1.
    if (bCalc)
        RequestCalculation();
    else if (!m_bCalcRequested)
        repaint();
    // 2. A tile scrolled out of view keeps its request.
    if (m_bCalcRequested && !visibleRegion().isEmpty())
        Develop(m_pTile->m_iExposure, data);
}

void CRawModuleExposureLabel::Clear() { ResetCalculation(); }

// The inner block ends the painter before the base class paints, since Qt allows only one active
// painter on a widget at a time.
void CRawModuleExposureLabel::paintEvent(QPaintEvent *event)
{
    {
        // 1.
        QPainter painter(this);
        // Source mode replaces pixels instead of blending them, so nothing of an earlier picture
        // shows through a translucent background colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, GetStyleBackgroundColor());
        // 2. The picture fitted and centred.
        const QPixmap picture = pixmap();
        if (IsValidPixmap(&picture)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize fit = FitSize(contents.size(), picture.size(), 0);
            // A 300 x 200 fit in 300 x 225 contents gives x = 0 and y = 13, because 12.5 rounds
            // up. The lower bound of 0 keeps a fit larger than the contents at the top left.
            const int x = std::max(0, qRound((contents.width() - fit.width()) * 0.5));
            const int y = std::max(0, qRound((contents.height() - fit.height()) * 0.5));
            painter.drawPixmap(QRect(x, y, fit.width(), fit.height()), picture);
        }
        // 3.
        if (m_pTile->m_bSelected)
            DrawSelection(painter);
    }
    // 4. The spinner over it.
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelection(QPainter &painter)
{
    // 1.
    const QRect r = contentsRect();
    if (!r.isValid())
        return;
    // 2.
    QColor selection;
    // Without a selection colour in the style no frame is drawn. Returning before `save` keeps the
    // painter's save and restore calls paired.
    if (!GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), selection))
        return;
    painter.save();
    // 3. Outer and inner line dark, the two between in the selection colour.
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    // Each pass moves the rectangle one pixel inwards. QRect's right and bottom are the last
    // pixels inside, so for 300 x 225 contents at the origin pass 0 runs from (0, 0) to (299, 224)
    // and pass 3 from (3, 3) to (296, 221).
    for (int i = 0; i < 4; ++i) {
        pen.setColor(i == 1 || i == 2 ? selection : kSelectionShadow);
        painter.setPen(pen);
        const QPoint topLeft(r.left() + i, r.top() + i), topRight(r.right() - i, r.top() + i);
        const QPoint bottomRight(r.right() - i, r.bottom() - i), bottomLeft(r.left() + i, r.bottom() - i);
        painter.drawLine(topLeft, topRight);
        painter.drawLine(topRight, bottomRight);
        painter.drawLine(bottomRight, bottomLeft);
        painter.drawLine(bottomLeft, topLeft);
    }
    // 4.
    painter.restore();
}

// --- Tile --------------------------------------------------------------------

CRawModuleExposure::CRawModuleExposure(QWidget *parent) : QGroupBox(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    // The thumbnail reports straight to the dialog; neither the tile nor the strip relays this
    // signal.
    if (g_pRawModule)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Must come last, because it uses both labels.
    Clear();
}

// The label is a child widget, deleted only later by the QWidget base destructor, so it is still
// valid here.
CRawModuleExposure::~CRawModuleExposure() { m_pLabel->setPixmap(QPixmap()); }

void CRawModuleExposure::Clear()
{
    m_pLabel->setPixmap(QPixmap());
    m_bSelected = false;
    m_bMaster = false;
    // With -1, `UpdateTitle` returns early and the placeholder title below stays until an exposure
    // is assigned.
    m_iExposure = -1;
    m_pLabel->Clear();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::UpdateTitle()
{
    // The index is checked against the series on each call, since the current series may have
    // changed after the tile was filled.
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series || !IsValidIndex(m_iExposure, series->ExposureCount()))
        return;
    const CExposure *exposure = series->m_vExposures[size_t(m_iExposure)];
    if (!exposure)
        return;
    const QString name = exposure->GetFileName();
    setTitle(ElideText(name, QStringLiteral("..."), font(), width()));
    // A file name is outside text: escaped, it cannot change the tooltip.
    setToolTip(RichToolTip(name.toHtmlEscaped()));
}

void CRawModuleExposure::showEvent(QShowEvent *event)
{
    // `Fill` sets the master flag and the index only after construction, so the label and the
    // title catch up when the tile is shown.
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event)
{
    // The shortened name depends on the tile's width, so each resize elides it again from the full
    // file name.
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event)
{
    // Presses on the thumbnail arrive here too: the label handles none.
    if (IsLeftButton(event->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}
