// The RAW adjustment dialog as the main window knows it: made once under
// "raw_adjust_window" from the maker registered for "rawModule", opened by
// the rawModule slot, served with its shortcut group, and clearing itself
// at a project reset.
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/DockHost.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "platform/SettingsFolder.h"

#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>

namespace MainWindowRawModule_test
{
namespace
{
class CFakeRawModule : public QDialog, public IShortcutClient
{
public:
    explicit CFakeRawModule(QWidget *parent) : QDialog(parent) { s_pLast = this; }
    ~CFakeRawModule() override { s_pLast = nullptr; }
    void SetUpShortcuts(ShortcutMap *) override { ++m_iShortcutSetUps; }

    static QDialog *Create(QWidget *parent) { return new CFakeRawModule(parent); }
    static bool Show(QDialog *dialog)
    {
        ++static_cast<CFakeRawModule *>(dialog)->m_iShown;
        return true;
    }
    static inline CFakeRawModule *s_pLast = nullptr;

    int m_iShown = 0;
    int m_iShortcutSetUps = 0;
};

class MainWindowRawModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        QDir().mkpath(platform::SettingsFolder());
        RegisterMainWindowDialog({"rawModule", &CFakeRawModule::Create, nullptr, &CFakeRawModule::Show});
    }
    void TearDown() override { ClearMainWindowDialogs(); }

    testsupport::CScreenWidthScope m_ScreenWidth{1920};
};
} // namespace

TEST_F(MainWindowRawModule, TheSlotOpensTheRegisteredDialog)
{
    ::testing::internal::CaptureStdout();
    HDRMainWindow window(0, QString(), QString());
    ::testing::internal::GetCapturedStdout();
    CFakeRawModule *dialog = CFakeRawModule::s_pLast;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), &window);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("raw_adjust_window"));
    EXPECT_EQ(window.m_apShortcutClients[HDRMainWindow::eRawModuleShortcuts], dialog);

    window.rawModule();
    EXPECT_EQ(dialog->m_iShown, 1);
    // The docks' RAW button reaches the same dialog through the services.
    IDockHost::Get().rawModule();
    EXPECT_EQ(dialog->m_iShown, 2);
}

} // namespace MainWindowRawModule_test
