// The exposure series the windows show (the main window's series). Series
// made for batch work never become it; it is set and read on the GUI thread.
#pragma once

class CExposureSeries;

extern CExposureSeries *g_pCurrentExposureSeries;
