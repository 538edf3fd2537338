/*
 * Builds each file dialog as a local QFileDialog, runs it modally through RunDialog and turns the
 * outcome into plain paths, with an empty result standing for a cancelled dialog. Opening one file
 * and both save variants go through RunFileDialog, while the multi-file and folder choosers set up
 * their own dialog. Filters, suffix and the optional description line must be set before the
 * dialog runs; the chosen filter and paths are read from it afterwards, while the object still
 * exists.
 */
#include "gui/toolkit/FileDialogs.h"

#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace
{
// A line under the dialog's name field that says what `describe` makes of
// the name and the type; only the program's own dialog has room for it.
void AddTargetLine(QFileDialog &dialog, const GUI::SaveTargetDescription &describe)
{
    // The grid layout and the edit's object name belong to the inside of Qt's widget dialog. When
    // either is not found, the dialog simply runs without the extra line.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!grid || !name)
        return;
    auto *line = new QLabel(&dialog);
    line->setObjectName(QStringLiteral("saveTargetLine"));
    // The row count is read before the label is added, so the label lands in a new row below the
    // existing ones and spans the full width.
    grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    // `describe` is captured by copy, so the connections do not depend on the caller's object. The
    // label is their context and a child of the dialog, so they end with it.
    auto update = [&dialog, name, line, describe] {
        const QString typed = name->text().trimmed();
        // A relative name is resolved against the folder shown: "bild" in /data reaches `describe`
        // as "/data/bild". The default suffix is not part of it yet.
        const QString text = typed.isEmpty() ? QString()
                                             : describe(dialog.directory().absoluteFilePath(typed),
                                                        dialog.selectedNameFilter());
        line->setText(text);
        line->setVisible(!text.isEmpty());
    };
    QObject::connect(name, &QLineEdit::textChanged, line, update);
    QObject::connect(&dialog, &QFileDialog::filterSelected, line, update);
    // Covers a name proposed at the start, for which no later signal is certain to come.
    update();
}

QString RunFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                      QString *selectedFilter, QFileDialog::AcceptMode mode, bool filterEnding = false,
                      const GUI::SaveTargetDescription &describe = {})
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An empty text preselects nothing, so a caller may pass a fresh string just to receive the
    // choice.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (filterEnding)
    {
        // Qt adds the default suffix only to a name without any ending, so
        // "bild" becomes "bild.tiff" while "bild.jpg" stays a JPEG.
        dialog.setDefaultSuffix(GUI::FilterDefaultSuffix(dialog.selectedNameFilter()));
        // Keeps the suffix in step while the user switches types; the line before only covers the
        // filter selected at the start.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &selected) {
            dialog.setDefaultSuffix(GUI::FilterDefaultSuffix(selected));
        });
    }
    if (describe)
        AddTargetLine(dialog, describe);
    if (RunDialog(dialog) != QDialog::Accepted)
        return QString();
    // The filter chosen last decides, however it was chosen.
    if (filterEnding)
        dialog.setDefaultSuffix(GUI::FilterDefaultSuffix(dialog.selectedNameFilter()));
    // Qt appends the default suffix while it builds this list, so the suffix has to be final
    // before the call.
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return QString();
    // Written only after an accepted choice; cancelling leaves the caller's filter as it was.
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return files.first();
}
} // namespace

namespace GUI
{
QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                        QString *selectedFilter)
{
    return RunFileDialog(parent, caption, folder, filter, selectedFilter, QFileDialog::AcceptOpen);
}

QString GetOpenSettingsFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    const QString path = GetOpenFileName(parent, caption, DefaultDialogFolder(), filter);
    if (path.isEmpty())
        return path;
    // Stored before the file is checked, so the folder is remembered even when the choice is then
    // rejected.
    StoreLastDialogSetting(path, QString::fromLatin1(kLastDialogPathKey), true);
    return platform::IsRegularFile(path) ? path : QString();
}

QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                             QString *selectedFilter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (RunDialog(dialog) != QDialog::Accepted)
        return QStringList();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter, bool filterEnding)
{
    return RunFileDialog(parent, caption, start, filter, selectedFilter, QFileDialog::AcceptSave, filterEnding);
}

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter, bool filterEnding, const SaveTargetDescription &describe)
{
    return RunFileDialog(parent, caption, start, filter, selectedFilter, QFileDialog::AcceptSave, filterEnding,
                         describe);
}

QString FilterDefaultSuffix(const QString &filter)
{
    // A filter is "Name (*.a *.b)" or, as Qt allows too, the bare pattern
    // list "*.a *.b".
    QString patterns = filter;
    // For "TIFF 32-Bit (*.tif32 *.tif)" the patterns become "*.tif32 *.tif", the first is
    // "*.tif32" and the result "tif32". The first parenthesis counts: "Raw (old) (*.raw)" yields
    // "old", which is no pattern, and so an empty suffix.
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    if (open >= 0)
    {
        const qsizetype close = filter.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0)
            return QString();
        patterns = filter.mid(open + 1, close - open - 1);
    }
    // Skipping empty sections lets leading or doubled spaces pass without producing an empty first
    // pattern.
    const QString first = patterns.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    // Everything after the first dot is kept, so "*.tar.gz" gives "tar.gz".
    const QString suffix = first.mid(2);
    // "*.*" and patterns with wildcards name no single ending.
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ||
        suffix.contains(QLatin1Char('[')))
        return QString();
    return suffix;
}

QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt honours this option only in Directory mode, so it goes together with the file mode set
    // above.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (RunDialog(dialog) != QDialog::Accepted)
        return QString();
    const QStringList folders = dialog.selectedFiles();
    return folders.isEmpty() ? QString() : folders.first();
}
} // namespace GUI
