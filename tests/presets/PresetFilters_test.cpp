// The presets dock's category buttons and search: enabled states and
// counts, which tiles a button and a search text leave visible, which tile
// is then selected, the search-tag combo's items and the item it shows for
// a text, and a search through the translated category name.
#include "tests/presets/PresetsDockFixture.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LineEdit.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace PresetFilters_test
{
using presetstest::PresetsDockFixture;

namespace
{
class PresetFiltersTest : public PresetsDockFixture
{
protected:
    // Reads the items as shown, in combo order, so that a test can compare the whole list at once.
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < m_pDock->m_pFilterTagComboBox->count(); ++i)
            texts << m_pDock->m_pFilterTagComboBox->itemText(i);
        return texts;
    }
    void Type(const QString &text)
    {
        // Clearing first makes the text replace the old one. The keys then arrive one at a time,
        // so the filter passes through each prefix before the full text; an empty text just clears
        // the field.
        m_pDock->m_pSearchLineEdit->clear();
        QTest::keyClicks(m_pDock->m_pSearchLineEdit, text);
    }
};

// Translates the category keys of "PPPresetCategory" the way the German
// translation file does.
class CCategoryTranslator : public QTranslator
{
public:
    // A QTranslator without loaded data counts as empty, and installTranslator() then reports
    // failure. This one answers from code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "PPPresetCategory" && QByteArray(source) == "landscape")
            return QStringLiteral("Landschaft");
        // A null string tells Qt that there is no translation here, so it goes on to other
        // translators and finally to the source text.
        return QString();
    }
};
} // namespace

TEST_F(PresetFiltersTest, ButtonsAreEnabledAndCountedByTheirPresets)
{
    // The check is static and has to be in place while MakeDock() reads the presets. It is taken
    // back right afterwards so that it does not reach into other tests.
    CPostProcessing::SetKnownKernelCheck([](const QString &kernel) { return kernel != QLatin1String("MP_calcPixelGone"); });
    Shipped(0, QStringLiteral("landscape"));
    Shipped(1, QStringLiteral("landscape"));
    Shipped(2, QStringLiteral("landscape"));
    Shipped(3, QStringLiteral("natural"));
    // A preset that lost an effect is neither counted nor shown, not even
    // under "Alle", and enables no button.
    presetstest::WritePreset(m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_04.ini"),
                             QStringLiteral("Kaputt"), QStringLiteral("portrait"), {QStringLiteral("MP_calcPixelGone")});
    User(1, QStringLiteral("Meins"));
    // Marked by file path before the dock is made, so the favourites button counts it from the
    // start.
    HDRPresetGroupBox::setFavourite(true, m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_03.ini"));
    HDRPresetsDockWidget *dock = MakeDock();
    CPostProcessing::SetKnownKernelCheck(nullptr);

    // Three landscape, one natural and one user preset make the 5 under "Alle"; the broken one
    // would make it 6. A button without presets shows its bare name without a count and is
    // disabled.
    const struct
    {
        int button;
        const char *text;
        bool enabled;
    } cases[] = {
        {0, "Alle: 5", true},       {1, "Benutzer: 1", true},  {2, "Natürlich: 1", true},
        {3, "Surreal", false},      {4, "Landschaft: 3", true}, {6, "Portrait", false},
        {14, "Favouriten: 1", true},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(dock->m_vCategoryButtons[c.button]->text(), QString::fromUtf8(c.text)) << c.button;
        EXPECT_EQ(dock->m_vCategoryButtons[c.button]->isEnabled(), c.enabled) << c.button;
    }
    // Index 4 is the broken preset: it still has a tile, so the user preset is number 5, but that
    // tile stays hidden.
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3, 5}));
}

TEST_F(PresetFiltersTest, CategoryButtonsActAsOneGroupAndSelectTheFirstVisibleTile)
{
    Shipped(0, QStringLiteral("natural"), QStringLiteral("Klar"));
    Shipped(1, QStringLiteral("landscape"), QStringLiteral("Berg"));
    Shipped(2, QStringLiteral("landscape"), QStringLiteral("Tal"));
    HDRPresetGroupBox::setFavourite(true, m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_02.ini"));
    HDRPresetsDockWidget *dock = MakeDock();
    m_pWindow->show();
    // Tile 0 is both highlighted and current, so the click below has a selection to take away.
    Tile(0)->setHighlighted(true);
    Tile(0)->m_bCurrent = true;
    Type(QStringLiteral("Tal"));
    // Drops whatever the typing emitted, so that the one emission expected later belongs to the
    // click.
    m_Emissions.clear();

    // Landschaft: the search goes, the highlighted tile is filtered away, so
    // the first landscape tile is selected and applied.
    QTest::mouseClick(dock->m_vCategoryButtons[4], Qt::LeftButton);
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
    // Item 1 is the one that stands for an empty search.
    EXPECT_EQ(dock->m_pFilterTagComboBox->currentIndex(), 1);
    for (int i = 0; i < dock->m_vCategoryButtons.size(); ++i)
        EXPECT_EQ(dock->m_vCategoryButtons[i]->isChecked(), i == 4) << i;
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    EXPECT_FALSE(Tile(0)->m_bCurrent);
    ASSERT_EQ(m_Emissions.size(), 1u);
    EXPECT_EQ(m_Emissions[0].tile, Tile(1));
    EXPECT_FALSE(m_Emissions[0].threeArguments);

    // Clicking the checked button keeps it checked; the selection is still
    // visible, so nothing is applied.
    m_Emissions.clear();
    QTest::mouseClick(dock->m_vCategoryButtons[4], Qt::LeftButton);
    EXPECT_TRUE(dock->m_vCategoryButtons[4]->isChecked());
    EXPECT_TRUE(m_Emissions.empty());

    // Favourites; then the project loader's call without a sender only
    // recomputes what is visible.
    QTest::mouseClick(dock->m_vCategoryButtons[14], Qt::LeftButton);
    EXPECT_EQ(Visible(), std::vector<int>{2});
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    m_Emissions.clear();
    // setChecked() changes the buttons without a click, and the direct call below has no sender.
    // Tile 0 becomes the visible one, yet the highlight stays on the now hidden tile 2 and nothing
    // is applied.
    dock->m_vCategoryButtons[14]->setChecked(false);
    dock->m_vCategoryButtons[2]->setChecked(true);
    dock->filterButtonClicked();
    EXPECT_EQ(Visible(), std::vector<int>{0});
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    EXPECT_TRUE(m_Emissions.empty());
}

TEST_F(PresetFiltersTest, TypingUnderUserSwitchesToAllAndKeepsTheSelection)
{
    Shipped(0, QStringLiteral("natural"), QStringLiteral("Sonne"));
    User(1, QStringLiteral("Mein Sonnenuntergang"));
    User(2, QStringLiteral("Mein Nebel"));
    HDRPresetsDockWidget *dock = MakeDock();
    m_pWindow->show();
    // Nothing was selected before, so the first visible user preset, tile 1, is highlighted.
    QTest::mouseClick(dock->m_vCategoryButtons[1], Qt::LeftButton);
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    m_Emissions.clear();

    // The lower-case text finds "Sonne" and also "Mein Sonnenuntergang", so case is ignored and a
    // part of a word is enough. The shipped tile 0 can only appear because the filter leaves the
    // user category.
    Type(QStringLiteral("sonne"));
    EXPECT_TRUE(dock->m_vCategoryButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_vCategoryButtons[1]->isChecked());
    EXPECT_TRUE(m_Emissions.empty()) << "the switch to all presets selects nothing";
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    // Unlike a click on a category button, this switch must not clear the search, or the typed
    // letters would be lost.
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), QStringLiteral("sonne"));
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1}));
}

TEST_F(PresetFiltersTest, TheComboOffersEveryTagAndItsWordsOnce)
{
    Shipped(0, QStringLiteral("natural"), QString(), QStringLiteral("warm light"));
    Shipped(1, QStringLiteral("natural"), QString(), QStringLiteral("light"));
    Shipped(2, QStringLiteral("natural"));
    Shipped(3, QStringLiteral("natural"), QString(), QStringLiteral("Wärme-Licht, warm"));
    HDRPresetsDockWidget *dock = MakeDock();
    // After two fixed items, each new tag is followed by its words that are not listed yet. "warm
    // light" adds "warm" and "light", so the second preset adds nothing. "Wärme-Licht, warm" is
    // split at the hyphen and the comma and adds "Wärme" and "Licht", but no second "warm".
    const QStringList items{dock->tr("SearchTag Benutzer"), dock->tr("SearchTag leer"),
                            QStringLiteral("warm light"),   QStringLiteral("warm"),
                            QStringLiteral("light"),        QString::fromUtf8("Wärme-Licht, warm"),
                            QString::fromUtf8("Wärme"),     QStringLiteral("Licht")};
    EXPECT_EQ(ComboTexts(), items);
    // The tag list runs in step with the combo, so an item's index also finds its tag. The two
    // fixed items have empty entries to keep that match.
    EXPECT_EQ(dock->m_lSearchTags.mid(2), items.mid(2));
    EXPECT_EQ(dock->m_lSearchTags.mid(0, 2), QStringList({QString(), QString()}));
    EXPECT_EQ(dock->m_pFilterTagComboBox->currentIndex(), 1);

    // The item a text shows, and the text an item puts into the search.
    const struct
    {
        // An item is shown only for its exact text: "light" gives item 4, while "ligh" fits none
        // and falls back to item 0, though it still finds both tiles. The empty text gives item 1
        // and shows everything.
        const char *text;
        int item;
        std::vector<int> visible;
    } cases[] = {
        {"light", 4, {0, 1}},
        {"warm light", 2, {0}},
        {"ligh", 0, {0, 1}},
        {"", 1, {0, 1, 2, 3}},
    };
    for (const auto &c : cases)
    {
        Type(QString::fromUtf8(c.text));
        EXPECT_EQ(dock->m_pFilterTagComboBox->currentIndex(), c.item) << c.text;
        EXPECT_EQ(Visible(), c.visible) << c.text;
    }
    // The other direction: choosing item 6 writes its tag into the search field and filters by it,
    // and item 1 empties the field.
    dock->m_pFilterTagComboBox->setCurrentIndex(6);
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), QString::fromUtf8("Wärme"));
    EXPECT_EQ(Visible(), std::vector<int>{3});
    dock->m_pFilterTagComboBox->setCurrentIndex(1);
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
}

TEST_F(PresetFiltersTest, TheSearchFindsTheTranslatedCategoryInAnyCase)
{
    CCategoryTranslator translator;
    // Installed before the dock is made, so the German name is available whenever the dock asks
    // for it.
    QCoreApplication::installTranslator(&translator);
    Shipped(0, QStringLiteral("landscape"), QStringLiteral("Berg"));
    Shipped(1, QStringLiteral("natural"), QStringLiteral("Klar"));
    HDRPresetsDockWidget *dock = MakeDock();
    // Neither the display names nor a search tag contain this text, so tile 0 can only be found
    // through the translation of its category, "Landschaft", compared without regard to case.
    Type(QStringLiteral("LANDSCHAFT"));
    EXPECT_EQ(Visible(), std::vector<int>{0});
    dock->resetSearchFilter();
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
    EXPECT_EQ(Visible(), std::vector<int>{0}) << "the reset leaves the recomputation to its caller";
    QCoreApplication::removeTranslator(&translator);
}

} // namespace PresetFilters_test
