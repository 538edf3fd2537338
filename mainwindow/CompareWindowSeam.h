// How the main window's services run the compare window and the texture
// selector, whose rooms lie above its own: the program installs the two
// runners; until then the dock's requests keep the stand-in's answers (the
// compare window is not shown, the texture stays the slider's value).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QAbstractSlider;
class QWidget;

// Runs `window` (the main window's "super_resolution_compare_window") on the
// two RGB16 images (null and 0 x 0 allowed) under `title`.
using CompareWindowRunner =
    std::function<void(QWidget *window, const std::wstring &title, const uint16_t *original, int originalWidth,
                       int originalHeight, const uint16_t *processed, int processedWidth, int processedHeight)>;
void SetCompareWindowRunner(CompareWindowRunner runner);
const CompareWindowRunner &RegisteredCompareWindowRunner();

// Runs `selector` (the main window's "texture_selector_window") over the
// slider's range; the chosen texture, or the slider's value.
using TextureChooser = std::function<int(QWidget *selector, const QAbstractSlider &slider)>;
void SetTextureChooser(TextureChooser chooser);
const TextureChooser &RegisteredTextureChooser();
