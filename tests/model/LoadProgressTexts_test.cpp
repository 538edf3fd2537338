// The progress texts of one image load in the running language: the
// loader's and the merge's steps are German source texts that reach the
// progress window through the engine's sink, so they must be translated
// where they are sent.
#include "model/ImageLoader.h"
#include "tests/model/SeriesTestSupport.h"
#include "tests/support/GuiApplication.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

namespace LoadProgressTexts_test
{
using namespace exposuretest;

namespace
{

class LoadProgressTextsTest : public SeriesTest
{
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // Installed translators need the application object.
        testsupport::EnsureGuiApplication();
        ASSERT_TRUE(m_English.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB")));
        QCoreApplication::installTranslator(&m_English);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_English);
        SeriesTest::TearDown();
    }

    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const auto &message : progress.m_messages)
            if (!message.text.isEmpty())
                texts.push_back(message.text);
        return texts;
    }

    QTranslator m_English;
};

TEST_F(LoadProgressTextsTest, LoadAndMergeReportInEnglish)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("a.png");
    QImage picture(6, 4, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(png));

    CImageLoader loader{SRAWLoadSettings()};
    loader.AddFile(png, true);
    loader.Run();
    for (FIBITMAP *bitmap : loader.m_vBitmaps)
        if (bitmap)
            FreeImage_Unload(bitmap);
    EXPECT_EQ(Texts(), (std::vector<QString>{"Loading", "Loading image: a.png"}));

    progress.m_messages.clear();
    AddFlat(0.5f, true);
    ASSERT_TRUE(series->CalcHDR(true));
    EXPECT_EQ(Texts(), (std::vector<QString>{"Calculating the HDR image", "Creating the weight maps",
                                             "Fusing the exposure series", "HDR calculation finished"}));
}

} // namespace
} // namespace LoadProgressTexts_test
