// The parameter slider: captions and a number field above a slim slider.
// The control itself holds the value model (range, steps, value) in integer
// slider units; the visible inner slider and the number field mirror it. The
// number field shows slider units divided by the scale, so a parameter can
// move in finer steps than the field shows. A double press on the handle
// resets to the default; values snap to the snap step. For radius
// parameters the maximum follows the engine's preview quality and the
// radius is shown in the image preview while the control paints.
// The number field is made when the control is first measured, shown or
// asked for it: a window holds many controls it never shows (closed
// sections, windows not opened), and the field was the largest part of
// making one.
#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

#include <climits>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace GUI
{
class CSpinBox;
}

// The visible slider: a click on the groove jumps there, key presses are
// handled at most once per key interval, and the wheel acts only with
// keyboard focus.
class _QSlider : public QSlider
{
    Q_OBJECT

public:
    explicit _QSlider(QWidget *parent = nullptr);
    ~_QSlider() override;

    void SetKeyInterval(double milliseconds) { m_dKeyInterval = milliseconds; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTicks = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    // Minimum and maximum in number-field units; single step in them too
    // (5 selects the automatic step); the snap step in slider units (0 counts
    // as 1); the groove gradient's stops, or a text of one character for
    // none; scale 1 or more.
    HDRSlider(QWidget *parent, const QString &name, const QString &lowCaption, const QString &highCaption,
              const QString &unit, int minimum, int maximum, int singleStep, int snapStep, bool reportWhileDragging,
              const QString &grooveGradient, bool centred, int scale);
    // 0..100 in "%", automatic step, no snapping, no gradient, scale 1.
    HDRSlider(QWidget *parent, const QString &name, const QString &lowCaption, const QString &highCaption,
              bool centred);
    // As the short form without name, number field and unit.
    HDRSlider(QWidget *parent, const QString &lowCaption, const QString &highCaption);
    ~HDRSlider() override;

    // --- Value (slider units) ------------------------------------------
    // The central setter: snaps, clamps and mirrors; emits nothing.
    void setValueSynced(int value);
    // The default, and the next confirmation reports whatever the value.
    void resetToDefault();
    void setDefaultValue(int value);
    int defaultValue() const { return m_iDefaultValue; }
    // Fractions of the range; 0 for a range without width.
    float defaultRelative() const;
    void setDefaultRelative(float fraction);
    void setDefaultRelativeRounded(float fraction);
    float relativeValue() const;
    float relativeValueClamped() const;
    void setRelativeValue(float fraction);
    // As setRelativeValue, and the new value counts as reported.
    void setRelativeValueInclusive(float fraction);
    void setRelativeValueRounded(float fraction);

    // --- Presentation ----------------------------------------------------
    void setText(const QString &text);
    QString leftText() const { return m_strName; }
    QString rightText() const { return m_strUnit; }
    void setGradient(const QString &gradientStops);
    void setValueBoxVisible(bool visible);
    // Without the control's own signals; a disabled control draws its
    // number in the field's background colour, so it disappears.
    void setEnabledSilently(bool enabled);
    // Off: a double press on the handle keeps the value instead of going
    // back to the default.
    void SetResetOnDoublePress(bool reset) { m_bResetOnDoublePress = reset; }
    int scale() const { return m_iScale; }
    _QSlider *innerSlider() const { return m_pSlider; }
    // Makes the number field if it is not there yet.
    GUI::CSpinBox *spinBox() const;

    // The number field belongs to the size: a layout that measures the
    // control gets it made first.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Radius parameters: the maximum follows the engine's preview quality and
    // the radius is shown in the image preview while the control paints.
    bool m_bDisplayRadiusMode = false;

signals:
    // The confirmed value differs from the one reported last.
    void valueUpdated();
    // The handle moved during a drag (with reporting while dragging).
    void controlUpdated();
    // An interaction ended: release, key, wheel, groove click or number entry.
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    // The base class operations, without mirroring.
    void setValue(int value);
    void setEnabled(bool enabled);
    void updateSpinBoxValue(int sliderValue);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Init(const QString &name, const QString &lowCaption, const QString &highCaption, const QString &unit,
              int minimum, int maximum, int singleStep, int snapStep, bool reportWhileDragging,
              const QString &grooveGradient, bool centred, int scale, bool numberShown);
    QLayout *NumberFieldGroup(bool centred);
    void MakeSpinBox();
    int ToSpinBoxUnits(int sliderValue) const;
    void MirrorToSpinBox(int sliderValue);
    void RefreshNumberFieldStyle();
    void StyleNumberField(bool enabled);
    void FollowPreviewQuality();

    GUI::CSpinBox *m_pSpinBox = nullptr;
    // Until the number field is made: its place in the group, and the range,
    // value, visibility and style it is to take then.
    QHBoxLayout *m_pNumberGroup = nullptr;
    int m_iSpinBoxIndex = 0;
    bool m_bCentred = false;
    int m_iSpinMinimum = 0;
    int m_iSpinMaximum = 0;
    int m_iSpinValue = 0;
    bool m_bValueBoxVisible = true;
    enum class EPendingStyle
    {
        eNone,
        eEnabled,
        eDisabled
    };
    EPendingStyle m_ePendingStyle = EPendingStyle::eNone;
    _QSlider *m_pSlider = nullptr;
    bool m_bStyled = false;
    double m_dLastPressTicks = 0.0;
    int m_iDefaultValue = 0;
    unsigned m_uSnapStep = 1;
    bool m_bReportWhileDragging = false;
    bool m_bResetOnDoublePress = true;
    QLabel *m_pLowCaption = nullptr;
    QLabel *m_pHighCaption = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pUnitLabel = nullptr;
    QString m_strName;
    QString m_strUnit;
    QSpacerItem *m_pLeftSpacer = nullptr;
    QSpacerItem *m_pRightSpacer = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 0;
    int m_iLastReportedValue = kNothingReported;
    int m_iScale = 1;
    int m_iNameFontSize = 0;
    int m_iUnitFontSize = 0;
    int m_iLowCaptionFontSize = 0;
    int m_iHighCaptionFontSize = 0;

    static constexpr int kNothingReported = INT_MAX;
};
