// The OpenCL program source as handed to the run time: the switch lines that
// select the built features and disable kernels, in front of the resource
// ":/kernels/MP_calc.cl".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Resource path of the program text.
inline constexpr char kOpenCLProgramResource[] = ":/kernels/MP_calc.cl";

// The 56 switch names in the order in which they are put in front of the
// text: 8 feature switches, then 48 CL_DISABLE_Pixel... switches.
const QStringList &MP_OpenCLSwitchNames();

// Puts "#define <name> \r\n" for each switch in front of `programText`, each
// before the text built so far, so the finished source begins with the last
// switch. Returns the finished source as 8-bit text.
QByteArray MP_BuildOpenCLProgramSource(const QString &programText);
