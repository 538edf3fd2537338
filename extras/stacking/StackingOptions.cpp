/*
 * Keeps the stacking choices of one run in an ini file and holds the fixed table of frame kinds.
 * The constructor reads the file once into plain members. The setters and Clear change only the
 * QSettings object, so the getters keep giving the values found at opening. The free functions
 * need no options object and answer from the constant table or edit the caller's list.
 */
#include "extras/stacking/StackingOptions.h"

#include "platform/PlainIni.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace
{
// These spellings are the keys in the stored file: with one changed, a value saved earlier reads
// as missing.
constexpr const char *kFrameKindKey = "darkflatlightmode";
constexpr const char *kSharpnessCheckKey = "sharpnesscheckMode";
constexpr const char *kSharpnessLimitKey = "percentilsharpenMode";

constexpr std::array<const char *, 12> kCountedKeys{
    kFrameKindKey,   kSharpnessCheckKey, kSharpnessLimitKey, "alignMode",    "alignmotivMode",  "sharpnesscheckType",
    "aberrationMode", "erosionMode",      "scalefactor",      "darkframeMode", "flatframeMode", "sigmaclip",
};

// The rows must stay in enum order without gaps, since StackFrameKindRow indexes them by value.
// The texts are only marked here and must be translated where they are shown.
constexpr SStackFrameKind kKinds[] = {
    {eBIAS, QT_TRANSLATE_NOOP("CExposureSeries", "Biasframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "BIASframes auswählen"),
     QT_TRANSLATE_NOOP("CExposureSeries", "Masterbias")},
    {eDARK, QT_TRANSLATE_NOOP("CExposureSeries", "Darkframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "DARKframes auswählen"),
     QT_TRANSLATE_NOOP("CExposureSeries", "Masterdark")},
    {eFLAT, QT_TRANSLATE_NOOP("CExposureSeries", "Flatframes"), QT_TRANSLATE_NOOP("HDRMainWindow", "FLATframes auswählen"),
     QT_TRANSLATE_NOOP("CExposureSeries", "Masterflat")},
    {eLIGHT, QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes"),
     QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen"), QT_TRANSLATE_NOOP("CExposureSeries", "Masterlight")},
    {eLIGHT_PLAIN, nullptr, QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen"), nullptr},
};

// A stored 0 stays distinct from a missing key, which gives -1; text that is no number also reads
// as 0.
int ReadKept(const QSettings &settings, const char *key)
{
    return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toInt() : -1;
}
} // namespace

std::span<const SStackFrameKind> StackFrameKinds() { return kKinds; }

const SStackFrameKind *StackFrameKindRow(int kind)
{
    // For example, eDARK (2) gives index 1.
    return kind >= eBIAS && kind <= eLIGHT_PLAIN ? &kKinds[kind - eBIAS] : nullptr;
}

bool IsLightFrameKind(int kind) { return kind == eLIGHT || kind == eLIGHT_PLAIN; }

void CleanUpFrameList(QStringList &frames)
{
    // Going backwards, a removal shifts only entries already visited. With "a.txt" and "b.log",
    // "b.log" goes first and "a.txt" stays, being alone by then.
    for (int i = (int)std::min<qsizetype>(kMaxStackFrames, frames.size()) - 1; i >= 0; --i)
    {
        frames[i].replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString &frame = frames[i];
        const bool notAnImage = frame.endsWith(QLatin1String(".txt")) || frame.endsWith(QLatin1String(".log")) ||
                                frame.endsWith(QLatin1String(".dat"));
        if (notAnImage && frames.size() >= 2)
            frames.removeAt(i);
    }
}

StackingOptions::StackingOptions(const QString &settingsFolder)
    : m_Settings(settingsFolder + QStringLiteral("laststackingoptions.ini"), platform::PlainIniEditFormat())
{
    for (const char *key : kCountedKeys)
        if (m_Settings.contains(QLatin1String(key)))
        {
            ++m_iStoredKeys;
            (void)m_Settings.value(QLatin1String(key));
        }
    m_iFrameKind = ReadKept(m_Settings, kFrameKindKey);
    m_iSharpnessCheck = ReadKept(m_Settings, kSharpnessCheckKey);
    m_iSharpnessLimit = ReadKept(m_Settings, kSharpnessLimitKey);
}

std::span<const char *const> StackingOptions::CountedKeys() { return kCountedKeys; }

// This also drops keys outside kCountedKeys.
void StackingOptions::Clear() { m_Settings.clear(); }

void StackingOptions::SetFrameKind(int kind) { m_Settings.setValue(QLatin1String(kFrameKindKey), kind); }

void StackingOptions::SetSharpnessCheck(int check) { m_Settings.setValue(QLatin1String(kSharpnessCheckKey), check); }

void StackingOptions::SetSharpnessLimit(int limit) { m_Settings.setValue(QLatin1String(kSharpnessLimitKey), limit); }
