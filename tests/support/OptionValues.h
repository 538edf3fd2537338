// An options store for tests: installs itself for its lifetime and answers
// the values a test sets, every other key with the options window's default.
#pragma once

#include "gui/toolkit/Options.h"
#include "gui/toolkit/ProgressService.h"

#include <QHash>

namespace testsupport
{
class COptionValues : public IOptions
{
public:
    COptionValues() { IOptions::Install(this); }
    ~COptionValues() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        return m_Values.contains(key) ? m_Values.value(key) : OptionsDefault(key);
    }

    QHash<QString, QVariant> m_Values;
};

// No progress window (the display option at "never"): main-window tests
// that run merges and post-processing stay without a window of their own.
class CQuietOptions : public COptionValues
{
public:
    CQuietOptions() { m_Values.insert(QLatin1String(kProgressBarOptionKey), 0); }
};
} // namespace testsupport
