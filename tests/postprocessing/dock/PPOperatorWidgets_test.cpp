// The widget records of the operator pages: the pairings the definition
// reader keeps, hidden elements, and storage past the inline room.
#include "postprocessing/dock/PPOperatorWidgets.h"

#include "engine/pipeline/postprocessing/PPOperator.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace PPOperatorWidgets_test
{
namespace
{
// Tells whether a list still uses its inline room: its data then lies within the bytes of the
// record itself. Storage on the heap lies outside that range.
bool Holds(const SPPOperatorWidgets &record, const CPPWidgetList &list)
{
    const auto *begin = reinterpret_cast<const char *>(&record);
    const auto *data = reinterpret_cast<const char *>(list.constData());
    return data >= begin && data < begin + sizeof(record);
}

TEST(OperatorWidgets, HiddenGeometryGetsADisabledPickerAndNoButtons)
{
    // Qt needs an application object before the first QWidget is made.
    testsupport::EnsureGuiApplication();
    QWidget page;
    // Builds an element with a main widget and the given number of buttons; the remaining button
    // places stay null. The page is the parent and deletes the widgets.
    const auto element = [&page](int buttons) {
        SPPElementWidgets widgets;
        widgets.main = new QWidget(&page);
        for (int i = 0; i < buttons; ++i)
            widgets.geometryButtons[i] = new QWidget(&page);
        return widgets;
    };
    SPPOperatorWidgets record;
    const SPPElementWidgets shown = element(5);
    const SPPElementWidgets hidden = element(0);
    // The shown geometry takes index 0 in each list and the hidden one index 1.
    record.appendElement(EPPWidgetElement::eGEOMETRY, true, shown);
    record.appendElement(EPPWidgetElement::eGEOMETRY, false, hidden);
    // Children of a page that is not shown are never visible, so the visibility checks mean
    // something only after this call.
    page.show();

    // The order matches the indices of geometryButtons: 0 edit, 1 copy, 2 paste, 3 delete, 4
    // preset.
    const CPPWidgetList *const buttonLists[] = {&record.vecGeometryEditButtons, &record.vecGeometryCopyButtons,
                                                &record.vecGeometryPasteButtons, &record.vecGeometryDeleteButtons,
                                                &record.vecGeometryPresetButtons};
    ASSERT_EQ(record.vecGeometryPickers.size(), 2);
    for (int i = 0; i < 5; ++i)
    {
        // The hidden geometry adds a null to each button list, so one index fits the picker and
        // its five buttons. Code walking these lists has to expect nulls.
        ASSERT_EQ(buttonLists[i]->size(), 2) << "button list " << i;
        EXPECT_EQ(buttonLists[i]->at(0), shown.geometryButtons[i]) << "button list " << i;
        EXPECT_EQ(buttonLists[i]->at(1), nullptr) << "button list " << i;
    }
    // Both pickers only hold sets and are never seen; the hidden one is off.
    EXPECT_FALSE(shown.main->isVisible());
    EXPECT_TRUE(shown.main->isEnabled());
    EXPECT_FALSE(hidden.main->isVisible());
    EXPECT_FALSE(hidden.main->isEnabled());
}

TEST(OperatorWidgets, PairedListsStayEqualAndHiddenWidgetsStayFiled)
{
    testsupport::EnsureGuiApplication();
    QWidget page;
    auto *combo = new QWidget(&page);
    auto *opacity = new QWidget(&page);
    auto *slider = new QWidget(&page);
    auto *picker = new QWidget(&page);
    SPPOperatorWidgets record;
    record.appendElement(EPPWidgetElement::eCOMBO, false, {combo, opacity, {}});
    // A slider without its side button still pairs (with a null).
    record.appendElement(EPPWidgetElement::eSLIDER, true, {slider, nullptr, {}});
    record.appendElement(EPPWidgetElement::eCOLOR, false, {picker, nullptr, {}});
    page.show();

    // The same index links a combo to its opacity box and a slider to its side button, so a
    // missing partner must not shorten one list.
    EXPECT_EQ(record.vecLayerModeComboBoxes.size(), record.vecOpacitySpinBoxes.size());
    EXPECT_EQ(record.vecSliders.size(), record.vecSliderButtons.size());
    EXPECT_EQ(record.vecSliderButtons.at(0), nullptr);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_FALSE(opacity->isVisible());
    EXPECT_TRUE(combo->isEnabled()) << "a hidden combo keeps its defaults, it is not disabled";
    EXPECT_TRUE(slider->isVisible());
    ASSERT_EQ(record.vecColorPickers.size(), 1);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(picker->isEnabled());
    // No element of this kind was added, and the others must not spill into its list.
    EXPECT_TRUE(record.vecPositionPickers.isEmpty());
}

TEST(OperatorWidgets, ListsAndRecordsOutgrowTheirInlineRoom)
{
    // 300 sliders: the two slider lists move to the heap; a copy starts
    // inline again where it fits and holds the same entries.
    SPPOperatorWidgets record;
    // The pointers are made-up addresses, 16 apart, used only as distinct marks and not to be
    // dereferenced. The elements are passed as shown, since hiding one would have to call into the
    // widget.
    for (int i = 0; i < 300; ++i)
        record.appendElement(EPPWidgetElement::eSLIDER, true,
                             {reinterpret_cast<QWidget *>(0x1000 + 16 * i), nullptr, {}});
    EXPECT_FALSE(Holds(record, record.vecSliders));
    // Lists leave the record one by one: the sliders' move to the heap does not affect a list that
    // stayed small.
    EXPECT_TRUE(Holds(record, record.vecPositionPickers));
    {
        // The copy ends with this block, before the record is used again below. Shared storage
        // would be freed here under the original.
        const SPPOperatorWidgets copy = record;
        ASSERT_EQ(copy.vecSliders.size(), 300);
        EXPECT_EQ(copy.vecSliders.at(299), record.vecSliders.at(299));
        // Equal entries at a different address: the copy has its own storage.
        EXPECT_NE(copy.vecSliders.constData(), record.vecSliders.constData());
    }

    // 257 records: the array doubles and every record comes across list by
    // list, its lists inline in the new record.
    auto records = std::make_unique<CPPOperatorWidgetArray>();
    for (int i = 0; i < 257; ++i)
    {
        // Each record gets one picker with its own address, so a lost or swapped record would show
        // after the growth.
        records->emplace_back();
        records->back().vecLinePickers.append(reinterpret_cast<QWidget *>(0x2000 + 16 * i));
    }
    // 512 is twice the 256 records held before the last one was added.
    EXPECT_GE(records->capacity(), 512);
    EXPECT_EQ(records->at(0).vecLinePickers.at(0), reinterpret_cast<QWidget *>(0x2000));
    EXPECT_EQ(records->at(256).vecLinePickers.at(0), reinterpret_cast<QWidget *>(0x2000 + 16 * 256));
    // If growing only copied the bytes, this list would still point into the old record. It has to
    // lie inside the new one.
    EXPECT_TRUE(Holds(records->at(0), records->at(0).vecLinePickers));
    // Adds a record whose slider lists are on the heap, after the 257 with inline lists.
    records->append(record);
    EXPECT_EQ(records->back().vecSliders.size(), 300);
}

TEST(OperatorRecords, CopiesOwnTheirParametersAndNames)
{
    SPPOperator original;
    original.strKernel = QStringLiteral("MP_calcPixelTMsigmoid");
    original.strName = QStringLiteral("Sigmoid");
    original.vecParameters.resize(300);
    // The last value of the last parameter, so a copy that stopped short would be noticed. 0.25 is
    // exact in binary, which allows the plain comparison below.
    original.vecParameters[299].pfValues[255] = 0.25f;
    {
        // Both the parameters and the name are changed through the copy, and the original must
        // keep its own. The block ends the copy's life before the original is used again.
        SPPOperator copy = original;
        copy.vecParameters[299].pfValues[255] = 0.75f;
        copy.strName.append(QStringLiteral(" 2"));
        EXPECT_EQ(original.vecParameters[299].pfValues[255], 0.25f);
        EXPECT_EQ(original.strName, QStringLiteral("Sigmoid"));
    }
    // Makes three copies and destroys them at once; the original must still have its 300
    // parameters.
    QVector<SPPOperator> stack(3, original);
    stack.clear();
    EXPECT_EQ(original.vecParameters.size(), 300);
}
} // namespace

} // namespace PPOperatorWidgets_test
