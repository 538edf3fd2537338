// The foldable section of the docks and tool windows: a header row with an
// arrow and a bold title, then the owner's content. Collapsing hides the
// widgets the owner registered and takes the margins off the registered
// layouts, so the section shrinks to its header. The state lives only here;
// owners read isExpanded when they store their settings and call
// setExpanded when they restore them.
#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QString>
#include <QVarLengthArray>
#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

// The header row; a press anywhere on it folds or unfolds the section.
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT

public:
    explicit HDRCollapsibleHeader(QWidget *parent = nullptr);
    ~HDRCollapsibleHeader() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRCollapsible(QWidget *parent = nullptr);
    ~HDRCollapsible() override;

    void setTitle(const QString &text);
    // The hint shows only over the title, not over the whole section.
    void moveToolTipToTitle();
    bool isExpanded() const { return m_bExpanded; }
    bool isCollapsible() const { return m_bCollapsible; }
    // A changed section shows the arrow's "changed" look.
    void setChanged(bool changed);
    bool isChanged() const { return m_bChanged; }
    void addWidget(QWidget *widget, bool addToLayout, bool collapsible);
    // A transparent gap of fixed height.
    void addSpacer(int height, bool addToLayout, bool collapsible);
    // A widget the owner placed elsewhere (inside a nested layout) that
    // folds with the section.
    void addCollapsibleWidget(QWidget *widget);
    void addLayout(QLayout *layout, bool collapsible);
    // Announces collapse() even when the state stays; does nothing while
    // collapsing is forbidden.
    void setExpanded(bool expand);
    // Forbidding unfolds the section and hides the arrow; allowing returns
    // to the state the section had before.
    void setCollapsible(bool allow);

    // The theme name of the arrow's icon.
    QString arrowIconName() const;
    HDRCollapsibleHeader *header() const { return m_pHeader; }
    QLabel *titleLabel() const { return m_pTitleLabel; }
    QLabel *arrowLabel() const { return m_pArrowLabel; }

signals:
    // Every effective setExpanded, folding or unfolding; owners re-lay out
    // their dock on it.
    void collapse();

public slots:
    void collapseClicked();

private:
    void refreshArrow();
    void setTitleStyleSheet(bool collapsible);

    QVBoxLayout *m_pMainLayout = nullptr;
    HDRCollapsibleHeader *m_pHeader = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pArrowLabel = nullptr;
    bool m_bExpanded = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bSavedExpanded = true;
    // Owned by Qt's parent tree; the lists only point to them. A section
    // rarely registers more than a few dozen, so they stay inline.
    QVarLengthArray<QWidget *, 256> m_CollapsibleWidgets;
    QVarLengthArray<QLayout *, 256> m_Layouts;
    // The margins each registered layout gets back when the section unfolds.
    QVarLengthArray<QMargins, 256> m_SavedMargins;
};
