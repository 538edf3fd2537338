// Counts the events of one type that reach a Qt object, for tests that check
// that a widget did (or did not) do something Qt reports only as an event,
// such as setting a style sheet (QEvent::StyleChange).
#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport
{
class CEventCounter : public QObject
{
public:
    // Watches `watched` until the counter is destroyed.
    CEventCounter(QObject *watched, QEvent::Type type);
    ~CEventCounter() override;

    int Count() const { return m_iCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_pWatched;
    QEvent::Type m_Type;
    int m_iCount = 0;
};
} // namespace testsupport
