#include "raw/RawModule.h"

#include "raw/RawModuleAeras.h"
#include "raw/RawModuleCatalogue.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposureSeries.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleLabel.h"

#include "app/desktop/DesktopFunctions.h"

#include <QRect>

#include <cstdio>

CRawModule *g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget *parent, EBuild build) : GUI::CDialog(parent)
{
    // 1. The IProject base has entered the dialog into the project registry.
    m_DefaultData.Reset();
    m_CurrentData.Reset();
    g_pRawModule = this;
    if (build == EBuild::eCoreOnly) {
        m_pValueContainer = new CRawModuleValueContainer(this);
        SetUpDefaultData();
        // The groups come after the defaults: every preset starts from them.
        m_pGroupData = new CRawModuleGroupData(this);
        return;
    }
    // 2. Nine tenths of the whole default screen, task bars included.
    const QRect screen = AvailableScreenRect();
    m_iFixedWidth = int(float(screen.width()) * 0.9f);
    m_iFixedHeight = int(float(screen.height()) * 0.9f);
    m_bInputLocked = false;
    m_pLockReceiver = nullptr;
    // 3.
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iFixedWidth, m_iFixedHeight);
    // 4. and 5.
    BuildPanels();
    // 6.
    Clear();
}

CRawModule::~CRawModule()
{
    // A preview still developing is waited for, so that no worker outlives
    // the labels and buffers it writes to; a pick's lock ends with the
    // dialog as well.
    CRawModuleLabel::FinishCalculation();
    // The image goes first and by hand, then the strip: their ends may
    // still look at the dialog, which is whole only until this destructor
    // returns.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    if (m_bInputLocked)
        UnlockInput();
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
    // The IProject base leaves the project registry after this.
}

void CRawModule::SetUpDefaultData()
{
    const auto setFloats = [this](const auto &container) {
        for (int i = 0; i < container.Count(); ++i) {
            const SRawModuleValueFloatDesc &desc = container.At(i);
            m_DefaultData.SetFloat(desc.eValue, desc.Normalise(desc.iDefault));
        }
    };
    setFloats(m_pValueContainer->Sliders());
    setFloats(m_pValueContainer->SpinBoxes());
    const CRawModuleCheckBoxDescContainer &checkBoxes = m_pValueContainer->CheckBoxes();
    for (int i = 0; i < checkBoxes.Count(); ++i)
        m_DefaultData.SetBool(checkBoxes.At(i).eValue, checkBoxes.At(i).bDefault);
    std::printf("CRawModule::SetUpDefaultData()\n");
}

CRawModule::EPreviewMode CRawModule::PreviewMode() const
{
    if (!m_pImage)
        return ePREVIEW_NONE;
    switch (m_pImage->m_eMode) {
    case CRawModuleImage::eMODE_PICKCOLOR:
        return ePREVIEW_PICKCOLOR;
    case CRawModuleImage::eMODE_PICKROTATE:
        return ePREVIEW_PICKROTATE;
    default:
        return ePREVIEW_NONE;
    }
}

bool CRawModule::IsPreviewMode() const { return !m_pOptionsAera || m_pOptionsAera->m_bPreviewMode; }

bool CRawModule::IsGridShown() const { return m_pImage && m_pImage->m_bGridShown; }

void CRawModule::SetControls(CRawModuleControls *controls)
{
    m_pControls = controls;
    ConnectPreviewImage();
}

void CRawModule::SetPreviewImage(CRawModuleImage *image)
{
    m_pImage = image;
    ConnectPreviewImage();
}

void CRawModule::ConnectPreviewImage()
{
    if (!m_pControls || !m_pImage)
        return;
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
}
