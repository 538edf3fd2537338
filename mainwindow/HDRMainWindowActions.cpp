// The main window's command objects: every action comes from one table
// (member, icon, text, initial state, signal, slot), walked in order; the
// logo button, the family combo box and the editor menu are made at their
// places in that order.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/ThemeIcon.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QSettings>

#include <cstdio>

namespace
{
// Bit flags for the state field of a table row, combined with |. A row with 0 gives an action that
// is enabled and not checkable. The frame color row sets all three bits, 1 + 2 + 4 = 7, and so
// starts checkable, checked and disabled.
enum EActionState : unsigned
{
    kCheckable = 1u,
    // Needs kCheckable in the same row: a QAction that is not checkable does not report itself as
    // checked.
    kChecked = 2u,
    // Stored as the negative so that the plain case, an enabled action, needs no flag.
    // CreateActions inverts it for setEnabled.
    kDisabled = 4u,
};

// Chooses how CreateActions gets the text of an action, and with that which row fields are read.
// eTranslated and eHint hand the text field to Translate, so it must hold a string there. eEmpty
// and eEditorName do not read it, and their rows hold nullptr.
enum class EActionText
{
    eTranslated, // the translated source text
    eHint,       // the translated text wrapped as a rich-text hint
    eEmpty,      // no text (the slot fills it later)
    // This kind has a second effect: CreateActions adds the finished action to
    // sendResultImageToMenu, so the menu must exist by the time such a row is reached.
    eEditorName, // the options' display name of an external editor slot
};

// One row describes one QAction completely, as constant data. A new plain action needs a row here,
// a QAction pointer in HDRMainWindow and a slot whose signature matches the row; the loop in
// CreateActions needs no change for it.
struct SActionRow
{
    // Pointer to member, so that the static table can name a field before a window exists.
    // CreateActions uses it twice: to store the new action, and to recognise the rows after which
    // a widget or menu has to be made. The table lies outside the class, so the fields must be
    // accessible from here.
    QAction *HDRMainWindow::*member;
    // Name passed to ThemeIcon after a Latin-1 conversion, so it should stay within that character
    // set. It need not be unique: both histogram actions share one, as do the twelve editor
    // actions and their parent action.
    const char *icon;
    // The source text is also the key of the translation lookup. Changing even one character
    // detaches it from its existing translations, and the source text is then shown.
    const char *text;
    EActionText textKind;
    unsigned state;
    // Signal and slot are plain normalised signatures, such as toggled(bool), without the SIGNAL
    // and SLOT macros. They are looked up at run time, so the compiler does not notice a misspelt
    // one.
    const char *signal;
    const char *slot;
    // External editor slot (0..11) for eEditorName rows.
    int editorSlot = -1;
};

// QAction declares triggered with a defaulted bool argument, and the meta-object system also
// registers the form without arguments. That is why this signature is found and can be connected
// to slots that take no parameter.
constexpr const char *kTriggered = "triggered()";
// Must equal the context literal in each QT_TRANSLATE_NOOP of this code. The macro only marks a
// string for extraction and yields it unchanged; the lookup happens later in Translate with this
// context, and a mismatch would leave the texts untranslated.
constexpr const char *kContext = "HDRMainWindow";


// clang-format off
const SActionRow kActionRows[] = {
    // Project, image and result actions.
    {&HDRMainWindow::newProjectAct, "newProject", QT_TRANSLATE_NOOP("HDRMainWindow", "Startseite"), EActionText::eTranslated, 0, kTriggered, "newProjectFromAction()"},
    {&HDRMainWindow::openProjectAct, "openProject", QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt öffnen..."), EActionText::eTranslated, 0, kTriggered, "openProjectFromAction()"},
    {&HDRMainWindow::exampleProject1Act, "Example1", QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), EActionText::eTranslated, 0, kTriggered, "exampleProject()"},
    {&HDRMainWindow::exampleProject2Act, "Example2", QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), EActionText::eTranslated, 0, kTriggered, "exampleProject()"},
    {&HDRMainWindow::exampleProject3Act, "Example3", QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), EActionText::eTranslated, 0, kTriggered, "exampleProject()"},
    {&HDRMainWindow::saveProjectAct, "saveProject", QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt speichern"), EActionText::eTranslated, kDisabled, kTriggered, "saveProject()"},
    {&HDRMainWindow::saveProjectAsAct, "saveProjectAs", QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt speichern unter..."), EActionText::eTranslated, kDisabled, kTriggered, "saveProjectAs()"},
    {&HDRMainWindow::loadImageAct, "loadImage", QT_TRANSLATE_NOOP("HDRMainWindow", "vornel plexari Einzelbild laden..."), EActionText::eTranslated, 0, kTriggered, "loadImageFromAction()"},
    {&HDRMainWindow::exposureSeriesBrowseAct, "batchbrowser", QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten-Browser..."), EActionText::eTranslated, 0, kTriggered, "exposureSeriesBrowse()"},
    {&HDRMainWindow::loadVideoAct, "loadVideo", QT_TRANSLATE_NOOP("HDRMainWindow", "Video in Bildsequenz umwandeln..."), EActionText::eTranslated, 0, kTriggered, "loadVideoExposureLatitudeFromAction()"},
    {&HDRMainWindow::historyShowAct, "History", QT_TRANSLATE_NOOP("HDRMainWindow", "History anzeigen..."), EActionText::eTranslated, 0, kTriggered, "historyShow()"},
    {&HDRMainWindow::saveResultImageAct, "saveResultImage", QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild speichern..."), EActionText::eTranslated, kDisabled, kTriggered, "saveResultImage()"},
    {&HDRMainWindow::printResultImageAct, "ErgebnisbildDrucken", QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild drucken..."), EActionText::eTranslated, kDisabled, kTriggered, "printResultImage()"},
    {&HDRMainWindow::clipboardResultImageAct, "Clipboard", QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild in die Zwischenablage..."), EActionText::eTranslated, kDisabled, kTriggered, "clipboardResultImage()"},
    {&HDRMainWindow::sendResultImageToPlexariAct, "sendResultImageToPlexari", QT_TRANSLATE_NOOP("HDRMainWindow", "Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'plexari'-Produktfamilie."), EActionText::eHint, kDisabled, kTriggered, "sendResultImageToPlexari()"},
    {&HDRMainWindow::sendResultImageToAct, "sendResultImageTo_menu", QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild extern öffnen"), EActionText::eTranslated, kDisabled, kTriggered, "sendResultImageToAction()"},
    {&HDRMainWindow::sendResultImageToNo1Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo1Action()", 0},
    {&HDRMainWindow::sendResultImageToNo2Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo2Action()", 1},
    {&HDRMainWindow::sendResultImageToNo3Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo3Action()", 2},
    {&HDRMainWindow::sendResultImageToNo4Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo4Action()", 3},
    {&HDRMainWindow::sendResultImageToNo5Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo5Action()", 4},
    {&HDRMainWindow::sendResultImageToNo6Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo6Action()", 5},
    {&HDRMainWindow::sendResultImageToNo7Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo7Action()", 6},
    {&HDRMainWindow::sendResultImageToNo8Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo8Action()", 7},
    {&HDRMainWindow::sendResultImageToNo9Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo9Action()", 8},
    {&HDRMainWindow::sendResultImageToNo10Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo10Action()", 9},
    {&HDRMainWindow::sendResultImageToNo11Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo11Action()", 10},
    {&HDRMainWindow::sendResultImageToNo12Act, "sendResultImageTo_menu", nullptr, EActionText::eEditorName, 0, kTriggered, "sendResultImageToNo12Action()", 11},
    {&HDRMainWindow::createExposureSeriesAct, "BelichtungsreiheErzeugen", QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe erzeugen..."), EActionText::eTranslated, kDisabled, kTriggered, "createExposureSeries()"},
    {&HDRMainWindow::setUndoAct, "UndoSpeichern", QT_TRANSLATE_NOOP("HDRMainWindow", "Undopunkt setzen"), EActionText::eTranslated, kDisabled, kTriggered, "setUndo()"},
    {&HDRMainWindow::getUndoAct, "UndoLaden", QT_TRANSLATE_NOOP("HDRMainWindow", "Undopunkt holen"), EActionText::eTranslated, kDisabled, kTriggered, "getUndo()"},
    {&HDRMainWindow::timelineWindowAct, "Timeline", QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "OnTimelineWindowAct()"},
    {&HDRMainWindow::sequencePlayerAct, "SequencePlayer", QT_TRANSLATE_NOOP("HDRMainWindow", "Bildsequenz Player"), EActionText::eTranslated, kDisabled, kTriggered, "sequencePlayer()"},
    {&HDRMainWindow::panoramaViewAct, "panorama", QT_TRANSLATE_NOOP("HDRMainWindow", "Panorama Viewer"), EActionText::eTranslated, 0, kTriggered, "panoramaView()"},
    {&HDRMainWindow::compareWindowAct, "CompareWindow", QT_TRANSLATE_NOOP("HDRMainWindow", "Compare Window"), EActionText::eTranslated, kCheckable, kTriggered, "OnCompareWindowAct()"},
    {&HDRMainWindow::exitAct, "ProgramQuit", QT_TRANSLATE_NOOP("HDRMainWindow", "Beenden"), EActionText::eTranslated, 0, kTriggered, "exit()"},
    // Windows, settings and information.
    {&HDRMainWindow::rawModuleAct, "RAWadjust", QT_TRANSLATE_NOOP("HDRMainWindow", "Raw Adjust Window"), EActionText::eTranslated, kDisabled, kTriggered, "rawModule()"},
    {&HDRMainWindow::postProcessingAct, "postProcessing", QT_TRANSLATE_NOOP("HDRMainWindow", "Tonemapping/Post-Processing"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "postProcessing()"},
    {&HDRMainWindow::rawDevelopmentAct, "rawdevelopment", QT_TRANSLATE_NOOP("HDRMainWindow", "RAW-Entwicklung vornel..."), EActionText::eTranslated, 0, kTriggered, "rawDevelopmentActionClicked()"},
    {&HDRMainWindow::restoreDefaultWindowStateAct, "ResetWindowPositions", QT_TRANSLATE_NOOP("HDRMainWindow", "Fenster zurücksetzen"), EActionText::eTranslated, 0, kTriggered, "resetWindowState()"},
    {&HDRMainWindow::propertiesAct, "properties", QT_TRANSLATE_NOOP("HDRMainWindow", "Einstellungen..."), EActionText::eTranslated, 0, kTriggered, "properties()"},
    {&HDRMainWindow::resetInterfaceSettingsAct, "GlobalReset_Interface", QT_TRANSLATE_NOOP("HDRMainWindow", "Interface"), EActionText::eTranslated, 0, kTriggered, "resetInterfaceSettings()"},
    {&HDRMainWindow::resetGfxCalcSettingsAct, "GlobalReset_Calc", QT_TRANSLATE_NOOP("HDRMainWindow", "Berechnungseinstellungen"), EActionText::eTranslated, 0, kTriggered, "resetGfxCalcSettings()"},
    {&HDRMainWindow::batchProcessingAct, "batch", QT_TRANSLATE_NOOP("HDRMainWindow", "Stapelverarbeitung..."), EActionText::eTranslated, 0, kTriggered, "batchProcessing()"},
    {&HDRMainWindow::stackImagesAct, "StackImages", QT_TRANSLATE_NOOP("HDRMainWindow", "Bilder stapeln..."), EActionText::eTranslated, 0, kTriggered, "loadAndStackImages()"},
    {&HDRMainWindow::homepageAct, "Web", QT_TRANSLATE_NOOP("HDRMainWindow", "Neutral Homepage"), EActionText::eTranslated, 0, kTriggered, "homepage()"},
    {&HDRMainWindow::statisticAct, "Statistic", QT_TRANSLATE_NOOP("HDRMainWindow", "Statistik"), EActionText::eTranslated, 0, kTriggered, "statistic()"},
    {&HDRMainWindow::benchmarkAct, "Benchmark", QT_TRANSLATE_NOOP("HDRMainWindow", "Benchmark"), EActionText::eTranslated, 0, kTriggered, "benchmark()"},
    {&HDRMainWindow::updateCheckAct, "UpdateCheck", QT_TRANSLATE_NOOP("HDRMainWindow", "Updateprüfung"), EActionText::eTranslated, 0, kTriggered, "updateCheckOnMenu()"},
    {&HDRMainWindow::aboutAct, "About", QT_TRANSLATE_NOOP("HDRMainWindow", "Über dieses Programm..."), EActionText::eTranslated, 0, kTriggered, "about()"},
    {&HDRMainWindow::shortcutAct, "ShortCutWindow", QT_TRANSLATE_NOOP("HDRMainWindow", "Shortcut Window..."), EActionText::eTranslated, 0, kTriggered, "shortcut()"},
    {&HDRMainWindow::rawformatAct, "RawFormatWindow", QT_TRANSLATE_NOOP("HDRMainWindow", "Rawformat Window..."), EActionText::eTranslated, 0, kTriggered, "rawformat()"},
    {&HDRMainWindow::showInfoAct, "help", QT_TRANSLATE_NOOP("HDRMainWindow", "Informationsfenster"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "showInfoClicked()"},
    {&HDRMainWindow::showExifAct, "showExifInfo", QT_TRANSLATE_NOOP("HDRMainWindow", "Exif"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "showExifClicked()"},
    {&HDRMainWindow::showHistogramAct, "histogramm", QT_TRANSLATE_NOOP("HDRMainWindow", "Histogramm"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "showHistogramClicked()"},
    {&HDRMainWindow::showFullscreenAct, "HideInterface", QT_TRANSLATE_NOOP("HDRMainWindow", "Interface ein/ausblenden"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "showFullscreenClicked()"},
    {&HDRMainWindow::showHistogramMenuAct, "histogramm", QT_TRANSLATE_NOOP("HDRMainWindow", "Histogramm"), EActionText::eTranslated, kCheckable | kDisabled, kTriggered, "showHistogramClicked()"},
    // Style, font size, frame and add-on actions.
    {&HDRMainWindow::styleSheet1Act, "StyleSheet1", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet2Act, "StyleSheet2", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet3Act, "StyleSheet3", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet4Act, "StyleSheet4", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet5Act, "StyleSheet5", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet6Act, "StyleSheet6", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheet7Act, "StyleSheet7", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::styleSheetFreeAct, "StyleSheetFree", QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet free"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::fontSize1Act, "FontSize1", QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 1"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::fontSize2Act, "FontSize2", QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 2"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::fontSize3Act, "FontSize3", QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 3"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::fontSize4Act, "FontSize4", QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 4"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    {&HDRMainWindow::fontSize5Act, "FontSize5", QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 5"), EActionText::eTranslated, kCheckable, kTriggered, "styleSheetActClicked()"},
    // Its slot names the frame mode in the text, so a programmatic check
    // change must reach it too: toggled, not triggered.
    {&HDRMainWindow::frameColorAct, "FrameColor", nullptr, EActionText::eEmpty, kCheckable | kChecked | kDisabled, "toggled(bool)", "frameColorClicked(bool)"},
    {&HDRMainWindow::importAddonAct, "AddonImport", QT_TRANSLATE_NOOP("HDRMainWindow", "Addon importieren"), EActionText::eTranslated, 0, kTriggered, "importAddonClicked()"},
    {&HDRMainWindow::removeAddonAct, "AddonRemove", QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernen"), EActionText::eTranslated, 0, kTriggered, "removeAddonClicked()"},
    {&HDRMainWindow::infoAddonAct, "AddonInfo", QT_TRANSLATE_NOOP("HDRMainWindow", "Addon Informationen"), EActionText::eTranslated, 0, kTriggered, "infoAddonClicked()"},
};
// clang-format on

#undef VORNEL_TR

// Looks the text up at the moment of the call and returns the source text if no translation is
// found. The translators therefore have to be installed before CreateActions runs, because the
// result is stored in the action as a finished string.
QString Translate(const char *text) { return QCoreApplication::translate(kContext, text); }

// Hints are shown as rich text in a fixed frame.
QString HintText(const char *text) { return "<H4><p>" + Translate(text) + "</p></H4><p></p>"; }

// The limit is inclusive: a width of 3840 counts as large, 3839 does not. The answer picks between
// two fixed heights, 46 or 38 for the logo button and 32 or 24 for the combo box.
bool IsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Connects a signal of `sender` to a slot of `receiver`, both given by their
// normalised signatures, so the table can name them as data.
void ConnectBySignature(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    // metaObject is virtual, so this describes the real class of the object although the parameter
    // is a plain QObject. The lookups below also search the base classes.
    const QMetaObject *senderMeta = sender->metaObject();
    const QMetaObject *receiverMeta = receiver->metaObject();
    // Both lookups compare the signature text exactly and return -1 if nothing matches. A method
    // is found by indexOfSlot only if it is declared as a slot; an ordinary member function is not
    // enough.
    const int signalIndex = senderMeta->indexOfSignal(signal);
    const int slotIndex = receiverMeta->indexOfSlot(slot);
    // Index 0 is valid, hence the test for negative values. A failed lookup does not stop the
    // start of the program: the action still exists and can be shown, but triggering it does not
    // reach its slot.
    if (signalIndex < 0 || slotIndex < 0)
    {
        // Names both signatures, since the message does not tell which of the two lookups failed.
        std::fprintf(stderr, "HDRMainWindow: cannot connect %s to %s\n", signal, slot);
        return;
    }
    // The indices count from the topmost base class, which is what method() expects, so inherited
    // signals and slots need no offset. The connection is made from the two QMetaMethod objects;
    // the signal must supply at least the arguments the slot takes.
    QObject::connect(sender, senderMeta->method(signalIndex), receiver, receiverMeta->method(slotIndex));
}
} // namespace

// Builds the logo button, then one action for each table row, then styles the editor menu. The
// options window and the list of plexari names must be ready beforehand, since both are read on
// the way. A second call would create a second set of objects and overwrite the member pointers to
// the first.
void HDRMainWindow::CreateActions()
{
    // The window is passed as parent and so deletes the button together with itself.
    logoButton = new GUI::CPushButton(ThemeIcon(QStringLiteral("NeutralLogo")), QString(), this);
    logoButton->setCheckable(false);
    logoButton->setEnabled(true);
    logoButton->setFixedSize(68, IsLargeScreen() ? 46 : 38);
    // The button is not part of the table, so it is connected through member pointers, which the
    // compiler checks.
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::dravikLogo);

    // The order of the rows matters: the row of sendResultImageToAct creates the menu into which
    // the editor rows after it insert themselves. Moving an editor row ahead of it would use the
    // menu pointer before it is set.
    for (const SActionRow &row : kActionRows)
    {
        // Starts empty for each row, which is already the result eEmpty needs.
        QString text;
        // There is no default branch, so a compiler can warn when a new text kind is added but not
        // handled here.
        switch (row.textKind)
        {
        case EActionText::eTranslated:
            text = Translate(row.text);
            break;
        case EActionText::eHint:
            text = HintText(row.text);
            break;
        case EActionText::eEmpty:
            break;
        case EActionText::eEditorName:
            // The slot index counts from 0 while the member names count from 1:
            // sendResultImageToNo5Act carries slot 4. The name is read once here, so a later
            // change in the options does not reach the action through this code.
            text = m_pOptionsWindow->externalEditorName(row.editorSlot);
            break;
        }
        // The window is the parent and owns the action. Adding it to a menu further down does not
        // change that.
        auto *action = new QAction(ThemeIcon(QString::fromLatin1(row.icon)), text, this);
        // Stored before the helpers below are called, because CreateSendToMenu reaches its action
        // through the member and not through a parameter.
        this->*row.member = action;
        // Has to come before setChecked, which has no visible effect on an action that is not yet
        // checkable.
        action->setCheckable((row.state & kCheckable) != 0);
        // For the frame color row this changes the state from unchecked to checked and emits
        // toggled. Nothing is connected at that point, so its slot is not run by the setup.
        action->setChecked((row.state & kChecked) != 0);
        action->setEnabled((row.state & kDisabled) == 0);
        action->setVisible(true);
        // Connected after the initial state is set, so that only later changes reach the slot.
        // Moving this line up would call frameColorClicked while the actions are still being
        // built, with the members of later rows not yet set.
        ConnectBySignature(action, row.signal, this, row.slot);

        // Comparing the member pointers identifies two special rows without an extra flag in the
        // table. The combo box and the menu are thus made directly after the action they belong
        // to, and the editor actions join the menu in table order, No1 to No12.
        if (row.member == &HDRMainWindow::sendResultImageToPlexariAct)
            CreatePlexariComboBox();
        else if (row.member == &HDRMainWindow::sendResultImageToAct)
            CreateSendToMenu();
        else if (row.textKind == EActionText::eEditorName)
            sendResultImageToMenu->addAction(action);
    }
    // Placed after the loop, when the twelve editor entries are in the menu.
    RestyleSendToMenu();
}

// Called from the loop in CreateActions. The steps depend on each other: the entries come first,
// because both the width and the restored selection are worked out from them, and the change
// signal is connected last.
void HDRMainWindow::CreatePlexariComboBox()
{
    // Made without a parent, so the window does not own it until it is placed into another widget.
    plexariComboBox = new GUI::CComboBox(nullptr);
    for (const QString &name : m_slPlexariNames)
        plexariComboBox->addItem(QIcon(), name);
    plexariComboBox->setToolTip(
        HintText(QT_TRANSLATE_NOOP("HDRMainWindow",
                                   "Wählen Sie eine Anwendung der 'plexari'-Produktfamilie für die Übertragung.")));
    // Resizes the box to its size hint, which depends on the entries present now. The next line
    // reads that width and freezes it, so without this call the default size of a fresh widget
    // would be frozen instead. Entries added later do not widen the box.
    plexariComboBox->adjustSize();
    plexariComboBox->setFixedWidth(plexariComboBox->width());
    plexariComboBox->setFixedHeight(IsLargeScreen() ? 32 : 24);
    // Limits the height of the opened list; with more than 30 entries the rest is reached by
    // scrolling.
    plexariComboBox->setMaxVisibleItems(30);
    // Needs the filled list, since it searches the entries for the saved name. If it finds none,
    // the first entry stays current, because Qt selects index 0 when an item is added to an empty
    // combo box.
    RestoreSelectedExternal();
    // Connected only now: the choice restored at start is not written back.
    connect(plexariComboBox, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedPlexariComboBoxChanged);
}

// Called from the loop right after sendResultImageToAct has been stored and before the first
// editor row. It leaves the menu empty; the loop fills it row by row.
void HDRMainWindow::CreateSendToMenu()
{
    // A menu without parent: it inherits no sheet, so RestyleSendToMenu
    // gives it the menu rules once its entries exist.
    sendResultImageToMenu = new QMenu();
    // The action now opens the menu as its submenu. Entries added afterwards appear there too,
    // since the action refers to the menu object and not to a copy of its contents.
    sendResultImageToAct->setMenu(sendResultImageToMenu);
}

// Selects the entry whose text equals the saved name. The name is compared rather than an index,
// so the choice survives a changed order of the entries. With no combo box, no path, no saved key
// or no matching entry it returns without a message and leaves the current selection as it is.
void HDRMainWindow::RestoreSelectedExternal()
{
    if (!plexariComboBox)
        return;
    const QString path = platform::SettingsFilePath(QStringLiteral("selectedexternal.ini"));
    // Without a path there is nothing to read; the selection made by filling the box remains.
    if (path.isEmpty())
        return;
    // Path and format are given explicitly, so QSettings reads this one file and not the
    // platform's native store. The object is const and used for reading only.
    const QSettings settings(path, platform::PlainIniEditFormat());
    // Tells a missing key from a saved empty name. Without this check a missing key would read as
    // an empty string and could select an entry with an empty text.
    if (!settings.contains(QStringLiteral("Selected")))
        return;
    // The comparison below is exact and case-sensitive, so a renamed entry is no longer found.
    // With the entries X, Y, X and the saved name X, the loop selects index 0 first and then index
    // 2, where it stays.
    const QString selected = settings.value(QStringLiteral("Selected")).toString();
    // With several equal entries the last one ends current.
    for (int i = 0; i < plexariComboBox->count(); ++i)
        if (plexariComboBox->itemText(i) == selected)
            plexariComboBox->setCurrentIndex(i);
}
