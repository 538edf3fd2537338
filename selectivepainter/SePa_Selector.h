// The texture selector of the painter: the 64 user texture slots (engine
// slots 800..863) as an 8 x 8 grid of texture thumbnails. A click chooses
// the texture of the selected texture mask; the overlay buttons of a
// thumbnail make a slot's texture from an image, save it as an image or
// delete the user's own file; the database controls load, save, reset or
// create the whole database. The file work is the main window's, reached
// through MainWindowServices; the selector asks, calls, reloads and redraws.
#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

class CSePa_TextureThumbnail;
class CSePa_TextureDatabaseControls;
class CSePa_TextureGeneralControls;
class QGridLayout;

namespace GUI
{
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstSlot = 800;
    static constexpr int kSlotCount = 64;
    static constexpr int kLastSlot = kFirstSlot + kSlotCount - 1;
    // The fade while the pointer is on the create button.
    static constexpr int kDimIntervalMs = 25;
    static constexpr float kDimStep = 0.2f;
    static constexpr float kDimmed = 0.1f;

    explicit CSePa_Selector(QWidget *parent = nullptr);
    ~CSePa_Selector() override;

    // The engine slot of the current mask's texture, -1 none; set before
    // the selector is opened.
    void SetPreselectedTexture(int slot) { m_iPreselectedTexture = slot; }
    int PreselectedTexture() const { return m_iPreselectedTexture; }
    // Redraws every thumbnail from the set files and the engine slots.
    void UpdateThumbnails();
    // Hides the overlay buttons of every thumbnail.
    void HideThumbnailButtons();

    bool HasUserTexture() const { return m_bAnyUserTexture; }
    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    CSePa_TextureThumbnail *Thumbnail(int index) const { return m_Thumbnails[size_t(index)]; }
    CSePa_TextureDatabaseControls *DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls *GeneralControls() const { return m_pGeneralControls; }
    QTimer &DimTimer() { return m_DimTimer; }
    float DimOpacity() const { return m_fDimOpacity; }

signals:
    // The chosen engine slot.
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int index);
    void OnTextureLoad(int index);
    void OnTextureSave(int index);
    void OnTextureDelete(int index);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnCreateSet();
    void OnEnterCreateSetButton();
    void OnLeaveCreateSetButton();
    void OnClose();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < int(m_Thumbnails.size()); }
    // The engine slot of thumbnail `index` (-1 for none), logged for `call`.
    int SlotOf(const char *call, int index) const;
    void UpdateThumbnailSizes();
    void ApplyDimming();
    bool IsCorner(int index) const;
    // The confirmation of a whole-database operation.
    bool Confirm(const QString &title, const QString &text);
    // The error box of a database load or save that failed.
    void ShowDatabaseError(const QString &title, const QString &text);

    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iPreselectedTexture = -1;
    bool m_bAnyUserTexture = false;
    std::vector<CSePa_TextureThumbnail *> m_Thumbnails;
    QWidget *m_pGrid = nullptr;
    CSePa_TextureDatabaseControls *m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls *m_pGeneralControls = nullptr;
    QTimer m_DimTimer;
    float m_fDimOpacity = 1.0f;
    float m_fDimTarget = 1.0f;
};

// Load, save, reset and create of the whole database, behind one database
// button; the four set buttons hide again half a second after the pointer
// leaves them.
class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHideDelayMs = 500;

    explicit CSePa_TextureDatabaseControls(CSePa_Selector *selector);
    ~CSePa_TextureDatabaseControls() override;

    // The database button while the set buttons are hidden, else the set
    // buttons; save, reset and create only with a user texture.
    void UpdateControls();

    bool SetButtonsShown() const { return m_bSetButtonsShown; }
    GUI::CPushButton *DatabaseButton() const { return m_pDatabaseButton; }
    GUI::CPushButton *LoadButton() const { return m_pLoadButton; }
    GUI::CPushButton *SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }
    GUI::CPushButton *CreateButton() const { return m_pCreateButton; }
    QTimer &HideTimer() { return m_HideTimer; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    GUI::CPushButton *AddSetButton(const char *icon, const char *toolTipKey);

    CSePa_Selector *m_pSelector;
    bool m_bSetButtonsShown = false;
    GUI::CPushButton *m_pDatabaseButton = nullptr;
    GUI::CPushButtonHideCapsule *m_pDatabaseCapsule = nullptr;
    std::vector<GUI::CPushButtonHideCapsule *> m_SetCapsules; // load, save, reset, create
    GUI::CPushButton *m_pLoadButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    GUI::CPushButton *m_pCreateButton = nullptr;
    QTimer m_HideTimer;
};

// The close button of the selector.
class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector *selector);
    ~CSePa_TextureGeneralControls() override;

    GUI::CPushButton *CloseButton() const { return m_pCloseButton; }

private:
    CSePa_Selector *m_pSelector;
    GUI::CPushButton *m_pCloseButton = nullptr;
};
