// What the texture services answer while no main window is installed: the
// failure of each call, with one line in the log, and nothing changed.
#include "gui/toolkit/MainWindowServices.h"

#include <cstdio>

namespace
{
// The answer of the int services here; the bool ones answer false and the path questions a null
// QString.
constexpr int kFailed = -1;

// `service` goes in as an argument and not as the format, so its text prints as it stands.
void LogNoMainWindow(const char *service)
{
    std::printf("MainWindowServices::%s(): no main window\r\n", service);
}
} // namespace

// Answers without a log line, unlike the others here; the slot number plays no part.
bool MainWindowServices::TextureSetFileExists(int) { return false; }

int MainWindowServices::RemoveTextureSetFile(int)
{
    LogNoMainWindow("RemoveTextureSetFile");
    return kFailed;
}

int MainWindowServices::RemoveAllTextureSetFiles()
{
    LogNoMainWindow("RemoveAllTextureSetFiles");
    return kFailed;
}

// With no value to return, the log line is the sole sign that no reload took place.
void MainWindowServices::ReloadTextureSets() { LogNoMainWindow("ReloadTextureSets"); }

int MainWindowServices::CreateTextureFromImage(const QString &, int)
{
    LogNoMainWindow("CreateTextureFromImage");
    return kFailed;
}

int MainWindowServices::SaveTextureImage(const QString &, int)
{
    LogNoMainWindow("SaveTextureImage");
    return kFailed;
}

bool MainWindowServices::CreateTextureSet()
{
    LogNoMainWindow("CreateTextureSet");
    return false;
}

// The null QString satisfies isEmpty(), so a caller can tell it from a chosen path by that test;
// AskTextureDatabaseSavePath answers the same way.
QString MainWindowServices::AskTextureDatabaseLoadPath()
{
    LogNoMainWindow("AskTextureDatabaseLoadPath");
    return QString();
}

QString MainWindowServices::AskTextureDatabaseSavePath()
{
    LogNoMainWindow("AskTextureDatabaseSavePath");
    return QString();
}

int MainWindowServices::ImportTextureDatabase(const QString &)
{
    LogNoMainWindow("ImportTextureDatabase");
    return kFailed;
}

int MainWindowServices::ReadTextureDatabase(const QString &)
{
    LogNoMainWindow("ReadTextureDatabase");
    return kFailed;
}

int MainWindowServices::SaveTextureDatabase(const QString &)
{
    LogNoMainWindow("SaveTextureDatabase");
    return kFailed;
}
