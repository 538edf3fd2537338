// The exposure strip at the side of the RAW dialog: one tile per listed
// exposure of the current series, each with a thumbnail developed with the
// current values, the file name as title and "Masterbild" under the master.
// At most one tile is selected (after filling, the master's); the preview
// image develops the selected tile's exposure. Thumbnails develop one at a
// time, and only while their tile can be seen.
#pragma once

#include "gui/toolkit/SectionFrames.h"
#include "raw/RawModuleLabel.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

// The thumbnail inside a tile. Every tile develops into the one shared tile
// buffer: one calculation runs at a time and each keeps its result as a
// pixmap.
class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT

public:
    explicit CRawModuleExposureLabel(CRawModuleExposure *tile);
    ~CRawModuleExposureLabel() override;

    Helper::CGrowingBuffer<uint16_t> &GetCalcBuffer() override;
    void ImageShown(const SImageView &) override {}

    // `bCalc` asks for a new thumbnail; a request (new or pending) develops
    // only while some of the label can be seen, else it waits.
    void Update(bool bCalc, const SRawModuleData &data);
    // No picture, no request, empty views.
    void Clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The four-pixel frame of the selected tile: a dark line either side of
    // two lines in the style's selection colour.
    void DrawSelection(QPainter &painter);

    CRawModuleExposure *m_pTile;
};

// One tile: a group box titled with the exposure's file name.
class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT

public:
    explicit CRawModuleExposure(QWidget *parent);
    ~CRawModuleExposure() override;

    void Clear();
    // The file name shortened to the tile's width, whole in the tooltip;
    // nothing when the exposure is no longer in the series.
    void UpdateTitle();

    CRawModuleExposureLabel *Label() const { return m_pLabel; }
    QLabel *MasterLabel() const { return m_pMasterLabel; }

    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iExposure = -1; // index in the series' exposure list

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CRawModuleExposureLabel *m_pLabel;
    QLabel *m_pMasterLabel;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CRawModuleExposureSeries(QWidget *parent);
    ~CRawModuleExposureSeries() override;

    // Tiles for the current series: null, synthetic, dark and flat
    // exposures get none; the master's is selected; the strip shows only
    // with two tiles or more.
    void Fill();
    void Clear();
    // Each tile's thumbnail update, only while the strip can be seen.
    void Update(bool bCalc, const SRawModuleData &data);
    // Position of the first selected tile, -1 when none. A position is a
    // place in the strip, not an exposure index.
    int SelectedIndex() const;
    int Count() const { return int(m_aExposures.size()); }
    CRawModuleExposure *Tile(int position) const;

public slots:
    // Selects the tile at `position` when there is one; the update follows
    // in any case.
    void OnExposureClicked(int position);
    // Scrolling may bring waiting tiles into view.
    void OnSliderValueChanged(int value);

signals:
    void SigUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ScrollToSelection();

    QVBoxLayout *m_pLayout;
    QSignalMapper *m_pSignalMapper;
    QVarLengthArray<CRawModuleExposure *, 256> m_aExposures;
};

// The size step of the strip by desktop class: 60, 140 or 250.
int RawModuleExposureStep();
// The thumbnail's fixed size: 220 x 165, 300 x 225 or 410 x 307.
QSize RawModuleThumbnailSize();
