// The presets dock in a project: what a save writes (keys and the copies of
// changed presets), what a load gives back to the tiles a later dock has
// (shipped presets by file name, user presets by time stamp), that loading
// makes no tile and emits nothing, and the filters a load falls back from.
#include "tests/presets/PresetsDockFixture.h"

#include "gui/toolkit/PushButtons.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <memory>

namespace PresetsDockProject_test
{
using presetstest::PresetsDockFixture;
using presetstest::SettingsFolder;

namespace
{
class PresetsDockProjectTest : public PresetsDockFixture
{
protected:
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        ASSERT_TRUE(m_Project.isValid());
        m_strData = m_Project.path() + QStringLiteral("/data");
        ASSERT_TRUE(QDir().mkpath(m_strData));
    }

    std::unique_ptr<QSettings> ProjectFile() const
    {
        return std::make_unique<QSettings>(m_Project.path() + QStringLiteral("/test.vornelProject"),
                                           QSettings::IniFormat);
    }
    bool Save()
    {
        auto settings = ProjectFile();
        const bool ok = m_pDock->SaveProject(settings.get(), m_strData);
        settings->sync();
        return ok;
    }
    void Load()
    {
        auto settings = ProjectFile();
        m_pDock->LoadProject(settings.get(), m_strData);
    }
    QVariant Key(const QString &key) const { return ProjectFile()->value(key); }
    QStringList Copies() const { return QDir(m_strData).entryList(QDir::Files, QDir::Name); }

    // A user preset with the time stamp a copy is matched by.
    void StampedUser(int number, const QString &name, uint timeStamp)
    {
        User(number, name);
        QSettings file(SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0')),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("TimeStamp"), timeStamp);
    }
    // The tile's preset changed in the post-processing dock, not saved.
    static void Modify(HDRPresetGroupBox *tile, float value)
    {
        tile->m_pPostProcessing->m_vecOperators[0].vecParameters[0].pfValues[0] = value;
        tile->setResetEnabled(true);
    }
    static float Value(const HDRPresetGroupBox *tile)
    {
        return tile->m_pPostProcessing->m_vecOperators[0].vecParameters[0].pfValues[0];
    }
    // A dock made anew over the preset files as they are now (a restart).
    HDRPresetsDockWidget *Restart()
    {
        m_pWindow.reset();
        m_Emissions.clear();
        return MakeDock();
    }

    QTemporaryDir m_Project;
    QString m_strData;
};
} // namespace

TEST_F(PresetsDockProjectTest, TheKeysRoundTripAndLoadingMakesNoTileAndEmitsNothing)
{
    for (int i = 0; i < 12; ++i)
        Shipped(i, i % 2 ? QStringLiteral("landscape") : QStringLiteral("natural"));
    HDRPresetsDockWidget *dock = MakeDock();
    m_pWindow->resize(1600, 600);
    m_pWindow->show();
    dock->m_vCategoryButtons[4]->click();
    QTest::mouseClick(Tile(5)->m_pPictureLabel, Qt::LeftButton);
    QCoreApplication::processEvents();
    QScrollBar *vertical = dock->m_pTileScrollArea->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0) << "the tiles must overflow the area for a position to mean anything";
    vertical->setValue(vertical->maximum() / 2);
    const int position = vertical->value();
    ASSERT_TRUE(Save());

    EXPECT_EQ(Key(QStringLiteral("PresetsDock/Selected")).toInt(), 5);
    EXPECT_EQ(Key(QStringLiteral("PresetsDock/ScrollVerPos")).toInt(), position);
    EXPECT_EQ(Key(QStringLiteral("PresetsDock/ScrollHorPos")).toInt(), 0);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(Key(QStringLiteral("Filter/Button%1").arg(i)).toBool(), i == 4) << i;

    dock = Restart();
    m_pWindow->resize(1600, 600);
    m_pWindow->show();
    Load();
    EXPECT_EQ(dock->presetGroupBoxCount(), 12);
    EXPECT_TRUE(m_Emissions.empty());
    EXPECT_EQ(Current(), std::vector<int>{5});
    EXPECT_TRUE(Highlighted().empty()) << "the highlight waits for the previews' reset";
    EXPECT_EQ(Checked(), std::vector<int>{4});
    EXPECT_FALSE(Tile(0)->m_bVisible);
    EXPECT_TRUE(Tile(5)->m_bVisible);
    EXPECT_EQ(dock->m_iScrollVerPos, position);

    // The main window's reset after loading highlights and applies the
    // current tile and scrolls to the saved position.
    QCoreApplication::processEvents();
    dock->ResetPresetPreviewStates(true);
    EXPECT_EQ(Highlighted(), std::vector<int>{5});
    EXPECT_EQ(dock->m_pTileScrollArea->verticalScrollBar()->value(), position);
}

TEST_F(PresetsDockProjectTest, WithoutAHighlightNoTileIsCurrentAfterLoading)
{
    Shipped(0, QStringLiteral("natural"));
    Shipped(1, QStringLiteral("natural"));
    MakeDock();
    ASSERT_TRUE(Highlighted().empty());
    ASSERT_TRUE(Save());
    EXPECT_EQ(Key(QStringLiteral("PresetsDock/Selected")).toInt(), -1);
    Tile(0)->m_bCurrent = true;
    Load();
    EXPECT_TRUE(Current().empty());

    // A project without the dock's keys marks tile 0 and checks no button;
    // an index past the tiles marks none.
    QFile::remove(m_Project.path() + QStringLiteral("/test.vornelProject"));
    Load();
    EXPECT_EQ(Current(), std::vector<int>{0});
    EXPECT_TRUE(Checked().empty());
    ProjectFile()->setValue(QStringLiteral("PresetsDock/Selected"), 7);
    Load();
    EXPECT_TRUE(Current().empty());
}

TEST_F(PresetsDockProjectTest, ChangedPresetsComeBackByFileNameOrTimeStamp)
{
    Shipped(0, QStringLiteral("natural"));
    Shipped(1, QStringLiteral("landscape"));
    StampedUser(3, QStringLiteral("Morgen"), 1000);
    StampedUser(4, QStringLiteral("Abend"), 2000);
    HDRPresetsDockWidget *dock = MakeDock();
    Modify(Tile(1), 0.75f);
    Modify(Tile(3), 0.25f);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Copies(), (QStringList{QStringLiteral("vornelpp_v3_01.ini"), QStringLiteral("vornelpp_vu_000004.ini")}));
    EXPECT_FALSE(Tile(0)->m_pResetButton->isEnabled()) << "saving leaves the dock as it was";
    EXPECT_FLOAT_EQ(Value(Tile(1)), 0.75f);

    // Another user: the same two user presets under other numbers, and one
    // more with a time stamp of its own.
    presetstest::ClearSettingsFolder();
    StampedUser(0, QStringLiteral("Abend"), 2000);
    StampedUser(1, QStringLiteral("Morgen"), 1000);
    StampedUser(2, QStringLiteral("Nacht"), 3000);
    dock = Restart();
    Load();
    ASSERT_EQ(dock->presetGroupBoxCount(), 5);
    const struct
    {
        int tile;
        float value;
        bool modified;
    } cases[] = {
        {0, 0.5f, false}, {1, 0.75f, true}, {2, 0.25f, true}, {3, 0.5f, false}, {4, 0.5f, false},
    };
    for (const auto &c : cases)
    {
        EXPECT_FLOAT_EQ(Value(Tile(c.tile)), c.value) << c.tile;
        EXPECT_EQ(Tile(c.tile)->m_pResetButton->isEnabled(), c.modified) << c.tile;
        if (Tile(c.tile)->m_pSaveButton)
        {
            EXPECT_EQ(Tile(c.tile)->m_pSaveButton->isEnabled(), c.modified) << c.tile;
        }
    }
    // The tiles keep their own files, which the load does not touch.
    EXPECT_EQ(Tile(2)->m_pPostProcessing->GetFilePath(), SettingsFolder() + QStringLiteral("vornelpp_vu_000000.ini"));
    Tile(2)->m_pPostProcessing->LoadPreset();
    EXPECT_FLOAT_EQ(Value(Tile(2)), 0.5f);
    EXPECT_TRUE(m_Emissions.empty());
}

TEST_F(PresetsDockProjectTest, ASecondSaveReplacesTheCopiesOfTheFirst)
{
    Shipped(0, QStringLiteral("natural"));
    Shipped(1, QStringLiteral("natural"));
    MakeDock();
    // A copy under another name (an add-on's) is not the dock's to remove.
    QFile foreign(m_strData + QStringLiteral("/pack_va_01.ini"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    Modify(Tile(0), 0.75f);
    ASSERT_TRUE(Save());
    Tile(0)->setResetEnabled(false);
    Modify(Tile(1), 0.25f);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Copies(), (QStringList{QStringLiteral("pack_va_01.ini"), QStringLiteral("vornelpp_v3_01.ini")}));
}

TEST_F(PresetsDockProjectTest, ACopyThatCannotBeWrittenFailsTheSave)
{
    Shipped(0, QStringLiteral("natural"));
    MakeDock();
    Modify(Tile(0), 0.75f);
    // The data folder's place is taken by a file.
    const QString blocked = m_Project.path() + QStringLiteral("/blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto settings = ProjectFile();
    EXPECT_FALSE(m_pDock->SaveProject(settings.get(), blocked));
    EXPECT_TRUE(m_pDock->SaveProject(settings.get(), m_strData));
}

TEST_F(PresetsDockProjectTest, AFilterThatWouldHideTheProjectFallsBackToAll)
{
    const struct
    {
        int button;         // checked when saving
        bool userPresets;   // any user preset when loading
        bool stillFavourite; // the selected tile still a favourite when loading
        int checkedAfter;
        const char *why;
    } cases[] = {
        {1, true, true, 1, "the user presets are still there"},
        {1, false, true, 0, "no user preset any more"},
        {14, true, true, 14, "the selected preset is still a favourite"},
        {14, true, false, 0, "the selected preset is no favourite any more"},
    };
    for (const auto &c : cases)
    {
        presetstest::ClearSettingsFolder();
        Shipped(0, QStringLiteral("natural"));
        Shipped(1, QStringLiteral("natural"));
        User(0, QStringLiteral("Meins"));
        const QString favourite = m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_01.ini");
        HDRPresetGroupBox::setFavourite(true, favourite);
        HDRPresetGroupBox::setFavourite(true, SettingsFolder() + QStringLiteral("vornelpp_vu_000000.ini"));
        HDRPresetsDockWidget *dock = MakeDock();
        dock->m_vCategoryButtons[c.button]->click();
        ASSERT_FALSE(Highlighted().empty()) << c.why;
        ASSERT_TRUE(Save()) << c.why;

        if (!c.userPresets)
        {
            QFile::remove(SettingsFolder() + QStringLiteral("vornelpp_vu_000000.ini"));
            HDRPresetGroupBox::setFavourite(false, SettingsFolder() + QStringLiteral("vornelpp_vu_000000.ini"));
        }
        if (!c.stillFavourite)
            HDRPresetGroupBox::setFavourite(false, favourite);
        Restart();
        Load();
        EXPECT_EQ(Checked(), std::vector<int>{c.checkedAfter}) << c.why;
        EXPECT_TRUE(m_Emissions.empty()) << c.why;
        m_pWindow.reset();
    }
}

} // namespace PresetsDockProject_test
