// Messages that count things, in each language the program ships: one file,
// one image, one core reads in the singular, two in the plural, and no
// message falls back to "file(s)"-style brackets.
#include "model/ExposureSeries.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <string>

namespace CountedTexts_test
{
namespace
{
// A counted message as its code makes it, for `n` things.
struct SCountedText
{
    const char *name;
    std::function<QString(int n)> make;
};

QString Counted(const char *context, const char *text, int n)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

const SCountedText kTexts[] = {
    {"files left out of a series", [](int n) { return CExposureSeries::LeftOverNotice(n); }},
    {"frames stacked",
     [](int n) {
         return Counted("CImageStacker", "%n von %1 Bildern wurden gestapelt. Nicht verwendet:", n).arg(5);
     }},
    {"frames from a video",
     [](int n) {
         return Counted("CExposureSeries", "Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?", n);
     }},
    {"processor cores", [](int n) { return Counted("Benchmark", "%n logische Kerne", n); }},
    {"LUT files",
     [](int n) {
         return Counted("HDRPostProcessingDockWidget",
                        "Der LUT Datenbankpfad wurde gesetzt. Es wurden %n LUT-Dateien (.cube) importiert.", n);
     }},
    {"images of a series", [](int n) { return Counted("HDRExposureDockWidget", "Belichtungsreihe mit %n Bild(ern)", n); }},
};

TEST(CountedTexts, OneThingIsSingularAndTwoArePluralInEveryLanguage)
{
    testsupport::EnsureGuiApplication();
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"})
    {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_") + QLatin1String(locale)));
        QCoreApplication::installTranslator(&translator);
        for (const SCountedText &text : kTexts)
        {
            SCOPED_TRACE(std::string(locale) + ": " + text.name);
            const QString one = text.make(1);
            const QString two = text.make(2);
            EXPECT_TRUE(one.contains(QLatin1String("1 "))) << one.toStdString();
            EXPECT_TRUE(two.contains(QLatin1String("2 "))) << two.toStdString();
            // The words around the number change with it.
            EXPECT_NE(QString(one).replace(QLatin1Char('1'), QLatin1Char('2')), two) << one.toStdString();
            for (const QString &shown : {one, two})
                for (const char *bracket : {"(s)", "(en)", "(ern)", "(e)", "%n"})
                    EXPECT_FALSE(shown.contains(QLatin1String(bracket))) << shown.toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
} // namespace
} // namespace CountedTexts_test
