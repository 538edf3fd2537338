/*
 * Turns a return code into its constant's name by a switch over string literals, so the pointer
 * stays valid for the whole run and must not be freed.
 */
#include "engine/runtime/core/MP_ReturnCodes.h"

const char *MP_ReturnCodeName(int code)
{
    switch (code) {
    case MP_SUCCESS: return "MP_SUCCESS";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_NOINFORMATION: return "MP_NOINFORMATION";
    case MP_NOALIGNMENTNEEDED: return "MP_NOALIGNMENTNEEDED";
    case MP_NOIMPROVEMENT: return "MP_NOIMPROVEMENT";
    case MP_OPENCLERROR: return "MP_OPENCLERROR";
    case MP_NORESOLUTION: return "MP_NORESOLUTION";
    case MP_NOPATH: return "MP_NOPATH";
    case MP_WRONGFORMAT: return "MP_WRONGFORMAT";
    case MP_SUMOVERFLOW: return "MP_SUMOVERFLOW";
    case MP_NESTEDRUN: return "MP_NESTEDRUN";
    case MP_EMPTYSIZE: return "MP_EMPTYSIZE";
    case MP_NODRIVER: return "MP_NODRIVER";
    // A new code without its own case above ends here and loses its name in the log.
    default: return "___UNKNOWN___";
    }
}
