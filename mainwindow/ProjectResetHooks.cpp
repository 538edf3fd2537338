/*
 * Keeps one process-wide hook table, made on first use, which the setter overwrites whole.
 */
#include "mainwindow/ProjectResetHooks.h"

namespace
{
SProjectResetHooks &Hooks()
{
    static SProjectResetHooks hooks;
    return hooks;
}
} // namespace

void SetProjectResetHooks(const SProjectResetHooks &hooks) { Hooks() = hooks; }

const SProjectResetHooks &ProjectResetHooks() { return Hooks(); }
