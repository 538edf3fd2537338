// The current exposure series, one per thread. The GUI thread's is the main
// window's series, which the windows read; a batch thread's is the series it
// made last. A series made for batch work on the GUI thread never becomes
// the GUI thread's current series (see CExposureSeries).
#pragma once

class CExposureSeries;

extern thread_local CExposureSeries *g_pCurrentExposureSeries;
