// The docks' painter transfer reaches the painter the main window made only
// through the hook its registration gives: without the painter or without
// the hook the caller's stand-in answers; with it, the dock's kind, size,
// family set and open flag arrive unchanged and the chosen mask comes back.
#include "mainwindow/MainWindowDocks.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

namespace MainWindowPainterHooks_test
{
namespace
{
struct STransferCall
{
    QDialog *dialog = nullptr;
    int kind = 0;
    uint16_t *data = nullptr;
    int width = 0;
    int height = 0;
    int families = 0;
    bool openPainter = false;
};
STransferCall g_Call;

SSePa_TypeId RecordTransfer(QDialog *dialog, int kind, uint16_t *data, int width, int height, int families,
                            bool openPainter)
{
    g_Call = {dialog, kind, data, width, height, families, openPainter};
    return SSePa_TypeId{2, 5};
}
} // namespace

TEST(MainWindowPainterHooks, TheTransferGoesThroughThePaintersHook)
{
    testsupport::EnsureGuiApplication();
    QWidget mainWindow;
    uint16_t data[12] = {};
    SSePa_TypeId result;
    EXPECT_FALSE(ShowSelectivePainterTransferDialog(&mainWindow, 2, data, 4, 3, 31, true, result)) << "no painter";

    auto *painter = new QDialog(&mainWindow);
    painter->setObjectName(QString::fromLatin1(kSelectivePainterObjectName));
    SMainWindowDialog entry{kSelectivePainterObjectName, nullptr};
    RegisterMainWindowDialog(entry);
    EXPECT_FALSE(ShowSelectivePainterTransferDialog(&mainWindow, 2, data, 4, 3, 31, true, result)) << "no hook";

    entry.showTransfer = &RecordTransfer;
    RegisterMainWindowDialog(entry);
    ASSERT_TRUE(ShowSelectivePainterTransferDialog(&mainWindow, 1, data, 4, 3, 31, false, result));
    EXPECT_EQ(g_Call.dialog, painter);
    EXPECT_EQ(g_Call.kind, 1);
    EXPECT_EQ(g_Call.data, data);
    EXPECT_EQ(g_Call.width, 4);
    EXPECT_EQ(g_Call.height, 3);
    EXPECT_EQ(g_Call.families, 31);
    EXPECT_FALSE(g_Call.openPainter);
    EXPECT_EQ(result.iType, 2);
    EXPECT_EQ(result.iSubType, 5);
    ClearMainWindowDialogs();
}
} // namespace MainWindowPainterHooks_test
