// The RAW dialog's panels: made in a fixed order (a later panel reads what
// an earlier one set up: the profile controls the defaults, the controls
// panel the groups) and placed in three columns: the exposure strip; the
// profile bar above the preview; the side areas, the group selector, the
// controls and the apply/close strip.
#include "raw/RawModule.h"

#include "raw/RawModuleAeras.h"
#include "raw/RawModuleCatalogue.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposureSeries.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleHistogramm.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleLowerControls.h"
#include "raw/RawModuleProfileControls.h"
#include "raw/RawModuleSelector.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void CRawModule::BuildPanels()
{
    // 4. One row of three columns; every widget with stretch 0 and no
    // alignment.
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    auto *middle = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    layout->addLayout(columns);

    // 5.1
    m_pExposureSeries = new CRawModuleExposureSeries(this);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    left->addWidget(m_pExposureSeries);
    // 5.2, 5.3
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    // 5.4
    m_pProfileControls = new CRawModuleProfileControls(this);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    middle->addWidget(m_pProfileControls);
    // 5.5
    m_pImage = new CRawModuleImage(this);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);
    middle->addWidget(m_pImage);
    // 5.6
    m_pOptionsAera = new CRawModuleOptionsAera(this);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pOptionsAera);
    // 5.7
    m_pInformationAera = new CRawModuleInformationAera(this);
    right->addWidget(m_pInformationAera);
    // 5.8
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    m_pHistogramm = m_pHistogrammAera->Histogramm();
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pHistogrammAera);
    // 5.9
    m_pGroupData = new CRawModuleGroupData(this);
    // 5.10
    m_pProtectAera = new CRawModuleProtectAera(this);
    connect(m_pProtectAera, &CRawModuleProtectAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pProtectAera);
    // 5.11
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    // 5.12 The picks between the image and the controls are joined once
    // both are known.
    m_pControls = new CRawModuleControls(this);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    ConnectPreviewImage();
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
    right->addWidget(m_pControls);
    // 5.13
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);
}
