/*
 * Fills a scrolling strip with one tile per usable exposure and keeps track of which one is
 * selected. A click travels from the tile through a signal mapper, which turns it into a strip
 * position, to the slot that moves the selection and asks for an update. Scrolling asks for one
 * too while thumbnails still wait. The tile list, the layout and the mapper must stay in step, so
 * filling starts by clearing all three.
 */
#include "raw/RawModuleExposureSeries.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"

#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

int RawModuleExposureStep() { return RawModuleByScreen(60, 140, 250); }

QSize RawModuleThumbnailSize()
{
    const int a = RawModuleExposureStep();
    // Width and height keep 4:3, as the height is three quarters of a + 160. Integer division
    // drops the fraction: for a = 250, 1230 / 4 gives 307.
    return QSize(a + 160, (3 * a + 480) / 4);
}

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent)
    : GUI::CScrollArea(parent, true), m_pSignalMapper(new QSignalMapper(this))
{
    // Leaves 50 pixels beside the thumbnail, whose width is the same step plus 160.
    setFixedWidth(RawModuleExposureStep() + 210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto *content = new QWidget(this);
    m_pLayout = new QVBoxLayout(content);
    // The content widget follows the layout's size hint, so it grows and shrinks as tiles are
    // added and removed.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

void CRawModuleExposureSeries::Fill()
{
    // 1.
    Clear();
    // 2. and 3.
    if (const CExposureSeries *series = g_pCurrentExposureSeries) {
        for (size_t i = 0; i < series->m_vExposures.size(); ++i) {
            const CExposure *exposure = series->m_vExposures[i];
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat)
                continue;
            auto *tile = new CRawModuleExposure(widget());
            // The series index is kept because skipped exposures shift the positions: if exposure
            // 1 is dark, exposure 2 sits at position 1.
            tile->m_iExposure = int(i);
            tile->m_bMaster = exposure->m_bMaster;
            m_pLayout->addWidget(tile);
            m_aExposures.append(tile);
        }
    }
    // 4. The master's tile is the selected one.
    for (int j = 0; j < Count(); ++j) {
        CRawModuleExposure *tile = m_aExposures[j];
        m_pSignalMapper->setMapping(tile, j);
        connect(tile, &CRawModuleExposure::SigClicked, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
        if (tile->m_bMaster) {
            // Clearing the others first leaves one tile selected even if several exposures are
            // marked as master; the last one wins. Without a master none is selected.
            for (CRawModuleExposure *other : m_aExposures)
                other->m_bSelected = false;
            tile->m_bSelected = true;
        }
    }
    // 5. A single exposure needs no choice.
    setVisible(Count() > 1);
}

void CRawModuleExposureSeries::Clear()
{
    while (!m_aExposures.isEmpty()) {
        CRawModuleExposure *tile = m_aExposures.first();
        // Mapping, layout entry and list entry all go before the tile is deleted, so none of them
        // is left with a dangling pointer.
        m_pSignalMapper->removeMappings(tile);
        m_pLayout->removeWidget(tile);
        m_aExposures.remove(0);
        delete tile;
    }
}

void CRawModuleExposureSeries::Update(bool bCalc, const SRawModuleData &data)
{
    // A hidden strip (one tile or none) develops nothing.
    if (!isVisible())
        return;
    for (CRawModuleExposure *tile : m_aExposures)
        tile->Label()->Update(bCalc, data);
}

int CRawModuleExposureSeries::SelectedIndex() const
{
    for (int j = 0; j < Count(); ++j)
        if (m_aExposures[j]->m_bSelected)
            return j;
    return -1;
}

CRawModuleExposure *CRawModuleExposureSeries::Tile(int position) const
{
    return IsValidIndex(position, Count()) ? m_aExposures[position] : nullptr;
}

void CRawModuleExposureSeries::OnExposureClicked(int position)
{
    // An invalid position leaves the old selection untouched.
    if (IsValidIndex(position, Count())) {
        for (CRawModuleExposure *tile : m_aExposures)
            tile->m_bSelected = false;
        m_aExposures[position]->m_bSelected = true;
    }
    // The dialog reads the selection and the preview develops it.
    emit SigUpdate(RAW_UPDATE_PREVIEW | RAW_UPDATE_CONTROLS);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Counting first avoids an update for each scroll step once no thumbnail is waiting.
    int waiting = 0;
    for (const CRawModuleExposure *tile : m_aExposures)
        if (tile->Label()->IsCalcRequested())
            ++waiting;
    // The update retries the waiting tiles that came into view.
    if (waiting > 0)
        emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleExposureSeries::ScrollToSelection()
{
    QScrollBar *bar = verticalScrollBar();
    const int position = SelectedIndex();
    if (!IsValidIndex(position, Count())) {
        // With nothing selected the strip starts at the top.
        bar->setValue(bar->minimum());
        return;
    }
    // From the end back just far enough: the selected tile comes to rest
    // near the top unless it lies in the last screenful.
    bar->setValue(bar->maximum());
    // The 50 is the margin in pixels kept around the tile. Bar movements made here also reach
    // `OnSliderValueChanged`, which can start waiting thumbnails.
    ensureWidgetVisible(m_aExposures[position], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event)
{
    ScrollToSelection();
    GUI::CScrollArea::showEvent(event);
}
