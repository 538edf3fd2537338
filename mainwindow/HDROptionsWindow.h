// Placeholder for the options window until its own window exists: the main
// window creates it before its actions and reads from it what those need,
// answered from the options interface that stands behind the window.
#pragma once

#include <QObject>
#include <QString>

class HDROptionsWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kExternalEditorCount = 12;

    explicit HDROptionsWindow(QObject *parent = nullptr);

    // The display name of external editor slot `slot` (0..11); empty for a
    // slot without a name or outside the range.
    QString externalEditorName(int slot) const;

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

private:
    bool m_bLuminanceAuto = false;
    bool m_bLuminancePerPixel = false;
};
