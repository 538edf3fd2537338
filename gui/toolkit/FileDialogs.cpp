#include "gui/toolkit/FileDialogs.h"

#include "gui/toolkit/DialogRunner.h"

#include <QFileDialog>
#include <QStringList>

namespace
{
QString RunFileDialog(QFileDialog &dialog, QString *selectedFilter)
{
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
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, selectedFilter);
}

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, selectedFilter);
}
} // namespace GUI
