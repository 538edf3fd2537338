// The kernel-runner interface lives with the OpenCL manager in the pipeline,
// where the exposure model reaches it too.
#pragma once

#include "engine/pipeline/IKernelRunner.h"
