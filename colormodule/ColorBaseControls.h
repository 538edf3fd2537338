// The hue, saturation and value sliders of a colour layer editor, once for
// the source section (kind 0) and once for the destination (kind 1). The
// block only builds and announces; the editor reads and sets the sliders.
#pragma once

#include <QWidget>

namespace GUI
{
class CSlider;
}

namespace ColorModule
{
// The groove gradients of the editor's sliders, as the stops of a horizontal
// linear gradient from left to right.
enum class EGroove
{
    Hue,
    Saturation,
    Value,
    Softness,
    SatContrast,
    ValContrast
};
const char *GrooveStops(EGroove groove);

class CColorBaseControls : public QWidget
{
    Q_OBJECT

public:
    enum EKind
    {
        eSOURCE = 0,
        eDESTINATION = 1
    };

    // Any other kind builds no sliders: an empty widget.
    CColorBaseControls(int kind, QWidget *parent);
    ~CColorBaseControls() override;

    int Kind() const { return m_iKind; }
    // Null for a kind without sliders.
    GUI::CSlider *HueSlider() const { return m_pHueSlider; }
    GUI::CSlider *SatSlider() const { return m_pSatSlider; }
    GUI::CSlider *ValSlider() const { return m_pValSlider; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

private slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    void CreateSliders();

    int m_iKind;
    GUI::CSlider *m_pHueSlider = nullptr;
    GUI::CSlider *m_pSatSlider = nullptr;
    GUI::CSlider *m_pValSlider = nullptr;
};

// The width of the editor's sliders and of its colour circle's square (made
// even there): the colour panel's width less S(58).
int LayerSliderWidth();
} // namespace ColorModule
