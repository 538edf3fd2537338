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
    // The preparation controls of the series. Sliders are relative positions
    // 0..1 of the window's defaults: accuracy 50 on 1..100, search radius 50
    // on 0..100, blend 100 on 0..200, strength and gradient 50 on 1..100,
    // gradient minimum 0 on 0..100.
    float m_pAlignmentSearchRadiusSlider = 0.5f;
    float m_pAlignmentAccuracySlider = 49.0f / 99.0f;
    int alignmentQuality = 1;               // 0..4, the checked quality button ("normal")
    bool m_pAlignmentAutoCropCheckBox = false;
    int m_pAlignmentReduceArtifactsComboBox = 0; // interpolation 0..6
    bool m_pAlignmentAlignGeneticCheckBox = false;
    bool m_pOptimizeExposureCheckBox = true;
    bool m_pDeGhostGroupBox = false;
    bool m_pDeGhostLocalCheckBox = true;
    int m_pDeGhostLocalComboBox = 2;        // scene type of the local variant
    bool m_pDeGhostPanoramaCheckBox = false;
    float m_pDeGhostSlider = 49.0f / 99.0f;
    float m_pDeGhostGradientSlider = 49.0f / 99.0f;
    float m_pDeGhostGradientMinimumSlider = 0.0f;
    float m_pDeGhostBlendSlider = 0.5f;     // sets the contrast table before each merge
    float colorTemperature = 6500.0f;       // kelvin, set by the white-balance controls
    double m_pScaleSpinBox = 100.0;         // load scaling percentage of the pixel count
    int m_pScaleComboBox = 4;               // scaling method, by item index
    int selectedImageType = 0;              // 1..9 for the checked image-type button, 0 for none
    int m_pAlignmentMTBsizeComboBox = 1;    // MTB size index 0..2 (sizes 2, 4, 6)
    bool m_pShowAgainCheckBox = false;      // the window is shown before each new series
};
