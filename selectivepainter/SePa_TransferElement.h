// One slot of the transfer window: its title, a thumbnail of its content (a
// second picture, a Composite mask's image, while the mouse is over it) and
// the buttons that paste the incoming data into the slot or choose it.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "selectivepainter/SePa_MaskDescription.h"

#include <QLabel>
#include <QSize>
#include <QStackedWidget>
#include <QWidget>

#include <array>

class QEvent;

namespace GUI
{
class CPushButton;
}

namespace SelectivePainterTransfer
{
class CElement;

// A thumbnail: its pixmap centred on black in the label.
class CElementImage : public QLabel
{
    Q_OBJECT

public:
    explicit CElementImage(QWidget *parent = nullptr);

    void SetThumbnail(const QPixmap &pixmap, const QSize &size);
    void ClearThumbnail();
    bool HasImage() const { return m_bHasImage; }
    QSize ThumbnailSize() const { return QSize(m_iThumbWidth, m_iThumbHeight); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iThumbWidth = -1;
    int m_iThumbHeight = -1;
    bool m_bHasImage = false;
};

// The two thumbnails; entering shows the second, leaving the first.
class CNestedStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CNestedStackedWidget(CElement *element);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CElement *m_pElement;
};

class CElement : public QWidget
{
    Q_OBJECT

public:
    // Element modes: thumbnail only, image (Paste), mask (the four pastes).
    enum EMode
    {
        eMODE_THUMBNAIL = 0,
        eMODE_IMAGE = 1,
        eMODE_MASK = 2,
    };

    // `type` and `idx` are the family and position it stands for (-1 for the
    // transfer's own picture); `title` is shown above the thumbnail until a
    // refresh names it anew.
    CElement(int type, int idx, const QString &title, QWidget *parent = nullptr);
    ~CElement() override;

    // Thumbnail 0 from `primary`, thumbnail 1 from `secondary` (RGB48 of
    // `size` both) or, without it, none; the mode and the open flag set the
    // buttons. False, nothing changed, for missing data or an empty size.
    bool SetImage(const uint16_t *primary, const uint16_t *secondary, const QSize &size, int mode, bool openPainter);
    // The thumbnail size for data of `size`: its proportions inside the
    // thumbnail, each side at least one pixel.
    QSize FittedThumbnailSize(const QSize &size) const;
    void SetTitle(const QString &title);
    void UpdateButtons();
    void ShowImage(int index);

    int Mode() const { return m_iMode; }
    QString Title() const;
    int ShownImage() const;
    CElementImage *Image(int index) const { return m_pImages[size_t(index)]; }
    QWidget *ButtonColumn() const { return m_pButtonColumn; }
    GUI::CPushButton *PasteButton() const { return m_pPasteButton; }
    GUI::CPushButton *PasteMaxButton() const { return m_pPasteMaxButton; }
    GUI::CPushButton *PasteMinButton() const { return m_pPasteMinButton; }
    GUI::CPushButton *PasteMaxSubMinButton() const { return m_pPasteMaxSubMinButton; }
    GUI::CPushButton *OpenPainterButton() const { return m_pOpenPainterButton; }
    CNestedStackedWidget *Stack() const { return m_pStack; }

signals:
    void SigOpenPainter(CSePa_MaskDescription::EType eType, int iIdx);
    void SigPaste(CSePa_MaskDescription::EType eType, int iIdx);
    void SigPasteMax(CSePa_MaskDescription::EType eType, int iIdx);
    void SigPasteMin(CSePa_MaskDescription::EType eType, int iIdx);
    void SigPasteMaxSubMin(CSePa_MaskDescription::EType eType, int iIdx);

public slots:
    void OnPaste();
    void OnPasteMax();
    void OnPasteMin();
    void OnPasteMaxSubMin();
    void OnOpenPainter();

protected:
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void BuildButtons();
    // Resizes `data` into the element's buffers and puts it on `image`.
    void SetThumbnail(CElementImage *image, const uint16_t *data, const QSize &size);
    CSePa_MaskDescription::EType Type() const { return CSePa_MaskDescription::EType(m_iType); }

    int m_iType;
    int m_iIdx;
    bool m_bOpenPainter = false;
    int m_iMode = eMODE_THUMBNAIL;
    std::array<CElementImage *, 2> m_pImages{};
    CNestedStackedWidget *m_pStack = nullptr;
    QWidget *m_pButtonColumn = nullptr;
    GUI::CPushButton *m_pPasteButton = nullptr;
    GUI::CPushButton *m_pPasteMaxButton = nullptr;
    GUI::CPushButton *m_pPasteMinButton = nullptr;
    GUI::CPushButton *m_pPasteMaxSubMinButton = nullptr;
    GUI::CPushButton *m_pOpenPainterButton = nullptr;
    Helper::CRGB48Buffer m_Buffer;
    Helper::CARGB32Buffer m_DisplayBuffer;
    QLabel *m_pTitle = nullptr;
    QSize m_SizeThumb{-1, -1};
};
} // namespace SelectivePainterTransfer
