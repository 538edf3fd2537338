// The picker of one operator parameter that is not a plain number: a
// position, a line, a triangle, a curve through six points, a colour on the
// colour wheel or the 32 geometry sets of an operator. Its value is 128
// points of two floats, which are the parameter's 256 values in order. The
// owner sets the defaults, then the current points, and reads them back on
// valueUpdated().
#pragma once

#include "gui/toolkit/GlobalState.h"
#include "gui/toolkit/PositionPickerSeam.h"

#include <QLabel>
#include <QWidget>

// The picker kinds; fixed when the picker is made.
enum EPickerType
{
    ePickerPosition = 0,
    ePickerLine = 1,
    ePickerTriangle = 2,
    ePickerSpline = 3,
    ePickerColor = 4,
    ePickerGeometry = 5,
};

struct SPickerPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

constexpr int kPickerPoints = 128;
// Rows of each curve preset table; combo index r + 1 shows row r, 0 is
// "custom".
constexpr int kCurvePresetRows = 11;

// Row `row` (0..10) of the gradation (category 0) or effect (1) presets:
// six curve points, the rest (0, 0).
const SPickerPoint *CurvePreset(int category, int row);

// The six points of a curve turned around: left to right (x becomes 1 - x
// and the order is reversed, so the points stay ascending in x), or upside
// down (y becomes 1 - y).
void MirrorCurveHorizontal(SPickerPoint *points);
void MirrorCurveVertical(SPickerPoint *points);

// The picture of a picker. The mouse reaches the picker through it.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
    }
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver, public IPositionPicker
{
    Q_OBJECT

public:
    HDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory = 0);

    // IPositionPicker.
    QWidget *widget() override { return this; }
    void SetColorIndex(int index) override { m_iColorIndex = index; }
    void SetPositionType(int type) override { m_iPositionType = type; }
    // Colour pickers ignore the index and rewrite points 0 to 2 from the
    // wheel position; every other kind stores point `index` (below 128).
    void SetPoint(float x, float y, unsigned index) override;
    void SetDefaultPoint(float x, float y, unsigned index) override;
    void GetPoints(float *values) const override;
    void GetDefaultPoints(float *values) const override;
    void SetDefaultColor(float red, float green, float blue) override;
    void SetPresetSelection(int category, int index) override;
    void ResetToDefaults(bool repaint) override;

    void SetOperator(void *operatorRecord) override { m_pOperator = operatorRecord; }
    // Points 4·quad to 4·quad + 3 (quad 0..31); null pointers are skipped.
    void GetPointQuad(float *x0, float *y0, float *x1, float *y1, float *x2, float *y2, float *x3, float *y3,
                      int quad) const;
    // Quads outside 0..31 change nothing.
    void SetPointQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int quad);
    // Channels 0..1, stored as whole levels of 255 (truncated).
    void SetColor(float red, float green, float blue) override;
    void SetColorRGB(int red, int green, int blue);
    void SetDefaultColorRGB(int red, int green, int blue);
    // Curves: the first preset of the category whose 128 points all lie
    // within 0.05 of the curve's in x and y, as combo index (0 custom). The
    // curve is not changed; the remembered preset stays.
    int DetectPreset() override;
    // Draws the value into the picture: positions, lines, triangles and
    // curves over the current series' preview (or the plain background
    // without a series), the colour wheel on the background. Geometry
    // pickers have no picture.
    void UpdatePreview() override;
    // The picture's height follows the current series' aspect, between
    // three quarters of its width and its width. Without a series, or with
    // an empty one, the picture keeps its size.
    void AdaptToImageSize() override;

    // Curve files: the six points under the keys "x1".."x6" and "y1".."y6".
    // Writing keeps the old file when the new one cannot be written (false).
    bool WriteSplineFile(const QString &path) const;
    // Points whose two keys both hold finite numbers are taken as they are;
    // the others keep their values. A missing file changes nothing. The
    // preset choice shows "custom" afterwards.
    void ReadSplineFile(const QString &path);
    // The curve clipboard, shared by all curve pickers and kept between
    // runs: "spline.ini" in the settings folder.
    static QString CurveClipboardPath();
    void EmitValueUpdated() { emit valueUpdated(); }

    int type() const { return m_iType; }
    const SPickerPoint *points() const { return m_aPoints; }
    const SPickerPoint *defaultPoints() const { return m_aDefaultPoints; }
    int presetCategory() const { return m_iPresetCategory; }
    int presetIndex() const { return m_iPresetIndex; }
    // The preset index the curve's preset choice shows.
    int shownPresetIndex() const { return m_iShownPresetIndex; }
    int colorIndex() const { return m_iColorIndex; }
    int positionType() const { return m_iPositionType; }

    // IGlobalStateReceiver: picking from the image arrives with the
    // picker's controls; until then a pick ends at the first event.
    void BeginGlobalState() override {}
    void EndGlobalState() override {}
    bool GlobalEventFilter(QObject *, QEvent *) override { return true; }

public slots:
    // Mirror the curve, show "custom", repaint and report the change.
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    // Copy the curve to the clipboard file; paste it from there, repaint and
    // report the change (also when there was nothing to paste). The copy
    // answers whether the file was written.
    bool toClipboardButtonClicked();
    void fromClipboardButtonClicked();

public:
    // The picture; null for geometry pickers.
    HDRPositionPickerLabel *pickerLabel() const { return m_pPickerLabel; }
    // The picture's side on this screen class.
    static int PictureSide();

signals:
    // The value changed (by the user, a chosen preset, or EmitValueUpdated).
    void valueUpdated();

private:
    // Sets the curve to preset row index - 1 of its category when index
    // is 1..11 and not the one shown, repaints and reports the change.
    void ChoosePreset(int category, int index);
    // After a change that is no preset: "custom", repaint, report.
    void CurveEdited();
    // Points 0 to 2 of `points` for a colour given in levels 0..255.
    static void StoreColor(SPickerPoint *points, int red, int green, int blue);

    bool m_bShownOnce = false;
    int m_iType = -1;
    SPickerPoint m_aPoints[kPickerPoints];
    SPickerPoint m_aDefaultPoints[kPickerPoints];
    int m_iPresetCategory = 0;
    int m_iPresetIndex = 1;
    int m_iColorIndex = 0;
    int m_iPositionType = 0;
    int m_iSelectedPoint = -1;
    void *m_pOperator = nullptr;
    int m_iShownPresetIndex = 0;
    QLabel *m_pTitleLabel = nullptr;
    HDRPositionPickerLabel *m_pPickerLabel = nullptr;
};

// The maker the program installs behind CreatePositionPicker.
IPositionPicker *MakeHDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory);
