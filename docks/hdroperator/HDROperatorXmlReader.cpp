/*
 * Turns the HDR operator XML into definitions in one forward pass, then answers which operators
 * are listed and in what order their parameters appear. Read keeps a stack of the operator
 * elements that are still open and appends each parameter to the operators on it. Only after the
 * whole document has parsed are operators with too many parameters taken out, so a parse error
 * leaves neither operators nor refusal lines. ReadFile is Read on a file, and the last two
 * functions work on a finished definition without touching the XML.
 */
#include "docks/hdroperator/HDROperatorXmlReader.h"

#include "model/HDRInputState.h"

#include <QFile>
#include <QXmlStreamReader>

namespace
{
// Inclusive: version 300 is listed, 301 is not.
constexpr int kHighestListedVersion = 300;

// The attribute as written in the element; a default filled in from the
// document type declaration counts as missing.
QString Attribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    for (const QXmlStreamAttribute &attribute : attributes)
    {
        // Qualified names include a namespace prefix, so a prefixed attribute does not match the
        // plain name.
        if (attribute.qualifiedName() == name && !attribute.isDefault())
            return attribute.value().toString();
    }
    return QString();
}

int WholeNumber(const QString &text)
{
    bool ok = false;
    // Base 10 keeps "0x10" from being read as 16; it gives 0, as do empty text, "2.5" and numbers
    // beyond the int range.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

float Fraction(const QString &text)
{
    bool ok = false;
    // QString::toFloat reads by the C locale whatever the user's language is: "0.5" gives 0.5 and
    // "0,5" gives 0. A value outside 0..1 passes unchanged.
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

SHDROperatorDefinition ReadOperator(const QXmlStreamAttributes &attributes)
{
    SHDROperatorDefinition definition;
    definition.visible = Attribute(attributes, QLatin1String("visible"));
    definition.version = WholeNumber(Attribute(attributes, QLatin1String("version")));
    definition.name = Attribute(attributes, QLatin1String("name"));
    definition.kernel = Attribute(attributes, QLatin1String("kernel"));
    definition.whiteOpacity = WholeNumber(Attribute(attributes, QLatin1String("whiteopacity")));
    return definition;
}

SHDRParameterDefinition ReadParameter(const QXmlStreamAttributes &attributes)
{
    SHDRParameterDefinition parameter;
    parameter.visible = Attribute(attributes, QLatin1String("visible"));
    parameter.order = WholeNumber(Attribute(attributes, QLatin1String("order")));
    parameter.type = Attribute(attributes, QLatin1String("type"));
    parameter.style = Attribute(attributes, QLatin1String("style"));
    parameter.tooltip = Attribute(attributes, QLatin1String("tooltip"));
    parameter.name = Attribute(attributes, QLatin1String("name"));
    parameter.low = Attribute(attributes, QLatin1String("low"));
    parameter.high = Attribute(attributes, QLatin1String("high"));
    parameter.unit = Attribute(attributes, QLatin1String("unit"));
    parameter.minimum = WholeNumber(Attribute(attributes, QLatin1String("min")));
    parameter.maximum = WholeNumber(Attribute(attributes, QLatin1String("max")));
    parameter.defaultFraction = Fraction(Attribute(attributes, QLatin1String("default")));
    parameter.grating = WholeNumber(Attribute(attributes, QLatin1String("grating")));
    return parameter;
}

// The kernel has kHDRParameterSets slots: an operator with more parameters
// would feed slots that do not exist, so it is left out as a whole.
void RefuseOversizedOperators(SHDROperatorDocument &document)
{
    std::vector<SHDROperatorDefinition> kept;
    for (SHDROperatorDefinition &definition : document.operators)
    {
        // Exactly kHDRParameterSets parameters still fit.
        if (definition.parameters.size() <= static_cast<size_t>(kHDRParameterSets))
        {
            kept.push_back(std::move(definition));
            continue;
        }
        document.refusedLines.push_back(
            QStringLiteral("HDROperators.xml: operator \"%1\" (%2) has %3 parameters, at most %4 are possible; "
                           "it is not loaded")
                .arg(definition.name, definition.kernel)
                .arg(definition.parameters.size())
                .arg(kHDRParameterSets));
    }
    // This shifts positions in the vector, so it may only run once Read no longer needs the
    // indices in its open stack.
    document.operators = std::move(kept);
}
} // namespace

SHDROperatorDocument HDROperatorXmlReader::Read(QIODevice &device)
{
    SHDROperatorDocument document;
    QXmlStreamReader xml(&device);
    // Operators whose element is open, with the depth of their element: a
    // parameter belongs to every operator it stands below, as a search by
    // tag name below each operator finds it.
    struct SOpen
    {
        // An index, not a pointer, because push_back on the operators may move them in memory.
        size_t index;
        int depth;
    };
    std::vector<SOpen> open;
    int depth = 0;
    // atEnd is also true after a parse error, so malformed input ends the loop.
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
        {
            ++depth;
            // Depth 1 is the root element: only elements below it count.
            if (depth > 1 && xml.qualifiedName() == QLatin1String("operator"))
            {
                document.operators.push_back(ReadOperator(xml.attributes()));
                open.push_back({document.operators.size() - 1, depth});
            }
            else if (xml.qualifiedName() == QLatin1String("parameter") && !open.empty())
            {
                const SHDRParameterDefinition parameter = ReadParameter(xml.attributes());
                for (const SOpen &owner : open)
                    document.operators[owner.index].parameters.push_back(parameter);
            }
        }
        else if (token == QXmlStreamReader::EndElement)
        {
            // Compared before the depth is lowered: with the root at 1 and an operator at 2, the
            // end of a parameter at 3 pops nothing and the end at 2 pops that operator.
            if (!open.empty() && open.back().depth == depth)
                open.pop_back();
            --depth;
        }
    }
    if (xml.hasError())
    {
        document.operators.clear();
        document.errorLine = QStringLiteral("ERROR in HDROperators.xml: ") +
                             QString::fromLatin1(xml.errorString().toLatin1()) + QStringLiteral(" at line ") +
                             QString::number(xml.lineNumber()) + QStringLiteral(" column ") +
                             QString::number(xml.columnNumber());
        return document;
    }
    RefuseOversizedOperators(document);
    return document;
}

SHDROperatorDocument HDROperatorXmlReader::ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SHDROperatorDocument();
    SHDROperatorDocument document = Read(file);
    file.close();
    return document;
}

bool IsHDROperatorListed(const SHDROperatorDefinition &definition)
{
    // The text is compared exactly, so "true" is not listed; a missing version reads 0 and passes
    // the limit.
    return definition.visible == QLatin1String("1") && definition.version <= kHighestListedVersion;
}

// Makes one pass per order value, which keeps equal orders in slot order. Orders 2, 0, 0 in slots
// 0, 1, 2 give the slots 1, 2, 0. A visible parameter whose order is negative or not below n gets
// no place.
std::vector<int> HDRParameterSlotsInPageOrder(const SHDROperatorDefinition &definition)
{
    const int n = static_cast<int>(definition.parameters.size());
    std::vector<int> pageSlots;
    for (int order = 0; order < n; ++order)
    {
        for (int k = 0; k < n; ++k)
        {
            const SHDRParameterDefinition &parameter = definition.parameters[k];
            if (parameter.visible == QLatin1String("1") && parameter.order == order)
                pageSlots.push_back(k);
        }
    }
    return pageSlots;
}
