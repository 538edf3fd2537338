// The options store that serves until the options window exists: stored
// values win, missing keys read as the window's defaults.
#include "gui/toolkit/Options.h"

#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include <atomic>
#include <thread>
#include <vector>

namespace Options_test
{
TEST(Options, StoredValuesOverDocumentedDefaults)
{
    const QString path = platform::SettingsFilePath("options.ini");
    QDir().mkpath(platform::SettingsFolder());
    QFile::remove(path);
    COptionsFileStore store;

    EXPECT_EQ(store.Int("ProgressBar/m_pProgressBarComboBox"), 3);
    EXPECT_TRUE(store.Bool("automatics/m_pAutoSafeBoxCheckBox"));
    EXPECT_TRUE(store.Bool("compression/multithreadcompression"));
    EXPECT_FALSE(store.Bool("gamma/view"));
    EXPECT_EQ(store.String("external/exportsuffix"), "VORNEL");
    EXPECT_FALSE(store.Value("no/such").isValid());

    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("ProgressBar/m_pProgressBarComboBox", 1);
        file.setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    }
    // Read once; a reload sees the file's new contents.
    EXPECT_EQ(store.Int("ProgressBar/m_pProgressBarComboBox"), 3);
    store.Reload();
    EXPECT_EQ(store.Int("ProgressBar/m_pProgressBarComboBox"), 1);
    EXPECT_FALSE(store.Bool("automatics/m_pAutoSafeBoxCheckBox"));
    EXPECT_TRUE(store.Bool("luminance/auto")); // still the default

    // The process-wide store is the file store until one is installed.
    COptionsFileStore other(QDir(platform::SettingsFolder()).absoluteFilePath("missing.ini"));
    IOptions::Install(&other);
    EXPECT_EQ(IOptions::Get().Int("ProgressBar/m_pProgressBarComboBox"), 3);
    IOptions::Install(nullptr);
    EXPECT_EQ(&IOptions::Get() == &other, false);
    QFile::remove(path);
}

// Any thread may read while the GUI thread has the file read again: every
// reader sees the stored value, never a table half loaded (under the
// thread checker, the store's lock is what orders the reload's writes).
TEST(Options, ThreadsReadTheFileStoreWhileItIsReadAgain)
{
    const QString path = QDir(platform::SettingsFolder()).absoluteFilePath("threads.ini");
    QDir().mkpath(platform::SettingsFolder());
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("ProgressBar/m_pProgressBarComboBox", 2);
    }
    COptionsFileStore store(path);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i)
        readers.emplace_back([&] {
            while (!stop.load())
                if (store.Int("ProgressBar/m_pProgressBarComboBox") != 2)
                    wrong.fetch_add(1);
        });
    for (int i = 0; i < 30; ++i)
    {
        store.Reload();
        EXPECT_EQ(store.Int("ProgressBar/m_pProgressBarComboBox"), 2);
    }
    stop.store(true);
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
    QFile::remove(path);
}

} // namespace Options_test
