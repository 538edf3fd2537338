/*
 * Turns the parsed operator XML into definitions: a header record for each operator and a list of
 * its parameters. ReadOperatorXml() goes through the operator elements, drops those that are
 * hidden or too new, and has ReadParameter() read the parameter elements kind by kind. The small
 * helpers decide what a missing or unreadable attribute means, so incomplete XML yields default
 * values and not an error. Only an operator with too many parameters is left out with a message;
 * an unknown type is reported and replaced.
 */
#include "postprocessing/dock/OperatorXmlReader.h"

#include "engine/runtime/core/MP_Params.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <cstdio>
#include <iterator>

namespace
{
// The position of a word is its category number, so "geometry" gives 2. The order must match the
// colour table, which is indexed by the same categories.
const char *const kReaderTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure",
                                  "color",       "smooth",  "artwork",  "mask"};
// The position of "mask" in the table above; it has to follow if the words are reordered.
constexpr int kUnknownTypeCategory = 7;

// The tag of each kind, in page order.
const char *const kKindTags[kOperatorXmlKinds] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

// Definitions and elements newer than this reader are treated as hidden.
constexpr int kNewestVersion = 3;

// Only the exact text "1" counts: "true" or a missing attribute gives false.
bool Flag(const QDomElement &element, const char *name)
{
    return element.attribute(QLatin1String(name)) == QLatin1String("1");
}

int Integer(const QDomElement &element, const char *name)
{
    // 0 for a missing or unreadable text.
    return element.attribute(QLatin1String(name)).toInt();
}

// The text needs a decimal point whatever the system language: "0.5" is read, "0,5" gives 0.
float Float(const QDomElement &element, const char *name)
{
    return element.attribute(QLatin1String(name)).toFloat();
}

// The attribute's text is itself the translation key, so a text without a translation comes back
// as written in the XML.
QString TranslatedAttribute(const QDomElement &element, const char *name)
{
    const QString text = element.attribute(QLatin1String(name));
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("PPOperators.xml", source.constData());
}

// A missing "visible" hides the element, while a missing "version" reads as 0 and passes. Version
// 3 is still shown, version 4 is not.
bool Shown(const QDomElement &element)
{
    return Flag(element, "visible") && Integer(element, "version") <= kNewestVersion;
}

// The comparison is exact, including case. The -1 for an unknown word is replaced by the caller
// and does not reach the record.
int CategoryOfWord(const QString &word)
{
    for (int type = 0; type < static_cast<int>(std::size(kReaderTypeWords)); ++type)
    {
        if (word == QLatin1String(kReaderTypeWords[type]))
            return type;
    }
    return -1;
}

// Reads the attributes shared by all kinds, then those of the given kind; fields of other kinds
// keep their initial values. A hidden parameter is read in full as well and only marked as not
// shown.
SOperatorXmlParameter ReadParameter(EOperatorXmlKind kind, const QDomElement &element)
{
    SOperatorXmlParameter parameter;
    parameter.kind = kind;
    parameter.shown = Shown(element);
    parameter.tooltip = TranslatedAttribute(element, "tooltip");
    parameter.name = TranslatedAttribute(element, "name");
    switch (kind)
    {
    case EOperatorXmlKind::eCOMBO:
    case EOperatorXmlKind::eGEOMETRY:
        break;
    case EOperatorXmlKind::eSLIDER:
        parameter.low = TranslatedAttribute(element, "low");
        parameter.high = TranslatedAttribute(element, "high");
        parameter.style = TranslatedAttribute(element, "style");
        // Taken as written, unlike the texts above, which are translated.
        parameter.unit = element.attribute(QStringLiteral("unit"));
        parameter.minimum = Integer(element, "min");
        parameter.maximum = Integer(element, "max");
        parameter.grating = Integer(element, "grating");
        parameter.defaultFraction = Float(element, "default");
        parameter.isRadius = Flag(element, "isradius");
        parameter.hasTexture = Flag(element, "hastexture");
        break;
    case EOperatorXmlKind::eLINE:
        parameter.values[0] = Float(element, "x1");
        parameter.values[1] = Float(element, "y1");
        parameter.values[2] = Float(element, "x2");
        parameter.values[3] = Float(element, "y2");
        break;
    case EOperatorXmlKind::ePOSITION:
        // Unsigned conversion turns a negative text into 0, so "-1" does not arrive as -1.
        parameter.positionType = static_cast<int>(element.attribute(QStringLiteral("type")).toUInt());
        parameter.values[0] = Float(element, "x");
        parameter.values[1] = Float(element, "y");
        break;
    case EOperatorXmlKind::eSPLINE:
        parameter.curveCategory = static_cast<int>(element.attribute(QStringLiteral("category")).toUInt());
        parameter.curvePreset = static_cast<int>(element.attribute(QStringLiteral("default")).toUInt());
        parameter.curveColor = static_cast<int>(element.attribute(QStringLiteral("color")).toUInt());
        break;
    case EOperatorXmlKind::eCOLOR:
        parameter.values[0] = Float(element, "r");
        parameter.values[1] = Float(element, "g");
        parameter.values[2] = Float(element, "b");
        break;
    }
    return parameter;
}
} // namespace

SOperatorXmlReading ReadOperatorXml(const QDomDocument &document)
{
    SOperatorXmlReading reading;
    // Every "operator" element anywhere below the root is a definition.
    const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
    // Counts every operator element, including those skipped below, so it can exceed the number of
    // definitions.
    reading.operatorsSeen = operators.size();
    for (int i = 0; i < operators.size(); ++i)
    {
        const QDomElement element = operators.at(i).toElement();
        if (!Shown(element))
            continue;

        SOperatorXmlDefinition definition;
        SPPOperator &record = definition.record;
        record.strKernel = element.attribute(QStringLiteral("kernel"));
        // The id is made from the kernel name alone, so a new order in the XML or another language
        // does not change it.
        record.uiID = PP_OperatorId(record.strKernel);
        record.strName = TranslatedAttribute(element, "name");
        definition.typeWord = element.attribute(QStringLiteral("type"));
        record.eType = CategoryOfWord(definition.typeWord);
        if (record.eType < 0)
        {
            std::printf("PPOperators: operator %s has the unknown type \"%s\", taken as mask\n",
                        qPrintable(record.strKernel), qPrintable(definition.typeWord));
            // Only the category is replaced; typeWord keeps the word from the XML.
            record.eType = kUnknownTypeCategory;
        }
        record.bActive = true;
        record.iprecalcSmooth = Integer(element, "precalcSmooth");
        record.bReadBWPoint = Flag(element, "readBWpoint");
        record.bCalcBW = Flag(element, "calcBW");
        record.bCalcGradation = Flag(element, "calcGradation");
        record.bPano = Flag(element, "pano");

        // Parameters are ordered by kind first and by their place in the document second: a slider
        // written before a combo still comes after it.
        for (int kind = 0; kind < kOperatorXmlKinds; ++kind)
        {
            const QDomNodeList elements = element.elementsByTagName(QLatin1String(kKindTags[kind]));
            for (int k = 0; k < elements.size(); ++k)
                definition.parameters.append(
                    ReadParameter(static_cast<EOperatorXmlKind>(kind), elements.at(k).toElement()));
        }
        // Each parameter, hidden ones too, fills one parameter row of the
        // kernel: an operator needing more rows than there are cannot run.
        if (definition.parameters.size() > MP_MAX_PARAMETER)
        {
            std::printf("PPOperators: operator %s has %d parameters, at most %d are possible; left out\n",
                        qPrintable(record.strKernel), static_cast<int>(definition.parameters.size()),
                        MP_MAX_PARAMETER);
            // Skips the append below, so the operator is missing from the definitions but stays in
            // operatorsSeen.
            continue;
        }
        reading.definitions.append(definition);
    }
    // Brings the messages out at once even when the output is buffered, as it is when redirected
    // to a file.
    std::fflush(stdout);
    return reading;
}
