// The RAW development of every loaded exposure of a series with the RAW
// module's settings, and what it calls outside the series: the development of
// one image, the progress title and the selective masks. The member
// CExposureSeries::DevelopRAWSeries uses the program's; tests observe them.
#pragma once

#include <cstdint>

class CExposureSeries;
class QString;
struct SRawModuleData;

class IRAWSeriesDeveloper
{
public:
    virtual ~IRAWSeriesDeveloper() = default;
    // Develops `image` (width x height RGB16) in place, reporting on progress
    // step `step` from `start` over `span`, offsets divided by `total`.
    virtual void DevelopImage(CExposureSeries &series, const SRawModuleData &data, int width, int height,
                              uint16_t *image, int step, float start, float span, float total) = 0;
    virtual void SetTitle(const QString &title) = 0;
    // The selective painter's masks follow the developed images.
    virtual void CalcMasks(CExposureSeries &series, const SRawModuleData &data) = 0;
};

// The program's: CalcRAWDevelopment, the progress window's title and the
// RAW geometry's pass over the painter masks.
IRAWSeriesDeveloper &ProgramRAWSeriesDeveloper();

// The development of CExposureSeries::DevelopRAWSeries through `developer`.
void DevelopRAWSeries(CExposureSeries &series, const SRawModuleData *settings, IRAWSeriesDeveloper &developer);
