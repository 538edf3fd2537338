// One colour shown as three component fields (red, green, blue or hue,
// saturation, lightness) and/or a small colour field. Read-only elements show
// the colour under the mouse; an editable RGB element lets the user type a
// colour. A disabled element paints its field black, so a switched-off
// control does not look as if its colour still applied.
#pragma once

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QWidget>

class QPixmap;

namespace GUI
{
class CSpinBoxExt;

class CColorElement : public QWidget
{
    Q_OBJECT

public:
    // The field that stretches a one-pixel pixmap over its area; framed in
    // the style's background colour each time it is shown.
    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget *parent);
        ~CNestedColorFieldLabel() override;

    protected:
        void showEvent(QShowEvent *event) override;
    };

    enum EMode
    {
        eModeRGB = 0,
        eModeHSL = 1,
        eModeFieldOnly = 2
    };

    // With a square colour field of ScaleToScreen(20) when asked for.
    CColorElement(int mode, bool withColorField, QWidget *parent = nullptr);
    // A field size of 0 x 0 means no colour field.
    CColorElement(int mode, const QSize &fieldSize, QWidget *parent = nullptr);
    ~CColorElement() override;

    // Shows the colour without announcing it; the same colour again does
    // nothing.
    void SetColor(const QColor &color);
    QColor GetColor() const { return m_Color; }
    // Modes 0 and 1: the fields neither step nor accept typing.
    void SetReadOnly(bool readOnly);

    int Mode() const { return m_iMode; }
    // Component field 0..2; null in mode 2 or for another index.
    CSpinBoxExt *ComponentField(int index) const;
    // Null without colour field (also when no main window existed when the
    // element was built).
    CNestedColorFieldLabel *ColorField() const { return m_pColorFieldLabel; }

signals:
    // The user changed a component; read the colour with GetColor.
    void SigValueChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void OnComponentChanged();

private:
    void Build(const QSize &fieldSize);
    void CreateComponentFields();
    void FillComponentFields();
    void RefillColorField();
    bool HasAllComponentFields() const;

    int m_iMode;
    QColor m_Color = QColor(0, 0, 0, 255);
    CSpinBoxExt *m_pComponentFields[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel *m_pColorFieldLabel = nullptr;
    // 1 x 1, filled with the displayed colour; owned here.
    QPixmap *m_pFieldPixmap = nullptr;
};
} // namespace GUI
