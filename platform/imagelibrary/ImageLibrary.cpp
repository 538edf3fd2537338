#include "platform/imagelibrary/ImageLibrary.h"
#include "platform/imagelibrary/ImageLibraryLookup.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace
{
void *ImageLibraryHandle()
{
    // Loaded once, by whichever thread asks first; the others wait. Never
    // unloaded: its functions may be called until the program ends.
    static void *const handle = [] {
        void *library = dlopen(VORNEL_IMAGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
        {
            std::fprintf(stderr, "The image library %s cannot be loaded: %s\n", VORNEL_IMAGE_LIBRARY, dlerror());
            std::abort();
        }
        return library;
    }();
    return handle;
}
} // namespace

namespace platform
{
void LoadImageLibrary() { (void)ImageLibraryHandle(); }

void *FindImageLibrarySymbol(const char *name) { return dlsym(ImageLibraryHandle(), name); }

void *ImageLibraryFunction(const char *name)
{
    void *function = FindImageLibrarySymbol(name);
    if (!function)
    {
        std::fprintf(stderr, "The image library %s has no function %s\n", VORNEL_IMAGE_LIBRARY, name);
        std::abort();
    }
    return function;
}
} // namespace platform
