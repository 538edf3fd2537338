// The built-in operator definitions: the document parses, every operator
// carries the attributes the dock's reader looks at, names a built kernel of
// the registry once, and its parameter elements hold readable values.
#include "engine/pipeline/KernelRegistry.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Textures.h"
#include "postprocessing/dock/OperatorXmlReader.h"

#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

const char *const kOperatorAttributes[] = {"visible", "version", "name", "kernel", "type",
                                           "precalcSmooth", "readBWpoint", "calcBW",
                                           "calcGradation", "pano"};
const char *const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};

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

// Operators the document lists but the dock does not offer: the reader takes
// only versions up to 3, so these keep the version the list gives them. Every
// other operator is offered and must be visible with version 0.
struct SHiddenOperator
{
    const char *kernel;
    int version;
};
const SHiddenOperator kNotOffered[] = {
    {"MP_calcPixelTMitercontrast", 14}, {"MP_calcPixelTMiterbrillance", 14},
    {"MP_calcPixelMaskArtifacts", 14},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 14}, {"MP_calcPixelGradientSharpen", 14},
    {"MP_calcPixelKernelSharpen", 14}, {"MP_calcPixelKernelRGBSharpen", 14},
    {"MP_calcPixelDeNoiseLumUHD", 14}, {"MP_calcPixelDeNoiseLumU2HD", 14},
    {"MP_calcPixelDeNoiseGapfill", 14}, {"MP_calcPixelDeNoiseRecover", 14},
    {"MP_calcPixelDeNoiseColor", 14}, {"MP_calcPixelDeNoiseFlatten", 14},
    {"MP_calcPixelGradientSoften", 14}, {"MP_calcPixelGradientHDSharpen", 14},
    {"MP_calcPixelHDSharpen", 14}, {"MP_calcPixelUHDLumSharpen", 14},
    {"MP_calcPixelU2HDLumSharpen", 14}, {"MP_calcPixelDeNoiseVariance", 14},
    {"MP_calcPixelDeNoiseHD", 14}, {"MP_calcPixelDeNoiseUHD", 14},
    {"MP_calcPixelDeNoiseU2HD", 14}, {"MP_calcPixelDeNoiseLumHD", 14},
    {"MP_calcPixelDeNoiseLumIterHD", 14},
    {"MP_calcPixelChromaticMove", 14},
    {"MP_calcPixelReduceVignette", 14}, {"MP_calcPixelLuminanceContrast", 14},
    {"MP_calcPixelFlattenLuminance", 14}, {"MP_calcPixelHighlightProtect", 14},
    {"MP_calcPixelSoftContour", 14}, {"MP_calcPixelAdjustLuminance", 14},
    {"MP_calcPixelStructureTone", 14}, {"MP_calcPixelStructureDust", 14},
    {"MP_calcPixelStructureLight", 14}, {"MP_calcPixelStructureDouble", 14},
    {"MP_calcPixelStructureProjection", 14}, {"MP_calcPixelStructureVignette", 14},
    {"MP_calcPixelStructureStone", 14},
    {"MP_calcPixelAutoRGBTransform", 14}, {"MP_calcPixelRGBTransform", 14},
    {"MP_calcPixelToneCalibrate", 14}, {"MP_calcPixelSigmoidColor", 14},
    {"MP_calcPixelBalanceChroma", 14}, {"MP_calcPixelStyleLowKey", 14},
    {"MP_calcPixelStyleHighKey", 14}, {"MP_calcPixelStyleCross", 14},
    {"MP_calcPixelStyleIndianSummer", 14}, {"MP_calcPixelStyleInfrared", 14},
    {"MP_calcPixelStyleLithPrint", 14}, {"MP_calcPixelStyleButtercream", 14},
    {"MP_calcPixelStyleHolga", 14}, {"MP_calcPixelStyleOrton", 14},
    {"MP_calcPixelStyleLomo", 14}, {"MP_calcPixelStyleDragan", 14},
    {"MP_calcPixelHWMotiv", 4}, {"MP_calcPixelFlags", 4}, {"MP_calcPixelMotiv", 4},
    {"MP_calcPixelBokehBlur", 14},
    {"MP_calcPixelThemeMosaik", 14}, {"MP_calcPixelFotoMosaik", 14},
    {"MP_calcPixelFlash", 14}, {"MP_calcPixelFire", 14}, {"MP_calcPixelSmoke", 14},
    {"MP_calcPixelStructureFilmframe", 14}, {"MP_calcPixelStars", 14},
    {"MP_calcPixelMoon", 14}, {"MP_calcPixelRegenbogen", 14},
    {"MP_calcPixelMandelbrot", 14}, {"MP_calcPixelPolarLight", 14},
};

const char *const kParameterTags[] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

bool isParameterTag(const QString &tag)
{
    for (const char *kind : kParameterTags)
        if (tag == kind)
            return true;
    return false;
}

// The parameter elements of an operator in document order: element k fills
// parameter row k of the kernel's MP_Params.
QList<QDomElement> parameterRows(const QDomElement &op)
{
    QList<QDomElement> rows;
    for (QDomElement child = op.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (isParameterTag(child.tagName()))
            rows.append(child);
    return rows;
}

bool isFlag(const QString &text) { return text == "0" || text == "1"; }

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

std::string describe(const QDomElement &op)
{
    return op.attribute("kernel").toStdString();
}

} // namespace

TEST(OperatorDefinitions, EveryOperatorNamesOneBuiltKernelWithAllAttributes)
{
    const QDomDocument document = loadDefinitions();
    ASSERT_EQ(document.documentElement().tagName(), "operators");
    const QDomNodeList operators = document.elementsByTagName("operator");
    QSet<QString> seen;
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        for (const char *attribute : kOperatorAttributes)
            EXPECT_TRUE(op.hasAttribute(attribute)) << describe(op) << " lacks " << attribute;
        EXPECT_TRUE(isFlag(op.attribute("visible"))) << describe(op);
        EXPECT_TRUE(isInteger(op.attribute("version"))) << describe(op);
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

        const SKernelRecord *record = MP_FindKernel(kernel.toLatin1().constData());
        ASSERT_NE(record, nullptr) << "not a registry kernel: " << describe(op);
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
        EXPECT_LE(op.elementsByTagName("geometry").size(), 1) << describe(op);

        for (const char *kind : kParameterTags)
        {
            const QDomNodeList elements = op.elementsByTagName(kind);
            for (int j = 0; j < elements.size(); ++j)
            {
                const QDomElement element = elements.at(j).toElement();
                EXPECT_TRUE(isFlag(element.attribute("visible"))) << describe(op) << " " << kind;
                EXPECT_TRUE(isInteger(element.attribute("version"))) << describe(op) << " " << kind;
                EXPECT_TRUE(element.hasAttribute("tooltip")) << describe(op) << " " << kind;
            }
        }

        const QDomNodeList sliders = op.elementsByTagName("slider");
        for (int j = 0; j < sliders.size(); ++j)
        {
            const QDomElement slider = sliders.at(j).toElement();
            const std::string where = describe(op) + " slider " + slider.attribute("name").toStdString();
            ASSERT_TRUE(isInteger(slider.attribute("min")) && isInteger(slider.attribute("max"))) << where;
            EXPECT_LE(slider.attribute("min").toInt(), slider.attribute("max").toInt()) << where;
            ASSERT_TRUE(isFloat(slider.attribute("default"))) << where;
            const double fraction = slider.attribute("default").toDouble();
            EXPECT_TRUE(fraction >= 0.0 && fraction <= 1.0) << where;
            // Read as flags: anything but "0" or "1" would silently become false.
            for (const char *flag : {"isradius", "hastexture"})
                EXPECT_TRUE(!slider.hasAttribute(flag) || isFlag(slider.attribute(flag))) << where << " " << flag;
            // A texture choice marks its slots min..max as required; a slot
            // outside the table is never loaded.
            if (slider.attribute("hastexture") == "1")
            {
                EXPECT_TRUE(slider.attribute("min").toInt() >= 0 &&
                            slider.attribute("max").toInt() < MP_TEXTURE_SLOTS) << where;
            }
        }
        const QDomNodeList splines = op.elementsByTagName("spline");
        for (int j = 0; j < splines.size(); ++j)
        {
            // 0 picks the gradation presets, 1 the effect curves.
            const QString category = splines.at(j).toElement().attribute("category");
            EXPECT_TRUE(category == "0" || category == "1") << describe(op) << " spline category";
        }
        for (const char *kind : {"line", "position", "color"})
        {
            const QDomNodeList elements = op.elementsByTagName(kind);
            for (int j = 0; j < elements.size(); ++j)
            {
                const QDomNamedNodeMap attributes = elements.at(j).attributes();
                for (const char *coordinate : {"x1", "y1", "x2", "y2", "x", "y", "r", "g", "b"})
                {
                    const QDomNode value = attributes.namedItem(coordinate);
                    if (value.isNull())
                        continue;
                    const double v = value.nodeValue().toDouble();
                    EXPECT_TRUE(isFloat(value.nodeValue()) && v >= 0.0 && v <= 1.0)
                        << describe(op) << " " << kind << " " << coordinate;
                }
            }
        }
    }
}

// What the dock's reader makes of the file: every offered operator, once,
// with its own id, none refused for its parameters and none a tone mapper.
TEST(OperatorDefinitions, TheReaderOffersExactlyTheOfferedOperators)
{
    const QDomDocument document = loadDefinitions();
    const SOperatorXmlReading reading = ReadOperatorXml(document);
    EXPECT_EQ(reading.operatorsSeen, document.elementsByTagName("operator").size());

    QStringList expected;
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QString kernel = operators.at(i).toElement().attribute("kernel");
        bool offered = true;
        for (const SHiddenOperator &hidden : kNotOffered)
            offered = offered && kernel != QLatin1String(hidden.kernel);
        if (offered)
            expected << kernel;
    }
    QStringList read;
    QSet<uint32_t> ids;
    for (const SOperatorXmlDefinition &definition : reading.definitions)
    {
        read << definition.record.strKernel;
        ids.insert(definition.record.uiID);
        EXPECT_NE(definition.record.eType, eTYPE_TONEMAPPING) << definition.record.strKernel.toStdString();
    }
    EXPECT_EQ(read, expected);
    EXPECT_EQ(ids.size(), read.size()) << "operator ids collide";
}

TEST(OperatorDefinitions, OfferedOperatorsAreShownAndTheOthersKeepTheirVersion)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        int hiddenVersion = 0;
        for (const SHiddenOperator &hidden : kNotOffered)
            if (op.attribute("kernel") == hidden.kernel)
                hiddenVersion = hidden.version;
        if (hiddenVersion != 0)
        {
            EXPECT_EQ(op.attribute("version").toInt(), hiddenVersion) << describe(op);
            continue;
        }
        EXPECT_EQ(op.attribute("visible").toStdString(), "1") << describe(op);
        EXPECT_EQ(op.attribute("version").toStdString(), "0") << describe(op);
    }
}

// The kernel reads its geometry sets and its mask curve from fixed parameter
// rows; the definition fills row k from its k-th parameter element, so both
// must agree or the kernel reads a slider as a curve.
TEST(OperatorDefinitions, ParameterRowsMatchTheRowsTheKernelReads)
{
    const QDomDocument document = loadDefinitions();
    const QDomNodeList operators = document.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        const SKernelRecord *record = MP_FindKernel(op.attribute("kernel").toLatin1().constData());
        ASSERT_NE(record, nullptr) << describe(op);
        const QList<QDomElement> rows = parameterRows(op);
        EXPECT_LE(rows.size(), MP_MAX_PARAMETER) << describe(op);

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
            EXPECT_EQ(geometryRow, record->m_iGeometrySlot) << describe(op) << " geometry row";
        }

        if (record->m_iSplineSlot >= 0)
        {
            const int row = record->m_iSplineSlot;
            ASSERT_LT(row, rows.size()) << describe(op);
            EXPECT_EQ(rows[row].tagName().toStdString(), "spline") << describe(op) << " curve row " << row;
        }
    }
}
