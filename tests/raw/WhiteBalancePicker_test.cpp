// The white-balance picker: presets, the strip under the pointer and the
// number field, and where each puts the marker and the temperature.
#include "tests/raw/RAWWindowFixture.h"

#include "engine/view/MP_SettingsGraphics.h"
#include "raw/WhiteBalanceWidgets.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace WhiteBalancePicker_test
{
namespace
{
// This is the size of the strip's picture, not of its label, which the pointer test finds 410
// pixels wide. Over the range 1000 to 16500 one picture column covers 155 K, so marker columns and
// pointer x values must not be mixed.
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

// The reference picture comes from the engine's own drawing function, so a match proves where the
// marker is, not that the colours are right. `position` is a fraction of the width, and -1 asks
// for no marker.
QImage DrawStrip(float position)
{
    std::vector<uint32_t> pixels(kStripWidth * kStripHeight);
    MP_DrawWhiteBalanceGradient(pixels.data(), kStripWidth, kStripHeight, kStripWidth, 1000.0f, 16500.0f, position);
    // This QImage only borrows the vector's memory, which is freed on return; the deep copy gives
    // the result pixels of its own.
    return QImage(reinterpret_cast<const uchar *>(pixels.data()), kStripWidth, kStripHeight, kStripWidth * 4,
                  QImage::Format_ARGB32)
        .copy();
}

bool SameStrip(const QImage &a, const QImage &b)
{
    // Alpha is masked out and only the colour is compared. Both pictures must have the strip's
    // size, which MarkerColumn checks before it calls this.
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kStripWidth; ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// The marked column of the strip's picture: -1 for none, -2 when the
// picture is no strip at all.
int MarkerColumn(const QLabel &strip)
{
    const QImage shown = strip.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != QSize(kStripWidth, kStripHeight))
        return -2;
    if (SameStrip(shown, DrawStrip(-1.0f)))
        return -1;
    // The trial position is the column's centre, 0.035 for column 3, so float rounding cannot tip
    // the marker into a neighbour.
    for (int column = 0; column < kStripWidth; ++column)
        if (SameStrip(shown, DrawStrip((column + 0.5f) / kStripWidth)))
            return column;
    return -2;
}

void SendMouse(QWidget *widget, QEvent::Type type, int x)
{
    // sendEvent delivers straight to the widget before it returns, so x may lie outside the
    // widget, as in a drag that has left it.
    const QPointF local(x, 10);
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Only the text colour hides the number; the box keeps its value, and value() still answers.
bool NumberHidden(const QSpinBox *box) { return box->styleSheet().contains("color: transparent"); }

TEST_F(RAWWindowTest, PresetRowsCarryTheirTemperatureAndTint)
{
    const QListWidget *list = m_Window->m_pWhiteBalanceListWidget;
    // Fatal, because item() returns null for a row that does not exist and the lines below
    // dereference it.
    ASSERT_EQ(list->count(), 15);
    const struct
    {
        int row;
        int kelvin;
    } rows[] = {{0, -1}, {1, 1500}, {6, 4000}, {13, 15000}, {14, 0}};
    for (const auto &r : rows)
        EXPECT_EQ(list->item(r.row)->data(Qt::UserRole).toInt(), r.kelvin) << r.row;
    EXPECT_EQ(list->item(14)->text(), "###invisible###");
    EXPECT_TRUE(list->isRowHidden(14));
    EXPECT_FALSE(list->isRowHidden(13));
    EXPECT_EQ(list->item(0)->background().style(), Qt::NoBrush);
    for (int row = 1; row < 14; ++row)
        EXPECT_EQ(list->item(row)->background().color().alpha(), 64) << row;
}

TEST_F(RAWWindowTest, PresetsSetTheMarkerTheNumberAndItsVisibility)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    QListWidget *list = w.m_pWhiteBalanceListWidget;

    // "Kerzenschein": 1500 K sits in column 3 of 100; the number shows.
    list->setCurrentRow(1);
    EXPECT_FLOAT_EQ(w.m_fWhiteBalanceTemperature, 1500.0f);
    // (1500 - 1000) / 15500 is 0.032 of the width, or 3.2 columns.
    EXPECT_EQ(MarkerColumn(*w.m_pWhiteBalanceLabel), 3);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1500);
    EXPECT_FALSE(NumberHidden(w.m_pWhiteBalanceSpinBox));

    // "automatisch": no marker, no number, a negative temperature.
    list->setCurrentRow(0);
    EXPECT_NEAR(w.m_fWhiteBalanceTemperature, -1.0f, 0.01f);
    EXPECT_EQ(MarkerColumn(*w.m_pWhiteBalanceLabel), -1);
    EXPECT_TRUE(NumberHidden(w.m_pWhiteBalanceSpinBox));

    // Focusing the field brings the number back.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w.m_pWhiteBalanceSpinBox, &focus);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains("color: black"));
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->focusPolicy(), Qt::WheelFocus);

    // Selecting the hidden row by program changes nothing.
    list->setCurrentRow(14);
    EXPECT_NEAR(w.m_fWhiteBalanceTemperature, -1.0f, 0.01f);
    EXPECT_EQ(MarkerColumn(*w.m_pWhiteBalanceLabel), -1);
}

TEST_F(RAWWindowTest, TypedTemperatureMovesTheMarkerAndClearsThePreset)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    // The group's controls take input only while it is on.
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.m_pWhiteBalanceListWidget->setCurrentRow(1);
    // Without the selection the typed digits would be added to the 1500 left by the preset.
    w.m_pWhiteBalanceSpinBox->selectAll();
    QTest::keyClicks(w.m_pWhiteBalanceSpinBox, "16500");
    QTest::keyClick(w.m_pWhiteBalanceSpinBox, Qt::Key_Enter);
    EXPECT_FLOAT_EQ(w.m_fWhiteBalanceTemperature, 16500.0f);
    // 16500 K is the fraction 1.0, which would be column 100; the marker has to stay in the last
    // column, 99.
    EXPECT_EQ(MarkerColumn(*w.m_pWhiteBalanceLabel), 99);
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), 14);
}

TEST_F(RAWWindowTest, TheStripGivesTheTemperatureUnderThePointerWithinItsRange)
{
    HDRRAWDevelopmentWindow &w = *m_Window;
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    QLabel *strip = w.m_pWhiteBalanceLabel;
    // The expected temperatures below are 1000 + 15500 * x / 410, so another width would make them
    // wrong.
    ASSERT_EQ(strip->width(), 410);
    const struct
    {
        QEvent::Type type;
        int x;
        float kelvin;
        const char *why;
    } cases[] = {
        {QEvent::MouseButtonPress, 0, 1000.0f, "left edge"},
        {QEvent::MouseButtonPress, 409, 1000.0f + 15500.0f * 409.0f / 410.0f, "last pixel, just under the top"},
        {QEvent::MouseMove, -50, 1000.0f, "dragged past the left edge: clamped"},
        {QEvent::MouseMove, 500, 16500.0f, "dragged past the right edge: clamped"},
        {QEvent::MouseMove, 205, 8750.0f, "middle"},
    };
    for (const auto &c : cases)
    {
        // Starting each case from a preset makes row 14 and the new temperature the work of this
        // one event, not leftovers of the case before.
        w.m_pWhiteBalanceListWidget->setCurrentRow(2);
        SendMouse(strip, c.type, c.x);
        EXPECT_NEAR(w.m_fWhiteBalanceTemperature, c.kelvin, 0.05f) << c.why;
        // The box shows whole kelvins cut off, not rounded: x = 409 gives 16462.2 and shows 16462.
        EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), static_cast<int>(w.m_fWhiteBalanceTemperature)) << c.why;
        EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), 14) << c.why;
        EXPECT_FALSE(NumberHidden(w.m_pWhiteBalanceSpinBox)) << c.why;
    }
}

TEST_F(RAWWindowTest, TheStripReportsUnclampedValues)
{
    HDRWhiteBalanceLabel label;
    label.setFixedSize(410, 30);
    std::vector<float> reported;
    QObject::connect(&label, &HDRWhiteBalanceLabel::valueSelected, [&](f32 value) { reported.push_back(value); });
    // x = -41 is a tenth of the width to the left, hence 1000 - 1550 = -550 K. The label reports
    // that as it is; the clamping seen in the window is done outside the label.
    SendMouse(&label, QEvent::MouseButtonPress, -41);
    SendMouse(&label, QEvent::MouseMove, 451);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[0], 1000.0f - 1550.0f, 0.01f);
    EXPECT_NEAR(reported[1], 1000.0f + 15500.0f * 451.0f / 410.0f, 0.01f);
}
} // namespace

} // namespace WhiteBalancePicker_test
