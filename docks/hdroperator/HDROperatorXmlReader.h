// Reads the HDR merge operator definitions (":/operators/HDROperators.xml")
// into a plain model: every "operator" element below the root in document
// order, each with every "parameter" element below it in document order.
// Attributes are kept as the dock reads them: texts as written, whole
// numbers as decimal integers (anything else reads 0), the default as a
// float with a point. Attribute defaults that a document type declaration
// states are not applied: a missing attribute reads as empty text.
#pragma once

#include <QString>

#include <vector>

class QIODevice;

struct SHDRParameterDefinition
{
    QString visible;
    int order = 0;
    QString type;
    QString style;
    QString tooltip;
    QString name;
    QString low;
    QString high;
    QString unit;
    int minimum = 0;
    int maximum = 0;
    // Fraction 0..1 of minimum..maximum.
    float defaultFraction = 0.0f;
    int grating = 0;
};

struct SHDROperatorDefinition
{
    QString visible;
    int version = 0;
    QString name;
    QString kernel;
    int whiteOpacity = 0;
    // Index k is the kernel's parameter slot k, whether shown or not.
    std::vector<SHDRParameterDefinition> parameters;
};

struct SHDROperatorDocument
{
    std::vector<SHDROperatorDefinition> operators;
    // "ERROR in HDROperators.xml: <message> at line <l> column <c>" when the
    // document did not parse, else empty. A document that fails to parse
    // gives no operator, also none read before the fault.
    QString errorLine;
    // Refused operators, one line each: more parameters than the kernel has
    // slots (the others load).
    std::vector<QString> refusedLines;
};

inline const char *const kHDROperatorsResource = ":/operators/HDROperators.xml";

class HDROperatorXmlReader
{
public:
    // Reads an open device to its end.
    static SHDROperatorDocument Read(QIODevice &device);
    // Opens `path` read-only and reads it; a file that does not open gives an
    // empty model without an error line.
    static SHDROperatorDocument ReadFile(const QString &path);
};

// An operator gets a list row, a page and a slider row only when "visible"
// is exactly "1" and "version" at most 300.
bool IsHDROperatorListed(const SHDROperatorDefinition &definition);
// The slots of the parameters that get a place on the operator's page, in
// the order they stand there: ascending "order" (0 .. n - 1 for n
// parameters), equal orders in document order; only "visible" exactly "1".
// Whether a slot gets a slider is the "type"'s decision.
std::vector<int> HDRParameterSlotsInPageOrder(const SHDROperatorDefinition &definition);
