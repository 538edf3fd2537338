// What IOptions answers while the options window exists: the controls'
// values by options.ini key, copied by the window on the GUI thread whenever
// a control changes and read under a lock by any thread.
#pragma once

#include "gui/toolkit/Options.h"
#include "options/HDROptionsWindow.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

class HDROptionsWindow::COptionsTable : public IOptions
{
public:
    QVariant Value(const QString &key) const override
    {
        QMutexLocker lock(&m_Mutex);
        const auto stored = m_Values.constFind(key);
        return stored != m_Values.cend() ? *stored : OptionsDefault(key);
    }
    void Replace(QHash<QString, QVariant> values)
    {
        QMutexLocker lock(&m_Mutex);
        m_Values.swap(values);
    }

private:
    mutable QMutex m_Mutex;
    QHash<QString, QVariant> m_Values;
};
