// The record: initial values, names through translation, parameter keys, the
// layer state behind the operator icons, value copies and the current series.
#include "engine/pipeline/postprocessing/CPostProcessing.h"


#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace CPostProcessing_test
{
namespace
{

// Marks every text it translates with its context, so a test sees which
// texts went through translation and in which context.
class MarkingTranslator : public QTranslator
{
public:
    // Drops the disambiguation and plural arguments and returns "context:source", so "Warm" looked
    // up in the context PPPreset comes back as "PPPreset:Warm".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("%1:%2").arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
    }
    // A QTranslator with no loaded messages counts as empty. This one loads none but still answers
    // every lookup, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

TEST(CPostProcessing, StartsEmptyWithNeutralStructureClasses)
{
    const CPostProcessing record;
    EXPECT_TRUE(record.m_vecOperators.isEmpty());
    EXPECT_FALSE(record.m_bAppend || record.m_bModified || record.m_bRecalc || record.m_bRecalcCurrent);
    EXPECT_EQ(record.m_uiTimeStamp, 0u);
    // All four structure classes start at factor 1.0 and colour 0xFFFFFF.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(record.m_fStructureValue[i], 1.0f);
        EXPECT_EQ(record.m_uiStructureColor[i], 0xFFFFFFu);
    }
    EXPECT_EQ(record.m_pExposureSeries, nullptr);

    // A default operator is already active, so code that appends one without touching bActive gets
    // an operator that counts as switched on.
    const SPPOperator op;
    EXPECT_TRUE(op.bActive);
    EXPECT_EQ(op.uiID, 0u);
    EXPECT_TRUE(op.vecParameters.isEmpty());
}

TEST(CPostProcessing, NamesOfUserPresetsAreNotTranslated)
{
    MarkingTranslator translator;
    // The translator applies to the whole application, so it is removed at the end to keep marked
    // texts out of later tests. The checks in between are EXPECTs, which do not return early and
    // so cannot skip that removal.
    QCoreApplication::installTranslator(&translator);
    CPostProcessing record;
    record.SetDisplayName(QStringLiteral("Warm"));

    // In the category "user" the preset name stays as typed, while the category name itself still
    // goes through translation.
    record.SetCategory(QStringLiteral("user"));
    EXPECT_EQ(record.GetDisplayName(), QStringLiteral("Warm"));
    EXPECT_EQ(record.GetFullDisplayName(), QStringLiteral("PPPresetCategory:user Warm"));

    record.SetCategory(QStringLiteral("nature"));
    EXPECT_EQ(record.GetDisplayName(), QStringLiteral("PPPreset:Warm"));
    EXPECT_EQ(record.GetFullDisplayName(), QStringLiteral("PPPresetCategory:nature PPPreset:Warm"));

    // With an empty category the full name has neither a category part nor a leading space, and
    // the preset name is translated as for any category other than "user".
    record.SetCategory(QString());
    EXPECT_EQ(record.GetFullDisplayName(), QStringLiteral("PPPreset:Warm"));
    QCoreApplication::removeTranslator(&translator);
}

TEST(CPostProcessing, ParameterKeys)
{
    // The index becomes one lower-case hexadecimal digit, so 10 gives "a" and 15 gives "f". Both
    // neighbours of the range 0 to 15, -1 and 16, give an empty key.
    const std::pair<int, const char *> cases[] = {
        {0, "Parameter_0"}, {9, "Parameter_9"}, {10, "Parameter_a"}, {15, "Parameter_f"}, {16, ""}, {-1, ""}};
    for (const auto &[index, key] : cases)
        EXPECT_EQ(CPostProcessing::GetParameterKey(index), QString::fromLatin1(key)) << index;
}

TEST(CPostProcessing, LayerStateFollowsTheBlendMethodAndActiveGeometry)
{
    struct Case
    {
        float method; // < 0: no layer parameter
        bool activeGeometry;
        int state;
        const char *why;
    };
    // Methods 37, 38 and 39 map to 2, 3 and 4, method 0 to 0 and others to 1. An active geometry
    // set is then or-ed in as 0x80, so method 37 gives 2 | 0x80 = 0x82. Without a layer parameter
    // the start value 0xFFFF already contains that bit and does not change.
    const Case cases[] = {
        {-1, false, 0xFFFF, "no layer parameter"},
        {-1, true, 0xFFFF | 0x80, "no layer parameter, geometry on: the start value keeps its bit"},
        {0, false, 0, "normal"},
        {37, false, 2, "first channel-limited method"},
        {38, false, 3, ""},
        {39, false, 4, ""},
        {5, false, 1, "any other method"},
        {37.9f, false, 2, "the method is truncated"},
        {37, true, 0x82, "an active geometry set adds 0x80"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        SPPOperator op;
        // A negative method leaves the layer parameter out altogether, so the geometry is then the
        // operator's only parameter.
        if (c.method >= 0) {
            SPPParameter layer;
            layer.eType = eCOMBO;
            layer.pfValues[0] = c.method;
            layer.pfValues[1] = 100.0f;
            op.vecParameters.append(layer);
        }
        SPPParameter geometry;
        geometry.eType = eGEO;
        // The switch is the first value of a set. This is the second value of set 5 and is present
        // in every case, so a scan that took any non-zero value for a switch would fail the
        // inactive cases.
        geometry.pfValues[5 * PP_GEOMETRY_SET_VALUES + 1] = 1.0f; // not a switch
        if (c.activeGeometry)
            geometry.pfValues[31 * PP_GEOMETRY_SET_VALUES] = 1.0f;
        op.vecParameters.append(geometry);
        CPostProcessing record;
        record.m_vecOperators.append(op);
        EXPECT_EQ(record.GetOperatorLayerState(0), c.state);
        // The record holds one operator, so 1 is just past the end and -1 before the start. Both
        // give 0xFFFF, whatever the operator contains.
        EXPECT_EQ(record.GetOperatorLayerState(1), 0xFFFF);
        EXPECT_EQ(record.GetOperatorLayerState(-1), 0xFFFF);
    }
}

TEST(CPostProcessing, CopiesDoNotShareOperators)
{
    CPostProcessing original;
    SPPOperator op;
    op.strKernel = QStringLiteral("MP_calcPixelA");
    op.vecParameters.append(SPPParameter());
    original.m_vecOperators.append(op);

    CPostProcessing copy = original;
    // The writes reach two levels down, into the parameters nested in an operator as well as the
    // operator's own string. If either level were still shared, 0.5 or the new kernel name would
    // show up in the original.
    copy.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.5f;
    copy.m_vecOperators[0].strKernel = QStringLiteral("MP_calcPixelB");
    EXPECT_EQ(original.m_vecOperators[0].vecParameters[0].pfValues[0], 0.0f);
    EXPECT_EQ(original.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelA"));
}

TEST(CPostProcessing, OnlyTheGuiThreadSetsTheCurrentSeries)
{
    // The hook is a lambda without captures, so it can only reach a variable of static storage.
    // The list therefore outlives the test and is cleared first in case the test is repeated in
    // the same process.
    static std::vector<CExposureSeries *> told;
    told.clear();
    CPostProcessing::SetCurrentSeriesHook([](CExposureSeries *series) { told.push_back(series); });
    // The two addresses only serve as distinguishable values. No object lives there, so they may
    // be stored and compared but not dereferenced.
    auto *guiSeries = reinterpret_cast<CExposureSeries *>(0x1000);
    auto *batchSeries = reinterpret_cast<CExposureSeries *>(0x2000);
    CPostProcessing shown;
    shown.SetExposureSeries(guiSeries);

    CPostProcessing batch;
    // Joining at once means the worker has finished before the hook is taken away and before the
    // batch record is read, so neither step races with it.
    std::thread([&] { batch.SetExposureSeries(batchSeries); }).join();
    CPostProcessing::SetCurrentSeriesHook(nullptr);
    EXPECT_EQ(batch.m_pExposureSeries, batchSeries);
    EXPECT_EQ(told, std::vector<CExposureSeries *>{guiSeries}) << "a batch thread's series is never handed on";

    // Without a hook (a headless run) the series is only stored.
    shown.SetExposureSeries(batchSeries);
    EXPECT_EQ(shown.m_pExposureSeries, batchSeries);
}

} // namespace

} // namespace CPostProcessing_test
