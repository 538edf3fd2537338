/*
 * Ties the keys of a project file to the dock's state through one constant table: a row names the
 * key, its stored type, its kind of source and the functions that reach the control or member.
 * Saving runs from a row through SavedValue, which reads the dock and fixes the type; loading
 * passes the stored value through Converted and hands the result to Apply. Rows that stand for a
 * numbered family or for the LUT table carry no single value, so both directions pass over them. A
 * second table describes the fields of one stencil in the same getter and setter style.
 */
#include "postprocessing/dock/DockProjectKeys.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <cstring>
#include <type_traits>

namespace dockproject
{
namespace
{
using Dock = HDRPostProcessingDockWidget;

// --- Where a row's value lives -------------------------------------------------
template <auto Member> QObject *Control(Dock &dock) { return dock.*Member; }
// The index is a template argument because a row holds a plain function address and has no place
// for a number. Each instance is its own function: OptimizerButton<3> reaches m_aOptimizer[3],
// which the table ties to OptimizerColorChecked. Trend<3> must use the same slot, or button and
// trend of one optimizer would part.
template <int I> QObject *OptimizerButton(Dock &dock) { return dock.m_aOptimizer[I].m_pButton; }
// Slots count from 0 while the keys count from 1, so StructureDetectionValue1 belongs to
// StructureValueSlider<0> and StructureDetectionValue4 to StructureValueSlider<3>.
template <int I> QObject *StructureValueSlider(Dock &dock) { return dock.m_apStructureValueSlider[I]; }

// Returns the member in its own C++ type; SavedValue then brings it to the type the row declares,
// so the two need not be identical here.
template <auto Member> QVariant Get(Dock &dock) { return QVariant::fromValue(dock.*Member); }
// Counterpart of Get for members that are loaded back. decltype of the expression dock.*Member is
// a reference type, so the reference has to be stripped before T can serve as the type asked of
// the variant.
template <auto Member> void Set(Dock &dock, const QVariant &value)
{
    using T = std::remove_cvref_t<decltype(dock.*Member)>;
    // A variant that cannot be converted to T yields a default value, so unreadable text stores 0
    // in a float member rather than leaving the old number.
    dock.*Member = value.value<T>();
}
// Trends are plain floats without a control of their own, hence a value getter instead of a
// ControlOf function.
template <int I> QVariant Trend(Dock &dock) { return QVariant::fromValue(dock.m_aOptimizer[I].m_fTrend); }
// Stores the number only. The button of the same optimizer has its own row and is not touched, so
// the two can be applied in either order.
template <int I> void SetTrend(Dock &dock, const QVariant &value) { dock.m_aOptimizer[I].m_fTrend = value.toFloat(); }

// This getter and the next read global GUI settings, not the dock; the unnamed parameter is there
// only to match the signature a value row needs. Their rows have no setter, so Apply leaves the
// settings as they are.
QVariant FilmTypPrePost(Dock &) { return MP_UI_GetFilmTypPrePost(); }
QVariant TonemappingMultipleMode(Dock &) { return MP_UI_GetTonemappingMultipleMode(); }
QVariant StructureType(Dock &dock) { return dock.structureDetectionType(); }
// The count comes from the dock's host, so IDockHost::Get() must be usable by the time this row is
// saved. Building the table does not call it.
QVariant StencilAmount(Dock &) { return IDockHost::Get().UsedStencilCount(); }

// --- Row makers, one per source --------------------------------------------------
using ControlOf = QObject *(*)(Dock &);

// The read mode has no default here, unlike in the control makers below, so a section row must
// state how it is loaded.
constexpr SProjectKey Section(const char *key, ControlOf control, ERead read)
{
    return {key, EKeyType::eBool, ESource::eSection, read, control, nullptr, nullptr};
}
// For checkable buttons and check boxes alike, since both are reached through QAbstractButton. The
// stored value is the checked state.
constexpr SProjectKey Button(const char *key, ControlOf control, ERead read = ERead::eRead)
{
    return {key, EKeyType::eBool, ESource::eButton, read, control, nullptr, nullptr};
}
// What gets stored is the index of the current entry, not its text. The order of a box's entries
// is therefore part of the project format: inserting an entry in front would make existing
// projects select a different one.
constexpr SProjectKey Combo(const char *key, ControlOf control, ERead read = ERead::eRead)
{
    return {key, EKeyType::eInt, ESource::eCombo, read, control, nullptr, nullptr};
}
// The stored number is the slider's relative value, as relativeValue() gives it and
// setRelativeValue() takes it back.
constexpr SProjectKey Slider(const char *key, ControlOf control, ERead read = ERead::eRead)
{
    return {key, EKeyType::eFloat, ESource::eSlider, read, control, nullptr, nullptr};
}
// Stores a slider's default position instead of its current one. It is meant to sit beside a
// Slider row for the same control, so one widget supplies two keys.
constexpr SProjectKey SliderDefault(const char *key, ControlOf control)
{
    return {key, EKeyType::eFloat, ESource::eSliderDefault, ERead::eRead, control, nullptr, nullptr};
}
// For state without a widget. The getter is required, because SavedValue calls it without a check;
// the setter may be null, in which case Apply does nothing for the row.
constexpr SProjectKey Value(const char *key, EKeyType type, QVariant (*value)(Dock &),
                            void (*store)(Dock &, const QVariant &), ERead read)
{
    return {key, type, ESource::eValue, read, nullptr, value, store};
}
// A row for a whole group of keys; the key holds a %d for the group's number. It has neither
// control nor getter, and the float type is not consulted by SavedValue or Apply, which both skip
// these sources.
constexpr SProjectKey Family(const char *key, ESource source)
{
    return {key, EKeyType::eFloat, source, ERead::eNotRead, nullptr, nullptr, nullptr};
}

// Turns a member name into the address of a function that fetches that member from a dock. The
// pointer is read at the time of the call, so the table can exist before a dock does and serves
// whichever dock is passed in. The macro is removed again right after the table.
#define VORNEL_CONTROL(member) &Control<&Dock::member>

// Short names for the last column of the table. The functions here only carry the read mode along
// and do not act on it: honouring it is up to whoever walks the rows. ERead::eReadOnly has no
// alias and is written out in the two rows that use it.
constexpr ERead kRead = ERead::eRead;
// Marks rows the loading code has to handle in a step of its own, such as the greyscale sliders,
// which are read as a pair.
constexpr ERead kByStep = ERead::eByStep;
// Marks rows that are saved but not loaded. Apply would still set the control if it were called
// for one that has a control.
constexpr ERead kNotRead = ERead::eNotRead;

// The strings are the file format; the second column is only where the value lives now. A member
// can be renamed freely, but changing a key loses the value in existing projects. Key and member
// names do not have to agree: m_pGrainAnalogCenterISOSlider is the default position of the widget
// m_pGrainAnalogISOSlider, whose current position has a row of its own. Keys must stay unique, as
// FindProjectKey stops at the first match.
const SProjectKey kProjectKeys[] = {
    // List sections and category filter buttons. The loupe section keeps its
    // state in the settings file of the sections instead.
    Section("ToneMapping", VORNEL_CONTROL(m_pToneMappingGroup), kByStep),
    Section("PostProcess", VORNEL_CONTROL(m_pPostProcessGroup), kByStep),
    Section("Radar", VORNEL_CONTROL(m_pRadarCollapsible), kNotRead),
    Button("EnhanceButton", VORNEL_CONTROL(m_pEnhanceButton), kByStep),
    Button("GeometryButton", VORNEL_CONTROL(m_pGeometryButton), kByStep),
    Button("ExposureButton", VORNEL_CONTROL(m_pExposureButton), kByStep),
    Button("ColorizeButton", VORNEL_CONTROL(m_pColorizeButton), kByStep),
    Button("SmoothButton", VORNEL_CONTROL(m_pSmoothButton), kByStep),
    Button("ArtisticButton", VORNEL_CONTROL(m_pArtisticButton), kByStep),
    Button("MaskButton", VORNEL_CONTROL(m_pMaskButton), kByStep),
    Button("PanoramaButton", VORNEL_CONTROL(m_pPanoramaButton), kByStep),
    // (The key's spelling is the format's.)
    Button("ParnoramaMode", VORNEL_CONTROL(m_pPanoramaModeCheckBox), kByStep),
    Button("RadiusDisplay", VORNEL_CONTROL(m_pRadiusDisplayButton), kByStep),
    // Greyscale conversion: read as a pair.
    Slider("GreyScaleColor", VORNEL_CONTROL(m_pGreyScaleColorSlider), kByStep),
    Slider("GreyScaleSaturation", VORNEL_CONTROL(m_pGreyScaleIntensitySlider), kByStep),
    // Film type.
    Combo("FilmTyp", VORNEL_CONTROL(m_pFilmTypComboBox), kByStep),
    Value("FilmTypPrePost", EKeyType::eInt, &FilmTypPrePost, nullptr, kByStep),
    Slider("FilmTypIntensitySlider", VORNEL_CONTROL(m_pFilmTypIntensitySlider)),
    Slider("FilmTypGrainingSlider", VORNEL_CONTROL(m_pFilmTypGrainingSlider)),
    // Light effect and structure assistant: written, and always loaded in
    // their start states.
    Value("TonemappingMultipleMode", EKeyType::eInt, &TonemappingMultipleMode, nullptr, kNotRead),
    Slider("TonemappingEdgeProtectExponent", VORNEL_CONTROL(m_pTonemappingEdgeProtectSlider), kNotRead),
    Value("StructureDetectionTyp", EKeyType::eInt, &StructureType, nullptr, kNotRead),
    Slider("StructureDetectionValueSmooth", VORNEL_CONTROL(m_pStructureSmoothSlider), kNotRead),
    Slider("StructureDetectionValue1", &StructureValueSlider<0>, kNotRead),
    Slider("StructureDetectionValue2", &StructureValueSlider<1>, kNotRead),
    Slider("StructureDetectionValue3", &StructureValueSlider<2>, kNotRead),
    Slider("StructureDetectionValue4", &StructureValueSlider<3>, kNotRead),
    Family("StructureDetectionRecoverTyp%d/", ESource::eStructureRecover),
    // Global intensity and optimizer.
    Slider("PPIntensity", VORNEL_CONTROL(m_pPPIntensitySlider), kByStep),
    Slider("m_pOptimizeOpacitySlider", VORNEL_CONTROL(m_pOptimizeOpacitySlider), kByStep),
    Button("OptimizerDeNoiseChecked", &OptimizerButton<0>),
    Button("OptimizerGammaChecked", &OptimizerButton<1>),
    Button("OptimizerContrastChecked", &OptimizerButton<2>),
    Button("OptimizerColorChecked", &OptimizerButton<3>),
    Button("OptimizerSharpenChecked", &OptimizerButton<4>),
    Value("OptimizerDeNoiseTrend", EKeyType::eFloat, &Trend<0>, &SetTrend<0>, kRead),
    Value("OptimizerGammaTrend", EKeyType::eFloat, &Trend<1>, &SetTrend<1>, kRead),
    Value("OptimizerContrastTrend", EKeyType::eFloat, &Trend<2>, &SetTrend<2>, kRead),
    Value("OptimizerColorTrend", EKeyType::eFloat, &Trend<3>, &SetTrend<3>, kRead),
    Value("OptimizerSharpenTrend", EKeyType::eFloat, &Trend<4>, &SetTrend<4>, kRead),
    Combo("OptimizeType", VORNEL_CONTROL(m_pOptimizeTypComboBox)),
    Combo("m_pOptimizeProtectComboBox", VORNEL_CONTROL(m_pOptimizeProtectComboBox)),
    // Stencils: the count, one group per used slot, the on button.
    Value("StencilAmount", EKeyType::eUnsigned, &StencilAmount, nullptr, kByStep),
    Family("Stencil%d/", ESource::eStencils),
    Button("StencilActive", VORNEL_CONTROL(m_pStencilActiveButton)),
    // Selective painter, colour module, loupe and smart colour space.
    Button("SelectivePainterActive", VORNEL_CONTROL(m_pSelectivePainterActiveButton)),
    Button("SelectivePainterOptimize", VORNEL_CONTROL(m_pSelectivePainterOptimizeButton)),
    Button("m_pSelectivePainterAmbientLightActiveButton", VORNEL_CONTROL(m_pSelectivePainterAmbientLightActiveButton)),
    Combo("m_pSelectivePainterAmbientLightComboBox", VORNEL_CONTROL(m_pSelectivePainterAmbientLightComboBox)),
    Slider("m_pSelectivePainterAmbientLightIntensitySlider",
           VORNEL_CONTROL(m_pSelectivePainterAmbientLightIntensitySlider)),
    Slider("m_pSelectivePainterAmbientLightSoftnessSlider",
           VORNEL_CONTROL(m_pSelectivePainterAmbientLightSoftnessSlider)),
    Button("ColorModuleActiveButton", VORNEL_CONTROL(m_pColorModuleActiveButton)),
    Value("RadarActualX", EKeyType::eFloat, &Get<&Dock::m_fRadarActualX>, nullptr, kNotRead),
    Value("RadarActualY", EKeyType::eFloat, &Get<&Dock::m_fRadarActualY>, nullptr, kNotRead),
    Value("RadarMode", EKeyType::eInt, &Get<&Dock::m_iRadarMode>, nullptr, kNotRead),
    Value("RadarLastX", EKeyType::eFloat, &Get<&Dock::m_fRadarLastX>, nullptr, kNotRead),
    Value("RadarLastY", EKeyType::eFloat, &Get<&Dock::m_fRadarLastY>, nullptr, kNotRead),
    Value("RadarLocked", EKeyType::eBool, &Get<&Dock::m_bRadarLocked>, nullptr, kNotRead),
    Combo("ScaSelectIndex", VORNEL_CONTROL(m_pSCAComboBox), kByStep),
    // Film grain.
    Combo("m_pGrainQualityComboBox", VORNEL_CONTROL(m_pGrainQualityComboBox)),
    Button("m_pGrainAnalogResetButton", VORNEL_CONTROL(m_pGrainAnalogResetButton)),
    Button("m_pGrainAnalogButton", VORNEL_CONTROL(m_pGrainAnalogButton)),
    Button("m_pGrainAnalogRandomButton", VORNEL_CONTROL(m_pGrainAnalogRandomButton)),
    Value("m_pGrainAnalogRandomValue", EKeyType::eFloat, &Get<&Dock::m_fGrainAnalogRandomValue>,
          &Set<&Dock::m_fGrainAnalogRandomValue>, kRead),
    Button("m_pGrainAnalogFormButton1", VORNEL_CONTROL(m_pGrainAnalogFormButton1)),
    Button("m_pGrainAnalogFormButton2", VORNEL_CONTROL(m_pGrainAnalogFormButton2)),
    Button("m_pGrainAnalogFormButton3", VORNEL_CONTROL(m_pGrainAnalogFormButton3)),
    Button("m_pGrainAnalogFormButton4", VORNEL_CONTROL(m_pGrainAnalogFormButton4)),
    Button("m_pGrainAnalogFormButton5", VORNEL_CONTROL(m_pGrainAnalogFormButton5)),
    Button("m_pGrainAnalogFormButton6", VORNEL_CONTROL(m_pGrainAnalogFormButton6)),
    SliderDefault("m_pGrainAnalogCenterISOSlider", VORNEL_CONTROL(m_pGrainAnalogISOSlider)),
    Slider("m_pGrainAnalogISOSlider", VORNEL_CONTROL(m_pGrainAnalogISOSlider)),
    Slider("m_pGrainAnalogSizeSlider", VORNEL_CONTROL(m_pGrainAnalogSizeSlider)),
    Button("m_pGrainAnalogMaskButton1", VORNEL_CONTROL(m_pGrainAnalogMaskButton1)),
    Button("m_pGrainAnalogMaskButton2", VORNEL_CONTROL(m_pGrainAnalogMaskButton2)),
    Button("m_pGrainAnalogMaskButton3", VORNEL_CONTROL(m_pGrainAnalogMaskButton3)),
    Button("m_pGrainAnalogMaskButton4", VORNEL_CONTROL(m_pGrainAnalogMaskButton4)),
    Combo("m_pGrainAnalogProtectComboBox", VORNEL_CONTROL(m_pGrainAnalogProtectComboBox)),
    Button("m_pGrainFraktalResetButton", VORNEL_CONTROL(m_pGrainFraktalResetButton)),
    Button("m_pGrainFraktalButton", VORNEL_CONTROL(m_pGrainFraktalButton)),
    Button("m_pGrainFraktalRandomButton", VORNEL_CONTROL(m_pGrainFraktalRandomButton)),
    Value("m_pGrainFraktalRandomValue", EKeyType::eFloat, &Get<&Dock::m_fGrainFraktalRandomValue>,
          &Set<&Dock::m_fGrainFraktalRandomValue>, kRead),
    Slider("m_pGrainFraktalISOSlider", VORNEL_CONTROL(m_pGrainFraktalISOSlider)),
    SliderDefault("m_pGrainFraktalCenterISOSlider", VORNEL_CONTROL(m_pGrainFraktalISOSlider)),
    Slider("m_pGrainFraktalIterationSlider", VORNEL_CONTROL(m_pGrainFraktalIterationSlider)),
    Button("m_pGrainSpaceButton1", VORNEL_CONTROL(m_pGrainSpaceButton1)),
    Button("m_pGrainSpaceButton2", VORNEL_CONTROL(m_pGrainSpaceButton2)),
    Button("m_pGrainSpaceButton3", VORNEL_CONTROL(m_pGrainSpaceButton3)),
    Combo("m_pGrainFraktalProtectComboBox", VORNEL_CONTROL(m_pGrainFraktalProtectComboBox)),
    // Virtual detail.
    Button("m_pVirtualDetailResetButton", VORNEL_CONTROL(m_pVirtualDetailResetButton)),
    Combo("m_pVirtualDetailComboBox", VORNEL_CONTROL(m_pVirtualDetailComboBox)),
    Button("m_pVirtualDetailCat1Button", VORNEL_CONTROL(m_pVirtualDetailCat1Button)),
    Button("m_pVirtualDetailCat2Button", VORNEL_CONTROL(m_pVirtualDetailCat2Button)),
    Button("m_pVirtualDetailCat3Button", VORNEL_CONTROL(m_pVirtualDetailCat3Button)),
    Button("m_pVirtualDetailCat4Button", VORNEL_CONTROL(m_pVirtualDetailCat4Button)),
    Button("m_pVirtualDetailCat5Button", VORNEL_CONTROL(m_pVirtualDetailCat5Button)),
    Button("m_pVirtualDetailCat6Button", VORNEL_CONTROL(m_pVirtualDetailCat6Button)),
    Button("m_pVirtualDetailCat7Button", VORNEL_CONTROL(m_pVirtualDetailCat7Button)),
    Button("m_pVirtualDetailCat8Button", VORNEL_CONTROL(m_pVirtualDetailCat8Button)),
    Combo("m_pVirtualDetailProtectComboBox", VORNEL_CONTROL(m_pVirtualDetailProtectComboBox)),
    Slider("m_pVirtualDetailStrengthSlider", VORNEL_CONTROL(m_pVirtualDetailStrengthSlider)),
    Slider("m_pVirtualDetailGreySlider", VORNEL_CONTROL(m_pVirtualDetailGreySlider)),
    Slider("m_pVirtualDetailRedSlider", VORNEL_CONTROL(m_pVirtualDetailRedSlider)),
    Slider("m_pVirtualDetailYellowSlider", VORNEL_CONTROL(m_pVirtualDetailYellowSlider)),
    Slider("m_pVirtualDetailGreenSlider", VORNEL_CONTROL(m_pVirtualDetailGreenSlider)),
    Slider("m_pVirtualDetailCyanSlider", VORNEL_CONTROL(m_pVirtualDetailCyanSlider)),
    Slider("m_pVirtualDetailBlueSlider", VORNEL_CONTROL(m_pVirtualDetailBlueSlider)),
    Slider("m_pVirtualDetailPurpleSlider", VORNEL_CONTROL(m_pVirtualDetailPurpleSlider)),
    // LUT look: the on button, then every adjustment control.
    Button("m_pLUTActiveButton", VORNEL_CONTROL(m_pLUTActiveButton), kByStep),
    Combo("m_pLUTLayerComboBox", VORNEL_CONTROL(m_pLUTLayerComboBox)),
    Button("m_pLUTSize17Button", VORNEL_CONTROL(m_pLUTSize17Button)),
    Button("m_pLUTSize25Button", VORNEL_CONTROL(m_pLUTSize25Button)),
    Button("m_pLUTSize32Button", VORNEL_CONTROL(m_pLUTSize32Button)),
    Button("m_pLUTSize64Button", VORNEL_CONTROL(m_pLUTSize64Button)),
    Button("m_pLUTType1Button", VORNEL_CONTROL(m_pLUTType1Button)),
    Button("m_pLUTType2Button", VORNEL_CONTROL(m_pLUTType2Button)),
    Button("m_pLUTType3Button", VORNEL_CONTROL(m_pLUTType3Button)),
    Button("m_pLUTParameterButton", VORNEL_CONTROL(m_pLUTParameterButton)),
    Slider("m_pLUTIntensitySlider", VORNEL_CONTROL(m_pLUTIntensitySlider)),
    Slider("m_pLUTBrightnessSlider", VORNEL_CONTROL(m_pLUTBrightnessSlider)),
    Slider("m_pLUTContrastSlider", VORNEL_CONTROL(m_pLUTContrastSlider)),
    Slider("m_pLUTSaturationSlider", VORNEL_CONTROL(m_pLUTSaturationSlider)),
    Slider("m_pLUTCompressionSlider", VORNEL_CONTROL(m_pLUTCompressionSlider)),
    Slider("m_pLUTWhitepointSlider", VORNEL_CONTROL(m_pLUTWhitepointSlider)),
    Slider("m_pLUTBlackpointSlider", VORNEL_CONTROL(m_pLUTBlackpointSlider)),
    Button("m_pLUTBalanceButton", VORNEL_CONTROL(m_pLUTBalanceButton)),
    Slider("m_pLUTBalanceShadowsSlider", VORNEL_CONTROL(m_pLUTBalanceShadowsSlider)),
    Slider("m_pLUTBalanceLightsSlider", VORNEL_CONTROL(m_pLUTBalanceLightsSlider)),
    Slider("m_pLUTBalanceRedSlider", VORNEL_CONTROL(m_pLUTBalanceRedSlider)),
    Slider("m_pLUTBalanceGreenSlider", VORNEL_CONTROL(m_pLUTBalanceGreenSlider)),
    Slider("m_pLUTBalanceBlueSlider", VORNEL_CONTROL(m_pLUTBalanceBlueSlider)),
    Slider("m_pLUTBalanceColortempSlider", VORNEL_CONTROL(m_pLUTBalanceColortempSlider)),
    Slider("m_pLUTBalanceHueSlider", VORNEL_CONTROL(m_pLUTBalanceHueSlider)),
    Slider("m_pLUTBalanceShadowRedSlider", VORNEL_CONTROL(m_pLUTBalanceShadowRedSlider)),
    Slider("m_pLUTBalanceShadowGreenSlider", VORNEL_CONTROL(m_pLUTBalanceShadowGreenSlider)),
    Slider("m_pLUTBalanceShadowBlueSlider", VORNEL_CONTROL(m_pLUTBalanceShadowBlueSlider)),
    Slider("m_pLUTBalanceShadowColortempSlider", VORNEL_CONTROL(m_pLUTBalanceShadowColortempSlider)),
    Slider("m_pLUTBalanceShadowHueSlider", VORNEL_CONTROL(m_pLUTBalanceShadowHueSlider)),
    Slider("m_pLUTBalanceLightRedSlider", VORNEL_CONTROL(m_pLUTBalanceLightRedSlider)),
    Slider("m_pLUTBalanceLightGreenSlider", VORNEL_CONTROL(m_pLUTBalanceLightGreenSlider)),
    Slider("m_pLUTBalanceLightBlueSlider", VORNEL_CONTROL(m_pLUTBalanceLightBlueSlider)),
    Slider("m_pLUTBalanceLightColortempSlider", VORNEL_CONTROL(m_pLUTBalanceLightColortempSlider)),
    Slider("m_pLUTBalanceLightHueSlider", VORNEL_CONTROL(m_pLUTBalanceLightHueSlider)),
    Button("m_pLUTColortoneButton", VORNEL_CONTROL(m_pLUTColortoneButton)),
    Button("m_pLUTColortoneSaturationButton", VORNEL_CONTROL(m_pLUTColortoneSaturationButton)),
    Button("m_pLUTColortoneBrightnessButton", VORNEL_CONTROL(m_pLUTColortoneBrightnessButton)),
    Button("m_pLUTColortoneContrastButton", VORNEL_CONTROL(m_pLUTColortoneContrastButton)),
    Combo("m_pLUTColortoneColorspaceComboBox", VORNEL_CONTROL(m_pLUTColortoneColorspaceComboBox)),
    Slider("m_pLUTColortoneRedSlider", VORNEL_CONTROL(m_pLUTColortoneRedSlider)),
    Slider("m_pLUTColortoneRedSSlider", VORNEL_CONTROL(m_pLUTColortoneRedSSlider)),
    Slider("m_pLUTColortoneRedVSlider", VORNEL_CONTROL(m_pLUTColortoneRedVSlider)),
    Slider("m_pLUTColortoneRedCSlider", VORNEL_CONTROL(m_pLUTColortoneRedCSlider)),
    Slider("m_pLUTColortoneYellowSlider", VORNEL_CONTROL(m_pLUTColortoneYellowSlider)),
    Slider("m_pLUTColortoneYellowSSlider", VORNEL_CONTROL(m_pLUTColortoneYellowSSlider)),
    Slider("m_pLUTColortoneYellowVSlider", VORNEL_CONTROL(m_pLUTColortoneYellowVSlider)),
    Slider("m_pLUTColortoneYellowCSlider", VORNEL_CONTROL(m_pLUTColortoneYellowCSlider)),
    Slider("m_pLUTColortoneGreenSlider", VORNEL_CONTROL(m_pLUTColortoneGreenSlider)),
    Slider("m_pLUTColortoneGreenSSlider", VORNEL_CONTROL(m_pLUTColortoneGreenSSlider)),
    Slider("m_pLUTColortoneGreenVSlider", VORNEL_CONTROL(m_pLUTColortoneGreenVSlider)),
    Slider("m_pLUTColortoneGreenCSlider", VORNEL_CONTROL(m_pLUTColortoneGreenCSlider)),
    Slider("m_pLUTColortoneCyanSlider", VORNEL_CONTROL(m_pLUTColortoneCyanSlider)),
    Slider("m_pLUTColortoneCyanSSlider", VORNEL_CONTROL(m_pLUTColortoneCyanSSlider)),
    Slider("m_pLUTColortoneCyanVSlider", VORNEL_CONTROL(m_pLUTColortoneCyanVSlider)),
    Slider("m_pLUTColortoneCyanCSlider", VORNEL_CONTROL(m_pLUTColortoneCyanCSlider)),
    Slider("m_pLUTColortoneBlueSlider", VORNEL_CONTROL(m_pLUTColortoneBlueSlider)),
    Slider("m_pLUTColortoneBlueSSlider", VORNEL_CONTROL(m_pLUTColortoneBlueSSlider)),
    Slider("m_pLUTColortoneBlueVSlider", VORNEL_CONTROL(m_pLUTColortoneBlueVSlider)),
    Slider("m_pLUTColortoneBlueCSlider", VORNEL_CONTROL(m_pLUTColortoneBlueCSlider)),
    Slider("m_pLUTColortonePurpleSlider", VORNEL_CONTROL(m_pLUTColortonePurpleSlider)),
    Slider("m_pLUTColortonePurpleSSlider", VORNEL_CONTROL(m_pLUTColortonePurpleSSlider)),
    Slider("m_pLUTColortonePurpleVSlider", VORNEL_CONTROL(m_pLUTColortonePurpleVSlider)),
    Slider("m_pLUTColortonePurpleCSlider", VORNEL_CONTROL(m_pLUTColortonePurpleCSlider)),
    Button("m_pLUTProtectButton", VORNEL_CONTROL(m_pLUTProtectButton)),
    Slider("m_pLUTProtectLightsSlider", VORNEL_CONTROL(m_pLUTProtectLightsSlider)),
    Slider("m_pLUTProtectMidtonesSlider", VORNEL_CONTROL(m_pLUTProtectMidtonesSlider)),
    Slider("m_pLUTProtectShadowsSlider", VORNEL_CONTROL(m_pLUTProtectShadowsSlider)),
    Slider("m_pLUTProtectSaturationSlider", VORNEL_CONTROL(m_pLUTProtectSaturationSlider)),
    Slider("m_pLUTProtectSkinSlider", VORNEL_CONTROL(m_pLUTProtectSkinSlider)),
    Slider("m_pLUTProtectSkySlider", VORNEL_CONTROL(m_pLUTProtectSkySlider)),
    Slider("m_pLUTProtectOrganicSlider", VORNEL_CONTROL(m_pLUTProtectOrganicSlider)),
    // The look's table as loaded; the sliders above carry the adjustments.
    {"lut.cube", EKeyType::eFloat, ESource::eLutFile, ERead::eByStep, nullptr, nullptr, nullptr},
    // Focus peaking.
    Button("m_pFocusPeakingButton", VORNEL_CONTROL(m_pFocusPeakingButton)),
    Slider("m_pFocusPeakingValueSlider", VORNEL_CONTROL(m_pFocusPeakingValueSlider)),
    // The editing mode: read when a file holds it, never written.
    Button("SplittedModeExpertChecked", VORNEL_CONTROL(m_pExpertModeButton), ERead::eReadOnly),
    Button("SplittedModeFinishChecked", VORNEL_CONTROL(m_pFinishModeButton), ERead::eReadOnly),
};

#undef VORNEL_CONTROL

// The fields of one stencil; the names are relative to a Stencil%d/ group. Setters change one
// coordinate or member and leave the rest of the settings alone, so srcx and srcy can arrive in
// either order, and a missing field keeps what the settings held before.
const SStencilField kStencilFields[] = {
    {"srcx", EKeyType::eDouble, [](const SStencilSettings &s) { return QVariant(s.fPntSrcPosRel.x()); },
     [](SStencilSettings &s, const QVariant &v) { s.fPntSrcPosRel.setX(v.toDouble()); }},
    {"srcy", EKeyType::eDouble, [](const SStencilSettings &s) { return QVariant(s.fPntSrcPosRel.y()); },
     [](SStencilSettings &s, const QVariant &v) { s.fPntSrcPosRel.setY(v.toDouble()); }},
    {"radius", EKeyType::eFloat, [](const SStencilSettings &s) { return QVariant::fromValue(s.fRadiusRel); },
     [](SStencilSettings &s, const QVariant &v) { s.fRadiusRel = v.toFloat(); }},
    {"opacity", EKeyType::eFloat, [](const SStencilSettings &s) { return QVariant::fromValue(s.fOpacity); },
     [](SStencilSettings &s, const QVariant &v) { s.fOpacity = v.toFloat(); }},
    {"dstx", EKeyType::eDouble, [](const SStencilSettings &s) { return QVariant(s.fPntDstPosRel.x()); },
     [](SStencilSettings &s, const QVariant &v) { s.fPntDstPosRel.setX(v.toDouble()); }},
    {"dsty", EKeyType::eDouble, [](const SStencilSettings &s) { return QVariant(s.fPntDstPosRel.y()); },
     [](SStencilSettings &s, const QVariant &v) { s.fPntDstPosRel.setY(v.toDouble()); }},
    {"findbestmatch", EKeyType::eBool, [](const SStencilSettings &s) { return QVariant(s.bFindBestMatch); },
     [](SStencilSettings &s, const QVariant &v) { s.bFindBestMatch = v.toBool(); }},
};

// Used on the way out: whatever type a getter happened to deliver, the variant leaves with the
// type declared in the row. The type a key has in the file thus depends on the table and not on
// the return type of a widget's method.
QVariant Typed(const QVariant &value, EKeyType type)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when EKeyType grows. Converted has a switch to extend in the same way.
    switch (type)
    {
    case EKeyType::eBool: return QVariant(value.toBool());
    case EKeyType::eInt: return QVariant(value.toInt());
    case EKeyType::eUnsigned: return QVariant(value.toUInt());
    // Keeps the variant a float; widening it to double would show the rounding of the float in its
    // digits.
    case EKeyType::eFloat: return QVariant::fromValue(value.toFloat());
    case EKeyType::eDouble: return QVariant(value.toDouble());
    }
    // Reached only by a type outside the cases above; the value then passes through unchanged.
    return value;
}
} // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
std::span<const SProjectKey> ProjectKeys() { return kProjectKeys; }

// A linear search for an exact, case-sensitive match; key must not be null. The result points into
// the static table, or is null for an unknown key. Family rows match by their pattern only:
// "Stencil%d/" is found, "Stencil0/" is not.
const SProjectKey *FindProjectKey(const char *key)
{
    for (const SProjectKey &row : kProjectKeys)
    {
        // Compares the text, because equal string literals need not share one address.
        if (std::strcmp(row.key, key) == 0)
            return &row;
    }
    // Callers have to check for this before they use the row.
    return nullptr;
}

// Also a view of a static array, in the order the fields are listed.
std::span<const SStencilField> StencilFields() { return kStencilFields; }

// Reads the present state for one row. An invalid QVariant means there is nothing to store: the
// control is missing, is of another class than the source calls for, or the row stands for more
// than one value. It ignores row.read, so it answers for eReadOnly rows too, and a caller that
// saves must leave those out itself.
QVariant SavedValue(HDRPostProcessingDockWidget &dock, const SProjectKey &row)
{
    // Value, family and LUT rows have no control function. The function itself may also return
    // null for a widget that does not exist; the casts below turn null into null, so both cases
    // end in the invalid result.
    QObject *control = row.control ? row.control(dock) : nullptr;
    switch (row.source)
    {
    case ESource::eSection:
        // dynamic_cast works for a class without the Q_OBJECT macro, which qobject_cast would
        // insist on.
        if (auto *section = dynamic_cast<HDRCollapsible *>(control))
            return Typed(section->isExpanded(), row.type);
        // A failed cast leaves the switch and ends in the invalid variant at the bottom, here and
        // in the other control cases.
        break;
    case ESource::eButton:
        // A button that is not checkable reports false.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return Typed(button->isChecked(), row.type);
        break;
    case ESource::eCombo:
        // The index is -1 while the box has no current entry, and it is saved like that.
        if (auto *combo = qobject_cast<QComboBox *>(control))
            return Typed(combo->currentIndex(), row.type);
        break;
    case ESource::eSlider:
        if (auto *slider = qobject_cast<HDRSlider *>(control))
            return Typed(slider->relativeValue(), row.type);
        break;
    case ESource::eSliderDefault:
        // Same widget class as above, but the default position is taken, so moving the slider does
        // not change this key.
        if (auto *slider = qobject_cast<HDRSlider *>(control))
            return Typed(slider->defaultRelative(), row.type);
        break;
    // No null check on the getter: a new eValue row has to supply one.
    case ESource::eValue: return Typed(row.value(dock), row.type);
    // Each of these stands for many numbers, which one variant of the row's type cannot hold, so
    // the caller has to write them separately.
    case ESource::eStructureRecover:
    case ESource::eStencils:
    case ESource::eLutFile: break;
    }
    return QVariant();
}

// Used on the way in, where a settings file may hand over plain text. It differs from Typed in two
// cases, unsigned and double, so the two are not interchangeable. Text that is no number becomes
// 0.
QVariant Converted(const QVariant &stored, EKeyType type)
{
    switch (type)
    {
    // Qt reads an empty text, "0" and "false" as false and other text as true, so both "1" and
    // "true" work.
    case EKeyType::eBool: return QVariant(stored.toBool());
    // Both integer types are read as signed: a stored "-1" arrives as -1 instead of being refused
    // as an unsigned number.
    case EKeyType::eInt:
    case EKeyType::eUnsigned: return QVariant(stored.toInt());
    case EKeyType::eFloat: return QVariant::fromValue(stored.toFloat());
    // The number passes through float before it becomes a double, so a loaded coordinate has float
    // precision: a stored 0.1 arrives as about 0.1000000015.
    case EKeyType::eDouble: return QVariant(static_cast<double>(stored.toFloat()));
    }
    return stored;
}

// Puts a converted value into the dock, the reverse of SavedValue. A missing control, one of
// another class, or a row without a setter is skipped silently. As row.read is not looked at, the
// caller decides which rows get here.
void Apply(HDRPostProcessingDockWidget &dock, const SProjectKey &row, const QVariant &value)
{
    // Resolved anew on each call, with the same null handling as in SavedValue.
    QObject *control = row.control ? row.control(dock) : nullptr;
    switch (row.source)
    {
    // Signals are not blocked here, so whatever the section emits when it opens or closes reaches
    // its listeners.
    case ESource::eSection:
        if (auto *section = dynamic_cast<HDRCollapsible *>(control))
            section->setExpanded(value.toBool());
        break;
    case ESource::eButton:
        // Only the buttons' clicked signal is connected: no handler runs.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setChecked(value.toBool());
        break;
    case ESource::eCombo:
        if (auto *combo = qobject_cast<QComboBox *>(control))
        {
            // setCurrentIndex emits currentIndexChanged even when called from code. Blocking keeps
            // handlers on the box from running halfway through a load; the earlier signal state
            // returns at the closing brace. Anything that follows the box's selection has to be
            // refreshed separately.
            const QSignalBlocker blocker(combo);
            // Unreadable text has become 0 by now and selects the first entry; a saved -1 clears
            // the selection.
            combo->setCurrentIndex(value.toInt());
        }
        break;
    // Unlike the combo box, the slider keeps its signals, so listeners to setRelativeValue's
    // changes do run.
    case ESource::eSlider:
        if (auto *slider = qobject_cast<HDRSlider *>(control))
            slider->setRelativeValue(value.toFloat());
        break;
    case ESource::eSliderDefault:
        // Changes only what the slider regards as its default; the current position is restored by
        // the Slider row of the same widget.
        if (auto *slider = qobject_cast<HDRSlider *>(control))
            slider->setDefaultRelative(value.toFloat());
        break;
    case ESource::eValue:
        // Rows such as FilmTypPrePost and RadarLocked have no setter and stay untouched. With one,
        // the path is direct: "0.25" for OptimizerDeNoiseTrend is converted to the float 0.25, and
        // SetTrend<0> puts it into m_aOptimizer[0].m_fTrend.
        if (row.store)
            row.store(dock, value);
        break;
    // Nothing is applied for the rows that hold many values; listing them keeps the switch
    // complete without a default branch.
    case ESource::eStructureRecover:
    case ESource::eStencils:
    case ESource::eLutFile: break;
    }
}
} // namespace dockproject
