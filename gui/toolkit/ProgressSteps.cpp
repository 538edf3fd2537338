#include "gui/toolkit/ProgressService.h"

#include <algorithm>

float ProgressStepWeight(int code)
{
    switch (code)
    {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 4.0f;
    case 35:
    case 36:
        return 0.25f;
    case 39:
    case 41:
        return 0.1f;
    case 42:
        return 0.001f;
    case 43:
        return 0.01f;
    case 46:
        return 2.0f;
    default:
        return 1.0f;
    }
}

float ProgressOverallFraction(const SProgressStep *steps, int count, int expectedSteps)
{
    float weighted = 0.0f;
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        const float weight = ProgressStepWeight(steps[i].code);
        weighted += weight * steps[i].progress;
        total += weight;
    }
    // Announced steps that have not registered yet hold the bar back.
    if (expectedSteps > count)
        total += float(expectedSteps - count);
    // 0.001 keeps a scope without steps from dividing by zero.
    return std::clamp(weighted / std::max(0.001f, total), 0.0f, 1.0f);
}
