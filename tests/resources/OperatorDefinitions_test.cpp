// The built-in operator definitions: the document parses, every operator
// carries the attributes the dock's reader looks at, names a built kernel of
// the registry once, and its parameter elements hold readable values.
#include "engine/pipeline/KernelRegistry.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QString>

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

        for (const char *kind : {"combo", "geometry", "slider", "line", "position", "spline", "color"})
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
