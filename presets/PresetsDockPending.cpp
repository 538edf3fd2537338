// The dock's slots whose work belongs to parts not built yet (the category
// and search filters, the tile previews, the operations on tiles, import,
// export, gallery, browser and the project state). Each says "not built"
// once, so a preview timer ticking every 20 ms does not flood the log.
// Until the filters exist every tile that loaded completely is shown.
#include "presets/HDRPresetsDockWidget.h"

#include "presets/HDRPresetGroupBox.h"

#include <QByteArray>
#include <QSet>

#include <cstdio>

namespace
{
void LogNotBuiltOnce(const char *slot)
{
    static QSet<QByteArray> logged;
    const QByteArray name(slot);
    if (logged.contains(name))
        return;
    logged.insert(name);
    std::printf("HDRPresetsDockWidget::%s(): not built\n", slot);
    std::fflush(stdout);
}
} // namespace

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // A tile whose preset names an unknown effect stays hidden, as the
    // filters will keep it.
    for (HDRPresetGroupBox *tile : m_vPresetGroupBoxes)
    {
        tile->hide();
        tile->m_bVisible = !tile->m_bMissingEffect;
    }
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::filterButtonClicked() { LogNotBuiltOnce("filterButtonClicked"); }
void HDRPresetsDockWidget::updateSearchFilterList() { LogNotBuiltOnce("updateSearchFilterList"); }
void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int) { LogNotBuiltOnce("filterTagComboBoxIndexChanged"); }
void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets() { LogNotBuiltOnce("FillFilterTagComboBoxFromPresets"); }
void HDRPresetsDockWidget::EnableFilterButtons() { LogNotBuiltOnce("EnableFilterButtons"); }
void HDRPresetsDockWidget::ActivateFirstPresetInCategory() { LogNotBuiltOnce("ActivateFirstPresetInCategory"); }

void HDRPresetsDockWidget::createOnePreview() { LogNotBuiltOnce("createOnePreview"); }
void HDRPresetsDockWidget::resetCalculatedStates() { LogNotBuiltOnce("resetCalculatedStates"); }
void HDRPresetsDockWidget::ResetPresetPreviewStates(bool) { LogNotBuiltOnce("ResetPresetPreviewStates"); }
void HDRPresetsDockWidget::WaitForPresetPreviews() { LogNotBuiltOnce("WaitForPresetPreviews"); }

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *, QString) { LogNotBuiltOnce("copyPresetClicked"); }
void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *) { LogNotBuiltOnce("favouritePresetClicked"); }
void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *) { LogNotBuiltOnce("deletePresetClicked"); }
void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *) { LogNotBuiltOnce("movePresetUpClicked"); }
void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *) { LogNotBuiltOnce("movePresetDownClicked"); }

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    LogNotBuiltOnce("createNewPresetFilePath");
    return QString();
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString) { LogNotBuiltOnce("createNewPresetFromFilePath"); }
void HDRPresetsDockWidget::combineButtonClicked() { LogNotBuiltOnce("combineButtonClicked"); }
void HDRPresetsDockWidget::galleryButtonClicked() { LogNotBuiltOnce("galleryButtonClicked"); }
void HDRPresetsDockWidget::exportButtonClicked() { LogNotBuiltOnce("exportButtonClicked"); }
void HDRPresetsDockWidget::importButtonClicked() { LogNotBuiltOnce("importButtonClicked"); }
void HDRPresetsDockWidget::presetBrowserButtonClicked() { LogNotBuiltOnce("presetBrowserButtonClicked"); }

bool HDRPresetsDockWidget::SaveProject(QSettings *, const QString &)
{
    // Nothing of the dock is stored yet, so nothing can fail.
    LogNotBuiltOnce("SaveProject");
    return true;
}

void HDRPresetsDockWidget::LoadProject(QSettings *, const QString &) { LogNotBuiltOnce("LoadProject"); }
