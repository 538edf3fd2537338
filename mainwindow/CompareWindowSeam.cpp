/*
 * Keeps the two installed callbacks in function-local statics, so each exists before its first
 * use, even during static initialisation. Both start empty, and calling an empty std::function
 * throws, so test before calling.
 */
#include "mainwindow/CompareWindowSeam.h"

namespace
{
CompareWindowRunner &CompareRunner()
{
    static CompareWindowRunner runner;
    return runner;
}

TextureChooser &Chooser()
{
    static TextureChooser chooser;
    return chooser;
}
} // namespace

void SetCompareWindowRunner(CompareWindowRunner runner) { CompareRunner() = std::move(runner); }

const CompareWindowRunner &RegisteredCompareWindowRunner() { return CompareRunner(); }

void SetTextureChooser(TextureChooser chooser) { Chooser() = std::move(chooser); }

const TextureChooser &RegisteredTextureChooser() { return Chooser(); }
