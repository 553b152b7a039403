/*
 * Tells which class and settings list belong to a mode number, by a linear search of a constant
 * table. The numbers have gaps, so a record is matched by its mode field and not by position: as
 * an index, 12 would land on the record of mode 15. Modes 22 and 35 share one class and differ in
 * the list name, so a class name alone does not identify a mode.
 */
#include "core/mode_factory.h"

namespace {

// The screens of the table; src/modes/mode_factory.cpp makes each by its class.
constexpr ModeClassEntry kModeClasses[] = {
    {1, "CCommonNothing", "nothing"},
    {2, "CCommonLogo", "logo"},
    {3, "CCommonOpening", "opening"},
    {4, "CCommonTitle", "title"},
    {5, "CCommonLoad", "load"},
    {6, "CCommonSave", "save"},
    {7, "CCommonBackLog", "BackLog"},
    {8, "CCommonListenBGM", "ListenBGM"},
    {9, "CCommonSelectMessage", "SelectMessage"},
    {10, "CCommonPrintMessage", "PrintMessage"},
    {12, "CCommonConfig", "Config"},
    {13, "CCommonSystemMenu", "SystemMenu"},
    {15, "CCommonOmake", "omake"},
    {16, "CCommonSelectCGChara", "selectcgchara"},
    {17, "CCommonSelectCG", "SelectCG"},
    {18, "CCommonSelectScene", "SelectScene"},
    {20, "CCommonSelectSceneChara", "SelectSceneChara"},
    {22, "CCommonSelectPlace", "SelectPlace"},
    {23, "CCommonPrintCG", "PrintCG"},
    {24, "CCommonSelectZukan", "selectzukan"},
    {25, "CCommonSelectMovieChara", "SelectMovieChara"},
    {26, "CCommonSelectMovie", "SelectMovie"},
    {27, "CCommonPrintMovie", "PrintMovie"},
    {29, "CCommonNameInput", "nameInput"},
    {31, "CCommonSelectHeroin", "SelectHeroin"},
    {32, "CCommonCodecError", "CodecError"},
    {33, "CCommonPrintResult", "printResult"},
    {34, "CCommonChartMenu", "selectchart"},
    {35, "CCommonSelectPlace", "SelectPlace2"},
    {38, "CCommonPrintStatus", "PrintStatus"},
    {40, "CCommonMiniGame", "miniGame"},
    {41, "CCommonSelectObject", "SelectObject"},
    {42, "CCommonPrintAchievement", "PrintAchievement"},
    {43, "CCommonPrintTerm", "PrintTerm"},
    {44, "CCommonListenVoice", "ListenVoice"},
    {45, "CCommonCardSystem", "cardSystem"},
    {46, "CCommonKanjiInput", "kanjiInput"},
    {47, "CCommonPrintItem", "PrintItem"},
    {48, "CCommonShop", "shop"},
    {49, "CCommonPrintParty", "PrintParty"},
};

}  // namespace

// The result points into static constant data: it stays valid for the whole run and must not be
// freed.
const ModeClassEntry* FindModeClass(int mode) {
  for (const ModeClassEntry& e : kModeClasses)
    if (e.mode == mode) return &e;
  // Modes 11, 14 and 30 end here although GetModeName knows them, so a mode that has a name still
  // needs a null test.
  return nullptr;
}
