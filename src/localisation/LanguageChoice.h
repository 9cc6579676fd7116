#pragma once
// The one language choice of the game. It is kept under two stored keys that
// older code reads separately: "Current_Language" ("English"/"Arabic") and
// "LanguageIndex" (0/1). Whatever switches the language writes both, so the
// fixed labels, the key-based labels and the texts composed in code always
// agree.
//
// A saved choice wins; the phone's system language decides only while none
// is saved (a fresh installation), and the first screen records it.
namespace localisation {

enum class GameLanguage { English = 0, Arabic = 1 };

// The saved choice ("Current_Language", else a stored 0/1 "LanguageIndex"),
// else the system language: Arabic on an Arabic phone, English otherwise.
GameLanguage ChosenLanguage();

// Stores `language` under both keys (one commit, and only what differs).
void RecordLanguage(GameLanguage language);

inline int IndexOf(GameLanguage language) { return static_cast<int>(language); }

}  // namespace localisation
