// The painter window's canvas under the mouse: a press opens the armed
// tool's stroke, pick or fill and the release closes it with the update the
// window needs; the right button pans over the unpainted result; a
// perspective pick ends with the picked value in the selected texture mask.
// A 400 x 300 result at zoom 2, the tool set on the painter directly.
#include "selectivepainter/SelectivePainter.h"

#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SePa_ImageMouse_test
{
namespace
{
using D = CSePa_MaskDescription;

const D kSePaImageMouseMask(0, 1);
const QPoint kSePaImageMouseOutside(-5, -5);

int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Records the region of every paint event the canvas gets.
class CPaintRegions : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_Regions.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
    std::vector<QRegion> m_Regions;
};

class SePaImageMouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        const QSize size(400, 300);
        m_Host.m_SeriesImage.assign(size_t(size.width()) * size.height() * 3, 1000);
        m_Host.m_iSeriesWidth = size.width();
        m_Host.m_iSeriesHeight = size.height();
        m_Host.m_ResultImage.assign(size_t(size.width()) * size.height() * 3, 2000);
        m_Host.m_iResultWidth = size.width();
        m_Host.m_iResultHeight = size.height();
        m_pWindow = std::make_unique<CSelectivePainter>(nullptr);
        CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
        masks.tCreateMasks(size);
        masks.PrepareDisplay();
        masks.GetMaskParam(kSePaImageMouseMask).bActive = true;
        masks.OnSelectMask(kSePaImageMouseMask);
        m_pWindow->Painter().Init(31);
        m_pWindow->resize(1200, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pWindow->OnUpdate(3);
        m_pCanvas = m_pWindow->CentralControls()->Image();
        m_pCanvas->SetZoom({0.5, 0.5}, 2.0f);
        m_Centre = m_pCanvas->GetVisibleImageRect().center();
    }
    void TearDown() override { m_pWindow.reset(); }

    void Send(QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::NoButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::MouseButtons(m_Held)
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), QPointF(m_pCanvas->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_pCanvas, &event);
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            m_Held = button;
        else if (type == QEvent::MouseButtonRelease)
            m_Held = Qt::NoButton;
    }
    void Move(const QPoint &pos) { Send(QEvent::MouseMove, pos); }
    void Press(const QPoint &pos, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, pos, b); }
    void Release(const QPoint &pos, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, pos, b); }
    CSePa_Painter &Painter() { return m_pWindow->Painter(); }
    // Turns of the event loop until no stamp waits and a stroke released
    // meanwhile has ended.
    void LayTheRest()
    {
        for (int turn = 0; turn < 10000 && (Painter().HasWaitingStamps() || Painter().IsStrokeEnding()); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(Painter().HasWaitingStamps());
        ASSERT_FALSE(Painter().IsStrokeEnding());
    }
    std::vector<uint16_t> Result()
    {
        Helper::CRGB48Buffer &r = Painter().ResultImage();
        return std::vector<uint16_t>(r.GetData(), r.GetData() + size_t(r.GetSize().width()) * r.GetSize().height() * 3);
    }
    std::vector<uint16_t> Mask()
    {
        TSePa_MaskBuffer &m = m_pWindow->MaskContainer().GetMaskBuffer(kSePaImageMouseMask);
        return std::vector<uint16_t>(m.GetData(), m.GetData() + size_t(m.GetSize().width()) * m.GetSize().height());
    }
    static quint32 LastFlags(const QSignalSpy &spy) { return spy.isEmpty() ? ~0u : spy.last().at(0).toUInt(); }
    // The canvas point at `rel` of the part of the picture it shows.
    QPoint ViewAt(QPointF rel) const
    {
        const QRect rect = m_pCanvas->GetVisibleImageRect();
        return QPoint(rect.left() + int(rel.x() * rect.width()), rect.top() + int(rel.y() * rect.height()));
    }
    // The selected mask and its brush, whose range the 400 x 300 picture sets.
    TSePa_MaskBuffer &StrokeMask() { return m_pWindow->MaskContainer().GetMaskBuffer(kSePaImageMouseMask); }
    CSePa_PaintParam &StrokeBrush()
    {
        CSePa_PaintParam &brush = m_pWindow->GetPaintParam(kSePaImageMouseMask);
        brush.InitRange(SePa_BrushSizeMaxFor(400, 300));
        return brush;
    }

    testsupport::CRecordingDockHost m_Host;
    testsupport::CScreenWidthScope m_Width{1920};
    std::unique_ptr<CSelectivePainter> m_pWindow;
    CSePa_Image *m_pCanvas = nullptr;
    QPoint m_Centre;
    Qt::MouseButton m_Held = Qt::NoButton;
};
} // namespace

TEST_F(SePaImageMouse, AStrokeStampsOnThePressAndItsReleaseRebuildsThePicture)
{
    Painter().SetActive(eMODE_ADD, -1);
    QSignalSpy spy(m_pCanvas, &CSePa_Image::SigUpdate);
    Move(m_Centre);
    ASSERT_TRUE(Painter().GetBrushArea().IsValid());
    const QPoint pixel = Painter().GetBrushArea().pntImagePos;
    const std::vector<uint16_t> before = Mask();
    Press(m_Centre);
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_DRAW);
    EXPECT_GT(Mask()[size_t(pixel.y()) * 400 + pixel.x()], before[size_t(pixel.y()) * 400 + pixel.x()])
        << "the first stamp lands on the press";
    EXPECT_EQ(LastFlags(spy), 0u);
    Release(m_Centre);
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE);
    EXPECT_EQ(LastFlags(spy), 1u);
}

TEST_F(SePaImageMouse, APressBesideThePictureOpensNothingButIsRemembered)
{
    Painter().SetActive(eMODE_ADD, -1);
    QSignalSpy spy(m_pCanvas, &CSePa_Image::SigUpdate);
    Press(kSePaImageMouseOutside);
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE);
    EXPECT_EQ(m_pCanvas->LastPressPos(), kSePaImageMouseOutside);
    EXPECT_EQ(LastFlags(spy), 0u);
    Release(kSePaImageMouseOutside);
    EXPECT_EQ(LastFlags(spy), 0u) << "no stroke: nothing to rebuild";
}

TEST_F(SePaImageMouse, ADoubleClickMakesOnePick)
{
    Painter().SetActive(eMODE_PICK, -1);
    Move(m_Centre);
    testing::internal::CaptureStdout();
    Press(m_Centre);
    Release(m_Centre);
    // Qt delivers the second press as a double click, which the base hands
    // on as a press.
    Send(QEvent::MouseButtonDblClick, m_Centre, Qt::LeftButton);
    Release(m_Centre);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(log, "CSePa_Painter::BeginPickBlock()"), 1) << log;
    EXPECT_EQ(Count(log, "CSePa_Painter::EndPickBlock()"), 1) << log;
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE);
}

TEST_F(SePaImageMouse, APickReleasedBesideThePictureClosesWithoutChangingTheMask)
{
    Painter().SetActive(eMODE_PICK, -1);
    const std::vector<uint16_t> before = Mask();
    QSignalSpy spy(m_pCanvas, &CSePa_Image::SigUpdate);
    testing::internal::CaptureStdout();
    Press(m_Centre);
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_PICK);
    Release(kSePaImageMouseOutside);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE);
    EXPECT_NE(log.find("CSePa_Painter::CalcResult()"), std::string::npos) << log;
    EXPECT_EQ(Mask(), before);
    EXPECT_EQ(LastFlags(spy), 1u);
}

TEST_F(SePaImageMouse, TheRightButtonPansOverTheUnpaintedResult)
{
    Painter().SetActive(eMODE_SUBTRACT, -1);
    Move(m_Centre);
    QSignalSpy spy(m_pCanvas, &CSePa_Image::SigUpdate);
    const QPointF centre = m_pCanvas->GetCenterRel();
    Press(m_Centre, Qt::RightButton);
    EXPECT_TRUE(m_pCanvas->IsShowingOriginal());
    EXPECT_TRUE(m_pCanvas->IsDragging());
    EXPECT_EQ(spy.first().at(0).toUInt(), 1u);
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE) << "the right button never paints";
    Move(m_Centre + QPoint(5, 0));
    EXPECT_LT(m_pCanvas->GetCenterRel().x(), centre.x()) << "the picture follows the mouse";
    Release(m_Centre + QPoint(5, 0), Qt::RightButton);
    EXPECT_FALSE(m_pCanvas->IsShowingOriginal());
    EXPECT_FALSE(m_pCanvas->IsDragging());
    EXPECT_EQ(LastFlags(spy), 5u);
}

TEST_F(SePaImageMouse, TheLeftButtonPansWithoutATool)
{
    Painter().SetActive(eMODE_NONE, -1);
    const QPointF centre = m_pCanvas->GetCenterRel();
    Press(m_Centre);
    Move(m_Centre + QPoint(8, 0));
    Release(m_Centre + QPoint(8, 0));
    EXPECT_LT(m_pCanvas->GetCenterRel().x(), centre.x()) << "the picture follows the mouse";
    EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE);
    EXPECT_FALSE(m_pCanvas->IsDragging());
}

TEST_F(SePaImageMouse, APerspectivePickEndsOnTheReleaseWithThePickedValue)
{
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    const D texture(D::eTEXTURE, D::sKeyOfSlot(D::eTEXTURE, 2));
    masks.OnSelectMask(texture);
    Painter().SetActive(eMODE_NONE, -1);
    CSePa_CentralControls *central = m_pWindow->CentralControls();
    struct Case
    {
        int pick;
        double rel; // along x for pick 1, y for pick 2
        float h, v;
    };
    for (const Case &c : {Case{1, 0.25, 0.1875f, 0.5f}, Case{2, 0.75, 0.5f, 0.8125f}, Case{1, 0.5, 0.875f, 0.5f}})
    {
        central->OnPickPerspective(c.pick);
        ASSERT_FLOAT_EQ(m_pCanvas->GetZoom(), 1.0f) << "a pick zooms out";
        const QRect r = m_pCanvas->ImageRect();
        QPoint at = r.center();
        if (c.pick == 1)
            at.setX(r.left() + int(c.rel * r.width()));
        else
            at.setY(r.top() + int(c.rel * r.height()));
        Move(at);
        QSignalSpy spy(m_pCanvas, &CSePa_Image::SigUpdate);
        testing::internal::CaptureStdout();
        Press(at);
        Release(at);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Count(log, "End pick perspective."), 1) << log;
        EXPECT_NEAR(masks.GetTypeParam(texture).fTXT_PerspectiveHRel, c.h, 0.004) << c.pick << " " << c.rel;
        EXPECT_NEAR(masks.GetTypeParam(texture).fTXT_PerspectiveVRel, c.v, 0.004) << c.pick << " " << c.rel;
        EXPECT_EQ(central->PerspectivePick(), 0) << "the pick ended";
        EXPECT_EQ(LastFlags(spy), 1u);
        EXPECT_FALSE(m_pCanvas->IsDragging()) << "a pick does not pan";
        m_pCanvas->SetZoom({0.5, 0.5}, 2.0f);
    }
}

TEST_F(SePaImageMouse, TheBrushMoveRepaintsOnlyTheOutlinesUnlessThePictureIsRebuilt)
{
    Painter().SetActive(eMODE_ADD, -1);
    CPaintRegions paints;
    m_pCanvas->installEventFilter(&paints);
    Move(m_Centre);
    Move(m_Centre + QPoint(6, 4));
    ASSERT_FALSE(paints.m_Regions.empty());
    // The outline squares of both positions, each grown by 2.
    const QRect now = m_pCanvas->BrushRectNew().adjusted(-2, -2, 2, 2);
    ASSERT_FALSE(now.isEmpty());
    EXPECT_EQ(m_pCanvas->BrushRectOld().adjusted(-2, -2, 2, 2), now.translated(-6, -4));
    const QRegion outlines = QRegion(now) | QRegion(now.translated(-6, -4));
    EXPECT_EQ(paints.m_Regions.back(), outlines.intersected(m_pCanvas->rect()))
        << qPrintable(QDebug::toString(paints.m_Regions.back())) << qPrintable(QDebug::toString(outlines));
    EXPECT_NE(paints.m_Regions.back(), QRegion(m_pCanvas->rect()));

    m_pCanvas->Update(eSEPA_UPDATE_BRUSH_AREA | eSEPA_UPDATE_DISPLAY);
    EXPECT_EQ(paints.m_Regions.back(), QRegion(m_pCanvas->rect())) << "a new picture is painted whole";

    // No outline in the plain view: the empty union repaints everything.
    Painter().SetActive(eMODE_NONE, -1);
    m_pCanvas->Update(eSEPA_UPDATE_BRUSH_AREA);
    m_pCanvas->Update(eSEPA_UPDATE_BRUSH_AREA);
    EXPECT_EQ(paints.m_Regions.back(), QRegion(m_pCanvas->rect()));
    m_pCanvas->removeEventFilter(&paints);
}

// A stroke covers the way between the points the mouse reports. Drawn
// with one move (as a quick hand reports it) it leaves no point of the way
// less painted than a click paints one stamp spacing from its centre, and it
// paints the mask a slow stroke through every pixel of the way paints.
// Brushes whose spacing is capped (the default one) and brushes it follows
// (a small one), painting on and taking away, ways along, across and steep
// to the rows.
TEST_F(SePaImageMouse, AStrokeCoversTheWayBetweenTheReportedPoints)
{
    TSePa_MaskBuffer &mask = StrokeMask();
    CSePa_PaintParam &brush = StrokeBrush();
    const struct
    {
        const char *why;
        float sizeRel; // of the brush range, 2..100 pixels on this picture
        int mode;
        QPointF from, to; // in the part of the picture the canvas shows
    } cases[] = {
        {"default brush along the rows", 0.49505049f, eMODE_ADD, {0.2, 0.5}, {0.75, 0.5}},
        {"default brush taking away across them", 0.49505049f, eMODE_SUBTRACT, {0.75, 0.15}, {0.25, 0.85}},
        {"small brush, steep", 0.08f, eMODE_ADD, {0.45, 0.1}, {0.55, 0.8}},
        {"small brush, against the rows", 0.08f, eMODE_ADD, {0.8, 0.45}, {0.25, 0.35}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        brush.m_fBrushSizeRel = c.sizeRel;
        Painter().SetActive(c.mode, -1);
        // Paint on a mask without paint, take it away from a full one; the
        // effect is how far a value moved.
        const int blank = c.mode == eMODE_ADD ? 0 : 65535;
        auto fill = [&] { std::fill(mask.GetData(), mask.GetData() + 400 * 300, uint16_t(blank)); };
        auto effect = [&](const std::vector<uint16_t> &m, QPoint p) {
            return std::abs(int(m[size_t(p.y()) * 400 + p.x()]) - blank);
        };
        const QPoint a = ViewAt(c.from), b = ViewAt(c.to);

        // A click.
        fill();
        Move(a);
        const QPoint start = Painter().GetBrushArea().pntImagePos;
        Press(a);
        Release(a);
        const std::vector<uint16_t> clicked = Mask();
        const int spacing = Painter().StampSpacing();
        int nearCentre = 65535;
        for (const QPoint d : {QPoint(spacing, 0), QPoint(-spacing, 0), QPoint(0, spacing), QPoint(0, -spacing)})
            nearCentre = std::min(nearCentre, effect(clicked, start + d));
        ASSERT_GT(nearCentre, 0);
        const double stampShare = effect(clicked, start) / 65535.0;

        // The quick stroke: the press, one move, the release. Every point of
        // the way lies less than a spacing from one of its stamps (half one
        // between two, under one behind the last); dots a brush apart leave
        // nothing between them.
        fill();
        Press(a);
        Move(b);
        const QPoint end = Painter().GetBrushArea().pntImagePos;
        Release(b);
        LayTheRest();
        const std::vector<uint16_t> quick = Mask();
        const int steps = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
        ASSERT_GT(steps, 2 * Painter().GetBrushArea().iBrushSize) << "a way of more than two brushes";
        for (int i = 0; i <= steps; ++i)
        {
            const QPoint p = start + (QPointF(end - start) * i / steps).toPoint();
            ASSERT_GE(effect(quick, p), nearCentre) << "at " << p.x() << "," << p.y();
        }

        // The slow stroke: a move to every picture pixel of the same way.
        fill();
        Move(a);
        Press(a);
        for (int i = 1; i <= steps; ++i)
            Move(a + (QPointF(b - a) * i / steps).toPoint());
        Release(b);
        LayTheRest();
        const std::vector<uint16_t> slow = Mask();
        // The slow stroke stamps where the mouse first gets a spacing away,
        // up to a pixel beyond; the quick one at exactly a spacing. So a
        // pixel of the quick mask is held to the slow values within a pixel
        // of it, give or take one stamp of the brush (one stamp more moves
        // an effect e to e + (65535 - e) x the stamp's share).
        double quickSum = 0, slowSum = 0, beyond = 0;
        QPoint worst;
        for (int y = 0; y < 300; ++y)
        {
            for (int x = 0; x < 400; ++x)
            {
                int lo = 65535, hi = 0;
                for (int v = std::max(0, y - 1); v <= std::min(299, y + 1); ++v)
                {
                    for (int u = std::max(0, x - 1); u <= std::min(399, x + 1); ++u)
                    {
                        lo = std::min(lo, effect(slow, QPoint(u, v)));
                        hi = std::max(hi, effect(slow, QPoint(u, v)));
                    }
                }
                const int q = effect(quick, QPoint(x, y));
                const double over = q - (hi + (65535 - hi) * stampShare);
                const double under = (lo - 65535 * stampShare) / (1.0 - stampShare) - q;
                if (std::max(over, under) > beyond)
                {
                    beyond = std::max(over, under);
                    worst = QPoint(x, y);
                }
                quickSum += q;
                slowSum += effect(slow, QPoint(x, y));
            }
        }
        EXPECT_LE(beyond, 1.0) << "at " << worst.x() << "," << worst.y();
        // In all, the slow stroke's later stamps on slanted ways (a fifth
        // fewer at the smallest spacing of 2) lose a little of the paint
        // that the overlap mostly saturates.
        EXPECT_NEAR(quickSum, slowSum, 0.03 * slowSum) << "the same paint in all";
    }
}

// A quick move asks for more stamps than one slice lays: the move returns
// with the rest waiting, the event loop lays them a slice at a time and the
// canvas repaints each slice's place. Released after the last slice, the
// stroke ends on the release; released while stamps still wait, the release
// returns at once (a move then no longer stamps, the picture waits), and the
// last stamp ends the stroke with the one picture rebuild the release would
// have asked for. Either way the mask and the result are those of the same
// stroke laid in the move at once: no stamp of the way lost, none laid
// twice, on every way, brush and tool, and a brush moved over the picture
// meanwhile changes nothing.
TEST_F(SePaImageMouse, AStrokeLaidOverManyTurnsEndsWithTheMaskOfOneLaidAtOnce)
{
    TSePa_MaskBuffer &mask = StrokeMask();
    CSePa_PaintParam &brush = StrokeBrush();
    const struct
    {
        const char *why;
        float sizeRel;
        int mode;
        QPointF from, to;
    } cases[] = {
        {"default brush along the rows", 0.49505049f, eMODE_ADD, {0.1, 0.5}, {0.9, 0.5}},
        {"small brush, steep, taking away", 0.08f, eMODE_SUBTRACT, {0.45, 0.05}, {0.6, 0.95}},
        {"default brush, clipped, against the rows", 0.49505049f, eMODE_ADD_CLIP, {0.85, 0.8}, {0.15, 0.2}},
    };
    enum EWhen
    {
        eAT_ONCE,             // every stamp laid in the move
        eTURNS_THEN_RELEASE,  // one stamp a slice, released after the last
        eRELEASE_WHILE_WAITING // one stamp a slice, released right after the move
    };
    CPaintRegions paints;
    m_pCanvas->installEventFilter(&paints);
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        brush.m_fBrushSizeRel = c.sizeRel;
        Painter().SetActive(c.mode, -1);
        const uint16_t blank = c.mode == eMODE_SUBTRACT ? 65535 : 0;
        const QPoint a = ViewAt(c.from), b = ViewAt(c.to);
        const auto stroke = [&](EWhen when) {
            std::fill(mask.GetData(), mask.GetData() + 400 * 300, blank);
            // Laid at once without a time limit: a slow machine (or a
            // sanitizer) must not split the way and make this case wait.
            Painter().SetStrokeSliceMs(when == eAT_ONCE ? -1 : 0);
            Move(a);
            Press(a);
            Move(b);
            if (when == eAT_ONCE)
                EXPECT_FALSE(Painter().HasWaitingStamps());
            else
                EXPECT_TRUE(Painter().HasWaitingStamps()) << "one stamp a slice leaves the way waiting";
            QSignalSpy drawn(&Painter(), &CSePa_Painter::SigStrokeDrawn);
            QSignalSpy updates(m_pCanvas, &CSePa_Image::SigUpdate);
            paints.m_Regions.clear();
            if (when == eTURNS_THEN_RELEASE)
                LayTheRest();
            Release(b);
            const bool waited = when == eRELEASE_WHILE_WAITING;
            EXPECT_EQ(Painter().HasWaitingStamps(), waited) << "the release returns before the way is laid";
            EXPECT_EQ(Painter().IsStrokeEnding(), waited);
            EXPECT_EQ(Painter().GetBlock(), eBLOCK_NONE) << "the stroke is closed for the mouse";
            EXPECT_EQ(LastFlags(updates), waited ? 0u : 1u);
            if (waited)
            {
                // The brush follows the mouse over the picture meanwhile.
                const std::vector<uint16_t> before = Mask();
                QCoreApplication::processEvents();
                Move(ViewAt({0.5, 0.3}));
                EXPECT_TRUE(Painter().HasWaitingStamps()) << "a way long enough for more than two turns";
                LayTheRest();
                EXPECT_NE(Mask(), before) << "the event loop laid the rest";
            }
            if (when != eAT_ONCE)
            {
                EXPECT_GT(drawn.count(), 3) << "the stroke grows slice by slice";
                QRegion repainted;
                for (const QRegion &region : paints.m_Regions)
                    repainted += region;
                EXPECT_TRUE(repainted.contains(ViewAt((c.from + c.to) / 2))) << "the way's middle was repainted";
            }
            EXPECT_EQ(std::count_if(updates.begin(), updates.end(),
                                    [](const QList<QVariant> &u) { return u.at(0).toUInt() == 1u; }),
                      1)
                << "the picture is rebuilt once, when the stroke has ended";
            return std::make_pair(Mask(), Result());
        };
        const auto atOnce = stroke(eAT_ONCE);
        ASSERT_NE(std::count(atOnce.first.begin(), atOnce.first.end(), blank), ptrdiff_t(atOnce.first.size()));
        const auto turns = stroke(eTURNS_THEN_RELEASE);
        EXPECT_EQ(turns.first, atOnce.first) << "laid over many turns of the event loop";
        EXPECT_EQ(turns.second, atOnce.second);
        const auto waiting = stroke(eRELEASE_WHILE_WAITING);
        EXPECT_EQ(waiting.first, atOnce.first) << "released while stamps still waited";
        EXPECT_EQ(waiting.second, atOnce.second) << "the same result";
    }
    m_pCanvas->removeEventFilter(&paints);
    Painter().SetStrokeSliceMs(30);
}

// A quick stroke released while its stamps wait, and at once something that
// must see the whole stroke: each finds the stroke laid and ended in the
// mask it was painted in, with the result of the whole stroke, and the undo
// step a new stroke or an undo works with is the whole stroke.
TEST_F(SePaImageMouse, WhatFollowsAReleasedQuickStrokeSeesTheWholeStroke)
{
    StrokeBrush().m_fBrushSizeRel = 0.49505049f;
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer &mask = StrokeMask();
    const D other(0, 2);
    masks.GetMaskParam(other).bActive = true;
    const QPoint a = ViewAt({0.1, 0.5}), b = ViewAt({0.9, 0.5});
    const std::vector<uint16_t> blank(400 * 300, 0);
    // The stroke, released with `sliceMs` slices; answers whether stamps
    // waited after the release.
    const auto stroke = [&](qint64 sliceMs) {
        masks.OnSelectMask(kSePaImageMouseMask);
        Painter().SetActive(eMODE_ADD, -1);
        std::fill(mask.GetData(), mask.GetData() + 400 * 300, uint16_t(0));
        Painter().SetStrokeSliceMs(sliceMs);
        Move(a);
        Press(a);
        Move(b);
        Release(b);
        const bool waited = Painter().HasWaitingStamps();
        Painter().SetStrokeSliceMs(30);
        return waited;
    };
    ASSERT_FALSE(stroke(-1));
    const std::vector<uint16_t> whole = Mask();
    const std::vector<uint16_t> wholeResult = Result();
    CSePa_MaskControls *panel = m_pWindow->MaskControls();
    const auto maskOf = [&](const D &id) {
        TSePa_MaskBuffer &m = masks.GetMaskBuffer(id);
        return m.HoldsSamples() ? std::vector<uint16_t>(m.GetData(), m.GetData() + 400 * 300) : blank;
    };
    const struct
    {
        const char *why;
        std::function<void()> follow;
        std::function<void()> check; // the mask and result after `follow`
    } cases[] = {
        {"a new stroke's press",
         [&] { Press(ViewAt({0.5, 0.9})); },
         [&] {
             Release(ViewAt({0.5, 0.9}));
             panel->OnUndo();
             EXPECT_EQ(Mask(), whole) << "the new stroke's undo step holds the whole first stroke";
         }},
        {"an undo",
         [&] { panel->OnUndo(); },
         [&] {
             EXPECT_EQ(Mask(), blank) << "the whole stroke undone";
             panel->OnRedo();
             EXPECT_EQ(Mask(), whole) << "and redone whole";
             EXPECT_EQ(Result(), wholeResult);
         }},
        {"another mask selected",
         [&] { masks.OnSelectMask(other); },
         [&] {
             EXPECT_EQ(maskOf(kSePaImageMouseMask), whole) << "the whole stroke in the mask it was painted in";
             EXPECT_EQ(maskOf(other), blank) << "no stamp in the mask selected after it";
         }},
        {"the mask copied",
         [&] { masks.CopySelectedMask(); },
         [&] {
             masks.OnSelectMask(other);
             ASSERT_TRUE(masks.PasteToSelectedMask(eCM_PASTE));
             EXPECT_EQ(maskOf(other), whole) << "the copy holds the whole stroke";
             std::fill(masks.GetMaskBuffer(other).GetData(), masks.GetMaskBuffer(other).GetData() + 400 * 300,
                       uint16_t(0));
         }},
        {"the tool changed",
         [&] { Painter().SetActive(eMODE_FILL, -1); },
         [&] {
             EXPECT_EQ(Mask(), whole);
             EXPECT_EQ(Result(), wholeResult);
         }},
        {"the mask switched off", [&] { panel->OnActivate(); }, [&] { EXPECT_EQ(Mask(), whole); }},
        // Last: the run's end releases the pictures the other cases paint in.
        {"the painting run's end",
         [&] { m_pWindow->ReleaseData(); },
         [&] { EXPECT_EQ(Mask(), whole) << "the window hands back the whole stroke"; }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(stroke(0)) << "stamps wait after the release";
        c.follow();
        EXPECT_FALSE(Painter().HasWaitingStamps());
        EXPECT_FALSE(Painter().IsStrokeEnding());
        c.check();
        LayTheRest();
        if (Painter().GetBlock() != eBLOCK_NONE)
            Release(ViewAt({0.5, 0.9}));
    }
}

TEST_F(SePaImageMouse, TheBrushUpdateStampsOnlyInsideAStroke)
{
    Painter().SetActive(eMODE_ADD_CLIP, -1);
    Move(m_Centre);
    const QPoint pixel = Painter().GetBrushArea().pntImagePos;
    const size_t at = size_t(pixel.y()) * 400 + pixel.x();
    const std::vector<uint16_t> before = Mask();
    m_pCanvas->Update(eSEPA_UPDATE_BRUSH);
    EXPECT_EQ(Mask(), before) << "no stroke open";
    Painter().BeginDrawBlock();
    m_pCanvas->Update(eSEPA_UPDATE_BRUSH);
    EXPECT_GT(Mask()[at], before[at]);
    Painter().EndDrawBlock();
}

TEST_F(SePaImageMouse, NothingIsPaintedWithoutContents)
{
    CSePa_Image empty(m_pWindow.get(), nullptr);
    empty.resize(0, 0);
    QImage target(20, 20, QImage::Format_ARGB32);
    target.fill(Qt::green);
    const QImage copy = target;
    QPainter painter(&target);
    empty.Paint(painter);
    painter.end();
    EXPECT_EQ(target, copy);
}

TEST_F(SePaImageMouse, ThePickLineFollowsTheMouse)
{
    Painter().SetActive(eMODE_NONE, -1);
    m_pWindow->CentralControls()->OnPickPerspective(1);
    const QRect r = m_pCanvas->ImageRect();
    const QPoint at(r.left() + r.width() / 3, r.center().y());
    Move(at);
    QImage shot(m_pCanvas->size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    {
        QPainter painter(&shot);
        m_pCanvas->Paint(painter);
    }
    EXPECT_EQ(shot.pixel(at) & 0xFFFFFF, 0xFFFFFFu) << "one pixel of white";
    EXPECT_EQ(shot.pixel(at + QPoint(1, 0)) & 0xFFFFFF, 0x2E2E2Eu) << "on three of shadow";
    EXPECT_EQ(shot.pixel(at - QPoint(1, 0)) & 0xFFFFFF, 0x2E2E2Eu);
    EXPECT_NE(shot.pixel(at + QPoint(3, 0)) & 0xFFFFFF, 0x2E2E2Eu);
    m_pWindow->CentralControls()->OnPickPerspective(0);
}

} // namespace SePa_ImageMouse_test
