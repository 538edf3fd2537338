// A menu runner for tests: installs itself for its lifetime, records the
// visible action texts of every menu run and chooses the action named by the
// next scripted answer (triggering it, as a click would); a run without an
// answer closes the menu with no choice.
#pragma once

#include "gui/toolkit/MenuRunner.h"

#include <QPoint>
#include <QStringList>
#include <QVector>

#include <deque>

namespace testsupport
{
class CScriptedMenuRunner : public IMenuRunner
{
public:
    CScriptedMenuRunner();
    ~CScriptedMenuRunner() override;

    // Queues the text of the action the next run chooses; an empty text
    // closes that menu without a choice.
    CScriptedMenuRunner &Choose(const QString &actionText);

    QAction *Run(QMenu &menu, const QPoint &globalPosition) override;

    struct SRun
    {
        QStringList actions; // texts of the visible actions, separators left out
        QPoint position;
        QString chosen; // empty when nothing was chosen
    };
    QVector<SRun> m_Runs;

private:
    std::deque<QString> m_Answers;
};
} // namespace testsupport
