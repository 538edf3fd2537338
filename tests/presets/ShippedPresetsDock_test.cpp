// The presets dock over the shipped presets as a user first meets it: each
// category button counts what the preset table holds, and each tile is titled
// with the preset's name alone, in German and in English, and a preset the
// table says something of tells it in its tile's tooltip.
#include "generators/presets/PresetTable.h"
#include "tests/presets/PresetsDockFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTranslator>

namespace ShippedPresetsDock_test
{
class ShippedPresetsDock : public presetstest::PresetsDockFixture
{
protected:
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        m_Table = ReadPresetTable(QStringLiteral(VORNEL_PRESET_TABLE));
        ASSERT_TRUE(m_Table.errors.isEmpty());
        const QString settings = m_ProgramFolder.path() + QStringLiteral("/settings/");
        ASSERT_TRUE(QDir().mkpath(settings));
        for (const SPresetTableEntry &entry : m_Table.entries)
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_SHIPPED_SETTINGS "/") + entry.FileName(),
                                    settings + entry.FileName()));
    }
    // Tile titles in tile order (the table's order: its file numbers).
    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
            titles << Tile(i)->title();
        return titles;
    }
    SPresetTable m_Table;
};

TEST_F(ShippedPresetsDock, CategoryButtonsCountTheTable)
{
    HDRPresetsDockWidget *dock = MakeDock();
    QMap<QString, int> perCategory;
    for (const SPresetTableEntry &entry : m_Table.entries)
        ++perCategory[entry.category];
    ASSERT_EQ(dock->presetGroupBoxCount(), m_Table.entries.size());
    for (int i = 0; i < dock->m_vCategoryButtons.size(); ++i)
    {
        const QString key = dock->m_vCategoryButtons[i]->m_strKey;
        SCOPED_TRACE(key.toStdString());
        const int count = i == 0 ? int(m_Table.entries.size()) : perCategory.value(key);
        const QString base = dock->m_lCategoryTexts[i];
        EXPECT_EQ(dock->m_vCategoryButtons[i]->text(), count > 0 ? base + QStringLiteral(": %1").arg(count) : base);
        perCategory.remove(key);
    }
    EXPECT_TRUE(perCategory.isEmpty()) << "every category of the table has its button";
}

TEST_F(ShippedPresetsDock, TileTitlesAreThePresetNamesInEitherLanguage)
{
    QStringList german;
    QStringList english;
    for (const SPresetTableEntry &entry : m_Table.entries)
    {
        german << entry.german;
        english << entry.english;
    }
    MakeDock();
    EXPECT_EQ(Titles(), german);

    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    MakeDock();
    const QStringList titles = Titles();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(titles, english);
}

// Every natural look, the one a photo opens with among them, says what it
// does; the tooltip shows the table's text in either language, above the
// hint every tile gives.
TEST_F(ShippedPresetsDock, TileTooltipsSayWhatThePresetDoes)
{
    for (const SPresetTableEntry &entry : m_Table.entries)
    {
        if (entry.category == QLatin1String("natural"))
        {
            EXPECT_FALSE(entry.germanTip.isEmpty() || entry.englishTip.isEmpty()) << entry.file.toStdString();
        }
    }
    const auto tooltips = [this] {
        QStringList texts;
        for (int i = 0; i < m_pDock->presetGroupBoxCount(); ++i)
            texts << Tile(i)->toolTip();
        return texts;
    };
    MakeDock();
    const QStringList german = tooltips();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VORNEL_TRANSLATIONS "/translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    MakeDock();
    const QStringList english = tooltips();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(german.size(), m_Table.entries.size());
    ASSERT_EQ(english.size(), m_Table.entries.size());
    for (int i = 0; i < m_Table.entries.size(); ++i)
    {
        const SPresetTableEntry &entry = m_Table.entries[i];
        SCOPED_TRACE(entry.file.toStdString());
        EXPECT_TRUE(english[i].contains(QLatin1String("Click the picture to apply this preset")));
        if (entry.germanTip.isEmpty())
            continue;
        EXPECT_TRUE(german[i].contains(entry.germanTip)) << german[i].toStdString();
        EXPECT_TRUE(english[i].contains(entry.englishTip)) << english[i].toStdString();
        EXPECT_LT(english[i].indexOf(entry.englishTip), english[i].indexOf(QLatin1String("Click")));
    }
}

} // namespace ShippedPresetsDock_test
