// What every journey needs: the running program's main window, a way to let
// its event loop turn until something has happened, generated photos, and the
// result and saved files as plain 16-bit RGB pictures to compare.
#pragma once

#include "tests/support/ScriptedDialogRunner.h"

#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

class CCropWindow;
class CSelectivePainter;
class HDRMainWindow;
class QPoint;
class QWidget;

namespace journeys
{
void SetMainWindow(QWidget *mainWindow);
HDRMainWindow &MainWindow();

// Turns the event loop until `done` is true or `timeoutMs` has passed (three
// times that under the thread checker); returns `done()`'s last answer.
bool WaitUntil(const std::function<bool()> &done, int timeoutMs = 60000);

// An RGB picture with 16 bits per channel, rows from the top.
struct SPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> rgb;
    bool empty() const { return rgb.empty(); }
    uint16_t at(int x, int y, int channel) const { return rgb[(size_t(y) * width + x) * 3 + channel]; }
    // The mean of (r + g + b) / 3 over `region`, 0..65535.
    double Mean(const QRect &region) const;
    SPicture Crop(const QRect &region) const;
};

// The landscape every journey starts from: a sky from deep to pale blue over
// the upper half, a dark foreground, a red object on the right of the
// horizon. `stops` shifts its exposure, `shiftX` moves it right and `shiftY`
// down (the first column and row repeat).
void WriteLandscape(const QString &path, int width, int height, double stops = 0.0, int shiftX = 0, int shiftY = 0);

// Drags the crop frame's grip for `edges` (eCROP_EDGE_...) with the mouse
// by `delta` label pixels, as a hand does: onto the grip, press, a few
// moves, release.
void DragCropGrip(CCropWindow &window, int edges, const QPoint &delta);

// The painter's mask entry whose name is the translation of `key`, chosen
// in the mask list as a user picks it; false when the list has none.
bool ChoosePainterMask(CSelectivePainter &painter, const char *key);

// The main window's current developed result (empty before one exists).
SPicture CurrentResult();
// A saved file decoded as the program reads images.
SPicture DecodeFile(const QString &path);
// The largest difference of any sample; -1 when the sizes differ.
int MaxDifference(const SPicture &a, const SPicture &b);
// Peak signal-to-noise ratio of `b` against `a` on an 8-bit scale, in dB.
double Psnr8(const SPicture &a, const SPicture &b);

class Journey : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // File > "Einzelbild laden..." with `path` chosen in the file dialog;
    // true once the developed result is there.
    bool OpenPhoto(const QString &path);
    // File > "Ergebnisbild speichern...", "Save" in the crop window that
    // comes first, and `path` in the file dialog, with the file type `type`
    // chosen when given (the type decides the depth); true when the file was
    // written.
    bool SaveResultAs(const QString &path, const QString &type = QString());

    // File > "Startseite": the question whether to save unsaved work
    // answered "No"; true once no result is shown.
    bool StartNewProject();
    // A click on the picture of the presets dock's tile `index` (from 0);
    // true once the main window shows that preset's result.
    bool ClickPresetTile(int index);
    // The landscape at `width` x `height` opened as a photo.
    bool OpenLandscape(int width = 1200, int height = 800);

    testsupport::CScriptedDialogRunner m_Dialogs;
    QTemporaryDir m_Folder;
};
} // namespace journeys
