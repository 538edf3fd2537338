// Controls that are inactive in the current mode are drawn faded rather
// than hidden. COpacityBase gives a Qt widget class an opacity that its
// instance's paint handler paints with; the owner sets it. Here: the label
// and group-box instances and the themed separator line (the push-button
// instance is in PushButtons.h).
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace GUI
{
template <class T>
class COpacityBase : public T
{
public:
    using T::T;

    float Opacity() const { return m_fOpacity; }
    // Stores the opacity (0 transparent .. 1 opaque) and repaints, only when
    // it changes.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->update();
    }

protected:
    float m_fOpacity = 1.0f;
};

// Paints only its text (no pixmap, frame or alignment), faded by the
// opacity.
class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT

public:
    explicit COpacityLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // A sheet of the label's own, set when the label is next shown (and only
    // when it differs from the current one). Empty leaves the label's sheet
    // to other code.
    void SetOwnStyleSheet(const QString &styleSheet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_strOwnStyleSheet;
};

// The group-box frame and title drawn faded; the children paint as usual.
class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT

public:
    explicit COpacityGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A horizontal separator that takes the current style's box and border
// colours each time it is shown.
class CLine : public QFrame
{
    Q_OBJECT

public:
    explicit CLine(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
} // namespace GUI
