// The demo's music room: its background with the list, time and spectrum
// panels, the list cursor, the time digits, the transport buttons, the
// title picture (one row per track under the locked title, two glowing
// frames), and three short tracks synthesised from notes.
#pragma once

#include <string>

// Writes bgm_bg, ta_bgm_selc, ta_bgm_num1, ta_musictitle, ta_bgm_rew,
// ta_bgm_play1, ta_bgm_play2, ta_bgm_ff, ta_bgm_pause1, ta_bgm_pause2,
// ta_bgm_stop1, ta_bgm_stop2 (.png) and bgm01..bgm03.wgq into dir.
bool PaintMusicRoomArt(const std::string& dir);
