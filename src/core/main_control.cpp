/*
 * Gives storage to two program-wide variables, which start as null and zero.
 */
#include "core/main_control.h"

CMainControl* g_pMainControl = nullptr;
int g_pictureListCount = 0;
