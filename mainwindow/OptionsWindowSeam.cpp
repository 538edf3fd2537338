/*
 * Answers questions about the options from two layers: edits held in memory until they are
 * applied, and beneath them the options store. Selecting an editor slot or choosing a program
 * changes the in-memory fields and clears the applied flag; applying hands the fields to the
 * installed writer, or to options.ini, and drops them once they are kept. Editor paths and the
 * selected slot are looked up in the edits first, other options directly in the store. The writer,
 * the scripted modal run and the window maker are process-wide, so setting one affects windows
 * that already exist, except for the maker, which matters when a window is made.
 */
#include "mainwindow/OptionsWindowSeam.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/Options.h"
#include "model/imagefiles/ConvertToRGB48.h"
#include "platform/ExternalProgram.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QWidget>

#include <cstdio>

namespace
{
// The options keys of the twelve editor names, in slot order; the first four
// keep the names they had when the slots were fixed products.
const char *const kEditorNameKeys[IOptionsWindow::kExternalEditorCount] = {
    "external/editorname",   "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5",  "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9",  "external/editorname10",   "external/editorname11",   "external/editorname12"};

// The keys of the twelve program paths, in slot order, named as the names.
const char *const kEditorPathKeys[IOptionsWindow::kExternalEditorCount] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};

const QString kIndexKey = QStringLiteral("external/index");

IOptionsWindow::OptionsWriter &Writer()
{
    // A function-local static is built on first use, so a writer can be installed even while other
    // static objects are still being initialised.
    static IOptionsWindow::OptionsWriter writer;
    return writer;
}

IOptionsWindow::ModalRun &ModalRunFunction()
{
    static IOptionsWindow::ModalRun run;
    return run;
}

OptionsWindowMaker g_maker = nullptr;

// QSettings writes the whole file anew through a temporary file, so a failed
// write keeps the previous options.
bool WriteOptionsFile(const QHash<QString, QVariant> &values)
{
    const QString path = platform::SettingsFilePath(QStringLiteral("options.ini"));
    // Without a settings path nothing is written, and the false makes applyClicked keep its edits.
    if (path.isEmpty())
        return false;
    QSettings settings(path, platform::PlainIniEditFormat());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // setValue only changes QSettings' memory; sync writes the file, so it has to come before both
    // the reload and the status check.
    settings.sync();
    // The store would otherwise go on answering with the old values once applyClicked has cleared
    // the edits. A store of another type fails the cast and is left alone.
    if (auto *file = dynamic_cast<COptionsFileStore *>(&IOptions::Get()))
        file->Reload();
    return settings.status() == QSettings::NoError;
}

// Taking the table by reference keeps its length in the type, so a table without exactly twelve
// entries does not compile. Slot 11 gives the last key; -1 and 12 give an empty string.
QString KeyOf(const char *const (&keys)[IOptionsWindow::kExternalEditorCount], int slot)
{
    if (slot < 0 || slot >= IOptionsWindow::kExternalEditorCount)
        return QString();
    return QString::fromLatin1(keys[slot]);
}

// A dialog is centred on its parent's window; the options window asked
// while it is closed (an export that needs a program) has no place on the
// screen, and the dialog would land in the screen's corner. The nearest
// shown window above it stands in, else the active one.
QWidget *VisibleDialogParent(QWidget *parent)
{
    // A closed options window is its own window() and not visible, so the walk goes on to its
    // parent, whose window is taken if shown. A null parent skips the loop.
    for (QWidget *widget = parent; widget; widget = widget->parentWidget())
        if (widget->window()->isVisible())
            return widget->window();
    QWidget *active = QApplication::activeWindow();
    return active ? active : parent;
}

void LogNoOptionsWindow(const char *operation)
{
    std::printf("HDROptionsWindow::%s(): no options window\n", operation);
    // Redirected output is usually buffered in blocks; the flush puts the line out at once.
    std::fflush(stdout);
}

// What the main window makes when the program registered no options window:
// the shared answers, and a run that only a test's run function fills.
class CStandInOptionsWindow : public QObject, public COptionsWindowFields
{
public:
    explicit CStandInOptionsWindow(QWidget *parent) : QObject(parent) {}

    QObject *asObject() override { return this; }
    void runModal() override
    {
        // Cleared before the run, so that isApplied() afterwards tells whether this run applied
        // something.
        ClearApplied();
        if (!RunScripted())
            LogNoOptionsWindow("exec");
    }

protected:
    QWidget *dialogParent() override { return qobject_cast<QWidget *>(parent()); }
};
} // namespace

IOptionsWindow::~IOptionsWindow() = default;

QString IOptionsWindow::ExternalEditorPathKey(int slot) { return KeyOf(kEditorPathKeys, slot); }

QString IOptionsWindow::ExternalEditorNameKey(int slot) { return KeyOf(kEditorNameKeys, slot); }

void IOptionsWindow::SetModalRun(ModalRun run) { ModalRunFunction() = std::move(run); }

void IOptionsWindow::SetOptionsWriter(OptionsWriter writer) { Writer() = std::move(writer); }

int IOptionsWindow::UndoMaxAmountForIndex(int index)
{
    // "beliebig" stays a number, so that the timeline's count comparison
    // needs no special case.
    static const int amounts[] = {1, 5, 10, 20, 50, 134217727};
    return index >= 0 && index < 6 ? amounts[index] : 1;
}

void IOptionsWindow::luminanceWeights() { PublishOptionsLuminanceWeights(); }

void SetOptionsWindowMaker(OptionsWindowMaker maker) { g_maker = maker; }

IOptionsWindow *MakeOptionsWindow(QWidget *mainWindow)
{
    if (g_maker)
        return g_maker(mainWindow);
    return new CStandInOptionsWindow(mainWindow);
}

QString COptionsWindowFields::externalEditorName(int slot) const
{
    const QString key = ExternalEditorNameKey(slot);
    return key.isEmpty() ? QString() : IOptions::Get().String(key);
}

void COptionsWindowFields::setCalculationFlags(bool automatic, bool perPixel)
{
    // These flags live in the object alone and never enter m_Fields, so applyClicked does not
    // store them.
    m_bLuminanceAuto = automatic;
    m_bLuminancePerPixel = perPixel;
}

QString COptionsWindowFields::path(int index) const { return IOptions::Get().path(index); }

void COptionsWindowFields::setLuminanceWeights(float red, float green, float blue)
{
    MP_UI_SetLuminanceWeights(red, green, blue);
}

QString COptionsWindowFields::fileNamePrefix() const
{
    return IOptions::Get().String(QStringLiteral("external/exportprefix"));
}

QString COptionsWindowFields::fileNameSuffix() const
{
    return IOptions::Get().String(QStringLiteral("external/exportsuffix"));
}

int COptionsWindowFields::undoMaxAmount() const
{
    return UndoMaxAmountForIndex(IOptions::Get().Int(QStringLiteral("compression/undoamountindex")));
}

double COptionsWindowFields::undoMinimumFreeSpace() const
{
    return IOptions::Get().Double(QStringLiteral("compression/undosafetymem"));
}

bool COptionsWindowFields::alwaysAskSecurityQueries() const
{
    return IOptions::Get().Bool(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"));
}

QVariant COptionsWindowFields::FieldValue(const QString &key) const
{
    // The presence of the key decides, not its value: a field changed to an empty text still hides
    // the stored one.
    const auto field = m_Fields.constFind(key);
    return field != m_Fields.cend() ? *field : IOptions::Get().Value(key);
}

QString COptionsWindowFields::externalEditorField(int slot) const
{
    const QString key = ExternalEditorPathKey(slot);
    return key.isEmpty() ? QString() : FieldValue(key).toString();
}

QString COptionsWindowFields::externalEditorPath(int slot) const
{
    const QString path = externalEditorField(slot);
    return platform::IsRunnableProgram(path) ? path : QString();
}

int COptionsWindowFields::selectedExternalEditor() const
{
    const int slot = FieldValue(kIndexKey).toInt();
    // An index outside the range falls back to the first slot rather than the nearest: a stored 15
    // gives 0, not 11. Text that is no number also gives 0, through toInt.
    return slot >= 0 && slot < kExternalEditorCount ? slot : 0;
}

QString COptionsWindowFields::selectedExternalEditorPath() const
{
    return externalEditorPath(selectedExternalEditor());
}

QString COptionsWindowFields::selectedExternalEditorField() const
{
    return externalEditorField(selectedExternalEditor());
}

void COptionsWindowFields::selectExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return;
    m_Fields.insert(kIndexKey, slot);
    m_bSettingsApplied = false;
}

bool COptionsWindowFields::selectExternalClicked() { return chooseExternalEditor(selectedExternalEditor()); }

bool COptionsWindowFields::chooseExternalEditor(int slot)
{
    if (slot < 0 || slot >= kExternalEditorCount)
        return false;
    // The unchecked field is used, so the dialog starts at the entered path even when that program
    // cannot be run.
    const QString current = externalEditorField(slot);
    QFileDialog dialog(VisibleDialogParent(dialogParent()),
                       QCoreApplication::translate("HDROptionsWindow", "Programm auswählen"),
                       current.isEmpty() ? QDir::homePath() : current);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Programs carry no common ending here: the dialog lists what may run.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    storeExternalEditorField(slot, QDir::toNativeSeparators(dialog.selectedFiles().first()));
    // Cleared here rather than in storeExternalEditorField, so an override of that method need not
    // do it.
    m_bSettingsApplied = false;
    return true;
}

void COptionsWindowFields::storeExternalEditorField(int slot, const QString &path)
{
    // The slot must already be checked: one outside 0..11 would file the path under an empty key.
    m_Fields.insert(ExternalEditorPathKey(slot), path);
}

bool COptionsWindowFields::applyClicked()
{
    if (m_Fields.isEmpty())
        return true;
    const OptionsWriter &writer = Writer();
    // A custom writer must make the values visible through IOptions::Get() itself, because reads
    // fall back to that store once the edits are cleared.
    if (!(writer ? writer(m_Fields) : WriteOptionsFile(m_Fields)))
        return false;
    // Reached only after a successful write; on failure the edits stay and a later call can try
    // again.
    m_Fields.clear();
    m_bSettingsApplied = true;
    return true;
}

void COptionsWindowFields::setCalculationDefaults(bool, bool, bool, bool, bool)
{
    // Changes no field and leaves the applied flag as it was.
    LogNoOptionsWindow("setCalculationDefaults");
}

bool COptionsWindowFields::RunScripted()
{
    const ModalRun &run = ModalRunFunction();
    if (!run)
        return false;
    run(*this);
    return true;
}
