// The painter's transfer window: it takes an image (RGB48) or a mask (Grey16)
// that the post-processing dock or the exposure list put into the engine's
// transfer buffer and pastes it into one of the painter's slots, a mask in
// one of four ways, or names the slot the painter should open on. The
// painter window makes it once and reuses it for every transfer; the
// elements of all families exist from then on and are only shown, hidden and
// refilled.
#pragma once

#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/SectionFrames.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_ScrollArea.h"
#include "selectivepainter/SePa_TransferElement.h"

#include <QSize>

#include <array>

class ISePaWindow;
class QPushButton;
class QVBoxLayout;

namespace SelectivePainterTransfer
{
class CTransfer;

// The incoming picture above the slots, without buttons.
class CTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CTopControls(CTransfer *transfer);
    ~CTopControls() override;

    // Titles the element for the transfer's mode and shows `data` (RGB48) in
    // it; false when the element refused it.
    bool SetCurrent(const uint16_t *data, const QSize &size);
    CElement *Element() const { return m_pElement; }

private:
    CTransfer *m_pTransfer;
    CElement *m_pElement = nullptr;
};

// One element per slot of the offered families, four to a row, each family
// after a gap.
class CMainControls : public CSePa_ScrollArea
{
    Q_OBJECT

public:
    static constexpr int kMaxPositions = 32;

    CMainControls(CTransfer *transfer, ISePaWindow *window);
    ~CMainControls() override;

    // Stores the mode (1 image, 2 mask), the family set and the open flag,
    // hides every element and gap, and refills.
    bool Init(int mode, int families, bool openPainter);
    // Shows and fills the elements of the offered families; false when an
    // element refused its picture (the later ones keep their old pictures).
    // Throws Helper::CExceptionInvalidParameter for a mask without samples.
    bool Refresh();

    // The element of a family's position; null where none exists.
    CElement *Element(int family, int position) const;
    QWidget *Separator(int family) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void AddFamily(QVBoxLayout *layout, CSePa_MaskDescription::EType family, int count);
    bool ShowFamilyMasks(CSePa_MaskDescription::EType family, int count);
    bool ShowCompositeImages();

    CTransfer *m_pTransfer;
    ISePaWindow *m_pWindow;
    std::array<std::array<CElement *, kMaxPositions>, CSePa_MaskDescription::eNUM_TYPES> m_pElements{};
    std::array<QWidget *, CSePa_MaskDescription::eNUM_TYPES> m_pSeparators{};
    Helper::CRGB48Buffer m_Buffer;
    int m_iMode = 0;
    int m_iFamilies = 0;
    bool m_bOpenPainter = false;
};

// The close button.
class CPageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CPageControls(CTransfer *transfer);
    QPushButton *CloseButton() const { return m_pCloseButton; }

private:
    QPushButton *m_pCloseButton = nullptr;
};

class CTransfer : public GUI::CDialog
{
    Q_OBJECT

public:
    // `window` is the painter window; it outlives the transfer window.
    CTransfer(ISePaWindow *window, QWidget *parent = nullptr);
    ~CTransfer() override;

    // One transfer: prepares the painter for `families`, shows the incoming
    // data (mode 1 RGB48, 2 Grey16, of `size`) above the slots and runs the
    // window modally. Answers the mask chosen with an open button, (-1, -1)
    // for none. Nothing is prepared or shown for an empty size.
    CSePa_MaskDescription Show(int mode, const uint16_t *data, const QSize &size, int families, bool openPainter);
    // Fills the window for a showing; false (a failure shown) when the data
    // is missing or could not be shown.
    bool Init(int mode, int families, const uint16_t *data, const QSize &size, bool openPainter);
    // Puts the incoming data into the slot shown at `position` of `family`.
    // Incoming data of another size than the slot's is refused (logged):
    // nothing is read.
    void Paste(CSePa_MaskDescription::EType family, int position, int copyMode);

    int Mode() const { return m_iMode; }
    const CSePa_MaskDescription &Result() const { return m_TypeIdResult; }
    CTopControls *TopControls() const { return m_pTopControls; }
    CMainControls *MainControls() const { return m_pMainControls; }
    CPageControls *PageControls() const { return m_pPageControls; }

public slots:
    void OnClose();
    void OnOpenPainter(CSePa_MaskDescription::EType eType, int iIdx);
    void OnPaste(CSePa_MaskDescription::EType eType, int iIdx);
    void OnPasteMax(CSePa_MaskDescription::EType eType, int iIdx);
    void OnPasteMin(CSePa_MaskDescription::EType eType, int iIdx);
    void OnPasteMaxSubMin(CSePa_MaskDescription::EType eType, int iIdx);

protected:
    // The incoming data of a mask showing as RGB48 (the expanded mask).
    Helper::CRGB48Buffer &ExpansionBuffer() { return m_Buffer; }

private:
    // Paste from a slot: every failure is shown, none leaves the slot.
    void GuardedPaste(const char *slot, CSePa_MaskDescription::EType family, int position, int copyMode);
    // The mask a family's position names, (-1, -1) when its key is not
    // enabled.
    CSePa_MaskDescription TargetOf(CSePa_MaskDescription::EType family, int position, int &slot);

    CSePa_MaskDescription m_TypeIdResult;
    int m_iMode = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    ISePaWindow *m_pSelectivePainter;
    CTopControls *m_pTopControls = nullptr;
    CMainControls *m_pMainControls = nullptr;
    CPageControls *m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_Buffer;
    const uint16_t *m_pData = nullptr;
    // The size of the incoming data, which a paste must match.
    QSize m_SizeData;
};
} // namespace SelectivePainterTransfer
