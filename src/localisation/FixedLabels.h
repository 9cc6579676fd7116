#pragma once
// The machinery the per-screen language managers share: a table of the
// screen's fixed labels, each a field of the manager (wired by the scene)
// with its English and Arabic text, and the static string the manager keeps
// the scene's own text in.
//
// A field the scene leaves unassigned means the screen has no such label and
// is passed over; a label that was assigned and is gone throws, which ends a
// guarded sequence there (the labels before it are already switched).
#include <functional>
#include <optional>
#include <string>

#include "localisation/FixedLabelTexts.h"
#include "localisation/LanguageChoice.h"
#include "platform/core/Ref.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Text.h"

namespace localisation {

template <class Manager>
struct FixedLabel {
  engine::Ref<engine::Text> Manager::*field;
  std::string* sceneText;  // the manager's static copy of the scene's text
  LabelTexts texts;  // the Arabic is shaped when written
  // When set and false, the Arabic text is not written and the label keeps
  // what it shows.
  bool (*arabicApplies)() = nullptr;
};

template <class Manager, class Table>
void CopySceneTexts(const Manager& manager, const Table& table) {
  for (const FixedLabel<Manager>& row : table) {
    const engine::Ref<engine::Text>& label = manager.*row.field;
    if (!label.handle().isNull()) *row.sceneText = label->text;
  }
}

// One label of the table in `language`.
template <class Manager>
void WriteFixedLabel(const Manager& manager, const FixedLabel<Manager>& row, GameLanguage language) {
  const engine::Ref<engine::Text>& label = manager.*row.field;
  if (label.handle().isNull()) return;
  if (language == GameLanguage::English) {
    label->text = row.texts.english;
  } else if (!row.arabicApplies || row.arabicApplies()) {
    label->text = engine::ShapeArabicLine(row.texts.arabic);
  }
}

template <class Manager, class Table>
void WriteFixedLabels(const Manager& manager, const Table& table, GameLanguage language) {
  for (const FixedLabel<Manager>& row : table) WriteFixedLabel(manager, row, language);
}

// The car picker's current page, set by the store's car picker while it
// runs; empty before any car picker has started.
inline std::function<std::optional<int>()> carPickerPage;

// The free label is true to its word on the free car only.
bool CarPickerShowsTheFreeCar();

}  // namespace localisation
