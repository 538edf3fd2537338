// How the main window runs the crop window, whose room lies above its own:
// the program registers the window and installs its Show. Without a Show (a
// test's main window) a dialog given in its place is run as a plain dialog,
// and accepting it, or having no window at all, keeps the whole picture with
// no caption.
#pragma once

#include "model/imagefiles/CropData.h"

#include <functional>

class QWidget;

// What the crop window is opened for: the saved result, with the caption and
// scale controls, or cropping the source images. Any other value runs the
// window without caption and scale handling.
enum ECropWindowMode : int
{
    eCROP_RESULT = 0,
    eCROP_EXPOSURE_SERIES = 1
};

// The crop window's answer: code 0 when the user accepted it, 1 otherwise;
// the crop and caption the user chose.
struct SCropWindowResult
{
    int iResult = 1;
    SCropData data;
};

// Runs `cropWindow` modally in `mode` (an ECropWindowMode).
using CropWindowShow = std::function<SCropWindowResult(QWidget *cropWindow, int mode)>;
// Null brings back the plain run.
void SetCropWindowShow(CropWindowShow show);
SCropWindowResult ShowCropWindow(QWidget *cropWindow, int mode);
// Whether there is a crop window to ask: a Show installed, or a window the
// construction made (only a registered one is made).
bool CropWindowAvailable(QWidget *cropWindow);
