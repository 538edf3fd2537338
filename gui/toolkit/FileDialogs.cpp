#include "gui/toolkit/FileDialogs.h"

#include "gui/toolkit/DialogRunner.h"

#include <QFileDialog>
#include <QStringList>

namespace
{
QString RunFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                      QString *selectedFilter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (RunDialog(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return QString();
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
                        QString *selectedFilter)
{
    return RunFileDialog(parent, caption, start, filter, selectedFilter, QFileDialog::AcceptSave);
}

QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (RunDialog(dialog) != QDialog::Accepted)
        return QString();
    const QStringList folders = dialog.selectedFiles();
    return folders.isEmpty() ? QString() : folders.first();
}
} // namespace GUI
