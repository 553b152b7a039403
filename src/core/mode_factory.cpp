#include "core/mode_factory.h"

CCommonGeneral* NewModeObject(int /*mode*/, CGameCallBack* /*game*/) { return nullptr; }
