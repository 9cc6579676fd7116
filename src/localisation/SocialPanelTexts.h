#pragma once
// The social kit's own screen speaks the game's language: its texts come
// from the game's tables (keys "social.*"), shaped in Arabic.
namespace localisation {

// Lends the tables to the kit's screen (SocialPanel::texts); a key the
// tables lack keeps the kit's own English.
void LendTablesToTheSocialPanel();

}  // namespace localisation
