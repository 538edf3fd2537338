// Diagnostic lines of the OpenCL manager: printf-style, ended with "\r\n",
// written to standard output only while the engine debug level is not 0.
#pragma once

// Separator between sections of the OpenCL log (61 underscores).
inline constexpr char kOpenCLLogSeparator[] = "_____________________________________________________________";

void MP_OpenCLLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Writes `text` as one block followed by a line end (build logs).
void MP_OpenCLLogBlock(const char *text);
// A line of the program's start log (the OpenCL start and the kernel
// timings): written whatever the debug level is, because the timings
// silence the engine while they measure and still report their answers.
void MP_StartLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
