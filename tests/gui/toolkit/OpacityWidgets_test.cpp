// Faded widgets paint at their opacity over the background and leave their
// children alone; the label takes its own sheet when shown; the separator
// line follows the style each time it is shown.
#include "gui/toolkit/OpacityWidgets.h"
#include "tests/support/EventCounter.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QImage>
#include <QPixmap>

namespace OpacityWidgets_test
{
namespace
{
// White text on black, so a pixel's red value is the text's coverage times
// its opacity.
void MakeWhiteOnBlack(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget.setPalette(palette);
}

double RedSum(const QImage &image, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qRed(image.pixel(x, y));
    return sum;
}

QImage Grab(QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The main window's style resolution with colours the test changes.
class CSwitchableStyle : public testsupport::CFakeMainWindowServices
{
public:
    QString ReplaceStyleTokens(const QString &sheet) override
    {
        return QString(sheet).replace("STYLE_BOXCOLOR", m_strBox).replace("STYLE_BORDERCOLOR", m_strBorder);
    }
    QString m_strBox = "111111";
    QString m_strBorder = "222222";
};
} // namespace

TEST(OpacityLabel, PaintsItsTextAtItsOpacity)
{
    testsupport::EnsureGuiApplication();
    GUI::COpacityLabel label("Belichtung Korrektur");
    MakeWhiteOnBlack(label);
    label.resize(200, 30);
    EXPECT_FLOAT_EQ(label.Opacity(), 1.0f);

    const QImage opaque = Grab(label);
    label.SetOpacity(0.3f);
    const QImage faded = Grab(label);
    const double opaqueSum = RedSum(opaque, opaque.rect());
    ASSERT_GT(opaqueSum, 255.0 * 20); // the text is there
    EXPECT_NEAR(RedSum(faded, faded.rect()) / opaqueSum, 0.3, 0.02);

    label.SetOpacity(0.0f);
    EXPECT_EQ(RedSum(Grab(label), opaque.rect()), 0.0);
}

TEST(OpacityLabel, OwnSheetIsSetWhenShownAndOnlyWhenItDiffers)
{
    testsupport::EnsureGuiApplication();
    GUI::COpacityLabel label("Text");
    label.setStyleSheet("color: red;"); // set by other code
    label.show();
    EXPECT_EQ(label.styleSheet(), "color: red;"); // an empty own sheet leaves it
    label.hide();

    label.SetOwnStyleSheet("color: green;");
    EXPECT_EQ(label.styleSheet(), "color: red;"); // only at the next show
    label.show();
    EXPECT_EQ(label.styleSheet(), "color: green;");
    label.hide();

    testsupport::CEventCounter sheetChanges(&label, QEvent::StyleChange);
    label.show();
    EXPECT_EQ(sheetChanges.Count(), 0); // unchanged: not set again
}

TEST(OpacityGroupBox, FadesItsFrameButNotItsChildren)
{
    testsupport::EnsureGuiApplication();
    GUI::COpacityGroupBox box;
    box.setTitle("Gruppe");
    MakeWhiteOnBlack(box);
    box.resize(200, 100);
    QLabel child("Kind", &box);
    child.setGeometry(40, 40, 60, 20);

    const QImage opaque = Grab(box);
    box.SetOpacity(0.0f);
    const QImage hidden = Grab(box);
    EXPECT_NE(opaque, hidden); // title and frame are gone
    EXPECT_EQ(opaque.copy(child.geometry()), hidden.copy(child.geometry()));
    EXPECT_GT(RedSum(hidden, child.geometry()), 0.0);
}

TEST(SeparatorLine, TakesTheCurrentStyleWhenShown)
{
    testsupport::EnsureGuiApplication();
    CSwitchableStyle style;
    GUI::CLine line;
    EXPECT_EQ(line.objectName(), "CLine");
    EXPECT_EQ(line.frameShape(), QFrame::HLine);
    EXPECT_EQ(line.frameShadow(), QFrame::Plain);

    line.show();
    EXPECT_EQ(line.styleSheet(), "#CLine { background-color:#111111; color:#222222; }");
    line.hide();
    style.m_strBox = "333333";
    style.m_strBorder = "444444";
    line.show();
    EXPECT_EQ(line.styleSheet(), "#CLine { background-color:#333333; color:#444444; }");
}

} // namespace OpacityWidgets_test
