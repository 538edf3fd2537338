// The frame of the RAW dialog's side areas, the options area and the
// capture-data area.
#include "raw/RawModuleAeras.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControl.h"
#include "raw/RawModuleImage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// kEmpty fills a capture-data label until UpdateInfoField first gives it a text; kMissing stands
// for a single value the exposure does not carry.
const QString kEmpty = QStringLiteral("___EMPTY___");
const QString kMissing = QStringLiteral("---");

// A float as the shortest text that reads back as the same float: a double
// made from it would print digits the float never had (1.3 as
// 1.2999999523162842).
QString FloatText(float value) { return QString::number(value, 'g', 7); }

void SetTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// Null while no dialog exists and also while the dialog has no preview image yet, so callers test
// the result before using it.
CRawModuleImage *PreviewImage() { return g_pRawModule ? g_pRawModule->PreviewImage() : nullptr; }
} // namespace

// Gives an area its common frame and returns the layout to fill. The layout belongs to the body
// widget, itself made as a child of the area, so callers add to it but do not delete it.
QVBoxLayout *SetUpRawModuleAera(HDRCollapsible *aera, const QString &title)
{
    aera->setFixedWidth(RawModuleStripWidth());
    aera->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    aera->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    aera->setTitle(title);
    auto *body = new QWidget(aera);
    body->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    aera->addWidget(body, true, true);
    // A quarter of the scaled length, with the fraction dropped: 26 gives a gap of 6.
    layout->addSpacing(ScaleToScreen(26, 1.0f) / 4);
    return layout;
}

// --- Capture data texts --------------------------------------------------------

QString RawModuleExposureTimeText(float seconds)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative times;
    // `seconds <= 0` would let NaN through to the division below.
    if (!(seconds > 0.0f))
        return kMissing;
    if (seconds >= 1.0f)
        return QStringLiteral("%1 sec").arg(FloatText(seconds));
    // Below a second as a fraction; long denominators keep two significant
    // digits, as cameras print them.
    int n = RoundToInt(1.0f / seconds);
    // The tests run from the largest range down because the first match wins. Digits are cut, not
    // rounded: 0.0008 s gives 1250 and reads "1/1200 sec", and 333 becomes 330. Denominators below
    // 100 stay as they are.
    if (n >= 100000)
        n -= n % 10000;
    else if (n >= 10000)
        n -= n % 1000;
    else if (n >= 1000)
        n -= n % 100;
    else if (n >= 100)
        n -= n % 10;
    return QStringLiteral("1/%1 sec").arg(n);
}

QString RawModuleMegapixelText(int width, int height)
{
    // Both sides become float before the multiplication, since an int product would overflow for
    // very large images (50000 x 50000 is 2.5 billion). 6000 x 4000 gives 24.
    const float mp = float(height) * float(width) / 1000000.0f;
    float shown = RoundToDecimals(mp, 2);
    // Tiny images would read 0 with two decimals, so digits are added until something shows: 64 x
    // 64 is 0.004096 MP and reads 0.004, while 20 x 10 needs the fourth decimal for 0.0002.
    if (shown == 0.0f)
        shown = RoundToDecimals(mp, 3);
    if (shown == 0.0f)
        shown = RoundToDecimals(mp, 4);
    return FloatText(shown);
}

QString RawModuleFocalLengthText(const QString &focalLength)
{
    // Only a point followed by nothing but zeros up to the number's end:
    // "10.05 mm" keeps its decimals.
    static const QRegularExpression trailingZeros(QStringLiteral("(\\d)\\.0+(?!\\d)"));
    QString text = focalLength;
    // The digit before the point is captured and put back. Each match is replaced, so "50.0 mm"
    // becomes "50 mm" and "24.0-70.0 mm" becomes "24-70 mm".
    text.replace(trailingZeros, QStringLiteral("\\1"));
    return text;
}

// --- Options -------------------------------------------------------------------

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget *parent) : HDRCollapsible(parent)
{
    QVBoxLayout *layout = SetUpRawModuleAera(this, tr("Optionen"));
    const int side = ScaleToScreen(26, 1.0f);

    m_pPreviewModeButton = new GUI::CPushButton(this);
    // The checked state is not set here; UpdateControls brings the button in line with
    // m_bPreviewMode.
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setFixedSize(side, side);
    m_pPreviewModeButton->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Preview Mode")));
    // The picture follows the mode from the first moment, not only from the
    // first update of the controls.
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off"), QIcon()));

    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->SetGrooveStyle(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->SetNormalizedResetValue(0.0f);
    m_pZoomSlider->SetNormalizedValue(0.0f, true);
    m_pZoomSlider->EnableReset(true);
    m_pZoomSlider->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Zoom")));

    m_pBrightnessSlider = new GUI::CSlider(this, tr("Helligkeit"), QStringLiteral("-"), QStringLiteral("+"));
    m_pBrightnessSlider->SetGrooveStyle(QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
    // Brightness rests in the middle of its range, so it can move both ways; the zoom above rests
    // at its lower end, 0.
    m_pBrightnessSlider->SetNormalizedResetValue(0.5f);
    m_pBrightnessSlider->SetNormalizedValue(0.5f, true);
    m_pBrightnessSlider->EnableReset(true);
    m_pBrightnessSlider->setToolTip(RichToolTip(tr("tooltip Raw Adjust Window Brightness")));

    auto *row1 = new QHBoxLayout();
    row1->addSpacing(2);
    row1->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row1->addSpacing(6);
    row1->addWidget(m_pZoomSlider);
    layout->addLayout(row1);
    auto *row2 = new QHBoxLayout();
    row2->addSpacing(2);
    row2->addWidget(m_pBrightnessSlider);
    layout->addLayout(row2);
    layout->addSpacing(2);

    // Connected only after the sliders have their start values, so building the area cannot run
    // these slots or report an update.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &CRawModuleOptionsAera::OnPreviewModeEnable);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

CRawModuleOptionsAera::~CRawModuleOptionsAera() = default;

void CRawModuleOptionsAera::OnPreviewModeEnable(bool bState)
{
    // Stored before either signal goes out: CRawModule::IsPreviewMode reads this member, and
    // receivers on direct connections must already see the new mode.
    m_bPreviewMode = bState;
    // The other image has another size: the zoom starts over before the
    // new development.
    emit SigResetZoom();
    // RAW_UPDATE_EXPOSURES is left out, so a change of mode does not ask for the exposure strip to
    // be developed again.
    emit SigUpdate(RAW_UPDATE_PREVIEW | RAW_UPDATE_CONTROLS);
}

// The image holds the zoom and the slider only hands it over. Without RAW_UPDATE_PREVIEW in the
// flags, no new development is requested; the update is sent even when there is no image.
void CRawModuleOptionsAera::OnZoom()
{
    if (CRawModuleImage *image = PreviewImage())
        image->SetZoomFraction(m_pZoomSlider->GetNormalizedValue());
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleOptionsAera::OnBrightness()
{
    // Brightness goes straight to the image, like the zoom, and changes none of the adjustment
    // values in the dialog's records.
    if (CRawModuleImage *image = PreviewImage())
        image->SetBrightness(m_pBrightnessSlider->GetNormalizedValue());
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

// The way back from state to controls: the button follows m_bPreviewMode, the sliders follow the
// image. The button must change without its toggled signal, which would enter OnPreviewModeEnable,
// reset the zoom and request another development.
void CRawModuleOptionsAera::UpdateControls()
{
    // 1.
    if (m_pPreviewModeButton->isChecked() != m_bPreviewMode)
        SetCheckedSilent(m_pPreviewModeButton, m_bPreviewMode, true);
    // 2.
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off"), QIcon()));
    CRawModuleImage *image = PreviewImage();
    // The button is already up to date at this point; without an image the sliders keep their last
    // positions.
    if (!image)
        return;
    // 3. and 4.
    m_pZoomSlider->SetNormalizedValue(image->GetZoomPosition(), true);
    m_pZoomSlider->SetEnabled(image->IsZoomable());
    // 5.
    m_pBrightnessSlider->SetNormalizedValue(image->GetBrightnessPosition(), true);
}

// --- Capture data ----------------------------------------------------------------

CRawModuleInformationAera::CRawModuleInformationAera(CRawModule *rawModule)
    : HDRCollapsible(rawModule), m_pRawModule(rawModule)
{
    QVBoxLayout *layout = SetUpRawModuleAera(this, tr("Aufnahmedaten"));
    // The texts come from the image file: shown as they are, never as markup.
    const auto makeLabel = [this] {
        auto *label = new QLabel(kEmpty, this);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    m_pResolutionLabel = makeLabel();
    m_pResolutionLabel->setAlignment(Qt::AlignLeft);
    // The order is fixed: entry i describes m_apExifLabels[i], which UpdateInfoField fills from
    // texts[i]. QT_TR_NOOP only marks the keys for translation; tr() looks them up in the loop
    // below.
    const char *const toolTips[4] = {
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FNumber"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ExposureTime"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FocalLength"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ISOSpeedRatings"),
    };
    layout->addSpacing(10);
    auto *row1 = new QHBoxLayout();
    row1->addWidget(m_pResolutionLabel, 0, Qt::AlignCenter);
    layout->addLayout(row1);
    layout->addSpacing(10);
    auto *row2 = new QHBoxLayout();
    for (int i = 0; i < 4; ++i) {
        QLabel *label = makeLabel();
        label->setAlignment(Qt::AlignCenter);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setToolTip(RichToolTip(tr(toolTips[i])));
        row2->addWidget(label);
        m_apExifLabels[i] = label;
    }
    layout->addLayout(row2);
}

CRawModuleInformationAera::~CRawModuleInformationAera() = default;

// Shows the data of the current series' master exposure. Without a series or a master it returns
// early and the labels keep their texts.
void CRawModuleInformationAera::UpdateInfoField()
{
    std::printf("CRawModuleHistogrammAera::UpdateInfoField()\n");
    const CExposureSeries *series = g_pCurrentExposureSeries;
    const CExposure *master = series ? series->m_pMaster : nullptr;
    if (!master)
        return;
    // 1. An exposure without image has no resolution to show.
    if (master->m_iWidth != ~0u && master->m_iHeight != ~0u) {
        // ~0u marks an unset size, so the casts come after the test: as int it would be -1, and -1
        // times -1 would still yield a megapixel figure.
        const int w = int(master->m_iWidth), h = int(master->m_iHeight);
        // The three texts go in with one arg() call, which fills all places in a single pass; that
        // form takes strings, hence QString::number.
        SetTextIfChanged(m_pResolutionLabel, tr("Resolution: %1x%2 Pixel (%3 MP)")
                                                 .arg(QString::number(w), QString::number(h),
                                                      RawModuleMegapixelText(w, h)));
    }
    // 2. to 6.
    QString texts[4] = {kMissing, kMissing, kMissing, kMissing};
    // Each entry starts as kMissing and is replaced only when the exposure has a value. The
    // F-number is shown exactly as stored.
    if (!master->GetFNumber().isEmpty())
        texts[0] = master->GetFNumber();
    // Needs no test here, because the function itself returns kMissing for a time that is not
    // positive.
    texts[1] = RawModuleExposureTimeText(master->m_fExposureTime);
    if (!master->GetFocalLength().isEmpty())
        texts[2] = RawModuleFocalLengthText(master->GetFocalLength());
    // Zero or a negative ISO counts as not recorded and leaves the dashes.
    if (master->GetISO() > 0)
        texts[3] = QStringLiteral("ISO %1").arg(master->GetISO());
    // 7.
    for (int i = 0; i < 4; ++i)
        SetTextIfChanged(m_apExifLabels[i], texts[i]);
}
