/*
 * Translates between mode numbers and names and lists the screens that scripts can open. Both
 * directions of the translation read kModeNames, since ModeNameToNumber asks GetModeName for one
 * number after another. The script list is a separate table read by position, its length found
 * from the closing record.
 */
#include "core/mode_names.h"

#include "base/lists/list_atoi.h"
#include "host/sjis.h"

namespace {

struct NamedMode {
  int mode;
  const char* name;
};

// Numbers missing here (19, 21, 28, 36, 37, 39, 50 and above) have no name.
constexpr NamedMode kModeNames[] = {
    {1, "nothing"},           {2, "logo"},           {3, "opening"},          {4, "title"},
    {5, "load"},              {6, "save"},           {7, "backlog"},          {8, "listenbgm"},
    {9, "selectmessage"},     {10, "printmessage"},  {11, "draw"},            {12, "config"},
    {13, "systemmenu"},       {14, "printoverrap"},  {15, "omake"},           {16, "selectcgchara"},
    {17, "selectcg"},         {18, "selectscene"},   {20, "selectscenechara"}, {22, "selectplace"},
    {23, "printcg"},          {24, "selectzukan"},   {25, "selectmoviechara"}, {26, "selectmovie"},
    {27, "printmovie"},       {29, "nameinput"},     {30, "printcalendar"},   {31, "selectheroin"},
    {32, "codecerror"},       {33, "printresult"},   {34, "selectchart"},     {35, "selectplace2"},
    {38, "printstatus"},      {40, "minigame"},      {41, "selectobject"},    {42, "printachievement"},
    {43, "printterm"},        {44, "listenvoice"},   {45, "cardsystem"},      {46, "kanjiinput"},
    {47, "printitem"},        {48, "shop"},          {49, "printparty"},
};

// The script-callable screens, ended by the record with mode -1.
constexpr NamedMode kScriptModes[] = {
    {22, "selectplace"}, {31, "selectheroin"},     {27, "printmovie"}, {30, "printcalendar"},
    {33, "printresult"}, {34, "selectchart"},      {29, "nameinput"},  {35, "selectplace2"},
    {24, "selectzukan"}, {45, "cardsystem"},       {41, "selectobject"}, {42, "printachievement"},
    {43, "printterm"},   {46, "kanjiinput"},       {47, "printitem"},  {48, "shop"},
    {38, "printstatus"}, {44, "listenvoice"},      {49, "printparty"}, {-1, ""},
};

}  // namespace

const char* GetModeName(int mode) {
  for (const NamedMode& m : kModeNames)
    if (m.mode == mode) return m.name;
  // Empty and not null, so ModeNameToNumber can read the first character without a test.
  return "";
}

int ModeNameToNumber(const char* text) {
  if (!text) return 0;
  for (int n = 1; n < kModeCount; ++n) {
    const char* name = GetModeName(n);
    // Unnamed numbers must be skipped: without the first test an empty text would equal the empty
    // name of 19 and return 19.
    if (name[0] != '\0' && SjisCompareNoCase(name, text) == 0) return n;
  }
  // A spelled number is not checked against kModeCount, so the result can lie outside the table.
  return ListAtoi(text);
}

int CountScriptModeNames() {
  // Only the record with mode -1 stops this loop, so it must stay last in kScriptModes.
  int n = 0;
  while (kScriptModes[n].mode != -1) ++n;
  return n;
}

ScriptModeEntry GetScriptModeEntry(int k) {
  static const int count = CountScriptModeNames();
  // The last valid k is 18 (printparty); 19 is the end record, which is refused here so that its
  // -1 never reaches a caller.
  if (k < 0 || k >= count) return {0, nullptr};
  return {kScriptModes[k].mode, kScriptModes[k].name};
}
