// The "Automatiken" page: the switches of what the program does by itself
// (the post-processing's start, security queries and information boxes,
// automatic undo points, image preparation on import, questions when
// saving, the image browser and batch start, video). Each control is stored
// under "automatics/" and its member's name; the parts of the program that
// a switch governs read it when they reach that decision.
#include "options/HDROptionsWindow.h"

#include "gui/toolkit/ComboBox.h"
#include "options/OptionsLayout.h"
#include "options/OptionsPageParts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace optionswindow;

namespace
{
// Decides where createAutomaticsPage puts a group's check boxes. OneRow makes a single row before
// the boxes are built, RowEach makes a new row for each box, and Column adds them to the group's
// vertical layout directly.
enum class EAutoLayout
{
    OneRow,    // the controls side by side
    RowEach,   // each box in a row of its own
    Column     // the boxes straight in the group's column
};

// Describes one group box. A group has no id of its own: its position in kGroups is the number
// that SAutoCheckBox::group refers to.
struct SAutoGroup
{
    // Marked source text, translated with tr() when the page is built, so the table can be a
    // constant set up before a translator is installed.
    const char *title;
    EAutoLayout layout;
    // False leaves the column at the spacing the style gives it.
    bool spacing12;
    // Kept as a setting, never shown.
    bool hidden;
};

// The groups in page order; the first holds the first-image choice, the
// others check boxes.
enum
{
    // The values are indexes into kGroups, so a group added here needs its row at the same
    // position there. createAutomaticsPage also tests for eFirstImage and eUndo by name.
    eFirstImage,
    ePostProcessing,
    eSecurity,
    eUndo,
    ePreparation,
    eSaving,
    eBatch,
    eVideo,
    // Must stay last: it sizes kGroups and ends the page loop. With an enumerator but no row for
    // it, the table would still compile and end in a zeroed entry with a null title.
    eGroupCount
};
// Rows stand in the order of the enumerators above. The two hidden groups are built like the
// others, so their controls exist and keep their options keys.
const SAutoGroup kGroups[eGroupCount] = {
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Primäre Anzeige"), EAutoLayout::OneRow, false, true},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Post-Processing Automatik Groupbox"), EAutoLayout::RowEach, true, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Sicherheitsabfragen"), EAutoLayout::Column, true, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "automatische Undo-Punkte"), EAutoLayout::Column, true, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildvorbereitung"), EAutoLayout::OneRow, false, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildspeicherung"), EAutoLayout::Column, true, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bilddatenbrowser / Stapelverarbeitung"), EAutoLayout::Column, true, false},
    {QT_TRANSLATE_NOOP("HDROptionsWindow", "Video Einstellungen"), EAutoLayout::Column, true, true},
};

// Describes one check box. The member pointer lets a single loop create every box and still store
// each one in its own field of the window.
struct SAutoCheckBox
{
    // One of the enumerators above. A box with a number outside them would match no pass of the
    // page loop, and its member would not be set there.
    int group;
    QCheckBox *HDROptionsWindow::*member;
    // The member's name, which makes the options key.
    const char *name;
    // Handed to NewCheckBox as marked source text; unlike the group titles it does not go through
    // tr() on this page.
    const char *text;
    const char *toolTip;
};
// Names the member once, so that its key cannot drift from it.
#define AUTO_BOX(group, member, text, toolTip)                                                                   \
    {                                                                                                            \
        group, &HDROptionsWindow::member, #member, QT_TRANSLATE_NOOP("HDROptionsWindow", text),                 \
            QT_TRANSLATE_NOOP("HDROptionsWindow", toolTip)                                                       \
    }
// Within a group the boxes appear in table order; rows of different groups could be mixed, since
// the page loop filters by group. The key follows the member's exact spelling, so renaming a
// member also renames its key, and a value stored under the old key no longer belongs to it.
const SAutoCheckBox kCheckBoxes[] = {
    AUTO_BOX(ePostProcessing, m_pResetPPOptimizerCheckBox, "Optimierungs-Assistent aktivieren bei Programmstart",
             "tooltip Optimierungs-Assistent aktivieren bei Programmstart"),
    AUTO_BOX(ePostProcessing, m_pResetGrainEngineCheckBox, "Körnungs-Engine auf Standardwerte zurücksetzen",
             "tooltip Körnungs-Engine zurücksetzen"),
    AUTO_BOX(ePostProcessing, m_pResetVirtualDetailCheckBox, "VirtualDetail auf Standardwerte zurücksetzen",
             "tooltip VirtualDetail zurücksetzen"),
    AUTO_BOX(eSecurity, m_pAutoSafeBoxCheckBox, "Sicherheitsabfragen immer anzeigen",
             "Tooltip Sicherheitsabfragen CheckBox"),
    AUTO_BOX(eSecurity, m_pAutoInfoBoxCheckBox, "Informationsdialoge immer anzeigen",
             "Tooltip Informationsdialoge CheckBox"),
    AUTO_BOX(eUndo, m_pAutoUndoRAWCheckBox, "automatischen Undo-Punkt vor der RAW-Entwicklung",
             "Tooltip AutoUndoRAW CheckBox"),
    AUTO_BOX(eUndo, m_pAutoUndoHDRpaintCheckBox, "automatischen Undo-Punkt vor dem HDR-Painter",
             "Tooltip AutoUndoHDRpaint CheckBox"),
    AUTO_BOX(eUndo, m_pAutoUndoStencilCheckBox, "automatischen Undo-Punkt vor der Sensorfehlerkorrektur",
             "Tooltip AutoUndoStencil CheckBox"),
    AUTO_BOX(eUndo, m_pAutoUndoSelectivePaintCheckBox, "automatischen Undo-Punkt vor dem selektiven Zeichnen",
             "Tooltip AutoUndoSelectivePaint CheckBox"),
    AUTO_BOX(eUndo, m_pAutoUndoColorModuleCheckBox, "automatischen Undo-Punkt vor dem Farbmodul",
             "Tooltip AutoUndoColorModule CheckBox"),
    AUTO_BOX(ePreparation, m_pAutoRawDevOnImportCheckBox, "Bildvorbereitung bei Import anzeigen",
             "Tooltip BildvorbereitungImport CheckBox"),
    AUTO_BOX(eSaving, m_pAutoSaveImagePreviewModeCheckBox, "Beim Speichern PreviewMode Frage stellen",
             "Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"),
    AUTO_BOX(eSaving, m_pAutoSaveImageCropWindowCheckBox, "Beim Speichern CropWindow anzeigen",
             "Tooltip AutoSaveImageCropWindowCheckBox CheckBox"),
    AUTO_BOX(eBatch, m_pBatchAutoLoadCheckBox,
             "den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten",
             "Tooltip BatchAutoLoad CheckBox"),
    AUTO_BOX(eBatch, m_pBatchRecsursiveCheckBox,
             "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren",
             "Tooltip BatchRecursive CheckBox"),
    AUTO_BOX(eBatch, m_pBatchAutoAddExtensionCheckBox, "automatisch die Datenextension hinzufügen",
             "Tooltip AutoAddExtension CheckBox"),
    AUTO_BOX(eVideo, m_pVideoSettingsResetCheckBox, "Video-Einstellungen mit neuem Video zurücksetzen",
             "Tooltip VideoSettingsReset CheckBox"),
    AUTO_BOX(eVideo, m_pVideoTimelineReducedCheckBox, "Video Timline reduced", "Tooltip TimelineReduced CheckBox"),
};
#undef AUTO_BOX

// The items are added without data, so only the position tells them apart whatever the language: 0
// for the first, 1 for the second. Reordering them changes what an index means.
const char *const kFirstImageItems[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDR-Bild"),
                                        QT_TRANSLATE_NOOP("HDROptionsWindow", "Tonemapping/Post-Processing")};

// Member names are plain ASCII, so the Latin-1 conversion is exact: "m_pAutoUndoRAWCheckBox" gives
// "automatics/m_pAutoUndoRAWCheckBox".
QString AutomaticsKey(const char *memberName)
{
    return QStringLiteral("automatics/") + QString::fromLatin1(memberName);
}
} // namespace

// Builds the page from the two tables: the outer loop makes a group box per kGroups row, the inner
// one picks that group's boxes from kCheckBoxes. The control members are assigned on the way, so
// code that uses them has to run after this.
void HDROptionsWindow::createAutomaticsPage()
{
    // 1.
    m_pAutomaticsPage = NewPage("properties_automatics");
    // 2., 3.
    for (int g = 0; g < eGroupCount; ++g)
    {
        const SAutoGroup &entry = kGroups[g];
        QGroupBox *group = NewGroup(m_pAutomaticsPage, tr(entry.title));
        group->setFixedWidth(BySize(689, 877));
        auto *column = new QVBoxLayout(group);
        column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Added while the column is still empty, so the gap ends up above the group's first
        // control.
        if (IsLargeScreen())
            column->addSpacing(12);
        if (entry.spacing12)
            column->setSpacing(12);
        // Doubles as the layout marker further down: a null row means RowEach or Column.
        QHBoxLayout *oneRow = entry.layout == EAutoLayout::OneRow ? NewRow(column) : nullptr;

        // The only group with something other than check boxes. This branch uses oneRow without
        // testing it, so the group's row in kGroups has to stay OneRow.
        if (g == eFirstImage)
        {
            m_pAutoFirstImageLabel = NewLabel(m_pAutomaticsPage, tr("Erste Bildanzeige:"), 150);
            oneRow->addWidget(m_pAutoFirstImageLabel);
            m_pAutoFirstImageComboBox =
                NewComboBox(m_pAutomaticsPage, BySize(200, 280),
                            QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoFirstImage ComboBox"), nullptr);
            // The name is typed by hand here, outside AUTO_BOX, so renaming the member means
            // changing this text too.
            SetOptionsKey(m_pAutoFirstImageComboBox, AutomaticsKey("m_pAutoFirstImageComboBox"));
            for (const char *item : kFirstImageItems)
                m_pAutoFirstImageComboBox->addItem(tr(item));
            // Connected after the items are added: the first item put into an empty combo box
            // becomes current and emits this signal, which would otherwise report a change during
            // construction.
            connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this,
                    &HDROptionsWindow::anythingChanged);
            oneRow->addWidget(m_pAutoFirstImageComboBox);
        }
        // Runs over the whole table for each group. For g = 2 (eSecurity) it keeps the two boxes
        // m_pAutoSafeBoxCheckBox and m_pAutoInfoBoxCheckBox and skips the rest.
        for (const SAutoCheckBox &box : kCheckBoxes)
        {
            if (box.group != g)
                continue;
            QCheckBox *control = NewCheckBox(m_pAutomaticsPage, box.text, box.toolTip, AutomaticsKey(box.name));
            // toggled also fires when code changes the state with setChecked(), so such changes
            // reach anythingChanged as well as clicks.
            connect(control, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
            // Adding a control to a layout of the group box makes it a child of that box, although
            // it was created on the page. That is why hiding the group hides its controls too.
            if (oneRow)
                oneRow->addWidget(control);
            else if (entry.layout == EAutoLayout::RowEach)
                NewRow(column)->addWidget(control);
            else
                column->addWidget(control);
            // Has to happen before the eUndo step below, which reaches its check box through the
            // member.
            this->*box.member = control;
        }
        // Undo points before the HDR painter are kept but not offered.
        if (g == eUndo)
            m_pAutoUndoHDRpaintCheckBox->hide();
        // Hidden explicitly rather than left out, so the group stays invisible when the page is
        // shown while its members still point to real controls.
        if (entry.hidden)
            group->hide();
    }
}
