// The series boxes: titles from the file name, the context menu of each
// mode and state, the hover preview, and the window's slots that open a
// box's series as a project or remove the box.
#include "docks/batch/BatchExposureLabels.h"
#include "model/ExposureBatch.h"
#include "model/ExposureSeries.h"
#include "tests/docks/batch/BatchScanFixture.h"
#include "tests/support/ScriptedMenuRunner.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest/QTest>

namespace BatchSeriesBox_test
{
using batchtest::BatchScanFixture;

namespace
{
// Boxes are built by hand in MakeBox, or by a folder scan of the window in the last test, then
// driven with synthetic Qt events and hand-emitted signals. Menus do not wait for a user: m_Menus
// records each run with its actions and picks the entry named by Choose, or dismisses the menu
// when none was named. Events are delivered synchronously, so a test can check the result on the
// next line. The hover label, its source and the menu-open flag are globals that outlive a box,
// which is why tests also check that they are reset.
class BatchSeriesBox : public BatchScanFixture
{
protected:
    // A box holding a prepared 640 x 512 exposure of `path`.
    std::unique_ptr<HDRBatchExposureWidget> MakeBox(const QString &path, bool browser, bool editable)
    {
        auto box = std::make_unique<HDRBatchExposureWidget>(browser);
        auto *exposure = new CExposureBatch();
        FIBITMAP *bitmap = FreeImage_Allocate(640, 512, 24);
        // Prepare runs only if SetSource succeeded. Both get the caller's bitmap, which is freed
        // right after, so it has to stay alive until this line is done.
        const bool made = exposure->SetSource(path, bitmap) && exposure->Prepare(bitmap, -1.0f);
        FreeImage_Unload(bitmap);
        // EXPECT instead of ASSERT: a fatal assertion needs a function that returns void, and this
        // one returns the box.
        EXPECT_TRUE(made);
        EXPECT_TRUE(box->AddExposure(exposure));
        box->m_bEditable = editable;
        return box;
    }
    static void RightClick(QWidget *widget)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    }
    // Sends the double-click event alone, without the press and release that a real mouse would
    // add, straight to the given widget.
    static void DoubleClick(QWidget *widget)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    testsupport::CScriptedMenuRunner m_Menus;
};

TEST_F(BatchSeriesBox, TitleIsTheFileNameWithTheExtensionWhenAsked)
{
    struct
    {
        const char *file;
        bool withExtension;
        const char *title;
    } const cases[] = {
        {"folder/IMG_0001.JPG", false, "IMG_0001"}, {"folder/IMG_0001.JPG", true, "IMG_0001_JPG"},
        {"folder/a.b.tif", false, "a.b"},           {"folder/a.b.tif", true, "a.b_tif"},
    };
    for (const auto &c : cases)
    {
        // The option must be in place before the box is made, because the title is compared right
        // after MakeBox. With the option on, only the last dot becomes an underscore: "a.b.tif"
        // gives "a.b_tif".
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pBatchAutoAddExtensionCheckBox"), c.withExtension);
        auto box = MakeBox(QString::fromLatin1(c.file), false, false);
        EXPECT_EQ(box->title(), c.title) << c.file;
    }
}

TEST_F(BatchSeriesBox, MenuOffersWhatTheModeAndStateAllow)
{
    struct
    {
        bool browser, editable;
        QStringList actions;
        int runs;
    } const cases[] = {
        {false, true, {"Als Projekt öffnen", "Bild deaktivieren", "Bild entfernen"}, 1},
        {true, true, {"Als Projekt öffnen"}, 1},
        {false, false, {"Bild deaktivieren"}, 1},
        {true, false, {}, 0}, // nothing to offer while loading in the browser
    };
    for (const auto &c : cases)
    {
        // The runner lives as long as the test, so without this the runs of earlier rows would add
        // to the count.
        m_Menus.m_Runs.clear();
        auto box = MakeBox(QStringLiteral("folder/x.jpg"), c.browser, c.editable);
        RightClick(box.get());
        // Fatal on a mismatch, since m_Runs[0] is read below. The row without actions expects no
        // menu run at all rather than an empty menu.
        ASSERT_EQ(m_Menus.m_Runs.size(), c.runs) << c.browser << c.editable;
        if (c.runs)
        {
            EXPECT_EQ(m_Menus.m_Runs[0].actions, c.actions) << c.browser << c.editable;
        }
        EXPECT_FALSE(g_bBatchMenuOpen);
    }
}

TEST_F(BatchSeriesBox, RightClickTicksAndDeactivateUnticks)
{
    auto box = MakeBox(QStringLiteral("folder/x.jpg"), false, true);
    box->setChecked(false);
    RightClick(box.get()); // dismissed
    EXPECT_TRUE(box->isChecked());
    m_Menus.Choose(QStringLiteral("Bild deaktivieren"));
    // The right click itself ticks the box, and the chosen action comes after that. Ending
    // unticked therefore shows that the action has the last word.
    RightClick(box.get());
    EXPECT_FALSE(box->isChecked());
}

TEST_F(BatchSeriesBox, PreviewDoubleClickOpensOnlyOnceEditable)
{
    auto box = MakeBox(QStringLiteral("folder/x.jpg"), false, false);
    int opened = 0;
    QObject::connect(box.get(), &HDRBatchExposureWidget::openSeriesAsProject, [&opened] { ++opened; });
    DoubleClick(box->m_pPreviewLabel);
    EXPECT_EQ(opened, 0);
    // The same box and connection are kept and only the flag changes, so the flag alone decides
    // whether the signal is sent.
    box->m_bEditable = true;
    DoubleClick(box->m_pPreviewLabel);
    EXPECT_EQ(opened, 1);
}

TEST_F(BatchSeriesBox, HoverShowsOnlyPicturesOfTheSeries)
{
    auto box = MakeBox(QStringLiteral("folder/x.jpg"), false, true);
    box->show();
    // The second thumbnail shows no image of the one-image series.
    emit box->m_Labels[1]->entered();
    EXPECT_TRUE(g_pBatchHoverLabel->isHidden());
    EXPECT_EQ(g_pBatchHoverSource, nullptr);

    emit box->m_Labels[0]->entered();
    EXPECT_FALSE(g_pBatchHoverLabel->isHidden());
    EXPECT_EQ(g_pBatchHoverSource, box->m_Labels[0]);
    // The hover label takes the size of the thumbnail's pixmap, not that of the 640 x 512 source.
    EXPECT_EQ(g_pBatchHoverLabel->size(), box->m_Labels[0]->pixmap().size());
    emit box->m_Labels[0]->left();
    EXPECT_TRUE(g_pBatchHoverLabel->isHidden());

    // A deleted box leaves no hover source behind.
    emit box->m_pPreviewLabel->entered();
    EXPECT_EQ(g_pBatchHoverSource, box->m_pPreviewLabel);
    // The hover source is a raw pointer to a label that dies with the box, so it would dangle if
    // the box did not clear it.
    box.reset();
    EXPECT_EQ(g_pBatchHoverSource, nullptr);
}

TEST_F(BatchSeriesBox, RemoveHidesTheBoxAndOpenHandsTheFileToTheMainWindow)
{
    const QString first = WriteImage(QStringLiteral("first.jpg"), 640, 512);
    const QString second = WriteImage(QStringLiteral("second.jpg"), 640, 512);
    m_Window->show();
    ScanFolder();
    ASSERT_TRUE(WaitLoaded());
    ASSERT_EQ(m_Window->m_SeriesBoxes.size(), 2);
    HDRBatchExposureWidget *removed = m_Window->m_SeriesBoxes[0];
    HDRBatchExposureWidget *opened = m_Window->m_SeriesBoxes[1];

    m_Menus.Choose(QStringLiteral("Bild entfernen"));
    RightClick(removed);
    EXPECT_TRUE(removed->isHidden());
    EXPECT_FALSE(removed->isChecked());
    EXPECT_EQ(removed->m_pSeries, nullptr);
    // A removed box stays in the list without a series, so the positions of the other boxes do not
    // shift and the title still counts it. Code that walks the list must expect a null m_pSeries.
    EXPECT_EQ(m_Window->m_SeriesBoxes.size(), 2);
    EXPECT_EQ(m_Window->m_pSeriesGroupBox->title(), "Bilder: 2");

    m_Menus.Choose(QStringLiteral("Als Projekt öffnen"));
    RightClick(opened);
    ASSERT_EQ(m_Window->m_SeriesToOpen.size(), 1u);
    // Either file is accepted here. The path is taken from the box itself, so the test does not
    // depend on which file stands second in the list.
    const QString expected = opened->m_pSeries->m_vExposures.front()->GetFilePath();
    EXPECT_TRUE(expected == first || expected == second);
    EXPECT_EQ(m_Window->m_SeriesToOpen[0].strFilePath, expected);
    EXPECT_EQ(m_Window->m_SeriesToOpen[0].pBitmap, nullptr);
    // Closed a moment later, not inside the menu's handling.
    EXPECT_TRUE(m_Window->isVisible());
    // The wait runs the event loop, which the delayed close needs. Closing empties the list, so
    // `removed` and `opened` are not used after this point.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_Window->isVisible(); }, 60000));

    // A request for an index past the list is dropped (closing emptied it).
    const QString title = m_Window->m_pSeriesGroupBox->title();
    m_Window->disableBatchExposure(7);
    EXPECT_EQ(m_Window->m_pSeriesGroupBox->title(), title);
}
} // namespace

} // namespace BatchSeriesBox_test
