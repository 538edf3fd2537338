// The record's setters, names and the layer state of an operator.
#include "engine/pipeline/postprocessing/CPostProcessing.h"

#include "engine/runtime/core/MP_Math.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace
{

constexpr char kCPostProcessingUserCategory[] = "user";

// Atomic because SetExposureSeries may read it on a batch thread while another thread installs or
// clears it; null means no hook.
std::atomic<CPostProcessing::CurrentSeriesHook> g_currentSeriesHook{nullptr};

// Blend methods with an icon class of their own (the channel-limited ones).
constexpr int kLayerMethodClasses[][2] = {{0, 0}, {37, 2}, {38, 3}, {39, 4}};
constexpr int kOtherLayerMethodClass = 1;
// All of the low 16 bits are set, so or-ing kActiveGeometryBit into it changes nothing and the "no
// layer" answer stays recognisable.
constexpr int kNoLayerState = 0xFFFF;
constexpr int kActiveGeometryBit = 0x80;

QString Translate(const char *context, const QString &key)
{
    // The temporary UTF-8 array lives until the call returns, which is long enough for the lookup.
    // A key without a translation comes back as its own text.
    return QCoreApplication::translate(context, key.toUtf8().constData());
}

bool OnGuiThread()
{
    // Before the application object exists there is no GUI thread to compare with, so the answer
    // is false.
    const QCoreApplication *application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

int LayerMethodClass(int method)
{
    for (const auto &entry : kLayerMethodClasses)
        if (entry[0] == method)
            return entry[1];
    return kOtherLayerMethodClass;
}

bool HasActiveGeometrySet(const SPPParameter &parameter)
{
    // Value 0 of a set is its switch.
    for (int set = 0; set < PP_GEOMETRY_SETS; ++set)
        if (parameter.pfValues[set * PP_GEOMETRY_SET_VALUES] != 0.0f)
            return true;
    return false;
}

} // namespace

CPostProcessing::~CPostProcessing() = default;

// This setter and the plain ones below only store their values; none touches m_bModified or
// m_bRecalc, so a caller that needs a recalculation has to set the flags itself.
void CPostProcessing::SetDisplayName(const QString &name)
{
    m_strDisplayName = name;
}

void CPostProcessing::SetCategory(const QString &category)
{
    m_strCategory = category;
}

void CPostProcessing::SetFilePath(const QString &path)
{
    m_strFilePath = path;
}

void CPostProcessing::SetGreyScaleColor(float hue)
{
    m_fGreyScaleColor = hue;
}

void CPostProcessing::SetGreyScaleSaturation(float saturation)
{
    m_fGreyScaleSaturation = saturation;
}

void CPostProcessing::SetFilmType(int filmType)
{
    m_iFilmType = filmType;
}

void CPostProcessing::SetExposureSeries(CExposureSeries *series)
{
    m_pExposureSeries = series;
    // Loaded once into a local, so the pointer tested is the pointer called even if the hook is
    // replaced in between.
    const CurrentSeriesHook hook = g_currentSeriesHook.load();
    if (hook != nullptr && OnGuiThread())
        hook(series);
}

void CPostProcessing::SetCurrentSeriesHook(CurrentSeriesHook hook)
{
    g_currentSeriesHook.store(hook);
}

void CPostProcessing::SetStructureDetection(int type, float smooth, float value1, float value2, float value3,
                                            float value4, bool showStructure, uint32_t colour1, uint32_t colour2,
                                            uint32_t colour3, uint32_t colour4)
{
    m_iStructureType = type;
    m_fStructureSmooth = smooth;
    m_fStructureValue[0] = value1;
    m_fStructureValue[1] = value2;
    m_fStructureValue[2] = value3;
    m_fStructureValue[3] = value4;
    m_bShowStructure = showStructure;
    m_uiStructureColor[0] = colour1;
    m_uiStructureColor[1] = colour2;
    m_uiStructureColor[2] = colour3;
    m_uiStructureColor[3] = colour4;
}

QString CPostProcessing::GetDisplayName() const
{
    // A user preset's name is shown exactly as stored, even if it happens to match a translatable
    // key.
    if (m_strCategory == QLatin1String(kCPostProcessingUserCategory))
        return m_strDisplayName;
    return Translate("PPPreset", m_strDisplayName);
}

QString CPostProcessing::GetFullDisplayName() const
{
    if (m_strCategory.isEmpty())
        return GetDisplayName();
    return Translate("PPPresetCategory", m_strCategory) + QLatin1Char(' ') + GetDisplayName();
}

QString CPostProcessing::GetParameterKey(int index)
{
    if (index < 0 || index > 15)
        return QString();
    if (index < 10)
        return QStringLiteral("Parameter_%1").arg(index);
    // Index 12, for example, gives 'a' + 12 - 10 = 'c', so each key keeps a single-character
    // suffix.
    return QStringLiteral("Parameter_") + QLatin1Char(static_cast<char>('a' + index - 10));
}

int CPostProcessing::GetOperatorLayerState(int index) const
{
    if (index < 0 || index >= m_vecOperators.size())
        return kNoLayerState;
    int state = kNoLayerState;
    for (const SPPParameter &parameter : m_vecOperators[index].vecParameters) {
        // The combo value assigns the whole state while a geometry parameter only adds its bit, so
        // the order of the parameters matters. Method 38 followed by an active geometry set gives
        // 3 | 0x80 = 0x83.
        if (parameter.eType == eCOMBO)
            state = LayerMethodClass(MP_TruncToInt(parameter.pfValues[0]));
        else if (parameter.eType == eGEO && HasActiveGeometrySet(parameter))
            state |= kActiveGeometryBit;
    }
    return state;
}
