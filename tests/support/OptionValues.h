// An options store for tests: installs itself for its lifetime and answers
// the values a test sets, every other key with the options window's default.
#pragma once

#include "gui/toolkit/Options.h"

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
} // namespace testsupport
