// The aspect list's texts and groups: keys stored joined, translated part
// by part at each build, one separator before each group.
#include "tools/crop/AspectPresets.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QTranslator>

namespace AspectPresets_test
{

namespace
{
// Marks every text it translates in the aspect list's context, so a test
// sees which parts went through translation.
class CMarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null result makes Qt go on to the next translator and at last to the source text, so
        // texts of other contexts stay unmarked.
        if (QLatin1String(context) != QLatin1String("CCropTopControls"))
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromLatin1(source));
    }
    // The base class counts as empty while no translation file is loaded, and installTranslator
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(AspectPresets, TextsAreTranslatedPartByPart)
{
    testsupport::EnsureGuiApplication();
    EXPECT_EQ(AspectRatioKeyText(57), QStringLiteral("ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)"));
    // The marker ___SPACE___ splits the key into three parts, which are joined again with one
    // plain space each.
    EXPECT_EQ(AspectRatioText(57), QStringLiteral("ItemDesc_Aspect_Monitor 2:3 (hoch)"))
        << "untranslated parts show their keys";
    // Ids run from 0 to 71, so 72 and -1 are the nearest values outside; both give an empty key.
    EXPECT_TRUE(AspectRatioKeyText(72).isEmpty());
    EXPECT_TRUE(AspectRatioKeyText(-1).isEmpty());

    CMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(AspectRatioText(57), QStringLiteral("<ItemDesc_Aspect_Monitor> <2:3> <(hoch)>"));
    EXPECT_EQ(AspectRatioText(0), QStringLiteral("<ItemDesc_Aspect_Free>"));
    // Only the marker splits a key: the plain spaces inside (10 x 7) stay within a single
    // translated part.
    EXPECT_EQ(AspectRatioText(3), QStringLiteral("<ItemDesc_Aspect_Foto> <(10 x 7)>"));
    // The list is built from the texts as they translate now.
    EXPECT_EQ(AspectListRows(true).front().strText, QStringLiteral("<ItemDesc_Aspect_Free>"));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(AspectListRows(true).front().strText, QStringLiteral("ItemDesc_Aspect_Free"));
}

TEST(AspectPresets, ListGroupsAndRestriction)
{
    testsupport::EnsureGuiApplication();
    const std::vector<SAspectListRow> rows = AspectListRows(false);
    ASSERT_EQ(rows.size(), 80u) << "72 presets and 8 separators";
    std::vector<int32_t> afterSeparator;
    int32_t expectedId = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].bSeparator) {
            // A separator as the last row would have no group after it; stopping here also keeps
            // the read of the next row in range.
            ASSERT_LT(i + 1, rows.size());
            afterSeparator.push_back(rows[i + 1].eId);
            continue;
        }
        EXPECT_EQ(rows[i].eId, expectedId++) << "id order";
        EXPECT_FALSE(rows[i].strText.isEmpty());
    }
    // The ids 0 to 2 open the list without a separator, so eight separators divide nine groups,
    // the last one being 56 to 71.
    EXPECT_EQ(afterSeparator, (std::vector<int32_t>{3, 19, 26, 32, 38, 46, 48, 56}));

    const std::vector<SAspectListRow> restricted = AspectListRows(true);
    ASSERT_EQ(restricted.size(), 1u);
    EXPECT_EQ(restricted[0].eId, CAspectRatio::eFREE);
}

TEST(AspectPresets, ItemDataKeepsItsType)
{
    const QVariant data = AspectRatioToVariant(CAspectRatio::eMONITOR_16x9);
    EXPECT_STREQ(data.metaType().name(), "CAspectRatio::ERatios");
    EXPECT_EQ(data.value<CAspectRatio::ERatios>(), CAspectRatio::eMONITOR_16x9);
    // Looking a type up by name works only once it is registered under exactly that name.
    EXPECT_TRUE(QMetaType::fromName("CAspectRatio::ERatios").isValid());
}

} // namespace AspectPresets_test
