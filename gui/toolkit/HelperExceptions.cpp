/*
 * The texts are string literals, so what() allocates nothing and its pointer stays valid after the
 * exception is gone.
 */
#include "gui/toolkit/HelperExceptions.h"

namespace Helper
{

const char *CExceptionIOFailure::what() const noexcept { return "Failure during IO process detected"; }

const char *CExceptionInvalidParameter::what() const noexcept { return "Invalid parameter detected"; }

const char *CExceptionInvalidImageMetric::what() const noexcept { return "Invalid image metric detected"; }

} // namespace Helper
