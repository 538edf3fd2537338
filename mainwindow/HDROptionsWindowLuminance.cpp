// The options window's luminance weights, published to the engine.
#include "mainwindow/HDROptionsWindow.h"

#include "model/imagefiles/ConvertToRGB48.h"

void HDROptionsWindow::luminanceWeights() { PublishOptionsLuminanceWeights(); }
