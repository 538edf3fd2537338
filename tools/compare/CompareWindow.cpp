#include "tools/compare/CompareWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/TextHelpers.h"
#include "tools/compare/CompareTopControls.h"
#include "tools/compare/CompareView.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace
{
const char *const kEmpty = "___EMPTY___";
// The compare window takes this fraction of the screen in each direction.
constexpr float kScreenFraction = 0.85f;

QString TextOr(const wchar_t *text, const QString &fallback)
{
    return text ? QString::fromWCharArray(text) : fallback;
}
} // namespace

// --- Info line ---------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    for (QLabel **label : {&m_pLeftLabel, &m_pRightLabel}) {
        *label = new QLabel(QString::fromLatin1(kEmpty), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(font);
        layout->addWidget(*label);
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent *event)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

void CSuRe_InfoAera::OnSetInfo()
{
    const SSuRe_CompareParams &params = m_pWindow->CompareParams();
    const QString original =
        TextOr(params.m_wszOriginalLabel, tr("Compare Window Original Image FAMILY_VORNEL"));
    const QString processed =
        TextOr(params.m_wszProcessedLabel, tr("Compare Window Processed Image FAMILY_VORNEL"));
    // The labels name the halves of the view below them.
    switch (m_pWindow->ViewSettings().m_iDisplayType) {
    case eDT_SPLIT_PROCESSED_LEFT:
    case eDT_SIDE_PROCESSED_LEFT:
        m_pLeftLabel->setText(processed);
        m_pRightLabel->setText(original);
        break;
    case eDT_SPLIT_ORIGINAL_LEFT:
    case eDT_SIDE_ORIGINAL_LEFT:
        m_pLeftLabel->setText(original);
        m_pRightLabel->setText(processed);
        break;
    default:
        m_pLeftLabel->setText(QString::fromLatin1(kEmpty));
        m_pRightLabel->setText(QString::fromLatin1(kEmpty));
        break;
    }
}

// --- Button row ----------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow *window) : QWidget(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    const QSize size(int(float(ScaleToScreen(76, 1.0f)) * 2.5f), ScaleToScreen(34, 1.0f));
    m_pDiscard = new QPushButton(tr("Compare Window Discard"), this);
    m_pDiscard->setToolTip(RichToolTip(tr("tooltip Compare Window Discard")));
    m_pAccept = new QPushButton(tr("Compare Window Accept"), this);
    m_pAccept->setToolTip(RichToolTip(tr("tooltip Compare Window Accept")));
    for (QPushButton *button : {m_pDiscard, m_pAccept}) {
        button->setFixedSize(size);
        layout->addWidget(button);
    }
    m_pDiscard->setVisible(false);
    connect(m_pDiscard, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    connect(m_pAccept, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
}

// --- Window ----------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent)
{
    // 1.
    const QRect screen = AvailableScreenRect();
    m_sizeFixed = QSize(int(float(screen.width()) * kScreenFraction), int(float(screen.height()) * kScreenFraction));
    // 2. A title bar with a close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_sizeFixed);
    // 3.
    auto *layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoAera = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(*this, this);
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoAera);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pPageControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
}

CSRCompareWindow::~CSRCompareWindow() = default;

SSuRe_ViewSettings CSRCompareWindow::ViewSettings() const { return m_pTopControls->m_Settings; }

int CSRCompareWindow::Show(const SSuRe_CompareParams *request)
{
    // 1. and 2.
    m_sParams = request ? *request : SSuRe_CompareParams();
    setWindowTitle(TextOr(m_sParams.m_wszTitle, QStringLiteral("Compare view")));
    // 3. Zoom is off at every opening.
    m_pTopControls->m_Settings.m_bZoomEnabled = false;
    // 4. and 5.
    m_pImage->Init();
    const SSideBySide &r = m_sParams.m_Render;
    std::cout << "CSRCompareWindow::Show()-> Original: " << r.sourceWidth << " / " << r.sourceHeight
              << "    Zoomed: " << r.enlargedWidth << " / " << r.enlargedHeight << std::endl;
    // 6. The show event does the first layout.
    const int result = GUI::CDialog::Show();
    // 7. The pictures' memory is released between openings.
    m_pImage->ReleaseImages();
    return result;
}

int CSRCompareWindow::ShowCompare(const wchar_t *title, const uint16_t *original, int originalWidth,
                                  int originalHeight, const uint16_t *processed, int processedWidth,
                                  int processedHeight)
{
    SSuRe_CompareParams request;
    request.m_wszTitle = title;
    request.m_Render.source = original;
    request.m_Render.sourceWidth = originalWidth;
    request.m_Render.sourceHeight = originalHeight;
    request.m_Render.enlarged = processed;
    request.m_Render.enlargedWidth = processedWidth;
    request.m_Render.enlargedHeight = processedHeight;
    return Show(&request);
}

void CSRCompareWindow::ResetSettings() { m_pTopControls->m_Settings = SSuRe_ViewSettings(); }

void CSRCompareWindow::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    map->SetGroup(QStringLiteral("SRCompareWindow"));
    m_pTopControls->SetUpShortcuts(map);
}

void CSRCompareWindow::showEvent(QShowEvent *event)
{
    adjustSize();
    OnUpdate(eUPD_LAYOUT | eUPD_START_CENTER | eUPD_BACKGROUND | eUPD_IMAGE | eUPD_RADAR);
    QDialog::showEvent(event);
}

void CSRCompareWindow::OnUpdate(quint32 flags)
{
    // The controls follow the navigability the view computes in the same
    // update.
    RunGuarded("CSRCompareWindow::OnUpdate", [&] {
        m_pImage->Update(flags);
        m_pTopControls->UpdateControls(flags);
    });
}

void CSRCompareWindow::OnAccept()
{
    std::cout << "CSRCompareWindow::OnAccept()" << std::endl;
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    std::cout << "CSRCompareWindow::OnDiscard()" << std::endl;
    reject();
}
