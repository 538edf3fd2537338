// The engine's module flags that the dock switches while it prepares a
// module window: the stages of the stencil, the selective painter and the
// colour module, and the two flags that keep the LUT step and the final
// focus-peaking overlay out of a window's input. A scope remembers each flag
// it sets and gives it back in the order its caller names; whatever is still
// held when the scope ends (an exception out of a window) goes back then,
// last set first, so the engine never stays switched.
#pragma once

#include <initializer_list>
#include <utility>

enum class EEngineFlag
{
    eStencilActive,
    eSelectivePainterActive,
    eColorModuleActive,
    eModuleWindowOpen,
    eDialogOpen,
};

int GetEngineFlag(EEngineFlag flag);
void SetEngineFlag(EEngineFlag flag, int value);

class CEngineFlagScope
{
public:
    // Remembers and sets the flags in the order given.
    explicit CEngineFlagScope(std::initializer_list<std::pair<EEngineFlag, int>> settings);
    ~CEngineFlagScope();
    CEngineFlagScope(const CEngineFlagScope &) = delete;
    CEngineFlagScope &operator=(const CEngineFlagScope &) = delete;

    // Gives the named flags their remembered values back, in this order; a
    // flag this scope did not set, or gave back already, is skipped.
    void Restore(std::initializer_list<EEngineFlag> order);

private:
    struct SHeld
    {
        EEngineFlag flag;
        int value;
        bool held;
    };
    static constexpr int kFlagCount = 5;
    SHeld m_Held[kFlagCount] = {};
    int m_iCount = 0;
};
