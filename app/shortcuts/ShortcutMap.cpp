/*
 * Turns the text entries of a shortcut file into key sequences and remembers the ones it resolved.
 * SetGroup comes first, since without a group nothing is resolved or recorded. ResolveKeySequence
 * then reads "group/action", picks one of three notations by the value's prefix and passes the
 * result to RecordSequence; CreateShortcut builds on it. The catalogue is filled only by
 * recording, so SequenceCount and KeySequence know nothing of file entries that were not yet asked
 * for.
 */
#include "app/shortcuts/ShortcutMap.h"

#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

namespace
{
// The standard keys a shortcut file may name: Qt's values 1 to 65. Later
// additions to Qt's list are not accepted, so a file means the same on
// every Qt version.
constexpr int kLastStandardKey = 65;

// Returns 0 for a name that Qt does not know or that lies outside the accepted range; the caller
// takes 0 as "no sequence". The match is case-sensitive.
int StandardKeyByName(const QString &name)
{
    bool found = false;
    const int value = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(name.toLatin1().constData(), &found);
    if (!found || value < 1 || value > kLastStandardKey)
        return 0;
    return value;
}

struct SNamedKey
{
    const char *name;
    Qt::Key key;
};

// The keys a file may name after "Qt::"; Key_Enter is the keypad's.
const SNamedKey kNamedKeys[] = {
    {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down}, {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

int KeyByName(const QString &name)
{
    for (const SNamedKey &named : kNamedKeys)
        if (name == QLatin1String(named.name))
            return named.key;
    return 0;
}

// Qt keeps modifiers in bits that key codes leave free, so the result can be joined to a key with
// OR: Key_Left 0x01000012 with Shift 0x02000000 gives 0x03000012.
int ModifierBits(int modifier)
{
    switch (modifier)
    {
    case ShortcutMap::eShift:
        return int(Qt::SHIFT);
    case ShortcutMap::eCtrl:
        return int(Qt::CTRL);
    default:
        return 0;
    }
}

// A static inside the function is built on first use, so the folder can be set or read even while
// other globals are still being initialised.
QString &ShortcutProgramFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ShortcutFilePath()
{
    const QString folder =
        ShortcutProgramFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ShortcutProgramFolder();
    return folder + QLatin1String("/settings/") + QLatin1String("shortcuts.ini");
}

void SetShortcutProgramFolder(const QString &folder) { ShortcutProgramFolder() = folder; }

ShortcutMap::ShortcutMap(const QString &filePath)
{
    // QSettings would wait forever on a FIFO: anything but a regular file
    // gives no keys, as a missing file does.
    if (platform::IsRegularFile(filePath))
        m_pSettings = std::make_unique<QSettings>(filePath, platform::PlainIniEditFormat());
}

// Defined here, where QSettings is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
ShortcutMap::~ShortcutMap()
{
    Clear();
}

void ShortcutMap::SetGroup(const QString &group)
{
    m_strGroup = group;
}

// The early returns leave the catalogue untouched. With eCtrl, "Qt::Key_Left" becomes Ctrl+Left
// and the plain text "K, C" becomes "Ctrl+K, C", while "QKeySequence::Copy" stays as the platform
// defines it.
QKeySequence ShortcutMap::ResolveKeySequence(const QString &action, int modifier)
{
    QKeySequence sequence;
    if (m_strGroup.isEmpty() || !m_pSettings)
        return sequence;
    // QSettings takes the part before the slash as the section and the rest as the key.
    const QString key = QStringLiteral("%1/%2").arg(m_strGroup, action);
    if (!m_pSettings->contains(key))
        return sequence;
    const QString value = m_pSettings->value(key).toString();
    if (value.isEmpty())
        return sequence;

    static const QLatin1String kStandardPrefix("QKeySequence::");
    static const QLatin1String kKeyPrefix("Qt::");
    if (value.startsWith(kStandardPrefix))
    {
        // The platform's own sequence; the modifier has no meaning here.
        const int standard = StandardKeyByName(value.mid(kStandardPrefix.size()));
        if (standard != 0)
            sequence = QKeySequence(QKeySequence::StandardKey(standard));
    }
    else if (value.startsWith(kKeyPrefix))
    {
        // An unknown name gives key 0: with a modifier, the modifier alone.
        const int code = KeyByName(value.mid(kKeyPrefix.size())) | ModifierBits(modifier);
        if (code != 0)
            sequence = QKeySequence(code);
    }
    else
    {
        // The modifier goes in front of the text, so it lands on the first
        // chord only ("Left" becomes "Shift+Left").
        QString text = value;
        if (const int bits = ModifierBits(modifier))
            text = QStringLiteral("%1%2").arg(QKeySequence(bits).toString(QKeySequence::PortableText), value);
        sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    }
    RecordSequence(action, sequence);
    return sequence;
}

// Makes a new object on each call. Two enabled shortcuts with one sequence in the same window are
// ambiguous to Qt, and activated is then not emitted.
QShortcut *ShortcutMap::CreateShortcut(QWidget *parent, const QString &action, int modifier)
{
    const QKeySequence sequence = ResolveKeySequence(action, modifier);
    if (sequence.isEmpty())
        return nullptr;
    auto *shortcut = new QShortcut(sequence, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

int ShortcutMap::SequenceCount(const QString &group, const QString &action) const
{
    const ShortcutAction *found = FindAction(FindGroup(group), action);
    return found ? int(found->sequences.size()) : 0;
}

QKeySequence ShortcutMap::KeySequence(const QString &group, const QString &action, int index) const
{
    const ShortcutAction *found = FindAction(FindGroup(group), action);
    if (!found || index < 0 || index >= found->sequences.size())
        return QKeySequence();
    return found->sequences[index];
}

// The map keeps ownership. Groups are held by pointer, so the result stays valid while more groups
// are added, but not after Clear.
ShortcutGroup *ShortcutMap::FindGroup(const QString &group) const
{
    for (const auto &candidate : m_Groups)
        if (candidate->name == group)
            return candidate.get();
    return nullptr;
}

ShortcutAction *ShortcutMap::FindAction(const ShortcutGroup *group, const QString &action)
{
    if (!group)
        return nullptr;
    for (const auto &candidate : group->actions)
        if (candidate->name == action)
            return candidate.get();
    return nullptr;
}

// Creates the group and the action on their first recording. An action resolved plainly and then
// with eShift can hold two sequences; resolving it again the same way adds none.
void ShortcutMap::RecordSequence(const QString &action, const QKeySequence &sequence)
{
    if (m_strGroup.isEmpty() || action.isEmpty() || sequence.isEmpty())
        return;
    ShortcutGroup *group = FindGroup(m_strGroup);
    if (!group)
    {
        m_Groups.push_back(std::make_unique<ShortcutGroup>());
        group = m_Groups.back().get();
        group->name = m_strGroup;
    }
    ShortcutAction *found = FindAction(group, action);
    if (!found)
    {
        group->actions.push_back(std::make_unique<ShortcutAction>());
        found = group->actions.back().get();
        found->name = action;
    }
    if (!found->sequences.contains(sequence))
        found->sequences.append(sequence);
}

// Empties the catalogue only; the current group and the opened file stay in use.
void ShortcutMap::Clear()
{
    m_Groups.clear();
}

IShortcutClient::~IShortcutClient() = default;
