/*
 * Turns the program's keyboard shortcuts into an HTML page of categories and shows it in a dialog
 * with a read-only page view. The constructor lays out the view and the buttons but leaves the
 * page empty; BuildShortcutHtml fills it from a ShortcutMap, walking a fixed table of categories
 * and adding one entry per action that has a key sequence. Key sequences pass through
 * ShortcutKeyText, which swaps key names for translated ones. The finished page is kept in
 * m_strShortcutHtml, which the browser button later writes to a file and opens, so
 * BuildShortcutHtml has to run before that button has anything to show.
 */
#include "options/HDRShortcutWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/desktop/PageViewSize.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "mainwindow/ProgramTitleText.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace
{
// The translation context for lookups made outside the class. It has to stay equal to the context
// named in the QT_TRANSLATE_NOOP marks below; with another name the lookups would find nothing and
// the raw keys would appear on the page.
const char *const kContext = "HDRShortcutWindow";

// Looks a key up at run time, so the key may be composed from parts. When no translation is found,
// QCoreApplication::translate gives the key itself back, so a missing entry shows up as text such
// as "[RawModule]zoomIn" rather than as a gap.
QString ShortcutText(const char *key) { return QCoreApplication::translate(kContext, key); }

// The overview's own order: the windows, each with its actions as the user
// meets them, independent of the order in which the shortcuts were made.
struct SCategory
{
    // Used in three places: in the heading key, in the label key and as the group name asked of
    // the ShortcutMap. Changing the spelling here therefore loses the translations and the
    // shortcuts together.
    const char *group;
    // The list refers to an array that the compiler keeps alive as long as the table entry it
    // initializes. That holds for the static table below; assigning a temporary list to this
    // member later would leave it dangling.
    std::initializer_list<const char *> actions;
};

// The order here is the order on the page. An action missing from this table does not appear even
// if it has a shortcut, while a listed action without a shortcut is left out when the page is
// built. The same action name in two groups, such as "zoomIn" in "Other" and "RawModule", makes
// two independent entries. A new action or group also needs its key in the list below, or the
// translation tools will not see it.
const SCategory kCategories[] = {
    {"Menu",
     {"helpAct", "htmlhelpAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
      "loadImageAct", "loadExposureLatitudeAct", "saveResultImageAct", "printResultImageAct",
      "clipboardResultImageAct", "sendResultImageToAct", "exportExposureSeriesAct", "createExposureSeriesAct",
      "setUndoAct", "getUndoAct", "timelineWindowAct", "exitAct", "rawModuleAct", "postProcessingAct",
      "rawDevelopmentAct", "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct",
      "aboutAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
    {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
    {"RawModule", {"zoomIn", "zoomOut"}},
    {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"HDRAlgorithmBrowser",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"}},
    {"SelectivePainter",
     {"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
      "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
      "brushModeRaycast", "brushSizeMinusB", "brushSizePlusB", "brushSizeMinusBFast", "brushSizePlusBFast",
      "brushOpacityMinus", "brushOpacityPlus", "brushEdgeDetectMinus", "brushEdgeDetectPlus", "brushSoftnessMinus",
      "brushSoftnessPlus", "undo", "toggleMaskOpacity"}},
    {"StencilPainter",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
      "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
    {"GeometryPainter",
     {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "deleteSelected", "displayNone",
      "displaySelected", "displayAll"}},
    {"ColorModule",
     {"zoomIn", "zoomOut", "zoom1To1", "newLayer", "deleteLayer", "openLayer1", "openLayer2", "openLayer3",
      "openLayer4", "openLayer5", "openLayer6", "openLayer7", "openLayer8", "openLayer9", "openLayer10",
      "moveLayerUp", "moveLayerDown", "pickSourceColor", "pickDestinationColor", "invertSelection", "showMask",
      "saveMask", "copyToClipboard", "pasteFromClipboard", "resetLayer"}},
    {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

// The category headings and entry labels as translation keys, listed for the
// translation tools; the page composes the same keys from the table above.
[[maybe_unused]] const char *const kTranslationKeys[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [ColorModule]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]createExposureSeriesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]realtimeMode"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusBFast"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusBFast"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoom1To1"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]newLayer"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]deleteLayer"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer1"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer2"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer3"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer4"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer5"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer6"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer7"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer8"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer9"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer10"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickSourceColor"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickDestinationColor"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]invertSelection"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]showMask"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]saveMask"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]copyToClipboard"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pasteFromClipboard"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]resetLayer"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown"),
};

// The key under which an entry's label is translated.
QString LabelKey(const QString &group, const QString &action)
{
    // The one entry whose key was spelt in lower case.
    if (group == QLatin1String("Menu") && action == QLatin1String("newProjectAct"))
        return QStringLiteral("[Menu]newprojectact");
    // Group "RawModule" and action "zoomIn" give "[RawModule]zoomIn". The special case above
    // changes the translation key and nothing else: the ShortcutMap is still asked for
    // "newProjectAct".
    return QLatin1Char('[') + group + QLatin1Char(']') + action;
}

// Chooses between the two button sizes. The limit is inclusive, so a width of exactly 3840 counts
// as large and 3839 does not.
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
} // namespace

// Produces the readable, translated text of a key sequence by running it through a table of
// replacements, where each step works on the result of the one before. "Ctrl+Shift+PgUp" first
// loses its plus signs and becomes "Ctrl Shift PgUp", then "KEY_Ctrl KEY_Shift KEY_PgU", and last
// the three markers are translated. An empty sequence gives an empty text. The result is plain
// text, so a caller that puts it into HTML has to escape it.
QString ShortcutKeyText(const QKeySequence &sequence)
{
    // Applied in this order, each to every occurrence and ignoring case:
    // the key names are first given unique markers ("PgUp" must not become
    // "Pg" with a translated "Up"), then each marker becomes its translation.
    // A name is replaced only where it stands as a word of its own
    // ("Backspace" is one key, not "Back" and a translated "Space"), and no
    // name is looked for in a translation: the German "Umschalt" ends in
    // "alt", which must not become "UmschAlt".
    const struct
    {
        // Matched literally and as a whole word. It must not be empty, because its last character
        // decides how the pattern ends.
        const char *from;
        // The replacement text or, in a translated step, the key of the translation. A translated
        // step repeats its marker here so that the translation tools pick it up from the mark.
        const char *to;
        // Set for the second half of the table. These steps have to stay behind the ones that
        // create markers; otherwise a marker would be looked for before it exists and would remain
        // in the final text.
        bool translated;
    } steps[] = {
        {"Ctrl+", "Ctrl ", false},
        {"Shift+", "Shift ", false},
        {"Alt+", "Alt ", false},
        {"Cmd+", "Cmd ", false},
        {"PgUp", "KEY_PgU", false},
        {"PgDown", "KEY_PgD", false},
        {"Up", "KEY_Up", false},
        {"Down", "KEY_Down", false},
        {"Left", "KEY_Left", false},
        {"Right", "KEY_Right", false},
        {"Shift", "KEY_Shift", false},
        {"Alt", "KEY_Alt", false},
        {"Ctrl", "KEY_Ctrl", false},
        {"Del", "KEY_Del", false},
        {"Space", "KEY_Space", false},
        {"Enter", "KEY_Enter", false},
        {"Home", "KEY_Home", false},
        {"End", "KEY_End", false},
        {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU"), true},
        {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD"), true},
        {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up"), true},
        {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down"), true},
        {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left"), true},
        {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right"), true},
        {"KEY_Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift"), true},
        {"KEY_Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt"), true},
        {"KEY_Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl"), true},
        {"KEY_Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del"), true},
        {"KEY_Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space"), true},
        {"KEY_Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter"), true},
        {"KEY_Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home"), true},
        {"KEY_End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End"), true},
    };
    // The portable form uses the same English names on every platform and in every language, which
    // is what the table is written against. The native form may be localized or use symbols, and
    // the names would then not match.
    QString text = sequence.toString(QKeySequence::PortableText);
    // The modifiers with their plus sign come first, so that the separator goes but a plus that is
    // itself the key stays: "Ctrl++" becomes "Ctrl +". The bare modifier names are turned into
    // markers by later steps.
    for (const auto &step : steps)
    {
        // A letter, digit or '_' before the name, or after a name that ends
        // in a letter, makes it part of a longer word.
        const QString from = QLatin1String(step.from);
        // Escaping matters for the plus sign: unescaped, "Ctrl+" would mean "Ctr" followed by one
        // or more "l", and the separator would be left standing. The check after the name is
        // dropped for names ending in a plus sign, because the next key follows directly; in
        // "Ctrl+S" the "S" would otherwise prevent the match.
        const QString pattern = QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(from) +
                                (from.back().isLetter() ? QStringLiteral("(?![A-Za-z0-9_])") : QString());
        // Without a translation for a marker, the marker itself, for example "KEY_PgU", stays
        // visible in the result.
        const QString to = step.translated ? ShortcutText(step.to) : QString::fromLatin1(step.to);
        // Taken as it stands: QString::replace with a pattern would read a
        // "\1" in a translation as a capture.
        QString replaced;
        // The position in the text up to which everything has been copied or replaced. For
        // "Ctrl+K, Ctrl+C" and the step "Ctrl+", the first match ends at 5; the second runs from 8
        // to 13, so the three characters "K, " between them are copied before the next
        // replacement, and "C" is left for the end. The result is "Ctrl K, Ctrl C".
        qsizetype done = 0;
        // The matches are found in the text as it was before this step, and their positions refer
        // to it. The text must therefore stay unchanged until the loop has ended, and what this
        // step inserts is not searched again by it.
        QRegularExpressionMatchIterator it =
            QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).globalMatch(text);
        while (it.hasNext())
        {
            const QRegularExpressionMatch match = it.next();
            replaced += QStringView(text).mid(done, match.capturedStart() - done);
            replaced += to;
            done = match.capturedEnd();
        }
        // Copies what follows the last match. Without a match the position is still 0, so the
        // whole text passes through unchanged.
        replaced += QStringView(text).mid(done);
        text = replaced;
    }
    return text;
}

// Builds the layout from top to bottom: the page view, then a row with the two buttons. No
// shortcuts are read here; the view stays without them until BuildShortcutHtml is called.
HDRShortcutWindow::HDRShortcutWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // The page view from the whole screen, as the camera list sizes its own.
    const QSize viewSize = PageViewSize(AvailableScreenRect());
    // Kept in members and used below to size the page view. The values are taken from the
    // available screen area once, at construction.
    m_iBrowserWidth = viewSize.width();
    m_iBrowserHeight = viewSize.height();

    // Created without a parent; adding it to the main layout hands over its ownership. The button
    // row further down is handled the same way.
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // The page holds no links; should one ever arrive, only web addresses
    // leave the program.
    m_pTextBrowser = NewReadOnlyPageView(this, QSize(m_iBrowserWidth, m_iBrowserHeight));
    column->addWidget(m_pTextBrowser);

    auto *buttonRow = new QHBoxLayout;
    column->addLayout(buttonRow);
    // Both buttons share one size, 206 by 40 on a large screen and 126 by 34 otherwise. The size
    // is fixed, so a longer translated caption does not widen the button.
    const QSize buttonSize = LargeScreen() ? QSize(206, 40) : QSize(126, 34);
    m_pBrowserButton = new GUI::CPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(buttonSize);
    m_pBrowserButton->setToolTip(RichToolTip(tr("Tooltip im Browser öffnen")));
    // The opposite alignments of the two buttons push them to the left and right ends of the row,
    // without a spacer between them.
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(RichToolTip(tr("Shortcut Window verlassen")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // These connections are resolved by name at run time. A renamed slot still compiles, but the
    // button then does nothing apart from a warning in the log, so the names here must follow the
    // declarations in the class.
    connect(m_pBrowserButton, SIGNAL(clicked()), this, SLOT(browserClicked()));
    connect(m_pCloseButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
}

// The buttons are children of the window and are deleted by Qt along with it, so they need no
// delete here.
HDRShortcutWindow::~HDRShortcutWindow() = default;

// Rebuilds the whole page from the map and puts it into the view, so it can be called again after
// shortcuts have changed. With a null map the stored page becomes empty and the method returns
// before it touches the view, which keeps what it was showing.
void HDRShortcutWindow::BuildShortcutHtml(ShortcutMap *map)
{
    // The steps below append to this string. Without clearing it, a second call would list the
    // page twice.
    m_strShortcutHtml.clear();
    if (!map)
        return;
    const STitleParts parts = ProgramTitleParts(QString());
    // With product "P", edition "E" and version "1.0" this gives "P E - 1.0"; the third and fifth
    // places are filled with empty strings. Passing the values in one call replaces the places in
    // a single pass, so a percent sign followed by a digit inside a value is not taken for another
    // place.
    const QString versionLine =
        QStringLiteral("%1 %2 -%3 %4%5").arg(parts.productName, parts.edition, QString(), parts.version, QString());
    m_strShortcutHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                         QStringLiteral("</b></font></p></center>");
    m_strShortcutHtml += QStringLiteral("<center><p><font size=5>") + versionLine + QStringLiteral("</font></p></center>");
    for (const SCategory &category : kCategories)
    {
        const QString group = QString::fromLatin1(category.group);
        // Composed as bytes because the translation lookup takes a C string. The group "Menu"
        // gives "Category [Menu]", which has to match the key listed for the translation tools
        // letter for letter.
        const QByteArray heading = QByteArrayLiteral("Category [") + category.group + ']';
        // Written before the actions are looked at, so a category keeps its heading even if none
        // of its actions has a shortcut.
        m_strShortcutHtml += QStringLiteral("<br><center><p><font size=6><u>") + ShortcutText(heading.constData()) +
                             QStringLiteral("</u></font></p></center>");
        // Passes the label on ready translated, while group and action go along untranslated,
        // because the map is searched by them.
        for (const char *action : category.actions)
        {
            const QString name = QString::fromLatin1(action);
            AppendShortcutEntry(group, name, ShortcutText(LabelKey(group, name).toLatin1().constData()), map);
        }
    }
    m_strShortcutHtml += QStringLiteral("<br>");
    // The view is set once, after the string is complete. setText guesses the format from the
    // content; the page begins with a center tag, which makes it count as HTML rather than plain
    // text.
    m_pTextBrowser->setText(m_strShortcutHtml);
}

// Appends one entry to the stored page: the label on one line and below it the action's key
// sequences in bold, separated by commas. Two sequences "Ctrl+Z" and "F5" thus share a line as
// "Ctrl Z, F5", provided the marker for Ctrl is translated as "Ctrl".
void HDRShortcutWindow::AppendShortcutEntry(const QString &group, const QString &action, const QString &label,
                                            ShortcutMap *map)
{
    // A null map counts as having no shortcuts. With a count of zero or less nothing is appended,
    // not even the label, so an unassigned action leaves no empty entry.
    const int count = map ? map->SequenceCount(group, action) : 0;
    if (count <= 0)
        return;
    QStringList keys;
    // Escaping comes after the key names have been translated, so the name patterns work on the
    // raw text and the characters of a translation are escaped as well.
    for (int i = 0; i < count; ++i)
        // Key texts come from the shortcut file: "<" or "&" is a key, not
        // markup.
        keys << ShortcutKeyText(map->KeySequence(group, action, i)).toHtmlEscaped();
    m_strShortcutHtml += QStringLiteral("<center><p><font size=5>") + label +
                         QStringLiteral("</font><br><font size=4><b>") + keys.join(QStringLiteral(", ")) +
                         QStringLiteral("</b></font></p></center>");
}

// Saves the page as a file in the settings folder and opens it. The content comes from
// m_strShortcutHtml and not from the view, so the file holds what the last BuildShortcutHtml call
// produced.
void HDRShortcutWindow::browserClicked()
{
    RunGuarded("HDRShortcutWindow::browserClicked", [this] {
        // With an empty folder the path would be the bare file name, and the file would land in
        // the current working directory. The file name is appended without a separator, so the
        // folder text has to end in one.
        const QString folder = MainWindowServices::Get().settingsFolder();
        if (folder.isEmpty())
            return;
        // Written anew on each click; a file that cannot be written leaves
        // the button without visible effect.
        const QString path = folder + QStringLiteral("shortcuts.html");
        // Opening for reading and writing does not truncate a file that is already there. If an
        // old page of 9000 bytes were overwritten by a new one of 8000, the last 1000 bytes of the
        // old page would remain at the end.
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return;
        {
            // The stream buffers its text and flushes it when it is destroyed. The inner block
            // makes that happen before the file is closed; without it the buffered text would
            // reach the file too late.
            QTextStream out(&file);
            // The font setting is added for the file alone; the text given to the view does not
            // contain it.
            out << "<font face=Arial,Verdana>" << m_strShortcutHtml << "\n";
        }
        // Closing writes out what the file object still holds, so the error is asked for
        // afterwards. After a failure at that point, for example on a full disk, the page is not
        // opened.
        file.close();
        if (file.error() != QFileDevice::NoError)
            return;
        // fromLocalFile makes a proper file address from the path. Built directly from a Windows
        // path, a QUrl would take the drive letter for the scheme.
        OpenUrl(QUrl::fromLocalFile(path));
    });
}

// The page is read-only and there is no input to accept, so closing the window is enough.
void HDRShortcutWindow::confirmClicked() { close(); }

// The plain dialog's behaviour: the page needs nothing at showing or closing.
void HDRShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

// Calls QDialog directly and so passes over any handling of its own that HDRInfoDialog has, just
// as showEvent does above. The two belong together: if one were changed alone, opening and closing
// would be handled by different base classes.
void HDRShortcutWindow::done(int result) { QDialog::done(result); }
