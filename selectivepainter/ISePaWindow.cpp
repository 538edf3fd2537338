/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "selectivepainter/ISePaWindow.h"

ISePaWindow::~ISePaWindow() = default;
