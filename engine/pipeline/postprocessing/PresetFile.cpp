// Reading and writing preset files: INI files through QSettings with one
// group "Operator_%06i" per operator and one subgroup per parameter, whose
// values are stored as thousandths in the Qt settings array "pfValues".
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/QuietPresetLog.h"

#include "engine/runtime/core/MP_Params.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"
#include "platform/SaveStaging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <mutex>

namespace
{

constexpr char kPresetFileUserCategory[] = "user";
constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 21;
constexpr int kVersionBuild = 3822;
constexpr int kVersionFamily = 1;
// A sane size limit for a file read before anything of the record changes:
// an operator with every parameter full takes some 200 KB. A larger file is
// refused whole, as one with too many operators is
// (CPostProcessing::kMaxPresetOperators).
constexpr qint64 kMaxPresetBytes = qint64(64) * 1024 * 1024;
// Keys a preset file has even without operators (SavePreset writes them).
constexpr const char *kHeaderKeys[] = {"timestamp", "displayname", "category", "searchtag", "versionmajor"};

// A standard mutex, which a thread checker sees (a QMutex it does not).
std::mutex g_knownKernelLock;
CPostProcessing::KnownKernelCheck g_knownKernel;
std::atomic<CPostProcessing::ClockFunction> g_clock{nullptr};

uint32_t PresetTimeStamp()
{
    if (const CPostProcessing::ClockFunction clock = g_clock.load())
        return clock();
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

bool IsKnownKernel(const QString &kernel)
{
    std::lock_guard<std::mutex> lock(g_knownKernelLock);
    return !g_knownKernel || g_knownKernel(kernel);
}

// Set on a thread that reads presets ahead; its lines are only counted.
thread_local bool t_bQuietLog = false;
thread_local int t_iLinesLeftOut = 0;

void LogLine(const QString &text)
{
    if (t_bQuietLog)
    {
        ++t_iLinesLeftOut;
        return;
    }
    std::cout << text.toUtf8().constData() << std::endl;
}

void LogTooManyParameters(const QString &path, const SPPOperator &op)
{
    LogLine(path + QStringLiteral(" - Too many parameters (%1): ").arg(op.vecParameters.size()) + op.strKernel);
}

QString OperatorGroup(int index)
{
    return QStringLiteral("Operator_%1").arg(index, 6, 10, QLatin1Char('0'));
}

// How many leading values of each parameter kind a preset keeps; -1 for a
// kind the reader drops.
int ValuesKept(int kind)
{
    static constexpr int kKept[] = {1, 2, 12, 5, 4, 2, PP_PARAMETER_VALUES};
    return kind >= 0 && kind <= static_cast<int>(eGEO) ? kKept[kind] : -1;
}

// Stored form of a value: thousandths cut towards zero, as an unsigned 32-bit
// number (a negative value keeps its two's complement). Values beyond the
// format's range saturate instead of wrapping into unrelated numbers. The
// product is taken in single precision, which rounds 0.9f x 1000 to 900
// where the exact product would be cut to 899.
uint32_t StoredValue(float value)
{
    double thousandths = std::trunc(static_cast<double>(value * 1000.0f));
    if (std::isnan(thousandths))
        return 0;
    thousandths = std::clamp(thousandths, -2147483648.0, 4294967295.0);
    return static_cast<uint32_t>(static_cast<int64_t>(thousandths));
}

// The file's keys by their lower-case form. Key names in preset files are
// compared without regard to case, which Qt's INI back end does not do on
// this platform. Of keys that differ only in case the first one counts.
class PresetKeys
{
public:
    explicit PresetKeys(const QSettings &settings) : m_settings(settings)
    {
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            const QString folded = key.toLower();
            if (m_keys.contains(folded))
                continue;
            m_keys.insert(folded, key);
            const QStringList parts = folded.split(QLatin1Char('/'));
            if (parts.size() >= 2)
                m_groups[parts[0]];
            if (parts.size() >= 3)
                m_groups[parts[0]].insert(parts[1]);
        }
    }

    bool contains(const QString &folded) const { return m_keys.contains(folded); }

    QVariant value(const QString &folded) const
    {
        const auto it = m_keys.constFind(folded);
        return it == m_keys.cend() ? QVariant() : m_settings.value(it.value());
    }

    // A string value; a value with unquoted commas reads as a list in Qt and
    // is joined back.
    QString text(const QString &folded) const
    {
        const QVariant stored = value(folded);
        if (stored.typeId() == QMetaType::QStringList)
            return stored.toStringList().join(QStringLiteral(", "));
        return stored.toString();
    }

    int integer(const QString &folded) const { return value(folded).toInt(); }
    bool flag(const QString &folded) const { return value(folded).toBool(); }

    // Top-level groups named like an operator, numbered or not.
    int operatorLikeGroups() const
    {
        int count = 0;
        for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
            count += it.key().startsWith(QLatin1String("operator_")) ? 1 : 0;
        return count;
    }

    bool hasHeader() const
    {
        return std::any_of(std::begin(kHeaderKeys), std::end(kHeaderKeys),
                           [this](const char *key) { return contains(QLatin1String(key)); });
    }

    QStringList sortedGroups() const
    {
        QStringList groups = m_groups.keys();
        groups.sort();
        return groups;
    }

    QStringList sortedSubgroups(const QString &group) const
    {
        QStringList subgroups = m_groups.value(group).values();
        subgroups.sort();
        return subgroups;
    }

private:
    const QSettings &m_settings;
    QHash<QString, QString> m_keys;
    QMap<QString, QSet<QString>> m_groups; // group -> its subgroups
};

// Step 3.4: one parameter subgroup (`prefix` ends with '/'); false when its
// kind is not one a preset keeps.
bool ReadParameter(const PresetKeys &keys, const QString &prefix, SPPParameter &parameter)
{
    const int kind = keys.integer(prefix + QLatin1String("etype"));
    const int kept = ValuesKept(kind);
    if (kept < 0)
        return false;
    parameter.eType = static_cast<uint32_t>(kind);
    const int count = std::clamp(keys.integer(prefix + QLatin1String("pfvalues/size")), 0, kept);
    for (int k = 0; k < count; ++k) {
        bool valid = false;
        const uint32_t stored =
            keys.value(prefix + QStringLiteral("pfvalues/%1/uivalue").arg(k + 1)).toUInt(&valid);
        if (valid)
            parameter.pfValues[k] = static_cast<float>(stored * 0.001);
    }
    return true;
}

void WriteParameter(QSettings &settings, const SPPParameter &parameter)
{
    settings.setValue(QStringLiteral("eType"), parameter.eType);
    int count = PP_PARAMETER_VALUES;
    while (count > 0 && parameter.pfValues[count - 1] == 0.0f)
        --count;
    settings.beginWriteArray(QStringLiteral("pfValues"), count);
    for (int k = 0; k < count; ++k) {
        if (parameter.pfValues[k] == 0.0f)
            continue;
        settings.setArrayIndex(k);
        settings.setValue(QStringLiteral("uiValue"), StoredValue(parameter.pfValues[k]));
    }
    settings.endArray();
}

void WriteOperator(QSettings &settings, int index, const SPPOperator &op)
{
    settings.beginGroup(OperatorGroup(index));
    settings.setValue(QStringLiteral("Kernel"), op.strKernel);
    settings.setValue(QStringLiteral("eType"), op.eType);
    settings.setValue(QStringLiteral("bActive"), op.bActive);
    settings.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
    settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
    settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
    settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
    for (int j = 0; j < op.vecParameters.size(); ++j) {
        settings.beginGroup(CPostProcessing::GetParameterKey(j));
        WriteParameter(settings, op.vecParameters[j]);
        settings.endGroup();
    }
    settings.endGroup();
}

// Puts the staged file's bytes at `path` through a save file (written beside
// it and renamed over it). The folder is made when missing, as the settings
// back end does for its own files.
bool ReplaceFile(const QString &path, const QString &stagedPath)
{
    QFile staged(stagedPath);
    if (!staged.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = staged.readAll();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(bytes) != bytes.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

} // namespace

CQuietPresetLog::CQuietPresetLog() { t_bQuietLog = true; }

CQuietPresetLog::~CQuietPresetLog() { t_bQuietLog = false; }

int CQuietPresetLog::LinesLeftOut() { return t_iLinesLeftOut; }

void CPostProcessing::SetClock(ClockFunction clock)
{
    g_clock.store(clock);
}

void CPostProcessing::SetKnownKernelCheck(KnownKernelCheck check)
{
    std::lock_guard<std::mutex> lock(g_knownKernelLock);
    g_knownKernel = std::move(check);
}

bool CPostProcessing::LoadPreset()
{
    // 1. A missing file reads as an empty preset. Anything else that is not
    // a regular file (a FIFO would block the reader) or is larger than any
    // preset is refused with the record unchanged.
    const QFileInfo file(m_strFilePath);
    const bool exists = file.exists() || file.isSymLink();
    if (exists && (!platform::IsRegularFile(m_strFilePath) || file.size() > kMaxPresetBytes)) {
        LogLine(m_strFilePath + QStringLiteral(" - Preset could not be read"));
        return false;
    }
    QSettings settings(m_strFilePath, platform::PlainIniFormat());
    if (settings.status() != QSettings::NoError) {
        LogLine(m_strFilePath + QStringLiteral(" - Preset could not be read"));
        return false;
    }
    const PresetKeys keys(settings);
    // A file that exists but has neither an operator nor a preset's header
    // (random bytes read as settings) is not a preset: it must not wipe the
    // stack as an empty preset would.
    const int operatorGroups = keys.operatorLikeGroups();
    if (exists && operatorGroups == 0 && !keys.hasHeader()) {
        LogLine(m_strFilePath + QStringLiteral(" - Not a preset"));
        return false;
    }
    // Appended, the stack must still fit one preset file.
    const int held = m_bAppend ? int(m_vecOperators.size()) : 0;
    if (operatorGroups > kMaxPresetOperators - held) {
        const QString count = operatorGroups > kMaxPresetOperators
                                  ? QString::number(operatorGroups)
                                  : QStringLiteral("%1 + %2").arg(held).arg(operatorGroups);
        LogLine(m_strFilePath + QStringLiteral(" - Too many operators (%1)").arg(count));
        return false;
    }
    bool result = true;

    // 2.
    if (!m_bAppend) {
        m_vecOperators.clear();
        m_uiTimeStamp = keys.value(QStringLiteral("timestamp")).toUInt();
        m_strDisplayName = keys.text(QStringLiteral("displayname"));
        m_strCategory = keys.text(QStringLiteral("category"));
        if (keys.contains(QStringLiteral("searchtag"))) {
            m_strSearchTag = keys.text(QStringLiteral("searchtag"));
            m_strSearchTagTranslated =
                QCoreApplication::translate("PPPresetCategory", m_strSearchTag.toUtf8().constData());
        } else {
            m_strSearchTag.clear();
            m_strSearchTagTranslated.clear();
        }
    }

    // 3. Operators numbered without gaps from 000000; anything else ends the list.
    const QStringList groups = keys.sortedGroups();
    for (int i = 0; i < groups.size() && groups[i] == OperatorGroup(i).toLower(); ++i) {
        const QString prefix = groups[i] + QLatin1Char('/');
        SPPOperator op;

        op.strKernel = keys.text(prefix + QLatin1String("kernel"));
        if (!IsKnownKernel(op.strKernel)) {
            LogLine(m_strFilePath + QStringLiteral(" - Missing Effect: ") + op.strKernel);
            result = false;
            continue;
        }

        op.uiID = PP_OperatorId(op.strKernel);
        op.eType = keys.integer(prefix + QLatin1String("etype"));
        op.bActive = keys.flag(prefix + QLatin1String("bactive"));
        op.iprecalcSmooth = keys.integer(prefix + QLatin1String("iprecalcsmooth"));
        op.bReadBWPoint = keys.flag(prefix + QLatin1String("breadbwpoint"));
        op.bCalcBW = keys.flag(prefix + QLatin1String("bcalcbw"));
        op.bCalcGradation = keys.flag(prefix + QLatin1String("bcalcgradation"));

        const QStringList subgroups = keys.sortedSubgroups(groups[i]);
        bool hasGeometry = false;
        for (int j = 0; j < subgroups.size() && subgroups[j] == GetParameterKey(j).toLower(); ++j) {
            SPPParameter parameter;
            if (!ReadParameter(keys, prefix + subgroups[j] + QLatin1Char('/'), parameter))
                continue;
            hasGeometry = hasGeometry || parameter.eType == eGEO;
            op.vecParameters.append(parameter);
        }

        if (!hasGeometry) {
            LogLine(op.strKernel + QStringLiteral(" - added missing eGEO Param"));
            SPPParameter geometry;
            geometry.eType = eGEO;
            op.vecParameters.append(geometry);
        }

        // A kernel call has MP_MAX_PARAMETER parameter rows; an operator with
        // more could only be run by writing past them.
        if (op.vecParameters.size() > MP_MAX_PARAMETER) {
            LogTooManyParameters(m_strFilePath, op);
            result = false;
            continue;
        }

        m_vecOperators.append(op);
    }

    // 4.
    return result;
}

bool CPostProcessing::AppendPresetOperators(const QString &path)
{
    const QString savedPath = m_strFilePath;
    m_strFilePath = path;
    m_bAppend = true;
    const bool result = LoadPreset();
    m_bAppend = false;
    m_strFilePath = savedPath;
    return result;
}

bool CPostProcessing::SavePreset(bool asUser)
{
    // Only what reads back is written: no more operators than the reader
    // takes, and every operator must fit a kernel call.
    if (m_vecOperators.size() > kMaxPresetOperators) {
        LogLine(m_strFilePath + QStringLiteral(" - Too many operators (%1)").arg(m_vecOperators.size()));
        return false;
    }
    for (const SPPOperator &op : std::as_const(m_vecOperators)) {
        if (op.vecParameters.size() > MP_MAX_PARAMETER) {
            LogTooManyParameters(m_strFilePath, op);
            return false;
        }
    }
    if (m_strFilePath.isEmpty())
        return false;

    // 1. The file is rewritten entirely: the settings are built in a private
    // staging file (not over the old file, whose parse errors would stick to
    // the settings' status) and then moved into place in one step, so a
    // failed save keeps the previous file. The staging file lies beside the
    // preset under a name of its own, so the staging files of saves that
    // were killed are found and removed by the next save.
    QDir().mkpath(QFileInfo(m_strFilePath).absolutePath());
    platform::RemoveStaleSavingCopies(m_strFilePath);
    QTemporaryFile staging(platform::SavingTemplate(m_strFilePath));
    if (!staging.open()) {
        LogLine(m_strFilePath + QStringLiteral(" - Preset could not be written"));
        return false;
    }
    staging.close();
    {
        QSettings settings(staging.fileName(), QSettings::IniFormat);

        // 2., 3. The record keeps its own category and time stamp.
        const bool convert = asUser && m_strCategory != QLatin1String(kPresetFileUserCategory);
        settings.setValue(QStringLiteral("TimeStamp"), convert ? PresetTimeStamp() : m_uiTimeStamp);
        settings.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
        settings.setValue(QStringLiteral("Category"), convert ? QString::fromLatin1(kPresetFileUserCategory) : m_strCategory);
        settings.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
        settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);

        // 4. Every operator, active or not, in stack order.
        for (int i = 0; i < m_vecOperators.size(); ++i)
            WriteOperator(settings, i, m_vecOperators[i]);

        // 5.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            LogLine(m_strFilePath + QStringLiteral(" - Preset could not be written"));
            return false;
        }
    }
    if (!ReplaceFile(m_strFilePath, staging.fileName())) {
        LogLine(m_strFilePath + QStringLiteral(" - Preset could not be written"));
        return false;
    }
    return true;
}

bool CPostProcessing::SavePresetAs(const QString &path, bool asUser)
{
    const QString savedPath = m_strFilePath;
    m_strFilePath = path;
    const bool result = SavePreset(asUser);
    m_strFilePath = savedPath;
    return result;
}
