// Every code an engine function returns, in one place. Functions report
// failure with these and never throw; the user interface logs them by name.
#pragma once

constexpr int MP_SUCCESS = 0;
constexpr int MP_OUTOFMEMORY = -1;
constexpr int MP_ZEROPOINTER = -2;
// Alignment passes (MP_Align.h).
constexpr int MP_NOINFORMATION = -3;      // the image's map carries too little information
constexpr int MP_NOALIGNMENTNEEDED = -4;  // the image already agrees with the reference
constexpr int MP_NOIMPROVEMENT = -5;      // no better transformation, or not enough gain
// A kernel run on the OpenCL device failed (upload, launch, read-back or the
// queue); the caller falls back to the processor.
constexpr int MP_OPENCLERROR = -6;
constexpr int MP_NORESOLUTION = -7;
constexpr int MP_NOPATH = -8;
// A bitmap whose type, bits per pixel or size is not what a conversion reads
// or writes; nothing was touched.
constexpr int MP_WRONGFORMAT = -9;
// A sum passed the range of its type; the sums stop at the largest value.
constexpr int MP_SUMOVERFLOW = -10;
// An operation started on a thread while another one runs there (from a timer
// or slot that the running one's progress report let run): refused before it
// touched anything, so the running one keeps its tables and buffers.
constexpr int MP_NESTEDRUN = -11;
constexpr int MP_EMPTYSIZE = -99; // box blurs and the kernel dispatcher: width or height <= 0
// The dispatcher's answer for a listed kernel without a driver;
// chosen far from the codes the drivers themselves return.
constexpr int MP_NODRIVER = -100;

// Log name of a return code ("___UNKNOWN___" for any other value).
const char *MP_ReturnCodeName(int code);
