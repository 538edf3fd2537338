/*
 * Presents the texture slots as a grid of thumbnails with buttons below for the whole texture
 * database. A thumbnail's signals carry its grid index, SlotOf turns that into an engine slot, and
 * the main window services do the file work. After a successful change UpdateThumbnails reads back
 * which slot files exist, and that state also decides which database buttons are enabled. Hovering
 * over the create button fades part of the grid through a single-shot timer that restarts itself
 * until the target opacity is reached. The two control widgets hold no texture state of their own
 * and call back into the selector.
 */
#include "selectivepainter/SePa_Selector.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/HideCapsules.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "selectivepainter/SePa_Thumbnail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
constexpr int kGridSpacing = 5;

int ControlHeight() { return ScaleToScreen(34, 1.0f); }

// The scaled width is stretched by 2.5 and truncated: 76 unscaled pixels become 190.
QSize WideButtonSize() { return QSize(int(float(ScaleToScreen(76, 1.0f)) * 2.5f), ControlHeight()); }

QString WrapToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

void Log(const char *line) { std::printf("%s\r\n", line); }

// The selector's two lines for a slot call: the list index, then the slot.
void LogIndex(const char *slot, int index, int engineSlot)
{
    // The list index is printed even when it maps to no slot; the second line is left out for a
    // negative slot.
    std::printf("CSePa_Selector::%s() -> %d\r\n", slot, index);
    if (engineSlot >= 0)
        std::printf("CSePa_Selector::%s() -> Index: %d\r\n", slot, engineSlot);
}

MainWindowServices &Services() { return MainWindowServices::Get(); }
} // namespace

// --- CSePa_Selector ----------------------------------------------------------

CSePa_Selector::CSePa_Selector(QWidget *parent) : QWidget(parent)
{
    // 1.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // 2. Square grid of the slots.
    // 3.
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *grid = new QGridLayout(m_pGrid);
    grid->setSpacing(kGridSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < m_iRows; ++row)
        for (int column = 0; column < m_iColumns; ++column)
        {
            // Indices run row by row and match the order of m_Thumbnails: with 5 columns, row 2
            // and column 3 give 13. The lambdas below capture the index by value, so each
            // thumbnail keeps its own after the loop has moved on.
            const int index = row * m_iColumns + column;
            auto *thumbnail = new CSePa_TextureThumbnail(false, m_pGrid);
            connect(thumbnail, &QAbstractButton::released, this, [this, index] { OnTextureSelect(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, index] { OnTextureLoad(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, index] { OnTextureSave(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, index] { OnTextureDelete(index); });
            grid->addWidget(thumbnail, row, column);
            m_Thumbnails.push_back(thumbnail);
        }
    layout->addWidget(m_pGrid, 0, Qt::AlignCenter);
    // 4.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    // One stretch at either end and two in the middle share the spare width 1:2:1 around the two
    // control widgets.
    row->addStretch();
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    row->addStretch();
    row->addStretch();
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    row->addStretch();
    layout->addLayout(row);
    // 5.
    m_DimTimer.setSingleShot(true);
    m_DimTimer.setInterval(kDimIntervalMs);
    connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

CSePa_Selector::~CSePa_Selector() = default;

// Brings the grid in line with the texture files that exist now. It does not watch for changes, so
// code that adds, removes or replaces a texture has to call it afterwards.
void CSePa_Selector::UpdateThumbnails()
{
    // 1.
    const int graph = MP_UI_GetGraphColor(1);
    // The colour is unpacked as 0xRRGGBB: 0x336699 gives rgb(51, 102, 153).
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((graph >> 16) & 0xFF)
                               .arg((graph >> 8) & 0xFF)
                               .arg(graph & 0xFF);
    // 2.
    m_bAnyUserTexture = false;
    // 3.
    for (int i = 0; i < int(m_Thumbnails.size()); ++i)
    {
        CSePa_TextureThumbnail *thumbnail = m_Thumbnails[size_t(i)];
        const int slot = kFirstSlot + i;
        // Drops any dimming; the next ApplyDimming sets it again from the current fade value.
        thumbnail->SetOpacity(1.0f);
        // The grid may have more cells than there are slots. The surplus cells are emptied and
        // disabled, and they do not count towards m_bAnyUserTexture.
        if (slot > kLastSlot)
        {
            thumbnail->Reset();
            thumbnail->setEnabled(false);
            continue;
        }
        const bool exists = Services().TextureSetFileExists(slot);
        m_bAnyUserTexture = m_bAnyUserTexture || exists;
        const QString sheet = exists ? border : QString();
        // Setting a style sheet makes Qt restyle the widget, so an unchanged one is not set again.
        if (thumbnail->styleSheet() != sheet)
            thumbnail->setStyleSheet(sheet);
        SThumbnailSource source;
        // The selection mark follows the preselected slot whether or not that slot has a file.
        source.bSelected = slot == m_iPreselectedTexture;
        source.bValid = exists;
        source.iIndex = slot;
        thumbnail->SetSource(source, CSePa_Thumbnail::eDISPLAY_TEXTURE, true);
        thumbnail->setEnabled(true);
    }
    // 4.
    m_pDatabaseControls->UpdateControls();
}

void CSePa_Selector::HideThumbnailButtons()
{
    for (CSePa_TextureThumbnail *thumbnail : m_Thumbnails)
        thumbnail->HideButtons();
}

void CSePa_Selector::UpdateThumbnailSizes()
{
    // Two control heights are kept free for the button row below the grid.
    const int reserve = 2 * ControlHeight();
    const QRect contents = contentsRect();
    const int w = contents.width();
    const int h = contents.height() - reserve;
    if (w <= 0 || h <= 0)
        return;
    // The tighter direction decides, so the thumbnails stay square and fit both ways. With 5 rows
    // and 5 columns, 500 pixels of width and 400 of height give min(100, 80) - 5 = 75. When
    // nothing positive is left, the thumbnails keep their previous size.
    const int side = std::min(w / m_iColumns, h / m_iRows) - kGridSpacing;
    if (side <= 0)
        return;
    for (CSePa_TextureThumbnail *thumbnail : m_Thumbnails)
        thumbnail->SetThumbnailSize(QSize(side, side));
}

bool CSePa_Selector::IsCorner(int index) const
{
    return index == 0 || index == m_iColumns - 1 || index == m_iRows * (m_iColumns - 1) ||
           index == m_iRows * m_iColumns - 1;
}

// Applies the current fade value to the empty slots. Slots with a valid texture and those IsCorner
// accepts stay fully opaque, and cells beyond the last slot are not touched.
void CSePa_Selector::ApplyDimming()
{
    for (int i = 0; i < int(m_Thumbnails.size()) && kFirstSlot + i <= kLastSlot; ++i)
    {
        CSePa_TextureThumbnail *thumbnail = m_Thumbnails[size_t(i)];
        const bool kept = thumbnail->Source().bValid || IsCorner(i);
        // SetOpacity repaints only a change.
        thumbnail->SetOpacity(kept ? 1.0f : m_fDimOpacity);
    }
}

void CSePa_Selector::OnEnterCreateSetButton()
{
    Log("CSePa_Selector::OnEnterCreateSetButton()");
    // Only the target changes here. A fade already running picks it up at its next step, so
    // entering and leaving quickly reverses the fade from the opacity it has reached instead of
    // jumping.
    m_fDimTarget = kDimmed;
    // Restarting an active timer would put its pending step off again.
    if (!m_DimTimer.isActive())
        m_DimTimer.start();
}

void CSePa_Selector::OnLeaveCreateSetButton()
{
    Log("CSePa_Selector::OnLeaveCreateSetButton()");
    m_fDimTarget = 1.0f;
    if (!m_DimTimer.isActive())
        m_DimTimer.start();
}

// Moves the opacity one step towards the target, applies it and arms the timer for the next step.
// The step that lands on the target still arms the timer once more; the call after it finds both
// values equal and ends the fade.
void CSePa_Selector::OnDimTimeot()
{
    if (m_fDimOpacity == m_fDimTarget)
    {
        m_DimTimer.stop();
        return;
    }
    if (m_fDimOpacity > m_fDimTarget)
    {
        m_fDimOpacity -= kDimStep;
        // Snaps to the target when the step lands within 0.0001 of it or passes it. Repeated float
        // subtraction rarely hits a value exactly, and without the snap the equality test above
        // could fail for good and leave the opacity swinging around the target.
        if (m_fDimOpacity <= m_fDimTarget + 1e-4f)
            m_fDimOpacity = m_fDimTarget;
    }
    else
    {
        m_fDimOpacity += kDimStep;
        if (m_fDimOpacity >= m_fDimTarget - 1e-4f)
            m_fDimOpacity = m_fDimTarget;
    }
    ApplyDimming();
    update();
    m_DimTimer.start();
}

void CSePa_Selector::showEvent(QShowEvent *event)
{
    Log("CSePa_Selector::showEvent()");
    QWidget::showEvent(event);
    UpdateThumbnailSizes();
    // Opacity and target are set together, so a fade cut short by hiding does not continue when
    // the selector is shown again.
    m_fDimOpacity = m_fDimTarget = 1.0f;
    ApplyDimming();
}

void CSePa_Selector::hideEvent(QHideEvent *event)
{
    Log("CSePa_Selector::hideEvent()");
    // A pending step would otherwise go on fading a hidden grid.
    m_DimTimer.stop();
    QWidget::hideEvent(event);
}

void CSePa_Selector::resizeEvent(QResizeEvent *event)
{
    Log("CSePa_Selector::resizeEvent()");
    QWidget::resizeEvent(event);
    UpdateThumbnailSizes();
}

void CSePa_Selector::OnTextureSelect(int index)
{
    // An index that maps to no slot selects nothing but still closes the selector. For a real slot
    // the selection is announced before the close signal, so a receiver knows the texture by the
    // time it closes the window.
    const int slot = SlotOf("OnTextureSelect", index);
    if (slot >= 0)
        emit SigTextureSelect(slot);
    emit SigClose();
}

void CSePa_Selector::OnClose()
{
    Log("CSePa_Selector::OnClose()");
    // Closing without a choice announces the preselected slot again, so the receiver ends up with
    // that texture. A negative value means there is none to announce.
    if (m_iPreselectedTexture >= 0)
        emit SigTextureSelect(m_iPreselectedTexture);
    emit SigClose();
}

// Turns a grid index into an engine slot by adding kFirstSlot, or gives -1 for an index
// IsValidIndex refuses, and logs both. Callers have to test for a negative result before they pass
// the slot on.
int CSePa_Selector::SlotOf(const char *call, int index) const
{
    const int slot = IsValidIndex(index) ? kFirstSlot + index : -1;
    LogIndex(call, index, slot);
    return slot;
}

void CSePa_Selector::OnTextureLoad(int index)
{
    const int slot = SlotOf("OnTextureLoad", index);
    if (slot < 0)
        return;
    const QString path = IDockHost::Get().OpenImageFileDialog();
    // An empty path ends the call with the slot as it was.
    if (path.isEmpty())
        return;
    // 0 is success; after another result the grid is not refreshed and no message is shown here.
    if (Services().CreateTextureFromImage(path, slot) == 0)
        UpdateThumbnails();
}

void CSePa_Selector::OnTextureSave(int index)
{
    const int slot = SlotOf("OnTextureSave", index);
    if (slot < 0)
        return;
    Services().SaveTextureImage(QString(), slot);
}

void CSePa_Selector::OnTextureDelete(int index)
{
    const int slot = SlotOf("OnTextureDelete", index);
    if (slot < 0)
        return;
    // A result other than 0 ends the call before the reload. After a success the order matters:
    // the file goes first, then the sets are reloaded, and the thumbnails are rebuilt from the
    // files that remain.
    if (Services().RemoveTextureSetFile(slot) != 0)
        return;
    Services().ReloadTextureSets();
    UpdateThumbnails();
}

bool CSePa_Selector::Confirm(const QString &title, const QString &text)
{
    return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true);
}

void CSePa_Selector::ShowDatabaseError(const QString &title, const QString &text)
{
    GUI::CriticalMessage(this, title, text, tr("Schließen"), true);
}

void CSePa_Selector::OnLoadSet()
{
    Log("CSePa_Selector::OnLoadSet()");
    // The question is asked just when a user texture could be replaced, judged by the last
    // UpdateThumbnails. It comes before the file dialog, so a refusal spares the user from picking
    // a file.
    if (m_bAnyUserTexture && !Confirm(tr("Texturdatenbank laden"),
                                      tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?")))
        return;
    const QString path = Services().AskTextureDatabaseLoadPath();
    if (path.isEmpty())
        return;
    // Three outcomes: 0 refreshes the grid, -1 shows the error, and another value ends the call
    // silently without a refresh.
    const int result = Services().ImportTextureDatabase(path);
    if (result == 0)
    {
        UpdateThumbnails();
        HideThumbnailButtons();
    }
    else if (result == -1)
        // The import refuses a broken file before it touches a set, so
        // the user's textures are as they were.
        ShowDatabaseError(tr("Texturdatenbank laden"),
                          tr("Die Texturdatenbank konnte nicht eingeladen werden. Die bisherigen Texturen "
                             "bleiben erhalten."));
}

void CSePa_Selector::OnSaveSet()
{
    Log("CSePa_Selector::OnSaveSet()");
    const QString path = Services().AskTextureDatabaseSavePath();
    if (path.isEmpty())
        return;
    // Only -1 raises a message; a save changes no slot, so the grid needs no refresh.
    if (Services().SaveTextureDatabase(path) == -1)
        ShowDatabaseError(tr("Texturdatenbank speichern"),
                          tr("Die Texturdatenbank konnte nicht gespeichert werden."));
}

void CSePa_Selector::OnResetSet()
{
    Log("CSePa_Selector::OnResetSet()");
    if (!Confirm(tr("Texturdatenbank zurücksetzen"),
                 tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?")))
        return;
    // The files are removed before the reload, so the reload and the thumbnails both work from the
    // emptied set.
    Services().RemoveAllTextureSetFiles();
    Services().ReloadTextureSets();
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::OnCreateSet()
{
    Log("CSePa_Selector::OnCreateSet()");
    if (!Confirm(tr("Texturdatenbank erzeugen"), tr("Soll die Texturdatenbank wirklich erzeugt werden?")))
        return;
    // Creating the sets reloads every set slot itself.
    Services().CreateTextureSet();
    UpdateThumbnails();
    HideThumbnailButtons();
}

// --- CSePa_TextureDatabaseControls --------------------------------------------

namespace
{
// A capsule holding one button, in its row.
GUI::CPushButtonHideCapsule *Capsule(QWidget *owner, QHBoxLayout *row, GUI::CPushButton *button)
{
    // The capsule is handed its single button as object 0. SetCurrentObject(0) therefore selects
    // the button, and -1 selects none.
    auto *capsule = new GUI::CPushButtonHideCapsule(owner);
    capsule->AddObject(button);
    row->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return capsule;
}
} // namespace

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector *selector)
    : QWidget(selector), m_pSelector(selector)
{
    // The layout has to be installed on the widget before the first AddSetButton call, which
    // fetches it through layout() and casts it to QHBoxLayout.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // 1.
    m_pDatabaseButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("SP_tdb")), tr("Texturdatenbank"));
    m_pDatabaseButton->setFixedSize(WideButtonSize());
    m_pDatabaseButton->setToolTip(WrapToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    m_pDatabaseCapsule = Capsule(this, row, m_pDatabaseButton);
    m_pDatabaseCapsule->SetCurrentObject(0);
    connect(m_pDatabaseButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    // 2.
    row->addSpacing(ControlHeight() / 2);
    // 3.
    m_pLoadButton = AddSetButton("SP_tdb_load",
                                 QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"));
    m_pSaveButton = AddSetButton("SP_tdb_save",
                                 QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"));
    m_pResetButton = AddSetButton("SP_tdb_default",
                                  QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"));
    m_pCreateButton = AddSetButton("SP_tdb_create",
                                   QT_TR_NOOP("tooltip Selective Painter Window Texture Create Database"));
    // m_SetCapsules follows the order of the calls above: load, save, reset, create. Index 3 is
    // thus the create button, which is set apart by an extra half control height. The set buttons
    // start out unselected and appear once the database button is clicked.
    for (size_t i = 0; i < m_SetCapsules.size(); ++i)
    {
        if (i == 3)
            row->insertSpacing(row->indexOf(m_SetCapsules[i]), ControlHeight() / 2);
        m_SetCapsules[i]->SetCurrentObject(-1);
    }
    connect(m_pLoadButton, &QPushButton::clicked, selector, &CSePa_Selector::OnLoadSet);
    connect(m_pSaveButton, &QPushButton::clicked, selector, &CSePa_Selector::OnSaveSet);
    connect(m_pResetButton, &QPushButton::clicked, selector, &CSePa_Selector::OnResetSet);
    connect(m_pCreateButton, &QPushButton::clicked, selector, &CSePa_Selector::OnCreateSet);
    connect(m_pCreateButton, &GUI::CPushButton::SigEnter, selector, &CSePa_Selector::OnEnterCreateSetButton);
    connect(m_pCreateButton, &GUI::CPushButton::SigLeave, selector, &CSePa_Selector::OnLeaveCreateSetButton);
    // The delay bridges short exits: leaving the controls starts it, and coming back before it
    // runs out stops it, so the set buttons do not vanish under a pointer that strays briefly.
    m_HideTimer.setSingleShot(true);
    m_HideTimer.setInterval(kHideDelayMs);
    connect(&m_HideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
}

CSePa_TextureDatabaseControls::~CSePa_TextureDatabaseControls() = default;

GUI::CPushButton *CSePa_TextureDatabaseControls::AddSetButton(const char *icon, const char *toolTipKey)
{
    auto *button = new GUI::CPushButton;
    const QString name = QString::fromLatin1(icon);
    // The disabled icon is looked up by suffix: SP_tdb_save pairs with SP_tdb_save_disabled.
    button->SetIcons(QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setFixedSize(2 * ControlHeight(), ControlHeight());
    // The constructor passes the key marked with QT_TR_NOOP, which leaves it untranslated; the
    // lookup happens here, in this class's translation context.
    button->setToolTip(WrapToolTip(tr(toolTipKey)));
    m_SetCapsules.push_back(Capsule(this, static_cast<QHBoxLayout *>(layout()), button));
    return button;
}

// Derives the whole button state from m_bSetButtonsShown and the selector's HasUserTexture, so it
// can be called again at any time. The database button is disabled while the set buttons it opens
// are showing.
void CSePa_TextureDatabaseControls::UpdateControls()
{
    m_pDatabaseButton->setEnabled(!m_bSetButtonsShown);
    for (GUI::CPushButtonHideCapsule *capsule : m_SetCapsules)
        capsule->SetCurrentObject(m_bSetButtonsShown ? 0 : -1);
    const bool any = m_pSelector->HasUserTexture();
    // Load is not in this list, since a database can be loaded into an empty set; the other three
    // need at least one user texture.
    for (GUI::CPushButton *button : {m_pSaveButton, m_pResetButton, m_pCreateButton})
        button->setEnabled(m_bSetButtonsShown && any);
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bSetButtonsShown = true;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bSetButtonsShown = false;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent *event)
{
    m_HideTimer.stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent *event)
{
    // An active delay is left to run on, so a second leave does not prolong it.
    if (!m_HideTimer.isActive())
        m_HideTimer.start();
    QWidget::leaveEvent(event);
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent *event)
{
    // Showing starts from the collapsed state: a delay left from the previous showing is cancelled
    // and the set buttons are put away again.
    m_HideTimer.stop();
    m_bSetButtonsShown = false;
    UpdateControls();
    QWidget::showEvent(event);
}

// --- CSePa_TextureGeneralControls ---------------------------------------------

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector *selector)
    : QWidget(selector), m_pSelector(selector)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"));
    m_pCloseButton->setFixedSize(WideButtonSize());
    m_pCloseButton->setToolTip(WrapToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    // This button stays selected in its capsule, as nothing here changes the capsule later.
    Capsule(this, row, m_pCloseButton)->SetCurrentObject(0);
    connect(m_pCloseButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnClose);
}

CSePa_TextureGeneralControls::~CSePa_TextureGeneralControls() = default;
