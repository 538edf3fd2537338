// Engine settings accessors (placeholder: the full set follows).
#pragma once

int MP_UI_GetThreadCount();
void MP_UI_SetThreadCount(int count);
