// The program's settings dialog: five pages of controls in a tab widget
// above a row of buttons. The main window makes the one window while it
// builds itself (through the maker the program's start registers) and runs
// it modally from "Extras" -> "Einstellungen...".
//
// The window is the store of the settings: its controls are filled from and
// written to options.ini, and the rest of the program reads them through
// IOptionsWindow and IOptions. Every control that holds a setting carries
// its options.ini key (optionswindow::kOptionsKeyProperty). While it is
// open the window shows its tab's help in the information dock and gives
// the dock its earlier text back when it closes.
#pragma once

#include "gui/toolkit/InfoDialog.h"
#include "mainwindow/OptionsWindowSeam.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public COptionsWindowFields
{
    Q_OBJECT

public:
    static constexpr int kPathCount = 5;
    static constexpr int kSampleRateCount = 6;

    explicit HDROptionsWindow(QWidget *parent);
    ~HDROptionsWindow() override;

    QObject *asObject() override { return this; }
    void runModal() override;

    // Makes the entry of the current language current in the language list;
    // without such an entry the current item stays.
    void selectCurrentLanguage();

    // The store of the settings: options.ini in the settings folder mirrors
    // the controls. readOptions fills the controls from the file (a missing
    // key leaves its control, with a few stated exceptions); applyClicked
    // writes every key from the controls and hands the values to the engine;
    // setDefaults puts the defaults into the controls of each flagged tab,
    // in tab order, and writes nothing.
    void readOptions();
    void setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics);
    void setCalculationDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                                bool automatics) override;

    // The editor slots from the controls.
    QString externalEditorName(int slot) const override;
    QString externalEditorField(int slot) const override;
    int selectedExternalEditor() const override;
    void selectExternalEditor(int slot) override;

    // The default folders from the path fields, by the options' rule.
    QString path(int index) const override;

    // The weights and the two luminance boxes as the rest of the program
    // sets them (image stacking, the post-processing dock's SCA choice).
    void setLuminanceWeights(float red, float green, float blue) override;
    void setCalculationFlags(bool automatic, bool perPixel) override;
    bool luminanceAuto() const override;
    bool luminancePerPixel() const override;

    // The total size of the disk that holds `folder`, in MB; negative when
    // it cannot be asked. Tests put their own answer in place of the
    // system's; null brings the system's back.
    using DiskSizeQuery = std::function<double(const QString &folder)>;
    static void SetDiskSizeQuery(DiskSizeQuery query);

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    bool selectExternalClicked() override;
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    bool applyClicked() override;
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void luminanceAutoCheckBoxClicked();
    void luminanceAutoPerPixelCheckBoxClicked();
    void anythingChanged();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    QWidget *dialogParent() override { return this; }
    void storeExternalEditorField(int slot, const QString &path) override;

private:
    // The pages, each a widget without parent holding its group boxes.
    QWidget *NewPage(const char *objectName);
    QGroupBox *NewGroup(QWidget *page, const QString &title);
    void createProgramPage();
    void createPathGroup();
    void createGammaGroup();
    void createLanguageGroup();
    void createOpenCLGroup();
    void createToolTipsGroup();
    void createProgressGroup();
    void createCompressionGroup();
    void createUndoGroup();
    void createPreviewGroup();
    void createCalculationPage();
    void createQualityGroup();
    void createHDROptionsGroup();
    void createToneMappingGroup();
    void createLuminanceGroup();
    void createMaskGroup();
    void createExportPage();
    void createExportFormatRow(QVBoxLayout *column);
    void createExportNameRow(QVBoxLayout *column);
    void createExternalEditorRows(QVBoxLayout *column);
    void createFileFormatPage();
    void createAutomaticsPage();
    void createButtonRow(QVBoxLayout *column);
    void createTabs(QVBoxLayout *column);
    // Gives the program page's "Standardpfade" width to the groups that
    // line up with it.
    void alignGroupWidths();
    // The total size of the settings folder's disk in GB; negative when
    // unknown.
    static double DiskSizeGB();
    // Enables the luminance controls by whether SCA chooses the weights.
    // While SCA does, the controls show the "Linear" stand-in and the user's
    // own preset and weights wait aside until SCA is switched off again.
    void updateLuminanceAutoState();
    // The luminance conversion the controls show, and showing one.
    struct SLuminanceConversion
    {
        int iPreset = 0;
        float fWeights[3] = {};
    };
    SLuminanceConversion shownLuminance() const;
    void showLuminance(const SLuminanceConversion &conversion);
    // Shows an engine picture of `width` x `height` ARGB32 words on `label`.
    static void ShowPicture(QLabel *label, const uint32_t *pixels, int width, int height);
    // Tab `index`'s help becomes the information dock's text and the help
    // pane shows the dock's text; an index without help leaves the dock.
    void showTabHelp(int index);
    // A warning with a single button, sized by the screen class.
    void showWarning(const QString &text);
    // The store's parts.
    void selectEditorSlot(int slot);
    void setPreviewMode(int mode);
    void checkSampleRate(double rate);
    double checkedSampleRate() const;
    void applyToEngine();
    // Copies the controls into the table other threads read.
    void refreshTable();
    bool writeOptionsFile();

public:
    // The pages in tab order.
    QWidget *m_pProgramPage = nullptr;
    QWidget *m_pExportPage = nullptr;
    QWidget *m_pCalculationPage = nullptr;
    QWidget *m_pFileFormatPage = nullptr;
    QWidget *m_pAutomaticsPage = nullptr;

    // "Programm": the default folders, by index 0 projects, 1 exposure
    // series (hidden), 2 single images, 3 results, 4 presets.
    QLabel *m_pPathLabel[kPathCount] = {};
    GUI::CLineEdit *m_pPathLineEdit[kPathCount] = {};
    QPushButton *m_pPathSelectButton[kPathCount] = {};
    QGroupBox *m_pPathGroupBox = nullptr;

    QGroupBox *m_pGammaGroupBox = nullptr;
    GUI::CDoubleSpinBox *m_pGammaSpinBox = nullptr;
    QCheckBox *m_pGammaViewCheckBox = nullptr;
    GUI::CDoubleSpinBox *m_pPreviewSizeSpinBox = nullptr;
    QPushButton *m_pPreview1to1Button = nullptr;
    QPushButton *m_pPreviewFastButton = nullptr;
    QGroupBox *m_pLanguageGroupBox = nullptr;
    QLabel *m_pLanguageLabel = nullptr;
    GUI::CComboBox *m_pLanguageComboBox = nullptr;
    QLabel *m_pLanguageRestartLabel = nullptr;
    QGroupBox *m_pOpenCLGroupBox = nullptr;
    QCheckBox *m_pOpenCLCheckBox = nullptr;
    HDRSlider *m_pCompressionSlider = nullptr;
    QCheckBox *m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox *m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox *m_pUndoSafetyMemorySpinBox = nullptr;
    QCheckBox *m_pToolTipsCheckBox = nullptr;
    QLabel *m_pProgressBarLabel = nullptr;
    GUI::CComboBox *m_pProgressBarComboBox = nullptr;

    // "Export": the exported file's format and name, and the twelve slots
    // of external editors (0 free to rename, 1-3 fixed, 4-11 free, shown as
    // "---" until named).
    int m_iSelectedExternalEditor = 0;
    QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
    QLabel *m_pExportFormatLabel = nullptr;
    GUI::CComboBox *m_pExportFormatComboBox = nullptr;
    QString m_strExternalEditorName[kExternalEditorCount];
    QCheckBox *m_pExternalEditorCheckBox[kExternalEditorCount] = {};
    GUI::CPushButton *m_pExternalEditorRenameButton[kExternalEditorCount] = {};
    GUI::CLineEdit *m_pExternalEditorPathLineEdit[kExternalEditorCount] = {};
    QPushButton *m_pExternalEditorSelectButton[kExternalEditorCount] = {};
    QLabel *m_pFilePrefixLabel = nullptr;
    GUI::CLineEdit *m_pFilePrefixLineEdit = nullptr;
    QLabel *m_pFileSuffixLabel = nullptr;
    GUI::CLineEdit *m_pFileSuffixLineEdit = nullptr;
    QLabel *m_pFileNameExampleLabel = nullptr;

    // "Berechnung".
    QGroupBox *m_pQualityGroupBox = nullptr;
    HDRSlider *m_pQualitySlider = nullptr;
    HDRSlider *m_pSuperquadricSlider = nullptr;
    QLabel *m_pQualityLabel = nullptr;
    QPushButton *m_pSampleRateButton[kSampleRateCount] = {};
    QGroupBox *m_pHDROptionsGroupBox = nullptr;
    QLabel *m_pBlurModeLabel = nullptr;
    GUI::CComboBox *m_pBlurModeComboBox = nullptr;
    HDRSlider *m_pOptimizeSlider = nullptr;
    QLabel *m_pOptimizeLabel = nullptr;
    QGroupBox *m_pToneMappingGroupBox = nullptr;
    HDRSlider *m_pTM3dRSlider = nullptr;
    QGroupBox *m_pLuminanceGroupBox = nullptr;
    QCheckBox *m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox *m_pLuminanceAutoPerPixelCheckBox = nullptr;
    QLabel *m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox *m_pLuminancePresetsComboBox = nullptr;
    HDRSlider *m_pLuminanceRSlider = nullptr;
    HDRSlider *m_pLuminanceGSlider = nullptr;
    HDRSlider *m_pLuminanceBSlider = nullptr;
    QLabel *m_pLuminanceColorLabel = nullptr;
    QLabel *m_pLuminanceArrowLabel = nullptr;
    QLabel *m_pLuminanceGrayLabel = nullptr;
    // The colour wheel's ARGB32 pixels, drawn once by the first luminance
    // preview; owned by the window.
    uint32_t *m_pColorWheelImage = nullptr;
    QGroupBox *m_pMaskGroupBox = nullptr;
    QLabel *m_pVRMaskLabel = nullptr;
    GUI::CComboBox *m_pVRMaskComboBox = nullptr;

    // "Speicherformate": what the result writer reads for JPEG, TIFF and PNG.
    HDRSlider *m_pFFjpgQualitySlider = nullptr;
    QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;
    QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;
    QLabel *m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr;
    QLabel *m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFpngCompressionComboBox = nullptr;
    QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;

    // "Automatiken": each keyed "automatics/" + the member's name.
    QLabel *m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox *m_pAutoFirstImageComboBox = nullptr;
    QCheckBox *m_pResetPPOptimizerCheckBox = nullptr;
    QCheckBox *m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox *m_pResetVirtualDetailCheckBox = nullptr;
    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox *m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox *m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox *m_pBatchAutoLoadCheckBox = nullptr;
    // The key keeps the spelling "Recsursive" of files already written.
    QCheckBox *m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox *m_pBatchAutoAddExtensionCheckBox = nullptr;
    QCheckBox *m_pVideoSettingsResetCheckBox = nullptr;
    QCheckBox *m_pVideoTimelineReducedCheckBox = nullptr;

    // The information dock's text from before the window was shown, given
    // back when it closes.
    QString m_strSavedInfoText;

    // The user's own luminance preset and weights while SCA shows its
    // stand-in in the controls: options.ini keeps them through every
    // rewrite, so a restart or an OK under SCA loses no setting.
    std::optional<SLuminanceConversion> m_KeptLuminance;

    // The maker's web address: no control, kept through every rewrite.
    QString m_strMakerSite;
    // A failed write of options.ini is shown once per run.
    bool m_bWriteFailureShown = false;
    // What IOptions answers: the controls' values by key, readable from any
    // thread.
    class COptionsTable;
    std::unique_ptr<COptionsTable> m_pTable;

    // The frame.
    GUI::CPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pApplyButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
};

// The one window, set by its construction just before its defaults are set.
extern HDROptionsWindow *g_pOptionsWindow;
