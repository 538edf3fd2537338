// The RAW development window: how camera RAW images are developed before
// they enter the exposure series (scale, colour space, white balance, the
// automatic RAW options), plus five option groups that are built, reset and
// stored like the others but never shown. The widgets are the settings; the
// load and batch threads never read them: the window fills a plain
// SRAWLoadSettings record on the GUI thread, which the workers copy.
#pragma once

#include "gui/toolkit/InfoDialog.h"
#include "gui/toolkit/ProgressService.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class HDRSlider;
class HDRWhiteBalanceLabel;
class HDRWhiteBalanceSpinBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
} // namespace GUI

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IRAWDevelopmentWindow
{
    Q_OBJECT

public:
    explicit HDRRAWDevelopmentWindow(QWidget *parent);
    ~HDRRAWDevelopmentWindow() override;

    // A preset row of the white-balance list, not yet in a list: the text and
    // the temperature in kelvin as an int under Qt::UserRole.
    static QListWidgetItem *createWhiteBalanceItem(const QString &text, int temperature);

    // The defaults, written to the settings file and handed to the operator
    // dock (the calculation settings' reset).
    void ResetToDefaults() override;
    // Redraws the strip with its marker at `temperature` (kelvin; negative:
    // no marker) and takes the strip's temperature.
    void UpdateWhiteBalanceGradient(f32 temperature);

    // The settings file "<baseName>.ini" in the settings folder, 62 keys
    // named after the controls (RAWDevelopmentSettings.cpp). Both hand the
    // MTB size to the engine. Saving keeps the previous file when it fails
    // and answers false.
    void LoadSettings(const QString &baseName);
    bool SaveSettings(const QString &baseName);
    bool WriteSettings(const QString &baseName) { return SaveSettings(baseName); }

    // The checked quality buttons as numbers; the last checked one decides,
    // none checked reads as 1.
    int denoiseQuality() const;
    int alignmentQuality() const;

    // The options as the load, batch and series workers read them; GUI
    // thread only.
    SRAWLoadSettings loadSettings() const;

    // IRAWDevelopmentWindow: the de-ghosting controls shared with the HDR
    // operator dock.
    SDeGhostControls deGhostControls() const override;
    void syncDeGhostControls(const SDeGhostControls &controls) override;
    bool isConfirmed() const override { return m_bConfirmed; }
    // The six checkable groups (colour space, white balance, noise
    // reduction, exposure optimisation, alignment, ghost removal); each
    // change is handed on to the series' record.
    void SaveGroupStates() override;
    void RestoreGroupStates() override;
    void ClearGroupStates() override;
    int selectedImageType() const override;
    bool showsAlways() const override;
    // Shown for the batch window's preparation button, which hears of its
    // closing through connectClosed.
    void show() override { HDRInfoDialog::show(); }
    QMetaObject::Connection connectClosed(QObject *receiver, std::function<void()> slot) override
    {
        return connect(this, &HDRRAWDevelopmentWindow::closed, receiver, std::move(slot));
    }

    // Kelvin under the strip marker; about -1 for "automatisch".
    float m_fWhiteBalanceTemperature = -1.0f;
    // True once the user confirmed since the window was last shown.
    bool m_bConfirmed = false;

    // --- Visible controls ------------------------------------------------
    QGroupBox *m_pScaleGroupBox = nullptr;
    GUI::CDoubleSpinBox *m_pScaleSpinBox = nullptr;
    GUI::CComboBox *m_pScaleComboBox = nullptr;
    QGroupBox *m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox *m_pColorspaceComboBox = nullptr;
    QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
    QListWidget *m_pWhiteBalanceListWidget = nullptr;
    QLabel *m_pWhiteBalanceMinLabel = nullptr;
    QLabel *m_pWhiteBalanceCaptionLabel = nullptr;
    HDRWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
    QLabel *m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel *m_pWhiteBalanceLabel = nullptr;
    QGroupBox *m_pRAWOptionsGroupBox = nullptr;
    QCheckBox *m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox *m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox *m_pOrientationCheckBox = nullptr;
    GUI::CPushButton *m_pDefaultButton = nullptr;
    QCheckBox *m_pShowAgainCheckBox = nullptr;
    GUI::CPushButton *m_pConfirmButton = nullptr;

    // --- Hidden groups ---------------------------------------------------
    QGroupBox *m_pImageTypeGroupBox = nullptr;
    GUI::CPushButton *m_pImageTypeButton1 = nullptr;
    GUI::CPushButton *m_pImageTypeButton2 = nullptr;
    GUI::CPushButton *m_pImageTypeButton3 = nullptr;
    GUI::CPushButton *m_pImageTypeButton4 = nullptr;
    GUI::CPushButton *m_pImageTypeButton5 = nullptr;
    GUI::CPushButton *m_pImageTypeButton6 = nullptr;
    GUI::CPushButton *m_pImageTypeButton7 = nullptr;
    GUI::CPushButton *m_pImageTypeButton8 = nullptr;
    GUI::CPushButton *m_pImageTypeButton9 = nullptr;

    QGroupBox *m_pDenoiseGroupBox = nullptr;
    QPushButton *m_pDenoiseQualityButton1 = nullptr;
    QPushButton *m_pDenoiseQualityButton2 = nullptr;
    QPushButton *m_pDenoiseQualityButton3 = nullptr;
    HDRSlider *m_pDenoiseSlider = nullptr;
    QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;

    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;

    QGroupBox *m_pAlignmentGroupBox = nullptr;
    QPushButton *m_pAlignmentQualityButton1 = nullptr;
    QPushButton *m_pAlignmentQualityButton2 = nullptr;
    QPushButton *m_pAlignmentQualityButton3 = nullptr;
    QPushButton *m_pAlignmentQualityButton4 = nullptr;
    QPushButton *m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox *m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider *m_pAlignmentAccuracySlider = nullptr;
    HDRSlider *m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;

    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    QLabel *m_pDeGhostGradientLabel = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton1 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton2 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton3 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton4 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton5 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton6 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton7 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton8 = nullptr;
    HDRSlider *m_pDeGhostGradientSlider = nullptr;
    HDRSlider *m_pDeGhostGradientMinimumSlider = nullptr;

signals:
    void closed();

    // The slot order is part of the window's meta object.
public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 value);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int result) override;

protected:
    // Each showing starts unconfirmed, with the window's help text in the
    // information dock and the panorama box taken from the engine.
    void showEvent(QShowEvent *event) override;

private:
    // Construction steps (HDRRAWDevelopmentWindow.cpp, RAWDevelopmentGroups.cpp,
    // RAWWhiteBalance.cpp).
    void createImageTypeGroup(QVBoxLayout *mainLayout);
    void createLeftColumn(QVBoxLayout *column);
    void createWhiteBalanceGroup(QVBoxLayout *column);
    void createRightColumn(QVBoxLayout *column);
    void createDenoiseGroup(QVBoxLayout *column);
    void createOptimizeGroup(QVBoxLayout *column);
    void createAlignmentGroup(QVBoxLayout *column);
    void createDeGhostGroup(QVBoxLayout *column);
    void createBottomRow(QVBoxLayout *mainLayout);
    void connectControls();

    // The window's options handed to the series' record (the copy the
    // workers read).
    void PublishLoadSettings();
    // Asks the HDR operator dock to copy this window's de-ghosting controls.
    void SyncOperatorDock();
    // Logs "<function>(): no HDR operator dock" once per window when the
    // operator dock's copy has no registered owner (programs without it).
    void LogNoOperatorDock(const char *function);

    std::array<GUI::CPushButton *, 9> imageTypeButtons() const;
    std::array<QPushButton *, 3> denoiseQualityButtons() const;
    std::array<QPushButton *, 5> alignmentQualityButtons() const;
    std::array<QCheckBox *, 5> alignmentCorrectionBoxes() const;
    std::array<GUI::CPushButton *, 8> deGhostGradientButtons() const;
    std::array<QGroupBox *, 6> checkableGroups() const;

    // The strip's picture, 100 x 30 ARGB32.
    uint32_t m_WhiteBalanceStrip[100 * 30] = {};
    // The information dock's text from before the window was shown; handed
    // back when it closes.
    QString m_strStoredInfoText;
    bool m_bInfoTextStored = false;
    // The functions that already logged their missing owner.
    QStringList m_MissingOwnerLogged;
    // The groups' states as SaveGroupStates found them.
    std::array<bool, 6> m_abSavedGroupStates = {};
};

// The one window, made by the main window; null before and after it.
extern HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow;
