// Reading operator definition documents into records: which operators are
// shown, what an unknown type word or a too long parameter list gives, and
// the page order of the parameter elements.
#include "postprocessing/dock/OperatorXmlReader.h"

#include "engine/runtime/core/MP_Params.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace OperatorXmlReader_test
{
namespace
{
// XML allows a single root element, so the body is wrapped in one and may hold any number of
// operators. A parse failure is recorded by EXPECT_TRUE, but the document is still returned.
QDomDocument Document(const QString &body)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QStringLiteral("<operators>") + body + QStringLiteral("</operators>")));
    return document;
}

// The kernel text fills both the kernel and the name attribute. The three-argument arg() fills its
// places in one pass, so a marker such as %2 inside the attributes or children would not be
// replaced again.
QString Operator(const QString &kernel, const QString &attributes, const QString &children = QString())
{
    return QStringLiteral("<operator kernel=\"%1\" name=\"%1\" %2>%3</operator>").arg(kernel, attributes, children);
}

// Keeps the reading order, so one list comparison checks which operators were kept, how many, and
// in what order.
QStringList Kernels(const SOperatorXmlReading &reading)
{
    QStringList kernels;
    for (const SOperatorXmlDefinition &definition : reading.definitions)
        kernels << definition.record.strKernel;
    return kernels;
}
} // namespace

TEST(OperatorXmlReader, ShowsOnlyVisibleOperatorsUpToVersionThree)
{
    // Just the word "1" makes an operator visible: "true", "0" and a missing attribute all hide
    // it. Version 3 is still shown and 4 is not, while a missing or unreadable version does not
    // hide the operator.
    const struct
    {
        const char *attributes;
        bool shown;
    } cases[] = {
        {"visible=\"1\" version=\"0\" type=\"enhance\"", true},
        {"visible=\"true\" version=\"0\" type=\"enhance\"", false},
        {"visible=\"0\" version=\"0\" type=\"enhance\"", false},
        {"version=\"0\" type=\"enhance\"", false},
        {"visible=\"1\" version=\"3\" type=\"enhance\"", true},
        {"visible=\"1\" version=\"4\" type=\"enhance\"", false},
        {"visible=\"1\" type=\"enhance\"", true},
        {"visible=\"1\" version=\"x\" type=\"enhance\"", true},
    };
    for (const auto &c : cases)
    {
        const SOperatorXmlReading reading =
            ReadOperatorXml(Document(Operator("MP_calcPixelProbe", QString::fromLatin1(c.attributes))));
        // Each row has its own document with one operator, and the count must be 1 even for rows
        // that yield no definition: seeing is counted apart from showing.
        EXPECT_EQ(reading.operatorsSeen, 1);
        EXPECT_EQ(reading.definitions.size(), c.shown ? 1 : 0) << c.attributes;
    }
}

TEST(OperatorXmlReader, ReadsTheOperatorsAttributesAndTakesAnUnknownTypeAsMask)
{
    // The first operator sets every flag it names with "1" or "0". The second uses a type word the
    // reader does not know and leaves most flags out.
    const SOperatorXmlReading reading = ReadOperatorXml(Document(
        Operator("MP_calcPixelA", "visible=\"1\" version=\"0\" type=\"color\" precalcSmooth=\"95\" readBWpoint=\"1\" "
                                  "calcBW=\"0\" calcGradation=\"1\" pano=\"1\"") +
        Operator("MP_calcPixelB", "visible=\"1\" version=\"0\" type=\"Farbe\" precalcSmooth=\"00\" pano=\"true\"")));
    // A fatal check, because the next lines index both definitions.
    ASSERT_EQ(reading.definitions.size(), 2);
    const SPPOperator &a = reading.definitions[0].record;
    EXPECT_EQ(a.uiID, PP_OperatorId(QStringLiteral("MP_calcPixelA")));
    EXPECT_EQ(a.eType, eTYPE_COLOR);
    EXPECT_EQ(a.iprecalcSmooth, 95);
    EXPECT_TRUE(a.bReadBWPoint);
    EXPECT_FALSE(a.bCalcBW);
    EXPECT_TRUE(a.bCalcGradation);
    EXPECT_TRUE(a.bPano);
    // No attribute asks for this; a record that has just been read starts active.
    EXPECT_TRUE(a.bActive);
    EXPECT_TRUE(a.vecParameters.isEmpty());
    const SOperatorXmlDefinition &b = reading.definitions[1];
    EXPECT_EQ(b.record.eType, eTYPE_MASK);
    // The record falls back to the mask type, but the word from the document is kept beside it.
    EXPECT_EQ(b.typeWord, QStringLiteral("Farbe"));
    EXPECT_EQ(b.record.iprecalcSmooth, 0);
    // As with visible, "true" does not set a flag.
    EXPECT_FALSE(b.record.bPano);
}

TEST(OperatorXmlReader, ParametersFollowThePageOrderAndTooManyRefuseTheOperator)
{
    // A colour before a slider, a hidden combo, a geometry, and a slider of
    // a newer version: page order is combo, geometry, sliders, colour.
    const QString children = QStringLiteral(
        "<color visible=\"1\" version=\"0\" name=\"Ton\" r=\"0.9\" g=\"0.8\" b=\"0.45\"/>"
        "<slider visible=\"1\" version=\"0\" name=\"Breite\" min=\"1\" max=\"100\" default=\"0.5\" isradius=\"1\" "
        "unit=\" %\" grating=\"2\"/>"
        "<combo visible=\"0\" version=\"0\"/>"
        "<geometry visible=\"1\" version=\"0\"/>"
        "<slider visible=\"1\" version=\"4\" name=\"Neu\" hastexture=\"1\" min=\"400\" max=\"403\"/>");
    QString tooMany;
    // The <= makes MP_MAX_PARAMETER + 1 sliders, one over the limit. All of them are hidden, so
    // hidden parameters count towards it too.
    for (int k = 0; k <= MP_MAX_PARAMETER; ++k)
        tooMany += QStringLiteral("<slider visible=\"0\" version=\"0\"/>");
    // The overlong operator stands between two good ones, which shows that refusing it does not
    // end the reading.
    const SOperatorXmlReading reading =
        ReadOperatorXml(Document(Operator("MP_calcPixelA", "visible=\"1\" version=\"0\" type=\"color\"", children) +
                                 Operator("MP_calcPixelLong", "visible=\"1\" version=\"0\" type=\"color\"", tooMany) +
                                 Operator("MP_calcPixelC", "visible=\"1\" version=\"0\" type=\"color\"")));
    EXPECT_EQ(Kernels(reading), QStringList({"MP_calcPixelA", "MP_calcPixelC"}));
    const QVector<SOperatorXmlParameter> &p = reading.definitions[0].parameters;
    ASSERT_EQ(p.size(), 5);
    // In the document the elements are colour, Breite, combo, geometry, Neu (0 to 4). They come
    // out as 2, 3, 1, 4, 0, so the two sliders keep their order among themselves.
    const EOperatorXmlKind kinds[] = {EOperatorXmlKind::eCOMBO, EOperatorXmlKind::eGEOMETRY,
                                      EOperatorXmlKind::eSLIDER, EOperatorXmlKind::eSLIDER,
                                      EOperatorXmlKind::eCOLOR};
    // The combo is hidden by visible="0", Neu by its version 4. Both still take a place in the
    // list, which is why five parameters are expected and not three.
    const bool shown[] = {false, true, true, false, true};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(p[k].kind, kinds[k]) << k;
        EXPECT_EQ(p[k].shown, shown[k]) << k;
    }
    EXPECT_EQ(p[2].name, QStringLiteral("Breite"));
    EXPECT_EQ(p[2].unit, QStringLiteral(" %"));
    EXPECT_EQ(p[2].minimum, 1);
    EXPECT_EQ(p[2].maximum, 100);
    EXPECT_EQ(p[2].grating, 2);
    // The default is a fraction, not a value between minimum and maximum: 0.5 stays 0.5 although
    // the range is 1 to 100.
    EXPECT_FLOAT_EQ(p[2].defaultFraction, 0.5f);
    EXPECT_TRUE(p[2].isRadius);
    // Neu is not shown, yet its attributes are read like those of a shown slider.
    EXPECT_TRUE(p[3].hasTexture);
    EXPECT_EQ(p[3].minimum, 400);
    EXPECT_FLOAT_EQ(p[4].values[2], 0.45f);
    // Index 1 is MP_calcPixelC, since the refused operator leaves no gap. Without child elements
    // its list is empty.
    EXPECT_TRUE(reading.definitions[1].parameters.isEmpty());
}

} // namespace OperatorXmlReader_test
