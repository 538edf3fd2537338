// The crop window over a recording host that hands it a result image and a
// scripted runner that answers its modal runs: the size unit and the size
// below which cropping is off, the image's proportions, the aspect presets
// and typed values, the helpline buttons, what Show returns in each mode and
// after cancelling, the scale part a plain acceptance sets aside, the status
// line's megapixels, and the keys that must not close the window.
#include "tools/crop/CropWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/imagefiles/CropData.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/crop/CropBottomControls.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropSubtitleControls.h"
#include "tools/crop/CropTopControls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <memory>
#include <string>

namespace CropWindow_test
{

namespace
{
// The window is declared last and so destroyed first, while the host and the runner it works with
// still exist. It is created in the constructor body because the host must have its result image
// by then.
struct SWindowFixture
{
    QApplication &app = testsupport::EnsureGuiApplication();
    testsupport::CRecordingDockHost host;
    testsupport::CScriptedDialogRunner runner;
    std::unique_ptr<CCropWindow> window;

    explicit SWindowFixture(int width = 600, int height = 400)
    {
        SetResult(width, height);
        window = std::make_unique<CCropWindow>(nullptr);
    }
    // Fills the host with an even image of three 16-bit samples per pixel. The factors are widened
    // to size_t before multiplying, so large sizes do not overflow int. A window that already
    // exists takes up a new size at its next Reset or Show.
    void SetResult(int width, int height)
    {
        host.m_iResultWidth = width;
        host.m_iResultHeight = height;
        host.m_ResultImage.assign(size_t(width) * size_t(height) * 3, 30000);
    }
    // Places the image of the crop label at 600 x 400 label pixels, as a
    // render of that size would.
    void PlaceImage()
    {
        // The label is 12 pixels larger than the image in each direction, which leaves a border
        // around the 600 x 400 area.
        window->Label()->resize(612, 412);
        window->Label()->ResetFrame();
        SClampedRectF whole;
        // The rectangle is relative to the label's image: 0 to 1 on both axes means all of it is
        // visible.
        whole.Set(0.0f, 0.0f, 1.0f, 1.0f);
        window->Label()->SetImageRect(whole);
        // The handles are worked out last, from the image rectangle just set.
        window->Frame().UpdateHandles();
    }
    CCropTopControls &Top() { return *window->TopControls(); }
};

// Sets the frame in fractions of the image, so 0.25 to 0.75 is its middle half. Neither the record
// nor the buttons are refreshed here; a test that needs them current calls Update or closes the
// dialog.
void SetRelativeFrame(CCropWindow &window, float l, float t, float r, float b)
{
    SClampedRectF rel;
    rel.Set(l, t, r, b);
    window.Frame().SetFrame(rel);
    window.Frame().UpdateHandles();
}
} // namespace

TEST(CropWindow, HandleUnitFollowsTheScreen)
{
    struct SCase
    {
        int screen;
        int unit;
        int minimumSide;
    };
    // The unit grows with the screen width but stays at 3 on small screens: 800 gives the same as
    // 1440. The smallest side follows from it, for example 24 * 4 + 8 = 104 at a width of 1920.
    const SCase cases[] = {{1440, 3, 80}, {1920, 4, 104}, {3840, 8, 200}, {800, 3, 80}};
    for (const SCase &c : cases) {
        const int k = CCropWindow::HandleUnitForScreen(c.screen);
        EXPECT_EQ(k, c.unit) << c.screen;
        EXPECT_EQ(24 * k + 8, c.minimumSide) << c.screen;
    }
}

TEST(CropWindow, SmallImagesCannotBeCropped)
{
    // Only the width is too small here: one short side is enough to turn cropping off.
    SWindowFixture f(79, 200);
    // The limit of 80 pixels holds for unit 3 only (24 * 3 + 8). On a wider test screen the sizes
    // below would prove nothing, so the test stops here.
    ASSERT_EQ(f.window->HandleUnit(), 3);
    f.window->Reset(false, false);
    EXPECT_FALSE(f.window->Frame().IsEnabled()) << "79 pixels wide";
    EXPECT_EQ(f.Top().AspectList()->count(), 1) << "the free entry only";

    // Exactly the limit on both sides, which still counts as large enough. The same window is used
    // again, so Reset also has to bring back the presets it had removed.
    f.SetResult(80, 80);
    f.window->Reset(false, false);
    EXPECT_TRUE(f.window->Frame().IsEnabled());
    EXPECT_EQ(f.Top().AspectList()->count(), 80) << "72 presets and 8 separators";
    EXPECT_EQ(f.Top().AspectList()->currentIndex(), 1) << "the image's proportions";
    EXPECT_EQ(f.window->m_CropData.aspect.eRatio, CAspectRatio::eFREE_AB_FIXED);
}

// The shorter side is scaled to 1 and the longer one follows: 3000 / 2000 gives 1.5 : 1, and the
// upright image gives 1 : 1.5.
TEST(CropWindow, ImageProportions)
{
    SWindowFixture f(3000, 2000);
    f.window->Reset(false, false);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fImageA, 1.5f);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fImageB, 1.0f);
    f.SetResult(2000, 3000);
    f.window->Reset(false, false);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fImageA, 1.0f);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fImageB, 1.5f);
}

TEST(CropWindow, AspectValues)
{
    SWindowFixture f;
    f.window->Reset(false, false);

    // Free and image-ratio presets: nothing to type.
    for (CAspectRatio::ERatios id : {CAspectRatio::eFREE, CAspectRatio::eFREE_AB_FIXED}) {
        f.window->SetAspect(id);
        EXPECT_EQ(f.Top().ValueA()->text(), QStringLiteral("----")) << id;
        EXPECT_FALSE(f.Top().ValueA()->isEnabled()) << id;
        EXPECT_FALSE(f.Top().ValueB()->isEnabled()) << id;
    }
    // The loop ended on eFREE_AB_FIXED, so the ratio is that of the fixture's image, 600 / 400.
    EXPECT_FLOAT_EQ(f.window->m_CropData.fAspectRatio, 1.5f) << "the image's proportions";
    f.window->SetAspect(CAspectRatio::eFREE);
    // A negative ratio stands for a free frame, with no proportions to keep.
    EXPECT_FLOAT_EQ(f.window->m_CropData.fAspectRatio, -1.0f);

    // Both values lie outside the accepted range and are pulled to its ends, 1 and 999.99.
    f.window->SetAspect(0.5f, 2000.0f);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fValueA, 1.0f);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fValueB, 999.99f);

    // 13 : 9 on a 600 x 400 image with k = 3: ratios 0.1 .. 15 are possible.
    f.window->SetAspect(CAspectRatio::eFOTO_13x9);
    // The possible ratios depend on the size at which the image is shown, so it is placed before
    // the limits are read. Both limits fit a shortest side of 40 pixels: 40 / 400 = 0.1 and 600 /
    // 40 = 15.
    f.PlaceImage();
    ASSERT_FLOAT_EQ(f.window->Frame().MinRatio(), 0.1f);
    ASSERT_FLOAT_EQ(f.window->Frame().MaxRatio(), 15.0f);
    EXPECT_TRUE(f.Top().ValueB()->isEnabled());
    // With B at 500, A may not go below 500 x 0.1 = 50. The 13 from the preset is too small and is
    // raised to 50, which makes the final ratio 50 / 500 = 0.1.
    f.Top().ValueB()->setValue(500.0);
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fValueA, 50.0f) << "A follows into B x 0.1 .. B x 15";
    EXPECT_FLOAT_EQ(f.window->m_CropData.aspect.fValueB, 500.0f);
    EXPECT_EQ(f.Top().AspectList()->currentIndex(), 2) << "the typed entry is shown";
    EXPECT_EQ(f.window->m_CropData.aspect.eRatio, CAspectRatio::eFOTO_13x9) << "the preset id stays";
    EXPECT_FLOAT_EQ(f.window->m_CropData.fAspectRatio, 0.1f);
}

TEST(CropWindow, HelplineButtons)
{
    SWindowFixture f;
    struct SCase
    {
        int id;
        int type;
        float ratio;
    };
    // Buttons 1 and 2 share type 1 and differ only in the ratio, so both fields are needed to tell
    // them apart. Button 0 comes last, so that switching off starts from a set helpline.
    const SCase cases[] = {{1, 1, 0.381966f}, {2, 1, 0.333333f}, {3, 2, 0.381966f}, {0, 0, -1.0f}};
    for (const SCase &c : cases) {
        f.Top().HelplineButton(c.id)->click();
        EXPECT_EQ(f.window->m_CropData.iHelplineType, c.type) << c.id;
        EXPECT_FLOAT_EQ(f.window->m_CropData.fHelplineRatio, c.ratio) << c.id;
    }
    f.Top().HelplineButton(3)->click();
    EXPECT_TRUE(f.Top().FlipXButton()->isEnabled()) << "flips only with the spiral";
    f.Top().HelplineButton(1)->click();
    EXPECT_FALSE(f.Top().FlipXButton()->isEnabled());

    // Reopened: the stored thirds check their button again; a ratio that is
    // neither constant checks none.
    SCropData stored;
    stored.iHelplineType = 1;
    stored.fHelplineRatio = 0.333333f;
    f.Top().SetFromData(stored);
    EXPECT_TRUE(f.Top().HelplineButton(2)->isChecked());
    // Button 2 is still checked from the step before; an unknown ratio has to release it as well
    // as check no other.
    stored.fHelplineRatio = 0.3f;
    f.Top().SetFromData(stored);
    for (int id = 0; id < 4; ++id)
        EXPECT_FALSE(f.Top().HelplineButton(id)->isChecked()) << id;
}

TEST(CropWindow, PanelsRefreshOnlyWhenAsked)
{
    SWindowFixture f;
    f.window->Reset(false, false);
    f.window->SetAspect(CAspectRatio::eFREE);
    ASSERT_FALSE(f.Top().ValueA()->isEnabled());
    // The preset is written straight into the record, past SetAspect, so the panel can learn of it
    // only through Update. The value fields serve as the sign: disabled for a free ratio, enabled
    // for 13 : 9.
    f.window->m_CropData.aspect.SetRatio(CAspectRatio::eFOTO_13x9);
    f.window->Update(0);
    EXPECT_FALSE(f.Top().ValueA()->isEnabled()) << "a drag step leaves the panels";
    f.window->Update(1);
    EXPECT_TRUE(f.Top().ValueA()->isEnabled());
}

TEST(CropWindow, MegapixelsOfTheStatusLine)
{
    struct SCase
    {
        int w, h;
        float megapixels;
    };
    // 2592 x 1944 is 5038848 pixels and is rounded to 5.04. Small sizes keep more places: 100
    // pixels still show as 0.0001, while a single pixel comes out as 0.
    const SCase cases[] = {{1000, 1000, 1.0f}, {4000, 3000, 12.0f}, {2592, 1944, 5.04f}, {10, 10, 0.0001f}, {1, 1, 0.0f}};
    for (const SCase &c : cases)
        EXPECT_FLOAT_EQ(CCropWindow::Megapixels(c.w, c.h), c.megapixels) << c.w << " x " << c.h;
}

TEST(CropWindow, StatusLineShowsTheCroppedSizeInTheLanguagesNumbers)
{
    // The whole image at its own proportions; the megapixels follow the
    // language the program speaks (it sets the default locale).
    const struct
    {
        const char *locale;
        int w, h;
        const char *shown;
    } cases[] = {
        {"de_DE", 4000, 3000, "4000 x 3000  Pixel  (12 Megapixel)"},
        {"de_DE", 1600, 1000, "1600 x 1000  Pixel  (1,6 Megapixel)"},
        {"fr_FR", 2592, 1944, "2592 x 1944  Pixel  (5,04 Megapixel)"},
        {"en_GB", 1600, 1000, "1600 x 1000  Pixel  (1.6 Megapixel)"},
    };
    // A default-constructed QLocale takes the current default. It is kept and set again at the
    // end, because the default applies to the whole process and would reach later tests.
    const QLocale before;
    for (const auto &c : cases)
    {
        // The language is set before the window exists, so that all its texts are made with it.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        SWindowFixture f(c.w, c.h);
        QString status;
        // The answer is queued before Show, which runs the dialog modally and returns once the
        // step has clicked a button. The status text is read inside the step, while the dialog is
        // open.
        f.runner.Then([&](QDialog &) {
            status = f.window->StatusLabel()->text();
            f.window->BottomControls()->CancelButton(eCROP_RESULT)->click();
        });
        f.window->Show(eCROP_RESULT);
        EXPECT_EQ(status.toStdString(), std::string(c.shown)) << c.locale;
    }
    QLocale::setDefault(before);
}

TEST(CropWindow, ResultModeOffersSubtitleAndScaling)
{
    SWindowFixture f;
    f.runner.Then([&](QDialog &) {
        EXPECT_TRUE(f.window->SubtitleControls()->isVisible());
        EXPECT_TRUE(f.window->Separator()->isVisible());
        EXPECT_TRUE(f.window->BottomControls()->ScaleAndSaveButton()->isVisible());
        EXPECT_TRUE(f.window->BottomControls()->AcceptButton(eCROP_RESULT)->isVisible());
        EXPECT_EQ(f.window->BottomControls()->AcceptButton(eCROP_RESULT)->size(), QSize(190, 34));
        f.window->m_CropData.strText = QStringLiteral("Hallo");
        // A plain "Speichern" keeps the scale settings out of the result.
        f.window->m_CropData.bScale = true;
        // Scaling is set up in the record without pressing the button for it, so the plain
        // acceptance below has something to leave out.
        f.window->m_CropData.iTargetWidth = 300;
        f.window->BottomControls()->AcceptButton(eCROP_RESULT)->click();
    });
    const SCropWindowResult saved = f.window->Show(eCROP_RESULT);
    EXPECT_EQ(saved.iResult, 0);
    EXPECT_EQ(saved.data.strText, QStringLiteral("Hallo"));
    EXPECT_FALSE(saved.data.bScale);
    // The window's own record loses the flag too; the scale part is held aside until the next
    // showing.
    EXPECT_FALSE(f.window->m_CropData.bScale);

    // The next showing brings the scale part back.
    f.runner.Then([&](QDialog &) { f.window->BottomControls()->CancelButton(eCROP_RESULT)->click(); });
    EXPECT_EQ(f.window->Show(eCROP_RESULT).iResult, 1);
    // The part returns although this showing was cancelled, so bringing it back does not depend on
    // how the dialog ends.
    EXPECT_TRUE(f.window->m_CropData.bScale);
}

TEST(CropWindow, SeriesModeReturnsNoSubtitleOrScale)
{
    SWindowFixture f;
    // All three values differ from what the result must hold, so the checks at the end show that
    // they were replaced and not merely left at their defaults.
    f.window->m_CropData.strText = QStringLiteral("Hallo");
    f.window->m_CropData.bTextBottom = false;
    f.window->m_CropData.bScale = true;
    f.runner.Then([&](QDialog &) {
        EXPECT_FALSE(f.window->SubtitleControls()->isVisible());
        EXPECT_FALSE(f.window->Separator()->isVisible());
        EXPECT_FALSE(f.window->BottomControls()->ScaleAndSaveButton()->isVisible());
        QPushButton *apply = f.window->BottomControls()->AcceptButton(eCROP_EXPOSURE_SERIES);
        EXPECT_TRUE(apply->isVisible());
        EXPECT_FALSE(apply->isEnabled()) << "nothing to crop without a frame";
        SetRelativeFrame(*f.window, 0.1f, 0.1f, 0.9f, 0.9f);
        // Setting the frame alone does not enable the button; its state is refreshed by Update.
        f.window->Update(3);
        EXPECT_TRUE(apply->isEnabled());
        apply->click();
    });
    const SCropWindowResult result = f.window->Show(eCROP_EXPOSURE_SERIES);
    EXPECT_EQ(result.iResult, 0);
    EXPECT_TRUE(result.data.bCrop);
    EXPECT_TRUE(result.data.strText.isEmpty());
    EXPECT_TRUE(result.data.bTextBottom);
    EXPECT_FALSE(result.data.bScale);
}

TEST(CropWindow, CancelKeepsTheFrameAndReopeningShowsIt)
{
    SWindowFixture f;
    f.runner.Then([&](QDialog &) {
        // No Update follows the new frame, so the record checked below can only have received it
        // while the dialog was closing.
        SetRelativeFrame(*f.window, 0.25f, 0.25f, 0.75f, 0.75f);
        f.window->BottomControls()->CancelButton(eCROP_RESULT)->click();
    });
    const SCropWindowResult cancelled = f.window->Show(eCROP_RESULT);
    EXPECT_EQ(cancelled.iResult, 1);
    EXPECT_TRUE(f.window->m_CropData.bCrop);
    // The tolerance of 0.01 is 6 pixels of the 600 pixel width and leaves room for rounding the
    // frame.
    EXPECT_NEAR(f.window->m_CropData.rectCrop.Left(), 0.25f, 0.01f);
    EXPECT_NEAR(f.window->m_CropData.rectCrop.Right(), 0.75f, 0.01f);

    // Reopened and accepted untouched: the earlier crop is on the screen
    // and in the result.
    SClampedRectF shown;
    f.runner.Then([&](QDialog &) {
        // Read before the click, so this is the frame restored on opening and not one left behind
        // by accepting.
        shown = f.window->Frame().GetFrame();
        f.window->BottomControls()->AcceptButton(eCROP_RESULT)->click();
    });
    const SCropWindowResult reopened = f.window->Show(eCROP_RESULT);
    EXPECT_NEAR(shown.Left(), 0.25f, 0.01f);
    EXPECT_NEAR(shown.Bottom(), 0.75f, 0.01f);
    EXPECT_EQ(reopened.iResult, 0);
    EXPECT_TRUE(reopened.data.bCrop);
    EXPECT_NEAR(reopened.data.rectCrop.Top(), 0.25f, 0.01f);

    // "Reset" forgets it.
    f.window->OnResetClicked();
    EXPECT_FALSE(f.window->m_CropData.bCrop);
}

TEST(CropWindow, ReturnAndEnterCloseNothing)
{
    SWindowFixture f;
    bool stillOpen = false;
    f.runner.Then([&](QDialog &dialog) {
        // Even with a default button, as a dialog may have one.
        f.window->BottomControls()->AcceptButton(eCROP_RESULT)->setDefault(true);
        // Return and the keypad's Enter are separate key codes, and a QDialog treats both as a
        // click on its default button. Each goes to the aspect list, where the focus may be, and
        // to the dialog itself.
        for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(f.window->TopControls()->AspectList(), &press);
            QApplication::sendEvent(&dialog, &press);
        }
        // sendEvent delivers at once, so a dialog closed by a key would already be hidden here.
        // The flag starts as false, so the test also fails if this step never runs.
        stillOpen = dialog.isVisible();
        f.window->BottomControls()->CancelButton(eCROP_RESULT)->click();
    });
    f.window->Show(eCROP_RESULT);
    EXPECT_TRUE(stillOpen);
}

} // namespace CropWindow_test
