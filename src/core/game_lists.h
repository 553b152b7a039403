// The word lists that tie the compiled scripts to the game's data, loaded by
// the game object at creation: variable names and initial values, script
// names, music, sound effects, system sounds, character names, script
// functions, faces, user commands, movies and the save masks.
//
// Word lists are used entry by entry; pair lists as (word 2n, word 2n + 1).
// The lists a script needs (variables, scripts, sound effects, characters,
// functions, faces, commands) always exist, empty without scripts, so that
// lookups simply find nothing; the others exist only when they were loaded.
#pragma once

#include <memory>

#include "base/lists/name_list.h"
#include "base/lists/var_name_table.h"

struct CGameSetup;

class CGameLists {
 public:
  CGameLists();
  ~CGameLists();
  CGameLists(const CGameLists&) = delete;
  CGameLists& operator=(const CGameLists&) = delete;

  // The loading steps, in the order creation runs them.
  // "qoz\savemasklist.xtx" with "useHsaveMask".
  void LoadSaveMaskList(const CGameSetup& setup);
  // "spt\varinitdata.xtx" with "varInitFlag", then "spt\var.fxf" (inverted)
  // into the variable-name table unless "noScriptFlag".
  void LoadVariableLists(const CGameSetup& setup);
  // "spt\project.xtx" unless "noScriptFlag".
  void LoadProjectList(const CGameSetup& setup);
  // "spt\bgmlist.xtx" unless "noBGMFlag", "qoz\systemse.xtx" unless
  // "noSystemSeFlag", then the sound-effect, character, function and face
  // lists unless "noScriptFlag".
  void LoadDataLists(const CGameSetup& setup);
  // "spt\command.xtx" unless "noScriptFlag"; "spt\movielist.xtx" when the
  // file exists (probed, so that its absence shows no box).
  void LoadCommandLists(const CGameSetup& setup);

  // Variables.
  const CVarNameTable& VarNames() const { return var_names_; }
  // The new-game value of variable k from the initial-value list; false when
  // the list is not loaded or has no word k.
  bool VarInitValue(int k, int* value) const;

  // Scripts: word k is the name of script number k.
  int ScriptCount() const { return project_.Count(); }
  const char* ScriptName(int k) const { return project_.GetName(k); }
  // The first script whose name equals name ignoring ASCII case, or -1.
  int SearchScript(const char* name) const;

  // Music: pair n is (file name, title); only complete pairs count.
  int MusicCount() const;
  const char* MusicName(int n) const;   // null for n < 0 or beyond the list
  const char* MusicTitle(int n) const;  // the second word of pair n
  int SearchBgmNumber(const char* name) const;  // -1 when none or no list

  // System sounds and sound effects: the first word of pair n.
  int SystemSoundCount() const;
  const char* SystemSoundName(int n) const;
  const char* SeName(int n) const;

  // The character number of a voice name: the first pair from pair 1 on
  // whose first two bytes equal the voice name's, ASCII case ignored; -1
  // when none matches.
  int CharaNumber(const char* voice_name) const;

  // Movie n counts from 1 (pair n - 1); null for 0 and beyond the list.
  const char* MovieName(int n) const;

  // The word index of a function name in the function list, or -1.
  int FunctionIndex(const char* name) const { return function_.SearchName(name); }
  // The pair number of a user-command name in the command list, or -1.
  int CommandNumber(const char* name) const;

  // The lists themselves (null for a list that was not loaded).
  CNameList* VarInitList() const { return var_init_.get(); }
  CNameList& ProjectList() { return project_; }
  CNameList* MusicList() const { return bgm_.get(); }
  CNameList* SystemSoundList() const { return system_se_.get(); }
  CNameList& SeList() { return se_; }
  CNameList& CharaNameList() { return chara_; }
  CNameList& FunctionList() { return function_; }
  CNameList& FaceList() { return face_; }
  CNameList& CommandList() { return command_; }
  CNameList* MovieList() const { return movie_.get(); }
  CNameList* SaveMaskList() const { return save_mask_.get(); }

 private:
  std::unique_ptr<CNameList> var_init_;
  CVarNameTable var_names_;
  CNameList project_{1000};
  std::unique_ptr<CNameList> bgm_;
  std::unique_ptr<CNameList> system_se_;
  CNameList se_{1000};
  CNameList chara_{1000};
  CNameList function_{1000};
  CNameList face_{1000};
  CNameList command_{1000};
  std::unique_ptr<CNameList> movie_;
  std::unique_ptr<CNameList> save_mask_;
};
