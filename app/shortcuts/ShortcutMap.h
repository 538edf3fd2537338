// The program's keyboard shortcuts come from one read-only table,
// `settings/shortcuts.ini` beside the program: one section per window
// (group), one key per action. A window names its group, then asks for the
// key sequence of an action or has the map make a QShortcut on one of its
// widgets. Every sequence handed out is recorded in a catalogue by group and
// action, which the shortcut overview reads. GUI thread only.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QSettings;
class QShortcut;
class QWidget;

struct ShortcutAction
{
    QString name;
    // In the order of recording; no two are equal.
    QList<QKeySequence> sequences;
};

struct ShortcutGroup
{
    QString name;
    std::vector<std::unique_ptr<ShortcutAction>> actions;
};

// "settings/shortcuts.ini" in the program's folder. Program data lies
// beside the program: the working folder is wherever the program was
// started from, and a file there is nobody's program data.
QString ShortcutFilePath();
// The folder ShortcutFilePath looks in; empty brings back the program's
// own folder. Tests give a folder of their own.
void SetShortcutProgramFolder(const QString &folder);

class ShortcutMap
{
public:
    // Modifier argument of ResolveKeySequence and CreateShortcut; any other
    // value acts as eNone.
    enum EModifier
    {
        eNone = 0,
        eShift = 1,
        eCtrl = 2
    };

    explicit ShortcutMap(const QString &filePath);
    ~ShortcutMap();
    ShortcutMap(const ShortcutMap &) = delete;
    ShortcutMap &operator=(const ShortcutMap &) = delete;

    void SetGroup(const QString &group);
    // The current group's sequence for `action`, empty when the file has
    // none; a non-empty one is recorded.
    QKeySequence ResolveKeySequence(const QString &action, int modifier = eNone);
    // A window shortcut on `parent` for the resolved sequence, owned by
    // `parent`; null when the sequence is empty.
    QShortcut *CreateShortcut(QWidget *parent, const QString &action, int modifier = eNone);

    int SequenceCount(const QString &group, const QString &action) const;
    // The recorded sequence at `index`, empty outside 0..count-1.
    QKeySequence KeySequence(const QString &group, const QString &action, int index) const;
    ShortcutGroup *FindGroup(const QString &group) const;
    static ShortcutAction *FindAction(const ShortcutGroup *group, const QString &action);
    void RecordSequence(const QString &action, const QKeySequence &sequence);
    void Clear();

private:
    std::unique_ptr<QSettings> m_pSettings;
    QString m_strGroup;
    std::vector<std::unique_ptr<ShortcutGroup>> m_Groups;
};

// A window that registers its own shortcuts when the main window loads them:
// the tool windows, each from its own group, and the overview, which is
// served last and lists everything recorded before it.
class IShortcutClient
{
public:
    virtual ~IShortcutClient();
    virtual void SetUpShortcuts(ShortcutMap *map) = 0;
};
