// How the windows below the tools make the operator parameter pickers
// (position, line, curve, colour, geometry). The picker itself lives with the
// crop and geometry tools; the program registers its maker at start, and a
// window asks for a picker through CreatePositionPicker and speaks to it
// through this interface. The widget emits valueUpdated() when the user
// changed its value.
#pragma once

class QLabel;
class QString;
class QWidget;

class IPositionPicker
{
public:
    virtual ~IPositionPicker() = default;

    // The picker's widget (a child of the parent it was made with).
    virtual QWidget *widget() = 0;

    virtual void SetColorIndex(int index) = 0;
    virtual void SetPositionType(int type) = 0;
    virtual void SetPoint(float x, float y, unsigned index) = 0;
    virtual void SetDefaultPoint(float x, float y, unsigned index) = 0;
    // 256 floats: the 128 points as x, y pairs.
    virtual void GetPoints(float *values) const = 0;
    virtual void GetDefaultPoints(float *values) const = 0;
    // Channels 0..1; colour pickers only.
    virtual void SetDefaultColor(float red, float green, float blue) = 0;
    // Curve pickers: the preset table (0 gradation, 1 effect) and the row
    // chosen at start (combo index, 0 custom); the default becomes the curve.
    virtual void SetPresetSelection(int category, int index) = 0;
    virtual void ResetToDefaults(bool repaint) = 0;
    // Channels 0..1; colour pickers only.
    virtual void SetColor(float red, float green, float blue) = 0;
    // Curve pickers: the preset row matching the current points (0 custom).
    virtual int DetectPreset() = 0;
    // Redraws the picture after the points were set from outside.
    virtual void UpdatePreview() = 0;
    // Fits the picture to the current image's proportions (the dock calls
    // it when it shows a stack for an image).
    virtual void AdaptToImageSize() = 0;
    // The operator stack the picker's values belong to (not owned; null for
    // none), for the views that draw the picker's points over the image.
    virtual void SetOperator(void *operatorStack) = 0;
};

// Type is the picker kind (0 position, 1 line, 2 triangle, 3 curve, 4 colour,
// 5 geometry); curve category 0 gradation, 1 effect (curves only).
using PositionPickerMaker = IPositionPicker *(*)(int type, const QString &title, QWidget *parent,
                                                int curveCategory);

// Installed once at start (and by tests); null uninstalls.
void SetPositionPickerMaker(PositionPickerMaker maker);
// Null while no maker is installed.
IPositionPicker *CreatePositionPicker(int type, const QString &title, QWidget *parent, int curveCategory);

// What the position picker is doing with the central view: 4 while a colour
// is picked from it (an application override cursor is set then), 0 while a
// position is picked, -1 otherwise. The view's pixel loupe shows at 4 only.
extern int g_iPositionPickerPickMode;

// The central view's picture label, on which a running position or colour
// pick takes its left clicks. The view lies above the pickers, so it
// registers its label here while it exists; null while there is none.
void SetPositionPickerViewLabel(QLabel *label);
QLabel *PositionPickerViewLabel();
