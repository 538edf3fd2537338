/*
 * Builds the common frame of the tool dialogs and keeps an optional help panel in step with the
 * main window's information action. A derived dialog fills m_pMainLayout first and then calls
 * createInfoPanel, so that the panel lands to the right of the contents. Showing the dialog copies
 * the action's state and text into the panel and hides the dock; done hands the button's state
 * back so that the dock follows it again.
 */
#include "gui/toolkit/InfoDialog.h"

#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
constexpr int kInfoButtonSize = 34;
constexpr int kHelpPaneWidth = 300;
constexpr int kSeparatorWidth = 2;

// The main window's centre, as integer halves; false without a main window.
bool MainWindowCentre(QPoint &centre)
{
    const QRect geometry = MainWindowServices::Get().mainWindowGeometry();
    if (geometry.isNull())
        return false;
    // QRect's right edge is left + width - 1: a window from 0 to 1919 gives 959, the half cut to
    // an integer.
    centre = QPoint((geometry.left() + geometry.right()) / 2, (geometry.top() + geometry.bottom()) / 2);
    return true;
}

// Works on the frame, title bar included, because QWidget::move places the frame's corner too;
// geometry() would put the window off by its decoration.
void MoveFrameCentreTo(QWidget *widget, const QPoint &centre)
{
    QRect frame = widget->frameGeometry();
    frame.moveCenter(centre);
    widget->move(frame.topLeft());
}
} // namespace

HDRInfoDialog::HDRInfoDialog(QWidget *parent) : QDialog(parent)
{
    setupDialog(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                    Qt::WindowCloseButtonHint,
                true);
}

void HDRInfoDialog::setupDialog(Qt::WindowFlags flags, bool windowModal)
{
    setWindowFlags(flags);
    if (windowModal)
        setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog always takes its size hint: it grows and shrinks with the
    // help pane.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoPanel()
{
    // m_pHelpColumn doubles as the mark that the panel exists: a second call adds nothing, and
    // showEvent tests it before it touches the button and the pane.
    if (m_pHelpColumn)
        return;
    // A vertical separator between the contents and the help column.
    QWidget *separator = new QWidget(this);
    separator->setFixedWidth(kSeparatorWidth);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pHelpColumn = new QVBoxLayout();
    m_pMainLayout->addLayout(m_pHelpColumn);
    m_pMainLayout->setAlignment(m_pHelpColumn, Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(kInfoButtonSize, kInfoButtonSize);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H4><p>") +
                              QCoreApplication::translate("HDRInfoDialog", "Informationen") +
                              QStringLiteral("</p></H4><p></p>"));
    // setChecked does not emit clicked, so presetting the button in showEvent does not run
    // infoButtonClicked.
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pHelpColumn->addWidget(m_pInfoButton);
    // The help pane follows the main window's information action; the
    // button stays out of the way.
    m_pInfoButton->hide();

    m_pHelpPane = new QTextBrowser(this);
    m_pHelpPane->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pHelpPane->setFixedWidth(kHelpPaneWidth);
    OpenLinksSafely(m_pHelpPane);
    m_pHelpColumn->addWidget(m_pHelpPane);

    connect(this, &HDRInfoDialog::showInfo, this, [](bool show) {
        RunGuarded("HDRInfoDialog::showInfo", [show] { MainWindowServices::Get().showInfoClickedExternal(show); });
    });
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    // A checkable button has already toggled when clicked arrives, so this is the new state.
    const bool checked = m_pInfoButton->isChecked();
    m_pHelpPane->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

void HDRInfoDialog::showEvent(QShowEvent *event)
{
    if (m_pHelpColumn)
        RunGuarded("HDRInfoDialog::showEvent", [this] {
            MainWindowServices &services = MainWindowServices::Get();
            const bool infoChecked = services.isInfoActionChecked();
            // Even while hidden the button carries the state: done reads it back from here.
            m_pInfoButton->setChecked(infoChecked);
            m_pHelpPane->setHtml(services.infoText());
            m_pHelpPane->setVisible(infoChecked);
            // The help pane stands in for the information dock while the
            // dialog is open.
            services.hideInfoDock();
            // Comes after the text and visibility are set, since both change the size hint that
            // the centring works from.
            CenterOnMainWindow(this, true);
        });
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int result)
{
    // Without a help panel this dialog never hid the dock, so there is nothing to restore.
    // QDialog's accept and reject both end in done, so either way of closing passes here.
    if (m_pInfoButton)
    {
        const bool checked = m_pInfoButton->isChecked();
        RunGuarded("HDRInfoDialog::done", [checked] { MainWindowServices::Get().ShowInfoDock(checked); });
    }
    QDialog::done(result);
}

void CenterOnMainWindow(QWidget *widget, bool centre)
{
    if (!widget)
        return;
    // The size must be final before the frame is centred; a later resize would shift the centre.
    widget->adjustSize();
    if (!centre)
        return;
    widget->adjustSize();
    QPoint mainCentre;
    if (MainWindowCentre(mainCentre))
        MoveFrameCentreTo(widget, mainCentre);
}
