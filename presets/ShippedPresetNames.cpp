// The display names of the presets shipped in resources/settings, listed for
// the translation files: a shipped preset's name is shown translated in the
// context "PPPreset" (a user preset's as stored). A new shipped preset adds
// its name here.
#include <QtGlobal>

namespace
{
[[maybe_unused]] const char *const kShippedPresetNames[] = {
    QT_TRANSLATE_NOOP("PPPreset", "Natürliche Klarheit"), QT_TRANSLATE_NOOP("PPPreset", "Traumleuchten"),
    QT_TRANSLATE_NOOP("PPPreset", "Weite Landschaft"),    QT_TRANSLATE_NOOP("PPPreset", "Klare Linien"),
    QT_TRANSLATE_NOOP("PPPreset", "Sanftes Licht"),       QT_TRANSLATE_NOOP("PPPreset", "Ölgemälde"),
    QT_TRANSLATE_NOOP("PPPreset", "Schraffur"),           QT_TRANSLATE_NOOP("PPPreset", "Schwarzweiß"),
    QT_TRANSLATE_NOOP("PPPreset", "Lichtzeichnung"),      QT_TRANSLATE_NOOP("PPPreset", "Kirlian Schimmer"),
    QT_TRANSLATE_NOOP("PPPreset", "Herbsttag"),           QT_TRANSLATE_NOOP("PPPreset", "Heller Rahmen"),
};
} // namespace
