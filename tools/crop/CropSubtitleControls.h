// The crop window's subtitle row: the one line of text burnt into the saved
// result, a dark box behind it, three sizes and the bottom or top edge. Each
// control writes its field of the crop record directly and reports with
// SigUpdate(3), so the window redraws the preview and its panels.
#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
struct SCropData;

namespace GUI
{
class CLineEdit;
class CPushButton;
} // namespace GUI

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT

public:
    // `data` (the crop window's record, not owned) receives the choices; the
    // text field takes half of `windowWidth`, the crop window's width.
    CCropSubtitleControls(SCropData &data, int windowWidth, QWidget *parent = nullptr);
    ~CCropSubtitleControls() override;

    // The controls from the record after it was set to its defaults; only the
    // text field is kept quiet.
    void Reset();
    // The controls from `data`, with their signals blocked.
    void SetFromData(const SCropData &data);

    GUI::CLineEdit *TextField() const { return m_pTextEdit; }
    GUI::CPushButton *BackgroundButton() const { return m_pBackgroundButton; }
    // Ids 0 small, 1 medium, 2 large; 0 bottom, 1 top. Null for other ids.
    QAbstractButton *SizeButton(int id) const;
    QAbstractButton *PositionButton(int id) const;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString &text);
    void OnBackgroundChanged(bool on);
    // Ids outside 0..2 (sizes) and 0..1 (positions) change nothing.
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);

private:
    void CheckSize(int id);

    SCropData &m_Data;
    GUI::CLineEdit *m_pTextEdit = nullptr;
    GUI::CPushButton *m_pBackgroundButton = nullptr;
    QButtonGroup *m_pSizeGroup = nullptr;
    QButtonGroup *m_pPositionGroup = nullptr;
};
