// The short tokens of a level source's grids, one table for the compiler and the decompiler.
// Board: "L1".."L3" a closed locker (crate) of that style, "F1".."F3" an open fruit on the
// floor of that style, "--" an unused slot; after a locker or fruit "w" adds a spider web,
// after a fruit "b" a fruit bomb ("F2b", "L3w", "F1bw"). Locker frames: "#" a frame, "." none.
#pragma once

#include "board/GeneralDataClass.h"

#include <optional>
#include <string>
#include <string_view>

// The tile a board token stands for, or nothing with `error` saying why.
std::optional<TTileObject> ParseTileToken(std::string_view token, std::string& error);
// The token of a tile; the tile's content codes and runtime fields are not part of it. An
// empty slot or a blocker (which no source may hold) shows as "T<style>" or "B<style>".
std::string TileToken(const TTileObject& tile);

constexpr char kFrameToken = '#';
constexpr char kNoFrameToken = '.';

// The names a source gives the objective and the level kind: the enumerations' own.
std::string_view ObjectiveName(TGameObjective objective);
std::optional<TGameObjective> ObjectiveByName(std::string_view name);
std::string_view LevelKindName(TLevelKind kind);
std::optional<TLevelKind> LevelKindByName(std::string_view name);
