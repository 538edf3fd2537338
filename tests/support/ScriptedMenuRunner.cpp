/*
 * Answers menu runs from a queue of action texts instead of showing the menu. Each run takes one
 * answer, even if nothing matches it, and logs what was visible.
 */
#include "tests/support/ScriptedMenuRunner.h"

#include <QAction>
#include <QMenu>

namespace testsupport
{
CScriptedMenuRunner::CScriptedMenuRunner() { IMenuRunner::Install(this); }

CScriptedMenuRunner::~CScriptedMenuRunner() { IMenuRunner::Install(nullptr); }

CScriptedMenuRunner &CScriptedMenuRunner::Choose(const QString &actionText)
{
    m_Answers.push_back(actionText);
    return *this;
}

QAction *CScriptedMenuRunner::Run(QMenu &menu, const QPoint &globalPosition)
{
    SRun run;
    run.position = globalPosition;
    QAction *chosen = nullptr;
    const QString answer = m_Answers.empty() ? QString() : m_Answers.front();
    if (!m_Answers.empty())
        m_Answers.pop_front();
    for (QAction *action : menu.actions())
    {
        if (action->isSeparator() || !action->isVisible())
            continue;
        run.actions << action->text();
        // The first enabled match wins; texts are compared raw, including any '&' marker.
        if (!chosen && !answer.isEmpty() && action->text() == answer && action->isEnabled())
            chosen = action;
    }
    if (chosen)
    {
        run.chosen = chosen->text();
        chosen->trigger();
    }
    // Logged after the trigger, so a menu run started by the action appears first.
    m_Runs.push_back(run);
    return chosen;
}
} // namespace testsupport
