// The plug-in's internal failure: a required pointer is null, an index lies
// outside a converter buffer, a closed file is used or a converter is used
// before it is set up. Thrown as the value; caught only at the entry point,
// which hands the code to the host.
#pragma once

#include <cstdint>

enum EError : int16_t
{
    eErrInternal = -1715,
};

// Throws eErrInternal unless `condition` holds.
inline void Require(bool condition)
{
    if (!condition)
        throw eErrInternal;
}
