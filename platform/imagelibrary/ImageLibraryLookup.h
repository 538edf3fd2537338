// For the image library's entry points (ImageLibraryEntries.cpp): the
// library's own function of a name. A library or function that cannot be
// found ends the program with a message, as a missing library did when the
// program was linked with it.
#pragma once

namespace platform
{
void *ImageLibraryFunction(const char *name);

template <class Function> Function ImageLibraryEntry(const char *name)
{
    return reinterpret_cast<Function>(ImageLibraryFunction(name));
}
} // namespace platform
