#include "docks/infodocks/HDRExifDockwidget.h"

#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// The map web site: its start page takes "#map=<zoom>/<latitude>/<longitude>".
constexpr const char *kMapSiteAddress = "https://www.openstreetmap.org";

constexpr int kMaximum = QWIDGETSIZE_MAX;
constexpr int kDockedWidth = 282;
constexpr int kSectionWidth = 580;
// A section's height: the header and table frame, plus one line per row.
constexpr int kRowHeight = 17;
constexpr int kExpandedBase = 67;
constexpr int kCollapsedHeight = 50;
// Below the sections: the gap and the GPS button.
constexpr int kContentBelow = 50;
// The line that stands in for the sections of an image without metadata.
constexpr int kNoExifHeight = 40;

int RowCount(const QString &html) { return static_cast<int>(html.count(QStringLiteral("<tr>"), Qt::CaseInsensitive)); }
} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // 2.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kDockedWidth, kDockedWidth);
    setMaximumSize(kMaximum, kMaximum);

    // 3.
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // 4.-5. One section per group, its table pane folding with it. Each
    // widget is made where it is shown: made in the dock and moved in, it
    // was styled again with everything in it.
    QWidget *const content = m_pContentLayout->parentWidget();
    for (int i = 0; i < kSections; ++i)
    {
        auto *section = new HDRCollapsible(content);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        // Group titles come from the file (the camera make): never markup.
        section->titleLabel()->setTextFormat(Qt::PlainText);
        auto *pane = new QTextBrowser(section);
        section->addWidget(pane, true, true);
        pane->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        pane->setReadOnly(true);
        OpenLinksSafely(pane);
        pane->setContextMenuPolicy(Qt::NoContextMenu);
        pane->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        pane->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        section->setExpanded(i < 2);
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_apSections[i] = section;
        m_apTextPanes[i] = pane;
    }

    m_pNoExifLabel = new QLabel(tr("Dieses Bild enthält keine EXIF-Informationen."), content);
    m_pNoExifLabel->setWordWrap(true);
    m_pNoExifLabel->setMargin(8);
    m_pNoExifLabel->setFixedWidth(kSectionWidth);
    m_pNoExifLabel->hide();
    m_pContentLayout->addWidget(m_pNoExifLabel);

    // 6. A gap, 7. the GPS button.
    auto *gap = new QLabel(content);
    gap->setFixedHeight(10);
    m_pContentLayout->addWidget(gap);
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), content);
    m_pContentLayout->addWidget(m_pGpsButton);
    m_pGpsButton->setToolTip(RichToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    // The main window's series, when the dock lives in one.
    if (auto *window = qobject_cast<HDRMainWindow *>(parent))
        m_fnMasterExposure = [window]() -> CExposure * {
            return window->m_pExposureSeries ? window->m_pExposureSeries->m_pMaster : nullptr;
        };

    // 8.
    ResetSections();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::SetExposure(CExposure *exposure)
{
    m_mapTitles.clear();
    m_mapTables.clear();
    m_bHasMetadata = exposure != nullptr;
    if (!exposure)
    {
        setWindowTitle(m_strTitle);
        for (HDRCollapsible *section : m_apSections)
            section->hide();
        m_pNoExifLabel->hide();
        return;
    }
    // 1.-2.
    setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->GetFileName());
    exposure->GetExifMap(m_mapTitles, m_mapTables);
    // 3. Groups 1 to 8; a group the image lacks hides its section.
    for (int i = 0; i < kSections; ++i)
    {
        const unsigned int group = static_cast<unsigned int>(i + 1);
        if (m_mapTitles.contains(group))
        {
            m_apSections[i]->setTitle(m_mapTitles.value(group));
            m_apTextPanes[i]->setHtml(m_mapTables.value(group));
            m_apSections[i]->show();
        }
        else
            m_apSections[i]->hide();
    }
    m_pNoExifLabel->setVisible(m_mapTitles.isEmpty());
    // 4.
    resizeContent();
}

void HDRExifDockwidget::ResetSections()
{
    for (int i = 0; i < kSections; ++i)
    {
        const bool blocked = m_apSections[i]->blockSignals(true);
        m_apSections[i]->setExpanded(i < 2);
        m_apSections[i]->blockSignals(blocked);
    }
}

void HDRExifDockwidget::resizeContent()
{
    // 1.
    if (!m_bHasMetadata)
        return;
    // 2. isHidden, not isVisible: the dock itself may be hidden.
    int sum = 0;
    for (int i = 0; i < kSections; ++i)
    {
        HDRCollapsible *section = m_apSections[i];
        if (section->isHidden())
            continue;
        const int height = section->isExpanded()
                               ? kRowHeight * RowCount(m_mapTables.value(static_cast<unsigned int>(i + 1))) +
                                     kExpandedBase
                               : kCollapsedHeight;
        section->setFixedHeight(height);
        section->setFixedWidth(kSectionWidth);
        sum += height;
    }
    if (!m_pNoExifLabel->isHidden())
        sum += kNoExifHeight;
    // 3.-4. Every section is equally wide, so a hidden first section gives
    //       the same width as a shown one.
    m_pContentWidget->setFixedWidth(kSectionWidth + 20);
    m_pContentWidget->setFixedHeight(sum + kContentBelow);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

CExposure *HDRExifDockwidget::MasterExposure() const { return m_fnMasterExposure ? m_fnMasterExposure() : nullptr; }

QString HDRExifDockwidget::MapUrl(const QString &latitudeRef, const QString &latitude, const QString &longitudeRef,
                                  const QString &longitude)
{
    // Only "S" and "W" exactly turn the sign; other texts count as north
    // and east.
    const QString latitudeSign = latitudeRef == QStringLiteral("S") ? QStringLiteral("-") : QString();
    const QString longitudeSign = longitudeRef == QStringLiteral("W") ? QStringLiteral("-") : QString();
    return QString::fromLatin1(kMapSiteAddress) + QStringLiteral("/#map=17/") + latitudeSign + latitude +
           QLatin1Char('/') + longitudeSign + longitude;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    // 1.
    const CExposure *master = MasterExposure();
    if (!master)
        return;
    // 2.
    const QString url = MapUrl(master->m_strGpsLatitudeRef, master->GetGpsLatitudeDecimal(),
                               master->m_strGpsLongitudeRef, master->GetGpsLongitudeDecimal());
    // 3. Through the program's one opener, which takes web addresses only.
    OpenExternalLink(QUrl(url));
    // 4.
    if (MP_UI_GetDebugLevel() != 0)
    {
        std::printf("OpenURL: %s\n", url.toUtf8().constData());
        std::fflush(stdout);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent *event)
{
    // 1.
    const CExposure *master = MasterExposure();
    m_pGpsButton->setVisible(master && !master->GetGpsLatitudeDecimal().isEmpty() &&
                             !master->GetGpsLongitudeDecimal().isEmpty());
    // 2.
    HDRDockWidget::showEvent(event);
    resizeContent();
    // 3.
    if (!isVisible())
        return;
    if (isFloating())
    {
        setMinimumWidth(kDockedWidth);
        setMaximumWidth(m_pContentWidget->width() + 20);
    }
    else
        setFixedWidth(kDockedWidth);
}
