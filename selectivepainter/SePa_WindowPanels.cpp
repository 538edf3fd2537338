#include "selectivepainter/SePa_WindowPanels.h"

#include "app/shortcuts/ShortcutMap.h"
#include "app/shortcuts/ZoomShortcuts.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/NumericHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_Radar.h"
#include "selectivepainter/SePa_Params.h"

#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace
{
// The eight overlay colours of the mask display, by index.
constexpr std::array<QRgb, 8> kSePaPanelMaskColors = {
    qRgb(255, 255, 255), qRgb(255, 32, 32), qRgb(255, 165, 32), qRgb(224, 224, 32),
    qRgb(32, 192, 32),   qRgb(48, 224, 224), qRgb(64, 64, 255), qRgb(192, 32, 192),
};

const QString kSePaPanelDisplayGroup = QStringLiteral("MaskDisplayControls");

// A page of the centre's stack until the real page exists.
QWidget *SePaPanelEmptyPage(QStackedWidget *pages, const char *name)
{
    auto *page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addWidget(page);
    return page;
}
} // namespace

// --- Centre -------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(ISePaWindow *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPages = new QStackedWidget(this);
    QWidget *imagePage = SePaPanelEmptyPage(m_pPages, "SePa_ImagePage");
    imagePage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *imageLayout = new QVBoxLayout(imagePage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(window, imagePage);
    imageLayout->addWidget(m_pImage);
    SePaPanelEmptyPage(m_pPages, "SePa_SelectorPage");
    SePaPanelEmptyPage(m_pPages, "SePa_ColorWheelPage");
    layout->addWidget(m_pPages);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int CSePa_CentralControls::PageIndex() const { return m_pPages ? m_pPages->currentIndex() : -1; }

void CSePa_CentralControls::Reset()
{
    m_iPerspectivePick = 0;
    m_pPages->setCurrentIndex(0);
}

void CSePa_CentralControls::SetUpShortcuts(ShortcutMap *map) { SetUpZoomShortcuts(m_pImage, map); }

void CSePa_CentralControls::OnOpenSelector(int)
{
    m_pPages->setCurrentIndex(1);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector() {}

void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pPages->setCurrentIndex(0);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnPickPerspective(int mode)
{
    m_iPerspectivePick = mode;
    emit SigStopPainting();
    emit SigUpdate(0);
}

// --- Navigator ----------------------------------------------------------------

CSePa_MainControls::CSePa_MainControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_pRadar = new CSePa_Radar(this);
    // The panel's width less its margins, three quarters as high.
    const int width = CSePa_PageControls::WidthForScreen(MP_UI_GetScreenWidth()) - ScaleToScreen(20, 1.0f) -
                      ScaleToScreen(10, 1.0f);
    m_pRadar->setFixedSize(width, width * 3 / 4);
    layout->addWidget(m_pRadar, 0, Qt::AlignHCenter);
}

void CSePa_MainControls::Update(quint32 uiUpdateFlags)
{
    if (uiUpdateFlags & eSEPA_UPDATE_THUMBNAIL)
        m_pRadar->UpdateThumbnail();
    m_pRadar->update();
}

// --- Mask display ---------------------------------------------------------------

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent) {}

void CSePa_MaskDisplayControls::Reset()
{
    m_fMaskOpacity = kDefaultOpacity;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_iMaskColor = kDefaultColor;
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    if (m_iMaskColor < 0 || m_iMaskColor >= int(kSePaPanelMaskColors.size()))
        return QColor(Qt::white);
    return QColor::fromRgb(kSePaPanelMaskColors[size_t(m_iMaskColor)]);
}

void CSePa_MaskDisplayControls::Update() {}

void CSePa_MaskDisplayControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The action's first key shows the overlay off, its second at full
    // opacity, each while the key is held.
    const QString action = QStringLiteral("toggleMaskOpacity");
    if (QShortcut *first = map->CreateShortcut(this, action))
        connect(first, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    const QKeySequence second = map->KeySequence(QStringLiteral("SelectivePainter"), action, 1);
    if (!second.isEmpty())
    {
        auto *shortcut = new QShortcut(second, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
    }
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    m_bOpacityOverwrite = !m_bOpacityOverwrite;
    m_fOpacityOverwrite = 0.0f;
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    m_bOpacityOverwrite = !m_bOpacityOverwrite;
    m_fOpacityOverwrite = 1.0f;
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    if (id == m_iMaskColor)
        return;
    m_iMaskColor = id;
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::tSave(QSettings &settings) const
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::tSave()"));
    settings.beginGroup(kSePaPanelDisplayGroup);
    settings.setValue(QStringLiteral("m_fMaskOpacity"), m_fMaskOpacity);
    settings.setValue(QStringLiteral("m_iMaskColor"), m_iMaskColor);
    settings.endGroup();
}

void CSePa_MaskDisplayControls::tLoad(QSettings &settings)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::tLoad()"));
    settings.beginGroup(kSePaPanelDisplayGroup);
    bool ok = false;
    const float opacity = settings.value(QStringLiteral("m_fMaskOpacity"), m_fMaskOpacity).toFloat(&ok);
    // An opacity outside 0..1 (or no number) keeps the current one.
    if (ok && opacity >= 0.0f && opacity <= 1.0f)
        m_fMaskOpacity = opacity;
    const int color = settings.value(QStringLiteral("m_iMaskColor"), m_iMaskColor).toInt(&ok);
    if (ok)
        m_iMaskColor = color;
    settings.endGroup();
}
