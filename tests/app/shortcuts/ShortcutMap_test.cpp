// The shortcut map: the three value forms, the modifier argument, the
// catalogue, and the shortcut file the program ships.
#include "app/shortcuts/ShortcutMap.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace
{
// Fixture that gives each test a folder, a shortcut file and a map of its own, so nothing a test
// selects or records reaches the next one. The file's entries are the inputs that the tests below
// resolve by group and action name.
class ShortcutMapTest : public ::testing::Test
{
protected:
    // A failed ASSERT here ends the set-up, and GoogleTest then skips the test body, so no test
    // runs with m_pMap still null.
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        const QString path = m_Dir.path() + QStringLiteral("/shortcuts.ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Nearly every line stands for one value form: a standard key, a named key, plain key
        // text, an empty value or an unknown name. The value of "chords" is quoted because
        // QSettings splits an unquoted INI value at its commas into a list.
        file.write("[Menu]\n"
                   "saveProjectAct=QKeySequence::Save\n"
                   "unknownStandard=QKeySequence::FullScreen\n"
                   "homepageAct=\n"
                   "reload=F5\n"
                   "[Window]\n"
                   "moveLeft=Qt::Key_Left\n"
                   "left=Left\n"
                   "chords=\"Ctrl+A, B\"\n"
                   "foo=Qt::Key_Foo\n"
                   "enter=Qt::Key_Enter\n"
                   "[Other]\n"
                   "zoomIn=Qt::Key_Plus\n");
        // Closing flushes the buffered text to disk. The map is built from the path on the next
        // line and has to find the complete file there.
        file.close();
        m_pMap = std::make_unique<ShortcutMap>(path);
    }

    // Selects the group and then resolves the action in it. The group stays selected afterwards,
    // and a sequence that is not empty also enters the map's catalogue, which the catalogue tests
    // rely on.
    QKeySequence Resolve(const char *group, const char *action, int modifier)
    {
        m_pMap->SetGroup(QString::fromLatin1(group));
        return m_pMap->ResolveKeySequence(QString::fromLatin1(action), modifier);
    }

    // Declared before the map, so it is destroyed after it: the folder is removed only once the
    // map is gone.
    QTemporaryDir m_Dir;
    std::unique_ptr<ShortcutMap> m_pMap;
};
} // namespace

TEST_F(ShortcutMapTest, ValueForms)
{
    // One row of the table. In the rows, modifier 0 adds nothing, 1 puts Shift and 2 puts Ctrl in
    // front, and 3 stands for a value the map does not know. The last field is printed when the
    // row fails.
    struct SCase
    {
        const char *group, *action;
        int modifier;
        QKeySequence expected;
        const char *why;
    };
    // The modifier is combined with the key the file gives: "Left" with 1 becomes Shift+Left, and
    // "Ctrl+A, B" with 1 becomes Shift+Ctrl+A followed by a plain B. A standard key stays as it
    // is. An unknown name counts as key 0, so it is empty with modifier 0 but leaves a bare Shift
    // with modifier 1.
    const SCase cases[] = {
        {"Menu", "saveProjectAct", 0, QKeySequence(QKeySequence::Save), "standard key"},
        {"Menu", "saveProjectAct", 1, QKeySequence(QKeySequence::Save), "standard key ignores the modifier"},
        {"Menu", "unknownStandard", 0, QKeySequence(), "standard key outside the accepted list"},
        {"Menu", "homepageAct", 0, QKeySequence(), "empty value"},
        {"Menu", "missing", 0, QKeySequence(), "missing key"},
        {"menu", "saveProjectAct", 0, QKeySequence(), "group names are matched with case"},
        {"Menu", "SaveProjectAct", 0, QKeySequence(), "action names are matched with case"},
        {"Menu", "reload", 3, QKeySequence(Qt::Key_F5), "unknown modifier acts as none"},
        {"Window", "moveLeft", 0, QKeySequence(Qt::Key_Left), "named key"},
        {"Window", "moveLeft", 2, QKeySequence(Qt::CTRL | Qt::Key_Left), "named key with Ctrl"},
        {"Window", "left", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left), "text with Shift in front"},
        {"Window", "chords", 1, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_B)), "modifier on the first chord only"},
        {"Window", "foo", 0, QKeySequence(), "unknown named key is key 0"},
        {"Window", "foo", 1, QKeySequence(Qt::SHIFT), "unknown named key with a modifier is the modifier alone"},
        {"Window", "enter", 0, QKeySequence(Qt::Key_Enter), "keypad Enter"},
    };
    // EXPECT rather than ASSERT, so that one wrong row does not hide the rows after it. All rows
    // share one map, so a result must not depend on what was resolved before.
    for (const SCase &c : cases)
        EXPECT_EQ(Resolve(c.group, c.action, c.modifier), c.expected) << c.why;
}

// No group is selected here. Although "saveProjectAct" exists under [Menu], it must not be found
// until SetGroup has been called.
TEST_F(ShortcutMapTest, NothingBeforeTheFirstGroup)
{
    EXPECT_TRUE(m_pMap->ResolveKeySequence(QStringLiteral("saveProjectAct")).isEmpty());
    // A real parent widget is passed, so the null result can only come from the sequence that did
    // not resolve.
    QWidget widget;
    EXPECT_EQ(m_pMap->CreateShortcut(&widget, QStringLiteral("saveProjectAct")), nullptr);
}

TEST_F(ShortcutMapTest, CatalogueRecordsEachSequenceOnce)
{
    // Modifiers 1 and 0 come round a second time. Five calls therefore leave three sequences, kept
    // in the order first seen: Left, Shift+Left, Ctrl+Left at the indexes 0, 1 and 2.
    for (int modifier : {0, 1, 2, 1, 0})
        Resolve("Window", "moveLeft", modifier);
    Resolve("Menu", "homepageAct", 0);
    Resolve("Window", "foo", 0);
    Resolve("Window", "foo", 1);

    const QString window = QStringLiteral("Window");
    ASSERT_EQ(m_pMap->SequenceCount(window, QStringLiteral("moveLeft")), 3);
    EXPECT_EQ(m_pMap->KeySequence(window, QStringLiteral("moveLeft"), 0), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(m_pMap->KeySequence(window, QStringLiteral("moveLeft"), 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(m_pMap->KeySequence(window, QStringLiteral("moveLeft"), 2), QKeySequence(Qt::CTRL | Qt::Key_Left));
    // One past the end and one before the start: an index outside the list gives an empty
    // sequence.
    EXPECT_TRUE(m_pMap->KeySequence(window, QStringLiteral("moveLeft"), 3).isEmpty());
    EXPECT_TRUE(m_pMap->KeySequence(window, QStringLiteral("moveLeft"), -1).isEmpty());
    // An empty value is not catalogued; a modifier alone is.
    EXPECT_EQ(m_pMap->SequenceCount(QStringLiteral("Menu"), QStringLiteral("homepageAct")), 0);
    // A group comes into being with its first recorded sequence. Resolving the empty "homepageAct"
    // recorded nothing, so "Menu" is still unknown to the catalogue although it was selected.
    EXPECT_EQ(m_pMap->FindGroup(QStringLiteral("Menu")), nullptr);
    // "foo" was resolved twice, but the call with modifier 0 gave an empty sequence, so only the
    // bare Shift counts.
    EXPECT_EQ(m_pMap->SequenceCount(window, QStringLiteral("foo")), 1);
    EXPECT_EQ(m_pMap->SequenceCount(QStringLiteral("Nowhere"), QStringLiteral("moveLeft")), 0);

    m_pMap->Clear();
    EXPECT_EQ(m_pMap->SequenceCount(window, QStringLiteral("moveLeft")), 0);
}

// The catalogue files a sequence under the selected group as well as the action. The F1 recorded
// for "zoomIn" while "Window" is selected must leave the Plus under "Other" untouched.
TEST_F(ShortcutMapTest, SameActionInTwoGroupsIsKeptApart)
{
    Resolve("Other", "zoomIn", 0);
    m_pMap->SetGroup(QStringLiteral("Window"));
    m_pMap->RecordSequence(QStringLiteral("zoomIn"), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(m_pMap->KeySequence(QStringLiteral("Other"), QStringLiteral("zoomIn"), 0), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(m_pMap->KeySequence(QStringLiteral("Window"), QStringLiteral("zoomIn"), 0), QKeySequence(Qt::Key_F1));
}

// The widget owns the shortcut through Qt's parent relation; the map only creates it. Deleting the
// widget at the end of the test deletes the shortcut with it.
TEST_F(ShortcutMapTest, ShortcutBelongsToItsWidgetAndOutlivesTheMap)
{
    auto widget = std::make_unique<QWidget>();
    m_pMap->SetGroup(QStringLiteral("Window"));
    QShortcut *shortcut = m_pMap->CreateShortcut(widget.get(), QStringLiteral("moveLeft"), 1);
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), widget.get());
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(m_pMap->CreateShortcut(widget.get(), QStringLiteral("missing")), nullptr);
    // With the map gone, a count of one proves two things: the shortcut survived, and the failed
    // call for "missing" left no stray child on the widget.
    m_pMap.reset();
    EXPECT_EQ(widget->findChildren<QShortcut *>().size(), 1);
}

// A path that does not exist must still give a usable map, one in which every lookup comes back
// empty.
TEST(ShortcutMapFile, MissingFileGivesNoShortcuts)
{
    testsupport::EnsureGuiApplication();
    ShortcutMap map(QStringLiteral("no/such/folder/shortcuts.ini"));
    map.SetGroup(QStringLiteral("Menu"));
    EXPECT_TRUE(map.ResolveKeySequence(QStringLiteral("saveProjectAct")).isEmpty());
}

// Compares the list below with the shipped file in both directions: each listed action must be in
// the file, and the file may hold no other. An action added to or renamed in the file has to be
// changed here too.
TEST(ShortcutMapFile, ShippedFileNamesEveryGroupAndAction)
{
    testsupport::EnsureGuiApplication();
    const QList<QPair<QString, QStringList>> vocabulary = {
        {"Menu",
         {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct", "saveResultImageAct",
          "sendResultImageToAct", "createExposureSeriesAct", "setUndoAct", "timelineWindowAct", "printResultImageAct",
          "clipboardResultImageAct", "exitAct", "rawModuleAct", "postProcessingAct", "rawDevelopmentAct",
          "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct", "aboutAct",
          "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
        {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
        {"HDRAlgorithmBrowser",
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
          "compress", "reset"}},
        {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
        {"RawModule", {"zoomIn", "zoomOut"}},
        {"ColorModule",
         {"zoomIn", "zoomOut", "zoom1To1", "openLayer1", "openLayer2", "openLayer3", "openLayer4", "openLayer5",
          "openLayer6", "openLayer7", "openLayer8", "openLayer9", "openLayer10", "newLayer", "deleteLayer",
          "pickSourceColor", "pickDestinationColor", "invertSelection", "copyToClipboard", "pasteFromClipboard",
          "showMask", "saveMask", "resetLayer", "moveLayerUp", "moveLayerDown"}},
        {"SelectivePainter",
         {"toggleMaskOpacity", "zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
          "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
          "brushModeRaycast", "brushSizePlusA", "brushSizeMinusA", "brushSizePlusB", "brushSizeMinusB",
          "brushSizePlusBFast", "brushSizeMinusBFast", "brushOpacityPlus", "brushOpacityMinus", "brushEdgeDetectPlus",
          "brushEdgeDetectMinus", "brushSoftnessPlus", "brushSoftnessMinus", "undo", "redo"}},
        {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
        {"GeometryPainter",
         {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "displayNone",
          "displaySelected", "displayAll", "deleteSelected"}},
        {"StencilPainter",
         {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "zoomIn", "zoomOut",
          "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
        {"SRCompareWindow", {"toggleZoom"}},
    };
    // Actions the file leaves without a key on purpose.
    const QStringList unassigned = {"Menu/homepageAct", "Menu/aboutAct", "Menu/frameColorAct"};

    // The file is opened directly beside the map, because the map gives an empty sequence both for
    // a missing key and for an empty value. Only contains() tells the two apart.
    const QSettings file(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS), QSettings::IniFormat);
    ASSERT_EQ(file.status(), QSettings::NoError);
    ShortcutMap map(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS));
    int listed = 0;
    for (const auto &group : vocabulary)
    {
        map.SetGroup(group.first);
        for (const QString &action : group.second)
        {
            const QString key = group.first + QLatin1Char('/') + action;
            ++listed;
            EXPECT_TRUE(file.contains(key)) << key.toStdString();
            // The two sides must agree, so this checks both ways: "Menu/homepageAct" has to come
            // back empty, and "Menu/exitAct" must not. A misspelt key name in the file fails here
            // as well.
            EXPECT_EQ(map.ResolveKeySequence(action).isEmpty(), unassigned.contains(key)) << key.toStdString();
        }
    }
    // Each listed key was looked up above, so an equal count leaves no room for a key in the file
    // that the list lacks.
    EXPECT_EQ(file.allKeys().size(), listed);
}

// Qt fires no shortcut on a key two actions of one window share, so each
// window's keys must be unique as the program resolves them, the platform's
// standard keys included. The main window serves both "Menu" and "Other".
TEST(ShortcutMapFile, ShippedKeysAreUniquePerWindow)
{
    testsupport::EnsureGuiApplication();
    QSettings file(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS), QSettings::IniFormat);
    ASSERT_EQ(file.status(), QSettings::NoError);
    ShortcutMap map(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS));

    // Window name to the groups whose keys are live in it. "Other" is filed under "Menu"; every
    // other group is a window of its own.
    QMap<QString, QStringList> windows;
    for (const QString &group : file.childGroups())
        windows[group == QLatin1String("Other") ? QStringLiteral("Menu") : group].append(group);
    // Without groups the loops below would check nothing and the test would pass, so a file that
    // yields too few stops it here.
    ASSERT_GT(windows.size(), 5);

    for (auto window = windows.cbegin(); window != windows.cend(); ++window)
    {
        // Starts empty for each window: the same key in two different windows is no clash.
        QMap<QKeySequence, QString> owners;
        for (const QString &group : window.value())
        {
            // childKeys() lists the keys of the open group only. The group is closed again at
            // once, so that the next beginGroup() starts from the top and does not nest.
            file.beginGroup(group);
            const QStringList actions = file.childKeys();
            file.endGroup();
            map.SetGroup(group);
            for (const QString &action : actions)
            {
                // Compares resolved sequences, not the file's text. A standard key and a
                // spelled-out key can look different in the file and still be the same key on this
                // platform.
                const QKeySequence sequence = map.ResolveKeySequence(action);
                // Actions left without a key all resolve to the same empty sequence and would
                // otherwise be reported as sharing it.
                if (sequence.isEmpty())
                    continue;
                const QString name = group + QLatin1Char('/') + action;
                EXPECT_FALSE(owners.contains(sequence))
                    << name.toStdString() << " and " << owners.value(sequence).toStdString() << " share "
                    << sequence.toString(QKeySequence::PortableText).toStdString();
                owners.insert(sequence, name);
            }
        }
    }
}
