// The small dialog in which the user picks the output size of the cropped
// result before it is written: a preset (area fractions, widths and heights
// of web services and screens, pixel counts) or a typed percentage, width or
// height. It keeps no state of its own: it edits the scale part of the crop
// record it was given, through CScaleModel. "Speichern" accepts, "Zurück"
// (or closing) rejects; the record holds the user's choice either way.
#pragma once

#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/SectionFrames.h"
#include "tools/crop/ScaleModel.h"

#include <QMetaType>

class QPushButton;
class QWidget;
struct SCropData;

namespace GUI
{
class CComboBox;
class CSpinBox;
} // namespace GUI

class CScaleAndSaveWindow : public GUI::CDialog
{
    Q_OBJECT

public:
    // The preset id a list entry carries as item data, 0..48.
    enum EScalePreset : int32_t
    {
        eSCALE_PRESET_NONE = 0,
        eSCALE_PRESET_USER = 1,
        eSCALE_PRESET_LAST = 48
    };

    // The two buttons under the controls.
    class CNestedBottomControls : public GUI::CGlobalSectionFrame
    {
    public:
        explicit CNestedBottomControls(CScaleAndSaveWindow *window);

        QPushButton *m_pSaveButton = nullptr;
        QPushButton *m_pBackButton = nullptr;

    protected:
        void showEvent(QShowEvent *event) override;
    };

    // Edits the scale part of `data` (not owned; it outlives the window).
    CScaleAndSaveWindow(SCropData &data, QWidget *parent);
    ~CScaleAndSaveWindow() override;

    // No source size, no scaling.
    void Reset();
    // Rebuilds the preset list for the record's source size and selects
    // "none".
    void FillPresets();
    // Reset, source and target = `width` x `height`, FillPresets: what the
    // crop window does when the cropped size changes.
    void SetSource(int width, int height);
    // The controls from the record, without their signals.
    void UpdateControls();
    // The keyboard focus to "Speichern" without the field that loses it
    // reporting its edit a second time.
    void FocusSaveButton();

    const CScaleModel &Model() const { return m_Model; }

    GUI::CComboBox *m_pPresetBox = nullptr;
    GUI::CSpinBox *m_pScaleBox = nullptr;
    GUI::CSpinBox *m_pWidthBox = nullptr;
    GUI::CSpinBox *m_pHeightBox = nullptr;
    QWidget *m_pSeparator = nullptr;
    CNestedBottomControls *m_pBottomControls = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnSave();
    void OnBack();
    void OnScaleFinished();
    void OnWidthFinished();
    void OnHeightFinished();
    void OnPresetSelected(int index);

private:
    // The box's entries from the model's rows, without signals.
    void FillPresetBox();
    void AfterManualEdit(bool applied);

    SCropData &m_Data;
    CScaleModel m_Model;
};

Q_DECLARE_METATYPE(CScaleAndSaveWindow::EScalePreset)
