/*
 * Keeps a growing history of optimizer trends in an ini file and condenses the newest records of
 * one optimizer into a single learned value. Record appends an entry per active optimizer, and
 * Read averages the latest ones, weighted by age. Their link is the "amount" key, which is both
 * the number of records and the next free index. No settings object outlives a call, so the file
 * is the only state they share.
 */
#include "postprocessing/dock/OptimizerTrendStore.h"

#include "platform/PlainIni.h"

#include <QFile>
#include <QSettings>

#include <cmath>
#include <utility>

const char *const OptimizerTrendStore::kNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

OptimizerTrendStore::OptimizerTrendStore(QString filePath, Clock clock)
    : m_strFilePath(std::move(filePath)), m_Clock(std::move(clock))
{
}

void OptimizerTrendStore::Record(const bool active[5], const float trends[5]) const
{
    bool any = false;
    for (int i = 0; i < 5; ++i)
        any = any || active[i];
    if (!any)
        return;
    // Read once, so all records of one call share the same stamp.
    const uint32_t stamp = m_Clock();
    QSettings file(m_strFilePath, platform::PlainIniEditFormat());
    for (int i = 0; i < 5; ++i)
    {
        if (!active[i])
            continue;
        const QString name = QString::fromLatin1(kNames[i]);
        const int n = file.value(name + QStringLiteral("/amount"), 0).toInt();
        file.setValue(name + QStringLiteral("/amount"), n + 1);
        // Single precision, truncated toward zero: -0.127 is stored as -12.
        const float percent = trends[i] * 100.0f;
        file.setValue(QStringLiteral("%1/%2/trend").arg(name).arg(n), static_cast<int>(percent));
        file.setValue(QStringLiteral("%1/%2/timestamp").arg(name).arg(n), stamp);
    }
    file.sync();
}

float OptimizerTrendStore::Read(const QString &name) const
{
    QSettings file(m_strFilePath, platform::PlainIniEditFormat());
    const int n = file.value(name + QStringLiteral("/amount"), 0).toInt();
    if (n <= 0)
        return 0.0f;
    float trends[kWindow];
    uint32_t stamps[kWindow];
    int count = 0;
    // Walks from the newest record backwards, so index 0 holds the newest and count - 1 the
    // oldest.
    for (int j = n - 1; j >= n - kWindow && j >= 0; --j)
    {
        trends[count] = static_cast<float>(file.value(QStringLiteral("%1/%2/trend").arg(name).arg(j), 0).toInt()) *
                        0.01f;
        stamps[count] =
            static_cast<uint32_t>(file.value(QStringLiteral("%1/%2/timestamp").arg(name).arg(j), 0).toLongLong());
        ++count;
    }
    // The newest record weighs 1, the oldest of the window exp(-1); an
    // oldest record without a stamp stretches the span to the newest stamp.
    const double newest = stamps[0];
    double span = newest - static_cast<double>(stamps[count - 1]);
    // A single record, or several from the same second, would otherwise divide by zero.
    if (span < 1.0)
        span = 1.0;
    double sum = 0.0;
    double total = 0.0;
    for (int k = 0; k < count; ++k)
    {
        if (stamps[k] == 0)
            continue;
        // Stamps 1000 and 800 weigh 1 and 0.37; trends of 0.20 and 0 then give about 0.146.
        const double weight = std::exp(-(newest - static_cast<double>(stamps[k])) / span);
        sum += static_cast<double>(trends[k]) * weight;
        total += weight;
    }
    return total > 0.0 ? static_cast<float>(sum / total) : 0.0f;
}

void OptimizerTrendStore::Remove() const
{
    if (QFile::exists(m_strFilePath))
        QFile::remove(m_strFilePath);
}
