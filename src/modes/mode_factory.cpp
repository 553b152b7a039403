// The table that makes the screens: one class a mode number. It stands above
// the core, which knows only the declaration in core/mode_factory.h.
#include "core/mode_factory.h"

#include <new>

#include "modes/extras/common_listen_bgm.h"
#include "modes/extras/common_listen_voice.h"
#include "modes/extras/common_omake.h"
#include "modes/extras/common_select_scene.h"
#include "modes/extras/common_select_scene_chara.h"
#include "modes/extras/common_select_zukan.h"
#include "modes/extras/common_select_movie.h"
#include "modes/extras/common_print_achievement.h"
#include "modes/extras/common_print_cg.h"
#include "modes/extras/common_print_term.h"
#include "modes/extras/common_select_cg.h"
#include "modes/extras/common_select_cg_chara.h"
#include "modes/chart/common_chart_menu.h"
#include "modes/input/common_kanji_input.h"
#include "modes/input/common_name_input.h"
#include "modes/loadsave/common_load.h"
#include "modes/loadsave/common_save.h"
#include "modes/minigame/common_mini_game.h"
#include "modes/play/common_card_system.h"
#include "modes/play/common_print_item.h"
#include "modes/play/common_print_party.h"
#include "modes/play/common_print_result.h"
#include "modes/play/common_shop.h"
#include "modes/play/common_print_status.h"
#include "modes/play/common_select_place.h"
#include "modes/select/common_select_heroin.h"
#include "modes/select/common_select_object.h"
#include "modes/story/common_back_log.h"
#include "modes/story/common_nothing.h"
#include "modes/story/common_print_message.h"
#include "modes/story/common_select_message.h"
#include "modes/system/common_codec_error.h"
#include "modes/system/common_config.h"
#include "modes/system/common_logo.h"
#include "modes/system/common_opening.h"
#include "modes/system/common_print_movie.h"
#include "modes/system/common_system_menu.h"
#include "modes/system/common_title.h"

// Makes the screen object for a mode number, or gives nullptr when the number has no entry, has no
// case below, or the allocation fails, so the result needs a test before use. No pointer to the
// object is kept here, so ownership passes to the caller. Making a screen has effects of its own:
// the card screen's constructor sets g_currentModeNumber and registers script functions, so this
// is no way to just ask whether a mode exists.
CCommonGeneral* NewModeObject(int mode, CGameCallBack* game) {
  const ModeClassEntry* e = FindModeClass(mode);
  // Only the presence of the entry counts; nothing in it picks the class. A new mode therefore
  // needs both an entry that FindModeClass gives and a case in the switch.
  if (!e) return nullptr;
  // The cases stand in no numeric order and the numbers have gaps: 11, 14 and 19, for example,
  // have no case and end in the default.
  switch (mode) {
    case 1:
      // The nothrow form gives nullptr when there is no memory for the object itself, and the
      // constructor is then not run. An exception thrown inside a constructor, say by a growing
      // vector, still passes through to the caller.
      return new (std::nothrow) CCommonNothing(game);
    case 2:
      return new (std::nothrow) CCommonLogo(game);
    case 3:
      return new (std::nothrow) CCommonOpening(game);
    case 4:
      return new (std::nothrow) CCommonTitle(game);
    case 5:
      return new (std::nothrow) CCommonLoad(game);
    case 6:
      return new (std::nothrow) CCommonSave(game);
    case 7:
      return new (std::nothrow) CCommonBackLog(game);
    case 8:
      return new (std::nothrow) CCommonListenBGM(game);
    case 44:
      return new (std::nothrow) CCommonListenVoice(game);
    case 9:
      return new (std::nothrow) CCommonSelectMessage(game);
    case 10:
      return new (std::nothrow) CCommonPrintMessage(game);
    case 12:
      return new (std::nothrow) CCommonConfig(game);
    case 13:
      return new (std::nothrow) CCommonSystemMenu(game);
    case 15:
      return new (std::nothrow) CCommonOmake(game);
    case 16:
      return new (std::nothrow) CCommonSelectCGChara(game);
    case 17:
      return new (std::nothrow) CCommonSelectCG(game);
    case 23:
      return new (std::nothrow) CCommonPrintCG(game);
    case 24:
      return new (std::nothrow) CCommonSelectZukan(game);
    case 43:
      return new (std::nothrow) CCommonPrintTerm(game);
    case 25:
      return new (std::nothrow) CCommonSelectMovieChara(game);
    case 26:
      return new (std::nothrow) CCommonSelectMovie(game);
    case 20:
      return new (std::nothrow) CCommonSelectSceneChara(game);
    case 18:
      return new (std::nothrow) CCommonSelectScene(game);
    case 22:
    case 35:
      // Two modes share this class and differ in the flag alone: 35 passes true, 22 passes false.
      return new (std::nothrow) CCommonSelectPlace(game, mode == 35);
    case 33:
      return new (std::nothrow) CCommonPrintResult(game);
    case 34:
      return new (std::nothrow) CCommonChartMenu(game);
    case 27:
      return new (std::nothrow) CCommonPrintMovie(game);
    case 32:
      return new (std::nothrow) CCommonCodecError(game);
    case 38:
      return new (std::nothrow) CCommonPrintStatus(game);
    case 42:
      return new (std::nothrow) CCommonPrintAchievement(game);
    case 45:
      // The number is not handed over: the card screen takes 45 from its own kCardMode, as the
      // result, item and party screens do with 33, 47 and 49. Changing a case here means changing
      // that constant too.
      return new (std::nothrow) CCommonCardSystem(game);
    case 47:
      return new (std::nothrow) CCommonPrintItem(game);
    case 48:
      return new (std::nothrow) CCommonShop(game);
    case 49:
      return new (std::nothrow) CCommonPrintParty(game);
    case 40:
      return new (std::nothrow) CCommonMiniGame(game);
    case 29:
      return new (std::nothrow) CCommonNameInput(game);
    case 46:
      return new (std::nothrow) CCommonKanjiInput(game);
    case 31:
      return new (std::nothrow) CCommonSelectHeroin(game);
    case 41:
      return new (std::nothrow) CCommonSelectObject(game);
    default:
      // Reached by a number that has an entry but no class here; the caller can't tell it from an
      // unknown number.
      return nullptr;
  }
}
