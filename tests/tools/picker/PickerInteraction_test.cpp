// The picker as a user works it: the controls of each kind, handles hit,
// dragged and kept apart, values typed into the spin boxes, positions and
// colours picked from the central view's picture (a stand-in label here),
// and the curve tools.
#include "tools/picker/HDRPositionPicker.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace PickerInteraction_test
{
namespace
{
// The central view's picture: a 200 x 100 picture whose pixel (x, y) has
// red x, green y and blue 7, so a picked colour tells which pixel was read.
class CStandInView : public QLabel
{
public:
    // At a label size of 200 x 100 a click position equals the pixel position in the picture, so a
    // test can read the expected colour from its click.
    explicit CStandInView(QSize labelSize)
    {
        QImage picture(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                picture.setPixel(x, y, qRgb(x, y, 7));
        setPixmap(QPixmap::fromImage(picture));
        setScaledContents(true);
        setFixedSize(labelSize);
    }
    // Counts the presses that reach the view, which shows whether a running pick took a click or
    // let it through.
    int m_iPresses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++m_iPresses;
        QLabel::mousePressEvent(event);
    }
};

// The curve dialogs answer with a prepared path (empty: cancelled).
class CCurveDialogs : public CStandInMainWindowServices
{
public:
    // The path is read at the call, so a test can change the answer between two clicks while the
    // same object stays installed.
    QString LoadCurveFile() override { return m_strLoad; }
    QString SaveCurveFile() override { return m_strSave; }
    QString m_strLoad;
    QString m_strSave;
};

class PickerInteraction : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    // The test body's view, dialogs and series are gone by now, so the globals that pointed to
    // them are set to null before the next test can use them.
    void TearDown() override
    {
        CGlobalState::Remove();
        SetPositionPickerViewLabel(nullptr);
        MainWindowServices::Install(nullptr);
        g_pCurrentExposureSeries = nullptr;
        // Qt keeps override cursors on a stack and a restore removes one, so the loop runs until
        // the stack is empty.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // A view label shown on its own, registered as the central view's.
    std::unique_ptr<CStandInView> ShowView(QSize size)
    {
        // The caller owns the view and must keep it alive while it clicks; the registered pointer
        // is a plain one. Moving the unique_ptr out does not change the address that was
        // registered.
        auto view = std::make_unique<CStandInView>(size);
        view->show();
        // ClickView needs the native window behind windowHandle, which exists once the view has
        // been shown.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        SetPositionPickerViewLabel(view.get());
        return view;
    }
    // A click as the window system delivers it: to the window first.
    static void ClickView(QLabel &view, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The view is a window of its own, so window coordinates and label coordinates are the
        // same.
        QTest::mouseClick(view.windowHandle(), button, Qt::NoModifier, at);
    }
    // Mouse events on the picker's picture at a pixel.
    static void Send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // button is the one that caused the event, held the ones down after it. A drag move
        // therefore has no button but a held left one, and a release has the left button and none
        // held.
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and its effect
        // can be checked on the next line.
        QApplication::sendEvent(widget, &event);
    }
    // Turns fractions of the picture into the nearest pixel, with y counted downwards from the
    // top. For a curve, whose output grows upwards, the caller passes 1 - y.
    static QPoint Pixel(const HDRPositionPicker &picker, float x, float y)
    {
        const QLabel *label = picker.pickerLabel();
        return QPoint(static_cast<int>(std::lround(x * label->width())),
                      static_cast<int>(std::lround(y * label->height())));
    }

    // As a member it is in force from before SetUp until after TearDown, so widgets built in a
    // test body see the same width.
    testsupport::CScreenWidthScope m_Screen{1920};
};

SPickerPoint Point(float x, float y) { return SPickerPoint{x, y}; }
} // namespace

TEST_F(PickerInteraction, EachKindShowsItsOwnControls)
{
    const struct
    {
        int type;
        bool title, stack, pipette, position;
        int spinBoxes;
        bool combo, picture, curveTools;
    } kinds[] = {
        {ePickerPosition, true, true, false, true, 2, false, true, false},
        {ePickerLine, true, false, false, false, 0, false, true, false},
        {ePickerTriangle, true, false, false, false, 0, false, true, false},
        {ePickerSpline, true, true, false, false, 0, true, true, true},
        {ePickerColor, true, true, true, false, 3, false, true, false},
        {ePickerGeometry, false, false, false, false, 0, false, false, false},
    };
    // An accessor may return null for a control that a kind does not have; null and hidden both
    // count as not shown.
    const auto shown = [](const QWidget *widget) { return widget && widget->isVisible(); };
    for (const auto &kind : kinds)
    {
        HDRPositionPicker picker(kind.type, QStringLiteral("<b>Titel</b>"), nullptr, 0);
        // isVisible is true only when the parent window is shown as well, so without this call the
        // whole table would read as hidden.
        picker.show();
        SCOPED_TRACE(kind.type);
        EXPECT_EQ(shown(picker.titleLabel()), kind.title);
        if (picker.titleLabel())
        {
            // The title given above contains markup on purpose; as plain text its tags are
            // displayed and not interpreted.
            EXPECT_EQ(picker.titleLabel()->textFormat(), Qt::PlainText) << "a definition's title is never markup";
        }
        EXPECT_EQ(shown(picker.controlStack()), kind.stack);
        EXPECT_EQ(shown(picker.pipetteButton()), kind.pipette);
        EXPECT_EQ(shown(picker.positionButton()), kind.position);
        int boxes = 0;
        // Adds up the visible boxes, so a colour gives 3, a position 2 and the other kinds 0.
        for (int k = 0; k < 3; ++k)
            boxes += shown(picker.spinBox(k)) ? 1 : 0;
        EXPECT_EQ(boxes, kind.spinBoxes);
        EXPECT_EQ(shown(picker.presetCombo()), kind.combo);
        EXPECT_EQ(shown(picker.pickerLabel()), kind.picture);
        if (kind.picture)
        {
            EXPECT_EQ(picker.pickerLabel()->size(), QSize(293, 293));
        }
        for (GUI::CPushButton *tool : {picker.toClipboardButton(), picker.fromClipboardButton(),
                                       picker.horMirrorButton(), picker.verMirrorButton(), picker.saveButton(),
                                       picker.loadButton()})
            EXPECT_EQ(shown(tool), kind.curveTools);
    }
    // The curve category picks the preset table: twelve rows, "custom"
    // first.
    HDRPositionPicker effect(ePickerSpline, QString(), nullptr, 1);
    // A fatal check, because the lines below would dereference a null combo box.
    ASSERT_NE(effect.presetCombo(), nullptr);
    EXPECT_EQ(effect.presetCombo()->count(), 12);
    EXPECT_EQ(effect.presetCombo()->itemText(0), QStringLiteral("eSplEffect custom"));
    EXPECT_EQ(effect.presetCombo()->itemText(11), QStringLiteral("eSplEffect centered"));
}

TEST_F(PickerInteraction, ConstraintsKeepHandlesApartAndColoursOnTheWheel)
{
    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    curve.SetPresetSelection(0, 1); // linear: x 0, 0.2, ..., 1
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    HDRPositionPicker line(ePickerLine, QString(), nullptr);
    line.SetPoint(0.2f, 0.2f, 0);
    line.SetPoint(0.8f, 0.8f, 1);
    // A curve point that comes within reach of a neighbour loses just its x: 0.22 is 0.02 from
    // point 1 and 0.57 is 0.03 from point 3, so x stays 0.4 while y follows. A line handle keeps
    // both: (0.83, 0.78) is about 0.036 from the other handle, less than 0.05. The colour wheel
    // has centre 0.5 and radius 0.5, so the corner (1, 1) lands on 0.5 + 0.5 / sqrt(2) = 0.85355.
    const struct
    {
        const HDRPositionPicker *picker;
        SPickerPoint to;
        int index;
        SPickerPoint expected;
        const char *why;
    } cases[] = {
        {&curve, Point(0.22f, 0.9f), 2, Point(0.4f, 0.9f), "too close to point 1: old x, y follows"},
        {&curve, Point(0.57f, 0.1f), 2, Point(0.4f, 0.1f), "too close to point 3"},
        {&curve, Point(0.3f, 0.3f), 2, Point(0.3f, 0.3f), "free between its neighbours"},
        {&curve, Point(0.3f, 0.5f), 0, Point(0.0f, 0.5f), "the first point stays at 0"},
        {&curve, Point(0.5f, 0.5f), 5, Point(1.0f, 0.5f), "the last point stays at 1"},
        {&colour, Point(1.0f, 1.0f), 0, Point(0.85355339f, 0.85355339f), "onto the rim towards the pointer"},
        {&colour, Point(1.0f, 0.5f), 0, Point(1.0f, 0.5f), "on the rim already"},
        {&line, Point(0.83f, 0.78f), 0, Point(0.2f, 0.2f), "within 0.05 of the other handle"},
        {&line, Point(0.5f, 0.5f), 0, Point(0.5f, 0.5f), "far enough"},
    };
    for (const auto &c : cases)
    {
        const SPickerPoint got = c.picker->ConstrainPoint(c.to.x, c.to.y, c.index);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.why;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.why;
    }
    // Constraining changes nothing by itself.
    EXPECT_FLOAT_EQ(curve.points()[2].x, 0.4f);
    // ConstrainPoint returns a position and leaves storing it to its caller, so both pickers still
    // hold their old points.
    EXPECT_FLOAT_EQ(line.points()[0].x, 0.2f);
}

TEST_F(PickerInteraction, DraggingACurvePointUpStoresOneAndReportsOnRelease)
{
    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    curve.SetPresetSelection(0, 1);
    curve.show();
    ASSERT_EQ(curve.shownPresetIndex(), 1);
    // Connected after the preset has been chosen, so the count starts at 0 for the drag.
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    QWidget *picture = curve.pickerLabel();

    // Hovering over point 2 (drawn with output 0 at the bottom) selects it.
    const QPoint onPoint = Pixel(curve, 0.4f, 1.0f - 0.4f);
    Send(picture, QEvent::MouseMove, onPoint, Qt::NoButton, Qt::NoButton);
    // The drag below acts on the selected point, so the test stops here if the hover did not find
    // it.
    ASSERT_EQ(curve.selectedPoint(), 2);
    Send(picture, QEvent::MouseButtonPress, onPoint, Qt::LeftButton, Qt::LeftButton);
    // Moves straight up to pixel row 0 at an unchanged column, which keeps x clear of the
    // neighbours' limits.
    Send(picture, QEvent::MouseMove, QPoint(onPoint.x(), 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(curve.points()[2].y, 1.0f) << "the top of the picture is output 1";
    // The pixel grid limits the accuracy: 0.4 * 293 = 117.2 becomes pixel 117, and 117 / 293 is
    // about 0.3993.
    EXPECT_NEAR(curve.points()[2].x, 0.4f, 0.005f);
    EXPECT_EQ(curve.shownPresetIndex(), 0) << "an edited curve is custom";
    EXPECT_EQ(updates.count(), 0) << "nothing is reported during the drag";
    Send(picture, QEvent::MouseButtonRelease, QPoint(onPoint.x(), 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(updates.count(), 1);

    // A press and release away from every handle reports nothing.
    const QPoint empty = Pixel(curve, 0.5f, 0.9f);
    Send(picture, QEvent::MouseMove, empty, Qt::NoButton, Qt::NoButton);
    // Moving off the handles clears the selection, so the press that follows has nothing to drag.
    EXPECT_EQ(curve.selectedPoint(), -1);
    Send(picture, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    Send(picture, QEvent::MouseButtonRelease, empty, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(updates.count(), 1);

    // Handles on top of each other: the lower index is taken.
    HDRPositionPicker line(ePickerLine, QString(), nullptr);
    line.SetPoint(0.5f, 0.5f, 0);
    line.SetPoint(0.5f, 0.5f, 1);
    // mouseMove takes fractions of the picture, so no event and no visible widget is needed here.
    line.mouseMove(0.5f, 0.5f);
    EXPECT_EQ(line.selectedPoint(), 0);
}

TEST_F(PickerInteraction, PipettePicksColoursUntilARightClickEndsIt)
{
    const std::unique_ptr<CStandInView> view = ShowView(QSize(200, 100));
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    colour.show();
    QSignalSpy updates(&colour, &HDRPositionPicker::valueUpdated);

    QTest::mouseClick(colour.pipetteButton(), Qt::LeftButton);
    ASSERT_TRUE(colour.pipetteButton()->isChecked());
    // The global pick mode is 4 while a colour is picked, 0 for a position and -1 when no pick
    // runs.
    EXPECT_EQ(g_iPositionPickerPickMode, 4);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    ClickView(*view, QPoint(50, 20));
    // Pixel (50, 20) has red 50, green 20 and blue 7, stored as fractions of 255 in points 1 and
    // 2.
    EXPECT_FLOAT_EQ(colour.points()[1].x, 50 / 255.0f);
    EXPECT_FLOAT_EQ(colour.points()[1].y, 20 / 255.0f);
    EXPECT_FLOAT_EQ(colour.points()[2].x, 7 / 255.0f);
    EXPECT_EQ(colour.spinBox(0)->value(), 50);
    EXPECT_EQ(updates.count(), 1);
    // The view counts no press because the pick handles the left click before the label gets it.
    EXPECT_EQ(view->m_iPresses, 0) << "the pick takes the click";
    EXPECT_EQ(g_iPositionPickerPickMode, 4) << "the pick goes on";
    ClickView(*view, QPoint(120, 60));
    EXPECT_EQ(colour.spinBox(1)->value(), 60);
    EXPECT_EQ(updates.count(), 2);

    // A right click ends the pick and reaches the view.
    ClickView(*view, QPoint(10, 10), Qt::RightButton);
    // The first press the view has counted: both left clicks before were taken by the pick.
    EXPECT_EQ(view->m_iPresses, 1);
    EXPECT_EQ(g_iPositionPickerPickMode, -1);
    EXPECT_FALSE(colour.pipetteButton()->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ClickView(*view, QPoint(30, 30));
    // Pixel (30, 30) would give 30; the box still shows the 120 from the second pick.
    EXPECT_EQ(colour.spinBox(0)->value(), 120) << "no pick after its end";
    EXPECT_EQ(updates.count(), 2);
}

TEST_F(PickerInteraction, ClickingTheCheckedPipetteEndsThePickWithoutANewOne)
{
    const std::unique_ptr<CStandInView> view = ShowView(QSize(200, 100));
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    colour.show();
    QTest::mouseClick(colour.pipetteButton(), Qt::LeftButton);
    ASSERT_EQ(g_iPositionPickerPickMode, 4);
    // The button is checked at this moment, so this click must stop the running pick and not start
    // another one.
    QTest::mouseClick(colour.pipetteButton(), Qt::LeftButton);
    EXPECT_FALSE(colour.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPositionPickerPickMode, -1);
    // Connected after the pick has ended, so a count of 0 speaks for the click on the view alone.
    QSignalSpy updates(&colour, &HDRPositionPicker::valueUpdated);
    ClickView(*view, QPoint(50, 20));
    EXPECT_EQ(updates.count(), 0);
    // With no pick running the left click goes through to the view.
    EXPECT_EQ(view->m_iPresses, 1);
    // The next click on the button starts a pick again.
    QTest::mouseClick(colour.pipetteButton(), Qt::LeftButton);
    EXPECT_TRUE(colour.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPositionPickerPickMode, 4);
}

TEST_F(PickerInteraction, APickedColourIsReadInsideThePictureOfATallerLabel)
{
    // The picture is scaled to the label's width: below its last row the
    // label shows no picture, and the last row is the nearest colour.
    const std::unique_ptr<CStandInView> view = ShowView(QSize(200, 300));
    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    colour.show();
    QTest::mouseClick(colour.pipetteButton(), Qt::LeftButton);
    ClickView(*view, QPoint(10, 250));
    EXPECT_EQ(colour.spinBox(0)->value(), 10);
    // Row 250 is beyond the 100 rows of the picture and is limited to the last one, 99, which is
    // also its green value. The column is within the width, so red is 10 as clicked.
    EXPECT_EQ(colour.spinBox(1)->value(), 99);
    EXPECT_EQ(colour.spinBox(2)->value(), 7);
}

TEST_F(PickerInteraction, PositionPickTakesTheClickedFractionOfTheView)
{
    const std::unique_ptr<CStandInView> view = ShowView(QSize(200, 100));
    HDRPositionPicker position(ePickerPosition, QString(), nullptr);
    position.show();
    QSignalSpy updates(&position, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(position.positionButton(), Qt::LeftButton);
    // Mode 0 stands for a running position pick, while the colour pipette uses 4.
    EXPECT_EQ(g_iPositionPickerPickMode, 0);
    ClickView(*view, QPoint(100, 25));
    // The click is divided by the size of the view: 100 / 200 = 0.5 and 25 / 100 = 0.25.
    EXPECT_FLOAT_EQ(position.points()[0].x, 0.5f);
    EXPECT_FLOAT_EQ(position.points()[0].y, 0.25f);
    EXPECT_EQ(updates.count(), 1);
    // A key ends it.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(g_iPositionPickerPickMode, -1);
    EXPECT_FALSE(position.positionButton()->isChecked());
}

TEST_F(PickerInteraction, SpinBoxesCountImagePixelsAndColourLevels)
{
    // Declared before the pickers and therefore destroyed after them, so the global pointer is
    // valid for as long as they exist.
    CExposureSeries series(CExposureSeries::ERole::eBatch);
    series.m_iWidth = 400;
    series.m_iHeight = 300;
    g_pCurrentExposureSeries = &series;
    HDRPositionPicker position(ePickerPosition, QString(), nullptr);
    // Takes the size of the current series as the range of the boxes, so the series has to be set
    // first.
    position.AdaptToImageSize();
    EXPECT_EQ(position.spinBox(0)->maximum(), 400);
    EXPECT_EQ(position.spinBox(1)->maximum(), 300);
    QSignalSpy updates(&position, &HDRPositionPicker::valueUpdated);
    position.SetPoint(0.5f, 0.25f, 0);
    // Boxes show the fraction times the image size: 0.5 * 400 = 200 and 0.25 * 300 = 75.
    EXPECT_EQ(position.spinBox(0)->value(), 200);
    EXPECT_EQ(position.spinBox(1)->value(), 75);
    EXPECT_EQ(updates.count(), 0) << "a value set from outside is not reported";

    // Setting a box counts as user input, unlike SetPoint: the value is divided by the size, 400 /
    // 400 = 1, stored, and reported once.
    position.spinBox(0)->setValue(400);
    EXPECT_FLOAT_EQ(position.points()[0].x, 1.0f);
    EXPECT_EQ(position.spinBox(0)->value(), 400) << "x = 1 shows the maximum";
    EXPECT_EQ(updates.count(), 1);
    position.spinBox(1)->setValue(150);
    // 150 / 300 = 0.5; the y box changes y and reports separately from the x box.
    EXPECT_FLOAT_EQ(position.points()[0].y, 0.5f);
    EXPECT_EQ(updates.count(), 2);

    HDRPositionPicker colour(ePickerColor, QString(), nullptr);
    QSignalSpy colourUpdates(&colour, &HDRPositionPicker::valueUpdated);
    // A colour box works in levels: 255 / 255 = 1 goes to red, while green and blue stay 0.
    colour.spinBox(0)->setValue(255);
    EXPECT_FLOAT_EQ(colour.points()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(colour.points()[1].y, 0.0f);
    EXPECT_FLOAT_EQ(colour.points()[2].x, 0.0f);
    EXPECT_EQ(colourUpdates.count(), 1);
}

TEST_F(PickerInteraction, PresetChoiceAndMirrorDriveTheCurve)
{
    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    curve.SetPresetSelection(0, 1);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    GUI::CComboBox *combo = curve.presetCombo();

    // Changing the combo box stands for a choice by the user. Custom has no table row, so there is
    // nothing to apply and nothing to report.
    combo->setCurrentIndex(0);
    EXPECT_EQ(updates.count(), 0) << "custom keeps the curve";
    EXPECT_EQ(std::memcmp(curve.points(), CurvePreset(0, 0), 6 * sizeof(SPickerPoint)), 0);

    combo->setCurrentIndex(2);
    EXPECT_EQ(updates.count(), 1);
    // Compares 128 points and not just six: applying a preset must also bring the points after the
    // curve in line with the table row.
    EXPECT_EQ(std::memcmp(curve.points(), CurvePreset(0, 1), 128 * sizeof(SPickerPoint)), 0);

    // "inverted" upside down is linear again, within one float step of
    // 1 - y, and shown as custom.
    combo->setCurrentIndex(11);
    // A fatal check, since the mirror test below makes sense only if the inverted curve has really
    // been applied.
    ASSERT_EQ(updates.count(), 2);
    QTest::mouseClick(curve.verMirrorButton(), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    for (int k = 0; k < 6; ++k)
    {
        const float y = CurvePreset(0, 0)[k].y;
        // The bound is the gap between y and the next larger float, since 1 - y may round once on
        // the way to the table and back.
        EXPECT_LE(std::fabs(curve.points()[k].y - y), std::nextafter(y, 2.0f) - y) << k;
    }
    // Recognised again, shown without applying or reporting.
    EXPECT_EQ(curve.DetectPreset(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(updates.count(), 3);
}

TEST_F(PickerInteraction, CurveFilesComeFromTheMainWindowsDialogs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CCurveDialogs dialogs;
    // The picker asks the installed services for a path, so the dialogs object has to stay alive
    // through the clicks below.
    MainWindowServices::Install(&dialogs);

    HDRPositionPicker gradation(ePickerSpline, QString(), nullptr, 0);
    // Index 3 is table row 2 of category 0, the curve that the other picker must hold at the end.
    gradation.SetPresetSelection(0, 3);
    dialogs.m_strSave = folder.filePath(QStringLiteral("curve.ini"));
    ::testing::internal::CaptureStdout();
    QTest::mouseClick(gradation.saveButton(), Qt::LeftButton);
    ::testing::internal::GetCapturedStdout();

    HDRPositionPicker effect(ePickerSpline, QString(), nullptr, 1);
    // Index 4 is table row 3 of category 1, a different curve, so the load has something to
    // replace.
    effect.SetPresetSelection(1, 4);
    QSignalSpy updates(&effect, &HDRPositionPicker::valueUpdated);
    // A cancelled dialog does nothing.
    QTest::mouseClick(effect.loadButton(), Qt::LeftButton);
    // m_strLoad is still empty here. Unlike pasting from an empty clipboard, a cancelled load
    // emits no signal and keeps the shown preset.
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(effect.shownPresetIndex(), 4);
    EXPECT_EQ(std::memcmp(effect.points(), CurvePreset(1, 3), 6 * sizeof(SPickerPoint)), 0);

    // Loading takes the path that the first picker saved to, which carries a curve of category 0
    // into a picker of category 1.
    dialogs.m_strLoad = dialogs.m_strSave;
    QTest::mouseClick(effect.loadButton(), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    // A loaded curve is shown as custom, although its points match a table row of the other
    // category.
    EXPECT_EQ(effect.shownPresetIndex(), 0);
    EXPECT_EQ(std::memcmp(effect.points(), CurvePreset(0, 2), 6 * sizeof(SPickerPoint)), 0);
}

} // namespace PickerInteraction_test
