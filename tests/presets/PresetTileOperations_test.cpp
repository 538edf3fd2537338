// The presets dock's work on its collection: the number of the next user
// preset file, and a new user preset file shown as a tile (which filter
// shows it, that it is selected and applied exactly once).
#include "tests/presets/PresetsDockFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using presetstest::PresetsDockFixture;
using presetstest::SettingsFolder;

namespace
{
class PresetTileOperationsTest : public PresetsDockFixture
{
protected:
    static QString UserFile(const QString &middle) { return SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(middle); }
    static void Touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    std::vector<int> Checked() const
    {
        std::vector<int> checked;
        for (int i = 0; i < m_pDock->m_vCategoryButtons.size(); ++i)
        {
            if (m_pDock->m_vCategoryButtons[i]->isChecked())
                checked.push_back(i);
        }
        return checked;
    }
};
} // namespace

TEST_F(PresetTileOperationsTest, TheNextUserPresetNumberFollowsTheLastFileName)
{
    Shipped(0, QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    const struct
    {
        QStringList existing; // middle parts of the user preset files
        const char *next;
        const char *why;
    } cases[] = {
        {{}, "000000", "no user preset yet"},
        {{"000000", "000001", "000002", "000003", "000004", "000005", "000006"}, "000007", "one past the highest"},
        {{"000041"}, "000042", "gaps below the highest number stay free"},
        {{"abc"}, "000001", "a last name that is no number counts as 0"},
        {{"abc", "000001"}, "000002", "... and the number it gives is taken"},
        {{"-5"}, "000001", "a sign is no plain number"},
        {{"999999", "1000000"}, "1000001", "seven digits sort before six: the taken name is skipped"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        for (const QString &middle : c.existing)
            Touch(UserFile(middle));
        EXPECT_EQ(dock->createNewPresetFilePath(), UserFile(QString::fromLatin1(c.next))) << c.why;
        EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::Files).size(), c.existing.size())
            << c.why << ": the path is only named, no file is made";
    }
}

TEST_F(PresetTileOperationsTest, ANewUserPresetFileBecomesTheLastTileSelectedAndAppliedOnce)
{
    const struct
    {
        int checkedBefore;
        int checkedAfter;
        const char *why;
    } cases[] = {
        {4, 1, "a system category switches to the user presets"},
        {0, 0, "all presets show the new one already"},
        {1, 1, "the user presets stay"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        Shipped(0, QStringLiteral("natural"));
        Shipped(1, QStringLiteral("landscape"));
        User(0, QStringLiteral("Alt"));
        HDRPresetsDockWidget *dock = MakeDock();
        m_pWindow->show();
        dock->m_vCategoryButtons[c.checkedBefore]->click();
        m_Emissions.clear();

        const QString path = dock->createNewPresetFilePath();
        presetstest::WritePreset(path, QStringLiteral("Neu"), QStringLiteral("user"),
                                 {QStringLiteral("MP_calcPixelGaussSmooth")});
        dock->createNewPresetFromFilePath(path);

        ASSERT_EQ(dock->presetGroupBoxCount(), 4) << c.why;
        HDRPresetGroupBox *tile = Tile(3);
        EXPECT_EQ(tile->m_pPostProcessing->GetFilePath(), path) << c.why;
        EXPECT_TRUE(tile->m_bEditable && tile->m_bUserPreset) << c.why;
        EXPECT_EQ(Checked(), std::vector<int>{c.checkedAfter}) << c.why;
        EXPECT_EQ(Highlighted(), std::vector<int>{3}) << c.why;
        EXPECT_TRUE(tile->m_bVisible) << c.why;
        ASSERT_EQ(m_Emissions.size(), 1u) << c.why << ": no other preset is applied on the way";
        EXPECT_EQ(m_Emissions[0].tile, tile) << c.why;
        EXPECT_FALSE(m_Emissions[0].threeArguments) << c.why;
        EXPECT_TRUE(tile->m_pPostProcessing->m_bModified) << c.why << ": applied even if it equals the current stack";
        EXPECT_EQ(dock->m_vCategoryButtons[1]->text(), dock->tr("Benutzer") + QStringLiteral(": 2")) << c.why;
        m_Emissions.clear();
        m_pWindow.reset();
    }
}

TEST_F(PresetTileOperationsTest, AMissingFileMakesNoTile)
{
    Shipped(0, QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    dock->createNewPresetFromFilePath(UserFile(QStringLiteral("000000")));
    EXPECT_EQ(dock->presetGroupBoxCount(), 1);
    EXPECT_TRUE(m_Emissions.empty());
}
