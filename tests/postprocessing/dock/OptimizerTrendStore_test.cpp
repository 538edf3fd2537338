// The optimizer file: what a save records and what the learning makes of
// the records (a time-weighted mean of the newest 30).
#include "postprocessing/dock/OptimizerTrendStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

#include <vector>

namespace OptimizerTrendStore_test
{
namespace
{
constexpr uint32_t kNow = 1800000000u;
constexpr uint32_t kDay = 86400u;

class OptimizerTrendFile : public ::testing::Test
{
protected:
    QString Path() const { return m_Dir.filePath(QStringLiteral("optimizer.ini")); }
    OptimizerTrendStore Store() const
    {
        return OptimizerTrendStore(Path(), [this] { return m_uNow; });
    }
    // Writes DeNoise records, oldest first, as (trend in percent, stamp).
    void Write(const std::vector<std::pair<int, uint32_t>> &records)
    {
        QSettings file(Path(), QSettings::IniFormat);
        file.setValue("DeNoise/amount", static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
        {
            file.setValue(QStringLiteral("DeNoise/%1/trend").arg(i), records[i].first);
            file.setValue(QStringLiteral("DeNoise/%1/timestamp").arg(i), records[i].second);
        }
    }
    QTemporaryDir m_Dir;
    uint32_t m_uNow = kNow;
};

TEST_F(OptimizerTrendFile, LearnsATimeWeightedMeanOfTheNewestRecords)
{
    EXPECT_EQ(Store().Read("DeNoise"), 0.0f) << "no file";

    Write({{20, kNow}});
    EXPECT_NEAR(Store().Read("DeNoise"), 0.2f, 1e-6);

    Write({{10, kNow - kDay}, {20, kNow}});
    EXPECT_NEAR(Store().Read("DeNoise"), 0.173106f, 1e-5);

    Write({{10, kNow}, {20, kNow}, {30, kNow}});
    EXPECT_NEAR(Store().Read("DeNoise"), 0.2f, 1e-6) << "equal stamps: the plain mean";

    // An oldest record without a stamp does not count but stretches the span
    // to the newest stamp, so the others weigh nearly alike.
    Write({{90, 0}, {10, kNow - kDay}, {20, kNow}});
    const double w = std::exp(-static_cast<double>(kDay) / kNow);
    EXPECT_NEAR(Store().Read("DeNoise"), (0.2 + 0.1 * w) / (1.0 + w), 1e-6);
}

TEST_F(OptimizerTrendFile, ReadsOnlyTheNewestThirtyRecords)
{
    // Records 0..14 carry 100, which would show in the mean if read.
    std::vector<std::pair<int, uint32_t>> records;
    for (int i = 0; i < 45; ++i)
        records.push_back({i < 15 ? 100 : 10, kNow});
    Write(records);
    EXPECT_NEAR(Store().Read("DeNoise"), 0.1f, 1e-6);
}

TEST_F(OptimizerTrendFile, RecordsEveryActiveOptimizerWithOneStamp)
{
    const bool none[5] = {};
    const float trends[5] = {0.129f, 0.3f, 0.0f, 0.0f, -0.127f};
    Store().Record(none, trends);
    EXPECT_FALSE(QFile::exists(Path())) << "nothing active: the file is not touched";

    const bool active[5] = {true, false, false, false, true};
    Store().Record(active, trends);
    m_uNow += 10;
    Store().Record(active, trends);
    QSettings file(Path(), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList({"DeNoise", "Sharpen"}));
    EXPECT_EQ(file.value("DeNoise/amount").toInt(), 2);
    EXPECT_EQ(file.value("DeNoise/1/trend").toInt(), 12);
    EXPECT_EQ(file.value("Sharpen/1/trend").toInt(), -12);
    EXPECT_EQ(file.value("DeNoise/0/timestamp").toUInt(), kNow);
    EXPECT_EQ(file.value("Sharpen/0/timestamp").toUInt(), kNow);
    EXPECT_EQ(file.value("Sharpen/1/timestamp").toUInt(), kNow + 10);
    EXPECT_NEAR(Store().Read("DeNoise"), 0.12f, 1e-6);
    EXPECT_NEAR(Store().Read("Sharpen"), -0.12f, 1e-6);

    Store().Remove();
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(Store().Read("DeNoise"), 0.0f);
}
} // namespace

} // namespace OptimizerTrendStore_test
