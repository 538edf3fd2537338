// The learned trends of the five automatic optimizers, kept in the settings
// folder's optimizer.ini: per optimizer a record count ("N/amount") and
// numbered records of the trend in whole percent and the time of the save.
// Records are only ever appended; the learned trend is a time-weighted mean
// of the newest 30, so the dock starts every optimizer from the user's
// habitual correction of it. Path and clock are handed in so the learning
// can be checked without the settings folder or the wall clock.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class OptimizerTrendStore
{
public:
    using Clock = std::function<uint32_t()>;

    OptimizerTrendStore(QString filePath, Clock clock);

    // Appends one record (trend x 100, truncated toward zero) for every
    // optimizer whose `active` flag is set, all with the same time stamp.
    // With nothing active the file is not touched.
    void Record(const bool active[5], const float trends[5]) const;
    // The learned trend of `name`; 0 without records.
    float Read(const QString &name) const;
    // Forgets every record.
    void Remove() const;

    const QString &filePath() const { return m_strFilePath; }

    // "DeNoise", "Gamma", "Contrast", "Color", "Sharpen".
    static const char *const kNames[5];
    // How many of the newest records are learned from.
    static constexpr int kWindow = 30;

private:
    QString m_strFilePath;
    Clock m_Clock;
};
