/*
 * Shows three text panels, for version, credits and licences, above an OK button. The constructor
 * builds everything, so the panels keep the texts and sizes chosen at that moment.
 * AboutVersionText makes the first panel's HTML: it appends the translated notice to the version
 * line and then settles the placeholder CODE_HOMEPAGEURL, which becomes the home page's address if
 * that can be opened. Otherwise WithoutHomepage cuts out the parts that depend on it.
 */
#include "app/shellwindows/HDRAboutWindow.h"

#include "app/shellwindows/ShellWindowHelpers.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
const char *const kVersion = "V7.21.03822";

// The text with its home-page parts left out: every paragraph that names
// the home page, then any other link to it (its words stay) and any other
// mention, so that no address that leads nowhere is shown.
QString WithoutHomepage(QString text)
{
    // The dot has to match line breaks too, since a paragraph of the translated notice may run
    // over several lines.
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    // The part before the placeholder may not cross another p tag, so a match starts at the
    // paragraph that holds it: in "<p>A</p><p>B CODE_HOMEPAGEURL</p>" only the second paragraph
    // goes. The word boundary keeps tags such as "<pre>" from counting as paragraphs.
    static const QRegularExpression paragraph(
        QStringLiteral("<p\\b[^>]*>(?:(?!</?p\\b).)*CODE_HOMEPAGEURL(?:(?!</p>).)*</p>"), options);
    static const QRegularExpression link(QStringLiteral("<a\\b[^>]*CODE_HOMEPAGEURL[^>]*>(.*?)</a>"), options);
    // Paragraphs go first, because they are recognised by the placeholder that the next two steps
    // take away.
    text.remove(paragraph);
    text.replace(link, QStringLiteral("\\1"));
    text.remove(QStringLiteral("CODE_HOMEPAGEURL"), Qt::CaseInsensitive);
    return text;
}
} // namespace

QString AboutVersionText(const QString &homepageUrl)
{
    // One multi-argument fill: a name holding "%1" stays as it is.
    QString text = QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
                       .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL"),
                            QCoreApplication::translate("Program", "VORNEL VERSION_PRO"), QString(),
                            QString::fromLatin1(kVersion), QString());
    // Appended after the fill, so a percent sign in the notice is not taken for a place marker.
    text += HDRAboutWindow::tr("NEUTRAL About copyright text & links");
    // Strict parsing makes a malformed address invalid instead of having it repaired.
    const QUrl site(homepageUrl, QUrl::StrictMode);
    if (!IsOpenableLink(site))
        return WithoutHomepage(text);
    // The address goes into a link's attribute as well as its words.
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), site.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 Qt::CaseInsensitive);
    return text;
}

HDRAboutWindow::HDRAboutWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About"), QIcon()));
    setWindowTitle(tr("Über dieses Programm"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const int desktop = MP_UI_GetScreenWidth();
    // Width has three steps and height two: a desktop 3000 pixels wide gets boxes of 820 and views
    // of 150.
    const int boxWidth = desktop >= 3840 ? 1130 : desktop >= 2560 ? 820 : 740;
    const int viewHeight = desktop >= 3840 ? 200 : 150;
    const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"),
                               tr("About Groupbox License")};
    // In the same order as the titles, which is also the index order of groupBox() and textView().
    const QString texts[3] = {AboutVersionText(MainWindowServices::Get().homepageUrl()),
                              tr("About credits Liste NEUTRAL"), tr("About License Liste")};
    for (int i = 0; i < 3; ++i)
    {
        m_GroupBoxes[i] = new QGroupBox(titles[i], this);
        m_GroupBoxes[i]->setFixedWidth(boxWidth);
        auto *inner = new QVBoxLayout(m_GroupBoxes[i]);
        m_TextViews[i] = new QTextBrowser(m_GroupBoxes[i]);
        SetupTextView(m_TextViews[i]);
        m_TextViews[i]->setFixedHeight(viewHeight);
        m_TextViews[i]->setHtml(texts[i]);
        inner->addWidget(m_TextViews[i]);
        column->addWidget(m_GroupBoxes[i]);
    }

    auto *row = new QHBoxLayout;
    column->addLayout(row);
    m_pOkButton = new GUI::CPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(desktop >= 3840 ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip(WrapTooltip(tr("About verlassen")));
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::confirmClicked() { close(); }

void HDRAboutWindow::done(int result) { HDRInfoDialog::done(result); }
