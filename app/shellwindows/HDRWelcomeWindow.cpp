/*
 * Builds the welcome page with its tick box and close button, and ties the box to one stored flag.
 * The constructor creates the widgets, loads the flag into the box and then connects the two
 * slots. A user's click goes through showAlwaysClicked to the file, and resetShowAlways takes the
 * same path from code. The box itself holds the current state, so no second copy has to be kept in
 * step.
 */
#include "app/shellwindows/HDRWelcomeWindow.h"

#include "app/shellwindows/ShellWindowHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "platform/PlainIni.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace
{
const char *const kShowAlwaysKey = "ShowAlways";
} // namespace

HDRWelcomeWindow::HDRWelcomeWindow(const QString &pageText, const QString &settingsFolder, QWidget *parent)
    : HDRInfoDialog(parent), m_strPageText(pageText), m_strSettingsFolder(settingsFolder)
{
    setWindowTitle(tr("Willkommen"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pPageView = new QTextBrowser(this);
    SetupTextView(m_pPageView);
    m_pPageView->setText(m_strPageText);
    m_pPageView->setFixedSize(640, 670);
    column->addWidget(m_pPageView);

    auto *row = new QHBoxLayout;
    column->addLayout(row);
    m_pShowAlways = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlways->setToolTip(WrapTooltip(tr("tooltip Checkbox immer anzeigen")));
    row->addWidget(m_pShowAlways);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(WrapTooltip(tr("Welcome verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    LoadShowAlways();
    connect(m_pShowAlways, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

QString HDRWelcomeWindow::IniPath() const { return m_strSettingsFolder + QStringLiteral("welcome.ini"); }

void HDRWelcomeWindow::LoadShowAlways()
{
    // An unreadable file reads as empty: the box stays ticked.
    const QSettings settings(IniPath(), platform::PlainIniEditFormat());
    const QString key = QString::fromLatin1(kShowAlwaysKey);
    if (!settings.contains(key))
    {
        m_pShowAlways->setChecked(true);
        return;
    }
    // QVariant reads the texts "false", "0" and an empty one as false and other text as true, so
    // "no" in the file still ticks the box.
    const bool showAlways = settings.value(key).toBool();
    // The stream is shared, so the boolalpha flag is taken back for later output.
    std::cout << "WelcomeShowAlways " << std::boolalpha << showAlways << std::noboolalpha << std::endl;
    m_pShowAlways->setChecked(showAlways);
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    // Written at once, so the choice survives a crash before the window
    // closes; a failed write is not reported.
    QSettings settings(IniPath(), platform::PlainIniEditFormat());
    settings.setValue(QString::fromLatin1(kShowAlwaysKey), m_pShowAlways->isChecked());
    settings.sync();
}

// setChecked does not emit clicked, so ticking the box alone would leave the file unchanged; the
// slot is called directly to write it.
void HDRWelcomeWindow::resetShowAlways()
{
    m_pShowAlways->setChecked(true);
    showAlwaysClicked();
}

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::done(int result) { HDRInfoDialog::done(result); }
