// The dock's LUT look: a 3D colour table loaded or made by the user, applied
// after the operator stack through a layer method and adjusted by 55 sliders
// in four sections. Only the intensity slider is ever shown; the others keep
// the values a project restores, and the pipeline reads them all.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "platform/PlainIni.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/LUTDatabaseFiles.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// In the slider's range this is (5777 - 1000) / 13500, about 0.354, so neutral lies left of the
// middle. The three colour temperature rows use it as start value and default; with 0.5 they would
// start at 7750 K.
constexpr float kNeutralTemperature = MP_LUT_NEUTRAL_TEMPERATURE; // 5777 K on 1000..14500

// The values double as indexes: the last column of kLutSliders holds them as plain digits, and
// updateLutArea addresses its moved, resets and toggles arrays with them. A new or reordered
// section has to be changed in all of these places together.
enum ELutSection
{
    kParameterSection,
    kBalanceSection,
    kColortoneSection,
    kProtectSection
};

// One row describes one slider, and the same rows serve to build the sliders, to reset them and to
// find the moved ones. The getters further down address the members directly, so a new slider
// needs a row here, a getter there and a place in lutLookArgs.
struct SLutSliderRow
{
    // The builder stores the new slider in the dock through this member pointer, and later loops
    // read it back the same way. Comparing it with a member's address also tells the builder which
    // row it is at.
    HDRSlider *Dock::*member;
    // Translation key, not the text shown. In the colour tone section the number of spaces in it
    // matters too: the builder counts them to find the first slider of each hue.
    const char *caption;
    const char *tooltip;
    int minimum;
    int maximum;
    // Read as UTF-8 by the builder because of the degree sign, while the gradient, plain ASCII,
    // goes through Latin-1.
    const char *unit;
    // On a range of -100 to 100 the value 0.5 is 0, and on 50 to 100 the whitepoint's 1.0 is 100.
    // Start and default share this one number, so a freshly built slider counts as not moved.
    float fraction; // start value and default, relative to the range
    const char *gradient;
    void (Dock::*slot)();
    // Rows of one section must stand together. The builder opens a section whenever this number
    // differs from the row before, so a stray row would build a second header and overwrite the
    // members that hold the first one's buttons.
    int section;
};

// Build order; within each section also the order of the section's reset.
const SLutSliderRow kLutSliders[] = {
    {&Dock::m_pLUTIntensitySlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Intensity"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Intensity Slider"), 0, 100, "%", 1.0f,
     "stop:0 #3f3f3f, stop:1.0 #bfbfbf",
     &Dock::lutIntensitySliderChanged, 0},
    {&Dock::m_pLUTBrightnessSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0 #0f0f0f, stop:1.0 #efefef",
     &Dock::lutBrightnessSliderChanged, 0},
    {&Dock::m_pLUTContrastSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     &Dock::lutContrastSliderChanged, 0},
    {&Dock::m_pLUTSaturationSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
     &Dock::lutSaturationSliderChanged, 0},
    {&Dock::m_pLUTCompressionSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Compression"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Compression Slider"), 0, 100, "%", 0.0f,
     "stop:0 #efefef, stop:0.25 #5f5f5f, stop:0.50 #afafaf, stop:1 #7f7f7f",
     &Dock::lutCompressionSliderChanged, 0},
    {&Dock::m_pLUTWhitepointSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Whitepoint"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Whitepoint Slider"), 50, 100, "%", 1.0f,
     "stop:0 #7f7f7f, stop:1 #ffffff",
     &Dock::lutWhitepointSliderChanged, 0},
    {&Dock::m_pLUTBlackpointSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Blackpoint"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Blackpoint Slider"), 0, 50, "%", 0.0f,
     "stop:0 #000000, stop:1 #7f7f7f",
     &Dock::lutBlackpointSliderChanged, 0},
    {&Dock::m_pLUTBalanceLightsSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance white"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance white Slider"), -100, 100, "%", 0.5f,
     "stop:0 #9f9f9f, stop:1 #efefef",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowsSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance black"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance black Slider"), -100, 100, "%", 0.5f,
     "stop:0 #0f0f0f, stop:1 #5f5f5f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceRedSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance red"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance red Slider"), -100, 100, "%", 0.5f,
     "stop:0 #4fcfcf, stop:1 #cf4f4f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceGreenSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance green"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance green Slider"), -100, 100, "%", 0.5f,
     "stop:0 #cf4fcf, stop:1 #4fcf4f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceBlueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance blue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance blue Slider"), -100, 100, "%", 0.5f,
     "stop:0 #cfcf4f, stop:1 #4f4fcf",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceColortempSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance colortemp"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance colortemp Slider"), 1000, 14500, "K", kNeutralTemperature,
     "stop:0 #70a0cf, stop:0.16 #70a0cf, stop:0.33 #cfcfcf, stop:0.67 #cf9860, stop:1 #b02800",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceHueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance hue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance hue Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceLightRedSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Light red"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Light red Slider"), -100, 100, "%", 0.5f,
     "stop:0 #8fffff, stop:0.5 #ffffff, stop:1 #ff8f8f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceLightGreenSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Light green"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Light green Slider"), -100, 100, "%", 0.5f,
     "stop:0 #ff8fff, stop:0.5 #ffffff, stop:1 #8fff8f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceLightBlueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Light blue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Light blue Slider"), -100, 100, "%", 0.5f,
     "stop:0 #ffff8f, stop:0.5 #ffffff, stop:1 #8f8fff",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceLightColortempSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Light colortemp"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Light colortemp Slider"), 1000, 14500, "K", kNeutralTemperature,
     "stop:0 #c7e7f7, stop:0.16 #c7e7ff, stop:0.33 #ffffff, stop:0.67 #ffe0c0, stop:1 #f0a080",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceLightHueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance light hue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance light hue Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #7fdfdf, stop:0.16 #7f7fdf, stop:0.33 #df7fdf, stop:0.5 #df7f7f, stop:0.66 #dfdf7f, stop:0.83 #7fdf7f, stop:1.0 #7f7fdf",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowRedSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Shadow red"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Shadow red Slider"), -100, 100, "%", 0.5f,
     "stop:0 #1f7f7f, stop:1 #7f1f1f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowGreenSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Shadow green"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Shadow green Slider"), -100, 100, "%", 0.5f,
     "stop:0 #7f1f7f, stop:1 #1f7f1f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowBlueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Shadow blue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Shadow blue Slider"), -100, 100, "%", 0.5f,
     "stop:0 #7f7f1f, stop:1 #1f1f7f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowColortempSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Shadow colortemp"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance Shadow colortemp Slider"), 1000, 14500, "K", kNeutralTemperature,
     "stop:0 #506777, stop:0.16 #50677f, stop:0.33 #7f7f7f, stop:0.67 #7f6047, stop:1 #702000",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTBalanceShadowHueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance shadow hue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance shadow hue Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #2f4f4f, stop:0.16 #2f2f4f, stop:0.33 #4f2f4f, stop:0.5 #4f2f2f, stop:0.66 #4f4f2f, stop:0.83 #2f4f2f, stop:1.0 #2f2f4f",
     &Dock::lutBalanceSliderChanged, 1},
    {&Dock::m_pLUTColortoneRedSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone red"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone red Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #6fafaf, stop:0.16 #6f6faf, stop:0.33 #af6faf, stop:0.5 #ef0f0f, stop:0.66 #afaf6f, stop:0.83 #6faf6f, stop:1.0 #6fafaf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneRedSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone red Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone red Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #bf3f3f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneRedVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone red Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone red Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #6f4f4f, stop:1.0 #dfbfbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneRedCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone red Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone red Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #3f1f1f, stop:0.5 #bf5f5f, stop:1.0 #ffefef",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneYellowSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone yellow"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance yellow Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #6f6faf, stop:0.16 #af6faf, stop:0.33 #af6f6f, stop:0.5 #efef0f, stop:0.66 #6faf6f, stop:0.83 #6fafaf, stop:1.0 #6f6faf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneYellowSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone yellow Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone yellow Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #bfbf3f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneYellowVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone yellow Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone yellow Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #6f6f4f, stop:1.0 #dfdfbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneYellowCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone yellow Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone yellow Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #3f3f1f, stop:0.5 #bfbf5f, stop:1.0 #ffffef",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneGreenSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone green"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone green Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #af6faf, stop:0.16 #af6f6f, stop:0.33 #afaf6f, stop:0.5 #0fef0f, stop:0.66 #6fafaf, stop:0.83 #6f6faf, stop:1.0 #af6faf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneGreenSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone green Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone green Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #3fbf3f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneGreenVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone green Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone green Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #4f6f4f, stop:1.0 #bfdfbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneGreenCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone green Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone green Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #1f3f1f, stop:0.5 #5fbf5f, stop:1.0 #efffef",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneCyanSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone cyan"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone cyan Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #af6f6f, stop:0.16 #afaf6f, stop:0.33 #6faf6f, stop:0.5 #0fefef, stop:0.66 #6f6faf, stop:0.83 #af6f6f, stop:1.0 #af6f6f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneCyanSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone cyan Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone cyan Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #3fbfbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneCyanVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone cyan Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone cyan Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #4f6f6f, stop:1.0 #bfdfdf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneCyanCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone cyan Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone cyan Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #1f3f3f, stop:0.5 #5fbfbf, stop:1.0 #efffff",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneBlueSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone blue"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone blue Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #afaf6f, stop:0.16 #6faf6f, stop:0.33 #6fafaf, stop:0.5 #0f0fef, stop:0.66 #af6faf, stop:0.83 #af6f6f, stop:1.0 #afaf6f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneBlueSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone blue Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone blue Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #3f3fbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneBlueVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone blue Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone blue Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #4f4f6f, stop:1.0 #bfbfdf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortoneBlueCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone blue Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone blue Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #1f1f3f, stop:0.5 #5f5fbf, stop:1.0 #efefff",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortonePurpleSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone purple"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone purple Slider"), -180, 180, "°", 0.5f,
     "stop:0.0 #6faf6f, stop:0.16 #6fafaf, stop:0.33 #6f6faf, stop:0.5 #ef0fef, stop:0.66 #af6f6f, stop:0.83 #afaf6f, stop:1.0 #6faf6f",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortonePurpleSSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone purple Saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone purple Saturation Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #7f7f7f, stop:1.0 #bf3fbf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortonePurpleVSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone purple Brightness"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone purple Brightness Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #6f4f6f, stop:1.0 #dfbfdf",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTColortonePurpleCSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT colortone purple Contrast"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT colortone purple Contrast Slider"), -100, 100, "%", 0.5f,
     "stop:0.0 #3f1f3f, stop:0.5 #bf5fbf, stop:1.0 #ffefff",
     &Dock::lutColortoneSliderChanged, 2},
    {&Dock::m_pLUTProtectLightsSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect lights"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect lights Slider"), 0, 100, "%", 0.0f,
     "stop:0 #ffffff, stop:1.0 #9f9f9f",
     &Dock::lutProtectLightsSliderChanged, 3},
    {&Dock::m_pLUTProtectMidtonesSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect mintones"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect midtones Slider"), 0, 100, "%", 0.0f,
     "stop:0 #4f4f4f, stop:1.0 #bfbfbf",
     &Dock::lutProtectLightsSliderChanged, 3},
    {&Dock::m_pLUTProtectShadowsSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect shadows"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect shadows Slider"), 0, 100, "%", 0.0f,
     "stop:0 #000000, stop:1.0 #6f6f6f",
     &Dock::lutProtectShadowsSliderChanged, 3},
    {&Dock::m_pLUTProtectSaturationSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect saturation"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect saturation Slider"), 0, 100, "%", 0.0f,
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     &Dock::lutProtectSaturationSliderChanged, 3},
    {&Dock::m_pLUTProtectSkinSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect skin"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect skin Slider"), 0, 100, "%", 0.0f,
     "stop:0 #7f7f7f, stop:0.5 #8f877f, stop:0.75 #9f8f7f, stop:1 #af972f",
     &Dock::lutProtectSkinSliderChanged, 3},
    {&Dock::m_pLUTProtectSkySlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect sky"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect sky Slider"), 0, 100, "%", 0.0f,
     "stop:0 #7f7f7f, stop:0.5 #7f8f9f, stop:1 #7fbfff",
     &Dock::lutProtectSkySliderChanged, 3},
    {&Dock::m_pLUTProtectOrganicSlider, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect organic"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect sky organic"), 0, 100, "%", 0.0f,
     "stop:0 #7f7f7f, stop:0.5 #8fbf5f, stop:1 #9fff3f",
     &Dock::lutProtectOrganicSliderChanged, 3},
};
// 7 parameter, 17 balance, 24 colour tone (six hues by four) and 7 protect rows. A row lost or
// doubled by mistake stops the build here, since no loop over the table would notice it.
static_assert(std::size(kLutSliders) == 55);

// The table holds untranslated keys, so the lookup happens here when a slider is built. The
// context must be the one in the QT_TRANSLATE_NOOP entries, or nothing is found and the key itself
// comes back.
QString Translated(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// A slider counts as moved once it is 0.001 or more away from its default;
// the difference is taken in float, as the pipeline's values are.
bool AtDefault(const HDRSlider *slider)
{
    // On -100 to 100 a step of 1 is 0.005 of the range and counts as moved. On the temperature
    // range one kelvin is only 1 / 13500, about 0.00007, so it takes about 14 K before the
    // section's reset is enabled.
    const float difference = slider->relativeValue() - slider->defaultRelative();
    return float(std::fabs(double(difference))) < 0.001f;
}

// An empty label of fixed height serves as a gap instead of layout spacing, because a widget can
// be hidden together with the section it separates. The caller adds it to the layout; the parent
// owns it.
QLabel *LutSpacer(QWidget *parent, int height)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(height);
    return label;
}

QString ShowValuesIcon(bool checked) { return checked ? "LUTShowValuesOn" : "LUTShowValuesOff"; }

} // namespace

// Builds the group from top to bottom, since the order of adding to the column is the order on
// screen. m_pContentLayout must exist already. Start values are set before the signals are
// connected, and clearLut comes last because it reaches controls from all parts of the group.
void HDRPostProcessingDockWidget::InitializeLUTArea()
{
    // The tier is added to the group's width and half of it to the image's height, while wide
    // picks the larger of two fixed sizes for buttons and comboboxes.
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();

    // 1. The group and its column.
    auto *column = new QVBoxLayout();
    m_pLUTGroupBox = new QGroupBox(tr("LUT Title"), this);
    m_pLUTGroupBox->setMinimumWidth(254 + tier);
    m_pLUTGroupBox->setMaximumWidth(254 + tier);
    m_pContentLayout->addWidget(m_pLUTGroupBox);
    m_pLUTGroupBox->setToolTip(RichToolTip(tr("tooltip LUT Area")));
    m_pLUTGroupBox->setLayout(column);

    auto newRow = [column] {
        auto *row = new QHBoxLayout();
        column->addLayout(row);
        return row;
    };
    // Each control is placed before it is set up and connected.
    auto button = [this](QHBoxLayout *row, const char *icon, const QString &text, const QString &tooltip) {
        // Made as a child of the group, which deletes it. An empty text or tooltip is left unset:
        // the folder button passes no tooltip because updateLutArea writes it with the current
        // path.
        auto *b = new GUI::CPushButton(m_pLUTGroupBox);
        row->addWidget(b);
        b->setIcon(DockIcon(icon));
        if (!text.isEmpty())
            b->setText(text);
        if (!tooltip.isEmpty())
            b->setToolTip(RichToolTip(tooltip));
        return b;
    };
    // Kept apart from button because only some buttons hold a state. A later setChecked sends no
    // clicked signal, which is why clearLut can switch the active button on without starting an
    // edit.
    auto checkable = [](GUI::CPushButton *b, bool checked) {
        b->setCheckable(true);
        b->setChecked(checked);
    };
    auto finish = [this](GUI::CPushButton *b, void (Dock::*slot)()) {
        b->setFlat(true);
        // The signal carries a checked flag that the slots don't take; Qt drops it, and the state
        // is asked from the button where it is needed.
        connect(b, &QPushButton::clicked, this, slot);
    };

    // Row 1.
    QHBoxLayout *row = newRow();
    m_pLUTResetButton = button(row, "LUTReset", QString(), tr("tooltip LUT Reset Button"));
    m_pLUTResetButton->setFixedSize(20, wide ? 28 : 22);
    finish(m_pLUTResetButton, &Dock::lutResetButtonClicked);
    m_pLUTLoadFromImageButton = button(row, "LUTCreateFromImage", "  " + tr("LUT from Image"), tr("tooltip LUT from Image"));
    m_pLUTLoadFromImageButton->setFixedHeight(wide ? 42 : 32);
    finish(m_pLUTLoadFromImageButton, &Dock::lutLoadFromImageButtonClicked);
    m_pLUTActiveButton = button(row, "LUTView", QString(), tr("tooltip LUT Active Button"));
    m_pLUTActiveButton->setFixedSize(wide ? 28 : 22, wide ? 28 : 22);
    checkable(m_pLUTActiveButton, true);
    finish(m_pLUTActiveButton, &Dock::lutActiveButtonClicked);

    // Row 2.
    row = newRow();
    const int row2Height = wide ? 32 : 26;
    m_pLUTCreateNewButton = button(row, "LUTCreateNew", QString(), tr("tooltip Creaste new Lut"));
    m_pLUTCreateNewButton->setFixedHeight(row2Height);
    finish(m_pLUTCreateNewButton, &Dock::lutCreateNewButtonClicked);
    m_pLUTCreateFromImageDifferenceButton =
        button(row, "LUTfromImageDifference", QString(), tr("tooltip CreateLutFromImageDifference Button"));
    m_pLUTCreateFromImageDifferenceButton->setFixedHeight(row2Height);
    finish(m_pLUTCreateFromImageDifferenceButton, &Dock::lutCreateFromImageDifferenceButtonClicked);
    m_pLUTLoadFromHaldImageButton = button(row, "LUTLoadFromFile", QStringLiteral(" Hald "), tr("tooltip LUT from HaldImage"));
    m_pLUTLoadFromHaldImageButton->setFixedHeight(row2Height);
    finish(m_pLUTLoadFromHaldImageButton, &Dock::lutLoadFromHaldImageButtonClicked);
    m_pLUTLoadFromFileButton = button(row, "LUTLoadFromFile", QStringLiteral(" .cube "), tr("tooltip LUT from file"));
    m_pLUTLoadFromFileButton->setFixedHeight(row2Height);
    finish(m_pLUTLoadFromFileButton, &Dock::lutLoadFromFileButtonClicked);

    // Row 3: the source image of a look made from images.
    row = newRow();
    m_pLUTPrevImageButton = button(row, "LUTPrevImage", QString(), tr("tooltip LUT Prev Image Button"));
    m_pLUTPrevImageButton->setFixedSize(24, 34);
    finish(m_pLUTPrevImageButton, &Dock::lutPrevImageButtonClicked);
    // A click on the picture does the same as the image button in row 1. updateLutArea shows the
    // label only when it finds both a loaded look and an image path.
    m_pLUTImageLabel = new _QLabel(m_pLUTGroupBox);
    row->addWidget(m_pLUTImageLabel);
    m_pLUTImageLabel->setToolTip(RichToolTip(tr("tooltip LUT Image Label")));
    m_pLUTImageLabel->setFixedHeight(120 + tier / 2);
    connect(m_pLUTImageLabel, &_QLabel::clicked, this, &Dock::lutLoadFromImageButtonClicked);
    m_pLUTNextImageButton = button(row, "LUTNextImage", QString(), tr("tooltip LUT Next Image Button"));
    m_pLUTNextImageButton->setFixedSize(24, 34);
    finish(m_pLUTNextImageButton, &Dock::lutNextImageButtonClicked);

    // Row 4: the grid size of looks made from images.
    row = newRow();
    // The four arrays run in parallel: index i names the icon, the number on the button, the
    // tooltip key and the member to fill. An entry added to one must be added to all, and to the
    // loop's bound of 4.
    const char *sizeIcons[] = {"LUTSize17", "LUTSize25", "LUTSize32", "LUTSize64"};
    const int gridSizes[] = {17, 25, 32, 64};
    const char *sizeTips[] = {QT_TR_NOOP("tooltip LUT Size17 Button"), QT_TR_NOOP("tooltip LUT Size25 Button"),
                              QT_TR_NOOP("tooltip LUT Size32 Button"), QT_TR_NOOP("tooltip LUT Size64 Button")};
    GUI::CPushButton **sizeButtons[] = {&m_pLUTSize17Button, &m_pLUTSize25Button, &m_pLUTSize32Button,
                                        &m_pLUTSize64Button};
    for (int i = 0; i < 4; ++i)
    {
        // The grid size itself is the clearest label.
        GUI::CPushButton *b = button(row, sizeIcons[i], QString::number(gridSizes[i]), tr(sizeTips[i]));
        b->setFixedSize(wide ? 44 : 36, wide ? 32 : 26);
        // Size 17 starts checked, in step with selectedLutSize, which falls back to 17 when none
        // of the larger ones is checked.
        checkable(b, i == 0);
        finish(b, &Dock::lutSizeButtonClicked);
        *sizeButtons[i] = b;
    }

    // Rows 5 and 6: the look type.
    row = newRow();
    m_pLUTTypeSpacerLabel = LutSpacer(m_pLUTGroupBox, wide ? 12 : 8);
    row->addWidget(m_pLUTTypeSpacerLabel);
    row = newRow();
    const char *typeIcons[] = {"LUTType1", "LUTType2", "LUTType3"};
    const char *typeTips[] = {QT_TR_NOOP("tooltip LUT Type1 Button"), QT_TR_NOOP("tooltip LUT Type2 Button"),
                              QT_TR_NOOP("tooltip LUT Type3 Button")};
    GUI::CPushButton **typeButtons[] = {&m_pLUTType1Button, &m_pLUTType2Button, &m_pLUTType3Button};
    for (int i = 0; i < 3; ++i)
    {
        GUI::CPushButton *b = button(row, typeIcons[i], QString::number(i + 1), tr(typeTips[i]));
        b->setFixedHeight(wide ? 40 : 32);
        // Type 2 is checked at the start, as i runs from 0.
        checkable(b, i == 1);
        finish(b, &Dock::lutTypeButtonClicked);
        *typeButtons[i] = b;
    }

    // The database.
    m_pLUTDatabaseSpacerLabel = LutSpacer(m_pLUTGroupBox, 10);
    column->addWidget(m_pLUTDatabaseSpacerLabel);
    m_pLUTDatabaseLabel = new QLabel(tr("LUT Database"), m_pLUTGroupBox);
    column->addWidget(m_pLUTDatabaseLabel);
    row = newRow();
    m_pLUTBrowserButton = button(row, "HDRBrowser", QString(), tr("tooltip LUT Browser Button"));
    m_pLUTBrowserButton->setFixedSize(32, wide ? 30 : 26);
    finish(m_pLUTBrowserButton, &Dock::lutBrowserButtonClicked);
    m_pLUTDatabaseComboBox = new GUI::CComboBox(m_pLUTGroupBox);
    row->addWidget(m_pLUTDatabaseComboBox);
    m_pLUTDatabaseComboBox->setToolTip(RichToolTip(tr("Tooltip LUT Styles Combobox")));
    m_pLUTDatabaseComboBox->setFixedHeight(wide ? 34 : 26);
    m_pLUTDatabaseComboBox->setMaxVisibleItems(30);
    // Filling runs before the connection, so nothing loads.
    fillLutDatabaseComboBox();
    // From here on a change of the index reaches lutComboBoxChanged, so code that only wants to
    // mark an entry has to block the signal, as selectLutDatabaseEntry does.
    connect(m_pLUTDatabaseComboBox, &QComboBox::currentIndexChanged, this, &Dock::lutComboBoxChanged);
    m_pLUTAddDatabaseButton = button(row, "LUTAddToDatabase", QString(), tr("tooltip LUT AddDatabase Button"));
    m_pLUTAddDatabaseButton->setFixedSize(24, wide ? 30 : 26);
    finish(m_pLUTAddDatabaseButton, &Dock::lutAddDatabaseButtonClicked);
    m_pLUTDelDatabaseButton = button(row, "LUTDelFromDatabase", QString(), tr("tooltip LUT DelDatabase Button"));
    m_pLUTDelDatabaseButton->setFixedSize(24, wide ? 30 : 26);
    finish(m_pLUTDelDatabaseButton, &Dock::lutDelDatabaseButtonClicked);
    // Its tooltip names the folder, which updateLutArea reads.
    m_pLUTSetDatabaseFolderButton = button(row, "LUTChangeDatabaseFolder", QString(), QString());
    m_pLUTSetDatabaseFolderButton->setFixedSize(48, wide ? 30 : 26);
    finish(m_pLUTSetDatabaseFolderButton, &Dock::lutSetDatabaseFolderButtonClicked);

    // Row 8: the exports.
    row = newRow();
    m_pLUTSaveButton = button(row, "LUTExport", "  " + tr("LUT Export"), tr("tooltip LUT Save Button"));
    m_pLUTSaveButton->setFixedHeight(wide ? 32 : 24);
    finish(m_pLUTSaveButton, &Dock::lutSaveButtonClicked);
    m_pLUTSaveHaldButton = button(row, "LUTExport", "  " + tr("LUT Export Hald"), tr("tooltip LUT Save Hald Button"));
    m_pLUTSaveHaldButton->setFixedHeight(wide ? 32 : 24);
    finish(m_pLUTSaveHaldButton, &Dock::lutSaveHaldButtonClicked);

    // The layer method.
    m_pLUTLayerSpacerLabel = LutSpacer(m_pLUTGroupBox, 10);
    column->addWidget(m_pLUTLayerSpacerLabel);
    m_pLUTLayerLabel = new QLabel(tr("LUT Layermethod"), m_pLUTGroupBox);
    column->addWidget(m_pLUTLayerLabel);
    row = newRow();
    m_pLUTLayerBrowserButton = button(row, "HDRBrowser", QString(), tr("tooltip LUT Layer Browser Button"));
    m_pLUTLayerBrowserButton->setFixedSize(32, wide ? 30 : 26);
    finish(m_pLUTLayerBrowserButton, &Dock::lutLayerBrowserButtonClicked);
    m_pLUTLayerComboBox = new GUI::CComboBox(m_pLUTGroupBox);
    row->addWidget(m_pLUTLayerComboBox);
    m_pLUTLayerComboBox->setToolTip(RichToolTip(tr("Tooltip LUT Layermethod Combobox")));
    m_pLUTLayerComboBox->setFixedHeight(wide ? 34 : 26);
    // lutLayerMode reads an entry's user data, not its position, so the order of the entries
    // doesn't matter to it. The number of visible items is taken from the count and has to follow
    // the fill.
    fillBlendModeComboBox(m_pLUTLayerComboBox);
    m_pLUTLayerComboBox->setMaxVisibleItems(m_pLUTLayerComboBox->count());
    // Set before the connection, so building the group starts no edit.
    m_pLUTLayerComboBox->setCurrentIndex(0);
    connect(m_pLUTLayerComboBox, &QComboBox::currentIndexChanged, this, &Dock::lutLayerComboBoxChanged);

    // The four slider sections.
    auto section = [&](QLabel *&spacer, int spacerHeight, GUI::CPushButton *&reset, const char *resetIcon,
                       const QString &resetTip, void (Dock::*resetSlot)(), GUI::CPushButton *&toggle,
                       const QString &toggleText, const QString &toggleTip, bool checked, void (Dock::*toggleSlot)()) {
        // The caller passes the dock's pointers by reference and gets them filled: a gap above,
        // then a header row with the reset on the left and the toggle on the right. As the
        // sections are built alike, updateLutArea can treat their resets and toggles in one loop.
        spacer = LutSpacer(m_pLUTGroupBox, spacerHeight);
        column->addWidget(spacer);
        QHBoxLayout *header = newRow();
        reset = button(header, resetIcon, QString(), resetTip);
        reset->setFixedSize(18, wide ? 22 : 18);
        finish(reset, resetSlot);
        // Only a first icon. updateLutArea replaces it by the one that fits the checked state, so
        // it need not agree with the checked argument.
        toggle = button(header, "LUTShowValuesOff", "  " + toggleText, toggleTip);
        toggle->setFixedHeight(wide ? 32 : 24);
        checkable(toggle, checked);
        finish(toggle, toggleSlot);
    };
    // Returns the label so that the caller can keep it in a member: updateLutArea has to hide each
    // gap by name.
    auto gap = [this, column] {
        QLabel *label = LutSpacer(m_pLUTGroupBox, 12);
        column->addWidget(label);
        return label;
    };
    auto heading = [this, column](const QString &text, const char *style) {
        auto *label = new QLabel(text, m_pLUTGroupBox);
        column->addWidget(label, 1, Qt::AlignHCenter);
        label->setStyleSheet(QString::fromLatin1(style));
        return label;
    };
    // Turns a table row into a slider. The value is set before the connection, so no edit starts
    // while the group is incomplete, and the pointer is stored last, through the row's member
    // pointer.
    auto slider = [this, column](const SLutSliderRow &r) {
        auto *s = new HDRSlider(m_pLUTGroupBox, Translated(r.caption), QStringLiteral("-"), QStringLiteral("+"),
                                QString::fromUtf8(r.unit), r.minimum, r.maximum, 10, 1, false,
                                QString::fromLatin1(r.gradient), false, 1);
        column->addWidget(s);
        s->setToolTip(RichToolTip(Translated(r.tooltip)));
        s->setRelativeValue(r.fraction);
        s->setDefaultRelative(r.fraction);
        s->innerSlider()->SetKeyInterval(400);
        connect(s, &HDRSlider::valueUpdated, this, r.slot);
        this->*r.member = s;
    };
    int hue = 0;
    // No section has the number -1, so the very first row opens the parameter section.
    int currentSection = -1;
    for (const SLutSliderRow &r : kLutSliders)
    {
        // A change of section number puts a new header into the column before this row's slider.
        // The table's order therefore decides the order of the sections as well.
        if (r.section != currentSection)
        {
            currentSection = r.section;
            // Only the parameter toggle starts checked. updateLutArea shows the intensity slider
            // while this toggle is checked, and since it hides the toggle itself, this start value
            // is what lets the slider appear with a loaded look.
            if (r.section == kParameterSection)
                section(m_pLUTParameterSpacerLabel, 10, m_pLUTResetParameterButton, "LUTResetParameter",
                        tr("tooltip LUT Reset Parameter Button"), &Dock::lutResetParameterButtonClicked,
                        m_pLUTParameterButton, tr("LUT parameter Areas"), tr("tooltip LUT parameter button"), true,
                        &Dock::lutParameterButtonClicked);
            else if (r.section == kBalanceSection)
                section(m_pLUTBalanceSpacerLabel, 4, m_pLUTResetBalanceButton, "LUTResetBalance",
                        tr("tooltip LUT Reset Balance Button"), &Dock::lutResetBalanceButtonClicked,
                        m_pLUTBalanceButton, tr("LUT balance Areas"), tr("tooltip LUT balance button"), false,
                        &Dock::lutBalanceButtonClicked);
            else if (r.section == kColortoneSection)
            {
                // The one section with controls of its own besides sliders: three palette buttons
                // and the colour space choice go between the header and the first slider.
                section(m_pLUTColortoneSpacerLabel, 4, m_pLUTResetColortoneButton, "LUTResetBalance",
                        tr("tooltip LUT Reset Colortone Button"), &Dock::lutResetColortoneButtonClicked,
                        m_pLUTColortoneButton, tr("LUT colortone Areas"), tr("tooltip LUT colortone button"), false,
                        &Dock::lutColortoneButtonClicked);
                QHBoxLayout *palette = newRow();
                auto paletteButton = [&](const QString &text, const char *icon, const QString &tip) {
                    GUI::CPushButton *b = button(palette, icon, " " + text, tip);
                    b->setFixedHeight(wide ? 32 : 26);
                    checkable(b, false);
                    finish(b, &Dock::lutColortoneShowButtonClicked);
                    return b;
                };
                // The keys hold umlauts and must stay exactly as they are, since a translation is
                // found by comparing the whole key.
                m_pLUTColortoneSaturationButton = paletteButton(tr("LUT Palette Sättigung"), "LUTcolortoneSaturation",
                                                                tr("tooltip LUT Palette Sättigung Button"));
                m_pLUTColortoneBrightnessButton = paletteButton(
                    tr("LUT Palette Helligkeit"), "LUTcolortoneBrightness", tr("tooltip LUT Palette Helligkeit Button"));
                m_pLUTColortoneContrastButton = paletteButton(tr("LUT Palette Kontrast"), "LUTcolortoneContrast",
                                                              tr("tooltip LUT Palette Kontrast Button"));
                m_pLUTColortoneColorspaceComboBox = new GUI::CComboBox(m_pLUTGroupBox);
                column->addWidget(m_pLUTColortoneColorspaceComboBox);
                m_pLUTColortoneColorspaceComboBox->setToolTip(
                    RichToolTip(tr("Tooltip LUT Colortone Colorspace Combobox")));
                m_pLUTColortoneColorspaceComboBox->setFixedHeight(wide ? 34 : 26);
                // The position is the value: lutColortoneColorspace returns the index, so 0 is HSL
                // and 1 is HSV. A further entry belongs at the end, or the numbers handed to the
                // calculation change their meaning.
                m_pLUTColortoneColorspaceComboBox->addItem(tr("Colortone Colorspace HSL"));
                m_pLUTColortoneColorspaceComboBox->addItem(tr("Colortone Colorspace HSV"));
                m_pLUTColortoneColorspaceComboBox->setMaxVisibleItems(30);
                m_pLUTColortoneColorspaceComboBox->setCurrentIndex(0);
                connect(m_pLUTColortoneColorspaceComboBox, &QComboBox::currentIndexChanged, this,
                        &Dock::lutColortoneColorspaceComboBoxChanged);
            }
            else
                section(m_pLUTProtectSpacerLabel, 4, m_pLUTResetProtectButton, "LUTResetProtect",
                        tr("tooltip LUT Reset Protect Button"), &Dock::lutResetProtectButtonClicked,
                        m_pLUTProtectButton, tr("LUT protect Areas"), tr("tooltip LUT protect button"), false,
                        &Dock::lutProtectButtonClicked);
        }
        // The gaps, headings and per-hue gaps before a slider.
        const auto m = r.member;
        // Gaps and headings hang on certain members rather than on positions in the table, so they
        // move along when a row moves. The gap above compression, for instance, splits the seven
        // parameter sliders into four and three.
        if (m == &Dock::m_pLUTCompressionSlider)
            m_pLUTParameterGapLabel = gap();
        else if (m == &Dock::m_pLUTBalanceRedSlider)
            m_pLUTBalanceGap1Label = gap();
        else if (m == &Dock::m_pLUTBalanceColortempSlider)
            m_pLUTBalanceGap2Label = gap();
        else if (m == &Dock::m_pLUTBalanceLightRedSlider)
        {
            // Red is the first slider of the light group, so the gap and the heading end up above
            // the whole group; the shadow group works the same way.
            m_pLUTBalanceLightSpacerLabel = gap();
            m_pLUTBalanceLightHeadingLabel = heading(tr("LUT Balance Lichter Überschrift"), "font: 11pt;");
        }
        else if (m == &Dock::m_pLUTBalanceLightColortempSlider)
            m_pLUTBalanceLightGapLabel = gap();
        else if (m == &Dock::m_pLUTBalanceShadowRedSlider)
        {
            m_pLUTBalanceShadowSpacerLabel = gap();
            m_pLUTBalanceShadowHeadingLabel = heading(tr("LUT Balance Schatten Überschrift"), "font: 12pt;");
        }
        else if (m == &Dock::m_pLUTBalanceShadowColortempSlider)
            m_pLUTBalanceShadowGapLabel = gap();
        else if (m == &Dock::m_pLUTProtectSkinSlider)
            m_pLUTProtectGapLabel = gap();
        else if (r.section == kColortoneSection && QByteArray(r.caption).count(' ') == 2)
        {
            // A caption with two spaces, such as "LUT colortone red", starts a hue, while "LUT
            // colortone red Saturation" has three. The test therefore hits the first of each hue's
            // four sliders, six times in all. A caption with another number of words would shift
            // the gaps, and Q_ASSERT checks nothing in builds that switch assertions off.
            Q_ASSERT(hue < 6);
            m_pLUTColortoneGapLabels[hue++] = gap();
        }
        slider(r);
    }

    // 6. No LUT, every control at its default, the rules applied.
    clearLut();
}

// --- State -------------------------------------------------------------------

void HDRPostProcessingDockWidget::clearLut()
{
    // Size 0 is the sign for no LUT. updateLutArea takes it to hide and disable controls, and
    // fillLutSettings to leave out the table.
    m_iLUTSize = 0;
    m_sLUTTitle = QString();
    m_sLUTImagePath = QString();
    // Both arrays are cleared whole, whatever size was loaded, so nothing of a larger earlier
    // table stays behind.
    std::fill(std::begin(m_afLUT), std::end(m_afLUT), 0.0f);
    std::fill(std::begin(m_afLUTCalc), std::end(m_afLUTCalc), 0.0f);
    // Called after size and table are written, so that it reports the finished state.
    // fillLutSettings compares a version number to see whether its shared copy is out of date.
    lutTableChanged();
    m_pLUTActiveButton->setChecked(true);
    m_pLUTImageLabel->setPixmap(QPixmap());
    {
        // The combobox is connected by now, and without the blocker a changed index would run
        // lutLayerComboBoxChanged and start an edit in the middle of clearing. The braces limit
        // the blocking to this one change.
        const QSignalBlocker blocker(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(0);
    }
    // Parameter and balance, the colour space, then colour tones and protect.
    for (const SLutSliderRow &r : kLutSliders)
    {
        // The colour space isn't in the slider table, so its reset hangs on the first colour tone
        // row, the red hue. That places it after the balance sliders and before the first tone
        // slider.
        if (r.section == kColortoneSection && r.member == &Dock::m_pLUTColortoneRedSlider)
            SetCurrentIndexSilent(m_pLUTColortoneColorspaceComboBox, 0, true);
        (this->*r.member)->resetToDefault();
    }
    // Last, since it compares each slider with its default and would otherwise enable resets for
    // values that are about to go.
    updateLutArea();
}

// Derives what is visible and enabled from the state alone: table size, image path, database
// index, toggles and slider values. It changes none of these and itself asks for no recalculation,
// so it can be repeated at will. The group must be complete when it runs.
void HDRPostProcessingDockWidget::updateLutArea()
{
    const bool loaded = m_iLUTSize != 0;
    // 1.
    m_pLUTResetButton->setEnabled(loaded);
    // Hidden in either state, as are the plain export button, the size and type rows and the layer
    // method below. Those that hold a choice are still read: selectedLutSize asks the size buttons
    // and lutLayerMode the combobox.
    m_pLUTCreateNewButton->hide();
    m_pLUTActiveButton->setEnabled(loaded);
    m_pLUTSaveButton->hide();
    m_pLUTSaveHaldButton->setVisible(loaded);
    // 2.
    m_pLUTAddDatabaseButton->setEnabled(loaded);
    m_pLUTAddDatabaseButton->setVisible(loaded);
    // The first two entries, index 0 and 1, can't be deleted, and with no selection the index is
    // -1, which disables the button too.
    m_pLUTDelDatabaseButton->setEnabled(m_pLUTDatabaseComboBox->currentIndex() >= 2);
    m_pLUTDelDatabaseButton->setVisible(loaded);
    // Takes turns with add and delete: the folder is offered while no LUT is loaded, the other two
    // while one is.
    m_pLUTSetDatabaseFolderButton->setVisible(!loaded);
    // Written on each refresh instead of once, since the folder can change while the dock is open.
    // lutDatabasePath asks the ini file again for this.
    m_pLUTSetDatabaseFolderButton->setToolTip("<H4><p>" + tr("tooltip LUT SetDatabaseFolder Button") + "<br/><br/>" +
                                              lutDatabasePath() + "</p></H4><p></p>");
    // 3.
    const bool fromImage = loaded && !m_sLUTImagePath.isEmpty();
    // Needs both conditions: an image path without a table shows nothing, and neither does a table
    // that has no image path.
    m_pLUTPrevImageButton->setVisible(fromImage);
    m_pLUTImageLabel->setVisible(fromImage);
    m_pLUTNextImageButton->setVisible(fromImage);
    // 4.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button, m_pLUTTypeSpacerLabel,
             m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button, m_pLUTLayerSpacerLabel, m_pLUTLayerLabel,
             m_pLUTLayerBrowserButton, m_pLUTLayerComboBox})
        w->hide();
    m_pLUTParameterSpacerLabel->setVisible(loaded);

    // 5. to 8. Every section's controls stay hidden but the intensity slider;
    // each reset is enabled while one of its section's sliders is moved.
    bool moved[4] = {false, false, m_pLUTColortoneColorspaceComboBox->currentIndex() != 0, false};
    // moved starts with the colour space already entered for the colour tones, as that choice
    // isn't a slider and the loop can't see it. With HSV chosen, the tone reset is enabled even if
    // all 24 sliders are at their defaults.
    for (const SLutSliderRow &r : kLutSliders)
    {
        HDRSlider *s = this->*r.member;
        if (!AtDefault(s))
            moved[r.section] = true;
        // Hidden sliders keep their values and the getters go on reading them, so a slider that
        // can't be seen still shapes the picture.
        if (r.member == &Dock::m_pLUTIntensitySlider)
            s->setVisible(loaded && m_pLUTParameterButton->isChecked());
        else
            s->hide();
    }
    // The order is that of ELutSection, because the loop below uses one index for resets, toggles
    // and moved.
    GUI::CPushButton *resets[] = {m_pLUTResetParameterButton, m_pLUTResetBalanceButton, m_pLUTResetColortoneButton,
                                  m_pLUTResetProtectButton};
    GUI::CPushButton *toggles[] = {m_pLUTParameterButton, m_pLUTBalanceButton, m_pLUTColortoneButton,
                                   m_pLUTProtectButton};
    for (int i = 0; i < 4; ++i)
    {
        resets[i]->hide();
        resets[i]->setEnabled(moved[i]);
        // DockIcon gets a plain character pointer into a temporary array. That array lives until
        // the end of this statement, so the call may use the pointer but must not keep it.
        toggles[i]->setIcon(DockIcon(ShowValuesIcon(toggles[i]->isChecked()).toLatin1().constData()));
        toggles[i]->hide();
    }
    // What belongs to a section but is neither a slider, a reset nor a toggle. A gap, heading or
    // other control added to a section in the builder has to be added here too, or it stays
    // visible with no LUT loaded.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pLUTParameterGapLabel, m_pLUTBalanceSpacerLabel, m_pLUTBalanceGap1Label, m_pLUTBalanceGap2Label,
             m_pLUTBalanceShadowSpacerLabel, m_pLUTBalanceShadowHeadingLabel, m_pLUTBalanceShadowGapLabel,
             m_pLUTBalanceLightSpacerLabel, m_pLUTBalanceLightHeadingLabel, m_pLUTBalanceLightGapLabel,
             m_pLUTColortoneSpacerLabel, m_pLUTColortoneSaturationButton, m_pLUTColortoneBrightnessButton,
             m_pLUTColortoneContrastButton, m_pLUTColortoneColorspaceComboBox, m_pLUTProtectSpacerLabel,
             m_pLUTProtectGapLabel})
        w->hide();
    for (QLabel *label : m_pLUTColortoneGapLabels)
        label->hide();
}

// --- What the pipeline reads ----------------------------------------------------

bool HDRPostProcessingDockWidget::isLutActive() const { return m_pLUTActiveButton && m_pLUTActiveButton->isChecked(); }

// Asks from the largest size down, so if several buttons are checked the largest counts, and with
// none checked it is 17.
int HDRPostProcessingDockWidget::selectedLutSize() const
{
    if (m_pLUTSize64Button->isChecked())
        return 64;
    if (m_pLUTSize32Button->isChecked())
        return 32;
    if (m_pLUTSize25Button->isChecked())
        return 25;
    return 17;
}

int HDRPostProcessingDockWidget::lutLayerMode() const
{
    // With no entry selected the data is an invalid QVariant, and toInt turns that into 0.
    return m_pLUTLayerComboBox->currentData(Qt::UserRole).toInt();
}

int HDRPostProcessingDockWidget::lutColortoneColorspace() const
{
    return m_pLUTColortoneColorspaceComboBox->currentIndex();
}

// This and the getters below return the position in the slider's range from 0 to 1, not the number
// shown. Intensity at 40 % is 0.4, while brightness at 20 on -100 to 100 is (20 + 100) / 200 =
// 0.6. They test no pointer, so InitializeLUTArea must have run.
float HDRPostProcessingDockWidget::lutIntensity() const { return m_pLUTIntensitySlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBrightness() const { return m_pLUTBrightnessSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutContrast() const { return m_pLUTContrastSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutSaturation() const { return m_pLUTSaturationSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutCompression() const { return m_pLUTCompressionSlider->relativeValue(); }
// The range starts at 50, so 75 % shown is 0.5 here and 0.0 means 50 %.
float HDRPostProcessingDockWidget::lutWhitepoint() const { return m_pLUTWhitepointSlider->relativeValue(); }
// The range ends at 50, so 25 % shown is 0.5 and the full value of 1.0 is 50 %.
float HDRPostProcessingDockWidget::lutBlackpoint() const { return m_pLUTBlackpointSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLights() const { return m_pLUTBalanceLightsSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadows() const { return m_pLUTBalanceShadowsSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceRed() const { return m_pLUTBalanceRedSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceGreen() const { return m_pLUTBalanceGreenSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceBlue() const { return m_pLUTBalanceBlueSlider->relativeValue(); }
// 10000 K gives 9000 / 13500, about 0.667. Neutral lies at about 0.354 here, not at 0.5 as with
// the balance sliders around it.
float HDRPostProcessingDockWidget::lutBalanceColortemp() const { return m_pLUTBalanceColortempSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceHue() const { return m_pLUTBalanceHueSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLightRed() const { return m_pLUTBalanceLightRedSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLightGreen() const { return m_pLUTBalanceLightGreenSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLightBlue() const { return m_pLUTBalanceLightBlueSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLightColortemp() const { return m_pLUTBalanceLightColortempSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceLightHue() const { return m_pLUTBalanceLightHueSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadowRed() const { return m_pLUTBalanceShadowRedSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadowGreen() const { return m_pLUTBalanceShadowGreenSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadowBlue() const { return m_pLUTBalanceShadowBlueSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadowColortemp() const { return m_pLUTBalanceShadowColortempSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutBalanceShadowHue() const { return m_pLUTBalanceShadowHueSlider->relativeValue(); }
// The plain name is the hue shift over 360 degrees; the forms with S, V and C are the saturation,
// brightness and contrast sliders of the same hue. All four start at 0.5. A shift of 36 degrees is
// 216 / 360 = 0.6.
float HDRPostProcessingDockWidget::lutColortoneRed() const { return m_pLUTColortoneRedSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneRedS() const { return m_pLUTColortoneRedSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneRedV() const { return m_pLUTColortoneRedVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneRedC() const { return m_pLUTColortoneRedCSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneYellow() const { return m_pLUTColortoneYellowSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneYellowS() const { return m_pLUTColortoneYellowSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneYellowV() const { return m_pLUTColortoneYellowVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneYellowC() const { return m_pLUTColortoneYellowCSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneGreen() const { return m_pLUTColortoneGreenSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneGreenS() const { return m_pLUTColortoneGreenSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneGreenV() const { return m_pLUTColortoneGreenVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneGreenC() const { return m_pLUTColortoneGreenCSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneCyan() const { return m_pLUTColortoneCyanSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneCyanS() const { return m_pLUTColortoneCyanSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneCyanV() const { return m_pLUTColortoneCyanVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneCyanC() const { return m_pLUTColortoneCyanCSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneBlue() const { return m_pLUTColortoneBlueSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneBlueS() const { return m_pLUTColortoneBlueSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneBlueV() const { return m_pLUTColortoneBlueVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortoneBlueC() const { return m_pLUTColortoneBlueCSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortonePurple() const { return m_pLUTColortonePurpleSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortonePurpleS() const { return m_pLUTColortonePurpleSSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortonePurpleV() const { return m_pLUTColortonePurpleVSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutColortonePurpleC() const { return m_pLUTColortonePurpleCSlider->relativeValue(); }
// The protect sliders have a one-sided range, so 0.0, not 0.5, is their untouched value, and the
// fraction is the percentage shown divided by 100.
float HDRPostProcessingDockWidget::lutProtectLights() const { return m_pLUTProtectLightsSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectMidtones() const { return m_pLUTProtectMidtonesSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectShadows() const { return m_pLUTProtectShadowsSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectSaturation() const { return m_pLUTProtectSaturationSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectSkin() const { return m_pLUTProtectSkinSlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectSky() const { return m_pLUTProtectSkySlider->relativeValue(); }
float HDRPostProcessingDockWidget::lutProtectOrganic() const { return m_pLUTProtectOrganicSlider->relativeValue(); }

// Takes a snapshot of the sliders as fractions, plus the colour space index, in the layout the
// calculation expects. It reads widgets, which Qt allows on the GUI thread only. The layer method
// isn't part of it and travels separately in fillLutSettings.
MP_LutLookArgs HDRPostProcessingDockWidget::lutLookArgs() const
{
    MP_LutLookArgs a;
    a.intensity = lutIntensity();
    a.brightness = lutBrightness();
    a.contrast = lutContrast();
    a.saturation = lutSaturation();
    a.compression = lutCompression();
    a.whitePoint = lutWhitepoint();
    a.blackPoint = lutBlackpoint();
    a.shadowsBalance = lutBalanceShadows();
    a.lightsBalance = lutBalanceLights();
    // Overall, shadows, lights: the calculation's order, not the area's.
    const float balance[3][5] = {
        {lutBalanceRed(), lutBalanceGreen(), lutBalanceBlue(), lutBalanceColortemp(), lutBalanceHue()},
        {lutBalanceShadowRed(), lutBalanceShadowGreen(), lutBalanceShadowBlue(), lutBalanceShadowColortemp(),
         lutBalanceShadowHue()},
        {lutBalanceLightRed(), lutBalanceLightGreen(), lutBalanceLightBlue(), lutBalanceLightColortemp(),
         lutBalanceLightHue()}};
    // Copies 3 rows of 5 as one run of 15 floats, which needs a.balance to have the same shape.
    // Shadow colour temperature is row 1, column 3 and so float 1 * 5 + 3 = 8. In kLutSliders the
    // lights come before the shadows, so the two orders must not be mixed up.
    std::copy(&balance[0][0], &balance[0][0] + 15, &a.balance[0][0]);
    a.colortoneSpace = lutColortoneColorspace();
    const float tone[6][4] = {
        {lutColortoneRed(), lutColortoneRedS(), lutColortoneRedV(), lutColortoneRedC()},
        {lutColortoneYellow(), lutColortoneYellowS(), lutColortoneYellowV(), lutColortoneYellowC()},
        {lutColortoneGreen(), lutColortoneGreenS(), lutColortoneGreenV(), lutColortoneGreenC()},
        {lutColortoneCyan(), lutColortoneCyanS(), lutColortoneCyanV(), lutColortoneCyanC()},
        {lutColortoneBlue(), lutColortoneBlueS(), lutColortoneBlueV(), lutColortoneBlueC()},
        {lutColortonePurple(), lutColortonePurpleS(), lutColortonePurpleV(), lutColortonePurpleC()}};
    // Six hues of four values each: shift, saturation, brightness, contrast. Blue brightness is
    // row 4, column 2, that is float 4 * 4 + 2 = 18 of 24. Swapped rows would give one hue's
    // settings to another without any error.
    std::copy(&tone[0][0], &tone[0][0] + 24, &a.tone[0][0]);
    const float protect[7] = {lutProtectLights(),     lutProtectMidtones(), lutProtectShadows(),
                              lutProtectSaturation(), lutProtectSkin(),     lutProtectSky(),
                              lutProtectOrganic()};
    // Seven values in the order of the protect rows in kLutSliders; a.protect must have room for
    // them, as std::copy checks no bounds.
    std::copy(std::begin(protect), std::end(protect), a.protect);
    return a;
}

// Hands the look to a run as settings apart from the widgets. The switch, size, layer method and
// slider values are copied; the table is shared through a pointer.
void HDRPostProcessingDockWidget::fillLutSettings(SPostProcessingSettings &settings) const
{
    // Cleared before anything else, so a reused settings object keeps nothing from an earlier run,
    // and the return below leaves the defaults.
    settings.lut = SLutSettings();
    if (!m_pLUTGroupBox)
        return;
    SLutSettings &lut = settings.lut;
    lut.bActive = isLutActive();
    // The size is cubed below to find how many floats to copy out of m_afLUT, so the limit keeps
    // that copy within what a table of kMaxLutSize needs.
    lut.iSize = std::clamp(m_iLUTSize, 0, kMaxLutSize);
    lut.iLayerMode = lutLayerMode();
    lut.look = lutLookArgs();
    // The run shares a copy of the table, made anew only after it changed,
    // so a run never reads a table a loader is filling.
    if (lut.iSize > 0)
    {
        // A new copy is made if there is none yet, if the table's version has changed, or if the
        // length doesn't fit the current size. Otherwise successive runs share the same vector,
        // and moving a slider copies no table.
        if (!m_pLUTShared || m_iLUTSharedVersion != m_iLUTTableVersion ||
            m_pLUTShared->size() != size_t(lut.iSize) * lut.iSize * lut.iSize * 3)
        {
            // Three floats for each grid point: size 17 needs 17 * 17 * 17 * 3 = 14739, size 64
            // needs 786432. The cast on the first factor makes the whole product size_t.
            const size_t floats = size_t(lut.iSize) * lut.iSize * lut.iSize * 3;
            // A new vector replaces the pointer, and the old contents aren't touched. A run still
            // holding the earlier pointer keeps its table alive and unchanged until it lets go.
            m_pLUTShared = std::make_shared<const std::vector<float>>(m_afLUT, m_afLUT + floats);
            // Noted only once the copy exists, so that the version names what m_pLUTShared holds.
            m_iLUTSharedVersion = m_iLUTTableVersion;
        }
        // Set only for a size above 0; otherwise data stays as SLutSettings leaves it, so a reader
        // has to look at iSize first.
        lut.data = m_pLUTShared;
    }
}

// --- Slots ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::lutValueChanged()
{
    // The common road for sliders and comboboxes. The control already holds its new value when the
    // slot runs, so the edit only has to refresh the area, where a reset may become enabled. The
    // values themselves are read later by fillLutSettings.
    RunEdit([this] { updateLutArea(); });
}

// Used by the section resets in place of RunEdit. change is called right here and not stored, so
// it may capture things that live only as long as this call.
void HDRPostProcessingDockWidget::lutSectionReset(const std::function<void()> &change)
{
    // The change comes first, then the wait of the edit road.
    change();
    IDockHost &host = IDockHost::Get();
    // Stands before the refresh and the request for a new calculation, so both wait until this
    // call has returned.
    host.WaitForPresetPreviews();
    updateLutArea();
    RequestRecalculation();
    host.ResetPresetPreviewStates(true);
}

// The click has already flipped the button, isLutActive reads it when settings are filled, and no
// control's visibility depends on it. The edit is therefore empty and passed only for what RunEdit
// does around it.
void HDRPostProcessingDockWidget::lutActiveButtonClicked() { RunEdit([] {}); }
// This and the slots below do the same; the separate names are what the slot column of kLutSliders
// points to.
void HDRPostProcessingDockWidget::lutIntensitySliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutBrightnessSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutContrastSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutSaturationSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutCompressionSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutWhitepointSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutBlackpointSliderChanged() { lutValueChanged(); }
// Receives all 17 balance sliders, colour temperatures and hues included, without knowing which
// one moved.
void HDRPostProcessingDockWidget::lutBalanceSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutColortoneSliderChanged() { lutValueChanged(); }
// The midtones slider is connected to this slot as well; kLutSliders gives it none of its own.
void HDRPostProcessingDockWidget::lutProtectLightsSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutProtectShadowsSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutProtectSaturationSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutProtectSkinSliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutProtectSkySliderChanged() { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutProtectOrganicSliderChanged() { lutValueChanged(); }
// The new index is ignored, since lutLayerMode asks the combobox for the entry's data.
void HDRPostProcessingDockWidget::lutLayerComboBoxChanged(int) { lutValueChanged(); }
void HDRPostProcessingDockWidget::lutColortoneColorspaceComboBoxChanged(int) { lutValueChanged(); }

// Opening or closing a section changes no value of the look, so the toggles refresh the area
// without an edit.
void HDRPostProcessingDockWidget::lutParameterButtonClicked() { updateLutArea(); }
void HDRPostProcessingDockWidget::lutBalanceButtonClicked() { updateLutArea(); }
void HDRPostProcessingDockWidget::lutColortoneButtonClicked() { updateLutArea(); }
// The three palette buttons come here. lutLookArgs doesn't read their checked state, so a refresh
// is enough.
void HDRPostProcessingDockWidget::lutColortoneShowButtonClicked() { updateLutArea(); }
void HDRPostProcessingDockWidget::lutProtectButtonClicked() { updateLutArea(); }

void HDRPostProcessingDockWidget::lutResetButtonClicked()
{
    clearLut();
    // clearLut leaves the database selection alone, so it is put back to the first entry here. The
    // silent setter is used because the combobox is connected to lutComboBoxChanged.
    SetCurrentIndexSilent(m_pLUTDatabaseComboBox, 0, true);
    RunEdit([] {});
}

namespace
{
// Goes through the table in its order and picks the section's rows. It asks for no refresh or
// recalculation itself; lutSectionReset does that once, after all of the sliders.
void ResetSection(Dock *dock, int section)
{
    for (const SLutSliderRow &r : kLutSliders)
    {
        if (r.section == section)
            (dock->*r.member)->resetToDefault();
    }
}
} // namespace

void HDRPostProcessingDockWidget::lutResetParameterButtonClicked()
{
    lutSectionReset([this] { ResetSection(this, kParameterSection); });
}

void HDRPostProcessingDockWidget::lutResetBalanceButtonClicked()
{
    // The overall, light and shadow groups go back together. The temperatures return to the
    // neutral fraction and not to the middle of their range.
    lutSectionReset([this] { ResetSection(this, kBalanceSection); });
}

void HDRPostProcessingDockWidget::lutResetColortoneButtonClicked()
{
    lutSectionReset([this] {
        // Has to be done by hand because ResetSection knows only sliders. If it were left out, an
        // HSV choice would keep the section's reset enabled after a reset.
        SetCurrentIndexSilent(m_pLUTColortoneColorspaceComboBox, 0, true);
        ResetSection(this, kColortoneSection);
    });
}

void HDRPostProcessingDockWidget::lutResetProtectButtonClicked()
{
    lutSectionReset([this] { ResetSection(this, kProtectSection); });
}

// --- The database folder ------------------------------------------------------------

namespace
{
// One place for the path, because reading and writing must meet in the same file. It lies under
// the home folder, so each user has a setting of their own.
QString LutDatabaseIniPath() { return QDir::homePath() + "/" + "Vornel" + " Qel" + "/" + "lutdatabasepath.ini"; }
} // namespace

// Used until a folder has been stored. It ends with a slash like the paths setLutDatabasePath
// writes, so both kinds can be used alike. The folder is only named here, not created.
QString HDRPostProcessingDockWidget::defaultLutDatabasePath()
{
    return QDir::homePath() + "/" + "ProjectData" + "/" + "Lut" + "/";
}

QString HDRPostProcessingDockWidget::lutDatabasePath()
{
    // Opened anew on each call, so there is no copy in the dock to keep in step after
    // setLutDatabasePath. The format must be the one used for writing.
    const QSettings ini(LutDatabaseIniPath(), platform::PlainIniEditFormat());
    // Asks whether the key exists, not whether the text is empty or the folder is there: a stored
    // value is returned as it is.
    if (ini.contains(QStringLiteral("LUTDatabasePath")))
        return ini.value(QStringLiteral("LUTDatabasePath")).toString();
    return defaultLutDatabasePath();
}

void HDRPostProcessingDockWidget::setLutDatabasePath(const QString &folder)
{
    QString path = folder;
    // Brings the folder to one form: "D:\Looks" becomes "D:/Looks/", and "D:/Looks/" stays as it
    // is.
    path.replace('\\', '/');
    if (!path.endsWith('/'))
        path += '/';
    // The object is local, and its destructor writes the value out when the function ends. The
    // combobox isn't filled again here, so its entries still come from the earlier folder until a
    // caller sees to it.
    QSettings ini(LutDatabaseIniPath(), platform::PlainIniEditFormat());
    ini.setValue(QStringLiteral("LUTDatabasePath"), path);
}

QString HDRPostProcessingDockWidget::lutDatabaseFilePath(int index) const
{
    // The file is found through the entry's text, so the names in the combobox and on disk have to
    // agree. An index outside the list gives an empty text.
    return LutStyleFile(lutDatabasePath(), m_pLUTDatabaseComboBox->itemText(index));
}

void HDRPostProcessingDockWidget::selectLutDatabaseEntry(const QString &name)
{
    if (!m_pLUTDatabaseComboBox)
        return;
    // Only the shown selection is meant to change. Without the blocker the new index would reach
    // lutComboBoxChanged as if the user had picked the entry.
    const QSignalBlocker blocker(m_pLUTDatabaseComboBox);
    // The loop goes on after a match, so of several entries with the same text the last is
    // selected. If none matches, the selection stays where it was. Upper and lower case count.
    for (int i = 0; i < m_pLUTDatabaseComboBox->count(); ++i)
    {
        if (m_pLUTDatabaseComboBox->itemText(i) == name)
            m_pLUTDatabaseComboBox->setCurrentIndex(i);
    }
}

void HDRPostProcessingDockWidget::setLutAreaStyleSheets()
{
    // Without the group the buttons below don't exist either, so this one test covers them.
    if (!m_pLUTGroupBox)
        return;
    // The look's green (A), its light form (L) and two mixes of A with the
    // background: 65 % and 20 % of the background, in integers.
    const int background = MP_UI_GetBackgroundColor();
    // The colour is packed as 0xRRGGBB: red in bits 16 to 23, green in 8 to 15, blue in the lowest
    // eight. The masks drop whatever stands above them.
    const SRgb bg{(background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF};
    const SRgb a{111, 143, 111};
    const SRgb light{122, 157, 122};
    // The weights add up to 100, so the result stays between the two colours. With a background of
    // 40, 40, 40 red is (65 * 40 + 35 * 111) / 100 = 6485 / 100 = 64 and green 7605 / 100 = 76,
    // the rest cut off. The mix depends on the background, so the styles have to be set again when
    // that changes.
    const SRgb m65{(65 * bg.r + 35 * a.r) / 100, (65 * bg.g + 35 * a.g) / 100, (65 * bg.b + 35 * a.b) / 100};
    // The same background gives 9680 / 100 = 96 for red here, much closer to the look's own green.
    const SRgb m20{(20 * bg.r + 80 * a.r) / 100, (20 * bg.g + 80 * a.g) / 100, (20 * bg.b + 80 * a.b) / 100};
    MainWindowServices &services = MainWindowServices::Get();
    // The type buttons take the faces beginning with the pure green; the section toggles and the
    // image button below get the same four in reverse order, beginning with the mix nearest the
    // background.
    for (QWidget *button : {static_cast<QWidget *>(m_pLUTType1Button), static_cast<QWidget *>(m_pLUTType2Button),
                            static_cast<QWidget *>(m_pLUTType3Button)})
        services.SetColoredButtonStyle(button, SColoredButtonFaces{a, m20, light, m65});
    for (QWidget *button : {static_cast<QWidget *>(m_pLUTParameterButton), static_cast<QWidget *>(m_pLUTBalanceButton),
                            static_cast<QWidget *>(m_pLUTColortoneButton), static_cast<QWidget *>(m_pLUTProtectButton),
                            static_cast<QWidget *>(m_pLUTLoadFromImageButton)})
        services.SetColoredButtonStyle(button, SColoredButtonFaces{m65, light, m20, a});
    // The frame takes the unmixed green, rgb(111, 143, 111), which doesn't depend on the
    // background.
    if (m_pLUTImageLabel)
        m_pLUTImageLabel->setStyleSheet(services.ReplaceStyleTokens(
            QStringLiteral("border: 2px solid rgb(%1, %2, %3);").arg(a.r).arg(a.g).arg(a.b)));
}
