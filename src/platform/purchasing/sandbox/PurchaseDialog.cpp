/*
 * Builds the purchase dialog as a tree of widgets: a canvas that outlives scene loads, a full-size
 * backdrop, and a sheet holding the product's details and two buttons. Node places a rectangle,
 * Box and Label put an image or text on it, and LabelledButton combines those two. No click
 * handlers are attached here; the caller gets the canvas and both buttons as plain pointers and
 * connects them itself.
 */
#include "platform/purchasing/sandbox/PurchaseDialog.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Above the game's canvases and the test ads, as a phone's own sheet is.
constexpr int kDialogOrder = 32500;

// Channels run from 0 to 1. The alpha of 0.6 lets the game show through the backdrop, while the
// other colours are opaque.
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kSheet{0.96f, 0.96f, 0.97f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kGrey{0.45f, 0.46f, 0.5f, 1};
constexpr Color kBuy{0.12f, 0.45f, 0.95f, 1};
constexpr Color kCancelFace{0.86f, 0.87f, 0.9f, 1};

RectTransform* Node(const std::string& name, GameObject& parent, Vector2 size, Vector2 at) {
  auto* rt = GameObject::Create(name, &parent.transform)->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->anchoredPosition = at;
  return rt;
}

Image* Box(const std::string& name, GameObject& parent, Vector2 size, Vector2 at, Color color) {
  auto* image = Node(name, parent, size, at)->gameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

Text* Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize, Vector2 size,
            Vector2 at, Color color) {
  auto* label = Node(name, parent, size, at)->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bestFit = true;
  // Text takes no touches, so a tap on a button's caption reaches the button's image beneath it.
  label->raycastTarget = false;
  return label;
}

Button* LabelledButton(const std::string& name, GameObject& parent, const std::string& caption, Vector2 at,
                       Color face, Color ink) {
  // The button goes on the same object as its face image, with the caption as a child. The
  // caption's 360 by 110 area leaves a margin inside the 380 by 130 face.
  Image* box = Box(name, parent, {380, 130}, at, face);
  Label("Caption", box->gameObject(), caption, 56, {360, 110}, {}, ink)->bold = true;
  return box->gameObject().AddComponent<Button>();
}

const char* TypeName(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "Non-consumable";
    case ProductType::Subscription: return "Subscription";
  }
  return "Consumable";
}

}  // namespace

PurchaseDialog BuildPurchaseDialog(const Product& product) {
  World::BuildScope build;
  PurchaseDialog dialog;
  dialog.canvas = GameObject::Create("PurchaseDialog");
  dialog.canvas->AddComponent<Canvas>()->sortingOrder = kDialogOrder;
  dialog.canvas->AddComponent<RectTransform>();
  DontDestroyOnLoad(dialog.canvas);
  GameObject& canvas = *dialog.canvas;

  // Box gets a zero size because the anchors set next span the parent from corner to corner; the
  // size then only adds to that span, so the backdrop fills the canvas.
  RectTransform& backdrop = *Box("Backdrop", canvas, {}, {}, kDim)->rectTransform();
  backdrop.anchorMin = {0, 0};
  backdrop.anchorMax = {1, 1};
  GameObject& sheet = Box("Sheet", canvas, {960, 760}, {0, -500}, kSheet)->gameObject();
  Label("StoreName", sheet, "Test store", 44, {880, 60}, {0, 320}, kGrey);
  // A product without a title shows its id, so the line is blank only if both are empty. Both
  // branches are const strings, so the reference binds to the product's own text without a copy.
  const std::string& title =
      product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
  Label("ProductTitle", sheet, title, 54, {880, 80}, {0, 220}, kInk)->bold = true;
  Label("ProductType", sheet, TypeName(product.definition.type), 40, {880, 60}, {0, 140}, kGrey);
  Label("Price", sheet, product.metadata.localizedPriceString, 96, {880, 130}, {0, 10}, kInk)->bold = true;
  Label("Note", sheet, "Sandbox: no money changes hands", 36, {880, 50}, {0, -100}, kGrey);
  // With positions taken as centres, the buttons cover -410 to -30 and 30 to 410 across, which
  // leaves a gap of 60 and stays inside the 960-wide sheet.
  dialog.cancel = LabelledButton("PurchaseCancelButton", sheet, "Cancel", {-220, -260}, kCancelFace, kInk);
  dialog.buy = LabelledButton("PurchaseBuyButton", sheet, "Buy", {220, -260}, kBuy, Color::white());
  return dialog;
}

}  // namespace engine
