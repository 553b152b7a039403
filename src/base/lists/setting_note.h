// Notes to the game's author about settings values: a value that is not a
// number, or that the engine holds to its range or replaces, is named once
// on standard error with its list, line and key, the value and what is used
// instead, so that a setting that seems to do nothing can be found.
#pragma once

#include <string>

class CNameList;

// The value after the key at key_index, converted as every setting is
// (ListAtoi); a value that is not a whole decimal number in the int range
// ("abc", "60x", "0x10", "") is noted with the number used.
int SettingAtoi(const CNameList* list, int key_index);

// Notes that the value of key in list is not used as it stands: `used` is
// what the engine takes instead ("1", "the default 700"), `why` why ("is
// out of range"). Nothing when the key is absent or was noted already.
void NoteSettingUsed(const CNameList* list, const char* key, const std::string& used,
                     const char* why = "is out of range");

// Notes anything else about the value of key: "<list>:<line>: key "value" what".
void NoteSetting(const CNameList* list, const char* key, const std::string& what);

// Notes a clamp when it changed the value: returns the clamped value.
int HoldSetting(const CNameList* list, const char* key, int value, int lo, int hi);

// True when the whole word is an optional sign and decimal digits whose value
// fits an int.
bool IsSettingNumber(const char* word);
