// Log names of the engine's return codes: the values are fixed (stored logs,
// the OpenCL fallback and the alignment callers compare them), and every
// named code logs its own name.
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <gtest/gtest.h>

namespace MP_ReturnCodes_test
{
TEST(ReturnCodes, EveryNamedCodeLogsItsNameAndOthersAreUnknown)
{
    struct Case
    {
        int code;
        int value;
        const char *name;
    };
    const Case cases[] = {
        {MP_SUCCESS, 0, "MP_SUCCESS"},
        {MP_OUTOFMEMORY, -1, "MP_OUTOFMEMORY"},
        {MP_ZEROPOINTER, -2, "MP_ZEROPOINTER"},
        {MP_NOINFORMATION, -3, "MP_NOINFORMATION"},
        {MP_NOALIGNMENTNEEDED, -4, "MP_NOALIGNMENTNEEDED"},
        {MP_NOIMPROVEMENT, -5, "MP_NOIMPROVEMENT"},
        {MP_OPENCLERROR, -6, "MP_OPENCLERROR"},
        {MP_NORESOLUTION, -7, "MP_NORESOLUTION"},
        {MP_NOPATH, -8, "MP_NOPATH"},
        {MP_WRONGFORMAT, -9, "MP_WRONGFORMAT"},
        {MP_SUMOVERFLOW, -10, "MP_SUMOVERFLOW"},
        {MP_NESTEDRUN, -11, "MP_NESTEDRUN"},
        {MP_EMPTYSIZE, -99, "MP_EMPTYSIZE"},
        {MP_NODRIVER, -100, "MP_NODRIVER"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.code, c.value) << c.name;
        EXPECT_STREQ(MP_ReturnCodeName(c.code), c.name);
    }
    for (int unknown : {1, -12, -98, -101, 12345})
        EXPECT_STREQ(MP_ReturnCodeName(unknown), "___UNKNOWN___") << unknown;
}

} // namespace MP_ReturnCodes_test
