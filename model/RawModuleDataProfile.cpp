// The profile side of the RAW settings record: the header a profile file
// carries before its values, and the check that a file read is one of ours.
#include "model/RawModuleData.h"

#include <QSettings>

#include <cstdio>

namespace
{
// Store and Restore share this group name: if it changes, the headers of existing profiles read as
// missing and IsValid refuses them.
const char *const kHeaderGroup = "Header";

void StoreValues(const SRawModuleData &data, QSettings &settings)
{
    // Both loops rely on the ids running from 0 up to their count without gaps.
    for (int value = 0; value < SRawModuleData::eVALUE_FLOAT_COUNT; ++value)
        data.WriteToSettings(SRawModuleData::EValueFloat(value), settings);
    for (int value = 0; value < SRawModuleData::eVALUE_BOOL_COUNT; ++value)
        data.WriteToSettings(SRawModuleData::EValueBool(value), settings);
}
} // namespace

void SRawModuleData::Store(QSettings &settings) const
{
    settings.beginGroup(QLatin1String(kHeaderGroup));
    settings.setValue(QStringLiteral("iVersionMajor"), iVersionMajor);
    settings.setValue(QStringLiteral("iVersionMinor"), iVersionMinor);
    settings.setValue(QStringLiteral("strName"), strName);
    settings.setValue(QStringLiteral("strHash"), strHash);
    settings.setValue(QStringLiteral("iType"), iType);
    // Closing the group first keeps the value keys out of "Header/"; Restore closes it at the same
    // point, so both sides look under the same keys.
    settings.endGroup();
    std::printf("SRawModuleData::Store() -> File: %s\n", settings.fileName().toUtf8().constData());
    StoreValues(*this, settings);
}

// Fills the record without judging it: a foreign or missing file raises no error here, so the
// caller has to ask IsValid afterwards. `fallback` goes to the value reads only, so it cannot
// supply a header that the file lacks.
void SRawModuleData::Restore(QSettings &settings, const SRawModuleData &fallback)
{
    Reset();
    // A missing header key reads as 0 or empty, which the check refuses.
    settings.beginGroup(QLatin1String(kHeaderGroup));
    iVersionMajor = settings.value(QStringLiteral("iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(QStringLiteral("iVersionMinor"), 0).toInt();
    strName = settings.value(QStringLiteral("strName")).toString();
    strHash = settings.value(QStringLiteral("strHash")).toString();
    iType = settings.value(QStringLiteral("iType"), 0).toInt();
    settings.endGroup();
    for (int value = 0; value < eVALUE_FLOAT_COUNT; ++value)
        ReadFromSettings(EValueFloat(value), settings, fallback);
    for (int value = 0; value < eVALUE_BOOL_COUNT; ++value)
        ReadFromSettings(EValueBool(value), settings, fallback);
}

bool SRawModuleData::IsValid(const QString &expectedHash, int expectedType) const
{
    // An empty hash is refused before the comparison below, so an empty expectedHash never matches
    // a profile.
    if (strName.isEmpty() || strHash.isEmpty()) {
        std::printf("strName isn't valid: %s\n", strName.toUtf8().constData());
        return false;
    }
    if (iType != expectedType) {
        std::printf("iType isn't valid: %d - Expected: %d\n", int(iType), expectedType);
        return false;
    }
    if (strHash != expectedHash) {
        std::printf("strHash isn't valid: %s\n", strHash.toUtf8().constData());
        return false;
    }
    // Only the major number decides: 1.0 passes and 0.9 is refused, as is a missing or non-numeric
    // one, which was read as 0.
    if (iVersionMajor < 1) {
        std::printf("iVersionMajor isn't valid: %d\n", int(iVersionMajor));
        return false;
    }
    return true;
}
