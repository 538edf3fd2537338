// What IOptions answers while the options window exists: the controls'
// values by options.ini key, copied by the window on the GUI thread whenever
// a control changes and read under a lock by any thread.
#pragma once

#include "gui/toolkit/Options.h"
#include "options/HDROptionsWindow.h"

#include <QHash>

#include <mutex>

class HDROptionsWindow::COptionsTable : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto stored = m_Values.constFind(key);
        return stored != m_Values.cend() ? *stored : OptionsDefault(key);
    }
    void Replace(QHash<QString, QVariant> values)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Values.swap(values);
    }

private:
    // A standard mutex, which a thread checker sees (a QMutex it does not).
    mutable std::mutex m_Mutex;
    QHash<QString, QVariant> m_Values;
};
