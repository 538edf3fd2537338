// The application-wide pick mode. While a control lets the user pick
// something outside itself (a colour with the pipette, a position on the
// image), every click and key press anywhere first goes to that control, the
// receiver, which swallows it or ends the mode. GUI thread only.
#pragma once

#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    // The pick has started for this receiver (it sets its cursor here).
    virtual void BeginGlobalState() = 0;
    // The pick is over (it restores its cursor here).
    virtual void EndGlobalState() = 0;
    // False swallows the event and keeps the mode; true ends the mode and
    // lets the event continue normally.
    virtual bool GlobalEventFilter(QObject *watched, QEvent *event) = 0;
};

class CGlobalState : public QObject
{
public:
    // Starts a pick: a running one is dropped without its end, a new
    // instance takes the receiver (not owned), calls its begin and filters
    // the application's events.
    static void Start(IGlobalStateReceiver *receiver);
    // Another name for Start.
    static void Begin(IGlobalStateReceiver *receiver) { Start(receiver); }
    // Deletes the instance, if any (shut-down).
    static void Remove();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver *receiver);

    IGlobalStateReceiver *m_pReceiver;
};
