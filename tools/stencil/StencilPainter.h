// The stencil painter: the window in which the user covers blemishes with
// stencils. So far it holds the stencil list, the operations through which
// the rest of the program reaches the stencils, and the export and import
// of stencil files; its view, panels and commands come with the window.
#pragma once

#include "gui/toolkit/Dialog.h"
#include "tools/stencil/StencilList.h"

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    // What projects and the pipeline use: the number of used slots, slot
    // `index` (the defaults for an unused slot or an index from 500 on), a
    // slot filled as given (no clamp, no search; an index from 500 on is
    // ignored), all stencils and the new-stencil template back to the
    // defaults, and the packed engine list (valid until the next call).
    unsigned UsedStencilCount() const;
    const SStencilSettings &StencilSettings(unsigned index);
    void SetStencilSettings(unsigned index, const SStencilSettings &settings);
    void ResetStencils();
    const MP_StencilList *GetStencilParamArrays();

    CStencilList &Stencils() { return m_Stencils; }
    // The list's host until the stencil view answers in its place.
    CPlainStencilListHost &StencilHost() { return m_Host; }

    // Brings the window up to date with its stencils: every slot clamped.
    void Refresh();

public slots:
    // "Export": the used stencils into a ".sec" file the user names; a
    // failed write is reported and keeps an earlier file.
    void OnExport();
    // "Import": the stencils of a ".sec" file in place of the current ones,
    // after the user confirmed replacing them.
    void OnImport();

private:
    void Export();
    void Import();

    CPlainStencilListHost m_Host;
    CStencilList m_Stencils;
};
