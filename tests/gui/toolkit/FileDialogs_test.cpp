// The toolkit's file dialogs as a user types into them: a full path typed
// into the name field and confirmed with Return is the answer, also while
// the name field's completion list is open over it.
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/DialogRunner.h"

#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace FileDialogs_test
{
namespace
{
// Types `text` into the dialog's name field, presses Return and runs the
// dialog; a dialog still open after a while is rejected so a fault cannot
// hang the test.
class CTypingRunner : public IDialogRunner
{
public:
    explicit CTypingRunner(QString text) : m_Text(std::move(text)) {}
    int Run(QDialog &dialog) override
    {
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, m_Text, Qt::NoModifier, 10);
            if (QCompleter *completer = edit->completer())
            {
                // The folder model lists the folder in the background; wait
                // for the completion list, since Return is pressed into it.
                m_PopupSeen = QTest::qWaitFor(
                    [completer] { return completer->popup() && completer->popup()->isVisible(); }, 2000);
            }
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : edit;
            QTest::keyClick(target, Qt::Key_Return);
        });
        QTimer::singleShot(4000, &dialog, &QDialog::reject);
        return dialog.exec();
    }
    bool m_PopupSeen = false;

private:
    QString m_Text;
};

class FileDialogs : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    void TearDown() override { IDialogRunner::Install(nullptr); }
};
} // namespace

TEST_F(FileDialogs, ATypedFullPathAndReturnAreTheAnswer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath(QStringLiteral("bild1.jpg")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QFile other(folder.filePath(QStringLiteral("bild2.jpg")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    // "bild" is the start of both files' names, so the list opens; the
    // filter's ending is added to the typed name.
    const QString saved = folder.filePath(QStringLiteral("bild"));
    {
        CTypingRunner runner(saved);
        IDialogRunner::Install(&runner);
        EXPECT_EQ(GUI::GetSaveFileName(nullptr, QStringLiteral("Save"), QDir::homePath(),
                                       QStringLiteral("JPEG (*.jpg)"), nullptr, true),
                  saved + ".jpg");
        EXPECT_TRUE(runner.m_PopupSeen);
    }
    {
        CTypingRunner runner(existing.fileName());
        IDialogRunner::Install(&runner);
        EXPECT_EQ(GUI::GetOpenFileName(nullptr, QStringLiteral("Open"), QDir::homePath(),
                                       QStringLiteral("JPEG (*.jpg)"), nullptr),
                  existing.fileName());
        EXPECT_TRUE(runner.m_PopupSeen);
    }
}
} // namespace FileDialogs_test
