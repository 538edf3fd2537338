// The parameter pages the dock builds from definition documents: one page,
// item, record and widget record per accepted definition at one index, the
// rows in kind order, the no-parameters label, texture sliders and their
// slots, sizes by desktop class, and the statistics block.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_Textures.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ParameterPages_test
{
namespace
{
// Builds a dock of its own and notes how many definitions it brings along. Definitions read by a
// test are appended, so the first accepted one has the index m_iBuiltInDefinitions.
class ParameterPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs the application object before the first widget is constructed.
        testsupport::EnsureGuiApplication();
        SetPositionPickerMaker(&MakeHDRPositionPicker);
        QIcon::setThemeName(QStringLiteral("silk"));
        ::testing::internal::CaptureStdout();
        // Constructing the dock prints the statistics of the built-in definitions. They are
        // captured and dropped to keep them out of the test output.
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        ::testing::internal::GetCapturedStdout();
        m_iBuiltInPages = m_pDock->m_pEffectsStackedWidget->count();
        m_iBuiltInDefinitions = static_cast<int>(m_pDock->m_vecOperators.size());
    }
    void TearDown() override
    {
        // The dock goes first, while the hooks it may use are still set. The kernel check, the
        // picker maker and the texture marks live outside it and would otherwise reach the next
        // test.
        m_pDock.reset();
        CPostProcessing::SetKnownKernelCheck(nullptr);
        SetPositionPickerMaker(nullptr);
        ClearTextureMarks();
    }
    static void ClearTextureMarks()
    {
        for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
            MP_UI_SetTextureRequired(slot, 0);
    }

    // Reads one document of operators into the dock; returns what it wrote.
    std::string Read(const QString &operators)
    {
        QDomDocument document;
        // An XML document has exactly one root element. Wrapping the text here lets callers join
        // several operators, or pass none at all.
        EXPECT_TRUE(document.setContent(QStringLiteral("<operators>") + operators + QStringLiteral("</operators>")));
        ::testing::internal::CaptureStdout();
        m_pDock->AddEffectsToStackedWidget(document);
        return ::testing::internal::GetCapturedStdout();
    }

    // The kernel also serves as the name. The three-argument arg() replaces all places in one
    // pass, so a percent sign followed by a digit inside the children would not be taken for a
    // place.
    static QString Operator(const QString &kernel, const QString &children, const QString &type = "enhance")
    {
        return QStringLiteral("<operator visible=\"1\" version=\"0\" kernel=\"%1\" name=\"%1\" type=\"%2\">%3"
                              "</operator>")
            .arg(kernel, type, children);
    }

    QGroupBox *Page(int index) const
    {
        return qobject_cast<QGroupBox *>(m_pDock->m_pEffectsStackedWidget->widget(index));
    }
    // The widgets of a page's rows in layout order (the layout's own
    // spacing left out), one widget per row: the row's first.
    static QList<QWidget *> RowWidgets(QGroupBox *page)
    {
        QList<QWidget *> rows;
        QLayout *layout = page->layout();
        for (int i = 0; i < layout->count(); ++i)
        {
            QLayoutItem *item = layout->itemAt(i);
            // A widget placed directly in the layout stands for its row. For a nested layout the
            // last item is taken, for example the opacity spin box of a combo row. Spacers have
            // neither widget nor layout and are skipped.
            if (item->widget())
                rows << item->widget();
            else if (item->layout() && item->layout()->count() > 0)
                rows << item->layout()->itemAt(item->layout()->count() - 1)->widget();
        }
        return rows;
    }
    // Looks at the page's direct children only, so a label inside a nested control cannot be
    // mistaken for this one. Returns null when the page has no such label.
    static QLabel *NoParametersLabel(QGroupBox *page)
    {
        for (QLabel *label : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        {
            // Both languages are accepted, so the tests do not depend on the language the dock was
            // built in.
            if (label->text() == QStringLiteral("keine Parameter verfügbar") ||
                label->text() == QStringLiteral("No parameters available"))
                return label;
        }
        return nullptr;
    }

    // Members are constructed in this order and destroyed in reverse, so screen width and host
    // exist before the dock is made and outlive it.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    int m_iBuiltInPages = 0;
    int m_iBuiltInDefinitions = 0;
};

// Parameters that a definition has but does not show. They still get entries in the page's widget
// record, so the indices of the record stay complete.
const char *const kHiddenCombo = "<combo visible=\"0\" version=\"0\"/>";
const char *const kHiddenGeometry = "<geometry visible=\"0\" version=\"0\"/>";
} // namespace

TEST_F(ParameterPages, BuiltInDefinitionsEachHaveTheirPageAtTheirIndex)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_EQ(m_iBuiltInDefinitions, static_cast<int>(dock.m_vecOperatorItems.size()));
    EXPECT_EQ(m_iBuiltInPages, m_iBuiltInDefinitions);
    EXPECT_EQ(static_cast<int>(dock.m_vecOperatorWidgets.size()), m_iBuiltInDefinitions);
    for (int i = 0; i < m_iBuiltInDefinitions; ++i)
    {
        // The item's user data carries the operator's id. Looking that id up must lead back to i,
        // which ties item, record and page together at one index.
        const uint32_t id = dock.m_vecOperatorItems[i]->data(Qt::UserRole).toUInt();
        EXPECT_EQ(dock.FindOperatorIndexById(id), i);
        EXPECT_EQ(dock.m_vecOperators[i].uiID, id);
        EXPECT_EQ(Page(i)->title(), dock.m_vecOperators[i].strName);
    }
}

TEST_F(ParameterPages, AnAddOnCannotRepeatAKernelInAnotherLetterCase)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    // A built-in kernel in upper case differs from the known one by letter case alone. The
    // definition also names a new category, so a rejection that came too late would show in the
    // category list.
    const QString kernel = dock.m_vecOperators[0].strKernel.toUpper();
    const QStringList categories = dock.m_listCategoryNames;
    Read(Operator(kernel, "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"10\"/>", "Neu"));
    // All the parallel containers must keep their length. An entry left in just one of them would
    // shift every later definition against its page.
    EXPECT_EQ(static_cast<int>(dock.m_vecOperators.size()), m_iBuiltInDefinitions);
    EXPECT_EQ(static_cast<int>(dock.m_vecOperatorItems.size()), m_iBuiltInDefinitions);
    EXPECT_EQ(static_cast<int>(dock.m_vecOperatorWidgets.size()), m_iBuiltInDefinitions);
    EXPECT_EQ(dock.m_pEffectsStackedWidget->count(), m_iBuiltInPages);
    EXPECT_EQ(dock.m_listCategoryNames, categories);
}

TEST_F(ParameterPages, PagesShowTheirRowsByKindAndTheLabelOnlyWithoutShownParameters)
{
    const std::string log = Read(Operator("MP_calcPixelOnlyHidden", QString::fromLatin1(kHiddenCombo) + kHiddenGeometry) +
         Operator("MP_calcPixelHiddenSliders", "<slider visible=\"0\" version=\"0\" min=\"0\" max=\"10\"/>"
                                               "<slider visible=\"1\" version=\"9\" min=\"0\" max=\"10\"/>") +
         Operator("MP_calcPixelMixed", "<color visible=\"1\" version=\"0\" r=\"1\" g=\"0\" b=\"0\"/>"
                                       "<slider visible=\"1\" version=\"0\" name=\"Breite\" min=\"1\" max=\"100\"/>"
                                       "<geometry visible=\"1\" version=\"0\"/>"
                                       "<combo visible=\"1\" version=\"0\"/>"
                                       "<spline visible=\"0\" version=\"0\" category=\"0\" default=\"2\"/>",
                  "Eigenes"));
    HDRPostProcessingDockWidget &dock = *m_pDock;
    const int first = m_iBuiltInDefinitions;
    // The three definitions land at first, first + 1 and first + 2. The checks below index by
    // these numbers, so a wrong count ends the test here.
    ASSERT_EQ(dock.m_pEffectsStackedWidget->count(), first + 3);

    QLabel *label = NoParametersLabel(Page(first));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size(), QSize(60 + 233, 15));
    const SPPOperatorWidgets &hidden = dock.m_vecOperatorWidgets[first];
    ASSERT_EQ(hidden.vecLayerModeComboBoxes.size(), 1);
    EXPECT_TRUE(hidden.vecLayerModeComboBoxes[0]->isHidden());
    ASSERT_EQ(hidden.vecGeometryEditButtons.size(), 1);
    // A geometry that is not shown still has a picker, but its button entry is null. Code that
    // walks these lists has to expect null entries.
    EXPECT_EQ(hidden.vecGeometryEditButtons[0], nullptr);
    EXPECT_FALSE(hidden.vecGeometryPickers[0]->isEnabled());

    // One of the two sliders is shown, which is enough to leave the label out. The hidden one
    // still has its place in the record, hence two entries.
    EXPECT_EQ(NoParametersLabel(Page(first + 1)), nullptr);
    EXPECT_EQ(dock.m_vecOperatorWidgets[first + 1].vecSliders.size(), 2);

    // Combo, geometry (its hidden picker, then its buttons), slider, curve,
    // colour.
    const SPPOperatorWidgets &mixed = dock.m_vecOperatorWidgets[first + 2];
    EXPECT_EQ(NoParametersLabel(Page(first + 2)), nullptr);
    // The rows exist by now because reading the widget record above built the page.
    const QList<QWidget *> rows = RowWidgets(Page(first + 2));
    // The definition lists colour, slider, geometry, combo and curve in that order, so this
    // sequence can only come from sorting by kind. Each nested row is represented by its last
    // widget, as RowWidgets returns it.
    const QList<QWidget *> expected = {mixed.vecOpacitySpinBoxes[0], mixed.vecGeometryPickers[0],
                                       mixed.vecGeometryDeleteButtons[0], mixed.vecSliders[0],
                                       mixed.vecSplinePickers[0], mixed.vecColorPickers[0]};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(mixed.vecGeometryPickers[0]->isHidden());
    // The picker of a shown geometry is hidden but enabled, unlike the disabled one of the hidden
    // geometry above: hidden alone does not tell whether the parameter is in use.
    EXPECT_TRUE(mixed.vecGeometryPickers[0]->isEnabled());
    // No geometry set has been copied in this dock yet, so there is nothing to paste.
    EXPECT_FALSE(mixed.vecGeometryPasteButtons[0]->isEnabled());
    // A category name not seen before is appended to the list, and its operator is classed as
    // eTYPE_MASK.
    EXPECT_EQ(dock.m_listCategoryNames.last(), QStringLiteral("Eigenes"));
    EXPECT_EQ(dock.m_vecOperators[first + 2].eType, eTYPE_MASK);
    // The colour picker starts at the definition's colour.
    // The curve starts at its preset, chosen while the page is built, which
    // is no change of a parameter.
    const auto *curve = qobject_cast<HDRPositionPicker *>(mixed.vecSplinePickers[0]);
    ASSERT_NE(curve, nullptr);
    // The definition's default of 2 selects the preset; 0.27 is the y of that preset's second
    // point.
    EXPECT_FLOAT_EQ(curve->defaultPoints()[1].y, 0.27f);
    EXPECT_FALSE(curve->isEnabled());
    EXPECT_EQ(log.find("parameterValueChanged"), std::string::npos);
    const auto *colour = qobject_cast<HDRPositionPicker *>(mixed.vecColorPickers[0]);
    ASSERT_NE(colour, nullptr);
    // The definition's colour is r 1, g 0, b 0, expected here as x 1 and y 0 of the second point.
    EXPECT_FLOAT_EQ(colour->points()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(colour->points()[1].y, 0.0f);
}

// A page's controls are built when it is first needed, not with the dock;
// a page built late takes what the dock did meanwhile (a copied geometry set
// makes pasting possible), and selecting a stack row shows its page built.
TEST_F(ParameterPages, PagesAreBuiltWhenFirstNeeded)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    int builtAtStart = 0;
    // isBuilt() asks without building, whereas indexing m_vecOperatorWidgets builds the page.
    // Indexing in this loop would therefore spoil the count.
    for (int i = 0; i < m_iBuiltInDefinitions; ++i)
        builtAtStart += dock.m_vecOperatorWidgets.isBuilt(i) ? 1 : 0;
    EXPECT_EQ(builtAtStart, 0);

    const QString geometry = QStringLiteral("<geometry visible=\"1\" version=\"0\"/>");
    const QString slider = QStringLiteral("<slider visible=\"1\" version=\"0\" min=\"0\" max=\"10\"/>");
    Read(Operator("MP_calcPixelLateA", geometry) + Operator("MP_calcPixelLateB", geometry + slider) +
         Operator("MP_calcPixelLateC", slider));
    const int a = m_iBuiltInDefinitions, b = a + 1, c = a + 2;
    for (int page : {a, b, c})
    {
        EXPECT_FALSE(dock.m_vecOperatorWidgets.isBuilt(page)) << page;
        // The group box is already there at its index, but its controls are not.
        EXPECT_TRUE(Page(page)->findChildren<HDRSlider *>().isEmpty()) << page;
    }

    const SPPOperatorWidgets &first = dock.m_vecOperatorWidgets[a];
    ASSERT_EQ(first.vecGeometryPickers.size(), 1);
    EXPECT_FALSE(first.vecGeometryPasteButtons[0]->isEnabled());
    // Copying has to reach two kinds of page: those already built, whose paste button is enabled
    // at once, and those built later, which must pick the state up while being built.
    dock.CopyGeometrySets(*dynamic_cast<IPositionPicker *>(first.vecGeometryPickers[0]));
    EXPECT_TRUE(first.vecGeometryPasteButtons[0]->isEnabled());
    EXPECT_FALSE(dock.m_vecOperatorWidgets.isBuilt(b)) << "the copy builds no other page";
    // Taking this reference is what builds page b, so it has to come after the copy and after the
    // check that b is still unbuilt.
    const SPPOperatorWidgets &second = dock.m_vecOperatorWidgets[b];
    EXPECT_EQ(Page(b)->findChildren<HDRSlider *>().size(), 1);
    ASSERT_EQ(second.vecGeometryPasteButtons.size(), 1);
    EXPECT_TRUE(second.vecGeometryPasteButtons[0]->isEnabled()) << "built after the copy";

    CPostProcessing stack;
    dock.currentPostProcessing = &stack;
    // Adding the operator selects its new row, which shows page c. No widget record of c is read
    // before this, so the page must be built by the selection.
    dock.addNewOperator(dock.m_vecOperatorItems[c]);
    EXPECT_TRUE(dock.m_vecOperatorWidgets.isBuilt(c));
    EXPECT_EQ(dock.m_pEffectsStackedWidget->currentIndex(), c);
    EXPECT_EQ(Page(c)->findChildren<HDRSlider *>().size(), 1);
    // The stack is local to this test and ends before the dock does, so the dock must let go of it
    // here.
    dock.currentPostProcessing = nullptr;
}

TEST_F(ParameterPages, TextureSlidersMarkTheirSlotsAndShowOnlyTheirButton)
{
    // The built-in definitions marked theirs.
    ClearTextureMarks();
    // The slots are checked before any of these pages is built, so the marks have to be set while
    // the definitions are read. A hidden slider marks its slots too.
    Read(Operator("MP_calcPixelHiddenTexture",
                  "<slider visible=\"0\" version=\"0\" hastexture=\"1\" min=\"400\" max=\"403\"/>") +
         Operator("MP_calcPixelTexture",
                  "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"600\" max=\"601\"/>") +
         // An add-on's range far beyond the slots marks up to the last slot
         // and returns at once.
         Operator("MP_calcPixelHugeTexture",
                  "<slider visible=\"0\" version=\"0\" hastexture=\"1\" min=\"1279\" max=\"2000000000\"/>"));
    // The direct neighbours of each range: 399 and 404 around 400 to 403, 599 and 602 around 600
    // to 601, and 1278 below 1279. Both ends of a range are included in the marking.
    for (int slot : {399, 404, 599, 602, 1278})
        EXPECT_EQ(MP_UI_GetTextureRequired(slot), 0) << slot;
    for (int slot : {400, 401, 402, 403, 600, 601, 1279})
        EXPECT_NE(MP_UI_GetTextureRequired(slot), 0) << slot;

    const SPPOperatorWidgets &shown = m_pDock->m_vecOperatorWidgets[m_iBuiltInDefinitions + 1];
    // A shown texture slider gives its place to the button. For the hidden parameter checked at
    // the end, the button is hidden as well.
    EXPECT_TRUE(shown.vecSliders[0]->isHidden());
    EXPECT_FALSE(shown.vecSliderButtons[0]->isHidden());
    // The button opens the texture choice for the selected row's slider.
    CPostProcessing stack;
    m_pDock->currentPostProcessing = &stack;
    m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[m_iBuiltInDefinitions + 1]);
    // Adding the operator may already have called the host. After clearing, the first name
    // recorded belongs to the click.
    m_Host.Clear();
    static_cast<QPushButton *>(shown.vecSliderButtons[0])->click();
    // value(0) returns an empty string when nothing was recorded, so a missing call fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(m_Host.Names().value(0), QStringLiteral("ChooseTexture"));
    m_pDock->currentPostProcessing = nullptr;
    const SPPOperatorWidgets &hidden = m_pDock->m_vecOperatorWidgets[m_iBuiltInDefinitions];
    EXPECT_TRUE(hidden.vecSliderButtons[0]->isHidden());
}

TEST_F(ParameterPages, ComboWidthFollowsTheDesktopClass)
{
    const struct
    {
        int screen;
        int width;
    } cases[] = {{1920, 181}, {2560, 241}, {3840, 323}};
    // Each reading below appends one definition, so the index moves on by one per case.
    int index = m_iBuiltInDefinitions;
    for (const auto &c : cases)
    {
        // The width holds until the end of this pass. Both the reading and the building of the
        // page, which happens when the widget record is indexed, must fall within it.
        testsupport::CScreenWidthScope screen(c.screen);
        // The width is part of the kernel name because a kernel that is already known would be
        // rejected and no page added.
        Read(Operator(QStringLiteral("MP_calcPixelCombo%1").arg(c.screen), "<combo visible=\"1\" version=\"0\"/>"));
        const QWidget *combo = m_pDock->m_vecOperatorWidgets[index++].vecLayerModeComboBoxes[0];
        EXPECT_EQ(combo->width(), c.width) << c.screen;
        EXPECT_GT(static_cast<const QComboBox *>(combo)->count(), 0);
    }
}

TEST_F(ParameterPages, EveryReadingWritesItsStatisticsEvenWithoutOperators)
{
    // With no operators there is nothing to time, so the whole text can be compared, zero times
    // included.
    const std::string empty = Read(QString());
    EXPECT_EQ(empty, " init    0 ms (0)\n base    0 ms (0)\n eCOMBO  0 ms (0)\n eGEO    0 ms (0)\n"
                     " eSLIDER 0 ms (0)\n eSPLINE 0 ms (0)\n eLINE   0 ms (0)\n ePOS    0 ms (0)\n"
                     " eCOLOR  0 ms (0)\n total   0 ms\n");
    // Counts are per parameter, shown or not: one hidden combo gives 1, a shown and a hidden
    // slider give 2, and colour stays at 0. The first two lines count the operator itself.
    const std::string one = Read(Operator("MP_calcPixelCounted", QString::fromLatin1(kHiddenCombo) +
                                                                     "<slider visible=\"1\" version=\"0\"/>"
                                                                     "<slider visible=\"0\" version=\"0\"/>"));
    // Times vary; the counts do not.
    const QString text = QString::fromStdString(one);
    // With the multiline option ^ and $ match at every line, so each pattern has to fit a complete
    // line of the block.
    for (const char *line : {"^ init    \\d+ ms \\(1\\)$", "^ base    \\d+ ms \\(1\\)$",
                             "^ eCOMBO  \\d+ ms \\(1\\)$", "^ eSLIDER \\d+ ms \\(2\\)$",
                             "^ eCOLOR  \\d+ ms \\(0\\)$", "^ total   \\d+ ms$"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(line),
                                                     QRegularExpression::MultilineOption)))
            << line << "\n"
            << one;
}

} // namespace ParameterPages_test
