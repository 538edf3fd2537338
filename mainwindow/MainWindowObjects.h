// The docks and tool windows the main window makes while it builds itself,
// as one table walked in order by one loop. A row names what it makes; the
// program registers a maker for each row that has none of its own
// (MainWindowDocks.h), so the order, titles, object names and wiring stay
// in this one place. A test program may leave rows unregistered: a dock row
// is then an empty dock under its object name and title, so the layout and
// the saved window state keep its place, and a window row makes no window.
#pragma once

class HDRMainWindow;
class QWidget;

enum class EMainWindowObject
{
    eDock,   // a dock, made by the registered dock of the same object name
    eWindow, // a tool window, made by the registered dialog of `registeredAs`
    eView    // the central image view
};

struct SMainWindowObject
{
    EMainWindowObject kind;
    // The class the row makes (for the reader; the maker decides).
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
    // registered for the row; null: no window.
    QWidget *(*create)(HDRMainWindow &window);
    // Connects the made object and records it in the window; null: nothing.
    void (*wire)(HDRMainWindow &window, QWidget *object);
    // Docks: the close button of the optional ones, and whether it lies in
    // the top or bottom area and takes the window's width.
    bool closable;
    bool wide;
};
