// The small parts of the painter's mask panel: the family stack (which page
// shows for an active or inactive mask, how tall it is, when it reports the
// mouse, the slice of the box gradient behind a page) and the scroll area
// that keeps its position while the panel is disabled.
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_ScrollArea.h"
#include "selectivepainter/SePa_TypeControlStack.h"

#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include <QApplication>
#include <QEnterEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace SePa_PanelParts_test
{
namespace
{
using Stack = CSePa_TypeControlStack;

// Pages 1..6 as the mask panel adds them, page f + 1 a block of 40 + 30 f
// pixels so each page has its own height.
void AddFamilyPages(Stack &stack)
{
    for (int family = 0; family < 6; ++family)
    {
        auto *page = new Stack::CNestedTypeControl(nullptr, &stack);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(page);
        content->setFixedHeight(40 + 30 * family);
        layout->addWidget(content);
        stack.addWidget(page);
    }
}

// A box running from light grey at the top to dark grey at the bottom, so
// that a slice taken upside down shows.
class CBoxColors : public testsupport::CFakeMainWindowServices
{
public:
    QString ReplaceStyleTokens(const QString &sheet) override
    {
        if (sheet == QLatin1String("STYLE_BOXCOLOR+1"))
            return QStringLiteral("c8c8c8");
        if (sheet == QLatin1String("STYLE_BOXCOLOR"))
            return QStringLiteral("404040");
        return CFakeMainWindowServices::ReplaceStyleTokens(sheet);
    }
};

QColor SheetColor(const QString &sheet, const char *stop)
{
    const QRegularExpression pattern(QStringLiteral("stop: %1 #([0-9a-f]{6})").arg(QLatin1String(stop)));
    const QRegularExpressionMatch match = pattern.match(sheet);
    return match.hasMatch() ? QColor(QStringLiteral("#") + match.captured(1)) : QColor();
}

// (a + (b - a) t) made 15 % darker, per channel.
void ExpectShade(const QColor &actual, const QColor &a, const QColor &b, double t)
{
    const auto channel = [t](int x, int y) { return (x + (y - x) * t) * 100.0 / 115.0; };
    EXPECT_NEAR(actual.red(), channel(a.red(), b.red()), 1.0);
    EXPECT_NEAR(actual.green(), channel(a.green(), b.green()), 1.0);
    EXPECT_NEAR(actual.blue(), channel(a.blue(), b.blue()), 1.0);
}
} // namespace

TEST(SePaTypeControlStack, ShowsTheFamilyPageOnlyForAnActiveMaskAndShrinksToIt)
{
    testsupport::EnsureGuiApplication();
    // Inside a panel, as in the window: a top-level stack would be sized by
    // the window rules instead.
    QWidget panel;
    auto *inPanel = new Stack(&panel);
    Stack &stack = *inPanel;
    AddFamilyPages(stack);
    ASSERT_EQ(stack.count(), 7);
    EXPECT_EQ(stack.CurrentFamily(), -1);
    EXPECT_EQ(stack.widget(0)->objectName(), QStringLiteral("TypeControl"));

    stack.SetCurrentFamily(CSePa_MaskDescription::eCOLORIZE);
    stack.ShowPage(true);
    EXPECT_EQ(stack.currentIndex(), 6);
    EXPECT_EQ(stack.height(), 40 + 30 * 5);

    stack.SetCurrentFamily(CSePa_MaskDescription::eTEXTURE);
    stack.ShowPage(true);
    EXPECT_EQ(stack.currentIndex(), 3) << "family f is page f + 1";
    EXPECT_EQ(stack.height(), 40 + 30 * 2) << "only as tall as the shown page, not the tallest";
    for (int i = 0; i < stack.count(); ++i)
        EXPECT_EQ(stack.widget(i)->sizePolicy().verticalPolicy(),
                  i == 3 ? QSizePolicy::Maximum : QSizePolicy::Ignored)
            << i;

    // An inactive mask shows the empty page and the stack shrinks to it.
    stack.ShowPage(false);
    EXPECT_EQ(stack.currentIndex(), 0);
    EXPECT_LT(stack.height(), 40);
}

TEST(SePaTypeControlStack, ReportsTheMouseOnlyForTheDepthMapFamily)
{
    testsupport::EnsureGuiApplication();
    Stack stack;
    QSignalSpy entered(&stack, &Stack::SigEnter);
    QSignalSpy left(&stack, &Stack::SigLeave);
    const auto enterAndLeave = [&stack] {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&stack, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&stack, &leave);
    };

    for (const int family : {-1, 0, 1, 2, 4, 5})
    {
        stack.SetCurrentFamily(family);
        enterAndLeave();
    }
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(left.count(), 0);

    stack.SetCurrentFamily(CSePa_MaskDescription::e3D);
    enterAndLeave();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST(SePaTypeControlStack, APageShowsTheSliceOfTheBoxGradientBehindIt)
{
    testsupport::EnsureGuiApplication();
    CBoxColors services;
    QWidget box;
    auto *layout = new QVBoxLayout(&box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *above = new QWidget(&box);
    above->setFixedHeight(100);
    auto *page = new Stack::CNestedTypeControl(&box, &box);
    page->setFixedHeight(100);
    auto *below = new QWidget(&box);
    below->setFixedHeight(200);
    layout->addWidget(above);
    layout->addWidget(page);
    layout->addWidget(below);
    box.setFixedWidth(200);
    // The page measures the box itself: it lays the box out first.
    page->UpdateBackground();
    ASSERT_EQ(box.height(), 400);

    const QColor top(0xc8, 0xc8, 0xc8);
    const QColor bottom(0x40, 0x40, 0x40);
    const QString sheet = page->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,")))
        << sheet.toStdString();
    // The page covers a quarter to a half of the box's height.
    ExpectShade(SheetColor(sheet, "0"), top, bottom, 0.25);
    ExpectShade(SheetColor(sheet, "1"), top, bottom, 0.5);

    Stack::CNestedTypeControl loose(nullptr);
    loose.UpdateBackground();
    EXPECT_TRUE(loose.styleSheet().isEmpty()) << "a page without a box keeps the style's background";
}

TEST(SePaScrollArea, KeepsItsPositionWhileDisabledUntilTheRangeChanges)
{
    testsupport::EnsureGuiApplication();
    CSePa_ScrollArea area;
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(200, 150);
    auto *content = new QWidget;
    area.setWidget(content);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    const auto setRangeTo = [&](int maximum) {
        content->setFixedSize(area.viewport()->width(), area.viewport()->height() + maximum);
        QApplication::processEvents();
        ASSERT_EQ(bar->minimum(), 0);
        ASSERT_EQ(bar->maximum(), maximum);
    };
    setRangeTo(200);
    bar->setValue(120);

    // Disabled at 120, moved to the top meanwhile: enabling puts it back,
    // and a second round still finds the position.
    for (int round = 0; round < 2; ++round)
    {
        area.setEnabled(false);
        EXPECT_FALSE(area.isEnabled());
        EXPECT_EQ(area.SavedScrollPosition(), 120);
        bar->setValue(0);
        area.setEnabled(true);
        EXPECT_EQ(bar->value(), 120) << round;
    }

    // The content changed height while disabled (0..100 and back): the
    // old position no longer shows the same rows and is dropped.
    area.setEnabled(false);
    setRangeTo(100);
    setRangeTo(200);
    bar->setValue(0);
    EXPECT_EQ(area.SavedScrollPosition(), -1);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 0);

    // Enabling an enabled area saves nothing.
    bar->setValue(60);
    area.setEnabled(true);
    EXPECT_EQ(area.SavedScrollPosition(), -1);
}

} // namespace SePa_PanelParts_test
