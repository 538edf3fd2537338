// Linen structure: the cloth routine on the linen textures (slots 46..52).
// Rows as cloth: 0 Typ, 1 Feinheit, 2 Prägung, 3 Unschärfe, 4 combo,
// 5 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"

// The plain linen rows are the cloth rows: a worker of its own name, so that
// timings and traces tell the two operators apart.
void MP_calcPixelStructureLinen_Rows(MP_Job job)
{
    MP_calcPixelStructureCloth_Rows(job);
}

int MP_calcPixelStructureLinen(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_StructureRunCloth(width, height, source, destination, params, 46, MP_calcPixelStructureLinen_Rows);
}
