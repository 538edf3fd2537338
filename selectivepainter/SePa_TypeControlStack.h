// The stack at the bottom of the mask panel with the settings page of the
// selected mask's family: family f is page f + 1, page 0 stays empty and is
// shown while the selected mask is inactive. Only the shown page counts for
// the stack's height, so the panel shrinks to an empty page.
#pragma once

#include <QStackedWidget>

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    // A page of the stack. Its background continues the vertical gradient
    // of the panel's group box behind it, a shade darker, so the page reads
    // as an inset of the box at any height.
    class CNestedTypeControl : public QWidget
    {
    public:
        // `box` (not owned) is the group box whose gradient the page
        // continues; without one the page keeps the style's background.
        explicit CNestedTypeControl(QWidget *box, QWidget *parent = nullptr);

        void UpdateBackground();

    protected:
        void showEvent(QShowEvent *event) override;
        void resizeEvent(QResizeEvent *event) override;

    private:
        QWidget *m_pBox = nullptr;
    };

    explicit CSePa_TypeControlStack(QWidget *parent = nullptr);

    // The selected mask's family, -1 before the panel selects one.
    int CurrentFamily() const { return m_iCurrentFamily; }
    void SetCurrentFamily(int family) { m_iCurrentFamily = family; }
    // The current family's page for an active mask, else the empty page.
    void ShowPage(bool bActive);

signals:
    // The mouse entered or left the stack while the 3D family is shown: the
    // window shows the depth map meanwhile.
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iCurrentFamily = -1;
};
