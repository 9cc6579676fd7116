// The car and driver tabs: a clipped scroll view with one page per car or
// driver, its pager, the previous and next arrows, a row of page icons and
// the selection marker; the car tab also shows the shown car's abilities.
#include <string>

#include "menus/CarCatalogue.h"
#include "menus/DriversScrollSnapRect.h"
#include "menus/ScrollSnapRect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/mainmenu/GarageParts.h"

namespace scenes::menu_parts::garage {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// Size of the window onto the pages. The selection marker's place is derived from it, while the
// arrows and the icon row use fixed numbers that have to be checked by hand when it changes.
constexpr Vector2 kViewport{720, 420};
constexpr float kViewportY = 110;
// The view's lower edge is at 110 - 210 = -100, so a 40 pixel row centred here runs from -115 to
// -155, clear of the view and of the gauges that start lower down.
constexpr float kIconsY = -135;
// Vehicle pictures are shown at 1.8 times their size on the road.
constexpr float kVehicleZoom = 1.8f;

// `view` is the object that carries the mask and the scroll, and later the pager; `content` is the
// parent of the page pictures.
struct PickerView {
  GameObject* view;
  RectTransform* content;
};

// The clipped scroll view: the pager goes on the same object, after it.
PickerView ScrollView(const std::string& name, GameObject& panel) {
  GameObject* view = kit::Panel(name, panel, Anchor::Center(), {0, kViewportY}, kViewport, palette::kNight);
  view->AddComponent<RectMask2D>();
  GameObject* pages = GameObject::Create("Pages", &view->transform);
  // The content has no size of its own and the pages are all added at its centre, so spreading
  // them out is left to the pager.
  RectTransform* content = kit::Rect(*pages, Anchor::Center(), {}, {0, 0});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;  // the pager alone settles the pages
  return {view, content};
}

// Arrows, page icons and selection marker of a pager.
// The arrows are named for their picker ("PreviousCar_Btn", "NextDriver_Btn").
void Furnish(SnapPager& pager, GameObject& panel, const std::string& item, int pages, float iconSpacing,
             Ref<GameObject>& markerOn, Ref<GameObject>& markerOff) {
  // Arrows are 110 wide and centred 450 from the middle, so their inner edges at 395 stay 35
  // pixels outside the view's edge at 360.
  pager.prevButton =
      &PictureButton("Previous" + item + "_Btn", panel, "arrow_prev", {-450, kViewportY}, {110, 110})->gameObject();
  pager.nextButton =
      &PictureButton("Next" + item + "_Btn", panel, "arrow_next", {450, kViewportY}, {110, 110})->gameObject();
  pager.unselectedPage = Sprite::Load(ArtPath("page_dot"));
  pager.selectedPage = Sprite::Load(ArtPath("page_dot_current"));
  GameObject* icons = GameObject::Create("PageIcons", &panel.transform);
  kit::Rect(*icons, Anchor::Center(), {0, kIconsY}, {iconSpacing * static_cast<float>(pages), 40});
  for (int i = 0; i < pages; ++i) {
    // Centres the row on 0 for odd and even counts alike: 4 pages 44 apart give -66, -22, 22 and
    // 66, and 5 pages 60 apart give -120 to 120. The casts come before the division so that an
    // even count keeps its half step.
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * iconSpacing;
    kit::Picture("Icon" + std::to_string(i), *icons, ArtPath("page_dot"), Anchor::Center(), {x, 0}, {24, 24});
  }
  pager.pageSelectionIcons = icons;
  // Gives (300, 260), so a 90 pixel marker sits 15 pixels inside the view's top right corner. Both
  // markers share the spot, and as children of the panel, not of the pages, they neither scroll
  // nor get clipped.
  const Vector2 marker{kViewport.x / 2 - 60, kViewportY + kViewport.y / 2 - 60};
  markerOn = &kit::Picture("Selected", panel, ArtPath("marker_on"), Anchor::Center(), marker, {90, 90})->gameObject();
  markerOff =
      &kit::Picture("NotSelected", panel, ArtPath("marker_off"), Anchor::Center(), marker, {90, 90})->gameObject();
}

// The shown car's damage tolerance, repair, oil grip and fuel, out of 10.
std::vector<Ref<Slider>> AbilityGauges(GameObject& panel) {
  // Row order is also the order of the returned vector, so index 0 is DamageTolerance and index 3
  // is FuelPower. Reordering one array means reordering the other and whatever fills the gauges by
  // index.
  const char* rows[] = {"DamageTolerance", "CarFix", "OilViscosity", "FuelPower"};
  const char* captions[] = {"TOUGHNESS", "REPAIR", "OIL GRIP", "FUEL"};
  std::vector<Ref<Slider>> gauges;
  for (int i = 0; i < 4; ++i) {
    // Rows fall at -200, -258, -316 and -374; with a height of 52 that leaves 6 pixels between
    // them.
    const float y = -200 - 58.0f * static_cast<float>(i);
    GameObject* row = GameObject::Create(std::string(rows[i]) + "Row", &panel.transform);
    kit::Rect(*row, Anchor::Center(), {0, y}, {900, 52});
    Text* caption = kit::Label("Caption", *row, captions[i], 38, Anchor::Center(), {-260, 0}, {360, 52},
                               palette::kMuted, TextAnchor::MiddleRight);
    caption->bestFit = true;
    caption->minSize = 20;
    gauges.emplace_back(kit::Gauge("Gauge", *row, Anchor::Center(), {170, 0}, {460, 30}, 0, 10, palette::kAccent));
  }
  return gauges;
}

}  // namespace

void BuildCarPage(GameObject& shop, CarStoreButtons& tabs, const NameLine& line) {
  RectTransform* panel = TabPanel("CarPanel", shop);
  const PickerView view = ScrollView("CarScrollView", panel->gameObject());
  for (int car = 0; car < store::kCarCount; ++car) {
    const std::string art = kit::SpritePath("vehicles", "player_car_" + std::to_string(car));
    const SpritePtr picture = Sprite::Load(art);
    // The picture is loaded first only to learn its size: one of 100 by 200 is shown at 180 by
    // 360. When it can't be loaded, the fixed size keeps the page in place, so page numbers still
    // match car numbers.
    const Vector2 size = picture ? Vector2{picture->width * kVehicleZoom, picture->height * kVehicleZoom}
                                 : Vector2{240, 440};
    kit::Picture("Car" + std::to_string(car), view.content->gameObject(), art, Anchor::Center(), {},
                 size);
  }
  // Added once the pages and the ScrollRect are in place. The pager's references are assigned only
  // after AddComponent returns, so code that runs inside that call can't count on them.
  auto* cars = view.view->AddComponent<ScrollSnapRect>();
  Furnish(*cars, panel->gameObject(), "Car", store::kCarCount, 44, cars->ChoosenCar_Select_on, cars->ChoosenCar_Select_off);
  cars->CarPriceText = line.price;
  cars->CarNameText = line.name;
  cars->SelectThisCarButton_base = line.selectButton;
  cars->CarFeatureSliders = AbilityGauges(panel->gameObject());
  tabs.CarPanel = panel;
  tabs.CarContent = view.content;
}

void BuildDriverPage(GameObject& shop, CarStoreButtons& tabs, const NameLine& line) {
  RectTransform* panel = TabPanel("PlayerPanel", shop);
  const PickerView view = ScrollView("DriverScrollView", panel->gameObject());
  for (int driver = 0; driver < store::kDriverCount; ++driver) {
    // Portraits get a fixed 380 pixel square, which fits the 420 high view, so no picture has to
    // be loaded for its size as on the car page.
    kit::Picture("Driver" + std::to_string(driver), view.content->gameObject(),
                 ArtPath("portrait_" + std::to_string(driver)), Anchor::Center(), {}, {380, 380});
  }
  auto* drivers = view.view->AddComponent<DriversScrollSnapRect>();
  Furnish(*drivers, panel->gameObject(), "Driver", store::kDriverCount, 60, drivers->ChoosenCar_Select_on,
          drivers->ChoosenCar_Select_off);
  // These are the very labels and button the car pager holds, so the two pagers have to take turns
  // writing to them.
  drivers->DriverPriceText = line.price;
  drivers->DriverNameText = line.name;
  drivers->SelectThisDriverButton_base = line.selectButton;
  tabs.PlayerPanel = panel;
}

}  // namespace scenes::menu_parts::garage
