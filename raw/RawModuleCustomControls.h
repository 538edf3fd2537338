// The three hand-made rows of the RAW controls panel: the white-balance
// colour picker (pipette, three colour spin boxes, swatch), the grid overlay
// switch with its size and visibility, and the horizon picker with the
// rotation slider. The pickers borrow ordinary descriptor controls from the
// panel, so those are stored and reloaded like all others; the grid and the
// rotate circle keep a little state of their own that is stored nowhere.
#pragma once

#include "raw/RawModuleControl.h"

#include <QColor>
#include <QPixmap>

class QLabel;

namespace GUI
{
class CPushButton;
class CSlider;
} // namespace GUI

// Item ids of the custom controls and of the controls they embed.
enum ERawModuleCustomItem
{
    eITEM_WHITEBALANCE_RED = 1,
    eITEM_WHITEBALANCE_GREEN = 2,
    eITEM_WHITEBALANCE_BLUE = 3,
    eITEM_COLORPICKER = 4,
    eITEM_GRID = 68,
    eITEM_ROTATE = 71,
    eITEM_ROTATEPICKER = 72
};

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    CRawModuleCustomControl(CRawModuleControls *controls, int group, const SRawModuleCustomControlDesc &desc);
    ~CRawModuleCustomControl() override;

    // The control's own state back to its defaults (each time the dialog
    // opens).
    virtual void ResetToDefaults() {}
    // Widgets in line with the state and the values (on every reload).
    virtual void UpdateControl() {}

protected:
    CRawModuleControls *m_pControls;
};

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls *controls, int group, const SRawModuleCustomControlDesc &desc);
    ~CRawModuleColorPicker() override;

    void UpdateControl() override;

    GUI::CPushButton *PickButton() const { return m_pPickButton; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }
    QLabel *Swatch() const { return m_pSwatch; }
    QColor ShownColor() const { return m_ShownColor; }

signals:
    void SigControlUpdate();
    void SigPickColor(bool pick);

public slots:
    void OnControlUpdated();
    // Keeps the pipette in step; only the pipette's own toggle is passed on.
    void OnPickColor(bool pick);
    // The picked colour into the three spin boxes, then one update.
    void OnSetColor(QColor color);
    void OnResetColor();

private:
    void ShowColor(const QColor &color);

    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    QLabel *m_pSwatch = nullptr;
    QPixmap m_SwatchPixmap;
    QColor m_ShownColor;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls *controls, int group, const SRawModuleCustomControlDesc &desc);
    ~CRawModuleGridControl() override;

    void ResetToDefaults() override;
    void UpdateControl() override;

    GUI::CPushButton *GridButton() const { return m_pGridButton; }
    GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider *OpacitySlider() const { return m_pOpacitySlider; }

    bool m_bEnabled = false;
    float m_fSize = 0.5f;    // normalised position of the size slider
    float m_fOpacity = 0.5f; // the grid's painter opacity

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool enable);
    void OnGridSize();
    void OnGridOpacity();

private:
    GUI::CPushButton *m_pGridButton = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::CSlider *m_pOpacitySlider = nullptr;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls *controls, int group, const SRawModuleCustomControlDesc &desc);
    ~CRawModuleRotatePicker() override;

    void ResetToDefaults() override;
    void UpdateControl() override;

    GUI::CPushButton *PickButton() const { return m_pPickButton; }
    GUI::CPushButton *CircleButton() const { return m_pCircleButton; }

    bool m_bShowCircle = true;
    int m_iLineWidth = 1; // pen width of the picked horizon line, pixels

signals:
    void SigUpdate(quint32 flags);
    void SigControlUpdate();
    void SigPickRotate(bool pick);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool pick);
    // The picked angle (slider units) into the rotation slider, then one
    // update.
    void OnSetRotate(int angle);
    void OnRotateCircle(bool show);

private:
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pCircleButton = nullptr;
};
