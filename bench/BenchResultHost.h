// The bench photo as the main window's current result, for benchmarks of
// windows that take their picture from the main window's services.
#pragma once

#include "bench/BenchSupport.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"

#include <cstdint>

class CBenchResultHost : public CStandInDockHost
{
public:
    CBenchResultHost() { MainWindowServices::Install(this); }
    ~CBenchResultHost() override { MainWindowServices::Install(nullptr); }
    CBenchResultHost(const CBenchResultHost &) = delete;
    CBenchResultHost &operator=(const CBenchResultHost &) = delete;
    const uint16_t *GetCurrentResultImage(int &width, int &height) override
    {
        width = kBenchWidth;
        height = kBenchHeight;
        return BenchPhotoRGB16().data();
    }
};
