// Saving and loading the dock's state in a project (the keys of
// DockProjectKeys.h and the look's "lut.cube"). Neither touches the operator
// stack, and loading computes nothing: the project reader recomputes once
// every participant has loaded.
#include "postprocessing/dock/DockProjectKeys.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"

#include <QCheckBox>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

using namespace dockproject;

namespace
{
using Dock = HDRPostProcessingDockWidget;

const QString kGroup = QStringLiteral("PostProcessingDock");
constexpr int kStructureTypes = 11;

QString LutFilePath(const QString &dataPath) { return dataPath + QStringLiteral("/lut.cube"); }

QString FamilyKey(const char *pattern, int index, const char *field)
{
    return QString::fromLatin1(pattern).replace(QStringLiteral("%d"), QString::number(index)) +
           QString::fromLatin1(field);
}

// The dock's group of the project settings while it lives.
class CGroupScope
{
public:
    explicit CGroupScope(QSettings &settings) : m_Settings(settings) { m_Settings.beginGroup(kGroup); }
    ~CGroupScope() { m_Settings.endGroup(); }

private:
    QSettings &m_Settings;
};

// Reading keys by name through their rows.
class CKeyReader
{
public:
    CKeyReader(QSettings &settings, Dock &dock) : m_Settings(settings), m_Dock(dock) {}

    const SProjectKey &Row(const char *key) const
    {
        const SProjectKey *row = FindProjectKey(key);
        if (!row)
        {
            // A name typed wrong in the loading steps; the round trip shows
            // it, this line says which.
            std::printf("HDRPostProcessingDockWidget::LoadProject(): no key %s\n", key);
            static const SProjectKey none{"", EKeyType::eBool, ESource::eValue, ERead::eNotRead,
                                          [](Dock &) -> QObject * { return nullptr; }, nullptr, nullptr};
            return none;
        }
        return *row;
    }
    bool Has(const char *key) const { return m_Settings.contains(QString::fromLatin1(key)); }
    // The stored value converted by the row's type; a missing key gives
    // what the conversion makes of nothing (false, 0).
    QVariant Value(const char *key) const
    {
        return Converted(m_Settings.value(QString::fromLatin1(key)), Row(key).type);
    }
    // The row's own rule when the key is present; true when it was.
    bool Restore(const char *key)
    {
        if (!Has(key))
            return false;
        Apply(m_Dock, Row(key), Value(key));
        return true;
    }
    void Restore(std::initializer_list<const char *> keys)
    {
        for (const char *key : keys)
            Restore(key);
    }
    // Every row read by its rule from `first` up to and including `last`,
    // in table order.
    void RestoreRange(const char *first, const char *last)
    {
        bool inside = false;
        for (const SProjectKey &row : ProjectKeys())
        {
            inside = inside || row.key == Row(first).key;
            if (inside && row.read == ERead::eRead)
                Restore(row.key);
            if (row.key == Row(last).key)
                break;
        }
    }
    QSettings &Settings() { return m_Settings; }

private:
    QSettings &m_Settings;
    Dock &m_Dock;
};

void WriteStructureRecover(QSettings &settings, const Dock &dock, const SProjectKey &row)
{
    static const char *const kValues[] = {"Value1", "Value2", "Value3", "Value4"};
    for (int type = 0; type < kStructureTypes; ++type)
    {
        for (int i = 0; i < 4; ++i)
            settings.setValue(FamilyKey(row.key, type, kValues[i]),
                              QVariant::fromValue(dock.m_afStructureRecoverValues[type][i]));
    }
}

void WriteStencils(QSettings &settings, const SProjectKey &row)
{
    IDockHost &host = IDockHost::Get();
    const int count = static_cast<int>(std::min<unsigned>(host.UsedStencilCount(), MP_MAX_STENCILS));
    for (int d = 0; d < count; ++d)
    {
        const SStencilSettings &stencil = host.StencilSettings(static_cast<unsigned>(d));
        for (const SStencilField &field : StencilFields())
            settings.setValue(FamilyKey(row.key, d, field.key), field.value(stencil));
    }
}

// The count of stencil groups to read: what the file says, within the
// slots there are (a negative count reads none).
int StencilCount(CKeyReader &reader)
{
    if (!reader.Has("StencilAmount"))
        return 0;
    return std::clamp(reader.Value("StencilAmount").toInt(), 0, MP_MAX_STENCILS);
}

void ReadStencils(CKeyReader &reader)
{
    IDockHost &host = IDockHost::Get();
    const char *pattern = reader.Row("Stencil%d/").key;
    host.ResetStencils();
    const int count = StencilCount(reader);
    for (int d = 0; d < count; ++d)
    {
        // A field the group lacks keeps the default, not the previous
        // stencil's value.
        SStencilSettings stencil;
        for (const SStencilField &field : StencilFields())
        {
            const QString key = FamilyKey(pattern, d, field.key);
            if (reader.Settings().contains(key))
                field.store(stencil, Converted(reader.Settings().value(key), field.type));
        }
        host.SetStencilSettings(static_cast<unsigned>(d), stencil);
    }
}

bool Checked(const QAbstractButton *button) { return button && button->isChecked(); }
} // namespace

bool HDRPostProcessingDockWidget::SaveProject(QSettings *settings, const QString &dataPath)
{
    if (!settings)
        return false;
    bool saved = true;
    CGroupScope group(*settings);
    for (const SProjectKey &row : ProjectKeys())
    {
        switch (row.source)
        {
        case ESource::eStructureRecover: WriteStructureRecover(*settings, *this, row); break;
        case ESource::eStencils: WriteStencils(*settings, row); break;
        case ESource::eLutFile:
            // The table as loaded; the sliders' adjustments travel in the
            // keys. Without a look the file says size 0. A look that cannot
            // be written fails the save, so the previous project stays.
            saved = saveLutToCubeFile(LutFilePath(dataPath), m_afLUT) && saved;
            break;
        default:
            if (row.read == ERead::eReadOnly)
                break;
            if (const QVariant value = SavedValue(*this, row); value.isValid())
                settings->setValue(QString::fromLatin1(row.key), value);
            break;
        }
    }
    return saved;
}

void HDRPostProcessingDockWidget::LoadProject(QSettings *settings, const QString &dataPath)
{
    if (!settings)
        return;
    CGroupScope group(*settings);
    CKeyReader reader(*settings, *this);
    IDockHost &host = IDockHost::Get();

    // 1. A missing key collapses its section.
    m_pToneMappingGroup->setExpanded(reader.Value("ToneMapping").toBool());
    m_pPostProcessGroup->setExpanded(reader.Value("PostProcess").toBool());

    // 2. A click toggles: the dock starts loading with these checked, so a
    // false or missing key turns a category off. Mask is clicked only for a
    // stored false.
    for (const char *key :
         {"EnhanceButton", "GeometryButton", "ExposureButton", "ColorizeButton", "SmoothButton", "ArtisticButton"})
    {
        auto *button = qobject_cast<QAbstractButton *>(reader.Row(key).control(*this));
        if (button && !reader.Value(key).toBool())
            button->click();
    }
    if (reader.Has("MaskButton") && !reader.Value("MaskButton").toBool())
        m_pMaskButton->click();

    // 3.
    m_pPanoramaButton->setChecked(false);
    if (reader.Value("PanoramaButton").toBool())
        m_pPanoramaButton->click();

    // 4. The engine flags follow their buttons.
    m_pPanoramaModeCheckBox->setChecked(false);
    reader.Restore("ParnoramaMode");
    MP_UI_SetPanoramaMode(Checked(m_pPanoramaModeCheckBox) ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(false);
    reader.Restore("RadiusDisplay");
    MP_UI_SetRadiusDisplay(Checked(m_pRadiusDisplayButton) ? 1 : 0);

    // 5. Greyscale, a pair or neither; every preset tile takes it too.
    {
        const QSignalBlocker colorBlocker(m_pGreyScaleColorSlider);
        const QSignalBlocker saturationBlocker(m_pGreyScaleIntensitySlider);
        if (reader.Has("GreyScaleColor") && reader.Has("GreyScaleSaturation"))
        {
            reader.Restore({"GreyScaleColor", "GreyScaleSaturation"});
        }
        else
        {
            m_pGreyScaleColorSlider->setRelativeValue(0.5f);
            m_pGreyScaleIntensitySlider->setRelativeValue(0.0f);
        }
        updateGreyScaleResetButton();
        host.setGreyScaleOnAllPresets(m_pGreyScaleColorSlider->relativeValue(),
                                      m_pGreyScaleIntensitySlider->relativeValue());
    }

    // 6. Film type: an index past the entries leaves the first; a negative
    // one leaves none current (no film type).
    {
        const QSignalBlocker blocker(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        if (reader.Has("FilmTyp"))
        {
            const int index = reader.Value("FilmTyp").toInt();
            if (index < m_pFilmTypComboBox->count())
                m_pFilmTypComboBox->setCurrentIndex(index);
        }
    }
    const int type = filmType();
    host.setFilmTypeOnAllPresets(type);
    m_pFilmTypResetButton->setEnabled(type != 0);
    resetFilmTypGrainingToType();
    reader.Restore({"FilmTypIntensitySlider", "FilmTypGrainingSlider"});
    m_pFilmTypIntensitySlider->setVisible(type != 0);
    m_pFilmTypGrainingSlider->setVisible(type != 0);

    // 7. The light effect and its edge protection always start afresh.
    MP_UI_SetTonemappingMultipleMode(0);
    {
        const QSignalBlocker blocker(m_pTonemappingEdgeProtectSlider);
        m_pTonemappingEdgeProtectSlider->resetToDefault();
    }
    updateMultipleTonemappingButtons();
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());

    // 8. The film type's order: after the post-processing when missing.
    MP_UI_SetFilmTypPrePost(reader.Has("FilmTypPrePost") ? reader.Value("FilmTypPrePost").toInt() : 1);
    {
        const QSignalBlocker preBlocker(m_pFilmTypPreButton);
        const QSignalBlocker postBlocker(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    }

    // 9. The structure assistant always starts afresh.
    setStructureDetectionType(0);
    setStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // 10.
    if (!reader.Restore("PPIntensity"))
        m_pPPIntensitySlider->setRelativeValue(0.5f);
    if (!reader.Restore("m_pOptimizeOpacitySlider"))
        m_pOptimizeOpacitySlider->resetToDefault();

    // 11. Trends before the buttons, as the area shows them.
    reader.Restore({"OptimizerDeNoiseTrend", "OptimizerGammaTrend", "OptimizerContrastTrend", "OptimizerColorTrend",
                    "OptimizerSharpenTrend", "OptimizerDeNoiseChecked", "OptimizerGammaChecked",
                    "OptimizerContrastChecked", "OptimizerColorChecked", "OptimizerSharpenChecked", "OptimizeType",
                    "m_pOptimizeProtectComboBox"});
    updateOptimizerArea();
    updateOptimizerAllButtons();

    // 12.
    reader.Restore({"SplittedModeExpertChecked", "SplittedModeFinishChecked"});
    SetupDockWidgetByMode();

    // 13. All stencils go before the file's are read.
    ReadStencils(reader);
    reader.Restore("StencilActive");
    MP_UI_SetStencilActive(Checked(m_pStencilActiveButton) ? 1 : 0);

    // 14.
    reader.Restore({"SelectivePainterActive", "SelectivePainterOptimize", "m_pSelectivePainterAmbientLightComboBox",
                    "m_pSelectivePainterAmbientLightActiveButton", "m_pSelectivePainterAmbientLightIntensitySlider",
                    "m_pSelectivePainterAmbientLightSoftnessSlider"});
    UpdateSelectivePainterAmbientLightArea();
    MP_UI_SetSelectivePainterActive(Checked(m_pSelectivePainterActiveButton) ? 1 : 0);

    // 15.
    reader.Restore("ColorModuleActiveButton");
    MP_UI_SetColorModuleActive(Checked(m_pColorModuleActiveButton) ? 1 : 0);

    // 16. The mode is applied while the combo is still quiet.
    if (reader.Has("ScaSelectIndex"))
    {
        const QSignalBlocker blocker(m_pSCAComboBox);
        m_pSCAComboBox->setCurrentIndex(reader.Value("ScaSelectIndex").toInt());
        applyScaMode();
    }

    // 17. Each centre key sets its ISO slider's default before the value.
    reader.Restore({"m_pGrainQualityComboBox", "m_pGrainAnalogResetButton", "m_pGrainAnalogButton",
                    "m_pGrainAnalogRandomButton", "m_pGrainAnalogRandomValue", "m_pGrainAnalogFormButton1",
                    "m_pGrainAnalogFormButton2", "m_pGrainAnalogFormButton3", "m_pGrainAnalogFormButton4",
                    "m_pGrainAnalogFormButton5", "m_pGrainAnalogFormButton6", "m_pGrainAnalogCenterISOSlider",
                    "m_pGrainAnalogISOSlider", "m_pGrainAnalogSizeSlider", "m_pGrainAnalogMaskButton1",
                    "m_pGrainAnalogMaskButton2", "m_pGrainAnalogMaskButton3", "m_pGrainAnalogMaskButton4",
                    "m_pGrainAnalogProtectComboBox", "m_pGrainFraktalResetButton", "m_pGrainFraktalButton",
                    "m_pGrainFraktalRandomButton", "m_pGrainFraktalRandomValue", "m_pGrainFraktalCenterISOSlider",
                    "m_pGrainFraktalISOSlider", "m_pGrainFraktalIterationSlider", "m_pGrainFraktalProtectComboBox",
                    "m_pGrainSpaceButton1", "m_pGrainSpaceButton2", "m_pGrainSpaceButton3"});
    updateGrainArea();

    // 18.
    reader.RestoreRange("m_pVirtualDetailResetButton", "m_pVirtualDetailPurpleSlider");
    updateVirtualDetailArea();

    // 19. The look no longer comes from a database entry.
    reader.Restore("m_pLUTActiveButton");
    {
        const QSignalBlocker blocker(m_pLUTDatabaseComboBox);
        m_pLUTDatabaseComboBox->setCurrentIndex(0);
    }
    reader.RestoreRange("m_pLUTLayerComboBox", "m_pLUTProtectOrganicSlider");

    // 20. A file without a look (size 0), or none at all, keeps the dock's.
    LoadLUTFromFile(LutFilePath(dataPath), m_afLUT, false);
    updateLutArea();

    // 21.
    reader.Restore({"m_pFocusPeakingButton", "m_pFocusPeakingValueSlider"});
    updateFocusPeakingArea();

    // 22.
    RecalcExpertInfoArea();
}
