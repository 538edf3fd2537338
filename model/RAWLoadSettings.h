// The RAW development window's controls as the exposure model reads them,
// copied into a plain record on the GUI thread: load and batch threads get
// their own copy and never touch the window. Field names are the window's
// settings keys; the values below are the window's defaults, which hold
// until the window fills the record.
#pragma once

struct SRAWLoadSettings
{
    bool m_pRAWjpgprvlumCheckBox = true;    // adapt to the embedded preview's brightness
    bool m_pRAWNormalizeCheckBox = true;    // colour normalisation after loading
    bool m_pRAWOptimizeCheckBox = true;
    bool m_pOrientationCheckBox = false;    // turn loaded bitmaps by their EXIF orientation
    bool m_pDenoiseGroupBox = false;
    float m_pDenoiseSlider = 24.0f / 99.0f; // relative position; value 25 on 1..100
    bool m_pDenoiseDarkCheckBox = true;
    bool m_pDenoiseHotPixelCheckBox = false;
    int denoiseQuality = 0;                 // 0..2, the checked quality button
    bool m_pOptimizeGroupBox = false;
    bool m_pOptimizeDarkGreyCheckBox = false;
    bool m_pWhiteBalanceGroupBox = false;
    bool m_pColorspaceGroupBox = false;
    int m_pColorspaceComboBox = 1;          // 24 colour spaces, sRGB first
    bool m_pAlignmentGroupBox = false;
    bool m_pAlignmentDisplacementCheckBox = false;
    bool m_pAlignmentRotateCheckBox = false;
    bool m_pAlignmentZoomCheckBox = false;
    bool m_pAlignmentDetailCheckBox = false;
    bool m_pAlignmentMicroDetailsCheckBox = false;
    float colorTemperature = 6500.0f;       // kelvin, set by the white-balance controls
    double m_pScaleSpinBox = 100.0;         // load scaling percentage of the pixel count
    int m_pScaleComboBox = 4;               // scaling method, by item index
};
