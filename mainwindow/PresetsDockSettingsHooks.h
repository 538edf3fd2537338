// What the post-processing dock's whole-image settings (greyscale colour
// filter, film type, structure detection) ask of the presets dock: handed to
// every tile's preset, so the tiles' pictures show them too. The dock lives
// above the main window, which finds these hooks with a cast like
// ILayoutDock; an empty dock (a test program's) has none.
#pragma once

class QWidget;

class IPresetsDockSettingsHooks
{
public:
    virtual ~IPresetsDockSettingsHooks();

    virtual void setGreyScaleOnAllPresets(float color, float saturation) = 0;
    virtual void setFilmTypeOnAllPresets(int filmType) = 0;
    virtual void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                                   float value4, bool show, int colour1, int colour2, int colour3,
                                                   int colour4) = 0;

    // Null when `dock` has none (or is null).
    static IPresetsDockSettingsHooks *Of(QWidget *dock);
};
