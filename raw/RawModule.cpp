#include "raw/RawModule.h"

#include "raw/RawModuleCatalogue.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleLabel.h"

#include <cstdio>

CRawModule *g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget *parent) : GUI::CDialog(parent)
{
    m_DefaultData.Reset();
    m_CurrentData.Reset();
    g_pRawModule = this;
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    // The groups come after the defaults: every preset starts from them.
    m_pGroupData = new CRawModuleGroupData(this);
}

CRawModule::~CRawModule()
{
    // A preview still developing is waited for, so that no worker outlives
    // the labels and buffers it writes to; a pick's lock ends with the
    // dialog as well.
    CRawModuleLabel::FinishCalculation();
    if (m_bInputLocked)
        UnlockInput();
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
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

void CRawModule::OnFinish() { std::printf("CRawModule::OnFinish()\n"); }

void CRawModule::OnClose() { std::printf("CRawModule::OnClose()\n"); }

void CRawModule::OnResetToDefaults() { std::printf("CRawModule::OnResetToDefaults()\n"); }
