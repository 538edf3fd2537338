// How the main window runs the crop window, whose room lies above its own:
// the program installs the window's own Show; until then the window the
// construction made (a placeholder) is run as a plain dialog, and accepting
// it keeps the whole picture with no caption.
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
// Whether there is a real crop window to ask: one installed, or a window that
// is more than the construction's stand-in box.
bool CropWindowAvailable(QWidget *cropWindow);
