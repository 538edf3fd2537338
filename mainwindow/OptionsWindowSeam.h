// The options window lies above the main window, which never includes its
// header: the main window and the batch run reach it through IOptionsWindow.
// The program's start registers a maker for the real window; without one
// (tests of the main window, programs without the options room) the
// construction makes a stand-in that answers from the options store and
// logs "no options window" when it is asked to show itself.
//
// The stand-in answers the calls below from the options interface
// (gui/toolkit/Options.h), with the fields that selecting an editor or
// choosing a program changed on top; the real window answers from its
// controls and takes over what needs them.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;

class IOptionsWindow
{
public:
    static constexpr int kExternalEditorCount = 12;

    virtual ~IOptionsWindow();

    // The window as an object of the main window's tree (the main window
    // names it "options_window").
    virtual QObject *asObject() = 0;

    // The display name of external editor slot `slot` (0..11); empty for a
    // slot without a name or outside the range.
    virtual QString externalEditorName(int slot) const = 0;

    // The external editor slots' program paths. The window's fields start as
    // the stored options; selecting a slot or choosing a program changes the
    // fields, and applyClicked stores them.
    // The options key of slot `slot`'s program path; empty outside 0..11.
    static QString ExternalEditorPathKey(int slot);
    // The options key of slot `slot`'s name; empty outside 0..11.
    static QString ExternalEditorNameKey(int slot);
    // The slot's field as it stands, unchecked.
    virtual QString externalEditorField(int slot) const = 0;
    // The slot's program when it is a runnable program (an absolute path of
    // an executable regular file), else empty.
    virtual QString externalEditorPath(int slot) const = 0;
    // The selected slot ("external/index", limited to 0..11) and its program.
    virtual int selectedExternalEditor() const = 0;
    virtual QString selectedExternalEditorPath() const = 0;
    virtual QString selectedExternalEditorField() const = 0;
    // Makes `slot` the selected one; other values are ignored.
    virtual void selectExternalEditor(int slot) = 0;
    // Asks for a program for the selected slot (a file dialog of executable
    // files, titled "Programm auswählen", starting at the slot's path); a
    // chosen file goes into the slot's field. False when cancelled.
    virtual bool selectExternalClicked() = 0;
    // Stores every field that was changed; true when they were kept, which
    // also sets the applied flag.
    virtual bool applyClicked() = 0;

    // Runs the window modally; showing it clears the applied flag. A run
    // function set by a test stands in for the person at the window.
    virtual void runModal() = 0;
    using ModalRun = std::function<void(IOptionsWindow &window)>;
    static void SetModalRun(ModalRun run);
    // Settings were applied since the window was last shown.
    virtual bool isApplied() const = 0;
    // Resets the settings of each page whose flag is true (in tab order) to
    // their defaults, then applies all settings.
    virtual void setCalculationDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                                        bool automatics) = 0;
    // How applied fields are kept: by default written into options.ini of
    // the settings folder (the file store reads them at once); tests put
    // their options store in its place. Empty brings back the file.
    using OptionsWriter = std::function<bool(const QHash<QString, QVariant> &values)>;
    static void SetOptionsWriter(OptionsWriter writer);

    // The configured default folders by index (0 projects, 1 exposure
    // series, 2 single images, 3 results, 4 presets), as the file dialogs
    // start in them: empty when not set, the current working folder when the
    // text names a folder that does not exist; empty outside 0..4.
    virtual QString path(int index) const = 0;
    QString projectFolderPath() const { return path(0); }
    QString seriesPath() const { return path(1); }
    QString singlePath() const { return path(2); }
    QString resultsPath() const { return path(3); }
    QString presetsPath() const { return path(4); }
    // The "Datei-Prefix:" and "Datei-Suffix:" texts of exported files.
    virtual QString fileNamePrefix() const = 0;
    virtual QString fileNameSuffix() const = 0;
    // The most undo points to keep, by the "maximale Undo-Stufen" choice.
    virtual int undoMaxAmount() const = 0;
    // Item `index` of that choice: 1, 5, 10, 20, 50, or "beliebig" as
    // 134217727; any other index 1.
    static int UndoMaxAmountForIndex(int index);
    // "minimal freier Speicherplatz" in GB.
    virtual double undoMinimumFreeSpace() const = 0;
    // "Sicherheitsabfragen immer anzeigen".
    virtual bool alwaysAskSecurityQueries() const = 0;

    // The two luminance calculation check boxes ("luminance/auto",
    // "luminance/perpixel"), set by the dock's smart colour space.
    virtual void setCalculationFlags(bool automatic, bool perPixel) = 0;
    virtual bool luminanceAuto() const = 0;
    virtual bool luminancePerPixel() const = 0;
    // Publishes the user's fixed luminance weights to the engine, as the
    // window does when they change; any thread (the batch run calls it
    // before each image).
    static void luminanceWeights();
    // Puts the relative weights r, g, b (0..1) into the weight controls
    // (snapped to their steps, without change signals) and hands what they
    // hold to the engine, which makes their sum 1. A run that needs its own
    // weights (image stacking: a third each) sets them here and puts the
    // saved ones back the same way.
    virtual void setLuminanceWeights(float red, float green, float blue) = 0;
};

// Makes the options window with the main window as its parent. Null forgets
// the registration (tests), and MakeOptionsWindow makes the stand-in again.
using OptionsWindowMaker = IOptionsWindow *(*)(QWidget *mainWindow);
void SetOptionsWindowMaker(OptionsWindowMaker maker);
IOptionsWindow *MakeOptionsWindow(QWidget *mainWindow);

// The calls answered from the options store and the changed fields: the
// stand-in's answers, and the real window's where it has no control of its
// own (the program chooser, the applied flag). What showing the window means
// is left to the two.
class COptionsWindowFields : public IOptionsWindow
{
public:
    QString externalEditorName(int slot) const override;
    QString externalEditorField(int slot) const override;
    QString externalEditorPath(int slot) const override;
    int selectedExternalEditor() const override;
    QString selectedExternalEditorPath() const override;
    QString selectedExternalEditorField() const override;
    void selectExternalEditor(int slot) override;
    bool selectExternalClicked() override;
    bool applyClicked() override;
    bool isApplied() const override { return m_bSettingsApplied; }
    // The stand-in holds no page defaults: logs "no options window".
    void setCalculationDefaults(bool program, bool exportPage, bool calculation, bool fileFormats,
                                bool automatics) override;
    QString path(int index) const override;
    QString fileNamePrefix() const override;
    QString fileNameSuffix() const override;
    int undoMaxAmount() const override;
    double undoMinimumFreeSpace() const override;
    bool alwaysAskSecurityQueries() const override;
    void setCalculationFlags(bool automatic, bool perPixel) override;
    bool luminanceAuto() const override { return m_bLuminanceAuto; }
    bool luminancePerPixel() const override { return m_bLuminancePerPixel; }
    // No controls: straight to the engine.
    void setLuminanceWeights(float red, float green, float blue) override;

protected:
    // The parent of the file dialog that selectExternalClicked opens.
    virtual QWidget *dialogParent() = 0;
    // Clears the applied flag, as showing the window does.
    void ClearApplied() { m_bSettingsApplied = false; }
    // Sets it, as storing the settings does.
    void SetApplied() { m_bSettingsApplied = true; }
    // Asks for a program for `slot` (0..11) as selectExternalClicked does
    // for the selected one; false when cancelled.
    bool chooseExternalEditor(int slot);
    // Keeps the program chosen for `slot` until the next apply.
    virtual void storeExternalEditorField(int slot, const QString &path);
    // Runs the test's modal run when one is set; false when none is.
    bool RunScripted();

private:
    QVariant FieldValue(const QString &key) const;
    // Changed fields by options key, until they are applied.
    QHash<QString, QVariant> m_Fields;
    bool m_bSettingsApplied = false;
    bool m_bLuminanceAuto = false;
    bool m_bLuminancePerPixel = false;
};
