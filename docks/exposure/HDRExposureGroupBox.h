// The exposure dock's box for one image of the series: its colour picture
// and weight-map picture, its activation (the box's own check box), the
// Master mark, a delete button, the global weight and exposure-value
// sliders and two buttons that hand the image or its weight map to the
// selective painter. Every change the user makes is reported as a signal;
// the main window's series-editing slots carry it out.
#pragma once

#include <QGroupBox>
#include <QPointer>

class CExposure;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;

namespace GUI
{
class CPushButton;
}

// Opens the selective painter on the engine's transfer image (the post-
// processing dock does it; it lies in a room beside the docks, so the
// program's start hands the opener in). Null: the transfer buttons fill the
// transfer image and open nothing.
using SelectivePainterTransferOpener = void (*)(QWidget *mainWindow);
void SetSelectivePainterTransferOpener(SelectivePainterTransferOpener opener);

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRExposureGroupBox(QWidget *parent = nullptr);
    ~HDRExposureGroupBox() override;

    // The main window, whose series the box edits and whose merge the order
    // buttons run; the dock sets it.
    void SetMainWindow(QWidget *mainWindow) { m_pMainWindow = mainWindow; }

    // Shows `exposure` (null: hides the box). With `refreshOnly` only the
    // two pictures of a non-null exposure are drawn again.
    void SetExposure(CExposure *exposure, bool refreshOnly);
    CExposure *exposure() const { return m_pExposure; }
    void SetLabelHighlights(bool colour, bool weightMap);

    // The box's place in the dock: the dock shows one box, the first image.
    int Position() const { return 0; }

    QLabel *m_pMasterLabel = nullptr;
    QCheckBox *m_pSyntheticCheckBox = nullptr;
    GUI::CPushButton *m_pDeleteButton = nullptr;
    HDRExposureLabel *m_pColourLabel = nullptr;
    HDRExposureLabel *m_pWeightMapLabel = nullptr;
    GUI::CPushButton *m_pTransferImageButton = nullptr;
    GUI::CPushButton *m_pTransferMaskButton = nullptr;
    HDRSlider *m_pWeightSlider = nullptr;
    HDRSlider *m_pExposureValueSlider = nullptr;
    QWidget *m_pSpacer = nullptr;

signals:
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    // Never emitted; the dock's slot of the same name does nothing.
    void selectWeightColor();
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float value);

public slots:
    // Deactivating the only active image is refused: the box is checked
    // again without signals.
    void activateClicked(bool checked);
    void syntheticClicked();
    // Refused with a message while fewer than two images are active.
    void deleteClicked();
    void labelClicked();
    // Swap the box's exposure with its neighbour and merge again; no
    // control is connected to them.
    void upButtonClicked();
    void downButtonClicked();
    void selectivePainterOpenTransferImage();
    void selectivePainterOpenTransferMask();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();
    void setMasterClicked() {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SwapWith(int other);
    void OpenSelectivePainter();

    CExposure *m_pExposure = nullptr;
    QPointer<QWidget> m_pMainWindow;
    bool m_bStyled = false;
};
