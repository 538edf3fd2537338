/*
 * Serves the external editor slots, file name parts, undo limits and calculation flags from the
 * options interface, and keeps edits apart until they are applied. Selecting a slot or choosing a
 * program puts a value into m_Fields, which FieldValue prefers to the stored option. applyClicked
 * hands these values to the set writer, or to options.ini when none is set, and empties m_Fields
 * once that succeeds. The writer and the modal run function are shared by all windows of the
 * process; edits left unapplied stay in their window object, also across exec calls.
 */
#include "mainwindow/HDROptionsWindow.h"

#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/Options.h"
#include "platform/ExternalProgram.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace
{
// The options keys of the twelve editor names, in slot order; the first four
// keep the names they had when the slots were fixed products.
const char *const kEditorNameKeys[HDROptionsWindow::kExternalEditorCount] = {
    "external/editorname",   "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5",  "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9",  "external/editorname10",   "external/editorname11",   "external/editorname12"};

// The keys of the twelve program paths, in slot order, named as the names.
const char *const kEditorPathKeys[HDROptionsWindow::kExternalEditorCount] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};

const QString kIndexKey = QStringLiteral("external/index");

HDROptionsWindow::OptionsWriter &Writer()
{
    // Built on first use, so it can be set whatever the order of static initialisation; it stays
    // empty until SetOptionsWriter fills it.
    static HDROptionsWindow::OptionsWriter writer;
    return writer;
}

// QSettings writes the whole file anew through a temporary file, so a failed
// write keeps the previous options.
bool WriteOptionsFile(const QHash<QString, QVariant> &values)
{
    const QString path = platform::SettingsFilePath(QStringLiteral("options.ini"));
    // Without a settings path nothing is written, and the false result makes applyClicked keep its
    // fields.
    if (path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    // Only the changed keys are set; the other entries already in options.ini stay as they are.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // The values must be on disk before Reload reads the file, and status() reports a write error
    // only after the sync.
    settings.sync();
    // The cast yields null when another options store is in use, which has no file to read again.
    if (auto *file = dynamic_cast<COptionsFileStore *>(&IOptions::Get()))
        file->Reload();
    return settings.status() == QSettings::NoError;
}
} // namespace

void HDROptionsWindow::SetOptionsWriter(OptionsWriter writer) { Writer() = std::move(writer); }

HDROptionsWindow::HDROptionsWindow(QObject *parent) : QObject(parent) {}

QString HDROptionsWindow::externalEditorName(int slot) const
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return QString();
    // Read straight from the stored options: names never pass through m_Fields, unlike the program
    // paths.
    return IOptions::Get().String(QString::fromLatin1(kEditorNameKeys[slot]));
}

void HDROptionsWindow::setCalculationFlags(bool automatic, bool perPixel)
{
    // Kept in this object only; the flags do not enter m_Fields, so applyClicked does not store
    // them.
    m_bLuminanceAuto = automatic;
    m_bLuminancePerPixel = perPixel;
}

QString HDROptionsWindow::singlePath() const { return IOptions::Get().singlePath(); }

QString HDROptionsWindow::presetsPath() const { return IOptions::Get().path(4); }

QString HDROptionsWindow::fileNamePrefix() const { return IOptions::Get().String(QStringLiteral("external/exportprefix")); }

QString HDROptionsWindow::fileNameSuffix() const { return IOptions::Get().String(QStringLiteral("external/exportsuffix")); }

int HDROptionsWindow::undoMaxAmount() const
{
    // The option holds the position in the choice list, not the amount: a stored 3 means 20 undo
    // points.
    return UndoMaxAmountForIndex(IOptions::Get().Int(QStringLiteral("compression/undoamountindex")));
}

int HDROptionsWindow::UndoMaxAmountForIndex(int index)
{
    // "beliebig" stays a number, so that the timeline's count comparison
    // needs no special case.
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    // The bound 6 must match the length of the table; index 5 gives 134217727, while -1 and 6 both
    // give 1.
    return index >= 0 && index < 6 ? amounts[index] : 1;
}

double HDROptionsWindow::undoMinimumFreeSpace() const
{
    return IOptions::Get().Double(QStringLiteral("compression/undosafetymem"));
}

bool HDROptionsWindow::alwaysAskSecurityQueries() const
{
    return IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"));
}

// A changed field hides the stored option of the same key until applyClicked clears it.
QVariant HDROptionsWindow::FieldValue(const QString &key) const
{
    const auto field = m_Fields.constFind(key);
    return field != m_Fields.cend() ? *field : IOptions::Get().Value(key);
}

QString HDROptionsWindow::ExternalEditorPathKey(int slot)
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return QString();
    return QString::fromLatin1(kEditorPathKeys[slot]);
}

QString HDROptionsWindow::externalEditorField(int slot) const
{
    const QString key = ExternalEditorPathKey(slot);
    // An empty key means a slot outside the range, which must not reach the options lookup.
    return key.isEmpty() ? QString() : FieldValue(key).toString();
}

QString HDROptionsWindow::externalEditorPath(int slot) const
{
    const QString path = externalEditorField(slot);
    return platform::IsRunnableProgram(path) ? path : QString();
}

int HDROptionsWindow::selectedExternalEditor() const
{
    // Text that is no number converts to 0, and a stored 12 or -1 also falls back to slot 0, so
    // callers can index the slot tables with the result.
    const int slot = FieldValue(kIndexKey).toInt();
    return slot >= 0 && slot < kExternalEditorCount ? slot : 0;
}

QString HDROptionsWindow::selectedExternalEditorPath() const { return externalEditorPath(selectedExternalEditor()); }

QString HDROptionsWindow::selectedExternalEditorField() const
{
    return externalEditorField(selectedExternalEditor());
}

void HDROptionsWindow::selectExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return;
    m_Fields.insert(kIndexKey, slot);
    m_bApplied = false;
}

bool HDROptionsWindow::selectExternalClicked()
{
    const int slot = selectedExternalEditor();
    const QString current = externalEditorField(slot);
    // The parent need not be a widget; the cast then gives null and the dialog opens without a
    // parent.
    QFileDialog dialog(qobject_cast<QWidget *>(parent()), tr("Programm auswählen"),
                       current.isEmpty() ? QDir::homePath() : current);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Programs carry no common ending here: the dialog lists what may run.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The slot comes from selectedExternalEditor and is within range, so the key is never empty.
    m_Fields.insert(ExternalEditorPathKey(slot), QDir::toNativeSeparators(dialog.selectedFiles().first()));
    m_bApplied = false;
    return true;
}

bool HDROptionsWindow::applyClicked()
{
    // With no changed field nothing is written and the applied flag keeps its value.
    if (m_Fields.isEmpty())
        return true;
    const OptionsWriter &writer = Writer();
    // An empty writer selects the file. On failure the fields are kept, so a later call can try
    // again with the same values.
    if (!(writer ? writer(m_Fields) : WriteOptionsFile(m_Fields)))
        return false;
    // From here FieldValue reads the options store again, so a writer must have brought that store
    // up to date before it returns true.
    m_Fields.clear();
    m_bApplied = true;
    return true;
}

namespace
{
HDROptionsWindow::ModalRun &ModalRunFunction()
{
    static HDROptionsWindow::ModalRun run;
    return run;
}
} // namespace

void HDROptionsWindow::SetModalRun(ModalRun run) { ModalRunFunction() = std::move(run); }

void HDROptionsWindow::exec()
{
    // Cleared before the run, so that isApplied afterwards speaks of this showing alone.
    m_bApplied = false;
    if (const ModalRun &run = ModalRunFunction())
    {
        run(*this);
        return;
    }
    std::printf("HDROptionsWindow::exec(): not built\n");
    // Output to a pipe or file is buffered, so without the flush the message could appear much
    // later.
    std::fflush(stdout);
}

void HDROptionsWindow::setCalculationDefaults(bool, bool, bool, bool, bool)
{
    std::printf("HDROptionsWindow::setCalculationDefaults(): not built\n");
    std::fflush(stdout);
}
