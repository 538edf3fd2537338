// The four foldable areas in the RAW dialog's side column: options (preview
// mode, zoom, display brightness), the capture data of the master exposure,
// the histogram with the colour under the mouse, and the protection of
// image areas during the development. They hold display state and the three
// protection settings; the dialog refreshes them at every update and stores
// what belongs in a project.
#pragma once

#include "gui/toolkit/Collapsible.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class CRawModule;
class CRawModuleHistogramm;
class QLabel;
class QVBoxLayout;

namespace GUI
{
class CColorElement;
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// Frame shared by the four areas: fixed width of the side column, a
// transparent body that folds with the area, its layout opened with a
// small gap. Returns the body's layout.
QVBoxLayout *SetUpRawModuleAera(HDRCollapsible *aera, const QString &title);

class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT

public:
    explicit CRawModuleOptionsAera(QWidget *parent);
    ~CRawModuleOptionsAera() override;

    // Toggle, zoom and brightness brought in line with the preview image,
    // silently.
    void UpdateControls();

    // Develop from the exposure's reduced preview image, not its full-size
    // one. The dialog switches it on each time it opens.
    bool m_bPreviewMode = false;

    GUI::CPushButton *PreviewModeButton() const { return m_pPreviewModeButton; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider *BrightnessSlider() const { return m_pBrightnessSlider; }

public slots:
    void OnPreviewModeEnable(bool bState);
    void OnZoom();
    void OnBrightness();

signals:
    void SigResetZoom();
    void SigUpdate(quint32 flags);

private:
    GUI::CPushButton *m_pPreviewModeButton;
    GUI::CSlider *m_pZoomSlider;
    GUI::CSlider *m_pBrightnessSlider;
};

class CRawModuleInformationAera : public HDRCollapsible
{
    Q_OBJECT

public:
    explicit CRawModuleInformationAera(CRawModule *rawModule);
    ~CRawModuleInformationAera() override;

    // Resolution and capture data of the current series' master exposure;
    // a label changes only when its text does.
    void UpdateInfoField();

    QLabel *ResolutionLabel() const { return m_pResolutionLabel; }
    // 0 F-number, 1 exposure time, 2 focal length, 3 ISO.
    QLabel *ExifLabel(int index) const { return m_apExifLabels[index]; }

private:
    CRawModule *m_pRawModule;
    QLabel *m_pResolutionLabel;
    QLabel *m_apExifLabels[4];
};

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT

public:
    explicit CRawModuleHistogrammAera(QWidget *parent);
    ~CRawModuleHistogrammAera() override;

    CRawModuleHistogramm *Histogramm() const { return m_pHistogramm; }
    QLabel *Swatch() const { return m_pSwatch; }
    GUI::CColorElement *RGBElement() const { return m_pRGB; }
    GUI::CColorElement *HSLElement() const { return m_pHSL; }
    QColor CurrentColor() const { return m_Color; }

public slots:
    // The preview's colour under the mouse; black and disabled while the
    // mouse is off the picture.
    void OnSetMouseColor(bool bVisible, QColor Color);

signals:
    // Declared for the dialog's one connection pattern; never emitted.
    void SigUpdate(quint32 flags);

private:
    CRawModuleHistogramm *m_pHistogramm;
    GUI::CColorElement *m_pRGB;
    GUI::CColorElement *m_pHSL;
    QLabel *m_pSwatch;
    QPixmap m_SwatchPixmap;
    QColor m_Color;
};

class CRawModuleProtectAera : public HDRCollapsible
{
    Q_OBJECT

public:
    explicit CRawModuleProtectAera(CRawModule *rawModule);
    ~CRawModuleProtectAera() override;

    // Kind 0, not shown, softness 0.05.
    void SetDefaults();
    // Widgets brought in line with the settings. The combo follows the kind
    // with its signals on, so a kind set from outside is announced once
    // more through OnEffectSelected.
    void UpdateControls();

    // The protection settings the development receives at the head of the
    // value record, and the project stores.
    int iType = 0;      // protection mask kind; 0 = none
    bool bShow = false; // show the mask instead of the developed preview
    float fSoften = kDefaultSoften;

    static constexpr float kDefaultSoften = 0.05f;

    GUI::CComboBox *EffectCombo() const { return m_pEffectCombo; }
    GUI::CPushButton *ShowButton() const { return m_pShowButton; }
    GUI::CSlider *SoftenSlider() const { return m_pSoftenSlider; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }

public slots:
    void OnEffectSelected(int iIdx);
    void OnShowChanged(bool bState);
    void OnSoften();
    void OnResetToDefaults();

signals:
    void SigUpdate(quint32 flags);

private:
    CRawModule *m_pRawModule;
    GUI::CComboBox *m_pEffectCombo;
    GUI::CPushButton *m_pShowButton;
    GUI::CSlider *m_pSoftenSlider;
    GUI::CPushButton *m_pResetButton;
};

// The texts of the capture data, "---" standing for what is missing.
// Exposure time in seconds: "1/250 sec" below one second (the denominator
// cut to two significant digits from 100 up), "2.5 sec" from one second.
QString RawModuleExposureTimeText(float seconds);
// "Resolution: ... (%3 MP)"'s megapixels: two decimals, three or four when
// fewer show nothing, "0" below that.
QString RawModuleMegapixelText(int width, int height);
// The focal length with a trailing ".0", ".00" ... removed from its number:
// "50.0 mm" is "50 mm", "10.05 mm" stays.
QString RawModuleFocalLengthText(const QString &focalLength);
