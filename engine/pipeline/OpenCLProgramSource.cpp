// Switch lines of the OpenCL program. The kernels named by a CL_DISABLE_ line
// are removed from the build: their processor versions are the reference and
// their device twins are not kept in step with them.
#include "engine/pipeline/OpenCLProgramSource.h"

// Builds the list of switch names once and turns it into #define lines stacked above the kernel
// text, so adding or removing a name here changes what the next program build contains.
const QStringList &MP_OpenCLSwitchNames()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const QStringList names = [] {
        QStringList list = {
            "FEATURE_FILTERLIST_LAYEREFFECT",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT3",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT4",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
            "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
            "FEATURE_FILTERLIST_GEOMETRY",
        };
        const char *const disabled[] = {
            "TMfattal",          "TMmeanlog",       "TMmeanexp",        "TMsigmoid",      "TMmeandiff",
            "TMmeanlin",         "TMgradlum",       "TMconstgradlum",   "TMlummeangrad",  "TMintense",
            "RadialBlur",        "DirSharpen",      "DirBlur",          "Rotate",         "AddReflector",
            "WaxPaint",          "LightTuner",      "TiltShift",        "Focus",          "UHDLumSharpen",
            "U2HDLumSharpen",    "HDSharpen",       "Sharpen",          "ImageBloom",     "ColorSmooth",
            "DeNoiseFlatten",    "DeNoiseColor",    "ColorContrast",    "LocalContour",   "BalanceChroma",
            "LocalContrast",     "VeilingGlare",    "ColorPencilPaint", "ColorIntensity", "LocalWhitebalance",
            "DeNoiseVariance",   "DeNoiseLumIterHD", "DeNoiseMedian",   "DeNoiseLumUHD",  "DeNoiseLumU2HD",
            "DeNoiseHD",         "DeNoiseUHD",      "DeNoiseU2HD",      "Oilpaint",       "ArtworkEnhance",
            "ColorEnhance",      "Enhance",         "Mandelbrot",
        };
        // "TMfattal" becomes "CL_DISABLE_PixelTMfattal"; a misspelt entry raises no error, it
        // merely defines a macro that nothing tests.
        for (const char *name : disabled)
            list.append(QStringLiteral("CL_DISABLE_Pixel") + QLatin1String(name));
        return list;
    }();
    return names;
}

QByteArray MP_BuildOpenCLProgramSource(const QString &programText)
{
    QString source = programText;
    for (const QString &name : MP_OpenCLSwitchNames())
        source.prepend(QStringLiteral("#define ") + name + QStringLiteral(" \r\n"));
    return source.toUtf8();
}
