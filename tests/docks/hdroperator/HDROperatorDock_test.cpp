// Construction of the HDR operator dock: sizes by desktop width, what is
// shown and where it starts, how the operator definitions become list rows,
// pages and sliders, which presets are offered, and the operator list's
// context menu.
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedMenuRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace HDROperatorDock_test
{
// Stands in for the main window: the two slots the dock connects to.
class CRecordingParent : public QWidget
{
    Q_OBJECT

public slots:
    // The two counters below are the whole record of what the dock reported. The tests compare
    // them to show that an action sent one notification, several or none.
    void operatorUpdated() { ++m_iUpdated; }
    void operatorUpdatedForced() { ++m_iForced; }

public:
    int m_iUpdated = 0;
    int m_iForced = 0;
};

namespace
{
// Leaves building the dock to the tests, because the screen width and the definitions file have to
// be settled before construction.
class HDROperatorDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        // Without the folder no definitions file could be written, and the tests would fail later
        // with misleading messages.
        ASSERT_TRUE(m_Folder.isValid());
        m_pParent = std::make_unique<CRecordingParent>();
    }

    // A definitions file of `operators` inside the root element.
    QString WriteDefinitions(const QByteArray &operators)
    {
        // The counter gives each file its own name, since one test can have several definitions in
        // use at the same time. The file is closed when `file` goes out of scope, before any dock
        // opens it.
        const QString path = m_Folder.filePath(QString("defs%1.xml").arg(m_iFiles++));
        QFile file(path);
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function
        // has to return a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>" + operators + "</operators>");
        return path;
    }

    std::unique_ptr<HDROperatorDockWidget> MakeDock(const QString &definitions = ":/operators/HDROperators.xml")
    {
        // The dock has a Qt parent as well as the unique_ptr. Tests hold it in a local variable,
        // so it is destroyed before m_pParent and takes itself off the parent's list in time.
        return std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", m_pParent.get(), Qt::WindowFlags(),
                                                       definitions);
    }

    testsupport::CFakeMainWindowServices m_Services;
    // Made once the application exists.
    std::unique_ptr<CRecordingParent> m_pParent;
    QTemporaryDir m_Folder;
    int m_iFiles = 0;
};

// Only what the tests vary is an argument; range, default and unit are fixed. `order` is the
// position on the page and is independent of where the element stands in the document. One test
// replaces the text max="100" in the result, so that text must stay as it is.
QByteArray Parameter(const char *visible, int order, const char *name, const char *grating = "0",
                     const char *type = "slider")
{
    return QByteArray("<parameter visible=\"") + visible + "\" order=\"" + QByteArray::number(order) +
           "\" type=\"" + type + "\" style=\" \" tooltip=\"t\" name=\"" + name +
           "\" low=\"l\" high=\"h\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.5\" grating=\"" + grating + "\"/>";
}

// The name is used twice, as the visible name and as the end of the kernel name: "Twelve" gives
// the kernel MP_calcPixelTwelve. `parameters` has to be finished XML, since it is inserted
// unescaped.
QByteArray Operator(const char *visible, const char *name, const QByteArray &parameters,
                    const char *whiteOpacity = "0")
{
    return QByteArray("<operator visible=\"") + visible + "\" version=\"0\" name=\"" + name +
           "\" kernel=\"MP_calcPixel" + name + "\" whiteopacity=\"" + whiteOpacity + "\">" + parameters +
           "</operator>";
}

// What the dock showed each time it sent operatorUpdated(): the current row
// and the preset box's index. Tells apart "preset 0 applied before the
// notification" from "after it".
struct SUpdate
{
    int row;
    int preset;
    // Needed to compare whole vectors of updates in one expectation; the stream operator below
    // makes a failed comparison readable.
    bool operator==(const SUpdate &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const SUpdate &u)
    {
        return out << "{row " << u.row << ", preset " << u.preset << "}";
    }
};

struct SUpdateLog
{
    explicit SUpdateLog(HDROperatorDockWidget *dock)
    {
        // The state is read inside the signal, at the moment the main window would read it, and
        // not after the action is over. The lambda keeps a pointer to this log, so the log must
        // stay where it is for as long as the dock sends updates.
        QObject::connect(dock, &HDROperatorDockWidget::operatorUpdated, dock, [this, dock] {
            updates.push_back({dock->m_pOperatorList->currentRow(), dock->m_pHDRPresetComboBox->currentIndex()});
        });
    }
    std::vector<SUpdate> updates;
};

float Slot(const HDROperatorDockWidget &dock, int row, int slot)
{
    // The slot must hold a slider: unused slots are null pointers and are not checked here.
    return dock.m_pParameterSliders[row][slot]->relativeValue();
}

int NonZero(const float (&block)[kHDRParameterSets][kHDRParameterValues])
{
    // Treats the two-dimensional block as one run of numbers, so stray values in slots without a
    // slider are counted as well.
    return static_cast<int>(std::count_if(&block[0][0], &block[0][0] + kHDRParameterSets * kHDRParameterValues,
                                          [](float v) { return v != 0.0f; }));
}

// A left-button mouse event at `position`, delivered to `widget` itself.
void SendMouse(QWidget *widget, QEvent::Type type, QPoint position)
{
    // Follows Qt's convention for mouse events: a move names no button, and a release names the
    // left button but no longer lists it among the buttons held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                                      ? Qt::MouseButtons(Qt::LeftButton)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    // Delivered directly to the widget, so it arrives even if the position is clipped or covered
    // on the screen.
    QApplication::sendEvent(widget, &event);
}

// The titles of the sliders on a page, top to bottom.
QStringList SliderTitles(QWidget *page)
{
    QStringList titles;
    QLayout *layout = page->layout();
    for (int i = 0; i < layout->count(); ++i)
    {
        // The cast yields null for layout items that are no sliders, spacers included, so these
        // are skipped.
        if (auto *slider = qobject_cast<HDRSlider *>(layout->itemAt(i)->widget()))
            titles << slider->leftText();
    }
    return titles;
}
} // namespace

// Pins down the sizes for three desktop widths. Some sizes follow from each other: the preset box
// is 40 pixels narrower than the dock at every width, for example 347 - 40 = 307.
TEST_F(HDROperatorDock, SizesFollowTheDesktopWidth)
{
    const struct
    {
        int screen;
        int dock, presetCombo, presetGroup, comboHeight;
        QSize mode, sum, sharp;
        int localCombo;
        QSize gradientLabel, curveLabel, reset;
        int gradientButtonHeight;
    } cases[] = {
        {1920, 347, 307, 50, 24, {145, 32}, {65, 36}, {47, 36}, 160, {74, 77}, {296, 195}, {22, 22}, 34},
        {2560, 427, 387, 54, 24, {185, 32}, {85, 36}, {67, 36}, 200, {74, 77}, {376, 255}, {22, 22}, 34},
        {3840, 542, 502, 66, 32, {240, 40}, {112, 42}, {94, 42}, 255, {90, 93}, {486, 337}, {22, 26}, 42},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.screen);
        // Must stand before MakeDock(), because the constructor reads the width. Both objects
        // belong to one round of the loop, so the next case starts from a clean state.
        testsupport::CScreenWidthScope screen(c.screen);
        auto dock = MakeDock();
        EXPECT_EQ(dock->width(), c.dock);
        EXPECT_EQ(dock->m_pHDRPresetComboBox->width(), c.presetCombo);
        EXPECT_EQ(dock->m_pHDRPresetComboBox->height(), c.comboHeight);
        EXPECT_EQ(dock->m_pHDRPresetGroupBox->height(), c.presetGroup);
        EXPECT_EQ(dock->m_pSmoothingGroupBox->height(), c.presetGroup);
        EXPECT_EQ(dock->m_pHDRMode1Button->size(), c.mode);
        EXPECT_EQ(dock->m_pFusionSum1Button->size(), c.sum);
        EXPECT_EQ(dock->m_pFusionSum3Button->size(), c.sum);
        EXPECT_EQ(dock->m_pFusionSharpButton->size(), c.sharp);
        EXPECT_EQ(dock->m_pDeGhostLocalComboBox->width(), c.localCombo);
        EXPECT_EQ(dock->m_pDeGhostGradientLabel->size(), c.gradientLabel);
        EXPECT_EQ(dock->m_pSigmoidLabel->size(), c.curveLabel);
        EXPECT_EQ(dock->m_pDeGhostGradientResetButton->size(), c.reset);
        EXPECT_EQ(dock->m_pDeGhostGradientButton8->height(), c.gradientButtonHeight);
        // The height does not depend on the screen: at the start only the preset box takes up
        // room.
        EXPECT_EQ(dock->height(), 90);
    }
}

TEST_F(HDROperatorDock, ShippedDefinitionsGiveTwoRowsWithTheirSlidersAndFivePresets)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    _QListWidgetWithContextMenu *list = dock->m_pOperatorList;
    ASSERT_EQ(dock->operatorCount(), 2);
    ASSERT_EQ(list->count(), 2);
    const char *const names[] = {"Durchschnitt", "Entropie"};
    const char *const kernels[] = {"MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy"};
    for (int r = 0; r < 2; ++r)
    {
        EXPECT_EQ(list->item(r)->text(), names[r]);
        EXPECT_EQ(list->item(r)->data(Qt::UserRole).toString(), kernels[r]);
        EXPECT_EQ(list->item(r)->background().color(), QColor(255, 255, 255, 0)) << "white, fully transparent";
    }
    // The list leaves room for three rows although it has two. Should the style report a tiny or
    // negative row height, 8 pixels are used instead.
    EXPECT_EQ(list->height(), 3 * std::max(8, list->sizeHintForRow(0)));

    // Slots: "Entrauschung" feeds slot 2 in both rows; the page shows the
    // sliders by their order, not by slot.
    ASSERT_EQ(dock->m_pParameterSliders.size(), 2u);
    for (int k = 0; k < kHDRParameterSets; ++k)
    {
        // A slot without a slider is a null pointer, so code that walks over the slots has to
        // check each one. Row 0 has a single slider, row 1 has three in slots 2 to 4.
        EXPECT_EQ(dock->m_pParameterSliders[0][k] != nullptr, k == 2) << "row 0 slot " << k;
        EXPECT_EQ(dock->m_pParameterSliders[1][k] != nullptr, k >= 2 && k <= 4) << "row 1 slot " << k;
    }
    ASSERT_EQ(dock->m_pParameterStack->count(), 2);
    EXPECT_EQ(SliderTitles(dock->m_pParameterStack->widget(0)), QStringList({"Entrauschung"}));
    // Slot 3 holds "Nacht-Tag" and slot 4 the smoothing, but on the page the smoothing comes
    // first. Page order must therefore not be used to find a slot.
    EXPECT_EQ(SliderTitles(dock->m_pParameterStack->widget(1)),
              QStringList({"Entrauschung", QString::fromUtf8("Glättung"), "Nacht-Tag"}));
    HDRSlider *nightDay = dock->m_pParameterSliders[1][3];
    // Halfway through -360..360 is 0, so the value 0 and the fraction 0.5 mean the same position
    // here. The merge receives the fraction.
    EXPECT_EQ(nightDay->value(), 0) << "-360..360 at the fraction 0.5";
    EXPECT_EQ(nightDay->defaultValue(), 0);
    EXPECT_EQ(dock->m_pParameterSliders[1][4]->value(), 50);
    EXPECT_TRUE(dock->m_pParameterSliders[1][3]->toolTip().startsWith("<H4><p>tooltip Nacht-Tag</p></H4>"));

    EXPECT_EQ(dock->m_pHDRPresetComboBox->count(), 5);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->itemText(4), "HDR Preset Entropie sehr weich");
    EXPECT_EQ(dock->m_pHDRPresetComboBox->maxVisibleItems(), 41);
}

TEST_F(HDROperatorDock, StartsWithOnlyThePresetBoxShownAndNothingSentToTheParent)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    // The constructor publishes the dock through this global pointer, and the last line of the
    // test shows that the destructor clears it again.
    EXPECT_EQ(g_pHDROperatorDock, dock.get());
    // With the parent shown, a widget that is not visible must have been hidden on purpose.
    m_pParent->show();

    EXPECT_EQ(dock->height(), 90);
    EXPECT_TRUE(dock->m_pHDRPresetGroupBox->isVisible());
    EXPECT_TRUE(dock->m_pHDRPresetComboBox->isVisible());
    QWidget *const hidden[] = {dock->m_pExportLRButton,   dock->m_pExportPSButton,    dock->m_pExportPSEButton,
                               dock->m_pExportCancelButton, dock->m_pFusionGroupBox,  dock->m_pFusionSumGroupBox,
                               dock->m_pOperatorList,     dock->m_pSmoothingGroupBox, dock->m_pParameterGroupBox,
                               dock->m_pDeGhostGroupBox,  dock->m_pDepthMapGroupBox,  dock->m_pSigmoidGroupBox};
    for (QWidget *widget : hidden)
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    // Construction already selects a row and applies a preset. None of this may reach the parent,
    // which in the program may not be ready for updates yet.
    EXPECT_EQ(m_pParent->m_iUpdated, 0);
    EXPECT_EQ(m_pParent->m_iForced, 0);

    // Start values of the hidden controls.
    EXPECT_TRUE(dock->m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(dock->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(dock->m_pFusionSharpButton->isChecked());
    EXPECT_EQ(dock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pFusionMetricComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    // The group is on at the start, but the local variant is off, and the method box needs both.
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled());
    const struct
    {
        HDRSlider *slider;
        int value, defaultValue;
        const char *what;
    } sliders[] = {
        {dock->m_pDeGhostBlendSlider, 0, 100, "intensity keeps the range start"},
        {dock->m_pDeGhostSlider, 50, 50, "sharpness 1 + trunc(99 x 0.5)"},
        {dock->m_pDeGhostGradientSlider, 50, 50, "gradient size"},
        {dock->m_pDeGhostGradientMinimumSlider, 0, 0, "gradient minimum"},
        {dock->m_pDepthMapSmoothSlider, 50, 50, "depth smoothing"},
        {dock->m_pDepthMapErodeSlider, 0, 0, "depth erosion"},
        {dock->m_pSigmoidSlider, 0, 0, "compression, the middle of -100..100"},
    };
    for (const auto &s : sliders)
    {
        EXPECT_EQ(s.slider->value(), s.value) << s.what;
        EXPECT_EQ(s.slider->defaultValue(), s.defaultValue) << s.what;
    }

    // The signals reach the parent once construction is over.
    emit dock->operatorUpdated();
    emit dock->operatorUpdatedForced();
    EXPECT_EQ(m_pParent->m_iUpdated, 1);
    EXPECT_EQ(m_pParent->m_iForced, 1);

    dock.reset();
    EXPECT_EQ(g_pHDROperatorDock, nullptr);
}

TEST_F(HDROperatorDock, ShowingTheDeGhostGroupAloneShowsNoneOfItsWidgets)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    m_pParent->show();
    // Showing a parent does not show children that were hidden explicitly, so the group appears
    // empty until its widgets are shown themselves.
    dock->m_pDeGhostGroupBox->show();
    ASSERT_TRUE(dock->m_pDeGhostGroupBox->isVisible());
    // Direct children only: the sliders have widgets of their own inside, which would spoil the
    // count. The sum is 2 + 1 + 4 + 1 + 1 + 8 + 1 = 18.
    const QList<QWidget *> inside = dock->m_pDeGhostGroupBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(inside.size(), 18) << "two check boxes, the combo, four sliders, reset, title, eight gradients, preview";
    for (QWidget *widget : inside)
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

TEST_F(HDROperatorDock, DefinitionsBecomeRowsPagesAndSlots)
{
    testsupport::CScreenWidthScope screen(1920);
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += Parameter("1", i, "p");
    // Four operators for four outcomes: one is hidden, one is accepted with mixed parameters, one
    // has too many parameters, and one follows it to show that reading goes on after a refusal.
    const QString path = WriteDefinitions(
        Operator("0", "Hidden", Parameter("1", 0, "h")) +
        Operator("1", "First",
                 Parameter("1", 1, "a", "5") + Parameter("1", 2, "b") + Parameter("1", 3, "c", "0", "knob") +
                     Parameter("1", 0, "d", "0.0"),
                 "255") +
        Operator("1", "Twelve", twelve) + Operator("1", "Last", Parameter("1", 0, "e")));
    ::testing::internal::CaptureStdout();
    auto dock = MakeDock(path);
    // The refusal is reported on standard output while the dock is being built, so the capture has
    // to enclose exactly the construction.
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("\"Twelve\" (MP_calcPixelTwelve) has 12 parameters"), std::string::npos) << log;

    // The hidden operator and the refused one leave no row; the rows close up.
    ASSERT_EQ(dock->operatorCount(), 2);
    EXPECT_EQ(dock->m_pOperatorList->item(0)->text(), "First");
    EXPECT_EQ(dock->m_pOperatorList->item(1)->text(), "Last");
    // The attribute whiteopacity becomes the alpha of a white background: 255 is opaque here,
    // while the shipped operators use 0.
    EXPECT_EQ(dock->m_pOperatorList->item(0)->background().color(), QColor(255, 255, 255, 255));
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);

    // Row 0's page: "d" (document position 3, order 0) stands first but
    // feeds slot 3; "c" is no slider and leaves slot 2 empty.
    QWidget *page = dock->m_pParameterStack->widget(0);
    // Sorted by the order attribute: d has 0, a has 1 and b has 2. The slots follow the document
    // instead: a is 0, b is 1, c is 2 and d is 3.
    EXPECT_EQ(SliderTitles(page), QStringList({"d", "a", "b"}));
    const std::array<HDRSlider *, kHDRParameterSets> &row = dock->m_pParameterSliders[0];
    ASSERT_NE(row[3], nullptr);
    EXPECT_EQ(row[3]->leftText(), "d");
    EXPECT_EQ(row[3]->parentWidget(), page);
    EXPECT_EQ(row[2], nullptr);

    // "grating" 5 snaps to multiples of 5; "0.0" reads 0, no raster.
    row[0]->setRelativeValue(0.53f);
    // 0.53 of 0..100 is 53, and the nearest multiple of 5 is 55. The slider without a raster keeps
    // 53.
    EXPECT_EQ(row[0]->value(), 55);
    row[3]->setRelativeValue(0.53f);
    EXPECT_EQ(row[3]->value(), 53);
}

TEST_F(HDROperatorDock, PresetsOfferedForTwoOneAndNoOperator)
{
    testsupport::CScreenWidthScope screen(1920);
    // The definitions files are written while this table is built, before the first dock exists.
    // The last path points to no file, and such a dock behaves like one whose operators are all
    // hidden.
    const struct
    {
        QString definitions;
        int items;
        int currentIndex;
    } cases[] = {
        // The start index 3 gives way to preset 0: row 1's defaults do not
        // match it.
        {WriteDefinitions(Operator("1", "A", Parameter("1", 0, "a")) + Operator("1", "B", Parameter("1", 0, "b"))), 5,
         0},
        // The start index 3 does not exist: nothing is current.
        {WriteDefinitions(Operator("1", "A", Parameter("1", 0, "a"))), 1, -1},
        {WriteDefinitions(Operator("0", "A", Parameter("1", 0, "a"))), 0, -1},
        {m_Folder.filePath("missing.xml"), 0, -1},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.definitions.toStdString());
        auto dock = MakeDock(c.definitions);
        EXPECT_EQ(dock->m_pHDRPresetComboBox->count(), c.items);
        EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), c.currentIndex);
        // The stack has one page per row, also when there are none. Row and page index can
        // therefore be used for each other.
        EXPECT_EQ(dock->m_pParameterStack->count(), dock->operatorCount());
        EXPECT_EQ(dock->height(), 90);
    }
}

TEST_F(HDROperatorDock, EveryIconTheDockNamesIsInTheProgramsTheme)
{
    const QString previousTheme = QIcon::themeName();
    // The theme name belongs to the whole application. It is set before the dock is built so that
    // the constructor already sees it, and the old name is put back at the end. The checks in
    // between are EXPECTs, so that last line is reached even when one fails.
    QIcon::setThemeName("silk");
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    const QList<QPushButton *> buttons = dock->findChildren<QPushButton *>();
    int withIcons = 0;
    for (QPushButton *button : buttons)
    {
        // The compression presets are text buttons.
        if (button == dock->m_pSigmoidDarkButton || button == dock->m_pSigmoidOptimalButton ||
            button == dock->m_pSigmoidBrightButton)
            continue;
        EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
        ++withIcons;
    }
    // The 4 for the sums are the three sum buttons and the sharpening button. The total of 21
    // makes sure that a button which disappears, or a new one, is noticed here.
    EXPECT_EQ(withIcons, 4 + 2 + 4 + 1 + 8 + 2) << "export, modes, sums, reset, gradients, depth map";
    QIcon::setThemeName(previousTheme);
}

TEST_F(HDROperatorDock, ContextMenuOnlyOverAnEntryWithOneResetAction)
{
    testsupport::CScriptedMenuRunner menus;
    _QListWidgetWithContextMenu list;
    list.addItems({"Durchschnitt", "Entropie"});
    // Large enough to leave empty space below the two entries, which the first half of the test
    // needs.
    list.resize(200, 200);
    list.show();
    QSignalSpy reset(&list, &_QListWidgetWithContextMenu::itemContextResetClicked);

    // Below the two entries: no menu.
    const QPoint empty(20, 180);
    // Makes sure the point really is empty; otherwise the missing menu would prove nothing.
    // Positions are in viewport coordinates, which is why the events go to the viewport and not to
    // the list.
    ASSERT_EQ(list.itemAt(empty), nullptr);
    QContextMenuEvent offEntry(QContextMenuEvent::Mouse, empty, list.viewport()->mapToGlobal(empty));
    QApplication::sendEvent(list.viewport(), &offEntry);
    EXPECT_TRUE(menus.m_Runs.isEmpty());

    // On the second entry: one action, which reports that entry.
    menus.Choose(QString::fromUtf8("zurücksetzen"));
    // The rectangle is in viewport coordinates too, so its centre can be used for the event
    // without conversion.
    const QPoint onEntry = list.visualItemRect(list.item(1)).center();
    QContextMenuEvent entryEvent(QContextMenuEvent::Mouse, onEntry, list.viewport()->mapToGlobal(onEntry));
    QApplication::sendEvent(list.viewport(), &entryEvent);
    ASSERT_EQ(menus.m_Runs.size(), 1);
    EXPECT_EQ(menus.m_Runs[0].actions, QStringList({QString::fromUtf8("zurücksetzen")}));
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).value<QListWidgetItem *>(), list.item(1));

    // Closed without a choice: nothing reported.
    QApplication::sendEvent(list.viewport(), &entryEvent);
    EXPECT_EQ(menus.m_Runs.size(), 2);
    EXPECT_EQ(reset.count(), 1);
}

// Follows the values from the start state into the block given to the merge. A slider's fraction
// stands at [slot][0], and everything else in the block is zero.
TEST_F(HDROperatorDock, StartsOnRowZeroWithPresetZeroAndHandsTheMergeItsBlock)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(dock->m_pParameterStack->currentIndex(), 0);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentText(), "HDR Preset Durchschintt");
    EXPECT_EQ(Slot(*dock, 0, 2), 0.2f) << "preset 0's \"Entrauschung\"";
    EXPECT_EQ(dock->m_pParameterGroupBox->title(), "Durchschnitt");
    EXPECT_EQ(m_pParent->m_iUpdated, 0);
    EXPECT_EQ(m_pParent->m_iForced, 0);

    const HDRMergeSettings average = dock->mergeSettings();
    EXPECT_EQ(average.strKernel, "MP_calcPixelHDRaverage");
    EXPECT_EQ(average.fParameters[2][0], 0.2f);
    EXPECT_EQ(NonZero(average.fParameters), 1) << "2,815 zeros";
    EXPECT_EQ(average.fCompression, dock->m_pSigmoidSlider->relativeValue());
    // The caller's block is overwritten whole, not only where sliders are.
    float block[kHDRParameterSets][kHDRParameterValues];
    // Filled with 7 so that any number currentParameters() leaves alone is found. Only the one
    // slider of row 0 may be non-zero afterwards.
    std::fill(&block[0][0], &block[0][0] + kHDRParameterSets * kHDRParameterValues, 7.0f);
    dock->currentParameters(block);
    EXPECT_EQ(NonZero(block), 1);

    // Row 1 at its defaults. The box at entry 0 keeps the chosen row.
    dock->m_pOperatorList->setCurrentRow(1);
    EXPECT_EQ(m_pParent->m_iUpdated, 1);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pParameterStack->currentIndex(), 1);
    const HDRMergeSettings entropy = dock->mergeSettings();
    EXPECT_EQ(entropy.strKernel, "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(entropy.fParameters[2][0], 0.0f);
    EXPECT_EQ(entropy.fParameters[3][0], 0.5f) << "\"Nacht-Tag\" as its fraction, not its minutes";
    EXPECT_EQ(entropy.fParameters[4][0], 0.5f);
    // Row 1 has three sliders, but denoising stands at 0, so two values remain.
    EXPECT_EQ(NonZero(entropy.fParameters), 2);
    EXPECT_EQ(dock->m_pParameterGroupBox->title(), "Entropie");
    EXPECT_EQ(dock->m_pSmoothingGroupBox->title(), QString::fromUtf8("Entropie Glättung"));
    EXPECT_EQ(dock->m_pSmoothingComboBox->count(), 5);
    // Slot 4 stands at 0.5, which is the level of this step; the box shows whichever step matches
    // the slider.
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "weich");
}

TEST_F(HDROperatorDock, PresetsSetTheirRowTheirSlidersAndTheSmoothingBox)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    SUpdateLog log(dock.get());
    GUI::CComboBox *presets = dock->m_pHDRPresetComboBox;
    GUI::CComboBox *smoothing = dock->m_pSmoothingComboBox;

    // "sehr weich": slots 0 and 1 have no slider, their values go unused.
    presets->setCurrentIndex(4);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(Slot(*dock, 1, 2), 0.1f);
    EXPECT_EQ(Slot(*dock, 1, 3), 0.5f);
    EXPECT_EQ(Slot(*dock, 1, 4), 0.5f);
    EXPECT_EQ(smoothing->currentText(), "weich");
    EXPECT_EQ(log.updates, (std::vector<SUpdate>{{1, 4}, {1, 4}})) << "the row change, then the preset";

    // "weich" is 0.2, no smoothing step: "individuell". The row stays.
    dock->ResetPreset();
    EXPECT_EQ(presets->currentIndex(), 3);
    EXPECT_EQ(Slot(*dock, 1, 4), 0.2f);
    EXPECT_EQ(smoothing->currentText(), "individuell");
    EXPECT_TRUE(smoothing->isEnabled());
    EXPECT_EQ(log.updates.size(), 3u);

    // Preset 0 sets row 0's value, whatever it was.
    dock->m_pParameterSliders[0][2]->setRelativeValue(0.9f);
    presets->setCurrentIndex(0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(Slot(*dock, 0, 2), 0.2f);
    // Row 0 has no slider in slot 4. The box is then disabled and reduced to its first entry, in
    // contrast to row 1, where the same text appears in an enabled box.
    EXPECT_FALSE(smoothing->isEnabled());
    EXPECT_EQ(smoothing->count(), 1);
    EXPECT_EQ(smoothing->currentText(), "individuell");
    EXPECT_EQ(dock->m_pSmoothingGroupBox->title(), QString::fromUtf8("Durchschnitt Glättung"));
    EXPECT_EQ(log.updates.size(), 5u);
    EXPECT_EQ(m_pParent->m_iForced, 0);
}

TEST_F(HDROperatorDock, SmoothingSetsItsLevelAndShowsNoPresetWithoutApplyingOne)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    dock->ResetPreset();
    ASSERT_EQ(dock->m_pOperatorList->currentRow(), 1);
    // A value that preset 0 would replace by 0.2. If 0.7 survives, the preset box was moved to
    // entry 0 without its effects.
    dock->m_pParameterSliders[0][2]->setRelativeValue(0.7f);
    SUpdateLog log(dock.get());

    dock->m_pSmoothingComboBox->setCurrentIndex(2); // "normal"
    EXPECT_EQ(Slot(*dock, 1, 4), 0.25f);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(Slot(*dock, 0, 2), 0.7f) << "preset 0 was not applied";
    // One update, still on row 1. Applying preset 0 would have switched to row 0 and reported more
    // than once.
    EXPECT_EQ(log.updates, (std::vector<SUpdate>{{1, 0}}));

    // "individuell" sets nothing and says nothing.
    dock->m_pSmoothingComboBox->setCurrentIndex(0);
    EXPECT_EQ(Slot(*dock, 1, 4), 0.25f);
    EXPECT_EQ(log.updates.size(), 1u);
}

// When an edit no longer fits the chosen preset, the box returns to entry 0 and that preset takes
// effect, including the change to row 0. Only then does the slider report.
TEST_F(HDROperatorDock, UserChangeThatBreaksThePresetFallsBackToPresetZeroFirst)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    dock->ResetPreset();
    SUpdateLog log(dock.get());
    HDRSlider *denoise = dock->m_pParameterSliders[1][2];

    // A number entered by the user.
    denoise->spinBox()->setValue(30);
    EXPECT_EQ(log.updates, (std::vector<SUpdate>{{0, 0}, {0, 0}, {0, 0}}))
        << "row 0 and preset 0 are in place before the slider's own notification";
    // The user's number is kept in row 1 although row 0 is now in force; preset 0 writes to its
    // own row only.
    EXPECT_EQ(Slot(*dock, 1, 2), 0.3f);
    EXPECT_EQ(Slot(*dock, 0, 2), 0.2f);

    // With the box already at entry 0 the row stays.
    dock->m_pOperatorList->setCurrentRow(1);
    log.updates.clear();
    // The box shows entry 0 already, so there is no preset left to break, and just the slider's
    // own update is sent.
    denoise->spinBox()->setValue(40);
    EXPECT_EQ(log.updates, (std::vector<SUpdate>{{1, 0}}));
    // The parent also saw the two updates of ResetPreset(), which came before the log was
    // attached: 7 in total.
    EXPECT_EQ(m_pParent->m_iUpdated, 2 + 3 + 1 + 1) << "reset preset, break it, row, slider";
}

TEST_F(HDROperatorDock, DoubleClickRestoresARowAndHoverExplainsTheOperator)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();
    // The list needs a laid-out, visible window to give usable entry rectangles, and it is hidden
    // at the start, so it is shown separately.
    m_pParent->show();
    _QListWidgetWithContextMenu *list = dock->m_pOperatorList;
    list->show();
    list->setCurrentRow(1);
    for (int k = 2; k <= 4; ++k)
        dock->m_pParameterSliders[1][k]->setRelativeValue(0.9f);
    m_pParent->m_iUpdated = 0;

    const QPoint onEntropy = list->visualItemRect(list->item(1)).center();
    // Straight to the list: inside the 90-pixel dock it lies out of view.
    SendMouse(list->viewport(), QEvent::MouseButtonPress, onEntropy);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, onEntropy);
    SendMouse(list->viewport(), QEvent::MouseButtonDblClick, onEntropy);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, onEntropy);
    // The row returns to the defaults of its definitions, not to the values of a preset: denoising
    // goes to 0 here, while preset 4 would set 0.1.
    EXPECT_EQ(Slot(*dock, 1, 2), 0.0f);
    EXPECT_EQ(Slot(*dock, 1, 3), 0.5f);
    EXPECT_EQ(Slot(*dock, 1, 4), 0.5f);
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "weich");
    // Three sliders change and one update is sent, so the merge runs once on the finished state.
    EXPECT_EQ(m_pParent->m_iUpdated, 1);

    // The list as a whole explains the operator under the mouse.
    SendMouse(list->viewport(), QEvent::MouseMove, onEntropy);
    EXPECT_EQ(list->toolTip(), "<H4><p>tooltip MP_calcPixelFastHDRentropy</p></H4><p></p>");
    EXPECT_TRUE(list->item(1)->toolTip().isEmpty());
}

TEST_F(HDROperatorDock, FusionModesAndSumButtons)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock();

    // The button is already checked at the start, but the fusion box is at 0, so this click
    // changes the box to 1 and forces a merge.
    dock->m_pHDRMode2Button->click();
    EXPECT_EQ(dock->m_pFusionComboBox->currentIndex(), 1);
    // isHidden() looks at the widget's own flag. isVisible() would be false in any case, because
    // the parent is not shown in this test.
    EXPECT_FALSE(dock->m_pFusionMetricLabel->isHidden());
    EXPECT_FALSE(dock->m_pFusionMetricComboBox->isHidden());
    EXPECT_EQ(m_pParent->m_iForced, 1);
    // The checked mode again: its check comes back, nothing is sent.
    dock->m_pHDRMode2Button->click();
    EXPECT_TRUE(dock->m_pHDRMode2Button->isChecked());
    EXPECT_EQ(m_pParent->m_iForced, 1);
    dock->m_pHDRMode1Button->click();
    EXPECT_EQ(dock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(dock->m_pHDRMode2Button->isChecked());
    EXPECT_TRUE(dock->m_pFusionMetricLabel->isHidden());
    EXPECT_TRUE(dock->m_pFusionMetricComboBox->isHidden());
    EXPECT_EQ(m_pParent->m_iForced, 2);
    dock->m_pFusionMetricComboBox->setCurrentIndex(3);
    EXPECT_EQ(m_pParent->m_iForced, 3);

    // At most one sum; the sharpening button stands apart.
    GUI::CPushButton *sum1 = dock->m_pFusionSum1Button, *sum2 = dock->m_pFusionSum2Button;
    sum1->click();
    dock->m_pFusionSharpButton->click();
    EXPECT_TRUE(sum1->isChecked());
    // Changing from one sum to another unchecks the first by program, and that must not count as a
    // second change: one click, one forced update.
    sum2->click();
    EXPECT_FALSE(sum1->isChecked());
    EXPECT_TRUE(sum2->isChecked());
    EXPECT_TRUE(dock->m_pFusionSharpButton->isChecked());
    // A second click on the active sum switches it off, so unlike the two modes the sums may all
    // be off.
    sum2->click();
    EXPECT_FALSE(sum1->isChecked() || sum2->isChecked() || dock->m_pFusionSum3Button->isChecked());
    // Three updates from the modes and the metric, then one for each of the four clicks on sum and
    // sharpening buttons.
    EXPECT_EQ(m_pParent->m_iForced, 3 + 4);
    EXPECT_EQ(m_pParent->m_iUpdated, 0);
}

// A missing definitions file must not stop the dock from answering. With no current row the merge
// settings carry an empty kernel name, which a caller can recognise.
TEST_F(HDROperatorDock, WithoutOperatorsTheMergeGetsNoKernelAndAZeroBlock)
{
    testsupport::CScreenWidthScope screen(1920);
    auto dock = MakeDock(m_Folder.filePath("missing.xml"));
    ASSERT_EQ(dock->m_pOperatorList->currentRow(), -1);
    const HDRMergeSettings merge = dock->mergeSettings();
    EXPECT_TRUE(merge.strKernel.isEmpty());
    EXPECT_EQ(NonZero(merge.fParameters), 0);
    // Called directly, because without rows no selection change would trigger it. The operator's
    // name is empty, so the title begins with the blank that separates it from the word.
    dock->updateSmoothingBox();
    EXPECT_EQ(dock->m_pSmoothingGroupBox->title(), QString::fromUtf8(" Glättung"));
    EXPECT_FALSE(dock->m_pSmoothingComboBox->isEnabled());
}

TEST_F(HDROperatorDock, CoarseSlidersBreakPresetsAndRowsWithoutSmoothingSliderGetNoSteps)
{
    testsupport::CScreenWidthScope screen(1920);
    // Row 1's slot 4 has four steps, so it cannot hold 0.2 or 0.5; row 2 has
    // no slider in slot 4.
    QByteArray coarse;
    // Hidden parameters get no slider but still take up their position. Four of them occupy slots
    // 0 to 3, so the next parameter lands in slot 4, the smoothing slot.
    for (int k = 0; k < 4; ++k)
        coarse += Parameter("0", k, "hidden");
    // With a range of 0..3 the slider can only hold 0, 1/3, 2/3 and 1.
    coarse += Parameter("1", 0, "coarse").replace("max=\"100\"", "max=\"3\"");
    auto dock = MakeDock(WriteDefinitions(Operator("1", "A", Parameter("1", 0, "a")) + Operator("1", "B", coarse) +
                                          Operator("1", "C", Parameter("1", 0, "c"))));
    ASSERT_EQ(dock->operatorCount(), 3);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);

    // The preset does not survive its own check: preset 0 takes over.
    dock->m_pHDRPresetComboBox->setCurrentIndex(3);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);

    // Row 2 has its only slider in slot 0, so there is nothing the smoothing steps could set.
    dock->m_pOperatorList->setCurrentRow(2);
    EXPECT_FALSE(dock->m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(dock->m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), "individuell");
}

} // namespace HDROperatorDock_test

#include "HDROperatorDock_test.moc"
