/*
 * Maps numeric group codes to a kind and a family string and builds from them the QSettings group
 * name under which a record is stored. BeginGroup looks the strings up with SePa_GroupOfCode, lets
 * GetGroupName add the slot and opens the result. SaveData and LoadData work in whatever group is
 * current, so a caller that wants the record's own group opens it with BeginGroup first and ends
 * it afterwards.
 */
#include "selectivepainter/SePa_Params.h"

#include <QSettings>

#include <cstdio>

namespace
{
struct SGroupNames
{
    const char *kind;
    const char *family;
};

// Indexed by group code; row 0 is the code of no group.
constexpr SGroupNames kGroups[eGC_LAST + 1] = {
    {nullptr, nullptr},
    {"Type", "Standard"},        {"Type", "Composite"},        {"Type", "Texture"},
    {"Type", "3D"},              {"Type", "Colorfilter"},      {"Type", "Colorize"},
    {"PaintParam", "Standard"},  {"PaintParam", "Composite"},  {"PaintParam", "Texture"},
    {"PaintParam", "3D"},        {"PaintParam", "Colorfilter"}, {"PaintParam", "Colorize"},
    {"Mask", "Standard"},        {"Mask", "Composite"},        {"Mask", "Texture"},
    {"Mask", "3D"},              {"Mask", "Colorfilter"},      {"Mask", "Colorize"},
    {"Image", "Composite"},
};
} // namespace

bool SePa_GroupOfCode(int32_t groupCode, QString *kind, QString *family)
{
    // Checked before the table is read: row 0 holds null strings, and a code above eGC_LAST would
    // index past the end.
    if (groupCode < 1 || groupCode > eGC_LAST)
        return false;
    // Either output may be null when the caller wants just the other one.
    if (kind)
        *kind = QString::fromLatin1(kGroups[groupCode].kind);
    if (family)
        *family = QString::fromLatin1(kGroups[groupCode].family);
    return true;
}

void SePa_LogLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Flushed per line, so the log is current even if the process ends abruptly.
    std::fflush(stdout);
}

QString SSePa_ParamBase::GetGroupName(const QString &kind, const QString &family) const
{
    if (iIndex == -1)
        return QStringLiteral("%1_%2").arg(kind, family);
    // The slot is padded to at least two digits: Mask, Composite and slot 3 give
    // Mask_Composite_03.
    return QStringLiteral("%1_%2_%3").arg(kind, family).arg(iIndex, 2, 10, QLatin1Char('0'));
}

bool SSePa_ParamBase::BeginGroup(QSettings &settings, int32_t groupCode) const
{
    QString kind, family;
    if (!SePa_GroupOfCode(groupCode == eGC_NONE ? eGroupCode : groupCode, &kind, &family))
        return false;
    settings.beginGroup(GetGroupName(kind, family));
    return true;
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

void SSePa_BufferParam::SaveData(QSettings &settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings &settings, const int *)
{
    bOccupied = settings.value(QStringLiteral("bOccupied"), bOccupied).toBool();
}

QString SePa_LoadResultName(int code)
{
    switch (code)
    {
    case 0:
        return QStringLiteral("MP_SUCCESS");
    case -8:
        return QStringLiteral("MP_NOPATH");
    case -7:
        return QStringLiteral("MP_NORESOLUTION");
    case -2:
        return QStringLiteral("MP_ZEROPOINTER");
    case -1:
        return QStringLiteral("MP_OUTOFMEMORY");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}
