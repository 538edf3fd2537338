// The picker of one operator parameter that is not a plain number: a
// position, a line, a triangle, a curve through six points, a colour on the
// colour wheel or the 32 geometry sets of an operator. Its value is 128
// points of two floats, which are the parameter's 256 values in order. The
// owner sets the defaults, then the current points, and reads them back on
// valueUpdated().
#pragma once

#include "gui/toolkit/GlobalState.h"
#include "gui/toolkit/PositionPickerSeam.h"

#include "gui/toolkit/OverrideCursorGuard.h"

#include <QLabel>
#include <QWidget>

class QLayout;
class QMouseEvent;
class QShowEvent;
class QStackedWidget;

namespace GUI
{
class CComboBox;
class CPushButton;
class CSpinBox;
} // namespace GUI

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

// What a curve file ("x1".."x6", "y1".."y6") sets: point k - 1 when both of
// its keys are present and finite numbers. A path that is no regular file
// (a FIFO would block the GUI thread) sets none.
struct SCurveFilePoints
{
    SPickerPoint points[6];
    bool present[6] = {};
};
SCurveFilePoints ReadCurveFile(const QString &path);

// The picture of a picker. The mouse reaches the picker through it: every
// event is reported at its place as fractions 0..1 of the label's width and
// height, after the label's own handling.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget *parent = nullptr);

signals:
    // A move without the left button held, and one with it.
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPointF Fraction(const QPoint &position) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver, public IPositionPicker
{
    Q_OBJECT

public:
    // The controls of the kind: a title (plain text, whatever the
    // definition file holds), pick buttons and spin boxes for positions and
    // colours, the preset choice of the curve category for curves, the
    // picture (but for geometry) and the curve tools below it.
    HDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory = 0);
    // Ends a pick this picker is running, so that no click reaches it after
    // its page is gone.
    ~HDRPositionPicker() override;

    // IPositionPicker.
    QWidget *widget() override { return this; }
    void SetColorIndex(int index) override { m_iColorIndex = index; }
    void SetPositionType(int type) override { m_iPositionType = type; }
    // Colour pickers ignore the index and rewrite points 0 to 2 from the
    // wheel position; every other kind stores point `index` (below 128).
    // The spin boxes show the new value without reporting it.
    void SetPoint(float x, float y, unsigned index) override;
    void SetDefaultPoint(float x, float y, unsigned index) override;
    void GetPoints(float *values) const override;
    void GetDefaultPoints(float *values) const override;
    void SetDefaultColor(float red, float green, float blue) override;
    // Curves: the preset choice of the category goes to `index`; a new row
    // 1..11 is applied, repainted and reported. Every kind: the category
    // and index are remembered and the current points become the default.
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
    // preset choice shows it without applying anything; the remembered
    // preset stays.
    int DetectPreset() override;
    // Draws the value into the picture: positions, lines, triangles and
    // curves over the current series' preview (or the plain background
    // without a series), the colour wheel on the background. Geometry
    // pickers have no picture.
    void UpdatePreview() override;
    // The picture's height follows the current series' aspect, between
    // three quarters of its width and its width, and a position's spin
    // boxes count the series' pixels. Without a series, or with an empty
    // one, nothing changes.
    void AdaptToImageSize() override;

    // Where a user's position for point `index` may go: colours stay on the
    // wheel, a line's or triangle's handle keeps its old place when it
    // would come within 0.05 of another, a curve point keeps its old x when
    // it would come within 0.05 of a neighbour and the curve's ends stay at
    // x 0 and 1. Changes nothing.
    SPickerPoint ConstrainPoint(float x, float y, int index) const;
    // Constrains, stores and repaints; no report.
    void MovePoint(float x, float y, int index);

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
    // The index the curve's preset choice shows (0 without one).
    int shownPresetIndex() const;
    int colorIndex() const { return m_iColorIndex; }
    int positionType() const { return m_iPositionType; }
    int selectedPoint() const { return m_iSelectedPoint; }

    // The controls, for the owner's layout and for tests; null where the
    // kind has none.
    HDRPositionPickerLabel *pickerLabel() const { return m_pPickerLabel; }
    QLabel *titleLabel() const { return m_pTitleLabel; }
    QStackedWidget *controlStack() const { return m_pStack; }
    GUI::CPushButton *pipetteButton() const { return m_pPipetteButton; }
    GUI::CPushButton *positionButton() const { return m_pPositionButton; }
    // 0..2: X, Y (positions) or red, green, blue (colours).
    GUI::CSpinBox *spinBox(int index) const;
    QLabel *valueLabel(int index) const;
    // The preset choice of the curve's category.
    GUI::CComboBox *presetCombo() const;
    GUI::CPushButton *toClipboardButton() const { return m_pToClipboardButton; }
    GUI::CPushButton *fromClipboardButton() const { return m_pFromClipboardButton; }
    GUI::CPushButton *horMirrorButton() const { return m_pHorMirrorButton; }
    GUI::CPushButton *verMirrorButton() const { return m_pVerMirrorButton; }
    GUI::CPushButton *saveButton() const { return m_pSaveButton; }
    GUI::CPushButton *loadButton() const { return m_pLoadButton; }
    // The picture's side on this screen class.
    static int PictureSide();

    // IGlobalStateReceiver: picking a colour or a position from the central
    // view's picture while the pipette or position button is checked.
    void BeginGlobalState() override;
    void EndGlobalState() override;
    bool GlobalEventFilter(QObject *watched, QEvent *event) override { return eventFilter(watched, event); }
    // While a pick runs: a left press on the view's picture picks (false,
    // the pick goes on); any other press, key or drop ends it (true).
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // A position's X or Y, or a colour's channel, was typed: stored and
    // reported.
    void spinboxEditingFinished();
    // A curve preset chosen: applied, repainted, reported; "custom" keeps
    // the curve and reports nothing.
    void comboBoxIndexChanged(int index);
    // The picture's mouse, at fractions 0..1 of its size.
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);
    // Start a pick from the view, or (clicked while its pick ended) stay
    // off.
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    // Copy the curve to the clipboard file; paste it from there, repaint and
    // report the change (also when there was nothing to paste). The copy
    // answers whether the file was written.
    bool toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    // Mirror the curve, show "custom", repaint and report the change.
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    // The main window's curve file dialogs; a cancelled dialog does
    // nothing.
    void saveButtonClicked();
    void loadButtonClicked();

signals:
    // The value changed (by the user, a chosen preset, or EmitValueUpdated).
    void valueUpdated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Construction steps of the kind's controls.
    void BuildTopRow(QLayout *mainLayout, const QString &title, int type);
    void BuildPickButtons(QLayout *row);
    void BuildSpinBoxes(QLayout *row);
    void BuildPresetCombo(int curveCategory);
    void BuildPicture(QLayout *mainLayout);
    void BuildCurveTools(QLayout *mainLayout);
    void ApplyType(int type);
    // After a change that is no preset: "custom", repaint, report.
    void CurveEdited();
    // Both preset choices that exist to "custom"; their slot keeps the
    // curve.
    void ShowCustomPreset();
    // The spin boxes show the value (signals blocked).
    void ShowColorInSpinBoxes(int red, int green, int blue);
    void ShowPositionInSpinBoxes();
    // The handle under (x, y), or -1.
    int HitHandle(float x, float y) const;
    // The view's picture was clicked at `position` during a pick.
    void PickColorAt(const QLabel &view, const QPoint &position);
    void PickPositionAt(const QLabel &view, const QPointF &position);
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

    QLabel *m_pTitleLabel = nullptr;
    QStackedWidget *m_pStack = nullptr;
    GUI::CPushButton *m_pPipetteButton = nullptr;
    GUI::CPushButton *m_pPositionButton = nullptr;
    QLabel *m_apValueLabels[3] = {nullptr, nullptr, nullptr};
    GUI::CSpinBox *m_apSpinBoxes[3] = {nullptr, nullptr, nullptr};
    GUI::CComboBox *m_pGradationCombo = nullptr;
    GUI::CComboBox *m_pEffectCombo = nullptr;
    GUI::CPushButton *m_pToClipboardButton = nullptr;
    GUI::CPushButton *m_pFromClipboardButton = nullptr;
    GUI::CPushButton *m_pHorMirrorButton = nullptr;
    GUI::CPushButton *m_pVerMirrorButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pLoadButton = nullptr;
    HDRPositionPickerLabel *m_pPickerLabel = nullptr;
    QWidget *m_pRowWidget = nullptr;
    bool m_bPickPressed = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    // The widget whose press ended the last pick: a click on a pick button
    // reaches that button only after the pick has ended.
    QObject *m_pPickEndTarget = nullptr;
    // The pick's pipette or cross.
    OverrideCursorGuard m_PickCursor;
};

// The maker the program installs behind CreatePositionPicker.
IPositionPicker *MakeHDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory);
