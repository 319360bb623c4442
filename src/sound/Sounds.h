/*
 * Gives the paths of the music and effect files names that the compiler can check, where a
 * mistyped path would show itself only when played. The constants are views of string literals, so
 * they stay valid for the whole run and can be kept without copying.
 */
#pragma once

#include <string_view>

/// The music tracks.
namespace music {
// BGMManager tells tracks apart by this text. Asking for title while title is the current path
// leaves it running, but asking for tactics stops it first. Two constants with the same path would
// count as one track.
inline constexpr std::string_view title = "BGM/bgm_title.mp3";
inline constexpr std::string_view tactics = "BGM/bgm_tactics.mp3";
// The numbers belong to the names and start at 2 here, so a loop that counts battle tracks from 1
// has nothing to match.
inline constexpr std::string_view battle2 = "BGM/bgm_battle2.mp3";
inline constexpr std::string_view battle3 = "BGM/bgm_battle3.mp3";
inline constexpr std::string_view battleBoss = "BGM/bgm_battle_boss.mp3";
inline constexpr std::string_view everyday = "BGM/bgm_everyday.mp3";
inline constexpr std::string_view life1 = "BGM/bgm_life1.mp3";
inline constexpr std::string_view life2 = "BGM/bgm_life2.mp3";
inline constexpr std::string_view life3 = "BGM/bgm_life3.mp3";
inline constexpr std::string_view comedy = "BGM/bgm_comedy.mp3";
inline constexpr std::string_view warning = "BGM/bgm_warning.mp3";
inline constexpr std::string_view memories = "BGM/bgm_memories.mp3";
inline constexpr std::string_view nightCity = "BGM/bgm_night_city.mp3";
inline constexpr std::string_view result = "BGM/bgm_result.mp3";
inline constexpr std::string_view ending = "BGM/bgm_ending.mp3";
inline constexpr std::string_view another = "BGM/bgm_another.mp3";
inline constexpr std::string_view inParty = "BGM/bgm_inparty.mp3";
inline constexpr std::string_view truth = "BGM/bgm_truth.mp3";
inline constexpr std::string_view setting = "BGM/bgm_setting.mp3";
}  // namespace music

/// The sound effects.
namespace sound {
// Unlike music, effects are not compared with the one before: the same path asked for twice goes
// to the audio service twice.
inline constexpr std::string_view back = "SE/System/back.mp3";
inline constexpr std::string_view cancel = "SE/System/cancel.mp3";
inline constexpr std::string_view correct = "SE/System/correct.mp3";
inline constexpr std::string_view decide = "SE/System/decide.mp3";
// A separate file from decide, not the same one cut short in code.
inline constexpr std::string_view decideShort = "SE/System/decide_s.mp3";
inline constexpr std::string_view gameOver = "SE/System/gameover.mp3";
inline constexpr std::string_view incorrect = "SE/System/incorrect.mp3";
inline constexpr std::string_view levelUp = "SE/System/levelup.mp3";
inline constexpr std::string_view next = "SE/System/next.mp3";
// The namespace keeps short names such as this one and next apart from the POSIX select and
// std::next. Code that opens the whole namespace gives up that protection.
inline constexpr std::string_view select = "SE/System/select.mp3";
inline constexpr std::string_view step = "SE/System/step.mp3";
// The text, not the constant's name, is what reaches the audio service, so its spelling has to
// change together with the file's name or not at all.
inline constexpr std::string_view turnChange = "SE/System/trun_change.mp3";
inline constexpr std::string_view victory = "SE/System/victory.mp3";

inline constexpr std::string_view blood = "SE/Battle/blood.mp3";
inline constexpr std::string_view bomb = "SE/Battle/bom.mp3";
inline constexpr std::string_view chord = "SE/Battle/chord.mp3";
inline constexpr std::string_view counter = "SE/Battle/counter.mp3";
inline constexpr std::string_view crush = "SE/Battle/crush.mp3";
inline constexpr std::string_view cutIn = "SE/Battle/cutin.mp3";
inline constexpr std::string_view dead = "SE/Battle/dead.mp3";
// The five finishes are separate constants, not an array. Code that picks one by number needs its
// own table or switch, and a sixth would have to be added there too.
inline constexpr std::string_view finish1 = "SE/Battle/finish1.mp3";
inline constexpr std::string_view finish2 = "SE/Battle/finish2.mp3";
inline constexpr std::string_view finish3 = "SE/Battle/finish3.mp3";
inline constexpr std::string_view finish4 = "SE/Battle/finish4.mp3";
inline constexpr std::string_view finish5 = "SE/Battle/finish5.mp3";
inline constexpr std::string_view focusing = "SE/Battle/focusing.mp3";
inline constexpr std::string_view freeze = "SE/Battle/freeze.mp3";
inline constexpr std::string_view glass = "SE/Battle/glass.mp3";
// Here too the path is spelled differently from the constant, and it is the path that has to match
// the file.
inline constexpr std::string_view heal = "SE/Battle/heel.mp3";
inline constexpr std::string_view ice = "SE/Battle/ice.mp3";
inline constexpr std::string_view impact = "SE/Battle/impact.mp3";
// This and heavyPunch are two files, the heavier one marked by "_ext"; sword and heavySword are
// paired in the same way.
inline constexpr std::string_view punch = "SE/Battle/kick_punch.mp3";
inline constexpr std::string_view heavyPunch = "SE/Battle/kick_punch_ext.mp3";
inline constexpr std::string_view lightning = "SE/Battle/lightning.mp3";
inline constexpr std::string_view miss = "SE/Battle/miss.mp3";
inline constexpr std::string_view powerDown = "SE/Battle/power_down.mp3";
inline constexpr std::string_view powerUp = "SE/Battle/power_up.mp3";
inline constexpr std::string_view shield = "SE/Battle/shield.mp3";
inline constexpr std::string_view skillOn = "SE/Battle/skillon.mp3";
inline constexpr std::string_view sky = "SE/Battle/sky.mp3";
inline constexpr std::string_view sword = "SE/Battle/sword.mp3";
inline constexpr std::string_view heavySword = "SE/Battle/sword_ext.mp3";
// Named apart from its file because `throw` is a C++ keyword and cannot name a constant.
inline constexpr std::string_view toss = "SE/Battle/throw.mp3";
inline constexpr std::string_view water = "SE/Battle/water.mp3";
inline constexpr std::string_view wind = "SE/Battle/wind.mp3";

inline constexpr std::string_view fanfare = "SE/Story/fanfare.mp3";
}  // namespace sound
