/*
 * Builds the card collection screen, the two pack screens and the managers behind them, all in
 * code. Small builders create an object, add its component and return a reference, and the caller
 * stores the address in the owning component's field. The managers are assembled on switched-off
 * objects and switched on once filled. Order matters between the public functions:
 * RegisterTemplates comes before the managers, which load their data against the world's
 * templates, and BuildCardPackScreens comes before BuildCardPackManager, which looks one of those
 * screens up.
 */
#include "app/CardsAssembly.h"
#include "app/UiViews.h"

#include <iterator>
#include <memory>

#include "cards/CardConfiguration.h"
#include "cards/CardManager.h"
#include "cards/CardPack3dVisuel.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardPackOpeningTuning.h"
#include "cards/CardPackBonusView.h"
#include "cards/CardPackGridView.h"
#include "cards/CardPackScreen.h"
#include "cards/CardPackScreenLayout.h"
#include "cards/CardPackV2View.h"
#include "cards/RarityCardView.h"
#include "cards/RarityStateView.h"
#include "cards/CardPackView.h"
#include "cards/CardScreen.h"
#include "cards/CardStatsView.h"
#include "cards/CardView.h"
#include "cards/GridManager.h"
#include "cards/ShowcaseCharacter.h"
#include "core/components/Grayscale.h"
#include "core/utils/DataFile.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollGrid.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "racers/RacerModels.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/animation/UIFloatingAnimation.h"
#include "ui/animation/UIShakingAnimation.h"
#include "ui/tabs/TabBarConfiguration.h"

namespace CardsAssembly {

namespace {

using engine::GameObject;
using Trevant::Features::Cards::CardView;
using Trevant::UISystem::Building::UiObject;
using AppUi::AddView;
using AppUi::ButtonObject;
using AppUi::Label;
using AppUi::Picture;

// Makes a child at a position local to its parent. Several of these are bare markers whose only
// content is their position, so moving one moves where a card or pack flies to.
engine::ui::RectTransform& Rect(const char* name, GameObject& parent, engine::Vector3 position) {
    GameObject& object = UiObject(name, &parent);
    object.transform().SetLocalPosition(position);
    return *object.GetComponent<engine::ui::RectTransform>();
}

// The three stat rows of a card, or of the worn items summed.
Trevant::Features::Cards::CardStatsView& BuildStatsView(GameObject& object) {
    auto& stats = object.AddComponent<Trevant::Features::Cards::CardStatsView>();
    stats._speed.Value = &Label("Speed", object);
    stats._strength.Value = &Label("Strength", object);
    stats._airtime.Value = &Label("Airtime", object);
    return stats;
}

// Unlike the UI parts, an effect is a plain scene object, made with GameObject::Create. Its play
// settings stay at the particle system's defaults.
engine::render::ParticleSystem& Effect(const char* name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, parent);
    return object.AddComponent<engine::render::ParticleSystem>();
}

// The plain-look card's parts on `object`: what the collection's grids and the legacy opening share.
CardView& BuildCardView(GameObject& object) {
    auto& view = object.AddComponent<CardView>();
    view._previewImage = &Picture("Preview", object);
    view._nameText = &Label("Name", object);
    view._levelText = &Label("Level", object);
    // Count, bar and upgrade icon hang under one object, so switching _cardCountParent off hides
    // them together. The cost label is a child of the card itself and is not affected.
    GameObject& copies = UiObject("Copies", &object);
    view._cardCountParent = &copies;
    view._cardCount = &Label("Count", copies);
    view._progress = &Picture("Bar", copies);
    view._progressFull = &UiObject("BarFull", &copies);
    view._UpgradeIcon = &UiObject("UpgradeIcon", &copies);
    view._upgradeCost = &Label("Cost", object);
    view._cardStats = &BuildStatsView(UiObject("Stats", &object));
    view._activeState = &UiObject("Active", &object);
    view._selectedState = &UiObject("Selected", &object);
    view._lockedState = &UiObject("Locked", &object);
    view._upgradableState = &UiObject("Upgradable", &object);
    view._cardGrayscale = &object.AddComponent<Trevant::Common::Utils::Grayscale>();
    // The button sits on the card's root, which makes the whole card the tap target; the two
    // upgrade buttons are children with tap areas of their own.
    view._cardButton = &object.AddComponent<engine::ui::Button>();
    view._upgradeButton = &ButtonObject("UpgradeButton", object);
    view._rvUpgradeButton = &ButtonObject("RvUpgradeButton", object);
    view._newNotification = &UiObject("UpgradeBadge", &object);
    view._newTag = &UiObject("NewTag", &object);
    view._cardRevealedCount = &Label("Duplicates", object);
    return view;
}

// The plain-look card the opening copies for each reveal and each grid entry.
CardView& BuildCardTemplate(GameObject& parent, const CardPackOpeningTuning& tuning) {
    GameObject& object = UiObject("CardTemplate", &parent);
    // The template stays active and is hidden by its alpha alone. A copy starts just as invisible,
    // so whoever makes one has to raise the alpha.
    object.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    CardView& view = BuildCardView(object);
    // Overlay, glow and the two transitions are set only on this template. Cards made by
    // BuildCardView alone, such as the collection's, lack them, so code that handles both kinds
    // must not assume they are there.
    engine::ui::Image& overlay = Picture("RevealOverlay", object);
    overlay.gameObject().AddComponent<engine::ui::ShineEffect>();
    overlay.gameObject().SetActive(false);
    view._revealOverlay = &overlay;
    view._cardBgGlow = &AppUi::Hidden("Glow", object);
    // The two strings name the screen and the tuning field the transition comes from, so they
    // should follow if that field is renamed.
    view._revealTransition = Trevant::Features::Cards::RevealFlight(tuning.cardRevealTransition,
                                                                    "CardPackOpeningScreen", "cardRevealTransition");
    view._placeTransition =
        Trevant::Features::Cards::PackFlight(tuning.cardPlaceTransition, "CardPackOpeningScreen", "cardPlaceTransition");
    return view;
}

// The 3D pack: kept inactive as the template the projection copies.
GameObject& BuildPackModel(GameObject& parent) {
    GameObject& model = GameObject::Create("CardPack3d", parent);
    // Switched off before the animator and renderers are added, so nothing in the template starts.
    // A copy is switched off too until its user activates it.
    model.SetActive(false);
    model.AddComponent<engine::anim::Animator>().SetController(
        Controller::RacerModels::LoadController("cards/CardPackAnimator.json"));
    auto& visuel = model.AddComponent<CardPack3dVisuel>();
    visuel.meshRenderers.emplace_back(&GameObject::Create("Pack", model).AddComponent<engine::render::MeshRenderer>());
    // The capacity text is a child of the counter, so hiding countGroup takes the number away with
    // it.
    GameObject& counter = GameObject::Create("Counter", model);
    visuel.countGroup = &counter;
    visuel.capacityText = &GameObject::Create("Capacity", counter).AddComponent<engine::render::TextMesh>();
    GameObject& cardHolder = GameObject::Create("PeekingCard", model);
    // Only the inner sprite is handed over. The holder between it and the model gives it a local
    // space of its own, so holder and sprite can move independently.
    visuel.card3D = &GameObject::Create("Card", cardHolder).AddComponent<engine::render::SpriteRenderer>();
    return model;
}

void BuildOpeningScreen(GameObject& uiRoot, const CardPackOpeningTuning& tuning) {
    auto& screen = AddView<CardPackOpeningScreen>("CardPackOpeningScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.speedFactor = tuning.speedFactor;
    screen.continueDelay = tuning.continueDelay;

    GameObject& packObject = UiObject("Pack", &object);
    packObject.AddComponent<Trevant::Common::Animation::UIFloatingAnimation>();
    auto& pack = packObject.AddComponent<CardPackView>();
    pack.placeTransition =
        Trevant::Features::Cards::PackFlight(tuning.packPlaceTransition, "CardPackOpeningScreen", "packPlaceTransition");
    // Floating and shaking sit on nested objects, so each has its own transform and both can run
    // without overwriting the other. The count badge is a child of the outer object and therefore
    // floats with the pack but does not shake.
    GameObject& visual = UiObject("PackVisual", &packObject);
    visual.AddComponent<Trevant::Common::Animation::UIShakingAnimation>();
    pack.packVisuel = visual.GetComponent<engine::ui::RectTransform>();
    GameObject& badge = UiObject("CountBadge", &packObject);
    pack.countText = &Label("Count", badge);
    pack.pack3dModel = &BuildPackModel(packObject);
    pack.bigConfettiFX = &Effect("BigConfetti", packObject);
    pack.smallConfettiFX = &Effect("SmallConfetti", packObject);
    pack.smallSmokeFX = &Effect("SmallSmoke", packObject);
    pack.sparklesFX = &Effect("Sparkles", packObject);
    pack.rays = &Picture("Rays", packObject);
    pack.glow = &Picture("Glow", packObject);
    screen.pack = &pack;

    // The pack arrives from below and settles in the upper part of the screen.
    pack.packPlacePosition = &Rect("PackPlace", object, engine::Vector3(0.0f, 600.0f, 0.0f));
    // The same point as PackPlace above, under the same parent, so a revealed card sets out from
    // where the pack rests and travels 600 units down to the centre. Move the two together, or the
    // cards will no longer seem to come out of the pack.
    screen.cardRevealStartPosition = &Rect("RevealStart", object, engine::Vector3(0.0f, 600.0f, 0.0f));
    screen.cardRevealEndPosition = &Rect("RevealEnd", object, engine::Vector3(0.0f, 0.0f, 0.0f));
    screen.cardHolder = &Rect("CardHolder", object, engine::Vector3(0.0f));

    GameObject& gridObject = UiObject("Grid", &object);
    gridObject.transform().SetLocalPosition(engine::Vector3(0.0f, -500.0f, 0.0f));
    // The manager and the layout group it steers share one object, 500 units below the screen's
    // centre and so clear of the reveal's end point.
    auto& grid = gridObject.AddComponent<GridManager>();
    grid.gridLayout = &gridObject.AddComponent<engine::ui::GridLayoutGroup>();
    grid.scaleParams = tuning.scaleParams;
    grid.scaleDuration = tuning.scaleDuration;

    screen.card = &BuildCardTemplate(object, tuning);
    screen.rvButton = &ButtonObject("RvPackButton", object);
    screen.rvCardsCountText = &Label("Count", screen.rvButton->gameObject());
    screen.continueButton = &ButtonObject("ContinueButton", object);
    // Both buttons start switched off, so neither can be tapped until the screen turns it on.
    screen.rvButton->gameObject().SetActive(false);
    screen.continueButton->gameObject().SetActive(false);
}

// Turns a two-dimensional point of the layout file into a local position with z at 0.
engine::ui::RectTransform& Slot(const char* name, GameObject& parent,
                                const Trevant::Features::Cards::CardPackScreenLayout::Point& at) {
    return Rect(name, parent, engine::Vector3(at.x, at.y, 0.0f));
}

// The rarity-look card each reveal copies; kept under an inactive holder so the copies wake at once.
Trevant::Features::Cards::RarityCardView& BuildRarityCardTemplate(GameObject& parent) {
    using namespace Trevant::Features::Cards;
    GameObject& holder = UiObject("Templates", &parent);
    holder.SetActive(false);
    GameObject& object = UiObject("RarityCard", &holder);
    // No alpha is set here, unlike on the legacy template: the inactive holder does the hiding, so
    // a copy placed elsewhere needs no fade to be seen.
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& view = object.AddComponent<RarityCardView>();
    view._useTypeIcon = true;
    view._previewImage = &Picture("Preview", object);
    view._lockedStetePreviewImage = &Picture("LockedPreview", object);
    view._lockedState = &UiObject("Locked", &object);
    // A child of the locked state, so the text comes and goes with it.
    view._lockedStateText = &Label("LockedText", *view._lockedState);
    view._cardTypeImage = &Picture("TypeIcon", UiObject("TypeIconHolder", &object));
    view._cardGrayscale = &object.AddComponent<Trevant::Common::Utils::Grayscale>();
    view._cardButton = &object.AddComponent<engine::ui::Button>();
    view._customActionButton = &ButtonObject("PickButton", object);
    // Off in the template and so in each copy; a card offered for picking needs it switched on.
    view._customActionButton->gameObject().SetActive(false);
    view._fxHolder = &Rect("FxHolder", object, engine::Vector3(0.0f));
    view._selectedStates.emplace_back(&UiObject("Selected", &object));
    auto& rarity = UiObject("Rarity", &object).AddComponent<RarityStateView>();
    // Each rarity gets its own frame and title. All the frames share one name, as do the titles,
    // so they are told apart by the rarity stored beside them. A rarity left out of this list has
    // no look to show.
    for (const CardRarity r : {CardRarity::Common, CardRarity::Rare, CardRarity::Epic})
        rarity._rarityStates.push_back({r, &Picture("Frame", rarity.gameObject()), &Label("Title", rarity.gameObject())});
    view._rarityStateView = &rarity;
    return view;
}

void BuildRarityPackScreen(GameObject& uiRoot) {
    using namespace Trevant::Features::Cards;
    const CardPackScreenLayout layout = CardPackScreenLayout::Load();
    auto& screen = AddView<CardPackScreen>("CardPackScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.continueDelay = layout.continueDelay;
    engine::ui::Image& overlay = Picture("RevealOverlay", object);
    // Transparent but still active, so raising the alpha is enough to show it.
    overlay.SetAlpha(0.0f);
    screen.revealOverlay = &overlay;

    GameObject& packObject = UiObject("Pack", &object);
    auto& pack = packObject.AddComponent<CardPackV2View>();
    pack.packVisuel = &Rect("PackFrame", packObject, engine::Vector3(0.0f));
    pack.packVisuel->gameObject().SetActive(false);
    pack.countText = &Label("Count", UiObject("CountBadge", &packObject));
    pack.pack3dModel = &BuildPackModel(packObject);
    // The position in this list is the sprite's index: pack_2d_none is 0 and pack_2d_rare is 2.
    // Reordering the names changes which picture an index gives.
    for (const char* name : {"pack_2d_none", "pack_2d_common", "pack_2d_rare", "pack_2d_epic"})
        pack.packs2dSprites.push_back(Trevant::UISystem::Building::NamedSprite(name));
    pack.packFrontVFXholder = &UiObject("FrontFx", &packObject);
    pack.packBackVFXholder = &UiObject("BackFx", &packObject);
    pack.cardRevealVFXholder = &UiObject("CardFx", &packObject);
    pack.glow = &Picture("Glow", packObject);
    // Both places are children of the screen, not of the pack, so they stay where they are while
    // the pack moves between them.
    pack.packPlacePosition = &Slot("PackPlace", object, layout.packPlacePosition);
    pack.extraPackPosition = &Slot("ExtraPackPlace", object, layout.extraPackPosition);
    screen.pack = &pack;

    GameObject& gridObject = UiObject("Grid", &object);
    auto& grid = gridObject.AddComponent<CardPackGridView>();
    grid.singleCard = &Slot("SingleCard", gridObject, layout.singleCard);
    grid.bonusCard = &Slot("BonusCard", gridObject, layout.bonusCard);
    grid.pickLeftCard = &Slot("PickLeft", gridObject, layout.pickLeftCard);
    grid.pickRightCard = &Slot("PickRight", gridObject, layout.pickRightCard);
    // The layout file decides how many grid slots there are and in which order: six points give
    // six entries in allCards, with the first point at index 0. The four named slots above are not
    // among them.
    for (const auto& at : layout.gridSlots) grid.allCards.emplace_back(&Slot("GridSlot", gridObject, at));
    screen.cardPackGridView = &grid;

    screen.cardRevealStartPosition = &Slot("RevealStart", object, layout.cardRevealStartPosition);
    screen.cardRevealEndPosition = &Slot("RevealEnd", object, layout.cardRevealEndPosition);
    screen.cardHolder = &Rect("CardHolder", object, engine::Vector3(0.0f));
    screen.cardView = &BuildRarityCardTemplate(object);

    GameObject& bonusObject = UiObject("Bonus", &object);
    auto& bonus = bonusObject.AddComponent<CardPackBonusView>();
    // Screen and bonus view point at each other: the view gets the screen here, and the screen
    // gets the view once it is complete.
    bonus._cardPackScreen = &screen;
    bonus._afterRvDelay = layout.afterRvDelay;
    bonus.bonusLabel = &Label("BonusLabel", bonusObject).gameObject();
    bonus.pickLabel = &Label("PickLabel", bonusObject).gameObject();
    bonus.bonusButton = &ButtonObject("BonusButton", bonusObject);
    bonus.cancelButton = &ButtonObject("CancelButton", bonusObject);
    // Called by hand after the labels and buttons are set, so that the reset can reach them; keep
    // it below those assignments.
    bonus.OnReset();
    screen._bonusView = &bonus;

    screen.buyButton = &ButtonObject("BuyButton", object);
    // Icon and price are children of the buy button, so switching the button off below hides them
    // as well.
    screen.buyPackIcon = &Picture("PackIcon", screen.buyButton->gameObject());
    screen.packPriceText = &Label("Price", screen.buyButton->gameObject());
    screen.playAgainButton = &ButtonObject("PlayAgainButton", object);
    screen.continueButton = &ButtonObject("ContinueButton", object);
    for (engine::ui::Button* b : {screen.buyButton.get(), screen.playAgainButton.get(), screen.continueButton.get()})
        b->gameObject().SetActive(false);
}

// One kind's pooled grid, scrolled up and down inside `panel`; its views copy `item`.
engine::ui::ScrollGrid& BuildCardGrid(GameObject& panel, GameObject& item, const CardScreenLayout& layout) {
    GameObject& view = UiObject("Grid", &panel);
    Trevant::UISystem::Building::Stretch(view, engine::Vector2(0.0f), engine::Vector2(1.0f));
    // Fully transparent, so it draws nothing, but it gives the view a graphic of its own in the
    // gaps between the cards, where a drag can land.
    view.AddComponent<engine::ui::Image>().SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Clips the cards that have scrolled past the edges of the view.
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    // Clamped stops the content at its ends instead of letting it overshoot and spring back.
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    GameObject& content = UiObject("Content", &view);
    scroll.SetViewport(view.GetComponent<engine::ui::RectTransform>());
    scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
    auto& grid = view.AddComponent<engine::ui::ScrollGrid>();
    // With the default layout a line of three cards needs 3 x 320 for the cells, 2 x 24 for the
    // gaps and 2 x 24 for the padding, 1056 units in all. Check that sum against the panel's width
    // before raising cellsPerLine.
    grid.cellSize = layout.cellSize;
    grid.spacing = layout.spacing;
    grid.cellsPerLine = layout.cellsPerLine;
    grid.padding = {layout.padding, layout.padding, layout.padding, layout.padding};
    // The three grids are given the same item, so a change to it shows in all of them.
    grid.SetTemplates(&item);
    return grid;
}

}  // namespace

CardScreenLayout CardScreenLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<CardScreenLayout>("CardScreen", DataFile);
}

void BuildCardScreen(Trevant::Features::Cards::CardScreen& screen, const CardScreenLayout& layout) {
    using Trevant::Common::View::TabBarConfiguration;
    GameObject& object = screen.gameObject();
    GameObject& stats = UiObject("CumulativeStats", &object);
    auto& statsRect = *stats.GetComponent<engine::ui::RectTransform>();
    statsRect.SetSizeDelta(layout.statsSize);
    statsRect.SetAnchoredPosition(layout.statsPosition);
    screen.cumulativeStatsView = &BuildStatsView(stats);

    // The grid entry every pooled view copies; kept under an inactive holder.
    GameObject& templates = UiObject("Templates", &object);
    templates.SetActive(false);
    GameObject& item = UiObject("CardView", &templates);
    // The same size as the grid's cells, taken from the same layout value, so the entry fills its
    // cell exactly.
    item.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(layout.cellSize);
    item.AddComponent<engine::ui::CanvasGroup>();
    BuildCardView(item);

    GameObject& collection = UiObject("Collection", &object);
    // The default anchors run from 0.12 to 0.6 of the height, so the collection takes 48% of the
    // screen and leaves the top 40% free for the showcase and its stats.
    Trevant::UISystem::Building::Stretch(collection, layout.collectionAnchorMin, layout.collectionAnchorMax);
    const auto bars = Trevant::Common::View::TabBarsConfiguration::Load();
    // Points into bars, or is null when there is no bar of that name, so bars has to stay alive
    // until BuildTabBar has returned.
    const TabBarConfiguration* found = bars.Find("CardScreen");
    // Without the designer's bar the three kinds still get their tabs, unlabelled.
    TabBarConfiguration fallback;
    if (!found) fallback.tabs = {{"Characters", ""}, {"Floaties", ""}, {"Gliders", ""}};
    auto& tabs = Trevant::Common::View::BuildTabBar(collection, found ? *found : fallback);
    screen.tabBarView = &tabs;
    // Grids are matched to tabs by position, not by name: tab 0 gets the characters, tab 1 the
    // floaties and tab 2 the gliders. A designer's bar has to list its tabs in this order.
    engine::Ref<engine::ui::ScrollGrid>* grids[] = {&screen.charactersScrollRect, &screen.floatiesScrollRect,
                                                   &screen.glidersScrollRect};
    // Stops at the shorter of the two lists. With two tabs the gliders grid stays unset, and a
    // fourth tab would get no grid. A tab without a target panel is skipped in the same way.
    for (std::size_t i = 0; i < std::size(grids) && i < tabs.tabBarSets.size(); ++i)
        if (engine::ui::CanvasGroup* panel = tabs.tabBarSets[i].Target.get())
            *grids[i] = &BuildCardGrid(panel->gameObject(), item, layout);
}

void RegisterTemplates(engine::World& world) {
    // Uses the registry that BuildCardManager later passes to LoadDesignerData, so the models have
    // to be in it by then.
    Controller::RacerModels::Register(world.templates(), Trevant::Features::Cards::CardConfiguration::Load());
}

void BuildCardManager(engine::World& world) {
    // Its start-up runs when the object is first active, once the assets are in.
    engine::GameObject& object = engine::GameObject::Create("CardManager");
    // On an active object the manager would start as soon as it is added, before LoadDesignerData
    // has run.
    object.SetActive(false);
    object.AddComponent<Trevant::Features::Cards::CardManager>().LoadDesignerData(world.templates());
    object.SetActive(true);
    // The main menu's stage of the selected skin, floatie and glider; dressed before the race
    // manager builds the player. Its shadows are plain marks on the ground.
    auto& showcase = engine::GameObject::Create("ShowcaseCharacter").AddComponent<ShowcaseCharacter>();
    auto& templates = world.templates();
    // A shadow template registered earlier is kept. Otherwise an empty builder is filed, which
    // gives an object with nothing on it, so both lookups below find a template either way.
    for (const char* name : {"ShowcaseCharacterShadow", "ShowcaseGliderShadow"})
        if (!templates.Find(name)) templates.Register(name, [](engine::GameObject&) {});
    showcase.showcaseCharacterShadowTemplate = templates.Find("ShowcaseCharacterShadow");
    showcase.showcaseGliderShadowTemplate = templates.Find("ShowcaseGliderShadow");
    // Its first frame fills the grids from the collection, or removes it with the skin shop on.
    if (auto* screen = engine::Object::FindObjectOfType<Trevant::Features::Cards::CardScreen>(true))
        screen->gameObject().SetActive(true);
}

void BuildCardPackScreens(engine::GameObject& uiRoot) {
    BuildRarityPackScreen(uiRoot);
    BuildOpeningScreen(uiRoot, CardPackOpeningTuning::Load());
}

void BuildCardPackManager(engine::World& world) {
    engine::GameObject& object = engine::GameObject::Create("CardPackManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<Trevant::Features::Cards::CardPackManager>();
    // The configuration is loaded against the world's templates and held by shared pointer, so it
    // lives for as long as the manager or another holder keeps it.
    manager.cardPackConfiguration = std::make_shared<Trevant::Features::Cards::CardPackConfiguration>(
        Trevant::Features::Cards::CardPackConfiguration::Load(world.templates()));
    // Without a UI manager the screen field is left unset and the manager is still created.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        manager.cardPackScreen = ui->GetScreen<Trevant::Features::Cards::CardPackScreen>();
    // Switched on last, so the manager's start-up finds its configuration and screen already in
    // place.
    object.SetActive(true);
}

}  // namespace CardsAssembly
