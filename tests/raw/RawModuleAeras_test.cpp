// The RAW dialog's side areas: the options area against a real preview
// image (brightness and zoom there and back, the preview-mode toggle), the
// capture-data texts and labels of the master exposure, the colour under the
// mouse, and the area protection's widgets following its settings.
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "raw/RawModuleAeras.h"
#include "raw/RawModuleHistogramm.h"
#include "raw/RawModuleImage.h"
#include "tests/raw/RawModuleLabelFixture.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace RawModuleAeras_test
{
using testsupport::CScriptedDialogRunner;

namespace
{
// Each test gets a module with a real preview image attached, so the areas under test read and
// write the image through the module rather than through a stub.
class RawModuleAerasTest : public rawlabeltest::RawModuleLabelTest
{
protected:
    void SetUp() override
    {
        // The screen width has to stand before the base set-up builds the module, so that anything
        // sized during construction already sees 1920 pixels. TearDown releases it last for the
        // same reason.
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        RawModuleLabelTest::SetUp();
        m_pImage = new CRawModuleImage(m_Module.get());
        m_Module->SetPreviewImage(m_pImage);
        // The drawing rectangle is the widget less a 3-pixel border.
        m_pImage->setGeometry(0, 0, 406, 306);
    }
    void TearDown() override
    {
        // The filler is shared by all protection areas and outlives a test. Left in place, it
        // would fill the combo box of the last test, which expects an empty list.
        SetProtectMaskListFiller(nullptr);
        RawModuleLabelTest::TearDown();
        m_Screen.reset();
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    CRawModuleImage *m_pImage = nullptr;
};

// A few rows as the post-processing dock lists them: the kind is the item
// data, the order is the list's own, separators carry no data.
void FillSomeMasks(QComboBox *combo)
{
    // Separators count as rows: kind 0 is row 0, kind 1 row 2, kind 2 row 3 and kind 20 row 5, six
    // rows in all. Row and kind therefore differ, and a mix-up of the two shows.
    combo->addItem(QStringLiteral("ShProt: None"), 0);
    combo->insertSeparator(combo->count());
    combo->addItem(QStringLiteral("ShProt: Hauttöne leicht schützen"), 1);
    combo->addItem(QStringLiteral("ShProt: Hauttöne schützen"), 2);
    combo->insertSeparator(combo->count());
    combo->addItem(QStringLiteral("ShProt: nur Hauttöne zulassen"), 20);
}

// Takes the first argument of each recorded emission in order, so one comparison with a list
// checks both the number of updates and their flags.
std::vector<quint32> Flags(const QSignalSpy &spy)
{
    std::vector<quint32> flags;
    for (const QList<QVariant> &call : spy)
        flags.push_back(call.at(0).toUInt());
    return flags;
}
} // namespace

TEST_F(RawModuleAerasTest, BrightnessFactorsAndTheSliderReadBack)
{
    struct SCase
    {
        float position;
        float factor;
    };
    // The factors fit a base of 0.6 + 0.8 * position, squared up to the middle and raised to the
    // fourth power above it. Position 0.25 gives 0.8 squared = 0.64, and position 0.8 gives 1.24
    // to the fourth = 2.3642. Both branches meet at 1.0.
    const SCase cases[] = {{0.0f, 0.36f}, {0.5f, 1.0f}, {1.0f, 3.8416f}, {0.25f, 0.64f}, {0.8f, 2.3642178f}};
    CRawModuleOptionsAera options(m_Module.get());
    for (const SCase &c : cases) {
        EXPECT_NEAR(m_pImage->SetBrightness(c.position), c.factor, 1e-5f) << c.position;
        // The factor is both returned and kept in the image. The line above has already stored it
        // for this position, so the comparison holds whichever operand is evaluated first.
        EXPECT_FLOAT_EQ(m_pImage->m_fGamma, m_pImage->SetBrightness(c.position));
        // The area takes the slider position back from the image's factor, so each case checks the
        // inverse of both branches. The tolerance here is much wider than the one for the factor.
        options.UpdateControls();
        EXPECT_NEAR(options.BrightnessSlider()->GetNormalizedValue(), c.position, 0.01f) << c.position;
    }
    EXPECT_EQ(m_pImage->SetBrightness(0.5f), 1.0f) << "the middle leaves the picture as it is";

    // The slider drives the image and asks only for a repaint.
    QSignalSpy updates(&options, &CRawModuleOptionsAera::SigUpdate);
    // With false as second argument the slider reports the change, as if the user had moved it.
    // That report is what reaches the image and raises the one update.
    options.BrightnessSlider()->SetNormalizedValue(0.0f, false);
    EXPECT_NEAR(m_pImage->m_fGamma, 0.36f, 1e-6f);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{4});
}

TEST_F(RawModuleAerasTest, ZoomSliderFollowsTheImageAndIsOfferedOnlyWhereZoomHelps)
{
    CRawModuleOptionsAera options(m_Module.get());
    options.UpdateControls();
    EXPECT_FALSE(options.ZoomSlider()->IsEnabled()) << "no picture";
    EXPECT_EQ(m_pImage->GetZoomPosition(), 0.0f);

    // 800 x 600 into 400 x 300: the largest zoom is 20.
    m_pImage->setPixmap(QPixmap(800, 600));
    EXPECT_TRUE(m_pImage->IsZoomable());
    options.ZoomSlider()->SetNormalizedValue(0.5f, false);
    // The zoom grows by equal ratios along the slider: position 0.5 gives 20 to the power of 0.5,
    // about 4.47, not the mean of 1 and 20. GetZoomPosition undoes this and returns 0.5.
    EXPECT_NEAR(m_pImage->m_fZoom, std::sqrt(20.0f), 1e-3f);
    EXPECT_NEAR(m_pImage->GetZoomPosition(), 0.5f, 1e-5f);
    // With true the slider moves silently, so the image keeps its zoom. The refresh must then pull
    // the slider from 0 back to the 0.5 of the image.
    options.ZoomSlider()->SetNormalizedValue(0.0f, true);
    options.UpdateControls();
    EXPECT_NEAR(options.ZoomSlider()->GetNormalizedValue(), 0.5f, 0.01f);
    EXPECT_TRUE(options.ZoomSlider()->IsEnabled());

    // A picture already shown at ten times its size gains nothing.
    m_pImage->setPixmap(QPixmap(40, 30));
    EXPECT_FALSE(m_pImage->IsZoomable());
    options.UpdateControls();
    EXPECT_FALSE(options.ZoomSlider()->IsEnabled());
}

TEST_F(RawModuleAerasTest, PreviewModeResetsTheZoomBeforeTheUpdate)
{
    CRawModuleOptionsAera options(m_Module.get());
    // The module answers IsPreviewMode through the registered options area. The area is local to
    // this test while the module lives on, so it is taken out again at the end.
    m_Module->SetOptionsAera(&options);
    EXPECT_FALSE(m_Module->IsPreviewMode());
    std::vector<std::string> order;
    // Both signals write into one list, because two separate spies would show the counts but not
    // which signal came first.
    QObject::connect(&options, &CRawModuleOptionsAera::SigResetZoom, [&] { order.push_back("reset zoom"); });
    QObject::connect(&options, &CRawModuleOptionsAera::SigUpdate,
                     [&](quint32 flags) { order.push_back("update " + std::to_string(flags)); });

    options.PreviewModeButton()->click();
    EXPECT_EQ(order, (std::vector<std::string>{"reset zoom", "update 5"}));
    EXPECT_TRUE(m_Module->IsPreviewMode());

    // Set from outside, the toggle follows without a word.
    order.clear();
    // The member is changed behind the button's back. Only UpdateControls brings the button in
    // line, and it must not raise the signals that a click raises.
    options.m_bPreviewMode = false;
    options.UpdateControls();
    EXPECT_FALSE(options.PreviewModeButton()->isChecked());
    EXPECT_TRUE(order.empty());
    m_Module->SetOptionsAera(nullptr);
}

TEST(RawModuleCaptureTexts, ExposureTimesMegapixelsAndFocalLengths)
{
    struct STime
    {
        float seconds;
        const char *shown;
    };
    // Times below one second become a fraction whose denominator keeps two leading digits: 1/123
    // shows as 1/120 and 1/12345 as 1/12000. From one second on the number stands as it is,
    // without an empty decimal. Zero and negative times count as unknown.
    const STime times[] = {
        {0.3333f, "1/3 sec"},      {1.0f / 250, "1/250 sec"}, {1.0f / 123, "1/120 sec"},
        {1.0f / 8000, "1/8000 sec"}, {1.0f / 12345, "1/12000 sec"}, {1.0f / 123456, "1/120000 sec"},
        {0.5f, "1/2 sec"},         {1.0f, "1 sec"},           {2.0f, "2 sec"},
        {2.5f, "2.5 sec"},         {1.3f, "1.3 sec"},         {0.0f, "---"},
        {-1.0f, "---"},
    };
    for (const STime &t : times)
        EXPECT_EQ(RawModuleExposureTimeText(t.seconds), QString::fromLatin1(t.shown)) << t.seconds;

    struct SSize
    {
        int width, height;
        const char *shown;
    };
    // Small products get more decimals instead of vanishing: 100 x 11 is 0.0011 and shows as
    // 0.001, while 5472 x 3648 is 19.961856 and shows as 19.96. A single pixel comes out as a
    // plain 0, not in exponent form.
    const SSize sizes[] = {{1200, 750, "0.9"},   {1000, 10, "0.01"},   {10, 10, "0.0001"},  {1, 1, "0"},
                           {6000, 4000, "24"}, {5472, 3648, "19.96"}, {100, 11, "0.001"}};
    for (const SSize &s : sizes)
        EXPECT_EQ(RawModuleMegapixelText(s.width, s.height), QString::fromLatin1(s.shown)) << s.width << "x" << s.height;

    // Only a point with nothing but zeros after it leaves the number.
    struct SFocal
    {
        const char *text, *shown;
    };
    // 10.05 and 10.50 keep both decimals because a digit other than zero follows the point. The
    // unit is optional, as the last case shows.
    const SFocal focals[] = {{"50.0 mm", "50 mm"},     {"10.05 mm", "10.05 mm"}, {"50.00 mm", "50 mm"},
                             {"10.50 mm", "10.50 mm"}, {"105 mm", "105 mm"},     {"24.0", "24"}};
    for (const SFocal &f : focals)
        EXPECT_EQ(RawModuleFocalLengthText(QString::fromLatin1(f.text)), QString::fromLatin1(f.shown)) << f.text;
}

TEST_F(RawModuleAerasTest, InformationShowsTheMastersDataAsPlainText)
{
    // This exposure is added first and carries another F-number, so an area that took the first
    // exposure instead of the master would show f/8 and fail.
    CExposure *other = AddExposure(64, 48);
    other->m_strFNumber = QStringLiteral("f/8");
    CExposure *master = AddExposure(600, 400);
    m_pSeries->m_pMaster = master;
    // The size differs from the 600 x 400 the exposure was added with. 1200 x 750 is 900000
    // pixels, the 0.9 expected below.
    master->m_iWidth = 1200;
    master->m_iHeight = 750;
    master->m_strFNumber = QStringLiteral("<b>f/2.8</b>");
    master->m_fExposureTime = 1.0f / 250;
    master->m_strFocalLength = QStringLiteral("50.0 mm");
    master->m_iISO = 200;

    CRawModuleInformationAera information(m_Module.get());
    // The label holds a placeholder until the first UpdateInfoField; building the area does not
    // read the master.
    EXPECT_EQ(information.ResolutionLabel()->text(), QStringLiteral("___EMPTY___"));
    testing::internal::CaptureStdout();
    information.UpdateInfoField();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRawModuleHistogrammAera::UpdateInfoField()\n");
    EXPECT_TRUE(information.ResolutionLabel()->text().contains(QStringLiteral("1200")));
    EXPECT_TRUE(information.ResolutionLabel()->text().contains(QStringLiteral("0.9")));
    const QStringList shown = {information.ExifLabel(0)->text(), information.ExifLabel(1)->text(),
                               information.ExifLabel(2)->text(), information.ExifLabel(3)->text()};
    // The order of the labels is fixed: F-number, exposure time, focal length, ISO. The tags in
    // the F-number must come through letter by letter.
    EXPECT_EQ(shown, (QStringList{"<b>f/2.8</b>", "1/250 sec", "50 mm", "ISO 200"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(information.ExifLabel(i)->textFormat(), Qt::PlainText) << "text from the file is no markup";

    // Missing data: no F-number, no time, no ISO (-1 when the file has none).
    master->m_strFNumber.clear();
    master->m_fExposureTime = 0.0f;
    master->m_strFocalLength.clear();
    master->m_iISO = -1;
    testing::internal::CaptureStdout();
    information.UpdateInfoField();
    testing::internal::GetCapturedStdout();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(information.ExifLabel(i)->text(), QStringLiteral("---")) << i;
}

TEST_F(RawModuleAerasTest, MouseColourShowsOnlyOverThePicture)
{
    CRawModuleHistogrammAera histogram(m_Module.get());
    EXPECT_EQ(histogram.CurrentColor(), QColor(0, 0, 0));
    EXPECT_EQ(histogram.Histogramm()->m_iWidth, 406);

    // One call hands the colour to the swatch and to both colour elements, and enables them.
    histogram.OnSetMouseColor(true, QColor(200, 100, 50));
    EXPECT_EQ(histogram.CurrentColor(), QColor(200, 100, 50));
    EXPECT_EQ(histogram.Swatch()->pixmap().toImage().pixelColor(1, 1), QColor(200, 100, 50));
    EXPECT_TRUE(histogram.RGBElement()->isEnabled());
    EXPECT_EQ(histogram.HSLElement()->GetColor(), QColor(200, 100, 50));

    // The same colour is passed again, but with false it must be ignored: everything falls back to
    // black and is disabled.
    histogram.OnSetMouseColor(false, QColor(200, 100, 50));
    EXPECT_EQ(histogram.CurrentColor(), QColor(0, 0, 0));
    EXPECT_FALSE(histogram.Swatch()->isEnabled());
    EXPECT_FALSE(histogram.RGBElement()->isEnabled());
    EXPECT_EQ(histogram.RGBElement()->GetColor(), QColor(0, 0, 0));
}

TEST_F(RawModuleAerasTest, ProtectWidgetsFollowTheSettings)
{
    // The list is filled while the area is being built, so the filler has to be set before the
    // constructor runs.
    SetProtectMaskListFiller(&FillSomeMasks);
    CRawModuleProtectAera protect(m_Module.get());
    ASSERT_EQ(protect.EffectCombo()->count(), 6);
    QSignalSpy updates(&protect, &CRawModuleProtectAera::SigUpdate);
    testing::internal::CaptureStdout();

    // Kind 0: nothing to show or soften; reset only once something differs
    // from the defaults.
    protect.UpdateControls();
    EXPECT_FALSE(protect.ShowButton()->isEnabled());
    EXPECT_FALSE(protect.SoftenSlider()->IsEnabled());
    EXPECT_FALSE(protect.ResetButton()->isEnabled());
    // The settings are written directly, as a loaded project would do, and each needs
    // UpdateControls before the widgets show it.
    protect.bShow = true;
    protect.UpdateControls();
    EXPECT_TRUE(protect.ShowButton()->isChecked());
    EXPECT_TRUE(protect.ResetButton()->isEnabled());
    protect.bShow = false;
    // The default softness is 0.05, so 0.1 alone is enough to enable the reset, even with kind 0.
    protect.fSoften = 0.1f;
    protect.UpdateControls();
    EXPECT_TRUE(protect.ResetButton()->isEnabled());
    EXPECT_NEAR(protect.SoftenSlider()->GetNormalizedValue(), 0.1f, 1e-6f);
    EXPECT_TRUE(updates.isEmpty()) << "refreshing is silent";

    // A kind set from outside (a project): its row is selected and
    // announced once; the next refresh finds it selected.
    protect.iType = 20;
    // The row is looked up by its item data: kind 20 sits in row 5. Moving the selection raises
    // the one update, and a second refresh finds nothing to move.
    protect.UpdateControls();
    EXPECT_EQ(protect.EffectCombo()->currentIndex(), 5);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{7});
    EXPECT_TRUE(protect.ShowButton()->isEnabled());
    protect.UpdateControls();
    EXPECT_EQ(updates.count(), 1);

    // A kind no row carries stays, the selection does not move.
    protect.iType = 99;
    protect.UpdateControls();
    EXPECT_EQ(protect.iType, 99);
    EXPECT_EQ(protect.EffectCombo()->currentIndex(), 5);
    EXPECT_EQ(updates.count(), 1);

    // The user's choices, each announced with 7; "None" again gives kind 0.
    protect.EffectCombo()->setCurrentIndex(3);
    EXPECT_EQ(protect.iType, 2);
    protect.ShowButton()->click();
    EXPECT_TRUE(protect.bShow);
    protect.SoftenSlider()->SetNormalizedValue(0.3f, false);
    EXPECT_NEAR(protect.fSoften, 0.3f, 1e-6f);
    protect.EffectCombo()->setCurrentIndex(0);
    EXPECT_EQ(protect.iType, 0);
    // Five updates in order: the kind set from outside, then row 3, the show button, the softness
    // slider and row 0. The silent refreshes add none.
    EXPECT_EQ(Flags(updates), (std::vector<quint32>{7, 7, 7, 7, 7}));
    // Rows run from 0 to 5, so -1 and 6 lie just outside and are ignored, leaving kind and count
    // as they were.
    protect.OnEffectSelected(-1);
    protect.OnEffectSelected(6);
    EXPECT_EQ(updates.count(), 5);
    testing::internal::GetCapturedStdout();
}

TEST_F(RawModuleAerasTest, ProtectResetAsksFirst)
{
    CRawModuleProtectAera protect(m_Module.get());
    protect.iType = 2;
    protect.bShow = true;
    protect.fSoften = 0.4f;
    QSignalSpy updates(&protect, &CRawModuleProtectAera::SigUpdate);
    CScriptedDialogRunner runner;
    // The answers are used in the order they are queued, one for each dialog: the first reset is
    // refused, the second confirmed.
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nein")))
        .Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));

    testing::internal::CaptureStdout();
    protect.OnResetToDefaults();
    EXPECT_EQ(protect.iType, 2);
    EXPECT_TRUE(protect.bShow);
    EXPECT_EQ(protect.fSoften, 0.4f);
    EXPECT_TRUE(updates.isEmpty());

    // Confirming puts all three settings back at once and still raises a single update.
    protect.OnResetToDefaults();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(protect.iType, 0);
    EXPECT_FALSE(protect.bShow);
    EXPECT_EQ(protect.fSoften, 0.05f);
    EXPECT_EQ(Flags(updates), std::vector<quint32>{7});
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(runner.m_Runs.size(), 2);
    EXPECT_EQ(runner.m_Runs[0].title, QStringLiteral("Bereichsschutz: Einstellungen zurücksetzen"));
}

// At 1920 pixels both areas take 430, the same width the controls panel has at that screen size.
TEST_F(RawModuleAerasTest, AreasShareTheSideColumnWidth)
{
    const CRawModuleOptionsAera options(m_Module.get());
    const CRawModuleProtectAera protect(m_Module.get());
    EXPECT_EQ(options.width(), 430);
    EXPECT_EQ(protect.width(), 430);
    EXPECT_EQ(protect.EffectCombo()->count(), 0) << "no list without the post-processing dock";
}

} // namespace RawModuleAeras_test
