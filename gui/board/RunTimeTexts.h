// Texts the board window writes while it works, in both languages (the texts
// set once per language are in the board window's language table).
#pragma once

#include "settings/LanguageTables.h"

namespace zelor {

inline constexpr BilingualText WaitingCaption{"ATTENTE ... !", "WAIT ... !"};
inline constexpr BilingualText GoodWordCaption{"BON", "GOOD"};
inline constexpr BilingualText NotWordCaption{"NON", "NO"};
inline constexpr BilingualText NewGameQuestion{"Etes-vous sur ? ... !", "Are you sure ? ... !"};
inline constexpr BilingualText NewGameCaption{"Nouvelle partie", "New game"};

}  // namespace zelor
