// Memory sizes as the user reads them, texts shortened in the middle, and
// keys translated one by one or as a list.
#include "gui/toolkit/TextHelpers.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTranslator>

namespace TextHelpers_test
{
namespace
{
// Marks every text of the context "Ctx" so that a test sees what was
// translated and in which context.
class CMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "Ctx")
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromLatin1(sourceText));
    }
};
} // namespace

TEST(TextHelpers, FormatMemorySize)
{
    struct Case { quint64 bytes; const char *expected; const char *why; };
    const Case cases[] = {
        {536870912ull, "512 MB", "whole mebibytes without decimals"},
        {1048576000ull, "1 GB", "1000 MiB switches unit; 0.977 rounds to 1"},
        {1572864000ull, "1.5 GB", "one decimal kept"},
        {0ull, "0 MB", "nothing is still a number and a unit"},
        {1048471552ull, "999.9 MB", "just below the switch"},
        {5ull * 1024 * 1048576, "5 GB", "gibibytes"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatMemorySize(c.bytes).toStdString(), c.expected) << c.why;
}

TEST(TextHelpers, ElideMiddle)
{
    struct Case { int n; const char *expected; };
    const Case cases[] = {
        {5, "ab...fgh"}, // n / 2 in front, the rest behind
        {4, "ab...gh"},
        {2, "a...h"},
        {1, ""},      // too short for anything
        {0, ""},
        {-3, ""},
        {8, "abcdefgh"},  // fits as it is
        {20, "abcdefgh"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElideMiddle("abcdefgh", "...", c.n).toStdString(), c.expected) << "n = " << c.n;
}

TEST(TextHelpers, ElideTextFitsTheWidthLessTwoAverageCharacters)
{
    testsupport::EnsureGuiApplication();
    const QFont font;
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("a_rather_long_file_name_of_an_image.tif");
    const int reserve = 2 * metrics.averageCharWidth();

    EXPECT_EQ(ElideText(text, "...", font, metrics.horizontalAdvance(text) + reserve), text);

    const int width = metrics.horizontalAdvance(text) / 2 + reserve;
    const QString shortened = ElideText(text, "...", font, width);
    EXPECT_TRUE(shortened.contains("...")) << shortened.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shortened), width - reserve);
    // The longest form that fits: one more character would not.
    const int n = shortened.size() - 3;
    EXPECT_GT(metrics.horizontalAdvance(ElideMiddle(text, "...", n + 1)), width - reserve);

    EXPECT_EQ(ElideText(text, "...", font, reserve), QString()); // no room at all
}

TEST(TextHelpers, TranslatesKeysAndListsInTheirContext)
{
    testsupport::EnsureGuiApplication();
    CMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);

    EXPECT_EQ(TranslateKey("Ctx", "Key"), "<Key>");
    EXPECT_EQ(TranslateKey("Other", "Key"), "Key"); // untranslated: the key
    EXPECT_EQ(TranslateKey("", "Key"), "");
    EXPECT_EQ(TranslateKey("Ctx", ""), "");

    EXPECT_EQ(TranslateList("Ctx", "A;B", ";", ", "), "<A>, <B>");
    EXPECT_EQ(TranslateList("Ctx", "A;B", ";", ""), "<A><B>");
    EXPECT_EQ(TranslateList("Ctx", "A;;B", ";", "|"), "<A>||<B>"); // empty parts kept, translated to nothing
    EXPECT_EQ(TranslateList("Ctx", "A", "", ", "), "");
    EXPECT_EQ(TranslateList("", "A;B", ";", ", "), "");

    QCoreApplication::removeTranslator(&translator);
}

TEST(TextHelpers, CaseInsensitiveLessThanIgnoresLetterCaseOnly)
{
    const struct
    {
        const char *a, *b;
        bool less;
        const char *why;
    } cases[] = {
        {"apple", "Banana", true, "plain code-unit order would put B first"},
        {"Banana", "apple", false, "the reverse"},
        {"B", "b", false, "equal after lower-casing"},
        {"b", "B", false, "equal after lower-casing, either way"},
        {"Maske", "Maske - Details", true, "a prefix orders first"},
        {"", "a", true, "the empty text first"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(caseInsensitiveLessThan(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.less) << c.why;
}

} // namespace TextHelpers_test
