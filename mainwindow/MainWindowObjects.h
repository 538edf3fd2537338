// The docks and tool windows the main window makes while it builds itself,
// as one table walked in order by one loop. A row names what it makes; the
// program replaces a row's placeholder by registering a maker for the row
// (MainWindowDocks.h), so the order, titles, object names and wiring stay
// in this one place while the classes arrive one by one.
#pragma once

class HDRMainWindow;
class QWidget;

enum class EMainWindowObject
{
    eDock,   // a dock; a registered dock of the same object name replaces it
    eWindow, // a tool window; a registered dialog of `registeredAs` replaces it
    eView    // the central image view
};

struct SMainWindowObject
{
    EMainWindowObject kind;
    // The class the row stands for; placeholders log it in "not built".
    const char *className;
    // Translated in the context "HDRMainWindow"; null: no title.
    const char *title;
    // Null: the object has no name.
    const char *objectName;
    // The text after the elapsed milliseconds; null: not timed.
    const char *timingLabel;
    // The key the program registers the real class under; null: the object
    // name.
    const char *registeredAs;
    // Makes the object with the main window as parent when nothing is
    // registered for the row; null: a placeholder.
    QWidget *(*create)(HDRMainWindow &window);
    // Connects the made object and records it in the window; null: nothing.
    void (*wire)(HDRMainWindow &window, QWidget *object);
    // Docks: the close button of the optional ones, and whether it lies in
    // the top or bottom area and takes the window's width.
    bool closable;
    bool wide;
};
