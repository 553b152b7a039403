// Makes the object of a mode number: one class per named screen. No screen
// class exists yet, so every number answers null and the mode table stays
// empty; the screens replace this as they are built.
#pragma once

class CCommonGeneral;
class CGameCallBack;

CCommonGeneral* NewModeObject(int mode, CGameCallBack* game);
