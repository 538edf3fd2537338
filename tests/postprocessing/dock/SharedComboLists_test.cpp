// The blend-mode and protection-mask lists that fill combos across the
// program: row order, separators, item data, icons, and translation in the
// dock's context whatever window the combo belongs to.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QSet>
#include <QStandardItemModel>
#include <QTranslator>

#include <algorithm>

namespace SharedComboLists_test
{
namespace
{
// 81 methods plus 18 separators; the first test counts both.
constexpr int kBlendRows = 99;
// 109 kinds plus 37 separators.
constexpr int kProtectRows = 146;

bool IsSeparator(const QComboBox &combo, int row)
{
    // A separator is empty, carries no data and cannot be chosen.
    const auto *model = qobject_cast<const QStandardItemModel *>(combo.model());
    // With any other model class the cast gives null, selectable stays false, and text and data
    // alone decide.
    const bool selectable = model && (model->item(row)->flags() & Qt::ItemIsSelectable);
    return combo.itemText(row).isEmpty() && !combo.itemData(row).isValid() && !selectable;
}

// Marks what it translates in the dock's context, so a test sees which
// context a text went through.
class CContextMarker : public QTranslator
{
public:
    // A null string means no translation, so Qt goes on to the next translator or keeps the source
    // text; only texts in the dock's context get the mark.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "HDRPostProcessingDockWidget") != 0)
            return QString();
        return QStringLiteral("[dock] ") + QString::fromUtf8(source);
    }
    // The base class counts as empty while no translation file is loaded, which is the case here
    // although texts are supplied.
    bool isEmpty() const override { return false; }
};

TEST(BlendModeList, FillsAnEmptyComboInItsFixedOrder)
{
    testsupport::EnsureGuiApplication();
    QComboBox combo;
    HDRPostProcessingDockWidget::fillBlendModeComboBox(&combo);
    ASSERT_EQ(combo.count(), kBlendRows);

    // The data is the method's number, not its row: row 3 holds 4, row 98 holds 81. These samples
    // pin the order, since the loop further down would accept the rows in any order.
    const struct
    {
        int row;
        const char *text;
        int method;
    } fixed[] = {
        {0, "Blendmode Normal", 0},
        {3, "Blendmode Durchschnitt", 4},
        {45, "Blendmode Schatten/Midtone dominieren", 82},
        {98, "Blendmode Nur Organisches Grün", 81},
    };
    for (const auto &c : fixed)
    {
        EXPECT_EQ(combo.itemText(c.row), QString::fromUtf8(c.text)) << c.row;
        EXPECT_EQ(combo.itemData(c.row).toInt(), c.method) << c.row;
    }
    EXPECT_TRUE(IsSeparator(combo, 4));
    EXPECT_EQ(combo.itemData(4).toInt(), 0) << "a separator's data reads as Normal";

    // Every offered method once, each under the engine's own label.
    QSet<int> methods;
    int separators = 0;
    for (int row = 0; row < combo.count(); ++row)
    {
        // Separators are skipped before their data is read: it is invalid and converts to 0, so
        // the first one would be reported as a second Normal.
        if (IsSeparator(combo, row))
        {
            ++separators;
            continue;
        }
        const int method = combo.itemData(row).toInt();
        EXPECT_FALSE(methods.contains(method)) << method;
        methods.insert(method);
        const char *label = MP_LayerMethodLabel(method);
        ASSERT_NE(label, nullptr) << "method " << method << " at row " << row;
        // Catches a text paired with the wrong method number, which the counts below would miss.
        EXPECT_EQ(combo.itemText(row), QString::fromUtf8(label)) << row;
    }
    EXPECT_EQ(separators, 18);
    EXPECT_EQ(methods.size(), 81);
    for (int unused : {48, 49, 59})
        EXPECT_FALSE(methods.contains(unused)) << unused;
}

TEST(BlendModeList, AppendsAfterExistingRowsAndIgnoresNull)
{
    testsupport::EnsureGuiApplication();
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(1);
    combo.setMaxVisibleItems(7);
    HDRPostProcessingDockWidget::fillBlendModeComboBox(&combo);
    ASSERT_EQ(combo.count(), 3 + kBlendRows);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("a"));
    // The list's own rows are shifted by the three already there: 3 + 98 is the last of 102 rows.
    EXPECT_EQ(combo.itemData(3 + 98).toInt(), 81);
    EXPECT_TRUE(IsSeparator(combo, 3 + 4));
    // The callers choose the row and the list height themselves.
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.maxVisibleItems(), 7);

    // No expectation follows; the test passes if both calls return.
    HDRPostProcessingDockWidget::fillBlendModeComboBox(nullptr);
    HDRPostProcessingDockWidget::fillSharpenProtectComboBox(nullptr);
}

TEST(ProtectMaskList, FillsItsRowsWithKindsAndThemeIcons)
{
    testsupport::EnsureGuiApplication();
    // Chosen before the fill, so that the icon names can be found in this theme.
    QIcon::setThemeName(QStringLiteral("silk"));
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setMaxVisibleItems(5);
    HDRPostProcessingDockWidget::fillSharpenProtectComboBox(&combo);
    ASSERT_EQ(combo.count(), 3 + kProtectRows);
    // Unlike the blend list, this fill sets the list height itself: 5 becomes 80.
    EXPECT_EQ(combo.maxVisibleItems(), 80);
    EXPECT_TRUE(combo.itemIcon(2).isNull()) << "icons land on the appended rows";

    // Kinds do not follow the rows either: row 20 holds 103 and the last row, 145, holds 100.
    const struct
    {
        int row;
        const char *text;
        int kind;
        const char *icon;
    } fixed[] = {
        {0, "ShProt: None", 0, "SharpenProtectMaskNone"},
        {2, "ShProt: Hauttöne leicht schützen", 1, "SharpenProtectMaskSkin1"},
        {20, "ShProt: 25% Glatte B. minimal", 103, "SharpenProtectMaskSoft_25"},
        {145, "ShProt: Himmelblau + Oben stark schützen", 100, "SharpenProtectMaskSkyTop3"},
    };
    for (const auto &c : fixed)
    {
        EXPECT_EQ(combo.itemText(3 + c.row), QString::fromUtf8(c.text)) << c.row;
        EXPECT_EQ(combo.itemData(3 + c.row).toInt(), c.kind) << c.row;
        EXPECT_EQ(combo.itemIcon(3 + c.row).name(), QString::fromLatin1(c.icon)) << c.row;
    }
    EXPECT_TRUE(IsSeparator(combo, 3 + 1));

    // Kinds 0..108 once each, every one with its picture in the theme.
    QSet<int> kinds;
    int separators = 0;
    // Starts behind the three rows added by hand, which have no data and would count as kind 0.
    // The messages subtract 3 to name the list's own row.
    for (int row = 3; row < combo.count(); ++row)
    {
        if (IsSeparator(combo, row))
        {
            ++separators;
            EXPECT_TRUE(combo.itemIcon(row).isNull()) << row;
            continue;
        }
        const int kind = combo.itemData(row).toInt();
        EXPECT_FALSE(kinds.contains(kind)) << kind;
        kinds.insert(kind);
        EXPECT_FALSE(combo.itemIcon(row).isNull()) << "no picture for row " << row - 3;
        EXPECT_TRUE(combo.itemText(row).startsWith(QStringLiteral("ShProt: "))) << row - 3;
    }
    EXPECT_EQ(separators, 37);
    // 109 different numbers with minimum 0 and maximum 108 leave no room for a gap.
    EXPECT_EQ(kinds.size(), 109);
    EXPECT_EQ(*std::min_element(kinds.begin(), kinds.end()), 0);
    EXPECT_EQ(*std::max_element(kinds.begin(), kinds.end()), 108);
}

TEST(SharedComboLists, TranslateInTheDocksContextInAnyWindow)
{
    testsupport::EnsureGuiApplication();
    CContextMarker marker;
    QCoreApplication::installTranslator(&marker);
    // A plain QWidget as parent: the texts must not take their context from the window the combo
    // sits in. It also deletes both combos.
    QWidget otherWindow;
    auto *blend = new QComboBox(&otherWindow);
    auto *protect = new QComboBox(&otherWindow);
    HDRPostProcessingDockWidget::fillBlendModeComboBox(blend);
    HDRPostProcessingDockWidget::fillSharpenProtectComboBox(protect);
    // Rows keep the text they got while being filled, so the marker can go before the checks. It
    // is a local object and must not stay installed for later tests.
    QCoreApplication::removeTranslator(&marker);
    EXPECT_EQ(blend->itemText(0), QStringLiteral("[dock] Blendmode Normal"));
    EXPECT_EQ(protect->itemText(0), QStringLiteral("[dock] ShProt: None"));
}
} // namespace

} // namespace SharedComboLists_test
