// The window's frame: construction in its fixed order, the tab widget, the
// row of buttons and the slots. The pages are built in their own files.
#include "options/HDROptionsWindow.h"

#include "gui/toolkit/TextHelpers.h"

#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "options/OptionsLayout.h"
#include "options/OptionsTable.h"
#include "platform/SettingsFolder.h"

#include <QFileInfo>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iterator>

using namespace optionswindow;

HDROptionsWindow *g_pOptionsWindow = nullptr;

namespace
{
// The tabs in order; each title is followed by two blanks.
const char *const kTabTitles[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Programm"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Export"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Berechnung"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Speicherformate"),
                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Automatiken")};

// The help of each tab, joined from its parts; "Export" explains nothing
// of its own and shares the program page's help.
const char *const kProgramHelp[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Programm vornel"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow ToolTips"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Compression"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Undo"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Previewsize")};
const char *const kCalculationHelp[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Berechnung vornel")};
const char *const kFileFormatHelp[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Fileformat")};
const char *const kAutomaticsHelp[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDROptionsWindow Automatics")};

struct STabHelp
{
    const char *const *parts;
    int count;
};
template <size_t N> constexpr STabHelp Help(const char *const (&parts)[N]) { return {parts, int(N)}; }
const STabHelp kTabHelp[] = {Help(kProgramHelp), Help(kProgramHelp), Help(kCalculationHelp), Help(kFileFormatHelp),
                             Help(kAutomaticsHelp)};

// The three text buttons at the bottom right, in order.
struct SFrameButton
{
    QPushButton *HDROptionsWindow::*member;
    const char *text;
    const char *toolTip;
    void (HDROptionsWindow::*slot)();
};
} // namespace

HDROptionsWindow::HDROptionsWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // 1. The editor names and the colour wheel start empty (members).
    // 2.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));
    // 3.
    auto *column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    m_pMainLayout->setAlignment(column, Qt::AlignTop | Qt::AlignHCenter);
    // 4. Each page goes into its tab as it is made (see NewPage).
    m_pTabWidget = new QTabWidget(this);
    createProgramPage();
    createExportPage();
    createCalculationPage();
    createFileFormatPage();
    createAutomaticsPage();
    // 5.
    createTabs(column);
    // 6.
    createButtonRow(column);
    // 7.
    alignGroupWidths();
    // 8. From here on every part reads the settings from this window.
    g_pOptionsWindow = this;
    m_pTable = std::make_unique<COptionsTable>();
    IOptions::Install(m_pTable.get());
    // 9.
    setDefaults(true, false, false, false, false);
    setDefaults(false, true, false, false, false);
    setDefaults(false, false, true, false, false);
    setDefaults(false, false, false, true, false);
    setDefaults(false, false, false, false, true);
    // 10. A first start writes the defaults; the apply after reading
    // rewrites the file from the controls, which drops unknown keys.
    if (!QFileInfo::exists(platform::SettingsFilePath(QStringLiteral("options.ini"))))
        applyClicked();
    readOptions();
    applyClicked();
    // 11.
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    // 12.
    createInfoPanel();
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (&IOptions::Get() == m_pTable.get())
        IOptions::Install(nullptr);
    delete[] m_pColorWheelImage;
}

QWidget *HDROptionsWindow::NewPage(const char *objectName)
{
    auto *page = new QWidget();
    page->setObjectName(QString::fromLatin1(objectName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Into its tab while still empty, in the order the pages are made: the
    // widgets then made on it are styled once, where moving a filled page
    // into the tabs styled every widget on it a second time.
    if (m_pTabWidget->count() < (int)std::size(kTabTitles))
        m_pTabWidget->addTab(page, tr(kTabTitles[m_pTabWidget->count()]) + QStringLiteral("  "));
    return page;
}

QGroupBox *HDROptionsWindow::NewGroup(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    if (IsLargeScreen())
        group->setStyleSheet(QString::fromLatin1(kLargeGroupSheet));
    page->layout()->addWidget(group);
    return group;
}

void HDROptionsWindow::createTabs(QVBoxLayout *column)
{
    // The pages are in their tabs already.
    column->addWidget(m_pTabWidget);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    if (IsLargeScreen())
        m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
}

void HDROptionsWindow::createButtonRow(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout();
    column->addLayout(row);

    m_pDefaultButton = new GUI::CPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(BySize(34, 42), BySize(34, 42));
    m_pDefaultButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);

    static const SFrameButton kButtons[] = {
        {&HDROptionsWindow::m_pConfirmButton, QT_TRANSLATE_NOOP("HDROptionsWindow", "OK"),
         QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Bestätigen"), &HDROptionsWindow::confirmClicked},
        {&HDROptionsWindow::m_pCancelButton, QT_TRANSLATE_NOOP("HDROptionsWindow", "Abbrechen"),
         QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Abbrechen"), &HDROptionsWindow::cancelClicked},
        {&HDROptionsWindow::m_pApplyButton, QT_TRANSLATE_NOOP("HDROptionsWindow", "Übernehmen"),
         QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Übernehmen"), nullptr},
    };
    for (const SFrameButton &entry : kButtons)
    {
        auto *button = new QPushButton(tr(entry.text), this);
        button->setFixedSize(WidthForText(button, button->text(), BySize(76, 126)), BySize(34, 42));
        button->setToolTip(ToolTip(entry.toolTip));
        row->addWidget(button);
        this->*entry.member = button;
        if (entry.slot)
            connect(button, &QPushButton::clicked, this, entry.slot);
    }
    // applyClicked answers whether the fields were kept: connected apart.
    connect(m_pApplyButton, &QPushButton::clicked, this, [this] { applyClicked(); });
    if (MainWindowServices::IsInstalled())
    {
        MainWindowServices::Get().SetRedGradientButtonStyle(m_pCancelButton);
        MainWindowServices::Get().SetGreenGradientButtonStyle(m_pApplyButton);
    }
}

void HDROptionsWindow::alignGroupWidths()
{
    // The program page is the current tab, so its layout places the group.
    m_pProgramPage->layout()->activate();
    const int width = m_pPathGroupBox->width();
    for (QGroupBox *group : {m_pLanguageGroupBox, m_pOpenCLGroupBox, m_pQualityGroupBox, m_pHDROptionsGroupBox,
                             m_pLuminanceGroupBox})
        group->setFixedWidth(width);
}

void HDROptionsWindow::runModal()
{
    ClearApplied();
    if (!RunScripted())
        RunDialog(*this);
}

void HDROptionsWindow::showEvent(QShowEvent *event)
{
    ClearApplied();
    RunGuarded("HDROptionsWindow::showEvent", [this] {
        // The window borrows the information dock for its help while open.
        m_strSavedInfoText = MainWindowServices::Get().infoText();
        // Every opening starts on the program page.
        if (m_pTabWidget->currentIndex() != 0)
            m_pTabWidget->setCurrentIndex(0);
        else
            showTabHelp(0);
        m_pApplyButton->setEnabled(false);
    });
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int result)
{
    RunGuarded("HDROptionsWindow::done", [this] { MainWindowServices::Get().setInfoText(m_strSavedInfoText); });
    HDRInfoDialog::done(result);
}

void HDROptionsWindow::tabChanged(int index)
{
    RunGuarded("HDROptionsWindow::tabChanged", [this, index] { showTabHelp(index); });
}

void HDROptionsWindow::showTabHelp(int index)
{
    MainWindowServices &services = MainWindowServices::Get();
    if (index >= 0 && index < int(std::size(kTabHelp)))
    {
        QString help;
        for (int i = 0; i < kTabHelp[index].count; ++i)
            help += tr(kTabHelp[index].parts[i]);
        services.setInfoText(help);
    }
    if (m_pHelpPane)
        m_pHelpPane->setHtml(services.infoText());
}

// Only the page in front is reset; nothing is applied or written until
// "Übernehmen" or "OK".
void HDROptionsWindow::defaultClicked()
{
    const int tab = m_pTabWidget->currentIndex();
    setDefaults(tab == 0, tab == 1, tab == 2, tab == 3, tab == 4);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    accept();
}

// The controls go back to the last applied values, and so do the names
// of the main window's send-to actions that a rename changed.
void HDROptionsWindow::cancelClicked()
{
    readOptions();
    RunGuarded("HDROptionsWindow::cancelClicked", [] { MainWindowServices::Get().UpdateSendToActionTexts(); });
    reject();
}
