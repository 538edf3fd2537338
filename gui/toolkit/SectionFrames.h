// The panel frames that group a window's controls and the scroll area with
// an optional themed border. Their themed sheets are resolved when they are
// shown, not when they are built, because the current style may change in
// between; a style change takes effect at the next show.
#pragma once

#include <QFrame>
#include <QScrollArea>

namespace GUI
{
class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Without the styled border the area never sets a sheet of its own.
    CScrollArea(QWidget *parent, bool styledBorder);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_bStyledBorder;
};

// A sunken panel ("LocalFrame") with the style's border colour.
class CLocalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CLocalSectionFrame(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// A plain frame ("GlobalFrame") whose look comes from the application's
// style sheets.
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CGlobalSectionFrame(QWidget *parent = nullptr);
};
} // namespace GUI
