// What the parts of the selective painter (its containers, its painter, its
// panels) reach of the painter window itself. The parts never include the
// window's header, so tests build a part against a small fake of this
// interface.
#pragma once

#include <QColor>
#include <QString>

class CSePa_CentralControls;
class CSePa_ImageContainer;
class CSePa_MainControls;
class CSePa_MaskContainer;
class CSePa_MaskDescription;
class CSePa_MaskDisplayControls;
class CSePa_PaintParam;
class CSePa_Painter;

class ISePaWindow
{
public:
    virtual ~ISePaWindow();

    // The colour the selected mask and the overlay are drawn in (the mask
    // display controls).
    virtual QColor GetMaskColor() const = 0;
    // Recomputes the painter's result over the whole picture.
    virtual void CalcWholeResult() = 0;

    // The window's two stores.
    virtual CSePa_MaskContainer &MaskContainer() = 0;
    virtual CSePa_ImageContainer &ImageContainer() = 0;
    // The brush of a mask (the paint controls); the fallback brush for an
    // invalid pair.
    virtual CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &id) = 0;
    // The slot shown at `position` of a family's list in the mask panel: the
    // user's order, in which the engine applies the masks.
    virtual int SlotOfItem(int family, int position) = 0;
    // The name the mask panel shows for a family's slot (empty for an
    // invalid pair).
    virtual QString SubTypeName(int family, int slot) = 0;
    // A painting run's preparation for a set of families (bits of
    // kSePa_FamilyBits; -1 all): masks and composite images at the current
    // result's size, the engine block for the pipeline. False (the painter
    // cleared, the failure shown) when it could not be prepared.
    virtual bool Init(int familyMask) = 0;
    // The end of a run: its large buffers released, the masks kept.
    virtual void ReleaseData() = 0;
    // Init, the window shown on `id`, ReleaseData; an invalid `id` (-1, -1)
    // only prepares and ends a run without showing the window, which the
    // transfer window needs before it shows the slots. True unless the
    // preparation failed or the program closed the window.
    virtual bool ShowForType(int familyMask, const CSePa_MaskDescription &id) = 0;
    // The window's bridge to the engine: the armed tool.
    virtual CSePa_Painter &Painter() = 0;
    // The tools may be armed: the central controls show the picture and no
    // perspective pick is running.
    virtual bool ToolsUsable() = 0;

    // The perspective pick of the central controls: 0 none, 1 a horizontal
    // position is picked (the guide is a vertical line), 2 a vertical one.
    virtual int PerspectivePickMode() = 0;
    // The opacity the selected mask is laid over the picture with (the mask
    // display controls, their temporary override included).
    virtual float MaskOverlayOpacity() = 0;
    // Whether the guides beside the picked line are wanted for a pick mode
    // (1 or 2; the mask panel's switches).
    virtual bool PerspectiveGuidesShown(int mode) = 0;

    // The window's panels; null where a stand-in has none.
    virtual CSePa_CentralControls *CentralControls() const = 0;
    virtual CSePa_MainControls *MainControls() const = 0;
    virtual CSePa_MaskDisplayControls *MaskDisplayControls() const = 0;
};
