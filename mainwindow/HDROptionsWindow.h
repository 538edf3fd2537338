// Placeholder for the options window until its own window exists: the main
// window creates it before its actions and reads from it what those need,
// answered from the options interface that stands behind the window.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class HDROptionsWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kExternalEditorCount = 12;

    explicit HDROptionsWindow(QObject *parent = nullptr);

    // The display name of external editor slot `slot` (0..11); empty for a
    // slot without a name or outside the range.
    QString externalEditorName(int slot) const;

    // The external editor slots' program paths. The window's fields start as
    // the stored options; selecting a slot or choosing a program changes the
    // fields, and applyClicked stores them.
    // The options key of slot `slot`'s program path; empty outside 0..11.
    static QString ExternalEditorPathKey(int slot);
    // The slot's field as it stands, unchecked.
    QString externalEditorField(int slot) const;
    // The slot's program when it is a runnable program (an absolute path of
    // an executable regular file), else empty.
    QString externalEditorPath(int slot) const;
    // The selected slot ("external/index", limited to 0..11) and its program.
    int selectedExternalEditor() const;
    QString selectedExternalEditorPath() const;
    QString selectedExternalEditorField() const;
    // Makes `slot` the selected one; other values are ignored.
    void selectExternalEditor(int slot);
    // Asks for a program for the selected slot (a file dialog of executable
    // files, titled "Programm auswählen", starting at the slot's path); a
    // chosen file goes into the slot's field. False when cancelled.
    bool selectExternalClicked();
    // Stores every field that was changed; true when they were kept, which
    // also sets the applied flag.
    bool applyClicked();

    // Runs the window modally; showing it clears the applied flag. Until
    // the window has its page a run function stands in for the person at it
    // (tests set one); without one the run logs "not built".
    void exec();
    using ModalRun = std::function<void(HDROptionsWindow &window)>;
    static void SetModalRun(ModalRun run);
    // Settings were applied since the window was last shown.
    bool isApplied() const { return m_bApplied; }
    // Resets the settings of each group whose flag is true to their
    // defaults, then applies all settings. The groups are the window's
    // pages; until it has them this logs "not built".
    void setCalculationDefaults(bool first, bool second, bool calculation, bool fourth, bool fifth);
    // How applied fields are kept: by default written into options.ini of
    // the settings folder (the file store reads them at once); tests put
    // their options store in its place. Empty brings back the file.
    using OptionsWriter = std::function<bool(const QHash<QString, QVariant> &values)>;
    static void SetOptionsWriter(OptionsWriter writer);

    // The configured folders of single images ("paths/single") and of
    // presets ("paths/presets"): empty when not set, the current working
    // folder when the text names a folder that does not exist.
    QString singlePath() const;
    QString presetsPath() const;
    // The "Datei-Prefix:" and "Datei-Suffix:" texts of exported files.
    QString fileNamePrefix() const;
    QString fileNameSuffix() const;
    // The most undo points to keep, by the "maximale Undo-Stufen" choice.
    int undoMaxAmount() const;
    // Item `index` of that choice: 1, 5, 10, 20, 50, or "beliebig" as
    // 134217727; any other index 1.
    static int UndoMaxAmountForIndex(int index);
    // "minimal freier Speicherplatz" in GB.
    double undoMinimumFreeSpace() const;
    // "Sicherheitsabfragen immer anzeigen".
    bool alwaysAskSecurityQueries() const;

    // The two luminance calculation check boxes ("luminance/auto",
    // "luminance/perpixel"), set by the dock's smart colour space. Until the
    // window has its check boxes it keeps the two states.
    void setCalculationFlags(bool automatic, bool perPixel);
    bool luminanceAuto() const { return m_bLuminanceAuto; }
    bool luminancePerPixel() const { return m_bLuminancePerPixel; }
    // Publishes the user's fixed luminance weights to the engine, as the
    // window does when they change; any thread (the batch run calls it
    // before each image).
    static void luminanceWeights();

private:
    QVariant FieldValue(const QString &key) const;
    // Changed fields by options key, until they are applied.
    QHash<QString, QVariant> m_Fields;
    bool m_bLuminanceAuto = false;
    bool m_bLuminancePerPixel = false;
    bool m_bApplied = false;
};
