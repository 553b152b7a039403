// What the game object keeps for its scripts besides its four interpreters:
// the script numbers of the levels, the fast-forward state, and the values the script
// commands set for the screens, the layers, the sounds and the saves.
#pragma once

#include <cstdint>
#include <memory>

#include "core/script_interpreter.h"

class CBackScriptPlayer;

struct ScriptLevelState {
  static constexpr int kLevels = 4;  // control, exec, sub, subsub
  static constexpr int kVoiceChannels = 4;
  static constexpr int kSlotBytes = 64;
  static constexpr int kLayerVariables = 32;

  ScriptLevelState();
  ~ScriptLevelState();
  ScriptLevelState(const ScriptLevelState&) = delete;
  ScriptLevelState& operator=(const ScriptLevelState&) = delete;

  // Per level: the script's index in the script-name list.
  int scriptNumber[kLevels] = {};

  // Fast forward: the script does not stop at messages; with the second
  // switch picture, effect, music and sound commands are skipped; the third
  // runs to the end of the scene; the fourth is the further field cleared
  // with them (kept with a save). stopAtUnread stops it at an unread message.
  int fastForward = 0;
  int fastForwardSkipsScreen = 0;
  int fastForwardToSceneEnd = 0;
  int fastForwardExtra = 0;
  int stopAtUnread = 0;

  // The message window for the next message (-1 none), the last message
  // and the key of the last choice (kept for saves).
  int messageWindowOverride = -1;
  int lastMessageNumber = -1;
  int choiceTimeLimit = 0;

  // Layers hidden by a variable or by the "layer" function: bit k.
  uint32_t hiddenLayerMask = 0;
  // Per layer: the variable whose value picks the picture variant (0 none).
  int16_t layerVariable[kLayerVariables] = {};
  uint32_t renameLayerMask = 0;
  int lastLoadedLayer = 0;

  // Sounds: fades for the next command, the voice name handed over before a
  // voice command (valid only during that command), the channels' names.
  int nextSeFadeTime = 0;
  int nextVoiceFadeTime = 0;
  const char* voiceName = nullptr;
  char voiceSlot[kVoiceChannels][kSlotBytes] = {};
  int voiceLength = 0;
  int musicNumber = -1;
  int musicArgument = 0;

  // Values the script keeps for the screens and for saves.
  char positionLabel1[kSlotBytes] = {};
  char positionLabel2[kSlotBytes] = {};
  int autoValue = 0;         // 0x3333001E
  int configValue = 0;       // 0x33330053
  int windowDesign = 0;      // 0x33330054
  int mouseDesign = 0;       // 0x33330055
  int cursorDesign = 0;      // 0x33330056
  int pageValue = 0;         // 0x3333005B
  int windowKind = 0;        // 0x3333005F
  int faceKind = 3;          // 0x3333001C
  int sceneMessageCounter = 0;
  int sceneOptionField = 0;

  // The frame's script loop leaves the rest for the next frame after this
  // many commands (a fast forward through a script that loops).
  int64_t loopCommandLimit = 200000;

  std::unique_ptr<CBackScriptPlayer> backScript;
};
