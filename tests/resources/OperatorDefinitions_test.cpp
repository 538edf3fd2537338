// The built-in operator definitions: the document parses, every operator
// carries the attributes the dock's reader looks at, names a built kernel of
// the registry once, and its parameter elements hold readable values.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"
#include "postprocessing/dock/OperatorXmlReader.h"
#include "postprocessing/dock/ParameterLayout.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>

namespace
{

// Presence is tested by itself because a missing attribute reads as an empty string and converts
// to 0, which cannot be told from a real "0" once it is a number.
const char *const kOperatorAttributes[] = {"visible", "version", "name", "kernel", "type",
                                           "precalcSmooth", "readBWpoint", "calcBW",
                                           "calcGradation", "pano"};
// Compared exactly, case included, with an operator's `type`. A new type word has to be added here
// before the document may use it.
const char *const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};

// The checks are EXPECTs because a gtest ASSERT needs a function returning void. After a failure
// the callers get an empty document and their operator loops do not run, so the failure recorded
// here is what marks such a test as failed.
QDomDocument loadDefinitions()
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "resource missing";
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    EXPECT_TRUE(document.setContent(file.readAll(), &message, &line, &column))
        << message.toStdString() << " at line " << line;
    return document;
}

// Every operator the built-in document is to hold, with its version: the
// reader offers only versions up to 3, so version 0 is offered and the
// others are kept in the file for later releases.
struct SListedOperator
{
    // Spelled exactly as in the document's `kernel` attribute: listedVersion and the set
    // comparisons respect case, unlike the duplicate check in the first test, which ignores it.
    const char *kernel;
    // Also used as an index when the list is counted, so a value above 14 needs a larger array
    // there.
    int version;
};
// This table is the expected side of the comparison with the document, so adding or removing an
// operator means editing both. The totals per version and the element counts in the tests below
// then change too. A kernel must stand here only once: the list's length and the set built from it
// would otherwise differ.
const SListedOperator kListed[] = {
    // tonemapping
    {"MP_calcPixelTMitercontrast", 14}, {"MP_calcPixelTMiterbrillance", 14},
    // mask
    {"MP_calcPixelMaskRemove", 0}, {"MP_calcPixelMaskDetail", 0}, {"MP_calcPixelMaskLuminance", 0},
    {"MP_calcPixelMaskSaturation", 0}, {"MP_calcPixelMaskColor", 0}, {"MP_calcPixelMaskHighlights", 0},
    {"MP_calcPixelMaskShadows", 0}, {"MP_calcPixelMaskChannelR", 0}, {"MP_calcPixelMaskChannelG", 0},
    {"MP_calcPixelMaskChannelB", 0}, {"MP_calcPixelMaskMinMax", 0}, {"MP_calcPixelMaskGradation", 0},
    {"MP_calcPixelMaskMidtones", 0}, {"MP_calcPixelMaskNonDetail", 0}, {"MP_calcPixelMaskGradient", 0},
    {"MP_calcPixelMaskVignette", 0}, {"MP_calcPixelMaskSkin", 0}, {"MP_calcPixelMaskProtectSkin", 0},
    {"MP_calcPixelMaskSky", 0}, {"MP_calcPixelMaskGrass", 0}, {"MP_calcPixelMaskArtifacts", 14},
    // enhance
    {"MP_calcPixelMaskDeNoiseLumHD", 0}, {"MP_calcPixelMaskHDLumSharpen", 0},
    {"MP_calcPixelColorClouds", 0}, {"MP_calcPixelDitherFS", 0}, {"MP_calcPixelDeNoiseBanding", 0},
    {"MP_calcPixelEnhance", 0}, {"MP_calcPixelColorEnhance", 0}, {"MP_calcPixelSharpen", 0},
    {"MP_calcPixelHDLumSharpen", 0}, {"MP_calcPixelDeNoiseAverage", 0}, {"MP_calcPixelDeNoiseMedian", 0},
    {"MP_calcPixelSkySmooth", 0}, {"MP_calcPixelDeNoiseMinMax", 0}, {"MP_calcPixelDeNoiseIterative", 0},
    {"MP_calcPixelRemoveArtifacts", 0}, {"MP_calcPixelDirSharpen", 0}, {"MP_calcPixelErode", 0},
    {"MP_calcPixelDilate", 0}, {"MP_calcPixelDoppler", 0}, {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 14},
    {"MP_calcPixelGradientSharpen", 14}, {"MP_calcPixelKernelSharpen", 14},
    {"MP_calcPixelKernelRGBSharpen", 14}, {"MP_calcPixelDeNoiseLumUHD", 14},
    {"MP_calcPixelDeNoiseLumU2HD", 14}, {"MP_calcPixelDeNoiseGapfill", 14},
    {"MP_calcPixelDeNoiseRecover", 14}, {"MP_calcPixelDeNoiseColor", 14},
    {"MP_calcPixelDeNoiseFlatten", 14}, {"MP_calcPixelGradientSoften", 14},
    {"MP_calcPixelGradientHDSharpen", 14}, {"MP_calcPixelHDSharpen", 14},
    {"MP_calcPixelUHDLumSharpen", 14}, {"MP_calcPixelU2HDLumSharpen", 14},
    {"MP_calcPixelDeNoiseVariance", 14}, {"MP_calcPixelDeNoiseHD", 14}, {"MP_calcPixelDeNoiseUHD", 14},
    {"MP_calcPixelDeNoiseU2HD", 14}, {"MP_calcPixelDeNoiseLumHD", 14},
    {"MP_calcPixelDeNoiseLumIterHD", 14},
    // geometry
    {"MP_calcPixelStretch", 0}, {"MP_calcPixelScissor", 0}, {"MP_calcPixelOffset", 0},
    {"MP_calcPixelTrapez", 0}, {"MP_calcPixelDissolve", 0}, {"MP_calcPixelHorMirror", 0},
    {"MP_calcPixelVerMirror", 0}, {"MP_calcPixelHorizon", 0}, {"MP_calcPixelRotate", 0},
    {"MP_calcPixelAddFrame", 0}, {"MP_calcPixelPerspective", 0}, {"MP_calcPixelMagnet", 0},
    {"MP_calcPixelLensCorrection", 0}, {"MP_calcPixelAirbag", 0}, {"MP_calcPixelGlasStruct", 0},
    {"MP_calcPixelTwirl", 0}, {"MP_calcPixelChromaticMove", 14},
    // exposure
    {"MP_calcPixelSoftAstroDetail", 0}, {"MP_calcPixelExposureValue", 0},
    {"MP_calcPixelBalanceShadowLight", 0}, {"MP_calcPixelMaskLocalContrast", 0},
    {"MP_calcPixelReduceFog", 0}, {"MP_calcPixelHighlightRecover", 0}, {"MP_calcPixelBWcorrection", 0},
    {"MP_calcPixelTiltGamma", 0}, {"MP_calcPixelSoftDetail", 0}, {"MP_calcPixelSoftBorderlight", 0},
    {"MP_calcPixelDynamicLuminance", 0}, {"MP_calcPixelautomaticbwpoint", 0}, {"MP_calcPixelWeighedBW", 0},
    {"MP_calcPixelBasicTools", 0}, {"MP_calcPixelHistogramEqualize", 0}, {"MP_calcPixelLightShadow", 0},
    {"MP_calcPixelLightTuner", 0}, {"MP_calcPixelmanualbwpoint", 0}, {"MP_calcPixelpercentbwpoint", 0},
    {"MP_calcPixelVignette", 0}, {"MP_calcPixelGradationLagrange", 0},
    {"MP_calcPixelLogGradationLagrange", 0}, {"MP_calcPixelGreyscale", 0}, {"MP_calcPixelAddGrain", 0},
    {"MP_calcPixelFractalGrain", 0}, {"MP_calcPixelAnalogGrain", 0}, {"MP_calcPixelFractalHSVGrain", 0},
    {"MP_calcPixelFractalHSLGrain", 0}, {"MP_calcPixelAnalogHSVGrain", 0},
    {"MP_calcPixelAnalogHSLGrain", 0}, {"MP_calcPixelBleachBypass", 0}, {"MP_calcPixelVeilingGlare", 0},
    {"MP_calcPixelLocalContrast", 0}, {"MP_calcPixelLocalContour", 0}, {"MP_calcPixelStructureCloth", 0},
    {"MP_calcPixelStructureCrack", 0}, {"MP_calcPixelStructurePaper", 0},
    {"MP_calcPixelStructureMetal", 0}, {"MP_calcPixelStructurePuzzle", 0}, {"MP_calcPixelBlackWhite", 0},
    {"MP_calcPixelCenterLight", 0}, {"MP_calcPixelSoftContrast", 0}, {"MP_calcPixelHalftone", 0},
    {"MP_calcPixelStructureWave", 0}, {"MP_calcPixelStructureLinen", 0}, {"MP_calcPixelAging", 0},
    {"MP_calcPixelReduceVignette", 14}, {"MP_calcPixelLuminanceContrast", 14},
    {"MP_calcPixelFlattenLuminance", 14}, {"MP_calcPixelHighlightProtect", 14},
    {"MP_calcPixelSoftContour", 14}, {"MP_calcPixelAdjustLuminance", 14},
    {"MP_calcPixelStructureTone", 14}, {"MP_calcPixelStructureDust", 14},
    {"MP_calcPixelStructureLight", 14}, {"MP_calcPixelStructureDouble", 14},
    {"MP_calcPixelStructureProjection", 14}, {"MP_calcPixelStructureVignette", 14},
    {"MP_calcPixelStructureStone", 14},
    // color
    {"MP_calcPixelColorHarmonic", 0}, {"MP_calcPixelBalanceRGBShadowLight", 0},
    {"MP_calcPixelColorVibrance", 0}, {"MP_calcPixelSmartColorVibrance", 0},
    {"MP_calcPixelChromaticZoom", 0}, {"MP_calcPixelAdjustHSL", 0}, {"MP_calcPixelColorGradation", 0},
    {"MP_calcPixelLogColorGradation", 0}, {"MP_calcPixelWeighedRGB", 0}, {"MP_calcPixelColorExchange", 0},
    {"MP_calcPixelColorFilter", 0}, {"MP_calcPixelOriginalBlend", 0}, {"MP_calcPixelLocalWhitebalance", 0},
    {"MP_calcPixelChromaticAberration", 0}, {"MP_calcPixelGammaColor", 0},
    {"MP_calcPixelColorIntensity", 0}, {"MP_calcPixelColorMix", 0}, {"MP_calcPixelColorTemperature", 0},
    {"MP_calcPixelColorTint", 0}, {"MP_calcPixelHSL", 0}, {"MP_calcPixelHueShift", 0},
    {"MP_calcPixelHueExpose", 0}, {"MP_calcPixelColorLightShadow", 0}, {"MP_calcPixelNegative", 0},
    {"MP_calcPixelWhitebalance", 0}, {"MP_calcPixelColorBalance", 0}, {"MP_calcPixelAddReflector", 0},
    {"MP_calcPixelSepia", 0}, {"MP_calcPixelColorPalette", 0}, {"MP_calcPixelC64", 0},
    {"MP_calcPixelTiltColor", 0}, {"MP_calcPixelDaytime", 0}, {"MP_calcPixelYeartime", 0},
    {"MP_calcPixelColorContrast", 0}, {"MP_calcPixelRedEyes", 0}, {"MP_calcPixelPolfilter", 0},
    {"MP_calcPixelManualRGBpoint", 0}, {"MP_calcPixelPastell", 0}, {"MP_calcPixelAutoRGBTransform", 14},
    {"MP_calcPixelRGBTransform", 14}, {"MP_calcPixelToneCalibrate", 14}, {"MP_calcPixelSigmoidColor", 14},
    {"MP_calcPixelBalanceChroma", 14}, {"MP_calcPixelStyleLowKey", 14}, {"MP_calcPixelStyleHighKey", 14},
    {"MP_calcPixelStyleCross", 14}, {"MP_calcPixelStyleIndianSummer", 14},
    {"MP_calcPixelStyleInfrared", 14}, {"MP_calcPixelStyleLithPrint", 14},
    {"MP_calcPixelStyleButtercream", 14}, {"MP_calcPixelStyleHolga", 14}, {"MP_calcPixelStyleOrton", 14},
    {"MP_calcPixelStyleLomo", 14}, {"MP_calcPixelStyleDragan", 14}, {"MP_calcPixelHWMotiv", 4},
    {"MP_calcPixelFlags", 4}, {"MP_calcPixelMotiv", 4},
    // smooth
    {"MP_calcPixelHorBlur", 0}, {"MP_calcPixelVerBlur", 0}, {"MP_calcPixelFluidKirlian", 0},
    {"MP_calcPixelSoftKirlian", 0}, {"MP_calcPixelKirlian", 0}, {"MP_calcPixelNeonLight", 0},
    {"MP_calcPixelImageBloom", 0}, {"MP_calcPixelImageSmooth", 0}, {"MP_calcPixelGaussSmooth", 0},
    {"MP_calcPixelGaussSaturationSmooth", 0}, {"MP_calcPixelGaussAura", 0},
    {"MP_calcPixelChannelSmooth", 0}, {"MP_calcPixelColorSmooth", 0}, {"MP_calcPixelRadialBlur", 0},
    {"MP_calcPixelFocus", 0}, {"MP_calcPixelBokehLight", 0}, {"MP_calcPixelWarp", 0},
    {"MP_calcPixelDirBlur", 0}, {"MP_calcPixelSoftRGBContrast", 0}, {"MP_calcPixelBokehBlur", 14},
    // artwork
    {"MP_calcPixelPointilize", 0}, {"MP_calcPixelKaleidoskop", 0}, {"MP_calcPixelOrnament", 0},
    {"MP_calcPixelPolygonize", 0}, {"MP_calcPixelReflection", 0}, {"MP_calcPixelFaultExposure", 0},
    {"MP_calcPixelLightWindow", 0}, {"MP_calcPixelLightBorder", 0}, {"MP_calcPixelChalkPaint", 0},
    {"MP_calcPixelPaintbrush", 0}, {"MP_calcPixelAquaPaintbrush", 0}, {"MP_calcPixelHatching", 0},
    {"MP_calcPixelColorPencilPaint", 0}, {"MP_calcPixelLightPaint", 0}, {"MP_calcPixelOilpaint", 0},
    {"MP_calcPixelArtworkEnhance", 0}, {"MP_calcPixelWaxPaint", 0}, {"MP_calcPixelSoftRelief", 0},
    {"MP_calcPixelPlastics", 0}, {"MP_calcPixelColorSolarize", 0}, {"MP_calcPixelComicPaint", 0},
    {"MP_calcPixelPencilPaint", 0}, {"MP_calcPixelTiltShift", 0}, {"MP_calcPixelPosterize", 0},
    {"MP_calcPixelUnderWater", 0}, {"MP_calcPixelWaveDistort", 0}, {"MP_calcPixelBorder", 0},
    {"MP_calcPixelSinCity", 0}, {"MP_calcPixelInvSinCity", 0}, {"MP_calcPixelTiltFog", 0},
    {"MP_calcPixelCubify", 0}, {"MP_calcPixelLensFlare", 0}, {"MP_calcPixelLensGlow", 0},
    {"MP_calcPixelRain", 0}, {"MP_calcPixelBubble", 0}, {"MP_calcPixelPainting", 0},
    {"MP_calcPixelOelbild", 0}, {"MP_calcPixelSnow", 0}, {"MP_calcPixelAirBubbles", 0},
    {"MP_calcPixelSoapBubbles", 0}, {"MP_calcPixelPopart", 0}, {"MP_calcPixelPsycho", 0},
    {"MP_calcPixelStructureFirework", 0}, {"MP_calcPixelStructureGlow", 0},
    {"MP_calcPixelStructureSpot", 0}, {"MP_calcPixelStructureLaser", 0}, {"MP_calcPixelThemeMosaik", 14},
    {"MP_calcPixelFotoMosaik", 14}, {"MP_calcPixelFlash", 14}, {"MP_calcPixelFire", 14},
    {"MP_calcPixelSmoke", 14}, {"MP_calcPixelStructureFilmframe", 14}, {"MP_calcPixelStars", 14},
    {"MP_calcPixelMoon", 14}, {"MP_calcPixelRegenbogen", 14}, {"MP_calcPixelMandelbrot", 14},
    {"MP_calcPixelPolarLight", 14},
};

// Listed operators whose entries are not in the document yet, because their
// kernels are registry rows without drivers. The list only shrinks: an entry
// leaves it in the same change that adds the operator to the document.
const QStringList kPending = {};

// The version the list gives `kernel`; -1 for a kernel it does not list.
int listedVersion(const QString &kernel)
{
    // The -1 for an unlisted kernel equals no version in the list, so a document entry that nobody
    // listed fails the version comparison instead of passing as version 0.
    for (const SListedOperator &listed : kListed)
        if (kernel == QLatin1String(listed.kernel))
            return listed.version;
    return -1;
}

// This repeats the reader's rule rather than asking the reader, so the translation tests do not
// depend on it. Of the listed versions 0, 4 and 14 only 0 passes. An unreadable version converts
// to 0 and would pass as well, which is why the first test insists on integers.
bool isOffered(const QDomElement &element)
{
    return element.attribute("visible") == "1" && element.attribute("version").toInt() <= 3;
}

// The kinds whose common attributes (visible, version, tooltip) are checked. The order has no
// meaning here; the row order comes from ParameterLayout.
const char *const kParameterTags[] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

// The parameter rows of an operator: its parameter elements by kind in the
// order the stack builds parameters, each kind in document order; element
// k of that order fills row k of the kernel's MP_Params.
QList<QDomElement> parameterRows(const QDomElement &op)
{
    // Translates the layout's kind values into element names. A kind that the layout orders but
    // this table lacks would add no rows, and each later element would get too low a row number.
    static const struct
    {
        uint32_t kind;
        const char *tag;
    } kTags[] = {{eSLIDER, "slider"}, {ePOS, "position"}, {eLINE, "line"}, {eSPLINE, "spline"},
                 {eCOLOR, "color"},   {eCOMBO, "combo"},  {eGEO, "geometry"}};
    QList<QDomElement> rows;
    // The outer loop runs over kinds, so document order counts only within one kind. An operator
    // written as slider A, combo, slider B gives the two sliders next to each other, A before B,
    // and the combo elsewhere. Taking the order from ParameterLayout keeps the row tests in step
    // when the layout changes.
    for (uint32_t kind : ParameterLayout::kKindOrder)
        for (const auto &tag : kTags)
            if (tag.kind == kind)
                for (QDomElement child = op.firstChildElement(tag.tag); !child.isNull();
                     child = child.nextSiblingElement(tag.tag))
                    rows.append(child);
    return rows;
}

// An exact comparison without trimming: an empty string, "true" and "01" all fail, so a missing
// attribute fails too.
bool isFlag(const QString &text) { return text == "0" || text == "1"; }

// Only the success flag counts, not the number. Empty text, "1.0" and values beyond the range of
// int are refused, while a minus sign is accepted.
bool isInteger(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

bool isFloat(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Messages name an operator by its kernel, since that is the key that leads to its entry in the
// document, the list and the registry.
std::string describe(const QDomElement &op)
{
    return op.attribute("kernel").toStdString();
}

} // namespace

TEST(OperatorDefinitions, EveryOperatorNamesOneBuiltKernelWithAllAttributes)
{
    const QDomDocument document = loadDefinitions();
    // Fatal, so that a document that failed to load stops here; with no operators in it the loop
    // below would check nothing.
    ASSERT_EQ(document.documentElement().tagName(), "operators");
    const QDomNodeList operators = document.elementsByTagName("operator");
    // Holds kernel names in lower case, so two entries that differ only in case count as the same
    // kernel listed twice.
    QSet<QString> seen;
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        for (const char *attribute : kOperatorAttributes)
            EXPECT_TRUE(op.hasAttribute(attribute)) << describe(op) << " lacks " << attribute;
        EXPECT_TRUE(isFlag(op.attribute("visible"))) << describe(op);
        EXPECT_TRUE(isInteger(op.attribute("version"))) << describe(op);
        // precalcSmooth is held to an integer only, while the four attributes after it must be "0"
        // or "1".
        EXPECT_TRUE(isInteger(op.attribute("precalcSmooth"))) << describe(op);
        for (const char *flag : {"readBWpoint", "calcBW", "calcGradation", "pano"})
            EXPECT_TRUE(isFlag(op.attribute(flag))) << describe(op) << " " << flag;
        EXPECT_FALSE(op.attribute("name").isEmpty()) << describe(op);

        bool knownType = false;
        for (const char *word : kTypeWords)
            knownType = knownType || op.attribute("type") == word;
        EXPECT_TRUE(knownType) << describe(op) << " type " << op.attribute("type").toStdString();

        const QString kernel = op.attribute("kernel");
        EXPECT_FALSE(seen.contains(kernel.toLower())) << "listed twice: " << describe(op);
        seen.insert(kernel.toLower());

        // The bytes from toLatin1() live until the end of this statement, long enough for the
        // lookup; the pointer to them must not be kept.
        const SKernelRecord *record = MP_FindKernel(kernel.toLatin1().constData());
        // The record is dereferenced next, so an unknown kernel ends the whole test, and operators
        // after it go unchecked until it is corrected.
        ASSERT_NE(record, nullptr) << "not a registry kernel: " << describe(op);
        // A kernel can have a registry row and still no driver. Being found is therefore not
        // enough; the driver pointer tells whether the kernel is built.
        EXPECT_NE(record->m_pfnDriver, nullptr) << "kernel not built: " << describe(op);
    }
}

TEST(OperatorDefinitions, ParameterElementsHoldReadableValues)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        // The stack editor gives every operator a layer mode and opacity row.
        EXPECT_EQ(op.elementsByTagName("combo").size(), 1) << describe(op);
        // At most one, because the row test further down compares a single geometry row with the
        // kernel's single slot. None is allowed, as a few definitions go without.
        EXPECT_LE(op.elementsByTagName("geometry").size(), 1) << describe(op);

        for (const char *kind : kParameterTags)
        {
            // elementsByTagName also finds nested elements, whereas parameterRows walks direct
            // children only. For an operator whose parameters are its direct children the two
            // agree.
            const QDomNodeList elements = op.elementsByTagName(kind);
            for (int j = 0; j < elements.size(); ++j)
            {
                const QDomElement element = elements.at(j).toElement();
                EXPECT_TRUE(isFlag(element.attribute("visible"))) << describe(op) << " " << kind;
                EXPECT_TRUE(isInteger(element.attribute("version"))) << describe(op) << " " << kind;
                EXPECT_TRUE(element.hasAttribute("tooltip")) << describe(op) << " " << kind;
                // The layer mode and the geometry sets share one tooltip each
                // across all operators; a geometry picker has no title.
                if (element.tagName() == "combo")
                {
                    EXPECT_EQ(element.attribute("version").toStdString(), "0") << describe(op);
                    EXPECT_EQ(element.attribute("tooltip").toStdString(), "tooltip LayerEffekt Combo") << describe(op);
                }
                if (element.tagName() == "geometry")
                {
                    EXPECT_EQ(element.attribute("tooltip").toStdString(), "tooltip Geometry") << describe(op);
                    EXPECT_FALSE(element.hasAttribute("name")) << describe(op);
                }
            }
        }

        const QDomNodeList sliders = op.elementsByTagName("slider");
        for (int j = 0; j < sliders.size(); ++j)
        {
            const QDomElement slider = sliders.at(j).toElement();
            const std::string where = describe(op) + " slider " + slider.attribute("name").toStdString();
            // Fatal, since toInt() gives 0 for unreadable text and the comparisons below would
            // then judge a number that is not in the document.
            ASSERT_TRUE(isInteger(slider.attribute("min")) && isInteger(slider.attribute("max"))) << where;
            EXPECT_LE(slider.attribute("min").toInt(), slider.attribute("max").toInt()) << where;
            ASSERT_TRUE(isFloat(slider.attribute("default"))) << where;
            // The default is a fraction whatever the slider's own range: one running from 0 to 200
            // still needs a default such as 0.5, and 100 would fail here.
            const double fraction = slider.attribute("default").toDouble();
            // Written as two comparisons that must both hold, so a NaN, for which each of them is
            // false, is refused as well.
            EXPECT_TRUE(fraction >= 0.0 && fraction <= 1.0) << where;
            // Read as flags: anything but "0" or "1" would silently become false.
            for (const char *flag : {"isradius", "hastexture"})
                EXPECT_TRUE(!slider.hasAttribute(flag) || isFlag(slider.attribute(flag))) << where << " " << flag;
            // A texture choice marks its slots min..max as required; a slot
            // outside the table is never loaded.
            if (slider.attribute("hastexture") == "1")
            {
                // Testing the two ends covers the slots between them, as min has been compared
                // with max above. The highest usable slot is MP_TEXTURE_SLOTS - 1.
                EXPECT_TRUE(slider.attribute("min").toInt() >= 0 &&
                            slider.attribute("max").toInt() < MP_TEXTURE_SLOTS) << where;
            }
        }
        const QDomNodeList splines = op.elementsByTagName("spline");
        for (int j = 0; j < splines.size(); ++j)
        {
            // 0 picks the gradation presets, 1 the effect curves.
            const QString category = splines.at(j).toElement().attribute("category");
            // A spline without a category reads as an empty string, matches neither value and
            // fails.
            EXPECT_TRUE(category == "0" || category == "1") << describe(op) << " spline category";
        }
        for (const char *kind : {"line", "position", "color"})
        {
            const QDomNodeList elements = op.elementsByTagName(kind);
            for (int j = 0; j < elements.size(); ++j)
            {
                const QDomNamedNodeMap attributes = elements.at(j).attributes();
                // The nine names are tried on each of the three kinds, though no kind needs them
                // all; a name the element lacks is skipped. So this judges the coordinates that
                // are present and does not report one that is absent.
                for (const char *coordinate : {"x1", "y1", "x2", "y2", "x", "y", "r", "g", "b"})
                {
                    const QDomNode value = attributes.namedItem(coordinate);
                    if (value.isNull())
                        continue;
                    const double v = value.nodeValue().toDouble();
                    // Both halves are needed: unreadable text converts to 0.0, which lies within
                    // the range, and only isFloat gives it away.
                    EXPECT_TRUE(isFloat(value.nodeValue()) && v >= 0.0 && v <= 1.0)
                        << describe(op) << " " << kind << " " << coordinate;
                }
            }
        }
    }
}

// The document holds exactly the listed operators less the pending ones,
// each at its listed version; what the dock's reader offers of it is every
// listed version-0 operator that is not pending, once, with its own id.
TEST(OperatorDefinitions, TheDocumentHoldsTheListedOperatorsLessThePending)
{
    // Indexed by the version itself, so 15 places serve versions 0 to 14.
    int versions[15] = {};
    for (const SListedOperator &listed : kListed)
        ++versions[listed.version];
    // These totals guard the list rather than the document. As 204 + 66 + 3 = 273, no version
    // other than 0, 4 and 14 can occur, and an entry dropped or given another version by mistake
    // shows here before the document is read.
    ASSERT_EQ(std::size(kListed), 273u);
    ASSERT_EQ(versions[0], 204);
    ASSERT_EQ(versions[14], 66);
    ASSERT_EQ(versions[4], 3);

    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    QSet<QString> inDocument;
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute("kernel");
        // Kept in its original spelling, because it is compared with the list by exact name.
        inDocument.insert(kernel);
        EXPECT_FALSE(kPending.contains(kernel)) << describe(op) << " is in the document: take it off the pending list";
        // An unlisted kernel compares its version with -1 and fails, and the message names it. The
        // set comparison below would report the same kernel, but only among the whole contents of
        // both sets.
        EXPECT_EQ(op.attribute("version").toInt(), listedVersion(kernel)) << describe(op);
        if (listedVersion(kernel) == 0)
        {
            // Version 0 is to be offered, and the reader's result is compared below with the
            // listed version-0 operators, so a hidden one would go missing there.
            EXPECT_EQ(op.attribute("visible").toStdString(), "1") << describe(op);
        }
    }
    // Both sets are built from the list, never from the document; otherwise the document would be
    // compared with itself. With nothing pending, `expected` takes in the whole list and `offered`
    // its version-0 entries.
    QSet<QString> expected;
    QSet<QString> offered;
    for (const SListedOperator &listed : kListed)
        if (!kPending.contains(QLatin1String(listed.kernel)))
        {
            expected.insert(QLatin1String(listed.kernel));
            if (listed.version == 0)
                offered.insert(QLatin1String(listed.kernel));
        }
    EXPECT_EQ(inDocument, expected);
    // Equal sets do not rule out duplicates: one operator entered twice leaves the set as it was
    // but raises the element count from 273 to 274.
    EXPECT_EQ(operators.size(), expected.size());

    // A pending kernel waits for its driver; once it has one, its entry is due.
    for (const QString &kernel : kPending)
    {
        const SKernelRecord *record = MP_FindKernel(kernel.toLatin1().constData());
        ASSERT_NE(record, nullptr) << kernel.toStdString();
        // This keeps the pending list honest from the other side: an entry may stay only while its
        // driver pointer is null, and the check fails as soon as the kernel is built. With an
        // empty list the loop does nothing.
        EXPECT_EQ(record->m_pfnDriver, nullptr) << kernel.toStdString() << " is built: add its entry";
    }

    const SOperatorXmlReading reading = ReadOperatorXml(document);
    // operatorsSeen counts the operators the reader came across, including those it does not
    // offer, so it must equal the document's full count and not the number of definitions.
    EXPECT_EQ(reading.operatorsSeen, operators.size());
    QSet<QString> read;
    QSet<uint32_t> ids;
    for (const SOperatorXmlDefinition &definition : reading.definitions)
    {
        read.insert(definition.record.strKernel);
        ids.insert(definition.record.uiID);
        // Holds because both tonemapping entries in the list are version 14, which is not offered.
        // Giving one of them version 0 would break this line.
        EXPECT_NE(definition.record.eType, eTYPE_TONEMAPPING) << definition.record.strKernel.toStdString();
    }
    EXPECT_EQ(read, offered);
    // `read` is a set and would hide an operator delivered twice; comparing the number of
    // definitions shows it.
    EXPECT_EQ(reading.definitions.size(), offered.size());
    // Two operators sharing an id leave fewer ids than names, for example 203 against 204.
    EXPECT_EQ(ids.size(), read.size()) << "operator ids collide";
}

// The radius sliders beyond the document's stated 36: these kernels'
// own descriptions mark their radius slider as one.
const char *const kRadiusBeyondStated[] = {"MP_calcPixelLightTuner", "MP_calcPixelSoftRelief"};

// Element counts over the whole document. Those the pending operators add to
// hold once the pending list is empty; the others hold now.
TEST(OperatorDefinitions, TheDocumentsCountsHold)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    // operator[] creates a missing tag with the count 0, so the increment below needs no
    // first-time case, and an unexpected tag is counted without being reported.
    QHash<QString, int> elements;
    int hiddenSliders = 0;
    int hiddenSplines = 0;
    int textures = 0;
    int radius = 0;
    int pano = 0;
    QSet<QString> radiusKernels;
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        // The comparison yields 0 or 1, so adding it counts the matches; the two hidden counters
        // below work the same way.
        pano += op.attribute("pano") == "1";
        for (QDomElement child = op.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            ++elements[child.tagName()];
            // Anything other than "1" counts as hidden, a missing attribute included.
            const bool hidden = child.attribute("visible") != "1";
            hiddenSliders += hidden && child.tagName() == "slider";
            hiddenSplines += hidden && child.tagName() == "spline";
            if (child.attribute("isradius") == "1")
            {
                ++radius;
                // The set remembers which kernels own a radius slider, because the total alone
                // cannot show that the two extra ones are among them.
                radiusKernels.insert(op.attribute("kernel"));
            }
            if (child.attribute("hastexture") == "1")
            {
                ++textures;
                EXPECT_EQ(child.attribute("name").toStdString(), "Typ") << describe(op);
                // Narrower than the check in the parameter test, which only asks for slots that
                // exist in the table: a texture choice must also stay within 4 to 979.
                EXPECT_GE(child.attribute("min").toInt(), 4) << describe(op);
                EXPECT_LE(child.attribute("max").toInt(), 979) << describe(op);
            }
        }
    }
    // The counts from here to the early return are checked even while operators are pending; the
    // ones after it are not.
    EXPECT_EQ(textures, 36);
    EXPECT_EQ(hiddenSplines, 2);
    // 36 + 2 = 38. A further radius slider must be accounted for by name in the array above, not
    // by raising the 36.
    EXPECT_EQ(radius, 36 + int(std::size(kRadiusBeyondStated)));
    for (const char *kernel : kRadiusBeyondStated)
        EXPECT_TRUE(radiusKernels.contains(QLatin1String(kernel))) << kernel;
    // The totals below include what pending operators would add, so they cannot be met until the
    // list is empty. It is empty now, so they are checked.
    if (!kPending.isEmpty())
        return;
    // A deliberate change to the document, such as one more slider, has to change the matching
    // total here in the same step.
    EXPECT_EQ(operators.size(), 273);
    EXPECT_EQ(elements.value("slider"), 883);
    // One combo for each operator, in line with the rule of exactly one in the parameter test.
    EXPECT_EQ(elements.value("combo"), 273);
    // Two fewer than the operators. As no operator may have more than one geometry element,
    // exactly two have none, and the row test below has a branch of its own for such definitions.
    EXPECT_EQ(elements.value("geometry"), 271);
    EXPECT_EQ(elements.value("spline"), 96);
    EXPECT_EQ(elements.value("position"), 52);
    EXPECT_EQ(elements.value("color"), 40);
    EXPECT_EQ(elements.value("line"), 11);
    EXPECT_EQ(hiddenSliders, 41);
    EXPECT_EQ(pano, 145);
}

// The kernel reads its geometry sets and its mask curve from fixed parameter
// rows, and the rows follow the kinds, not the document's order, so both must
// agree or the kernel reads a slider as a curve. A few kernels read a
// position or a colour from a fixed row as well.
TEST(OperatorDefinitions, ParameterRowsMatchTheRowsTheKernelReads)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        const SKernelRecord *record = MP_FindKernel(op.attribute("kernel").toLatin1().constData());
        ASSERT_NE(record, nullptr) << describe(op);
        // An element's position in this list is the index of the row it fills, and both slot
        // numbers of the registry record are compared with these positions.
        const QList<QDomElement> rows = parameterRows(op);
        // Element k fills row k, so more elements than MP_MAX_PARAMETER would have no row to go
        // to.
        EXPECT_LE(rows.size(), MP_MAX_PARAMETER) << describe(op);

        // -1 stands for no geometry control and is compared directly with the record's slot, so a
        // record without a geometry row must hold -1 as well.
        int geometryRow = -1;
        for (int k = 0; k < rows.size(); ++k)
            if (rows[k].tagName() == "geometry")
                geometryRow = k;
        if (geometryRow < 0 && record->m_iGeometrySlot >= 0)
        {
            // A definition without a geometry control (the gap fill): the
            // kernel's geometry row must lie after the definition's rows, so
            // it stays empty rather than holding another control's values.
            EXPECT_GE(record->m_iGeometrySlot, rows.size()) << describe(op) << " geometry row";
        }
        else
        {
            // Covers the remaining cases. With both present the rows must be equal; with both
            // absent, -1 meets -1. A geometry control that the kernel has no slot for fails too,
            // since its row is 0 or more.
            EXPECT_EQ(geometryRow, record->m_iGeometrySlot) << describe(op) << " geometry row";
        }

        // Checked in one direction only: a kernel that reads a curve must find a spline in that
        // row, but a spline in a definition whose record names no slot raises no complaint.
        if (record->m_iSplineSlot >= 0)
        {
            const int row = record->m_iSplineSlot;
            // Fatal, because the next line indexes the list with this row.
            ASSERT_LT(row, rows.size()) << describe(op);
            EXPECT_EQ(rows[row].tagName().toStdString(), "spline") << describe(op) << " curve row " << row;
        }
    }
}

TEST(OperatorDefinitions, PositionsAndColoursSitInTheRowsTheirKernelsRead)
{
    // The registry record has slots for geometry and the curve only, so these rows are written out
    // by hand. They count from 0 over all kinds together: "position" in row 5 means five other
    // parameters come before it. Adding a slider to one of these operators moves the later rows
    // and must be matched in the kernel as well as here.
    const struct
    {
        const char *kernel;
        int row;
        const char *tag;
    } kRows[] = {
        {"MP_calcPixelLensFlare", 5, "position"}, {"MP_calcPixelLensFlare", 6, "color"},
        {"MP_calcPixelLensGlow", 5, "position"},  {"MP_calcPixelLensGlow", 6, "color"},
        {"MP_calcPixelTiltColor", 2, "line"},     {"MP_calcPixelTiltColor", 3, "color"},
        {"MP_calcPixelTiltColor", 4, "combo"},    {"MP_calcPixelTiltColor", 5, "geometry"},
        {"MP_calcPixelMaskColor", 5, "color"},    {"MP_calcPixelMaskGradation", 4, "spline"},
        {"MP_calcPixelMaskGradient", 3, "line"},  {"MP_calcPixelMaskVignette", 3, "position"},
        {"MP_calcPixelMaskSky", 4, "position"},
    };
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (const auto &expected : kRows)
    {
        // Stays empty when no operator names the kernel, so the row check below fails with that
        // kernel's name instead of indexing into nothing.
        QList<QDomElement> rows;
        for (int i = 0; i < operators.size(); ++i)
            if (operators.at(i).toElement().attribute("kernel") == QLatin1String(expected.kernel))
                rows = parameterRows(operators.at(i).toElement());
        // A row number beyond the definition ends the test here, before the list is indexed.
        ASSERT_LT(expected.row, rows.size()) << expected.kernel;
        EXPECT_EQ(rows[expected.row].tagName().toStdString(), expected.tag) << expected.kernel << " row " << expected.row;
    }
}

namespace
{
// The finished entries of context `contextName` in a translation file.
QHash<QString, QString> translations(const char *file, const char *contextName = "PPOperators.xml")
{
    // The directory is a string literal joined with "/" at compile time. The translation sources
    // are read directly, so the result does not depend on compiled translations having been
    // brought up to date.
    QFile ts(QStringLiteral(VORNEL_TRANSLATIONS_DIR "/") + QLatin1String(file));
    // As in loadDefinitions, a failure cannot end the caller from here; it gets an empty map and
    // then reports each text it looks up as missing.
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file;
    QDomDocument document;
    EXPECT_TRUE(document.setContent(ts.readAll())) << file;
    QHash<QString, QString> entries;
    const QDomNodeList contexts = document.elementsByTagName("context");
    for (int i = 0; i < contexts.size(); ++i)
    {
        const QDomElement context = contexts.at(i).toElement();
        // The same source text may stand in several contexts with different translations, so
        // entries from other contexts must not be mixed in.
        if (context.firstChildElement("name").text() != QLatin1String(contextName))
            continue;
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message"))
        {
            const QDomElement translation = message.firstChildElement("translation");
            // Qt marks entries that are not in force with a type, such as "unfinished" or
            // "obsolete"; a finished one has none. Any type at all therefore excludes the entry,
            // and so does an empty translation. If a source text occurs twice, the later entry
            // replaces the earlier.
            if (translation.attribute("type").isEmpty() && !translation.text().isEmpty())
                entries.insert(message.firstChildElement("source").text(), translation.text());
        }
    }
    return entries;
}
} // namespace

// Every text of an offered operator reads in English, and every tooltip key
// (not itself a text) in German as well; a missing one shows the bare key.
TEST(OperatorDefinitions, OfferedTextsHaveTheirTranslations)
{
    const QHash<QString, QString> english = translations("translation_en_GB.ts");
    const QHash<QString, QString> german = translations("translation_de_DE.ts");
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        // Operators held back by their version may lack translations without failing; giving one a
        // version of 3 or less brings its texts under this test.
        if (!isOffered(op))
            continue;
        // Texts are shown as they stand in the document, whereas keys are only looked up.
        QStringList texts = {op.attribute("name")};
        // The operator's own tooltip key is not an attribute but is put together from its kernel,
        // for example "tooltip MP_calcPixelSepia". The keys of its parameters come from their
        // `tooltip` attributes.
        QStringList keys = {"tooltip " + op.attribute("kernel")};
        for (QDomElement child = op.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            // Many elements lack some of these attributes; each then adds an empty string, which
            // the check for blank text below skips.
            for (const char *attribute : {"name", "low", "high"})
                texts << child.attribute(attribute);
            keys << child.attribute("tooltip");
        }
        for (const QString &text : texts + keys)
        {
            // A blank text has nothing to translate. Only the check is trimmed: the lookup uses
            // the text unchanged, so stray spaces in the document must also stand in the
            // translation file.
            if (!text.trimmed().isEmpty())
            {
                EXPECT_TRUE(english.contains(text)) << describe(op) << ": no English for " << text.toStdString();
            }
        }
        // Only the keys are looked up, because a name without a German entry still shows its own
        // German text, while a key would appear as it is.
        for (const QString &key : keys)
            EXPECT_TRUE(german.contains(key)) << describe(op) << ": no German for " << key.toStdString();
    }
}

// The operator list is searched by name: in every language each offered
// operator shows a name of its own, or one of two operators cannot be found
// (two German names once became one French name). A name the file leaves
// open shows its German source, as the German file lies beneath every
// language.
TEST(OperatorDefinitions, OfferedOperatorNamesAreUniqueInEveryLanguage)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (const char *file : {"translation_de_DE.ts", "translation_en_GB.ts", "translation_fr_FR.ts"})
    {
        const QHash<QString, QString> shown = translations(file);
        // Made anew for each language, since names have to differ within one language and not
        // between them. It maps a shown name back to its source so that the message can name both
        // operators.
        QHash<QString, QString> sourceOfName;
        for (int i = 0; i < operators.size(); ++i)
        {
            const QDomElement op = operators.at(i).toElement();
            if (!isOffered(op))
                continue;
            const QString source = op.attribute("name");
            // The second argument is the fallback to the source text. Trimming and case folding
            // make the test stricter than plain equality: " Sepia" and "sepia" count as the same
            // name. The fallback also means that a translated name can clash with the German name
            // of an untranslated operator.
            const QString name = shown.value(source, source).trimmed().toCaseFolded();
            EXPECT_FALSE(sourceOfName.contains(name))
                << file << ": \"" << source.toStdString() << "\" and \"" << sourceOfName.value(name).toStdString()
                << "\" both show as \"" << name.toStdString() << "\"";
            // Done after a clash too, so a third operator with the same name is reported against
            // the second and not the first.
            sourceOfName.insert(name, source);
        }
    }
}
