// The presets dock over the shipped presets as a user first meets it: each
// category button counts what the preset table holds, and each tile is titled
// with the preset's name alone, in German and in English.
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

} // namespace ShippedPresetsDock_test
