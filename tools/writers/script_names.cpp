#include "writers/script_names.h"

#include <algorithm>

const std::vector<ScriptCommandName>& ScriptSystemCommandNames() {
  static const std::vector<ScriptCommandName> names = {
      {"music", 0x33330007},           // number from 1 (-1 stop, -2 volume), loop, volume, ...
      {"voice", 0x33330008},           // "name" or -1, channel, ... [extra E]
      {"se", 0x33330009},              // sound effect from 0 or -1, channel, ...
      {"capturefrom", 0x33330011},     // the start picture of a transition
      {"resetlayers", 0x33330012},     // every layer, the layer variables, the hold flag
      {"effect", 0x33330013},          // layer, effect (-1 resets), parameters...
      {"resetlayer", 0x33330014},      // layer
      {"picture", 0x33330015},         // layer, "name": load and attach a layer picture
      {"layerrect", 0x33330016},       // layer, x, y, w, h, end x, y, w, h
      {"windowon", 0x33330017},        // the message window is shown
      {"cgflag", 0x33330018},          // group, index [, layer]
      {"filmflag", 0x3333001A},        // film from 1
      {"nextmessage", 0x3333001B},     // message number, window mode
      {"face", 0x3333001C},            // message number, face kind, window mode
      {"auto", 0x3333001E},            // automatic reading (2 counts as 0)
      {"preload", 0x3333001F},         // layer, "name": load without attaching
      {"frametime", 0x33330028},       // ms; 0 the default again
      {"defaultframetime", 0x33330029},
      {"debugtext", 0x33330042},       // "text" (debug mode only)
      {"label1", 0x33330050},          // "text" of the position line
      {"label2", 0x33330051},
      {"configvalue", 0x33330053},
      {"windowdesign", 0x33330054},
      {"mousedesign", 0x33330055},
      {"cursordesign", 0x33330056},
      {"switch1", 0x33330057},
      {"switch2", 0x33330058},
      {"switch3", 0x33330059},
      {"switch4", 0x3333005A},
      {"pagevalue", 0x3333005B},
      {"hold", 0x3333005C},
      {"fastforwardextra", 0x3333005D},
      {"scriptvalue", 0x3333005E},
      {"windowkind", 0x3333005F},
      {"renamemask", 0x33330060},
      {"cgflagif", 0x33330061},        // group, index, layer, variable, value
      {"setvar", 0x33330062},          // variable number, value
      {"layervar", 0x33330063},        // layer, variable number
      {"facetype", 0x33330064},        // face, kind
      {"facenumber", 0x33330065},
      {"sefade", 0x33330066},          // fade of the next sound-effect command
      {"voicefade", 0x33330067},       // fade of the next voice command
      {"sevolume", 0x33330068},        // channel, volume change
      {"voicevolume", 0x33330069},     // channel, volume change
      {"musicvolume", 0x3333006A},     // volume change, fade
      {"achievementbit", 0x3333006C},
      {"movieflag", 0x3333006D},
      {"messagevalue1", 0x3333006E},
      {"messagevalue2", 0x3333006F},
  };
  return names;
}

bool ScriptSystemCommandCode(const std::string& name, uint32_t* code) {
  for (const ScriptCommandName& n : ScriptSystemCommandNames()) {
    if (name == n.name) {
      if (code) *code = n.code;
      return true;
    }
  }
  return false;
}

const char* ScriptSystemCommandName(uint32_t code) {
  for (const ScriptCommandName& n : ScriptSystemCommandNames())
    if (n.code == code) return n.name;
  return nullptr;
}

const std::vector<ScriptSpecialVarName>& ScriptSpecialVarNames() {
  static const std::vector<ScriptSpecialVarName> names = {
      {"rnd", 1},          {"date", 2},          {"year", 3},           {"holiday", 4},
      {"week", 5},         {"systemyear", 6},    {"systemmonth", 7},    {"systemday", 8},
      {"systemhour", 9},   {"systemminute", 10}, {"systemsecond", 11},  {"systemweek", 12},
      {"systemmillisecond", 13}, {"mode", 14},   {"direct3d", 15},      {"pixelshader", 16},
      {"vertexshader", 17}, {"mousex", 18},      {"mousey", 19},        {"trig1", 20},
      {"trig2", 21},       {"trig3", 22},        {"click1", 23},        {"click2", 24},
      {"click3", 25},      {"wheel", 26},        {"cgpercent", 27},     {"scenepercent", 28},
      {"expmode1", 29},    {"expmode2", 30},     {"expmode3", 31},      {"expmode4", 32},
      {"expmode5", 33},    {"expcheck1", 34},    {"expcheck2", 35},     {"expcheck3", 36},
      {"expcheck4", 37},   {"expcheck5", 38},
      // Bound at start-up with the others, read by the music room.
      {"listenbgmmode", 39}, {"listenbgmnumber", 40},
  };
  return names;
}

int ScriptSpecialVarNumber(const std::string& name) {
  for (const ScriptSpecialVarName& n : ScriptSpecialVarNames())
    if (name == n.name) return n.number;
  return -1;
}

const std::vector<std::string>& ScriptGameFunctionNames() {
  static const std::vector<std::string> names = {"adjustdate", "setscene",  "stopf5",         "savesystemfile",
                                                 "layer",      "notice",    "getresult",      "setresult",
                                                 "setachievement", "check", "checksys"};
  return names;
}

bool IsScriptGameFunction(const std::string& name) {
  const auto& n = ScriptGameFunctionNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

std::string SpecialVarListText() {
  std::vector<std::string> words(100, "-");
  for (const ScriptSpecialVarName& v : ScriptSpecialVarNames()) words[static_cast<size_t>(v.number)] = v.name;
  std::string text;
  for (const std::string& w : words) text += w + "\r\n";
  return text;
}
