/*
 * Lists the supported cameras as an HTML page that is rebuilt rather than patched. The constructor
 * creates the widgets and loads the camera and maker tables once; showing the window or picking
 * another maker then runs buildPage(), which renders the table for the current combo row into
 * m_strPage and puts that string on screen. The browser button writes the same m_strPage to a
 * file, so the file matches the last built view. The signals are connected at the end of the
 * constructor, after the page view that buildPage() writes to exists.
 */
#include "raw/HDRRawformatWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/desktop/PageViewSize.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/ProgramTitleText.h"
#include "raw/RawformatPage.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
const char *const kPageFileName = "rawformat.html";

// Picks the larger fixed widget sizes from a width of 3840 upwards; 3839 still gets the small
// ones.
bool RawformatLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

void Log(const char *function, const QString &text)
{
    std::printf("HDRRawformatWindow::%s(): %s\n", function, text.toUtf8().constData());
    // Flushed per line, since redirected output is buffered and would otherwise turn up late.
    std::fflush(stdout);
}
} // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // 1.
    setWindowTitle(tr("Rawformat Window Title"));

    // 2. The page view from the whole screen, task bars included.
    const QSize viewSize = PageViewSize(AvailableScreenRect());
    m_iViewWidth = viewSize.width();
    m_iViewHeight = viewSize.height();

    // 3.
    m_slCameraTable = RawformatCameraTable();
    m_slMakers = RawformatMakers(m_slCameraTable);

    // 4. The maker filter.
    const bool large = RawformatLargeScreen();
    auto *content = new QVBoxLayout;
    m_pMainLayout->addLayout(content);
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *makerRow = new QHBoxLayout;
    content->addLayout(makerRow);
    makerRow->setAlignment(Qt::AlignHCenter);
    m_pMakerLabel = new QLabel(tr("Hersteller:"), this);
    makerRow->addWidget(m_pMakerLabel);
    m_pMakerComboBox = new GUI::CComboBox(this);
    m_pMakerComboBox->setFixedSize(large ? QSize(280, 32) : QSize(200, 24));
    m_pMakerComboBox->setMaxVisibleItems(30);
    m_pMakerComboBox->setToolTip(RichToolTip(tr("Tooltip Hersteller wählen")));
    m_pMakerComboBox->addItem(tr("alle Hersteller"));
    // The separator counts as a row: row 0 is all makers, row 1 the separator, and m_slMakers[i]
    // sits at row i + 2. buildPage() passes on the raw row, so a change here has to be matched in
    // RawformatPageHtml().
    m_pMakerComboBox->insertSeparator(1);
    m_pMakerComboBox->addItems(m_slMakers);
    makerRow->addWidget(m_pMakerComboBox);

    // 5. The page holds no links; should one ever arrive, only web addresses
    //    leave the program.
    m_pPageView = NewReadOnlyPageView(this, QSize(m_iViewWidth, m_iViewHeight));
    content->addWidget(m_pPageView);

    // 6.
    auto *buttonRow = new QHBoxLayout;
    content->addLayout(buttonRow);
    const QSize buttonSize = large ? QSize(206, 40) : QSize(126, 34);
    m_pBrowserButton = new GUI::CPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(buttonSize);
    m_pBrowserButton->setToolTip(RichToolTip(tr("Tooltip Rawformat im Browser öffnen")));
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(RichToolTip(tr("Rawformat Window verlassen")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // Connected after the combo box is filled: the first addItem() already changes the current
    // index and would call buildPage() while m_pPageView is still null.
    connect(m_pMakerComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(producerSelected(int)));
    connect(m_pBrowserButton, SIGNAL(clicked()), this, SLOT(browserClicked()));
    connect(m_pCloseButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::buildPage()
{
    m_strPage = RawformatPageHtml(m_slCameraTable, m_slMakers, m_pMakerComboBox->currentIndex(), ProgramTitleText());
    // setText() guesses between plain text and HTML, so the string has to stay recognisable as
    // HTML.
    m_pPageView->setText(m_strPage);
}

void HDRRawformatWindow::showEvent(QShowEvent *event)
{
    // Built before the base handler runs, so each showing starts with a fresh page and title text.
    RunGuarded("HDRRawformatWindow::showEvent", [this] { buildPage(); });
    HDRInfoDialog::showEvent(event);
}

void HDRRawformatWindow::producerSelected(int index)
{
    // The page reads the combo itself.
    (void)index;
    RunGuarded("HDRRawformatWindow::producerSelected", [this] { buildPage(); });
}

void HDRRawformatWindow::browserClicked()
{
    RunGuarded("HDRRawformatWindow::browserClicked", [this] {
        const QString folder = MainWindowServices::Get().settingsFolder();
        // Without a folder the path would be the bare file name, and the page would land in the
        // working directory.
        if (folder.isEmpty())
        {
            Log("browserClicked", QStringLiteral("no settings folder"));
            return;
        }
        // Each click writes the page anew, with the filter it shows now.
        const QString path = folder + QString::fromLatin1(kPageFileName);
        // ReadWrite does not truncate. If a short one-maker page were written over the full list,
        // the end of the old list would remain behind it.
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
        {
            Log("browserClicked", QStringLiteral("cannot write ") + path);
            return;
        }
        {
            // The stream writes UTF-8; the browser is told so, because a
            // local file comes without a header that would say it.
            QTextStream out(&file);
            out << "<font face=Arial,Verdana>" << "<meta charset=\"utf-8\">" << m_strPage << "\n";
        }
        // The stream's block has ended by now, which flushed its buffer into the file; closing
        // then completes the file before the browser reads it.
        file.close();
        // A file this program wrote, not a link from a text: handed to the
        // desktop as it is.
        if (!OpenUrl(QUrl::fromLocalFile(path)))
            Log("browserClicked", QStringLiteral("cannot open ") + path);
    });
}

void HDRRawformatWindow::confirmClicked() { close(); }

void HDRRawformatWindow::done(int result) { HDRInfoDialog::done(result); }
