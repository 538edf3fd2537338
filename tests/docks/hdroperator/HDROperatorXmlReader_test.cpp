// The operator definitions reader and its two selection rules: which
// operators get a row, and where each parameter's slider stands on the page
// (by "order") while it keeps feeding the slot of its document position.
#include "docks/hdroperator/HDROperatorXmlReader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

namespace HDROperatorXmlReader_test
{
namespace
{
// Parses XML text through the same device-based reader the program uses, with no file on disk. The
// result is returned by value, so nothing in it depends on the local buffer once the function
// ends.
SHDROperatorDocument ReadText(const QByteArray &xml)
{
    // QBuffer takes a pointer to a modifiable QByteArray and does not own it, so the const
    // argument is copied first. The copy is declared before the buffer and therefore outlives it.
    QByteArray data = xml;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return HDROperatorXmlReader::Read(buffer);
}

// The visible text goes in verbatim, so a test can pass "1 " to probe the exact comparison, and
// order is an int, so negative places can be tried. Text in extra lands after the fixed attributes
// and must not repeat one of them, since XML forbids duplicate attributes in an element.
QByteArray Parameter(const char *visible, int order, const char *extra = "")
{
    return QByteArray("<parameter visible=\"") + visible + "\" order=\"" + QByteArray::number(order) +
           "\" type=\"slider\" name=\"p\" min=\"0\" max=\"100\" default=\"0.5\" grating=\"0\" " + extra + "/>";
}

// Without a second argument the operator gets one visible parameter of order 0, which keeps tests
// that only look at operator attributes short.
QByteArray Operator(const char *attributes, const QByteArray &parameters = Parameter("1", 0))
{
    return QByteArray("<operator ") + attributes + ">" + parameters + "</operator>";
}

QByteArray Document(const QByteArray &operators) { return "<operators>" + operators + "</operators>"; }
} // namespace

TEST(HDROperatorXmlReader, OperatorIsListedOnlyWhenVisibleIsExactlyOneAndVersionAtMost300)
{
    struct SCase
    {
        const char *attributes;
        bool listed;
        const char *why;
    } cases[] = {
        {"visible=\"1\" version=\"300\"", true, "300 is the highest listed version"},
        {"visible=\"1\" version=\"301\"", false, "a newer operator than the program knows"},
        {"visible=\"1\" version=\"abc\"", true, "not a whole number reads 0"},
        {"visible=\"1\" version=\"0.0\"", true, "a fraction is not a whole number: 0"},
        {"visible=\"1 \" version=\"0\"", false, "the text must be exactly 1"},
        {"visible=\"true\" version=\"0\"", false, "only 1 counts"},
        {"version=\"0\"", false, "a missing attribute reads empty"},
    };
    for (const SCase &c : cases)
    {
        const SHDROperatorDocument document = ReadText(Document(Operator(c.attributes)));
        // A hidden operator is still part of the document: reading keeps it, and
        // IsHDROperatorListed decides afterwards. The count must hold before operators[0] is
        // touched, and a failed ASSERT leaves the whole test, not just this case.
        ASSERT_EQ(document.operators.size(), 1u) << c.why;
        EXPECT_EQ(IsHDROperatorListed(document.operators[0]), c.listed) << c.why;
    }
}

TEST(HDROperatorXmlReader, AttributesReadAsTextWholeNumbersAndPointFraction)
{
    const SHDROperatorDocument document = ReadText(Document(Operator(
        "visible=\"1\" version=\"7\" name=\"Entropie\" kernel=\"MP_calcPixelX\" whiteopacity=\"255\"",
        "<parameter visible=\"1\" order=\"2\" type=\"slider\" style=\" \" tooltip=\"tip\" name=\"Nacht-Tag\" "
        "low=\"Nacht\" high=\"Tag\" unit=\"min\" min=\"-360\" max=\"360\" default=\"0.50\" grating=\"0.0\"/>")));
    ASSERT_EQ(document.operators.size(), 1u);
    const SHDROperatorDefinition &op = document.operators[0];
    EXPECT_EQ(op.version, 7);
    EXPECT_EQ(op.kernel, "MP_calcPixelX");
    EXPECT_EQ(op.whiteOpacity, 255);
    ASSERT_EQ(op.parameters.size(), 1u);
    const SHDRParameterDefinition &p = op.parameters[0];
    EXPECT_EQ(p.order, 2);
    // A lone blank must survive reading, so style text is not trimmed.
    EXPECT_EQ(p.style, " ");
    EXPECT_EQ(p.unit, "min");
    EXPECT_EQ(p.minimum, -360);
    EXPECT_EQ(p.maximum, 360);
    // The 0.50 comes back as written and is not scaled into the -360 to 360 range of the
    // parameter.
    EXPECT_FLOAT_EQ(p.defaultFraction, 0.5f);
    EXPECT_EQ(p.grating, 0) << "\"0.0\" is not a whole number";
}

TEST(HDROperatorXmlReader, DocumentTypeDefaultsAreNotApplied)
{
    // The declaration documents the format; an operator without "visible"
    // must stay hidden even though the declaration's default is "1".
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE operators [\n"
                           "<!ELEMENT operators (operator+)>\n"
                           "<!ELEMENT operator (parameter+)>\n"
                           "<!ATTLIST operator visible (0|1) \"1\" version CDATA #REQUIRED>\n"
                           "<!ELEMENT parameter EMPTY>\n"
                           "<!ATTLIST parameter visible (0|1) \"1\" type (slider) \"slider\" order CDATA #REQUIRED>\n"
                           "]>\n"
                           "<operators><operator version=\"0\"><parameter order=\"0\"/></operator></operators>";
    const SHDROperatorDocument document = ReadText(xml);
    ASSERT_EQ(document.operators.size(), 1u);
    EXPECT_TRUE(document.errorLine.isEmpty()) << document.errorLine.toStdString();
    // If the declaration's defaults were applied, this would read "1" and the operator would
    // become eligible for listing. The parameter checks below guard the same rule, where the
    // defaults would be "1" and "slider".
    EXPECT_EQ(document.operators[0].visible, "");
    ASSERT_EQ(document.operators[0].parameters.size(), 1u);
    EXPECT_EQ(document.operators[0].parameters[0].visible, "");
    EXPECT_EQ(document.operators[0].parameters[0].type, "");
}

TEST(HDROperatorXmlReader, PageOrderFollowsOrderAndSlotsFollowTheDocument)
{
    struct SCase
    {
        QByteArray parameters;
        // The index is the place on the page and the value is the parameter's document position.
        // Orders 1, 2, 3, 0 sit at positions 0 to 3; sorted by order, the positions read 3, 0, 1,
        // 2.
        std::vector<int> slotsInPageOrder;
        const char *why;
    } cases[] = {
        {Parameter("1", 1) + Parameter("1", 2) + Parameter("1", 3) + Parameter("1", 0), {3, 0, 1, 2},
         "the fourth element with order 0 stands first and feeds slot 3"},
        {Parameter("1", 0) + Parameter("1", 0) + Parameter("1", 1), {0, 1, 2}, "equal orders keep document order"},
        {Parameter("1", 0) + Parameter("1 ", 1) + Parameter("0", 2) + Parameter("1", 3), {0, 3},
         "hidden parameters have no place, and the others keep their slots"},
        {Parameter("1", -1) + Parameter("1", 3) + Parameter("1", 1), {2},
         "an order below 0 or not below the count never gets a place"},
    };
    for (const SCase &c : cases)
    {
        const SHDROperatorDocument document = ReadText(Document(Operator("visible=\"1\"", c.parameters)));
        ASSERT_EQ(document.operators.size(), 1u) << c.why;
        // The upper bound for order counts hidden parameters too. In the third case only two of
        // four are visible, yet order 3 still gets a place because 3 is below 4. In the last case
        // the count is 3, so orders -1 and 3 drop out and only position 2 remains.
        EXPECT_EQ(HDRParameterSlotsInPageOrder(document.operators[0]), c.slotsInPageOrder) << c.why;
    }
}

TEST(HDROperatorXmlReader, OperatorsAndParametersAreFoundAtAnyDepthBelowTheRoot)
{
    // A search by tag name: a wrapper element does not hide an operator, and
    // a parameter below a nested element still belongs to its operator.
    const SHDROperatorDocument document = ReadText(
        "<operators><group>" + Operator("name=\"a\"", "<box>" + Parameter("1", 0) + "</box>") +
        "</group>" + Operator("name=\"b\"", Parameter("1", 0) + Parameter("1", 1)) + "</operators>");
    // The first operator sits inside a group element and the second directly below the root, and
    // they must come back in document order.
    ASSERT_EQ(document.operators.size(), 2u);
    EXPECT_EQ(document.operators[0].name, "a");
    EXPECT_EQ(document.operators[0].parameters.size(), 1u);
    EXPECT_EQ(document.operators[1].parameters.size(), 2u);
}

TEST(HDROperatorXmlReader, DocumentThatDoesNotParseGivesNoOperatorAndTheParsersLine)
{
    const SHDROperatorDocument document =
        ReadText(Document(Operator("visible=\"1\" name=\"kept?\"")) + "\n<operator visible=\"1\">");
    EXPECT_TRUE(document.operators.empty()) << "operators read before the fault are dropped too";
    EXPECT_TRUE(document.errorLine.startsWith("ERROR in HDROperators.xml: ")) << document.errorLine.toStdString();
    // Only the line is pinned down; the column is left open because it depends on where the parser
    // notices the fault.
    EXPECT_TRUE(document.errorLine.contains(" at line 2 column ")) << document.errorLine.toStdString();
}

TEST(HDROperatorXmlReader, OperatorWithMoreThanElevenParametersIsRefusedAndItsNeighboursLoad)
{
    // Eleven parameters with orders 0 to 10 are the largest set that loads, and one more with
    // order 11 crosses the limit, so both sides of the boundary are tested in one document.
    QByteArray eleven, twelve;
    for (int i = 0; i < 11; ++i)
        eleven += Parameter("1", i);
    twelve = eleven + Parameter("1", 11);
    const SHDROperatorDocument document =
        ReadText(Document(Operator("name=\"before\"") + Operator("name=\"twelve\" kernel=\"MP_calcPixelT\"", twelve) +
                          Operator("name=\"eleven\"", eleven)));
    // The refused operator leaves no gap: the one after it moves up to index 1.
    ASSERT_EQ(document.operators.size(), 2u);
    EXPECT_EQ(document.operators[0].name, "before");
    EXPECT_EQ(document.operators[1].name, "eleven");
    ASSERT_EQ(document.refusedLines.size(), 1u);
    EXPECT_TRUE(document.refusedLines[0].contains("\"twelve\" (MP_calcPixelT) has 12 parameters"))
        << document.refusedLines[0].toStdString();
}

TEST(HDROperatorXmlReader, MissingFileGivesAnEmptyModelWithoutErrorLine)
{
    // A missing file and a broken one both give no operators; only the empty errorLine tells them
    // apart.
    const SHDROperatorDocument document = HDROperatorXmlReader::ReadFile("/nonexistent/HDROperators.xml");
    EXPECT_TRUE(document.operators.empty());
    EXPECT_TRUE(document.errorLine.isEmpty());
}

TEST(HDROperatorXmlReader, ShippedResourceHoldsTheTwoMergeOperators)
{
    // This checks the shipped definitions instead of text built here, so a change to their names,
    // kernels, count or parameter orders needs the matching change in the table below.
    const SHDROperatorDocument document = HDROperatorXmlReader::ReadFile(kHDROperatorsResource);
    EXPECT_TRUE(document.errorLine.isEmpty()) << document.errorLine.toStdString();
    ASSERT_EQ(document.operators.size(), 2u);
    const struct
    {
        const char *name;
        const char *kernel;
        std::vector<int> slotsInPageOrder;
    } expected[] = {{"Durchschnitt", "MP_calcPixelHDRaverage", {2}},
                    {"Entropie", "MP_calcPixelFastHDRentropy", {2, 4, 3}}};
    // Rows are matched by index, so the table must list the operators in document order.
    for (size_t r = 0; r < 2; ++r)
    {
        const SHDROperatorDefinition &op = document.operators[r];
        EXPECT_TRUE(IsHDROperatorListed(op));
        EXPECT_EQ(op.name, expected[r].name);
        EXPECT_EQ(op.kernel, expected[r].kernel);
        EXPECT_EQ(op.whiteOpacity, 0);
        // This also guards the fixed indices 0, 3 and 4 used after the loop, because a failure
        // here ends the test.
        ASSERT_EQ(op.parameters.size(), 5u);
        // Only some of the five parameters have a place on the page. For Entropie slot 4 stands
        // before slot 3, so page order and slot order really differ in the shipped data.
        EXPECT_EQ(HDRParameterSlotsInPageOrder(op), expected[r].slotsInPageOrder) << op.name.toStdString();
        for (const SHDRParameterDefinition &p : op.parameters)
            EXPECT_EQ(p.type, "slider");
    }
    // Slot 0 has no place on this operator's page, yet its definition is still read in full.
    const SHDRParameterDefinition &radius = document.operators[0].parameters[0];
    EXPECT_EQ(radius.name, "Radius");
    EXPECT_EQ(radius.grating, 5);
    EXPECT_FLOAT_EQ(radius.defaultFraction, 0.01f);
    const SHDRParameterDefinition &nightDay = document.operators[1].parameters[3];
    EXPECT_EQ(nightDay.name, "Nacht-Tag");
    EXPECT_EQ(nightDay.minimum, -360);
    EXPECT_EQ(nightDay.maximum, 360);
    // The literal holds a character outside ASCII, so its bytes are decoded explicitly as UTF-8
    // before the comparison.
    EXPECT_EQ(document.operators[1].parameters[4].name, QString::fromUtf8("Glättung"));
}

} // namespace HDROperatorXmlReader_test
