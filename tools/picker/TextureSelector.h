// The texture chooser beside a texture slider: the slider's whole range as a
// grid of thumbnails in a modal window, the current texture framed; a press
// on a thumbnail ends it with that texture. The grid takes the smallest of
// seventeen shapes that holds the range on 70 % of the screen, at most 10 x 5
// (a longer range offers its first 50 textures).
#pragma once

#include "gui/toolkit/HelperBuffers.h"

#include <QDialog>

class QAbstractSlider;
class QButtonGroup;
class QImage;

namespace GUI
{
class CPushButton;
}

// One grid shape for the current screen; all zero when it does not fit.
struct STextureGridRow
{
    int iCols = 0;
    int iRows = 0;
    int iSize = 0;    // thumbnail edge in pixels
    int iSpacing = 0; // pixels around a thumbnail inside its button
};

inline constexpr int kTextureGridShapes = 17;
inline constexpr int kTextureButtons = 50; // 5 rows of 10

// Each shape's thumbnail size for an available area of width x height.
void ComputeGridTable(int width, int height, STextureGridRow (&table)[kTextureGridShapes]);
// The smallest shape that holds `count` thumbnails; the last one when none
// does.
int ChooseGridRow(const STextureGridRow (&table)[kTextureGridShapes], int count);

class CTextureSelector : public QDialog
{
    Q_OBJECT

public:
    explicit CTextureSelector(QWidget *parent);
    ~CTextureSelector() override;

    // Runs the selector for the slider's range; the chosen texture number,
    // or the slider's value when nothing was chosen or the range is unusable
    // (then without a window).
    int InitFromSlider(const QAbstractSlider *slider);
    // The same for a range and current value.
    int InitFromRange(int minimum, int maximum, int value);

    int GridRow() const { return m_iGridRow; }
    const STextureGridRow &Grid(int row) const { return m_aGridTable[row]; }
    GUI::CPushButton *Button(int index) const { return m_apButtons[index]; }
    QButtonGroup *ButtonGroup() const { return m_pButtonGroup; }

    // Frames a thumbnail of edge `size` as the current texture.
    static void PaintSelectionFrame(QImage &image, int size);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnTextureSelected(int id);

private:
    bool IsUsable() const;
    void ResetButtons();
    void BuildThumbnails();

    int m_iGridRow = 0;
    int m_iAvailWidth = 0;
    int m_iAvailHeight = 0;
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<uint32_t> m_ThumbBuffer;
    STextureGridRow m_aGridTable[kTextureGridShapes];
    GUI::CPushButton *m_apButtons[kTextureButtons] = {};
    QButtonGroup *m_pButtonGroup = nullptr;
};
