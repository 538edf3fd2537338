// The dock's construction as the program's start sees it: the shipped
// definitions and the add-on table's files in the dock's tables and lists,
// the construction log with the readers' statistics blocks and messages in
// their places, the project registry, and the teardown.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/project/IProject.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/OperatorTypeColors.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace DockConstruction_test
{
namespace
{
// An add-on file with one operator of `type` for each kernel given.
QByteArray AddonXml(const QStringList &kernels, const char *type = "enhance")
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n";
    for (const QString &kernel : kernels)
    {
        xml += "  <operator visible=\"1\" version=\"0\" name=\"Addon " + kernel.toUtf8() + "\" kernel=\"" +
               kernel.toUtf8() + "\" type=\"" + type +
               "\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" pano=\"0\">\n"
               "    <slider visible=\"1\" version=\"0\" name=\"Stärke\" tooltip=\"t\" min=\"0\" max=\"100\" "
               "default=\"0.5\"/>\n  </operator>\n";
    }
    return xml + "</operators>\n";
}

class DockConstruction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
        m_strAddonFolder = m_Host.settingsFolder() + QStringLiteral("Addons/xml/");
        QDir().mkpath(m_strAddonFolder);
    }
    void TearDown() override
    {
        m_pDock.reset();
        CPostProcessing::SetKnownKernelCheck(nullptr);
        QDir(m_Host.settingsFolder() + QStringLiteral("Addons")).removeRecursively();
    }

    void Build()
    {
        ::testing::internal::CaptureStdout();
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_Log = QString::fromStdString(::testing::internal::GetCapturedStdout()).split('\n');
    }

    void WriteFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }

    // The log reduced to what the order is about: "T <label>" for a timing
    // line, "B <filed>" for a statistics block (its "base" count), the
    // add-on messages as they stand.
    QStringList Shape() const
    {
        static const QRegularExpression timing(QStringLiteral("^ \\d+ ms - (.+)$"));
        static const QRegularExpression base(QStringLiteral("^ base +\\d+ ms \\((\\d+)\\)$"));
        QStringList shape;
        for (const QString &line : m_Log)
        {
            if (const QRegularExpressionMatch m = timing.match(line); m.hasMatch())
                shape << QStringLiteral("T ") + m.captured(1);
            else if (const QRegularExpressionMatch b = base.match(line); b.hasMatch())
                shape << QStringLiteral("B ") + b.captured(1);
            else if (line.startsWith(QStringLiteral("Addon XML ")) || line.startsWith(QStringLiteral("ERROR in ")))
                shape << line;
        }
        return shape;
    }

    // The kernels the shipped resource offers by the reader's rules: shown
    // (visible "1", version 3 at most), the first of each name.
    static QStringList ShippedKernels()
    {
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        EXPECT_TRUE(document.setContent(&file));
        QStringList kernels;
        QSet<QString> seen;
        for (QDomElement op = document.documentElement().firstChildElement(QStringLiteral("operator"));
             !op.isNull(); op = op.nextSiblingElement(QStringLiteral("operator")))
        {
            const QString kernel = op.attribute(QStringLiteral("kernel"));
            if (op.attribute(QStringLiteral("visible")) != QLatin1String("1") ||
                op.attribute(QStringLiteral("version")).toInt() > 3 || seen.contains(kernel.toLower()))
                continue;
            seen.insert(kernel.toLower());
            kernels << kernel;
        }
        return kernels;
    }

    std::optional<testsupport::CScreenWidthScope> m_Screen{std::in_place, 1920};
    testsupport::CRecordingDockHost m_Host;
    QString m_strAddonFolder;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    QStringList m_Log;
};

TEST_F(DockConstruction, ShippedDefinitionsFillTheListsInCategoryBlocks)
{
    const QStringList shipped = ShippedKernels();
    // The shipped file grows with the kernels; these are its two stages.
    EXPECT_TRUE(shipped.size() == 185 || shipped.size() == 204) << shipped.size();

    const struct
    {
        int screenWidth;
        int toneMappingHeight;
    } widths[] = {{1920, 70}, {2560, 90}, {3840, 110}};
    for (const auto &w : widths)
    {
        m_pDock.reset();
        m_Screen.reset();
        m_Screen.emplace(w.screenWidth);
        Build();
        const HDRPostProcessingDockWidget &dock = *m_pDock;
        SCOPED_TRACE(w.screenWidth);

        // Every table holds the shipped definitions, in file order.
        ASSERT_EQ(dock.m_vecOperators.size(), shipped.size());
        for (int i = 0; i < shipped.size(); ++i)
            ASSERT_EQ(dock.m_vecOperators[i].strKernel, shipped[i]) << i;
        EXPECT_EQ(dock.m_listKnownKernels.size(), shipped.size());
        EXPECT_EQ(dock.m_vecOperatorItems.size(), shipped.size());
        EXPECT_EQ(dock.m_vecOperatorWidgets.size(), shipped.size());
        EXPECT_EQ(dock.m_pEffectsStackedWidget->count(), shipped.size());

        // No shipped tone mapper passes the version test: the list is empty
        // and as high as the screen class's minimum.
        EXPECT_EQ(dock.m_pTonemappingList->count(), 0);
        EXPECT_EQ(dock.m_pTonemappingList->height(), w.toneMappingHeight);

        // One block per category, in the order of first sight in the file.
        const QStringList blocks = {"mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};
        EXPECT_EQ(dock.m_listCategoryNames, blocks);
        // The list shows each category as one unbroken run of its colour.
        const QListWidget *list = dock.m_pPostProcessList;
        ASSERT_EQ(list->count(), shipped.size());
        QList<QColor> runs;
        for (int row = 0; row < list->count(); ++row)
        {
            const QColor colour = list->item(row)->background().color();
            if (runs.isEmpty() || runs.last() != colour)
                runs << colour;
        }
        const QList<QColor> expected = {g_OperatorTypeColors[eTYPE_MASK],     g_OperatorTypeColors[eTYPE_ENHANCE],
                                        g_OperatorTypeColors[eTYPE_GEOMETRY], g_OperatorTypeColors[eTYPE_EXPOSURE],
                                        g_OperatorTypeColors[eTYPE_COLOR],    g_OperatorTypeColors[eTYPE_SMOOTH],
                                        g_OperatorTypeColors[eTYPE_ARTWORK]};
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(DockConstruction, AddonTableEntriesAreReadInOrderAfterTheBuiltInOnes)
{
    const QString valid = m_strAddonFolder + "valid.xml";
    const QString broken = m_strAddonFolder + "broken.xml";
    // A second definition of a shipped kernel (other letters) is refused.
    WriteFile(valid, AddonXml({"MP_calcPixelAddonOne", "mp_calcpixelmaskremove"}));
    // The parser stops at the stray tag; the operator before it stays.
    QByteArray cut = AddonXml({"MP_calcPixelAddonTwo"}, "tonemapping");
    cut.replace("</operators>", "<oops></operators>");
    WriteFile(broken, cut);
    WriteFile(m_strAddonFolder + "inactive.xml", AddonXml({"MP_calcPixelAddonInactive"}));
    WriteFile(m_Host.settingsFolder() + "Addons/outside.xml", AddonXml({"MP_calcPixelAddonOutside"}));

    m_Host.m_Addons = {
        {"valid.xml", true},
        {"", true},                 // no file named
        {"inactive.xml", false},    // not accepted at start
        {"missing.xml", true},      // named but not installed
        {"../outside.xml", true},   // not a plain name: never opened
        {"broken.xml", true},
    };
    Build();
    const HDRPostProcessingDockWidget &dock = *m_pDock;
    const int builtIn = ShippedKernels().size();

    // Each reading's block comes before its step's line; the add-on step's
    // line after every add-on message and block. The other entries write
    // nothing.
    const QStringList shape = Shape();
    const int first = shape.indexOf("T InitializeFilterStack");
    ASSERT_GE(first, 0);
    const QStringList reading = shape.mid(first + 1, 8);
    ASSERT_EQ(reading.size(), 8);
    EXPECT_EQ(reading[0], QStringLiteral("B %1").arg(builtIn));
    EXPECT_EQ(reading[1], "T AddEffectsToStackedWidget");
    EXPECT_EQ(reading[2], "Addon XML " + valid + " successful");
    EXPECT_EQ(reading[3], "B 1");
    EXPECT_TRUE(reading[4].startsWith("ERROR in " + broken + ": ")) << reading[4].toStdString();
    EXPECT_TRUE(reading[4].contains(QRegularExpression(" at line \\d+ column \\d+$"))) << reading[4].toStdString();
    EXPECT_EQ(reading[5], "B 1");
    EXPECT_EQ(reading[6], "T Addons AddEffectsToStackedWidget");
    EXPECT_EQ(reading[7], "T AddEffectsToListWidgets");
    EXPECT_EQ(shape.filter(QRegularExpression("^T ")).size(), 32);

    // Both add-on operators follow the built-in ones in every table.
    const QStringList addons = {"MP_calcPixelAddonOne", "MP_calcPixelAddonTwo"};
    ASSERT_EQ(dock.m_vecOperators.size(), builtIn + 2);
    EXPECT_EQ(dock.m_listKnownKernels.mid(builtIn), addons);
    for (int k = 0; k < 2; ++k)
    {
        const int index = builtIn + k;
        EXPECT_EQ(dock.m_vecOperators[index].strKernel, addons[k]);
        EXPECT_EQ(dock.m_vecOperatorItems[index]->data(Qt::UserRole).toUInt(), dock.m_vecOperators[index].uiID);
        EXPECT_EQ(dock.m_pEffectsStackedWidget->widget(index)->property("title").toString(),
                  "Addon " + addons[k]);
    }
    EXPECT_EQ(dock.m_vecOperatorWidgets.size(), builtIn + 2);
    EXPECT_EQ(dock.m_mapCategoryItems.value("enhance").last(), dock.m_vecOperatorItems[builtIn]);
    EXPECT_EQ(dock.m_listCategoryNames.last(), "tonemapping") << "first seen in an add-on";
    ASSERT_EQ(dock.m_pTonemappingList->count(), 1) << "an add-on may supply a tone mapper";
    EXPECT_EQ(dock.m_pTonemappingList->item(0), dock.m_vecOperatorItems[builtIn + 1]);

    for (const char *kernel : {"MP_calcPixelAddonInactive", "MP_calcPixelAddonOutside"})
        EXPECT_FALSE(dock.isKnownKernel(kernel)) << kernel;
}

TEST_F(DockConstruction, StartsUnboundAndRegisteredAndLeavesNoTraceWhenDestroyed)
{
    const int before = IProject::RegisteredCount();
    Build();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_EQ(IProject::RegisteredCount(), before + 1);
    EXPECT_EQ(g_pPostProcessingDock, &dock);
    EXPECT_EQ(dock.currentPostProcessing, nullptr);
    EXPECT_TRUE(std::all_of(std::begin(dock.m_afGeometryClipboard), std::end(dock.m_afGeometryClipboard),
                            [](float v) { return v == 0.0f; }));
    // The dock writes no keys of its own yet: a project save still succeeds.
    QSettings settings(m_Host.settingsFolder() + "probe.vornelProject", QSettings::IniFormat);
    EXPECT_TRUE(IProject::SaveAll(&settings, m_Host.settingsFolder()));

    // Something was filed into every table, so the release has work to do.
    ASSERT_GT(dock.m_vecOperators.size(), 0);
    m_pDock.reset();
    EXPECT_EQ(IProject::RegisteredCount(), before);
    EXPECT_EQ(g_pPostProcessingDock, nullptr) << "the pipeline must not reach a dock that is gone";
}
} // namespace

} // namespace DockConstruction_test
