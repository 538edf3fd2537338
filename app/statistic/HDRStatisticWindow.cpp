/*
 * Lays out a fixed-size text browser above an exit button and fills the browser with the
 * statistic's rich text. The constructor only builds the widgets; the text arrives in the show
 * event, so reopening the same window brings current figures. The statistic is reached through the
 * main window's services and isn't owned here.
 */
#include "app/statistic/HDRStatisticWindow.h"

#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
// Decides both the browser's side and the button's size, so the two grow together. It is asked
// only during construction; a window that already exists keeps its size.
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
} // namespace

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));

    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    const int side = LargeScreen() ? 800 : 600;
    m_pTextBrowser->setFixedSize(side, side);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);

    auto *buttonRow = new QHBoxLayout;
    column->addLayout(buttonRow);
    m_pExitButton = new GUI::CPushButton(tr("Statistic Exit"), this);
    buttonRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    if (LargeScreen())
        m_pExitButton->setFixedSize(106, 42);
    else
        m_pExitButton->setFixedSize(76, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H4><p></p>"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

// Sets the text before the base class handles the event. When the services offer no statistic, the
// browser keeps what it held before, which is nothing on the first showing.
void HDRStatisticWindow::showEvent(QShowEvent *event)
{
    // The counters may have changed since the last run.
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        m_pTextBrowser->setHtml(statistic->GetStatisticPage());
    HDRInfoDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked()
{
    close();
}

void HDRStatisticWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
