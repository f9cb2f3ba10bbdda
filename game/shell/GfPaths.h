// Where the game's data lies on the disc.
#pragma once

inline constexpr char kStartUpArchive[] = "/UFSFILES/STARTUP.UFS";
inline constexpr char MainOSIFile[] = "/game.osi";
inline constexpr char CharacterDirectory[] = "/Models";
