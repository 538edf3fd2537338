/*
 * Puts a preset's operator stack behind a picture and a column of buttons, and turns clicks into
 * saves, reloads or signals. Binding comes first: both public setters end in BindPresetFile, which
 * fills the stack, picks the buttons to show and marks the tile unmodified. The slots then work on
 * that same stack, with AskText and Confirm as the shared questions. Applying, copying and
 * deleting a preset are only signalled from here, for the dock to act on. Previews are a round
 * trip: calculatePreview asks the dock for a render, and setPreviewFromResult fetches the picture.
 */
#include "presets/HDRPresetGroupBox.h"

#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ChildVisibility.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/PostProcessingPictures.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace
{
// The screen-size class of the tiles: 60, 140 or 250 by desktop width.
int SizeClass()
{
    const int width = MP_UI_GetScreenWidth();
    // Each limit belongs to the larger class: 2559 gives 60, 2560 gives 140, 3840 gives 250.
    return width < 2560 ? 60 : width < 3840 ? 140 : 250;
}

bool GroupBoxLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the German source text.
QString TileText(const char *text) { return QCoreApplication::translate("HDRPresetGroupBox", text); }

// Without a statistic object the count is dropped and the action still goes ahead.
void CountUsage(const char *counter)
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QString::fromLatin1(counter), 1);
}

QString InputStyle()
{
    return GroupBoxLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                         : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

QString QueryStyle()
{
    return GroupBoxLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

const QString kAlwaysAskKey = QStringLiteral("automatics/m_pAutoSafeBoxCheckBox");
} // namespace

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent, bool editable) : QGroupBox(parent)
{
    // 1.1.
    m_bEditable = editable;
    // Has to exist before a file is bound, since BindPresetFile and the slots use it without a
    // null test.
    m_pPostProcessing = new CPostProcessing();
    // 1.4. The tile's sheet comes before its children: set after them, it
    // styles every child a second time.
    setStyleSheet(QStringLiteral("QGroupBox {  padding-top: %1px;  padding-bottom: -7px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 6px; }")
                      .arg(GroupBoxLargeScreen() ? 13 : 10));

    // 1.2. The picture; a highlighted picture stays highlighted when it is
    // clicked again, with a 5-pixel frame (1 pixel unhighlighted).
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int sizeClass = SizeClass();
    m_pPictureLabel = new HDRExposureLabel(this);
    // The product is taken before the division, so only the last step truncates: class 60 gives
    // 270 x 205, 140 gives 350 x 265, and 250 gives 460 x 347 (187.5 cut to 187).
    m_pPictureLabel->setFixedSize(sizeClass + 210, sizeClass * 3 / 4 + 160);
    m_pPictureLabel->SetSticky(true);
    m_pPictureLabel->SetBorderWidth(3);
    // labelClicked exists both as a slot without arguments and as a signal carrying the tile; the
    // string form of connect picks the slot, which then emits the signal.
    connect(m_pPictureLabel, SIGNAL(clicked()), this, SLOT(labelClicked()));
    layout->addWidget(m_pPictureLabel);

    // 1.3. The button column.
    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(3);
    layout->addLayout(column);
    m_pFavouriteButton = AddButton("PresetFavouriteUnselected", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Favourit"),
                                   SLOT(favouriteClicked()), false);
    m_pFavouriteButton->setCheckable(true);
    column->addWidget(m_pFavouriteButton);
    column->addSpacing(8);
    m_pCopyButton =
        AddButton("PresetCopy", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Duplizieren"), SLOT(copyClicked()), false);
    column->addWidget(m_pCopyButton);
    m_pResetButton = AddButton("PresetToDefault", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Zurücksetzen"),
                               SLOT(reloadButtonClicked()), false);
    column->addWidget(m_pResetButton);
    // On other tiles these four pointers stay null, so code that uses them outside their own slots
    // has to test them first.
    if (editable)
    {
        m_pSaveButton = AddButton("PresetSave", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Einstellungen speichern"),
                                  SLOT(saveClicked()), false);
        column->addWidget(m_pSaveButton);
        m_pRenameButton =
            AddButton("PresetEdit", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Umbenennen"), SLOT(renameClicked()), false);
        column->addWidget(m_pRenameButton);
        m_pDeleteButton =
            AddButton("PresetDelete", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Löschen"), SLOT(deleteClicked()), false);
        column->addWidget(m_pDeleteButton);
        column->addSpacing(8);
        m_pTagButton = AddButton("PresetSearchTag", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Suchfilter setzen"),
                                 SLOT(tagClicked()), true);
        column->addWidget(m_pTagButton);
    }
}

// The stack is deleted by hand; the picture and the buttons are child widgets, which Qt deletes
// with the tile.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

// The tooltip arrives untranslated and is translated here. `slot` must come from the SLOT macro,
// as the string form of connect needs it. The caller still has to add the button to the column.
GUI::CPushButton *HDRPresetGroupBox::AddButton(const char *icon, const char *tooltip, const char *slot,
                                               bool searchTag)
{
    auto *button = new GUI::CPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(TileText(tooltip)));
    // A large screen allows 18 x 26, except for the search tag button, which keeps 18 x 18.
    button->setMaximumSize(18, GroupBoxLargeScreen() && !searchTag ? 26 : 18);
    connect(button, SIGNAL(clicked()), this, slot);
    return button;
}

// --- Binding and state ---------------------------------------------------------

void HDRPresetGroupBox::setPresetFile(const QString &path)
{
    BindPresetFile(path, nullptr, false);
}

void HDRPresetGroupBox::setPresetRead(const QString &path, const CPostProcessing &read, bool complete)
{
    BindPresetFile(path, &read, complete);
}

// An add-on preset can be editable without "_vu_" in its path: its four user buttons then exist
// but stay hidden. For example, "vornelpp_vu_a.ini" counts as a user preset and
// "vornelpp_v3_a.ini" does not.
void HDRPresetGroupBox::BindPresetFile(const QString &path, const CPostProcessing *read, bool complete)
{
    // 2.1. Letter case as written, anywhere in the path.
    m_bUserPreset = path.contains(QLatin1String("_vu_"));
    // 2.2.
    GUI::SetChildVisible(m_pFavouriteButton, true);
    for (GUI::CPushButton *button : {m_pRenameButton, m_pTagButton, m_pSaveButton, m_pDeleteButton})
    {
        if (button)
            GUI::SetChildVisible(button, m_bUserPreset);
    }
    SetUnmodified();
    // 2.3.
    if (read)
    {
        *m_pPostProcessing = *read;
        // `path` is not stored on this branch, so the stack handed in must carry it already, as
        // ReadPresetsAhead arranges; the favourite and delete slots ask the stack for it later.
        m_bMissingEffect = !complete;
    }
    else
    {
        // LoadPreset takes no path, so it has to be set first; a later reload relies on it too.
        m_pPostProcessing->SetFilePath(path);
        m_bMissingEffect = !m_pPostProcessing->LoadPreset();
    }
    // 2.4.
    m_pFavouriteButton->setChecked(isFavourite(path));
    // setChecked does not emit clicked, so favouriteClicked does not run here and the icon must be
    // updated by hand.
    UpdateFavouriteIcon();
    // 2.5. The title is the preset's name alone: the category shows in the
    // buttons above the tiles, and a key in front of every name only
    // repeated it ("natural Natürliche Klarheit").
    setTitle(m_pPostProcessing->GetDisplayName());
}

void HDRPresetGroupBox::setHighlighted(bool highlighted) { m_pPictureLabel->SetHighlighted(highlighted); }

void HDRPresetGroupBox::clearPreview() { m_pPictureLabel->clear(); }

// The dock sets g_pPresetsDock near the end of its constructor, so a call made while it is still
// creating tiles does nothing.
void HDRPresetGroupBox::calculatePreview()
{
    // The main window renders the stack on the series' preview image at the
    // picture's size and hands the result back through setPreviewFromResult.
    if (!g_pCurrentExposureSeries || !g_pPresetsDock)
        return;
    g_pPresetsDock->RenderTilePreview(this);
}

void HDRPresetGroupBox::setPreviewFromResult()
{
    // The call names no tile, so it must follow this tile's own render, or the picture could
    // belong to another preset.
    const QPixmap picture = GetPostProcessingPixmap(false, true);
    if (!picture.isNull())
        m_pPictureLabel->setPixmap(picture);
}

// Call it after binding: BindPresetFile shows the favourite button, and a user preset's own
// buttons, again.
void HDRPresetGroupBox::hideAllButtons()
{
    for (GUI::CPushButton *button : {m_pFavouriteButton, m_pRenameButton, m_pResetButton, m_pSaveButton,
                                     m_pTagButton, m_pCopyButton, m_pDeleteButton})
    {
        if (button)
            button->hide();
    }
    m_pPictureLabel->UpdateHighlightStyle(false);
}

// Leaves the save button alone; the dock's EnablePresetTileButtons enables both after a change.
void HDRPresetGroupBox::setResetEnabled(bool enabled) { m_pResetButton->setEnabled(enabled); }

void HDRPresetGroupBox::SetUnmodified()
{
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::UpdateFavouriteIcon()
{
    m_pFavouriteButton->setIcon(QIcon::fromTheme(m_pFavouriteButton->isChecked()
                                                     ? QStringLiteral("PresetFavourite")
                                                     : QStringLiteral("PresetFavouriteUnselected")));
}

// --- Questions -----------------------------------------------------------------

bool HDRPresetGroupBox::AskText(const QString &title, const QString &label, QString &text)
{
    // `text` is both the suggested value and the answer. It is written only after acceptance, so a
    // cancelled dialog leaves the caller's string unchanged.
    HDRInputDialog dialog(this, title, label, text, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(InputStyle());
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

bool HDRPresetGroupBox::Confirm(const QString &title, const QString &text)
{
    // The options interface holds the safety option; while it is off the
    // action goes ahead without a question.
    if (!IOptions::Get().Bool(kAlwaysAskKey))
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QueryStyle());
    RunDialog(box);
    // The answer comes from the box itself, not from RunDialog's return value as in AskText.
    return box.acceptClicked();
}

// --- Slots ----------------------------------------------------------------------

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::tagClicked()
{
    // 6.
    QString text = m_pPostProcessing->GetSearchTag();
    if (!AskText(tr("Suchfilter setzen"), tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."),
                 text))
        return;
    m_pPostProcessing->m_strSearchTag = text;
    // The user's own tag has no separate translation, so both fields get the same text.
    m_pPostProcessing->m_strSearchTagTranslated = text;
    m_pPostProcessing->SavePreset(false);
    // SavePreset writes the whole stack, so operator changes still pending are stored with the tag
    // and nothing is left to save.
    SetUnmodified();
    if (g_pPresetsDock)
        g_pPresetsDock->FillFilterTagComboBoxFromPresets();
}

void HDRPresetGroupBox::renameClicked()
{
    // 5. Saving also stores operator changes not saved yet.
    QString text = m_pPostProcessing->GetDisplayName();
    if (!AskText(tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), text))
        return;
    CountUsage("m_iPresetRenamed");
    m_pPostProcessing->SetDisplayName(text);
    m_pPostProcessing->SavePreset(false);
    setTitle(m_pPostProcessing->GetDisplayName());
    SetUnmodified();
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

// Reads the file again into the same stack, dropping unsaved changes, then sends the tile through
// the normal click path so that the preset is applied again. Callers other than the button can
// skip the question with `askforreload` false.
void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    // 3.1.
    if (askforreload &&
        !Confirm(tr("Voreinstellung zurücksetzen"),
                 tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                     .arg(m_pPostProcessing->GetDisplayName())))
        return;
    // 3.2. to 3.4.
    m_bMissingEffect = !m_pPostProcessing->LoadPreset();
    // Set after the load, so that the caller's choice is what the receiver of the click finds. It
    // is separate from the buttons, which SetUnmodified disables even when this flag is true.
    m_pPostProcessing->m_bModified = bForceUpdate;
    SetUnmodified();
    // 3.5.
    emit labelClicked(this);
    // Must follow the signal: the dock answers it by clearing the highlight of every tile, this
    // one included.
    m_pPictureLabel->SetHighlighted(true);
}

void HDRPresetGroupBox::saveClicked()
{
    // 4.
    m_pPostProcessing->SavePreset(false);
    SetUnmodified();
}

void HDRPresetGroupBox::favouriteClicked()
{
    // 8. The checkable button has toggled already.
    setFavourite(m_pFavouriteButton->isChecked(), m_pPostProcessing->GetFilePath());
    UpdateFavouriteIcon();
    emit favouritePresetClicked(this);
}

// Only asks for the name, suggesting for example "Klar (Kopie)" for "Klar"; making the new preset
// is left to the receiver of the signal. A cancelled question is not counted.
void HDRPresetGroupBox::copyClicked()
{
    // 7.
    QString text = m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QLatin1Char(')');
    if (!AskText(tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), text))
        return;
    CountUsage("m_iPresetCreated");
    emit copyPresetClicked(this, text);
}

void HDRPresetGroupBox::deleteClicked()
{
    // 7.
    if (!Confirm(tr("Voreinstellung löschen"), tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                                                          .arg(m_pPostProcessing->GetDisplayName())))
        return;
    // The favourites entry is removed while the tile still holds its path, before the signal hands
    // the tile over for deletion.
    setFavourite(false, m_pPostProcessing->GetFilePath());
    CountUsage("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

// None of the tile's own buttons leads here. Both directions share one counter, and the order of
// the tiles is left to the receiver.
void HDRPresetGroupBox::moveUpClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
