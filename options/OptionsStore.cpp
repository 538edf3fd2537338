// The window as the store of the settings: one table of the 81 options.ini
// keys in the order they are written, each with its control and how a
// missing key is read. readOptions, applyClicked and setDefaults walk it;
// the rows that hold more than a control's value (editor names and index,
// preview mode, sample rate, luminance weights, OpenCL) say so by their
// kind. A locked copy of the values answers IOptions for every thread.
#include "options/HDROptionsWindow.h"
#include "options/OptionsTable.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_Color.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/SettingsFiles.h"
#include "gui/toolkit/SpinBoxes.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SettingsFolder.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <cstdio>

namespace
{
using W = HDROptionsWindow;

enum class EKind
{
    Text,        // a line edit's text
    Check,       // a check box as bool
    CheckState,  // a check box as its check state, 0 or 2
    Index,       // a combo box's current index
    Number,      // a spin box's value as double
    Slider,      // a slider's relative position as float
    EditorName,  // the name of editor slot `slot`
    EditorIndex, // the selected editor slot
    PreviewMode, // the two preview buttons as 0, 1 or 2
    SampleRate,  // the checked sample-rate button's factor
    Weight,      // a luminance weight, read only beside the preset
};

enum class ERead
{
    Guarded, // a missing key leaves the control
    Always,  // a missing key reads as `missing`
};

struct SKeyRow
{
    const char *key;
    int tab;
    EKind kind;
    QWidget *(*control)(W &);
    ERead read = ERead::Guarded;
    QVariant missing = QVariant();
    int slot = 0;
};

template <auto M> QWidget *Ctl(W &w) { return w.*M; }
template <auto M, int I> QWidget *At(W &w) { return (w.*M)[I]; }
QWidget *NoControl(W &) { return nullptr; }

#define PATH_ROW(key, i) {key, 0, EKind::Text, At<&W::m_pPathLineEdit, i>, ERead::Always, QString()}
#define EDITOR_ROW(key, i) {key, 1, EKind::Text, At<&W::m_pExternalEditorPathLineEdit, i>}
#define NAME_ROW(key, i) {key, 1, EKind::EditorName, NoControl, ERead::Guarded, QVariant(), i}
#define FF_ROW(member, kind) {"fileformat/" #member, 3, kind, Ctl<&W::member>}
#define AUTO_ROW(member) {"automatics/" #member, 4, EKind::Check, Ctl<&W::member>}

// Every key in write order.
const SKeyRow kRows[] = {
    PATH_ROW("paths/projects", 0),
    PATH_ROW("paths/series", 1),
    PATH_ROW("paths/single", 2),
    PATH_ROW("paths/results", 3),
    PATH_ROW("paths/presets", 4),
    {"external/useoriginalpath", 1, EKind::Check, Ctl<&W::m_pUseOriginalPathCheckBox>},
    {"external/saveformat", 1, EKind::Index, Ctl<&W::m_pExportFormatComboBox>},
    {"external/editor", 1, EKind::Text, At<&W::m_pExternalEditorPathLineEdit, 0>, ERead::Always, QString()},
    EDITOR_ROW("external/editor_cs6", 1),
    EDITOR_ROW("external/editor_lr4", 2),
    EDITOR_ROW("external/editor_ele11", 3),
    EDITOR_ROW("external/editor5", 4),
    EDITOR_ROW("external/editor6", 5),
    EDITOR_ROW("external/editor7", 6),
    EDITOR_ROW("external/editor8", 7),
    EDITOR_ROW("external/editor9", 8),
    EDITOR_ROW("external/editor10", 9),
    EDITOR_ROW("external/editor11", 10),
    EDITOR_ROW("external/editor12", 11),
    NAME_ROW("external/editorname", 0),
    NAME_ROW("external/editorname_cs6", 1),
    NAME_ROW("external/editorname_lr4", 2),
    NAME_ROW("external/editorname_ele11", 3),
    NAME_ROW("external/editorname5", 4),
    NAME_ROW("external/editorname6", 5),
    NAME_ROW("external/editorname7", 6),
    NAME_ROW("external/editorname8", 7),
    NAME_ROW("external/editorname9", 8),
    NAME_ROW("external/editorname10", 9),
    NAME_ROW("external/editorname11", 10),
    NAME_ROW("external/editorname12", 11),
    {"external/index", 1, EKind::EditorIndex, NoControl},
    {"external/exportprefix", 1, EKind::Text, Ctl<&W::m_pFilePrefixLineEdit>},
    {"external/exportsuffix", 1, EKind::Text, Ctl<&W::m_pFileSuffixLineEdit>},
    {"gamma/value", 0, EKind::Number, Ctl<&W::m_pGammaSpinBox>},
    {"gamma/view", 0, EKind::Check, Ctl<&W::m_pGammaViewCheckBox>, ERead::Always, false},
    {"OpenCL/activated", 0, EKind::CheckState, Ctl<&W::m_pOpenCLCheckBox>},
    {"compression/level", 0, EKind::Slider, Ctl<&W::m_pCompressionSlider>},
    {"compression/multithreadcompression", 0, EKind::Check, Ctl<&W::m_pMultithreadCompressionCheckBox>},
    {"compression/undosave", 0, EKind::Check, Ctl<&W::m_pUndoSaveCheckBox>},
    {"compression/undoamountindex", 0, EKind::Index, Ctl<&W::m_pUndoMaxAmount>},
    {"compression/undosafetymem", 0, EKind::Number, Ctl<&W::m_pUndoSafetyMemorySpinBox>},
    {"previewsize/value", 0, EKind::Number, Ctl<&W::m_pPreviewSizeSpinBox>},
    {"previewsize/mode", 0, EKind::PreviewMode, NoControl},
    {"ToolTips/enabled", 0, EKind::CheckState, Ctl<&W::m_pToolTipsCheckBox>},
    {"ProgressBar/m_pProgressBarComboBox", 0, EKind::Index, Ctl<&W::m_pProgressBarComboBox>, ERead::Always, 3},
    {"quality/quality", 2, EKind::Slider, Ctl<&W::m_pQualitySlider>},
    {"quality/kernelexp", 2, EKind::Slider, Ctl<&W::m_pSuperquadricSlider>},
    {"quality/samplerate", 2, EKind::SampleRate, NoControl},
    {"luminance/auto", 2, EKind::Check, Ctl<&W::m_pLuminanceAutoCheckBox>},
    {"luminance/perpixel", 2, EKind::Check, Ctl<&W::m_pLuminanceAutoPerPixelCheckBox>, ERead::Always, false},
    {"luminance/preset", 2, EKind::Index, Ctl<&W::m_pLuminancePresetsComboBox>},
    {"luminance/r", 2, EKind::Weight, Ctl<&W::m_pLuminanceRSlider>},
    {"luminance/g", 2, EKind::Weight, Ctl<&W::m_pLuminanceGSlider>},
    {"luminance/b", 2, EKind::Weight, Ctl<&W::m_pLuminanceBSlider>},
    {"mask/vrmode", 2, EKind::Index, Ctl<&W::m_pVRMaskComboBox>},
    FF_ROW(m_pFFjpgQualitySlider, EKind::Slider),
    FF_ROW(m_pFFjpgProgressiveCheckBox, EKind::Check),
    FF_ROW(m_pFFjpgOptimizeCheckBox, EKind::Check),
    FF_ROW(m_pFFtifCompressionComboBox, EKind::Index),
    FF_ROW(m_pFFpngCompressionComboBox, EKind::Index),
    FF_ROW(m_pFFpngInterlaceCheckBox, EKind::Check),
    {"automatics/m_pAutoFirstImageComboBox", 4, EKind::Index, Ctl<&W::m_pAutoFirstImageComboBox>},
    AUTO_ROW(m_pResetPPOptimizerCheckBox),
    AUTO_ROW(m_pResetGrainEngineCheckBox),
    AUTO_ROW(m_pResetVirtualDetailCheckBox),
    AUTO_ROW(m_pAutoSafeBoxCheckBox),
    {"automatics/m_pAutoInfoBoxCheckBox", 4, EKind::Check, Ctl<&W::m_pAutoInfoBoxCheckBox>, ERead::Always, true},
    AUTO_ROW(m_pAutoUndoRAWCheckBox),
    AUTO_ROW(m_pAutoUndoHDRpaintCheckBox),
    AUTO_ROW(m_pAutoUndoStencilCheckBox),
    AUTO_ROW(m_pAutoUndoSelectivePaintCheckBox),
    AUTO_ROW(m_pAutoUndoColorModuleCheckBox),
    AUTO_ROW(m_pAutoRawDevOnImportCheckBox),
    AUTO_ROW(m_pAutoSaveImagePreviewModeCheckBox),
    AUTO_ROW(m_pAutoSaveImageCropWindowCheckBox),
    AUTO_ROW(m_pBatchRecsursiveCheckBox),
    AUTO_ROW(m_pBatchAutoLoadCheckBox),
    AUTO_ROW(m_pBatchAutoAddExtensionCheckBox),
    AUTO_ROW(m_pVideoSettingsResetCheckBox),
    AUTO_ROW(m_pVideoTimelineReducedCheckBox),
};
#undef PATH_ROW
#undef EDITOR_ROW
#undef NAME_ROW
#undef FF_ROW
#undef AUTO_ROW
static_assert(std::size(kRows) == 81, "options.ini holds 81 keys");

const QString kMakerSiteKey = QStringLiteral("web/makersite");
// Marks a control that the store sets with its signals blocked.
constexpr const char *kQuietProperty = "optionsQuiet";

// The factors of the six sample-rate buttons; "normal" is the fallback.
const double kStoredSampleRates[W::kSampleRateCount] = {0.45, 0.65, 1.0, 1.7, 2.5, 3.9};
constexpr int kNormalSampleRate = 1;

// Floats are written as decimal text (7 digits keep a float exact enough
// for every slider step); reading converts whatever the file holds.
QVariant FloatText(float value) { return QString::number(double(value), 'g', 7); }

QString OptionsFilePath() { return platform::SettingsFilePath(QStringLiteral("options.ini")); }

// A number a control takes from the file: a value that is no finite number
// (a damaged or hand-edited file) reads as the key's default, never as the
// control's end of range, which a NaN would become.
QVariant FiniteOrDefault(const QString &key, const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? value : OptionsDefault(key);
}
} // namespace


namespace
{
// The value a row writes, from its control.
QVariant RowValue(W &w, const SKeyRow &row)
{
    QWidget *control = row.control(w);
    switch (row.kind)
    {
    case EKind::Text:
        return static_cast<QLineEdit *>(control)->text();
    case EKind::Check:
        return static_cast<QCheckBox *>(control)->isChecked();
    case EKind::CheckState:
        return int(static_cast<QCheckBox *>(control)->checkState());
    case EKind::Index:
        return static_cast<QComboBox *>(control)->currentIndex();
    case EKind::Number:
        return static_cast<QDoubleSpinBox *>(control)->value();
    case EKind::Slider:
    case EKind::Weight:
        return FloatText(static_cast<HDRSlider *>(control)->relativeValue());
    case EKind::EditorName:
        return w.m_strExternalEditorName[row.slot];
    case EKind::EditorIndex:
        return w.m_iSelectedExternalEditor;
    case EKind::PreviewMode:
        return w.m_pPreviewFastButton->isChecked() ? 2 : w.m_pPreview1to1Button->isChecked() ? 1 : 0;
    case EKind::SampleRate:
        break;
    }
    return QVariant();
}

// Sets a plain control from `value`; the kinds that need the window's own
// rules are set by the window.
void SetControl(QWidget *control, EKind kind, const QVariant &value)
{
    // The progress service reads the choice at once: no change signal
    // while the store sets it.
    const QSignalBlocker quiet(kind == EKind::Index && control->property(kQuietProperty).toBool() ? control : nullptr);
    switch (kind)
    {
    case EKind::Text:
        static_cast<QLineEdit *>(control)->setText(value.toString());
        break;
    case EKind::Check:
    case EKind::CheckState:
        static_cast<QCheckBox *>(control)->setChecked(value.toBool());
        break;
    case EKind::Index:
        static_cast<QComboBox *>(control)->setCurrentIndex(value.toInt());
        break;
    case EKind::Number:
        static_cast<QDoubleSpinBox *>(control)->setValue(value.toDouble());
        break;
    case EKind::Slider:
    case EKind::Weight:
        static_cast<HDRSlider *>(control)->setRelativeValue(value.toFloat());
        break;
    default:
        break;
    }
}
} // namespace

void HDROptionsWindow::selectEditorSlot(int slot)
{
    m_iSelectedExternalEditor = slot >= 0 && slot < kExternalEditorCount ? slot : 0;
    for (int i = 0; i < kExternalEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setChecked(i == m_iSelectedExternalEditor);
}

void HDROptionsWindow::setPreviewMode(int mode)
{
    // A mode other than 1 or 2 leaves the size in charge.
    m_pPreviewSizeSpinBox->setEnabled(mode != 1 && mode != 2);
    m_pPreview1to1Button->setChecked(mode == 1);
    m_pPreviewFastButton->setChecked(mode == 2);
}

void HDROptionsWindow::checkSampleRate(double rate)
{
    bool any = false;
    for (int i = 0; i < kSampleRateCount; ++i)
    {
        const bool match = std::abs(kStoredSampleRates[i] - rate) < 0.01;
        m_pSampleRateButton[i]->setChecked(match);
        any = any || match;
    }
    if (!any)
        m_pSampleRateButton[kNormalSampleRate]->setChecked(true);
}

double HDROptionsWindow::checkedSampleRate() const
{
    // The last checked button wins; none checked reads as "normal".
    double rate = kStoredSampleRates[kNormalSampleRate];
    for (int i = 0; i < kSampleRateCount; ++i)
    {
        if (m_pSampleRateButton[i]->isChecked())
            rate = kStoredSampleRates[i];
    }
    return rate;
}

void HDROptionsWindow::readOptions()
{
    const QSettings settings(ReadableSettingsPath(OptionsFilePath()), platform::PlainIniFormat());
    const bool hasPreset = settings.contains(QStringLiteral("luminance/preset"));
    m_iSelectedExternalEditor = 0;
    for (const SKeyRow &row : kRows)
    {
        const QString key = QString::fromLatin1(row.key);
        const bool present = settings.contains(key);
        if (!present && row.read == ERead::Guarded)
            continue;
        QVariant value = present ? settings.value(key) : row.missing;
        if (present && (row.kind == EKind::Number || row.kind == EKind::Slider || row.kind == EKind::Weight))
            value = FiniteOrDefault(key, value);
        switch (row.kind)
        {
        case EKind::EditorName:
            m_strExternalEditorName[row.slot] = value.toString();
            break;
        case EKind::EditorIndex:
            m_iSelectedExternalEditor = value.toInt();
            break;
        case EKind::PreviewMode:
            setPreviewMode(value.toInt());
            MP_UI_SetPreviewSizeMode(value.toInt());
            break;
        case EKind::SampleRate:
            checkSampleRate(value.toDouble());
            qualityChanged();
            break;
        case EKind::Weight:
            // Weights without their preset are not the user's.
            if (hasPreset)
                SetControl(row.control(*this), row.kind, value);
            break;
        default:
            SetControl(row.control(*this), row.kind, value);
            // SCA decides before the preset and weights are read.
            if (row.control(*this) == m_pLuminanceAutoPerPixelCheckBox)
                updateLuminanceAutoState();
            break;
        }
    }
    // The editor slots: names on their boxes, only the selected one checked.
    for (int i = 0; i < kExternalEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    selectEditorSlot(m_iSelectedExternalEditor);
    selectCurrentLanguage();
    // OpenCL: a disabled box stays unchecked; while the engine may use the
    // device, the box starts checked whatever the file says.
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);
    // The values the engine takes as soon as they are read.
    if (settings.contains(QStringLiteral("compression/level")))
        MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    if (settings.contains(QStringLiteral("compression/undosave")))
        MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    MP_UI_SetLuminancePerPixel(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? 0x2221 : 0);
    if (hasPreset)
    {
        // Weights that do not add up to anything (texts, zeros) would reach
        // the engine as 0, 0, 0: the default preset's weights stand instead.
        const float sum = m_pLuminanceRSlider->relativeValue() + m_pLuminanceGSlider->relativeValue() +
                          m_pLuminanceBSlider->relativeValue();
        if (!(sum > 0.0f))
        {
            const int preset = OptionsDefault(QStringLiteral("luminance/preset")).toInt();
            float weights[3] = {};
            MP_GetLuminancePreset(m_pLuminancePresetsComboBox->itemData(preset).toInt(), &weights[0], &weights[1],
                                  &weights[2]);
            m_pLuminanceRSlider->setRelativeValue(weights[0]);
            m_pLuminanceGSlider->setRelativeValue(weights[1]);
            m_pLuminanceBSlider->setRelativeValue(weights[2]);
        }
        luminanceUpdated();
        // The controls hold the user's conversion as read, even under SCA.
        m_KeptLuminance.reset();
    }
    m_strMakerSite = settings.value(kMakerSiteKey).toString();
    anythingChanged();
    refreshTable();
}

void HDROptionsWindow::setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                                   bool automatics)
{
    const bool tabs[] = {program, exportPage, calculation, fileFormats, automatics};
    for (int tab = 0; tab < 5; ++tab)
    {
        if (!tabs[tab])
            continue;
        for (const SKeyRow &row : kRows)
        {
            if (row.tab != tab)
                continue;
            const QVariant value = OptionsDefault(QString::fromLatin1(row.key));
            switch (row.kind)
            {
            case EKind::EditorName:
                // The fixed names follow the language.
                m_strExternalEditorName[row.slot] = tr(value.toString().toUtf8().constData());
                break;
            case EKind::PreviewMode:
                setPreviewMode(value.toInt());
                break;
            case EKind::SampleRate:
                checkSampleRate(value.toDouble());
                break;
            case EKind::Slider:
                // A slider's default is its own reset value.
                static_cast<HDRSlider *>(row.control(*this))->resetToDefault();
                if (row.control(*this) == m_pCompressionSlider)
                    m_pCompressionSlider->setRelativeValue(value.toFloat());
                break;
            case EKind::EditorIndex:
            case EKind::Weight:
                break;
            default:
                if (value.isValid())
                    SetControl(row.control(*this), row.kind, value);
                break;
            }
        }
        if (tab == 0)
        {
            // Checked only where the device may be used.
            m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
            // A tenth of the settings disk, in whole GB; kept when unknown.
            const double totalGB = DiskSizeGB();
            if (totalGB > 0.0)
                m_pUndoSafetyMemorySpinBox->setValue(std::trunc(totalGB / 10.0));
        }
        else if (tab == 1)
        {
            for (int i = 0; i < kExternalEditorCount; ++i)
                m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
            int first = 0;
            for (int i = kExternalEditorCount - 1; i >= 0; --i)
            {
                if (!m_pExternalEditorPathLineEdit[i]->text().isEmpty())
                    first = i;
            }
            selectEditorSlot(first);
            const bool named = m_pUseOriginalPathCheckBox->isChecked();
            for (QWidget *part : {static_cast<QWidget *>(m_pFilePrefixLabel), static_cast<QWidget *>(m_pFilePrefixLineEdit),
                                  static_cast<QWidget *>(m_pFileSuffixLabel), static_cast<QWidget *>(m_pFileSuffixLineEdit),
                                  static_cast<QWidget *>(m_pFileNameExampleLabel)})
                part->setVisible(named);
        }
        else if (tab == 2)
        {
            qualityChanged();
            m_pBlurModeComboBox->setCurrentIndex(1);
            m_pOptimizeSlider->resetToDefault();
            optimizeChanged();
            m_pTM3dRSlider->setRelativeValue(0.0f);
            MP_UI_SetLuminancePerPixel(0);
            // The default preset's weights are the user's conversion now,
            // also when the preset was chosen already.
            m_KeptLuminance.reset();
            luminancePresetSelected();
            updateLuminanceAutoState();
        }
    }
    refreshTable();
}

void HDROptionsWindow::setCalculationDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                                              bool automatics)
{
    setDefaults(program, exportPage, calculation, fileFormats, automatics);
    applyClicked();
}

void HDROptionsWindow::applyToEngine()
{
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    RuntimeOptions::Instance().SetLocale(m_pLanguageComboBox->currentData().toString());
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    MP_UI_SetPreviewMegapixels(float(m_pPreviewSizeSpinBox->value()));
    MP_UI_SetPreviewSizeMode(m_pPreviewFastButton->isChecked() ? 2 : m_pPreview1to1Button->isChecked() ? 1 : 0);
    MP_UI_SetQuality(MP_Pow(m_pQualitySlider->relativeValue() * 0.75f + 0.25f, 1.464f));
    MP_UI_SetKernelExponent((1.0f - m_pSuperquadricSlider->relativeValue()) * 7.0f);
    MP_UI_SetSampleRate(float(checkedSampleRate()));
}

bool HDROptionsWindow::applyClicked()
{
    SetApplied();
    // The weights reach the engine, which makes their sum 1; the sliders
    // show what it kept.
    MP_UI_SetLuminanceWeights(m_pLuminanceRSlider->relativeValue(), m_pLuminanceGSlider->relativeValue(),
                              m_pLuminanceBSlider->relativeValue());
    float weights[3] = {};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    m_pLuminanceRSlider->setRelativeValue(weights[0]);
    m_pLuminanceGSlider->setRelativeValue(weights[1]);
    m_pLuminanceBSlider->setRelativeValue(weights[2]);
    // The user's weights waiting aside under SCA are stored as the engine
    // would have kept them.
    if (m_KeptLuminance)
    {
        float *kept = m_KeptLuminance->fWeights;
        const float sum = kept[0] + kept[1] + kept[2];
        if (sum > 0.0f && std::isfinite(sum))
        {
            for (int i = 0; i < 3; ++i)
                kept[i] /= sum;
        }
    }
    for (int i = 0; i < kExternalEditorCount; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    applyToEngine();
    anythingChanged();

    const bool written = writeOptionsFile();
    // The luminance keys carry the weights as the engine normalised them.
    refreshTable();
    m_pApplyButton->setEnabled(false);
    return written;
}

bool HDROptionsWindow::writeOptionsFile()
{
    // QSettings writes the whole file anew through a temporary file that
    // replaces it, so a failed write keeps the previous options.ini.
    const QString path = OptionsFilePath();
    bool written = false;
    // Something in the file's place that is no regular file (a FIFO would
    // block the save) is not written through.
    const bool replaceable = !QFileInfo::exists(path) || platform::IsRegularFile(path);
    if (!path.isEmpty() && replaceable)
    {
        QSettings settings(path, platform::PlainIniEditFormat());
        settings.clear();
        HDRSlider *const weightSliders[] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
        for (const SKeyRow &row : kRows)
        {
            QVariant value = row.kind == EKind::SampleRate ? FloatText(float(checkedSampleRate()))
                             : row.kind == EKind::Weight
                                 ? FloatText(static_cast<HDRSlider *>(row.control(*this))->relativeValue())
                                 : RowValue(*this, row);
            // Under SCA the file keeps the user's conversion, not the
            // stand-in the controls show.
            if (m_KeptLuminance && row.control(*this) == m_pLuminancePresetsComboBox)
                value = m_KeptLuminance->iPreset;
            for (int i = 0; m_KeptLuminance && row.kind == EKind::Weight && i < 3; ++i)
            {
                if (row.control(*this) == weightSliders[i])
                    value = FloatText(m_KeptLuminance->fWeights[i]);
            }
            settings.setValue(QString::fromLatin1(row.key), value);
        }
        settings.setValue(kMakerSiteKey, m_strMakerSite);
        settings.sync();
        written = settings.status() == QSettings::NoError;
    }
    if (auto *file = dynamic_cast<COptionsFileStore *>(&IOptions::Get()))
        file->Reload();
    if (written)
        return true;
    std::printf("HDROptionsWindow::applyClicked(): options.ini not written: %s\n", qPrintable(path));
    std::fflush(stdout);
    if (!m_bWriteFailureShown)
    {
        m_bWriteFailureShown = true;
        HDRMessageBox box(this, QMessageBox::Warning, tr("Einstellungen"),
                          tr("Die Einstellungen konnten nicht gespeichert werden:") + QStringLiteral("\n") + path,
                          QString(), tr("OK"));
        RunDialog(box);
    }
    return false;
}

void HDROptionsWindow::refreshTable()
{
    if (!m_pTable)
        return;
    QHash<QString, QVariant> values;
    for (const SKeyRow &row : kRows)
    {
        const QVariant value = row.kind == EKind::SampleRate ? QVariant(checkedSampleRate())
                               : row.kind == EKind::Slider || row.kind == EKind::Weight
                                   ? QVariant(static_cast<HDRSlider *>(row.control(*this))->relativeValue())
                                   : RowValue(*this, row);
        values.insert(QString::fromLatin1(row.key), value);
    }
    values.insert(kMakerSiteKey, m_strMakerSite);
    m_pTable->Replace(std::move(values));
}

QString HDROptionsWindow::externalEditorName(int slot) const
{
    return slot >= 0 && slot < kExternalEditorCount ? m_strExternalEditorName[slot] : QString();
}

QString HDROptionsWindow::externalEditorField(int slot) const
{
    return slot >= 0 && slot < kExternalEditorCount ? m_pExternalEditorPathLineEdit[slot]->text() : QString();
}

int HDROptionsWindow::selectedExternalEditor() const { return m_iSelectedExternalEditor; }

QString HDROptionsWindow::path(int index) const
{
    if (index < 0 || index >= kPathCount)
        return QString();
    return IOptions::DefaultFolder(m_pPathLineEdit[index]->text());
}

void HDROptionsWindow::selectExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return;
    selectEditorSlot(slot);
    ClearApplied();
    refreshTable();
}

void HDROptionsWindow::storeExternalEditorField(int slot, const QString &path)
{
    if (slot >= 0 && slot < kExternalEditorCount)
        m_pExternalEditorPathLineEdit[slot]->setText(path);
}
