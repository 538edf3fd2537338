// The painter's transfer window against a stand-in painter whose masks and
// composite images are 64 x 48: the four ways a mask is pasted, an image
// pasted into a reordered Composite slot, what a showing answers for the
// open and close buttons, the hover pictures, incoming data of another size
// and a mask far wider than high.
#include "selectivepainter/SePa_Transfer.h"

#include "gui/toolkit/PushButtons.h"
#include "tests/selectivepainter/SePaFakeWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace SePa_Transfer_test
{
namespace
{
using D = CSePa_MaskDescription;
using SelectivePainterTransfer::CElement;
using SelectivePainterTransfer::CTransfer;

const QSize kSize(64, 48);
constexpr size_t kPixels = 64 * 48;

// Gives the test the incoming RGB48 data of a mask showing, so a paste can
// be fed channels that differ.
class CTestTransfer : public CTransfer
{
public:
    using CTransfer::CTransfer;
    uint16_t *Incoming() { return ExpansionBuffer().GetData(); }
};

std::vector<uint16_t> Ramp(size_t count, uint16_t step)
{
    std::vector<uint16_t> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = uint16_t(i * step);
    return values;
}

std::vector<uint16_t> MaskSamples(TSePa_MaskBuffer &mask)
{
    const uint16_t *data = mask.GetData();
    return std::vector<uint16_t>(data, data + kPixels);
}

void Press(QPushButton *button)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

void Hover(QWidget *widget, bool enter)
{
    if (enter)
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(widget, &event);
    }
    else
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}

class SePaTransfer : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        testsupport::EnsureGuiApplication();
        m_Window.m_Masks.tCreateMasks(kSize);
        m_Window.m_Images.tCreateImages(kSize);
        m_Window.m_Images.CheckImages();
        m_pTransfer = std::make_unique<CTestTransfer>(&m_Window);
    }

    // Every modal run was one the test asked for: no failure was shown.
    void TearDown() override
    {
        for (const auto &run : m_Runner.m_Runs)
            EXPECT_TRUE(run.answered) << run.title.toStdString() << ": " << run.text.toStdString();
    }

    TSePa_MaskBuffer &Mask(int family, int key) { return m_Window.m_Masks.GetMaskBuffer(D(family, key)); }

    testsupport::CScriptedDialogRunner m_Runner;
    testsupport::CScreenWidthScope m_Width{1920};
    CSePaFakeWindow m_Window;
    std::unique_ptr<CTestTransfer> m_pTransfer;
};
} // namespace

// Before its first showing every element already carries what it stands
// for: the incoming picture's title, each position its mask's name (the
// Composite positions in the panel's order), the paste button its tip.
TEST_F(SePaTransfer, EveryElementIsNamedBeforeTheFirstShowing)
{
    m_Window.m_CompositeOrder = {7, 6, 5, 4, 3, 2, 1, 0};
    const CTestTransfer fresh(&m_Window);
    const CElement *top = fresh.TopControls()->Element();
    EXPECT_EQ(top->Title(), QStringLiteral("Selective Painter Transfer Window Current Image"));
    const struct
    {
        int family, position;
        const char *title;
    } cases[] = {
        {D::eSTANDARD, 0, "name_0_0"},
        {D::eSTANDARD, 14, "name_0_14"},
        {D::eCOMPOSITE, 0, "name_1_7"},
        {D::eTEXTURE, 15, "name_2_15"},
        {D::eCOLORIZE, 3, "name_5_3"},
    };
    for (const auto &c : cases)
    {
        const CElement *element = fresh.MainControls()->Element(c.family, c.position);
        ASSERT_TRUE(element) << c.family << "/" << c.position;
        EXPECT_EQ(element->Title(), QString::fromLatin1(c.title));
        EXPECT_TRUE(element->PasteButton()->toolTip().contains(QStringLiteral("Paste Mask")))
            << element->PasteButton()->toolTip().toStdString();
    }
}

// Standard position 1 (slot 1, key 1) holds a ramp before each paste.
TEST_F(SePaTransfer, EachCopyModeCombinesTheIncomingMaskWithTheSlot)
{
    const std::vector<uint16_t> ramp = Ramp(kPixels, 7);
    const std::vector<uint16_t> black(kPixels, 0);
    struct SCase
    {
        const char *why;
        int copyMode;
        const std::vector<uint16_t> *incoming;
        bool channels; // the incoming RGB48 pixels become (30000, 30003, 30006)
        uint16_t expectedAt5;
        bool expectRamp;
    };
    const SCase cases[] = {
        {"a paste takes the mean of the three channels", eCM_PASTE, &black, true, 30003, false},
        {"the difference with an identical mask is black", eCM_PASTE_MAXSUBMIN, &ramp, false, 0, false},
        {"the maximum with black leaves the mask", eCM_PASTE_MAX, &black, false, 35, true},
        {"the minimum with black clears the mask", eCM_PASTE_MIN, &black, false, 0, false},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        TSePa_MaskBuffer &mask = Mask(D::eSTANDARD, 1);
        std::copy(ramp.begin(), ramp.end(), mask.GetData());
        mask.m_pParam->bOccupied = false;
        mask.m_pParam->bActive = false;
        ASSERT_TRUE(m_pTransfer->Init(2, 31, c.incoming->data(), kSize, true));
        if (c.channels)
            for (size_t i = 0; i < kPixels; ++i)
            {
                m_pTransfer->Incoming()[3 * i] = 30000;
                m_pTransfer->Incoming()[3 * i + 1] = 30003;
                m_pTransfer->Incoming()[3 * i + 2] = 30006;
            }
        m_pTransfer->Paste(D::eSTANDARD, 1, c.copyMode);
        const std::vector<uint16_t> samples = MaskSamples(mask);
        EXPECT_EQ(samples[5], c.expectedAt5);
        if (c.expectRamp)
            EXPECT_EQ(samples, ramp);
        else
            EXPECT_EQ(samples, std::vector<uint16_t>(kPixels, c.expectedAt5));
        EXPECT_TRUE(mask.m_pParam->bOccupied);
        EXPECT_TRUE(mask.m_pParam->bActive);
    }
}

// A showing prepares the painter for the family set; a paste leaves the
// window open, fills the slot's thumbnail anew and prepares the painter once
// more; the close button then answers none.
TEST_F(SePaTransfer, APasteKeepsTheWindowOpenAndRefreshesTheSlot)
{
    const std::vector<uint16_t> incoming(kPixels, 65535);
    auto &runner = m_Runner;
    bool checked = false;
    runner.Then([&](QDialog &dialog) {
        CElement *element = m_pTransfer->MainControls()->Element(D::eSTANDARD, 2);
        ASSERT_TRUE(element && element->isVisible());
        EXPECT_EQ(element->Title(), QStringLiteral("name_0_2"));
        const QImage before = element->Image(0)->pixmap().toImage();
        EXPECT_EQ(m_Window.m_Preparations, std::vector<std::string>{"ShowForType(31,-1,-1)"});
        Press(element->PasteButton());
        EXPECT_TRUE(dialog.isVisible());
        TSePa_MaskBuffer &mask = Mask(D::eSTANDARD, 2);
        EXPECT_TRUE(mask.m_pParam->bOccupied);
        EXPECT_TRUE(mask.m_pParam->bActive);
        EXPECT_EQ(MaskSamples(mask), incoming);
        const QImage after = element->Image(0)->pixmap().toImage();
        EXPECT_EQ(qGray(before.pixel(10, 10)), 0);
        EXPECT_EQ(qGray(after.pixel(10, 10)), 255);
        EXPECT_EQ(m_Window.m_Preparations,
                  (std::vector<std::string>{"ShowForType(31,-1,-1)", "Init(-1)", "ReleaseData"}));
        Press(m_pTransfer->PageControls()->CloseButton());
        checked = true;
    });
    const D result = m_pTransfer->Show(2, incoming.data(), kSize, 31, true);
    EXPECT_TRUE(checked);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_FALSE(runner.m_Runs[0].leftOpen);
    EXPECT_EQ(result, D());
}

TEST_F(SePaTransfer, AnImageGoesIntoTheSlotOfTheCompositePosition)
{
    m_Window.m_CompositeOrder = {3, 0, 1, 2, 4, 5, 6, 7};
    std::vector<uint16_t> incoming(kPixels * 3);
    for (size_t i = 0; i < incoming.size(); ++i)
        incoming[i] = uint16_t(1000 + i % 3);
    ASSERT_TRUE(m_pTransfer->Init(1, 31, incoming.data(), kSize, true));
    // Only the eight Composite elements, each with Paste only.
    EXPECT_TRUE(m_pTransfer->MainControls()->Element(D::eSTANDARD, 0)->isHidden());
    CElement *first = m_pTransfer->MainControls()->Element(D::eCOMPOSITE, 0);
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(first->Title(), QStringLiteral("name_1_3"));
    EXPECT_FALSE(first->PasteButton()->isHidden());
    EXPECT_TRUE(first->PasteMaxButton()->isHidden());

    m_pTransfer->OnPaste(D::eCOMPOSITE, 0);
    TSePa_ImageBuffer &image = m_Window.m_Images.GetImageBuffer(3);
    EXPECT_TRUE(image.m_pParam->bOccupied);
    EXPECT_EQ(std::vector<uint16_t>(image.GetData(), image.GetData() + incoming.size()), incoming);
    const int key = D::sKeyOfSlot(D::eCOMPOSITE, 3);
    const SSePa_TypeParam &type = m_Window.m_Masks.GetTypeParam(D(D::eCOMPOSITE, key));
    EXPECT_EQ(type.strCOM_ImagePath, QStringLiteral("TransferedImage"));
    EXPECT_EQ(type.iCOM_OriginalWidth, 64);
    EXPECT_EQ(type.iCOM_OriginalHeight, 48);
    EXPECT_TRUE(Mask(D::eCOMPOSITE, key).m_pParam->bActive);
    EXPECT_FALSE(m_Window.m_Images.GetImageBuffer(0).m_pParam->bOccupied);
}

// How a showing ends: an open button names the element's mask (none when
// the slot's key is not enabled: Standard slot 5), the close button and the
// title bar's close answer none, and without the open flag there are no
// open buttons.
TEST_F(SePaTransfer, OnlyAnOpenButtonOnAnEnabledMaskAnswersAMask)
{
    const std::vector<uint16_t> incoming(kPixels, 100);
    using Step = std::function<void(CTransfer &)>;
    auto open = [](int family, int position) -> Step {
        return [=](CTransfer &t) { Press(t.MainControls()->Element(family, position)->OpenPainterButton()); };
    };
    struct SCase
    {
        const char *why;
        Step step;
        D expected;
    };
    const SCase cases[] = {
        {"open on Texture position 2", open(D::eTEXTURE, 2), D(D::eTEXTURE, D::sKeyOfSlot(D::eTEXTURE, 2))},
        {"open on Standard position 0", open(D::eSTANDARD, 0), D(D::eSTANDARD, 0)},
        {"open on a slot whose key is not enabled", [](CTransfer &t) { t.OnOpenPainter(D::eSTANDARD, 5); }, D()},
        {"the close button", [](CTransfer &t) { Press(t.PageControls()->CloseButton()); }, D()},
        {"the title bar's close", [](CTransfer &t) { t.close(); }, D()},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        auto &runner = m_Runner;
        runner.m_Runs.clear();
        runner.Then([&](QDialog &) { c.step(*m_pTransfer); });
        EXPECT_EQ(m_pTransfer->Show(2, incoming.data(), kSize, 31, true), c.expected);
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_FALSE(runner.m_Runs[0].leftOpen);
    }

    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), kSize, false));
    CElement *element = m_pTransfer->MainControls()->Element(D::eCOLORIZE, 0);
    EXPECT_TRUE(element->OpenPainterButton()->isHidden());
    EXPECT_FALSE(element->PasteMaxSubMinButton()->isHidden());
    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), kSize, true));
    EXPECT_FALSE(element->OpenPainterButton()->isHidden());
}

TEST_F(SePaTransfer, AnEmptySizeShowsAndPreparesNothing)
{
    const std::vector<uint16_t> incoming(kPixels, 100);
    auto &runner = m_Runner;
    EXPECT_EQ(m_pTransfer->Show(2, incoming.data(), QSize(0, 48), 31, true), D());
    EXPECT_TRUE(runner.m_Runs.isEmpty());
    EXPECT_TRUE(m_Window.m_Preparations.empty());
    // A painter that could not be prepared: no window either.
    m_Window.m_bPrepareResult = false;
    EXPECT_EQ(m_pTransfer->Show(2, incoming.data(), kSize, 31, true), D());
    EXPECT_TRUE(runner.m_Runs.isEmpty());
}

// Hovering a Composite mask whose image is there shows the image; other
// families keep the mask and say so.
TEST_F(SePaTransfer, HoveringShowsTheCompositeImageOnly)
{
    TSePa_ImageBuffer &image = m_Window.m_Images.GetImageBuffer(0);
    std::fill(image.GetData(), image.GetData() + kPixels * 3, uint16_t(65535));
    image.m_pParam->bOccupied = true;
    const std::vector<uint16_t> incoming(kPixels, 0);
    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), kSize, true));

    // Standard slots 5, 7 and 14 hold no mask: their positions stay hidden.
    for (int position : {5, 7, 14})
        EXPECT_TRUE(m_pTransfer->MainControls()->Element(D::eSTANDARD, position)->isHidden()) << position;
    EXPECT_FALSE(m_pTransfer->MainControls()->Element(D::eSTANDARD, 6)->isHidden());

    CElement *composite = m_pTransfer->MainControls()->Element(D::eCOMPOSITE, 0);
    Hover(composite->Stack(), true);
    EXPECT_EQ(composite->ShownImage(), 1);
    EXPECT_EQ(qGray(composite->Image(1)->pixmap().toImage().pixel(5, 5)), 255);
    Hover(composite->Stack(), false);
    EXPECT_EQ(composite->ShownImage(), 0);

    CElement *texture = m_pTransfer->MainControls()->Element(D::eTEXTURE, 0);
    testing::internal::CaptureStdout();
    Hover(texture->Stack(), true);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(texture->ShownImage(), 0);
    EXPECT_NE(log.find("SelectivePainterTransfer::CElement::ShowImage() -> Image 1 not available."),
              std::string::npos)
        << log;

    // The image gone: the next refresh leaves nothing to hover to.
    image.m_pParam->bOccupied = false;
    ASSERT_TRUE(m_pTransfer->MainControls()->Refresh());
    EXPECT_FALSE(composite->Image(1)->HasImage());
}

// Incoming data of another size than the slot is refused before anything
// of it is read (the data is exactly its own size, so a read past it would
// show in a sanitised build).
TEST_F(SePaTransfer, DataOfAnotherSizeIsRefused)
{
    const QSize other(32, 24);
    const std::vector<uint16_t> incoming(size_t(other.width()) * other.height(), 65535);
    std::vector<uint16_t> rgb(incoming.size() * 3, 65535);
    TSePa_MaskBuffer &mask = Mask(D::eSTANDARD, 1);
    const std::vector<uint16_t> ramp = Ramp(kPixels, 3);
    std::copy(ramp.begin(), ramp.end(), mask.GetData());

    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), other, true));
    testing::internal::CaptureStdout();
    m_pTransfer->OnPaste(D::eSTANDARD, 1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Refused: incoming 32 x 24, target 64 x 48"), std::string::npos) << log;
    EXPECT_EQ(MaskSamples(mask), ramp);
    EXPECT_FALSE(mask.m_pParam->bOccupied);

    ASSERT_TRUE(m_pTransfer->Init(1, 31, rgb.data(), other, true));
    m_pTransfer->OnPaste(D::eCOMPOSITE, 0);
    EXPECT_FALSE(m_Window.m_Images.GetImageBuffer(0).m_pParam->bOccupied);
    EXPECT_TRUE(m_Window.m_Preparations.empty());
}

// A mask never drawn on stays unread (its memory is only reserved) and
// shows black at the thumbnail's full size.
TEST_F(SePaTransfer, AnUnusedMaskIsShownBlackWithoutReadingIt)
{
    TSePa_MaskBuffer &unused = Mask(D::eCOLORIZE, D::sKeyOfSlot(D::eCOLORIZE, 2));
    ASSERT_FALSE(unused.IsCleared());
    const std::vector<uint16_t> incoming(kPixels, 65535);
    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), kSize, true));
    EXPECT_FALSE(unused.IsCleared());
    CElement *element = m_pTransfer->MainControls()->Element(D::eCOLORIZE, 2);
    EXPECT_EQ(element->Image(0)->ThumbnailSize(), QSize(320, 240));
    EXPECT_EQ(qGray(element->Image(0)->pixmap().toImage().pixel(300, 200)), 0);
}

// A thumbnail keeps at least one pixel on each side: a 4000 x 2 mask fits to
// 320 x 1, where a height of 0 used to throw out of the refresh after a
// paste.
TEST_F(SePaTransfer, AVeryWideMaskStillGetsAThumbnail)
{
    const QSize wide(4000, 2);
    m_Window.m_Masks.tCreateMasks(wide);
    m_Window.m_Images.tCreateImages(wide);
    const std::vector<uint16_t> incoming(size_t(wide.width()) * wide.height(), 40000);
    ASSERT_TRUE(m_pTransfer->Init(2, 31, incoming.data(), wide, true));
    CElement *element = m_pTransfer->MainControls()->Element(D::eSTANDARD, 0);
    EXPECT_EQ(element->Image(0)->ThumbnailSize(), QSize(320, 1));
    EXPECT_NO_THROW(m_pTransfer->Paste(D::eSTANDARD, 0, eCM_PASTE));
    EXPECT_EQ(m_Window.m_Preparations, (std::vector<std::string>{"Init(-1)", "ReleaseData"}));
    EXPECT_EQ(m_Window.m_Masks.GetMaskBuffer(D(D::eSTANDARD, 0)).GetData()[7999], 40000);
}
} // namespace SePa_Transfer_test
