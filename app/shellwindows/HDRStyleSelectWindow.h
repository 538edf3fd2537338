// The modal window in which the user picks the interface colour of the
// custom style in a colour field and chooses the round design. The caller
// passes the current values with setCurrentStyle, runs the dialog and reads
// the results back; the window writes no file.
#pragma once

#include "gui/toolkit/InfoDialog.h"

#include <QLabel>

class QCheckBox;

namespace GUI
{
class CPushButton;
}

// A label that reports where the user presses or drags in it, as fractions
// of its size kept just inside the edges.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRStyleColorLabel(QWidget *parent = nullptr);

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Report(QMouseEvent *event);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);

    // Results and edited values become `colour` (0xRRGGBB) and `round`.
    void setCurrentStyle(int colour, bool round);

    // What the caller reads after the dialog ends.
    int m_iResultColor = 0;
    bool m_bResultRound = true;

    int currentColor() const { return m_iCurrentColor; }
    float markerX() const { return m_fMarkerX; }
    float markerY() const { return m_fMarkerY; }
    HDRStyleColorLabel *fieldLabel() const { return m_pFieldLabel; }
    HDRStyleColorLabel *swatchLabel() const { return m_pSwatchLabel; }
    QCheckBox *brightCheckBox() const { return m_pBrightCheckBox; }
    QCheckBox *borderCheckBox() const { return m_pBorderCheckBox; }
    GUI::CPushButton *confirmButton() const { return m_pConfirmButton; }
    GUI::CPushButton *discardButton() const { return m_pDiscardButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Redraw();

    int m_iCurrentColor = 0;
    bool m_bCurrentRound = true;
    float m_fMarkerX = 0.5f;
    float m_fMarkerY = 0.5f;
    QSize m_FieldSize;
    QSize m_SwatchSize;
    QSize m_SearchGrid;
    HDRStyleColorLabel *m_pFieldLabel = nullptr;
    HDRStyleColorLabel *m_pSwatchLabel = nullptr;
    QCheckBox *m_pBrightCheckBox = nullptr;
    QCheckBox *m_pBorderCheckBox = nullptr;
    GUI::CPushButton *m_pConfirmButton = nullptr;
    GUI::CPushButton *m_pDiscardButton = nullptr;
};
