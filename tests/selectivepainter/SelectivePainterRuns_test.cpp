// The painter window's runs on a 64 x 48 series and result: the preparation
// and its failures, the ways a run ends and what it leaves behind, the run
// that only prepares, the series' geometry edits, and the transfer window
// driving the real painter.
#include "selectivepainter/SelectivePainter.h"

#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_Transfer.h"
#include "selectivepainter/SePa_TransferElement.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SelectivePainterRuns_test
{

namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

class CRunsScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

void PressButton(QPushButton *button)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

// The mask the panel is asked for at the moment it is shown, before its own
// show handling uses the request up.
class CRequestAtShow : public QObject
{
public:
    explicit CRequestAtShow(CSePa_MaskControls *panel) : m_pPanel(panel) { panel->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_pPanel && event->type() == QEvent::Show)
            m_Requests.push_back(m_pPanel->m_OpenTypeId);
        return false;
    }
    CSePa_MaskControls *m_pPanel;
    std::vector<CSePa_MaskDescription> m_Requests;
};

class SelectivePainterRuns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        IDesktopScreen::Install(&m_Screen);
        SetImages(QSize(kWidth, kHeight), QSize(kWidth, kHeight));
        m_pWindow = std::make_unique<CSelectivePainter>(nullptr);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        IDesktopScreen::Install(nullptr);
    }

    void SetImages(const QSize &series, const QSize &result)
    {
        m_Host.m_SeriesImage.assign(size_t(series.width()) * series.height() * 3, 1000);
        m_Host.m_iSeriesWidth = series.width();
        m_Host.m_iSeriesHeight = series.height();
        m_Host.m_ResultImage.assign(size_t(result.width()) * result.height() * 3, 2000);
        m_Host.m_iResultWidth = result.width();
        m_Host.m_iResultHeight = result.height();
    }

    // Runs `call` with stdout captured; answers what it printed.
    std::string Captured(const std::function<void()> &call)
    {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }

    // The message boxes shown since `from`, their texts joined.
    QString Messages(int from = 0) const
    {
        QStringList texts;
        for (int i = from; i < int(m_Runner.m_Runs.size()); ++i)
            texts << m_Runner.m_Runs[i].text;
        return texts.join(QLatin1Char('|'));
    }

    // A vertical ramp into the Standard mask of slot 0 with one bright
    // sample at (5, 2), as painted between runs.
    void PaintStandardMask()
    {
        CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
        masks.tCreateMasks({kWidth, kHeight});
        TSePa_MaskBuffer &mask = masks.GetMaskBuffer(m_Standard);
        std::fill_n(mask.GetData(), size_t(kWidth) * kHeight, uint16_t(100));
        mask.GetData()[2 * kWidth + 5] = 60000;
        masks.GetMaskParam(m_Standard).bOccupied = true;
        masks.GetMaskParam(m_Standard).bActive = true;
        m_pWindow->ImageContainer().tCreateImages({kWidth, kHeight});
    }

    CRunsScreen m_Screen;
    testsupport::CRecordingDockHost m_Host;
    Runner m_Runner;
    std::unique_ptr<CSelectivePainter> m_pWindow;
    const D m_Standard{D::eSTANDARD, 0};
};
} // namespace

// A preparation that fails clears the painter, shows why and runs nothing;
// one that succeeds prepares the display at the result's size.
TEST_F(SelectivePainterRuns, InitPreparesOrClearsAndShowsWhy)
{
    struct SCase
    {
        const char *name;
        int families;
        QSize result;
        const char *message; // empty: success
    };
    const SCase cases[] = {
        {"only the 3D family, which has no masks", 32, QSize(kWidth, kHeight), "Invalid parameter detected"},
        {"a result one row taller than the series", 31, QSize(kWidth, kHeight + 1), "Invalid image metric detected"},
        {"every family", -1, QSize(kWidth, kHeight), ""},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        PaintStandardMask();
        SetImages(QSize(kWidth, kHeight), c.result);
        const bool success = *c.message == '\0';
        const int shown = int(m_Runner.m_Runs.size());
        bool inRun = false;
        if (success)
            m_Runner.Then([&](QDialog &dialog) {
                inRun = true;
                CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
                EXPECT_TRUE(masks.IsMasksAvailable());
                EXPECT_EQ(masks.GetSize(), QSize(kWidth, kHeight));
                EXPECT_EQ(m_pWindow->Painter().ResultImage().GetSize(), QSize(kWidth, kHeight));
                EXPECT_TRUE(m_pWindow->ImageContainer().IsImagesAvailable());
                // The painted mask survived the preparation.
                EXPECT_EQ(masks.GetMaskBuffer(m_Standard).GetData()[2 * kWidth + 5], 60000);
                dialog.accept();
            });
        bool result = !success;
        const std::string log = Captured([&] { result = m_pWindow->Show(c.families); });
        EXPECT_EQ(result, success);
        EXPECT_NE(log.find("CSelectivePainter::Init() -> Time: "), std::string::npos) << log;
        EXPECT_NE(log.find(success ? "CSelectivePainter::Show() -> Return value: 1"
                                   : "CSelectivePainter::Show() -> Return value: 0"),
                  std::string::npos)
            << log;
        if (success)
        {
            EXPECT_TRUE(inRun);
            EXPECT_TRUE(m_pWindow->MaskContainer().IsCreated());
            continue;
        }
        ASSERT_EQ(int(m_Runner.m_Runs.size()), shown + 1) << "one message, no window";
        EXPECT_EQ(m_Runner.m_Runs.back().text,
                  QStringLiteral("A system error has occurred: %1").arg(QLatin1String(c.message)));
        EXPECT_FALSE(m_pWindow->MaskContainer().IsCreated()) << "cleared";
        EXPECT_FALSE(m_pWindow->MaskContainer().GetMaskParam(m_Standard).bOccupied);
    }
}

// The close button and Escape on the picture page end a run with true, a
// controlled close with false; every run leaves no display or work image,
// only the masks.
TEST_F(SelectivePainterRuns, ShowEndsTheRunAndKeepsOnlyTheMasks)
{
    struct SCase
    {
        const char *name;
        Runner::Answer answer;
        bool result;
    };
    const SCase cases[] = {
        {"close button", [this](QDialog &) { PressButton(m_pWindow->PageControls()->CloseButton()); }, true},
        {"Escape", Runner::Escape(), true},
        {"controlled close", [](QDialog &dialog) { static_cast<GUI::CDialog &>(dialog).CloseControlled(); }, false},
    };
    PaintStandardMask();
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Runner.Then(c.answer);
        EXPECT_EQ(m_pWindow->Show(-1), c.result);
        ASSERT_FALSE(m_Runner.m_Runs.isEmpty());
        EXPECT_FALSE(m_Runner.m_Runs.back().leftOpen);
        CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
        EXPECT_FALSE(masks.IsMasksAvailable()) << "no display buffers between runs";
        EXPECT_TRUE(masks.GetSelectedPicture().isNull());
        EXPECT_TRUE(masks.GetOverlayPicture().isNull());
        EXPECT_TRUE(m_pWindow->Painter().ResultImage().GetSize().isEmpty()) << "no work image";
        EXPECT_FALSE(m_pWindow->ImageContainer().IsImagesAvailable());
        EXPECT_TRUE(masks.IsCreated());
        EXPECT_EQ(masks.GetMaskBuffer(m_Standard).GetData()[2 * kWidth + 5], 60000);
    }
    EXPECT_EQ(int(m_Runner.m_Runs.size()), 3) << Messages().toStdString();
}

// A run reports the project changed exactly when it changed what a project
// save writes of the painter: samples of a mask, a mask's settings, a
// brush; looking and closing report nothing, however the run ends.
TEST_F(SelectivePainterRuns, ARunReportsTheProjectChangedOnlyForWhatASaveWrites)
{
    struct SCase
    {
        const char *name;
        std::function<void(CSelectivePainter &)> during;
        bool controlledClose;
        bool reported;
    };
    const SCase cases[] = {
        {"opened and closed", [](CSelectivePainter &) {}, false, false},
        {"closed by the program", [](CSelectivePainter &) {}, true, false},
        {"one sample painted",
         [this](CSelectivePainter &w) { w.MaskContainer().GetMaskBuffer(m_Standard).GetData()[7] += 1; }, false,
         true},
        {"painted, then closed by the program",
         [this](CSelectivePainter &w) { w.MaskContainer().GetMaskBuffer(m_Standard).GetData()[9] += 1; }, true, true},
        {"a mask switched off",
         [this](CSelectivePainter &w) { w.MaskContainer().GetMaskParam(m_Standard).bActive = false; }, false, true},
        {"a mask cleared",
         [this](CSelectivePainter &w) { w.MaskContainer().GetMaskParam(m_Standard).bOccupied = false; }, false,
         true},
        {"the mask's intensity",
         [this](CSelectivePainter &w) { w.MaskContainer().GetMaskParam(m_Standard).fIntensityRel = 0.25f; }, false,
         true},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        PaintStandardMask();
        m_Host.Clear();
        m_Runner.Then([&](QDialog &dialog) {
            c.during(*m_pWindow);
            if (c.controlledClose)
                static_cast<GUI::CDialog &>(dialog).CloseControlled();
            else
                PressButton(m_pWindow->PageControls()->CloseButton());
        });
        m_pWindow->Show(-1);
        EXPECT_EQ(m_Host.Names().contains(QStringLiteral("MarkProjectModified")), c.reported)
            << m_Host.Names().join(QLatin1Char(' ')).toStdString();
    }
}

// An invalid mask only prepares and ends a run; a valid one is handed to
// the mask panel as the mask to start on.
TEST_F(SelectivePainterRuns, ShowForTypeOpensOnTheRequestedMask)
{
    bool result = false;
    std::string log = Captured([&] { result = m_pWindow->ShowForType(31, D()); });
    EXPECT_TRUE(result);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << "not shown";
    EXPECT_NE(log.find("CSelectivePainter::Show() -> Type: -1   SubType: -1   Return value: 1"), std::string::npos)
        << log;
    EXPECT_TRUE(m_pWindow->MaskContainer().IsCreated()) << "masks at the result's size";
    EXPECT_EQ(m_pWindow->MaskContainer().GetSize(), QSize(kWidth, kHeight));

    const D redeyes(D::eSTANDARD, 12);
    const CRequestAtShow requests(m_pWindow->MaskControls());
    D selected;
    m_Runner.Then([&](QDialog &dialog) {
        selected = m_pWindow->MaskContainer().GetSelectedId();
        dialog.accept();
    });
    log = Captured([&] { result = m_pWindow->ShowForType(31, redeyes); });
    EXPECT_TRUE(result);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(requests.m_Requests, std::vector<D>{redeyes});
    EXPECT_EQ(selected, redeyes) << "the panel opened on redeyes";
    EXPECT_NE(log.find("CSelectivePainter::Show() -> Type: 0   SubType: 12   Return value: 1"), std::string::npos)
        << log;
}

// The series' geometry edits: nothing to do for a painter never opened, the
// masks and the block follow a turn, a crop of no width empties the painter.
TEST_F(SelectivePainterRuns, GeometryEditsFollowTheSeries)
{
    Captured([&] {
        m_pWindow->MirrorImages();
        m_pWindow->FlipImages();
        m_pWindow->RotateImagesLeft();
        m_pWindow->RotateImagesRight();
    });
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << Messages().toStdString();
    EXPECT_FALSE(m_pWindow->MaskContainer().IsCreated());
    EXPECT_EQ(m_pWindow->GetCalcParams()->iMaskWidth, 0);

    PaintStandardMask();
    m_pWindow->RotateImagesRight();
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    EXPECT_EQ(masks.GetSize(), QSize(kHeight, kWidth));
    EXPECT_EQ(m_pWindow->ImageContainer().GetSize(), QSize(kHeight, kWidth));
    const SSePa_CalcParams &block = *m_pWindow->GetCalcParams();
    EXPECT_EQ(block.iMaskWidth, kHeight);
    EXPECT_EQ(block.iMaskHeight, kWidth);
    // Turned right, (x, y) goes to (height - 1 - y, x).
    TSePa_MaskBuffer &mask = masks.GetMaskBuffer(m_Standard);
    EXPECT_EQ(mask.GetData()[5 * kHeight + (kHeight - 1 - 2)], 60000);
    EXPECT_EQ(mask.GetData()[2 * kHeight + 5], 100);
    EXPECT_EQ(block.pSTD_Mask[0], mask.GetData());
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty()) << Messages().toStdString();

    m_pWindow->CropImages(SSePa_CropRect{10, 0, 10, 20});
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].text, QStringLiteral("A system error has occurred: Invalid parameter detected"));
    EXPECT_FALSE(masks.IsCreated()) << "cleared";
    EXPECT_EQ(m_pWindow->GetCalcParams()->iMaskWidth, 0);
}

// The transfer window on the real painter: the open button of a reordered
// Composite family names the mask its element shows, and a paste leaves the
// pipeline's block with the pasted mask.
TEST_F(SelectivePainterRuns, TransferOpensAndPastesThroughThePainter)
{
    // Composite order (3, 0, 1, 2, 4, 5, 6, 7).
    m_pWindow->MaskControls()->SetSubTypeItemPos(D::eCOMPOSITE, 3, 0);
    ASSERT_EQ(m_pWindow->SlotOfItem(D::eCOMPOSITE, 0), 3);
    const std::vector<uint16_t> incoming(size_t(kWidth) * kHeight, 30000);
    std::string pasteLog;
    m_Runner.Then([&](QDialog &) {
        SelectivePainterTransfer::CElement *element = m_pWindow->Transfer()->MainControls()->Element(D::eCOMPOSITE, 0);
        ASSERT_NE(element, nullptr);
        pasteLog = Captured([&] { PressButton(element->PasteButton()); });
        PressButton(element->OpenPainterButton());
    });
    const D chosen = m_pWindow->ShowTransfer(2, incoming.data(), QSize(kWidth, kHeight), 31, true);
    const D slot3(D::eCOMPOSITE, D::sKeyOfSlot(D::eCOMPOSITE, 3));
    EXPECT_EQ(chosen, slot3);
    EXPECT_NE(pasteLog.find("CSelectivePainter::InitOnly() -> Return value: 1"), std::string::npos) << pasteLog;

    // The pipeline applies the Composite masks in the panel's order.
    const SSePa_CalcParams &block = *m_pWindow->GetCalcParams();
    TSePa_MaskBuffer &mask = m_pWindow->MaskContainer().GetMaskBuffer(slot3);
    ASSERT_EQ(block.pCOM_Mask[0], mask.GetData());
    EXPECT_EQ(block.iCOM_Active[0], 1);
    EXPECT_EQ(block.pCOM_Mask[0][kWidth * kHeight - 1], 30000);
    EXPECT_EQ(block.iMaskWidth, kWidth);

    // The dock then opens the painter on the chosen mask.
    const CRequestAtShow requests(m_pWindow->MaskControls());
    D selected;
    m_Runner.Then([&](QDialog &dialog) {
        selected = m_pWindow->MaskContainer().GetSelectedId();
        dialog.accept();
    });
    EXPECT_TRUE(m_pWindow->ShowForType(31, chosen));
    EXPECT_EQ(requests.m_Requests, std::vector<D>{slot3});
    EXPECT_EQ(selected, slot3) << "the panel opened on the mask the element showed";
    EXPECT_EQ(int(m_Runner.m_Runs.size()), 2) << Messages().toStdString();
}
} // namespace SelectivePainterRuns_test
