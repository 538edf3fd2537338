/*
 * Fills a platform registration record, has the platform layer write it and shows the returned
 * error text in a warning box if that fails.
 */
#include "app/filetype/FileTypeRegistration.h"

#include "gui/toolkit/DialogRunner.h"
#include "platform/FileTypeRegistration.h"

#include <QCoreApplication>
#include <QMessageBox>

void WindowsRegistryHelper::RegisterFileType(const QString &documentTypeId, const QString &description,
                                             const QString &extension, int iconIndex, const QString &programPath)
{
    platform::SFileTypeRegistration registration;
    registration.documentTypeId = documentTypeId;
    registration.description = description;
    registration.extension = extension;
    registration.iconIndex = iconIndex;
    // An empty path means the running executable, which Qt can name only once the application
    // object exists.
    registration.programPath = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    const platform::SFileTypeRegistrationResult result = platform::RegisterFileType(registration);
    if (result.ok)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error in setting Registry values"), result.errorText,
                    QMessageBox::Ok);
    RunDialog(box);
}

void RegisterProjectFileType()
{
    WindowsRegistryHelper helper;
    // The id is not translated, so it stays the same in all languages; only the description
    // follows the installed translator.
    helper.RegisterFileType(QStringLiteral("Vornel Plexari.Project"),
                            QCoreApplication::translate("WindowsRegistryHelper", "Vornel Plexari Projektdatei"),
                            QStringLiteral(".vornelProject"), 1);
}
