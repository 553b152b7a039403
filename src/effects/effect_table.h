// The factory of the effect table: one object of every effect class under
// its number, created in number order (effects that draw random numbers in
// their constructors depend on that order). Empty numbers stay null.
#pragma once

class CCommonEffect;
class CEffectControl;

void CreateEffectTable(CEffectControl* control, CCommonEffect* (&table)[256]);
