// The mask panel on the right of the painter window: the family buttons, the
// list of the family's masks with the activation and removal buttons, the
// intensity and blend mode of the selected mask, the mask operations and the
// stack with the family's own settings page.
//
// The panel keeps, per family, the order in which its list shows the slots
// (the engine applies the masks in that order) and the slots' display names.
// Composite, Texture and Colorize may be reordered and renamed by the user;
// both lists go into the project's "SubTypes" section.
#pragma once

#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_ScrollArea.h"
#include "selectivepainter/SePa_Thumbnail.h"

#include <QIcon>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <array>

class CGradientDialog;
class CSePa_TypeControlStack;
class ISePaWindow;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QSettings;
class QVBoxLayout;
class ShortcutMap;
struct SSePa_TypeParam;

namespace GUI
{
class CCheckBox;
class CColorElement;
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

class CSePa_MaskControls : public CSePa_ScrollArea
{
    Q_OBJECT

public:
    static constexpr int kNumFamilies = CSePa_MaskDescription::eNUM_TYPES;
    // The family bits of UpdateTypeButtons, by family index.
    static constexpr std::array<quint32, kNumFamilies> kFamilyBits = {0x01, 0x04, 0x08, 0x20, 0x02, 0x10};

    // A page's content that the refresh shows or hides as a whole.
    class CNestedControlWidget : public QWidget
    {
    public:
        explicit CNestedControlWidget(QWidget *parent);
    };

    // `window` is the painter window; it outlives the panel.
    explicit CSePa_MaskControls(ISePaWindow *window, QWidget *parent = nullptr);
    ~CSePa_MaskControls() override;

    // --- The sub-type lists --------------------------------------------------
    // Composite, Texture and Colorize back to the default order and names.
    void ResetTypes();
    // The slot at `position` of the family's list; ~0u (as int: -1) for an
    // invalid family or position.
    unsigned SlotOfItem(int iTypeIdx, int iPos) const;
    QString SubTypeName(int iTypeIdx, int iSlot) const;
    static bool IsReorderable(int iTypeIdx);
    static QString TypeKeyName(int iTypeIdx);
    const QVector<unsigned> &SubTypeOrder(int iTypeIdx) const;
    const QVector<QString> &SubTypeNames(int iTypeIdx) const;
    void ShiftSubTypeItem(int iTypeIdx, int iPos, int iDir);
    void SetSubTypeItemPos(int iTypeIdx, int iSrc, int iDst);
    void RenameSubItem(int iTypeIdx, int iPos);

    // --- Activation ------------------------------------------------------------
    bool CanActivateThisOnly(int iTypeIdx, int iPos);
    void ActivateThisOnly(int iTypeIdx, int iPos);
    bool CanActivateAll(int iTypeIdx, int iPos);
    void ActivateAll(int iTypeIdx, int iPos);

    // --- Families ----------------------------------------------------------------
    // Shows the buttons of the families offered by `uiAllowedFamilies` (bits
    // of kFamilyBits) that have masks, when there is more than one; counts
    // them into the two members below, which the caller resets first.
    void UpdateTypeButtons(quint32 uiAllowedFamilies);
    int m_iNumAvailableTypes = 0;
    int m_iFirstAvailableTypeIdx = -1;
    int m_iNumEnabledTypes = 0;
    int m_iFirstEnabledTypeIdx = -1;
    CSePa_MaskDescription m_OpenTypeId{-1, -1};

    // --- Refresh helpers -----------------------------------------------------------
    void InitTypeControls();
    void UpdateSubTypeSelectability();
    void UpdateStandardControls(const SSePa_TypeParam &record);
    void UpdateImageParam();
    void UpdateTextureParam();
    void ResetThumbnailSources();
    // Loads a file into the selected Composite mask's image; true when an
    // image was loaded.
    bool LoadImage();
    // The selected Composite mask's image back to the checkerboard.
    void RemoveImage();

    // --- The window's calls ------------------------------------------------------------
    // Whether the panel takes input: the centre shows the picture, no
    // perspective pick runs and the painter picks no mask. The page controls
    // follow the same rule.
    bool IsPanelEnabled() const;
    void Update(quint32 uiUpdateFlags);
    void SetUpShortcuts(ShortcutMap *map);
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings, int versionMajor, int versionMinor);

    // --- For the window and tests ----------------------------------------------------------
    CSePa_TypeControlStack *TypeControlStack() const { return m_pTypeControlStack; }
    GUI::CPushButton *TypeButton(int iTypeIdx) const;
    GUI::CComboBox *SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CComboBox *LayerFXSelector() const { return m_pLayerFXSelector; }
    QGroupBox *GroupBox() const { return m_pGroupBox; }
    CNestedControlWidget *StandardContent() const { return m_pSTD_Content; }
    GUI::CSlider *IntensitySlider() const { return m_pIntensitySlider; }
    GUI::CSlider *ColorizeLuminanceSlider() const { return m_pCOLORIZE_Luminance; }
    GUI::CSlider *ColorizeBrightnessSlider() const { return m_pCOLORIZE_Brightness; }
    GUI::CSlider *ColorizeContrastSlider() const { return m_pCOLORIZE_Contrast; }
    GUI::CPushButton *UndoButton() const { return m_pUndoButton; }
    GUI::CPushButton *RedoButton() const { return m_pRedoButton; }
    const SThumbnailSource &CompositeThumbnailSource() const { return m_COM_ThumbnailSource; }
    const SThumbnailSource &TextureThumbnailSource() const { return m_TXT_ThumbnailSource; }
    // The Composite and Texture pages' controls, in the order of their
    // tables (kCompositeSliderCount and kTextureSliderCount sliders).
    static constexpr int kCompositeSliderCount = 8;
    static constexpr int kTextureSliderCount = 17;
    GUI::CSlider *CompositeSlider(int i) const { return m_apCOM_Sliders[size_t(i)]; }
    GUI::CSlider *TextureSlider(int i) const { return m_apTXT_Sliders[size_t(i)]; }
    CSePa_Thumbnail *CompositeThumbnail() const { return m_pCOM_Thumbnail; }
    CSePa_Thumbnail *TextureThumbnail() const { return m_pTXT_Thumbnail; }
    GUI::CPushButton *CompositeTilingButton() const { return m_pCOM_TilingButton; }
    GUI::CPushButton *CompositeAutoAspectButton() const { return m_pCOM_AutoAspectButton; }
    GUI::CPushButton *CompositeFlipXButton() const { return m_pCOM_FlipXButton; }
    GUI::CPushButton *CompositeFlipYButton() const { return m_pCOM_FlipYButton; }
    GUI::CPushButton *CompositeDefaultsButton() const { return m_pCOM_Defaults; }
    GUI::CComboBox *TextureQualitySelector() const { return m_pTXT_Quality; }
    GUI::CPushButton *TexturePickButton(int mode) const { return mode == 1 ? m_pTXT_PickHButton : m_pTXT_PickVButton; }
    GUI::CPushButton *TextureHelperButton(int mode) const
    {
        return mode == 1 ? m_pTXT_HelperHButton : m_pTXT_HelperVButton;
    }
    GUI::CPushButton *TextureDefaultsButton() const { return m_pTXT_Defaults; }
    // The Composite and Texture pages' part of the panel refresh: the
    // thumbnail, the values (silently) and the enabled states from the
    // selected mask's record; `active` is whether that mask is switched on.
    void UpdateCompositeControls(const SSePa_TypeParam &record, bool active);
    // `viewImageRect` is the image view's zoomed picture, whose size decides
    // whether the perspective guides can be drawn.
    void UpdateTextureControls(const SSePa_TypeParam &record, bool active, const QRect &viewImageRect);
    // The panel's width on a desktop `screenWidth` pixels wide.
    static int WidthForScreen(int screenWidth);

    QVector<int> m_vecSmartModeSlots;
    bool m_bTXT_PerspectiveHelperH = true;
    bool m_bTXT_PerspectiveHelperV = true;

    // --- Family and mask selection, the panel refresh ---------------------------------------
    // At each showing: the requested family (m_OpenTypeId) or the first
    // offered one, selected anew.
    void InitTypeSelector();
    // The current family's list refilled; the entry of the requested mask
    // selected, else the first.
    void InitSubTypeSelector();
    // Every control from the selected mask: the common part, then the
    // current family's page.
    void UpdateControls();
    GUI::CPushButton *ActivateButton() const { return m_pActivateButton; }
    GUI::CPushButton *RemoveButton() const { return m_pRemoveButton; }
    GUI::CPushButton *LoadButton() const { return m_pLoadButton; }
    GUI::CPushButton *AddGradientButton() const { return m_pAddGradientButton; }
    // The plain paste is 0, the combining pastes 1..3.
    QWidget *PasteButton(int mode) const
    {
        return mode == 0 ? m_vecPasteButtons.value(0) : m_vecPasteModeButtons.value(mode - 1);
    }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The green marks of the active masks in the list.
    void UpdateSubTypeMarkers();

signals:
    void SigSelected(CSePa_MaskDescription id);
    void SigSelectTexture(int textureIndex);
    void SigOpenColorWheel(int iDataId, QColor color);
    void SigStopPainting();
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickPerspective(int iMode);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce = false);
    void OnSubTypeSelected(int iCBIdx);
    void OnSubTypeContextMenu(int iCBIdx, const QPoint &globalPos);
    void OnActivate();
    void OnIntensity();
    void OnLayerFXSelected(int iCBIdx);
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnSmoothLight();
    void OnSmoothStrong();
    void OnSmoothVeryStrong();
    void OnInvert();
    void OnClear();
    void OnOperation(int iIdx);
    void OnCopy();
    void OnPaste(int iCopyMode);
    void OnAddGradient();
    void OnSave();
    void OnLoad();
    void STD_OnSmartMode();
    void COLORIZE_OnPickDstColor();
    void COLORIZE_OnDstColorChanged();
    void COLORIZE_OnResetDstColor();
    void COLORIZE_OnDstColorPicked(int iDataId, QColor color);
    void COLORIZE_OnLuminanceChanged();
    void COLORIZE_OnBrightnessChanged();
    void COLORIZE_OnContrastChanged();
    void Common_OnDefaults();
    void TXT_OnTextureClicked();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnTemperatur();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnQualityChanged(int iQuality);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnPerspectiveH();
    void TXT_OnPerspectiveV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void TXT_OnPickPerspectiveHelperH(bool bState);
    void TXT_OnPickPerspectiveHelperV(bool bState);
    void TXT_OnPickPerspectiveH(bool bState);
    void TXT_OnPickPerspectiveV(bool bState);
    void OnImageEntered();

private:
    bool IsValidFamily(int iTypeIdx) const { return iTypeIdx >= 0 && iTypeIdx < kNumFamilies; }
    // The slot of the item when the family is valid and the slot has a
    // name; -1 otherwise.
    int NamedSlot(int iTypeIdx, int iPos) const;
    // The family's enabled masks as descriptions.
    QVector<CSePa_MaskDescription> EnabledMasks(int iTypeIdx) const;
    static bool FamilyHasMasks(int iTypeIdx);
    // The project file's two list types, once.
    static void sRegisterListTypes();
    // The initial lists of every family (construction).
    void InitSubTypeLists();
    int CurrentFamily() const;

    // Builders, in the order of the group box.
    void CreateTypeButtons(QVBoxLayout *box);
    void CreateSelectionControls(QVBoxLayout *box);
    void CreateIntensityControls(QVBoxLayout *box);
    void CreateOperationControls(QVBoxLayout *box);
    void CreateTypeControlStack(QVBoxLayout *box);
    void CreateStandardControls(QVBoxLayout *page);
    void CreateColorizeControls(QVBoxLayout *page);
    void CreateCompositeControls(QVBoxLayout *page);
    void CreateTextureControls(QVBoxLayout *page);
    // A page slider of the Composite (`texture` false) or Texture table.
    GUI::CSlider *MakePageSlider(bool texture, int index);
    // The selected mask's record when the selection is valid; null otherwise.
    SSePa_TypeParam *SelectedRecord();
    // Steps 2-4 of a page value change: `write` into the selected record,
    // the result recomputed, SigUpdate(1).
    template <class F>
    void ChangeSelectedRecord(F write);
    void OnPageSlider(bool texture, int index);
    // Mirrors (`flipX`) or flips the selected Composite mask's image.
    void FlipCompositeImage(bool flipX);
    void CreateDefaultsButton(QBoxLayout *layout, GUI::CPushButton **target);
    GUI::CPushButton *MakeButton(const char *icon, const char *toolTipKey, bool withDisabledIcon);

    ISePaWindow *m_pOwner = nullptr;
    std::array<QVector<unsigned>, kNumFamilies> m_avecSubTypeOrder;
    std::array<QVector<QString>, kNumFamilies> m_avecSubTypeNames;
    QIcon m_iconMaskInactive;
    QIcon m_iconMaskActive;
    SThumbnailSource m_COM_ThumbnailSource;
    SThumbnailSource m_TXT_ThumbnailSource;
    bool m_bCOM_ThumbnailShown = false;
    bool m_bTXT_ThumbnailShown = false;
    CGradientDialog *m_pGradientDialog = nullptr;

    QGroupBox *m_pGroupBox = nullptr;
    QButtonGroup *m_pTypeButtonGroup = nullptr;
    std::array<GUI::CPushButton *, kNumFamilies> m_apTypeButtons{};
    GUI::CPushButton *m_pActivateButton = nullptr;
    GUI::CComboBox *m_pSubTypeSelector = nullptr;
    GUI::CPushButton *m_pRemoveButton = nullptr;
    GUI::CSlider *m_pIntensitySlider = nullptr;
    GUI::CComboBox *m_pLayerFXSelector = nullptr;
    GUI::CPushButton *m_pUndoButton = nullptr;
    GUI::CPushButton *m_pRedoButton = nullptr;
    GUI::CPushButton *m_pSmoothLightButton = nullptr;
    GUI::CPushButton *m_pSmoothStrongButton = nullptr;
    GUI::CPushButton *m_pSmoothVeryStrongButton = nullptr;
    GUI::CPushButton *m_pInvertButton = nullptr;
    GUI::CPushButton *m_pClearButton = nullptr;
    std::array<GUI::CPushButton *, 6> m_apOperationButtons{};
    GUI::CPushButton *m_pCopyButton = nullptr;
    // The plain paste and the three paste modes, each enabled as a group.
    QVarLengthArray<QWidget *, 256> m_vecPasteButtons;
    QVarLengthArray<QWidget *, 256> m_vecPasteModeButtons;
    GUI::CPushButton *m_pAddGradientButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pLoadButton = nullptr;
    CSePa_TypeControlStack *m_pTypeControlStack = nullptr;
    CNestedControlWidget *m_pSTD_Content = nullptr;
    GUI::CCheckBox *m_pSTD_SmartMode = nullptr;
    GUI::CPushButton *m_pSTD_Defaults = nullptr;
    GUI::CPushButton *m_pCOLORIZE_PickButton = nullptr;
    GUI::CColorElement *m_pCOLORIZE_DstColor = nullptr;
    GUI::CPushButton *m_pCOLORIZE_ResetButton = nullptr;
    GUI::CSlider *m_pCOLORIZE_Luminance = nullptr;
    GUI::CSlider *m_pCOLORIZE_Brightness = nullptr;
    GUI::CSlider *m_pCOLORIZE_Contrast = nullptr;
    GUI::CPushButton *m_pCOLORIZE_Defaults = nullptr;
    // The Composite and Texture pages' thumbnails come with those pages.
    CSePa_Thumbnail *m_pCOM_Thumbnail = nullptr;
    CSePa_Thumbnail *m_pTXT_Thumbnail = nullptr;
    std::array<GUI::CSlider *, kCompositeSliderCount> m_apCOM_Sliders{};
    std::array<GUI::CSlider *, kTextureSliderCount> m_apTXT_Sliders{};
    GUI::CPushButton *m_pCOM_TilingButton = nullptr;
    GUI::CPushButton *m_pCOM_AutoAspectButton = nullptr;
    GUI::CPushButton *m_pCOM_FlipXButton = nullptr;
    GUI::CPushButton *m_pCOM_FlipYButton = nullptr;
    GUI::CPushButton *m_pCOM_Defaults = nullptr;
    GUI::CComboBox *m_pTXT_Quality = nullptr;
    GUI::CPushButton *m_pTXT_PickHButton = nullptr;
    GUI::CPushButton *m_pTXT_PickVButton = nullptr;
    GUI::CPushButton *m_pTXT_HelperHButton = nullptr;
    GUI::CPushButton *m_pTXT_HelperVButton = nullptr;
    GUI::CPushButton *m_pTXT_Defaults = nullptr;

    // --- The operations on the selected mask (SePa_MaskControlsSlots.cpp) and
    // the Colorize page (SePa_MaskControlsColorize.cpp) -------------------------
public:
    // The Colorize page's part of the panel refresh: the colour, the three
    // values (silently), the reset button enabled for an active mask whose
    // colour is not the neutral grey, Defaults for an active mask whose
    // record differs from a fresh one; the other controls stay enabled.
    void COLORIZE_UpdateControls(const SSePa_TypeParam &record, bool active);
    // For the window and tests.
    CGradientDialog *GradientDialog() const { return m_pGradientDialog; }
    GUI::CCheckBox *StandardSmartModeCheckBox() const { return m_pSTD_SmartMode; }
    GUI::CPushButton *StandardDefaultsButton() const { return m_pSTD_Defaults; }
    GUI::CColorElement *ColorizeColorElement() const { return m_pCOLORIZE_DstColor; }
    GUI::CPushButton *ColorizeResetButton() const { return m_pCOLORIZE_ResetButton; }
    GUI::CPushButton *ColorizeDefaultsButton() const { return m_pCOLORIZE_Defaults; }

private:
    // The result recomputed over the whole picture after the selected mask
    // or its settings changed.
    void RecalcResult();
    // Before a change of the selected mask's samples: its state onto the
    // undo list (the redo list emptied).
    void PrepareUndo();
    // The three smoothing slots: preset 0 light, 1 strong, 2 very strong.
    void SmoothMask(int preset);
    // `write` into the selected record, then the recompute and SigUpdate(1);
    // nothing without a valid selection.
    template <class F>
    void SetSelectedColorize(F write);
    // One of the three Colorize sliders into its field, logged as `slot`.
    void SetColorizeValue(const char *slot, const GUI::CSlider *slider, float SSePa_TypeParam::*field);
};
