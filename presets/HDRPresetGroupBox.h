// One preset file as a tile of the presets dock: a titled box with the
// preset's picture and a column of small buttons (favourite, copy, reset,
// and for the user's own presets save, rename, delete and search tag). The
// tile owns the preset's operator stack and the favourites file, which every
// part of the program reads and writes through isFavourite and setFavourite.
#pragma once

#include <QGroupBox>
#include <QString>

class CPostProcessing;
class HDRExposureLabel;

namespace GUI
{
class CPushButton;
}

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // `editable`: the four user buttons exist (shown only for user presets).
    HDRPresetGroupBox(QWidget *parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file: reads it, sets the title, the
    // favourite state and whether it is a user preset ("_vu_" in the path).
    void setPresetFile(const QString &path);
    // The same with the file read already: `read` is the stack LoadPreset
    // gave for `path`, `complete` what it returned.
    void setPresetRead(const QString &path, const CPostProcessing &read, bool complete);
    void setHighlighted(bool highlighted);
    void clearPreview();
    // This preset on the current series' preview image; without a series
    // the picture stays as it is.
    void calculatePreview();
    // The pipeline's preview result as the picture; none keeps the old one.
    void setPreviewFromResult();
    // Every button hidden and the picture's plain frame (the combiner's
    // picture-only tiles).
    void hideAllButtons();
    void setResetEnabled(bool enabled);

    // favourites.ini in the settings folder: a path is a favourite when a
    // line equals it in any letter case. Marking adds no second line for a
    // path already there in another case; unmarking removes only lines equal
    // to it exactly.
    static bool isFavourite(const QString &path);
    static void setFavourite(bool add, const QString &path);

    HDRExposureLabel *m_pPictureLabel = nullptr;
    GUI::CPushButton *m_pFavouriteButton = nullptr;
    GUI::CPushButton *m_pRenameButton = nullptr; // null unless editable
    GUI::CPushButton *m_pResetButton = nullptr;  // enabled means "modified"
    GUI::CPushButton *m_pSaveButton = nullptr;   // null unless editable
    GUI::CPushButton *m_pTagButton = nullptr;    // null unless editable
    GUI::CPushButton *m_pCopyButton = nullptr;
    GUI::CPushButton *m_pDeleteButton = nullptr; // null unless editable
    CPostProcessing *m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    // The preset last applied in full to the image (set by the main window).
    bool m_bCurrent = false;
    // The picture shows this preset on the current image.
    bool m_bPreviewCalculated = false;
    // Passes the dock's category and search filters.
    bool m_bVisible = true;
    bool m_bEditable = false;
    // The last load dropped an operator this program does not know.
    bool m_bMissingEffect = false;

public slots:
    void labelClicked();
    void tagClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

signals:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox *);
    void deletePresetClicked(HDRPresetGroupBox *);
    void movePresetUpClicked(HDRPresetGroupBox *);
    void movePresetDownClicked(HDRPresetGroupBox *);

private:
    // Steps 2.1 to 2.5 of binding a file; `read` null reads the file here.
    void BindPresetFile(const QString &path, const CPostProcessing *read, bool complete);
    GUI::CPushButton *AddButton(const char *icon, const char *tooltip, const char *slot, bool searchTag);
    void UpdateFavouriteIcon();
    void SetUnmodified();
    // The input box with the tile's style; false when it was not accepted.
    bool AskText(const QString &title, const QString &label, QString &text);
    // The question box while the safety option is on; true when confirmed
    // or not asked.
    bool Confirm(const QString &title, const QString &text);
};
