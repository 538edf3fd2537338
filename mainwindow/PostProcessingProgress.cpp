/*
 * Turns three switches into a list of step codes and opens a progress scope sized to that list,
 * with each code registered in it.
 */
#include "mainwindow/PostProcessingProgress.h"

#include "gui/toolkit/ProgressService.h"

#include <QCoreApplication>

namespace
{
constexpr int kRunStep = 5;
constexpr int kDeNoiseStep = 12;
constexpr int kOptimizerStep = 13;
constexpr int kVirtualDetailStep = 44;
} // namespace

std::vector<int> PostProcessingProgressCodes(bool deNoise, bool otherOptimizer, bool virtualDetail)
{
    std::vector<int> codes{kRunStep};
    if (deNoise)
        codes.push_back(kDeNoiseStep);
    if (otherOptimizer)
        codes.push_back(kOptimizerStep);
    if (virtualDetail)
        codes.push_back(kVirtualDetailStep);
    return codes;
}

void RegisterPostProcessingProgress(const std::vector<int> &codes)
{
    for (int code : codes)
        ProgressRegisterStep(code, false);
    ProgressSendMessage(kRunStep, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0, 0.0f);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// m_Progress is built before the body runs, so the scope exists when the codes are registered. Its
// step count is the list's length: {5, 12, 44} gives 3.
CPostProcessingProgress::CPostProcessingProgress(const std::vector<int> &codes, int showDelayMs)
    : m_Progress(int(codes.size()), showDelayMs)
{
    RegisterPostProcessingProgress(codes);
}
