/*
 * Builds the object trees of the two power-up tabs and stores each part in the screen field that
 * uses it. Layout supplies the rows, sizes, sprite and shader names; the build functions receive
 * screens that already exist and hang everything below their objects. Small helpers make one piece
 * each and return a reference, whose address goes into the field. Both screens have to be built
 * while their objects are still inactive, and ActivateWhenBuilt switches them on once the scene
 * has loaded. Grey-outs within one tab share a single material.
 */
#include "app/PowerUpScreensAssembly.h"

#include "app/UiViews.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/components/Grayscale.h"
#include "core/utils/DataFile.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "powerups/PowerUpUIV2Widget.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "ui/UiBuilding.h"

namespace PowerUpScreensAssembly {

namespace {

using AppUi::ButtonObject;
using AppUi::Label;
using engine::GameObject;
using Trevant::Common::Utils::Grayscale;
using Trevant::UISystem::Building::UiObject;

// Creates a UI object below the parent and gives it a fixed size. The RectTransform pointer is
// used without a check, so this relies on UiObject putting one on every object it makes.
GameObject& Sized(std::string_view name, GameObject& parent, engine::Vector2 size) {
    GameObject& object = UiObject(name, &parent);
    object.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
    return object;
}

// A grey-out on `object` over the given parts and their children.
Grayscale& GreyOut(GameObject& object, const std::shared_ptr<engine::render::Material>& material,
                   std::initializer_list<GameObject*> parts) {
    auto& grey = object.AddComponent<Grayscale>();
    grey.material = material;
    // Each root is stored as a RectTransform, so a part passed in has to be a UI object. Listing a
    // container is enough to cover what lies below it.
    for (GameObject* part : parts) grey.roots.emplace_back(part->GetComponent<engine::ui::RectTransform>());
    return grey;
}

// A burst that plays when an upgrade asks for it, not on its creation.
engine::render::ParticleSystem& Burst(std::string_view name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    auto& burst = object.AddComponent<engine::render::ParticleSystem>();
    // Two separate switches: the object is left inactive, and with playOnAwake off, activating it
    // later does not start the burst by itself.
    burst.main().playOnAwake = false;
    object.SetActive(false);
    return burst;
}

// One row of the first system: lock, description with the next level's effect and price, the
// fill bar of the levels taken, and the coin and video buttons.
void AddRow(GameObject& list, const ListRow& data, const Layout& layout,
            const std::shared_ptr<engine::render::Material>& grey) {
    // The object's name carries the kind's numeric value, so a kind with value 3 becomes "Row3".
    // Names stay distinct as long as the layout lists each kind once.
    GameObject& object = Sized("Row" + std::to_string(static_cast<int>(data.type)), list, layout.rowSize);
    auto& row = object.AddComponent<PowerUpWidget>();
    row.powerUpType = data.type;
    row.powerUpData.PowerUpLevels = data.PowerUpLevels;
    row.maxedOutOffsetY = layout.maxedOutOffsetY;
    row.lockObject = &UiObject("Lock", &object);
    GameObject& description = UiObject("Description", &object);
    // The row keeps the transforms of the two containers, not of their labels, so moving a
    // maxed-out row's description or fill bar carries the texts and the fill along.
    row.descriptionTransform = description.GetComponent<engine::ui::RectTransform>();
    Label("Name", description).SetText(PowerUpsManager::GetPowerUpName(data.type));
    row.effectText = &Label("Effect", description);
    GameObject& fillBar = UiObject("FillBar", &object);
    row.fillBarTransform = fillBar.GetComponent<engine::ui::RectTransform>();
    row.fillBarImage = &UiObject("Fill", &fillBar).AddComponent<engine::ui::Image>();
    row.fillBarText = &Label("Total", fillBar);
    engine::ui::Button& coins = ButtonObject("UpgradeButton", object);
    row.upgradeButton = &coins;
    row.priceText = &Label("Price", coins.gameObject());
    // The coin button has a grey-out of its own, apart from the row's, so it can turn grey on an
    // unlocked row. Both components use the same material.
    row.upgradeButtonGrayscale = &GreyOut(coins.gameObject(), grey, {&coins.gameObject()});
    engine::ui::Button& video = ButtonObject("VideoButton", object);
    row.rvUpgradeButton = &video;
    row.rvEffectText = &Label("Effect", video.gameObject());
    row.canBuyWithCoinNotificationObject = &UiObject("Dot", &object);
    row.newBadgeObject = &AppUi::Hidden("NewBadge", object);
    row.upgradeParticleSystem = &Burst("UpgradeBurst", object);
    // A locked row greys its description and bar; its buttons stay live, so it can be bought.
    row.grayscale = &GreyOut(object, grey, {&description, &fillBar});
}

// A toaster of the second system: a label in a canvas group, hidden until the screen plays it.
engine::ui::CanvasGroup& AddToaster(std::string_view name, GameObject& parent, const Layout& layout,
                                    engine::Ref<engine::ui::TextLabel>& text) {
    // The label goes out through the text parameter, which is a reference to the screen's own
    // field, while the canvas group is the return value. The object is switched off last, once
    // both parts are on it.
    GameObject& object = Sized(name, parent, layout.toasterSize);
    auto& group = object.AddComponent<engine::ui::CanvasGroup>();
    text = &Label("Text", object);
    object.SetActive(false);
    return group;
}

// The tile the screen copies once per kind: icon, name, level and fill bar, the lock, and the
// three frames the roulette lights.
PowerUpUIV2Widget& AddTileTemplate(GameObject& parent, const Layout& layout) {
    GameObject& object = Sized("Tile", parent, layout.tileSize);
    // Switched off before the widget is added, so the template's creation hook does not run on a
    // half-wired tile. It stays off, since it only serves as a source for copies.
    object.SetActive(false);
    auto& tile = object.AddComponent<PowerUpUIV2Widget>();
    tile.button = &object.AddComponent<engine::ui::Button>();
    object.AddComponent<engine::ui::Image>();
    // The button and its image sit on the outer object, which the grid sizes; everything else
    // hangs under Root, so Root can be moved or scaled without disturbing the grid cell.
    GameObject& root = UiObject("Root", &object);
    tile.root = root.GetComponent<engine::ui::RectTransform>();
    tile.baseFrameObject = &UiObject("Frame", &root);
    tile.selectionFrameObject = &UiObject("SelectionFrame", &root);
    tile.selectionFinalFrameObject = &UiObject("SelectionFinalFrame", &root);
    tile.iconImage = &UiObject("Icon", &root).AddComponent<engine::ui::Image>();
    tile.lockedIconSprite = Trevant::UISystem::Building::NamedSprite(layout.lockedIcon);
    tile.lockObject = &UiObject("Lock", &root);
    tile.nameText = &Label("Name", root);
    tile.levelText = &Label("Level", root);
    tile.fillBarObject = &UiObject("FillBar", &root);
    // The parent is read back from the field set just above, so the fill bar has to be assigned
    // first.
    tile.fillBarFillImage = &UiObject("Fill", tile.fillBarObject.get()).AddComponent<engine::ui::Image>();
    return tile;
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("PowerUpScreens", DataFile); }

// Puts a vertical scroll view into the screen and adds one row per layout entry, in file order. An
// empty row list gives an empty but working scroll view.
void BuildListScreen(PowerUpsScreen& screen, const Layout& layout) {
    GameObject& panel = screen.gameObject();
    auto& scroll = AppUi::VerticalScrollView(panel);
    GameObject& content = scroll.content()->gameObject();
    auto& column = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetSpacing(layout.rowSpacing);
    // With forced expansion, a short list would be spread over the column's whole height instead
    // of keeping its rows rowSpacing apart.
    column.SetChildForceExpandHeight(false);
    screen.scrollView = &scroll;
    // Created once and shared by all rows, so adding rows does not add materials.
    const auto grey = engine::render::Material::Create(layout.grayscaleShader);
    for (const ListRow& row : layout.rows) AddRow(content, row, layout, grey);
}

// Fills the second tab: the tile grid with its template, two action buttons, the upgrade burst and
// three toasters. The tiles themselves are not made here.
void BuildUpgradeScreen(PowerUpsUIV2Screen& screen, const Layout& layout) {
    GameObject& panel = screen.gameObject();
    GameObject& tiles = UiObject("Tiles", &panel);
    auto& grid = tiles.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(layout.tileSize);
    grid.SetSpacing(layout.tileSpacing);
    // The column count is fixed and the rows grow with the number of tiles. With the default
    // values, three tiles of 300 and two gaps of 30 make a grid 960 wide, and seven tiles take
    // three rows.
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(layout.tileColumns);
    screen.widgetsParent = &tiles.transform();
    // Kept out of the grid: the screen copies it into the grid once per kind.
    screen.widgetTemplate = &AddTileTemplate(panel, layout);

    // Stored on the screen before the buttons are made, because the upgrade button's grey-out
    // below reads it from there.
    screen.grayscaleMaterial = engine::render::Material::Create(layout.grayscaleShader);
    // Each pair holds the address of a screen field and the name of the button to store in it, so
    // both fields need the same type. The two buttons share one position and size and therefore
    // overlap when both are shown.
    for (auto [field, name] : {std::pair{&screen.upgradeButton, "UpgradeButton"}, std::pair{&screen.rvUpgradeButton, "VideoButton"}}) {
        engine::ui::Button& button = ButtonObject(name, panel);
        auto* rect = button.GetComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition(layout.upgradeButtonPosition);
        rect->SetSizeDelta(layout.upgradeButtonSize);
        *field = &button;
    }
    // Valid only after the loop above, which fills upgradeButton. The cost, currency icons and dot
    // become children of this object, so they show and hide with it.
    GameObject& upgrade = screen.upgradeButton->gameObject();
    screen.upgradeButtonGrayscale = &GreyOut(upgrade, screen.grayscaleMaterial, {&upgrade});
    screen.upgradeButtonShine = &upgrade.AddComponent<engine::ui::ShineEffect>();
    screen.upgradeButtonCostText = &Label("Cost", upgrade);
    screen.upgradeButtonCoinsIconObject = &UiObject("CoinsIcon", &upgrade);
    screen.upgradeButtonGemsIconObject = &UiObject("GemsIcon", &upgrade);
    screen.upgradeNotificationObject = &UiObject("Dot", &upgrade);
    // This label is not kept in a field, so the screen has no direct handle to its text.
    Label("Label", screen.rvUpgradeButton->gameObject());
    screen.upgradeFXParticleSystem = &Burst("UpgradeBurst", panel);

    // The last argument of each call is the screen field that receives the toaster's label.
    screen.cantBuyToasterCanvasGroup = &AddToaster("CantBuyToaster", panel, layout, screen.cantBuyToasterText);
    screen.upgradeToasterCanvasGroup = &AddToaster("UpgradeToaster", panel, layout, screen.upgradeToasterText);
    screen.descriptionToasterCanvasGroup =
        &AddToaster("DescriptionToaster", panel, layout, screen.descriptionToasterDescriptionText);
}

void ActivateWhenBuilt() {
    // Once the scene being built is complete: its managers' first frames then come first, and the
    // power-up manager has stored the kinds unlocked from the start when the tiles read them.
    static int listener = 0;
    // The handle is static because the listener runs after this function has returned and captures
    // nothing. There is room for one handle, so call this once per scene build.
    listener = engine::SceneManager::OnSceneLoaded([](engine::Scene, engine::LoadSceneMode) {
        // The listener removes itself first, so it acts on one scene load and later loads do not
        // switch the tabs on again.
        engine::SceneManager::RemoveSceneLoaded(listener);
        // The true argument includes inactive objects in the search; both tabs are still inactive
        // here and would not be found without it. A scene lacking one of the tabs is simply
        // skipped.
        if (auto* list = engine::Object::FindObjectOfType<PowerUpsScreen>(true)) list->gameObject().SetActive(true);
        if (auto* upgrade = engine::Object::FindObjectOfType<PowerUpsUIV2Screen>(true))
            upgrade->gameObject().SetActive(true);
    });
}

}  // namespace PowerUpScreensAssembly
