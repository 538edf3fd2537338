// Crack structure: the cloth routine on the crack textures (slots 11..17).
// Rows as cloth: 0 Typ, 1 Feinheit, 2 Prägung, 3 Unschärfe, 4 combo,
// 5 geometry.
#include "engine/kernels/structure/StructureKernels.h"

#include "engine/kernels/structure/StructureRelief.h"

int MP_calcPixelStructureCrack(int width, int height, uint16_t *source, uint16_t *destination, int, int,
                               MP_Params *params)
{
    return MP_StructureRunCloth(width, height, source, destination, params, 11, MP_calcPixelStructureCloth_Rows);
}
