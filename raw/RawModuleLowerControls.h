// The strip that ends the RAW dialog: "Anwenden" applies the development,
// "Schließen" closes without it.
#pragma once

#include "gui/toolkit/SectionFrames.h"

class CRawModule;

namespace GUI
{
class CPushButton;
}

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleLowerControls(CRawModule *rawModule);
    ~CRawModuleLowerControls() override;

    CRawModule *m_pRawModule = nullptr;
    GUI::CPushButton *m_pApplyButton = nullptr;
    GUI::CPushButton *m_pCloseButton = nullptr;

protected:
    // The headline style follows the style of the moment.
    void showEvent(QShowEvent *event) override;
};
