// What the HDR operator dock shares with the RAW development window: the
// eight de-ghosting controls, which both show and each copies from the
// other. The window is reached only through MainWindowServices; until it is
// built a stand-in holds the controls at the window's defaults. The window
// and the dock lie in rooms above the toolkit, so each registers itself
// here.
#pragma once

#include <QObject>

#include <functional>

// Sliders are relative positions 0..1 of the window's sliders.
struct SDeGhostControls
{
    bool group = false;                   // automatic ghost removal
    bool local = true;                    // the local variant
    int method = 2;                       // scene type of the local variant ("Menschen/Tiere")
    float intensity = 0.5f;               // 100 on 0..200
    float sharpness = 49.0f / 99.0f;      // 50 on 1..100
    bool panorama = false;                // wrap around the left and right edges
    float gradient = 49.0f / 99.0f;       // gradient size, 50 on 1..100
    float gradientMinimum = 0.0f;         // 0 on 0..100
};

bool operator==(const SDeGhostControls &a, const SDeGhostControls &b);

class IRAWDevelopmentWindow
{
public:
    virtual ~IRAWDevelopmentWindow();

    // The window's de-ghosting controls.
    virtual SDeGhostControls deGhostControls() const = 0;
    // Takes over the operator dock's de-ghosting state.
    virtual void syncDeGhostControls(const SDeGhostControls &controls) = 0;
    // True once the user confirmed the window since it was last shown (a
    // stand-in is never confirmed).
    virtual bool isConfirmed() const { return false; }

    // The window's checkable groups: their checked states remembered, set
    // back to the remembered ones, or all unchecked (a load that is not a
    // RAW development then prepares nothing). A stand-in has none.
    virtual void SaveGroupStates() {}
    virtual void RestoreGroupStates() {}
    virtual void ClearGroupStates() {}
    // 1..9 for the checked image-type button, 0 for none.
    virtual int selectedImageType() const { return 0; }
    // "Fenster immer anzeigen": the window is shown before a new series.
    virtual bool showsAlways() const { return false; }
    // The window's settings back to their defaults, written, and the
    // de-ghosting settings handed to the HDR operator dock.
    virtual void ResetToDefaults() {}

    // Shows the window without waiting for it (a stand-in has none to show).
    virtual void show() {}
    // Calls `slot` in `receiver`'s thread each time the window emits
    // closed() at the end of its done, after it set the information dock's
    // text back; the connection ends with `receiver`. A stand-in never
    // closes and answers an invalid connection.
    virtual QMetaObject::Connection connectClosed(QObject *receiver, std::function<void()> slot)
    {
        (void)receiver;
        (void)slot;
        return {};
    }
};

// Holds the controls and nothing else.
class CStandInRAWDevelopmentWindow : public IRAWDevelopmentWindow
{
public:
    SDeGhostControls deGhostControls() const override { return m_Controls; }
    void syncDeGhostControls(const SDeGhostControls &controls) override { m_Controls = controls; }

private:
    SDeGhostControls m_Controls;
};

// The stand-in that MainWindowServices hands out while no RAW development
// window answers. The exposure model keeps the series' settings record in
// step with it, so the program's start hands that one in here; null brings
// back the plain stand-in. Not owned.
void SetRAWDevelopmentWindowStandIn(IRAWDevelopmentWindow *window);
IRAWDevelopmentWindow &RAWDevelopmentWindowStandIn();

// The built window registers itself for its lifetime; MainWindowServices
// hands it out in place of the stand-in. Clearing forgets `window` only
// while it is the registered one. Not owned.
void SetBuiltRAWDevelopmentWindow(IRAWDevelopmentWindow *window);
void ClearBuiltRAWDevelopmentWindow(IRAWDevelopmentWindow *window);
IRAWDevelopmentWindow *BuiltRAWDevelopmentWindow();

// How the window asks the HDR operator dock to copy the window's
// de-ghosting controls (the program's start registers it; null: none).
using OperatorDockDeGhostSync = void (*)();
void SetOperatorDockDeGhostSync(OperatorDockDeGhostSync sync);
OperatorDockDeGhostSync OperatorDockDeGhostSyncFunction();
