/*
 * Builds the objects of the cup mode and its elimination rounds and joins them to the components
 * that run them. RegisterTemplates comes first, since the cup HUD, the cup screen and the roulette
 * take their dots, tiles and widgets from the world's templates by name. BuildCupManagers makes
 * the managers and, through BuildFinishScenery, the 3D finish area with its spots, camera and
 * sharks. EliminationSceneryLayout feeds that area as well as the rank sprites and reward meter of
 * BuildRoundScreen, which also gets a cup HUD of its own from BuildCupHud.
 */
#include "app/CupAssembly.h"

#include "app/LeaderboardAssembly.h"
#include "app/UiViews.h"
#include "app/WeeklyEventAssembly.h"

#include <memory>

#include "course/CoinSpawnManager.h"
#include "modes/CoinsInEliminationRaceManager.h"
#include "modes/CupConfiguration.h"
#include "modes/CupHUD.h"
#include "modes/CupProgressView.h"
#include "modes/CupRouletteScreen.h"
#include "modes/CupRouletteWidget.h"
#include "modes/CupScreen.h"
#include "modes/CupView.h"
#include "shop/RVMeterAreaController.h"
#include "shop/RVMeterController.h"
#include "modes/Leaderboard.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "core/components/Grayscale.h"
#include "platform/runtime/World.h"
#include "core/utils/DataFile.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/EliminationRaceEnvironmentManager.h"
#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRacePlayerSpot.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/PlayerAvatarView.h"
#include "modes/SharkFinMovement.h"
#include "modes/SharksManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "modes/PlayerProfilesGridUI.h"
#include "modes/QualificationPopUp.h"
#include "modes/RemainPopUp.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "screens/BotPreRunProfile.h"
#include "screens/InGameScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "ui/UiBuilding.h"

namespace CupAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::ButtonObject;
using AppUi::Hidden;
using AppUi::Label;
namespace Elimination = Trevant::Features::EliminationRace;

namespace {

// Relies on UiObject giving its object a RectTransform: the result is dereferenced without a
// check.
engine::ui::RectTransform& Rect(const char* name, GameObject& parent) {
    return *UiObject(name, &parent).GetComponent<engine::ui::RectTransform>();
}

using AppUi::AddView;

// A row of race dots whose dot template has the four looks in order.
CupProgressView& AddProgressRow(GameObject& parent, const engine::Template& dot, float spacing) {
    // No dots are made here; the row gets the template to make them from. The cup tile and the cup
    // HUD both use this, with the same spacing from the layout.
    GameObject& rowObject = UiObject("Progress", &parent);
    rowObject.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(spacing);
    auto& row = rowObject.AddComponent<CupProgressView>();
    row._dotTemplate = dot;
    return row;
}

}  // namespace

CupViewsLayout CupViewsLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<CupViewsLayout>("CupViews", DataFile);
}

EliminationSceneryLayout EliminationSceneryLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<EliminationSceneryLayout>("EliminationRaceEnvironment", DataFile);
}

// At least one spot per row is required because BuildSpot divides by spotsPerRow. A spotCount of 0
// is within range and gives an empty pool.
void EliminationSceneryLayout::CheckBounds(Trevant::Common::Utils::DataBounds& bounds) const {
    const auto most = static_cast<long long>(Trevant::Common::Utils::DataBounds::MaxListLength);
    bounds.CheckRange("spotCount", spotCount, 0, most);
    bounds.CheckRange("spotsPerRow", spotsPerRow, 1, most);
}

void RegisterTemplates(engine::World& world) {
    const CupViewsLayout layout = CupViewsLayout::Load();
    auto& templates = world.templates();
    if (!templates.Find("CupProgressDot"))
        templates.Register("CupProgressDot", [layout](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.dotSize);
            // Keep this order. The looks are not linked to any field, so their place and name are
            // all there is to tell them apart.
            for (const char* look : {"Inactive", "Active", "Completed", "Failed"})
                UiObject(look, &root).AddComponent<engine::ui::Image>();
        });
    // Fetched after the registration above, because the CupView builder captures it for its
    // progress row.
    const engine::Template dot = templates.Find("CupProgressDot");
    if (!templates.Find("CupView"))
        templates.Register("CupView", [dot, layout](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(layout.cupViewSize);
            auto& view = root.AddComponent<CupView>();
            view._worldImage = &UiObject("WorldImage", &root).AddComponent<engine::ui::Image>();
            view._cupTitle = {&Label("Title", root), &Label("TitleShadow", root)};
            view._activeState = &UiObject("Active", &root);
            view._completedState = &UiObject("Completed", &root);
            view._lockedState = &UiObject("Locked", &root);
            view._progressView = &AddProgressRow(root, dot, layout.dotSpacing);
            view._reward = &UiObject("Reward", &root);
            view._cupButton = &ButtonObject("CupButton", root);
            view._playersTop = &UiObject("PlayersTop", &root);
            auto& params = view._playersTop->AddComponent<LocalizationParamsManager>();
            // Pairs the share label with the layout's text for it, so the wording comes from the
            // data and the manager on the same object supplies the parameters.
            params.targets.push_back({&Label("Share", *view._playersTop), layout.playersShareText});
            view._localizationParamsManager = &params;
            view._playerProfileAnchor = &UiObject("PlayerProfileAnchor", &root);
            auto& grey = root.AddComponent<Trevant::Common::Utils::Grayscale>();
            // The list of roots holds the tile's own root, so greying takes in the whole tile and
            // not just the world picture. The roulette tile does the same.
            grey.roots = {root.GetComponent<engine::ui::RectTransform>()};
            view._grayscale = &grey;
        });
    if (!templates.Find("CupRouletteWidget"))
        templates.Register("CupRouletteWidget", [layout](GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta(layout.rouletteTileSize);
            auto& tile = root.AddComponent<Trevant::Features::CupRoulette::CupRouletteWidget>();
            tile.rectTransform = &rect;
            tile.image = &root.AddComponent<engine::ui::Image>();
            tile.shine = &UiObject("Shine", &root).AddComponent<engine::ui::ShineEffect>();
            auto& grey = root.AddComponent<Trevant::Common::Utils::Grayscale>();
            grey.roots = {&rect};
            tile.grayscale = &grey;
        });
}

// Each call makes a separate HUD: one goes into the roulette screen, another into the round
// screen. It starts with the active look on and the completed look hidden. CupProgressDot must be
// registered in the current world by now.
CupHUD& BuildCupHud(GameObject& parent) {
    GameObject& object = UiObject("CupHUD", &parent);
    auto& hud = object.AddComponent<CupHUD>();
    hud._cupName = &Label("CupName", object);
    hud._activeState = &UiObject("Active", &object);
    hud._completedState = &Hidden("Completed", object);
    hud._progressView = &AddProgressRow(object, engine::World::Current()->templates().Find("CupProgressDot"),
                                        CupViewsLayout::Load().dotSpacing);
    hud._reward = &UiObject("Reward", &object).AddComponent<engine::ui::Image>();
    return hud;
}

void BuildCupScreens(GameObject& uiRoot) {
    auto& cups = AddView<CupScreen>("CupScreen", uiRoot);
    Trevant::UISystem::Building::Stretch(cups.gameObject(), engine::Vector2(0.0f), engine::Vector2(1.0f));
    GameObject& scrollObject = UiObject("Scroll", &cups.gameObject());
    auto& scroll = scrollObject.AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = UiObject("Content", &scrollObject);
    // The cup tiles are not made here. The screen gets their template, and this group stacks
    // whatever is placed under the content, which is also the part the scroll view moves.
    content.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(CupViewsLayout::Load().cupViewSpacing);
    scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
    cups._scrollRect = &scroll;
    cups._cupViewTemplate = engine::World::Current()->templates().Find("CupView");
    cups._playerProfileView = &UiObject("PlayerProfile", &cups.gameObject());
    cups._backButton = &ButtonObject("BackButton", cups.gameObject());

    namespace Roulette = Trevant::Features::CupRoulette;
    auto& roulette = AddView<Roulette::CupRouletteScreen>("CupRouletteScreen", uiRoot);
    GameObject& screen = roulette.gameObject();
    roulette.widgetsParent = &UiObject("Widgets", &screen).transform();
    roulette.widgetTemplate = engine::World::Current()->templates().Find("CupRouletteWidget");
    // The roulette keeps the objects of the HUD and of the choosing text, not their components, so
    // it can switch each on or off as a whole.
    roulette.cupHudObject = &BuildCupHud(screen).gameObject();
    roulette.choosingCupTextObject = &Label("ChoosingCup", screen).gameObject();
    roulette.rightBoundAnchor = &Rect("RightBound", screen);
    roulette.topArrow = &UiObject("TopArrow", &screen).transform();
    roulette.botArrow = &UiObject("BotArrow", &screen).transform();
    roulette.finalSelectionFxObject = &Hidden("FinalSelectionFx", screen);
}

void BuildWorldwideLeaderboard(WorldwideLeaderboardScreen& screen) {
    auto& board = LeaderboardAssembly::BuildBoard(screen.gameObject(), "WORLDWIDE");
    screen.worldwideLeaderboard = &board;
    // Taken from the board just built, so the screen works with the same layout as the board and
    // needs none of its own.
    screen.leaderboardLayout = board._layout;
}

namespace {

// The counterpart of UiObject for the 3D scene: a plain object with a transform instead of a
// RectTransform. The position is local to the parent and is set after parenting, so moving the
// parent later carries the child along. The active flag is applied last.
engine::GameObject& SceneChild(const char* name, engine::Transform& parent, const engine::Vector3& localPosition,
                               bool active = true) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(parent, false);
    object.transform().SetLocalPosition(localPosition);
    object.SetActive(active);
    return object;
}

Elimination::EliminationRacePlayerSpot& BuildSpot(engine::Transform& pool, int index, const EliminationSceneryLayout& layout,
                                                  const std::shared_ptr<engine::render::Material>& qualified,
                                                  const std::shared_ptr<engine::render::Material>& eliminated) {
    // The index runs along a row first and then to the next row. With 5 spots per row, index 7
    // gives row 1 and column 2.
    const int row = index / layout.spotsPerRow;
    const int column = index % layout.spotsPerRow;
    // The width from the first to the last spot of a full row, which is one gap fewer than there
    // are spots. Half of it is taken off to centre the row on x = 0. With 5 spots at a spacing of
    // 2 the width is 8, so column 0 lies at -4, column 2 at 0 and column 4 at 4. A last row that
    // is not full still starts at the left. The y spacing is used as depth: each row lies further
    // along negative z.
    const float rowWidth = layout.spotSpacing.x * static_cast<float>(layout.spotsPerRow - 1);
    const engine::Vector3 position(layout.spotSpacing.x * static_cast<float>(column) - 0.5f * rowWidth, 0.0f,
                                   -layout.spotSpacing.y * static_cast<float>(row));
    GameObject& object = SceneChild("Spot", pool, position);
    auto& spot = object.AddComponent<Elimination::EliminationRacePlayerSpot>();
    // Avatar and floatie share this group, while name, tag, badge, ripples and splash hang from
    // the spot itself. Moving the group therefore leaves those in place.
    GameObject& group = SceneChild("Character3DGroup", object.transform(), engine::Vector3(0.0f));
    auto& avatar = group.AddComponent<Trevant::Features::Leagues::PlayerAvatarView>();
    avatar._avatarOrigin = &SceneChild("AvatarOrigin", group.transform(), engine::Vector3(0.0f)).transform();
    avatar._floatieOrigin = &SceneChild("FloatieOrigin", group.transform(), engine::Vector3(0.0f)).transform();
    spot.playerAvatarView = &avatar;
    spot.character3Dgroup = &group;
    spot.FloatieMeshRenderer = &SceneChild("Floatie", group.transform(), engine::Vector3(0.0f))
                                    .AddComponent<engine::render::MeshRenderer>();
    // Both materials are shared by all spots, so changing one of them would change every floatie
    // that uses it.
    spot.QualifiedMaterial = qualified;
    spot.EliminatedMaterial = eliminated;
    spot.nameText = &SceneChild("Name", object.transform(), layout.nameOffset, false).AddComponent<engine::render::TextMesh>();
    spot.youTag = &SceneChild("YouTag", object.transform(), layout.nameOffset, false);
    spot.badgeImage = &SceneChild("Badge", object.transform(), engine::Vector3(0.0f), false)
                           .AddComponent<engine::render::SpriteRenderer>();
    spot.cameraPosTransform = &SceneChild("CameraPos", object.transform(), layout.spotCameraOffset).transform();
    spot.ripplesEffect = &SceneChild("Ripples", object.transform(), engine::Vector3(0.0f))
                              .AddComponent<engine::render::ParticleSystem>();
    spot.FxSplash = &SceneChild("FxSplash", object.transform(), engine::Vector3(0.0f), false);
    // The group's place within the spot, kept as the reference to return to after it has been
    // moved. It has to be read before anything moves the group.
    spot.OriginalPosition = group.transform().localPosition();
    // The spot is switched off as a whole, on top of the children that are hidden on their own.
    // Showing it brings up the avatar group and the ripples, but not the name, tag, badge or
    // splash.
    object.SetActive(false);
    return spot;
}

}  // namespace

Elimination::EliminationRaceEnvironmentManager& BuildFinishScenery(const EliminationSceneryLayout& layout) {
    GameObject& root = GameObject::Create("EliminationRaceEnvironment");
    // The origin is set before the camera is aimed below, because the aim is taken from the root's
    // world position.
    root.transform().SetPosition(layout.origin);
    auto& environment = root.AddComponent<Elimination::EliminationRaceEnvironmentManager>();
    environment.fakeWaitForQualificationDuration = layout.fakeWaitForQualificationDuration;
    environment.eliminationDuration = layout.eliminationDuration;
    // The content starts hidden while the root with its manager stays active, so the manager can
    // show the scenery when it is needed.
    GameObject& content = SceneChild("Content", root.transform(), engine::Vector3(0.0f), false);
    environment.content = &content;
    // The container carries the camera's position and the camera sits at its zero point, so moving
    // the container moves the camera without touching the direction set on the camera itself.
    GameObject& container = SceneChild("CameraContainer", content.transform(), layout.cameraPosition);
    environment.cameraContainer = &container.transform();
    GameObject& cameraObject = SceneChild("Camera", container.transform(), engine::Vector3(0.0f));
    // Turns the camera towards the layout's origin. This needs the container to be in place
    // already; with the camera still at the origin there would be no direction to look in.
    cameraObject.transform().LookAt(root.transform().position());
    environment.myCamera = &cameraObject.AddComponent<engine::render::Camera>();

    // Both materials use the floatie shader and differ here in name alone.
    auto material = [&layout](const std::string& name) {
        auto m = engine::render::Material::Create(layout.floatieShader);
        m->SetName(name);
        return m;
    };
    const auto qualified = material(layout.qualifiedMaterial);
    const auto eliminated = material(layout.eliminatedMaterial);
    GameObject& pool = SceneChild("Pool", content.transform(), engine::Vector3(0.0f));
    // The list index equals the index used for the place in the grid, so the first entries fill
    // the front row from the left.
    for (int i = 0; i < layout.spotCount; ++i)
        environment.eliminationRacePlayerSpots.emplace_back(&BuildSpot(pool.transform(), i, layout, qualified, eliminated));

    GameObject& sharksObject = SceneChild("Sharks", content.transform(), engine::Vector3(0.0f));
    auto& sharks = sharksObject.AddComponent<SharksManager>();
    for (const EliminationSceneryLayout::Fin& fin : layout.fins) {
        // Fins begin hidden at the zero point of the sharks object; their starting point is handed
        // over as data and not applied here.
        GameObject& finObject = SceneChild("SharkFin", sharksObject.transform(), engine::Vector3(0.0f), false);
        auto& movement = finObject.AddComponent<SharkFinMovement>();
        movement.startingPoint = fin.startingPoint;
        movement.moveDuration = fin.moveDuration;
        // The points are siblings of the fin, not its children. As children they would travel with
        // the fin, and it could never reach them. Their order is the order in the data.
        for (const engine::Vector3& point : fin.points)
            movement.targetTransforms.emplace_back(&SceneChild("Point", sharksObject.transform(), point).transform());
        sharks.sharks.emplace_back(&movement);
    }
    environment.sharksManager = &sharks;
    return environment;
}

void BuildCupManagers() {
    // The career is built when its manager is created, so the designer's cups go in first.
    GameObject& cupsObject = GameObject::Create("CupManager");
    cupsObject.SetActive(false);
    cupsObject.AddComponent<CupManager>().cupConfiguration = std::make_shared<CupConfiguration>(CupConfiguration::Load());
    cupsObject.SetActive(true);
    // These settings are assigned once the component already sits on an active object. Unlike the
    // cup configuration above, they are not available while the component is being created.
    GameObject::Create("CupRouletteManager").AddComponent<Trevant::Features::CupRoulette::CupRouletteManager>().settings =
        Trevant::Features::CupRoulette::CupRouletteSettings::Load();
    auto& rounds = GameObject::Create("EliminationRaceManager").AddComponent<Elimination::EliminationRaceManager>();
    // The scenery is built here, with its content hidden, and the round manager gets the link to
    // it. The layout is a temporary that lives until the end of this statement, so what the
    // scenery needs from it is copied while building.
    rounds.eliminationEnvironment = &BuildFinishScenery(EliminationSceneryLayout::Load());
    // The extra coin groups of the rounds are laid by the course's coin spawner.
    if (!Marquel::CoinSpawnManager::Instance()) GameObject::Create("CoinSpawnManager").AddComponent<Marquel::CoinSpawnManager>();
    GameObject::Create("CoinsInEliminationRaceManager")
        .AddComponent<Trevant::Features::CoinsInEliminationRace::CoinsInEliminationRaceManager>();
}

// Builds the end-of-round screen as a set of side-by-side groups, each linked to a field so that
// the screen can show one without the others. The buttons exist twice, once plain and once beside
// the multiplier meter.
void BuildRoundScreen(GameObject& uiRoot) {
    auto& screen = AddView<Elimination::EliminationRaceScreen>("EliminationRaceScreen", uiRoot);
    GameObject& object = screen.gameObject();
    const EliminationSceneryLayout scenery = EliminationSceneryLayout::Load();
    // Every group made through this starts hidden directly under the screen. A child made with
    // UiObject inside it is on already and appears as soon as its group is shown.
    auto group = [&object](const char* name) -> GameObject& { return Hidden(name, object); };

    GameObject& fade = UiObject("FadeBackground", &object);
    Trevant::UISystem::Building::Stretch(fade, engine::Vector2(0.0f), engine::Vector2(1.0f));
    auto& fadeImage = fade.AddComponent<engine::ui::Image>();
    // Black with an alpha of 0: the image covers the whole screen from the start but cannot be
    // seen until its alpha is raised.
    fadeImage.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    screen.fadeBg = &fadeImage;

    GameObject& banners = group("Banners");
    screen.bannersGroup = &banners;
    // Hidden inside a hidden group, as is the other banner, so showing one takes two switches: the
    // group and the banner itself.
    GameObject& qualified = Hidden("QualifiedBanner", banners);
    screen.qualifiedBanner = qualified.GetComponent<engine::ui::RectTransform>();
    screen.qualifiedTextObject = &Label("Text", qualified);
    GameObject& eliminated = Hidden("EliminatedBanner", banners);
    screen.eliminatedBanner = eliminated.GetComponent<engine::ui::RectTransform>();
    screen.eliminatedTextObject = &Label("Text", eliminated);

    GameObject& rank = group("Rank");
    screen.rankGroup = &rank;
    GameObject& rankParent = UiObject("RankParent", &rank);
    screen.rankParentRectTransform = rankParent.GetComponent<engine::ui::RectTransform>();
    screen.rankImage = &AppUi::Picture("RankImage", rankParent);
    screen.rankText = &Label("RankText", rankParent);
    // The sprites keep the order of the layout's list, so reordering the data changes which index
    // leads to which picture.
    for (const std::string& sprite : scenery.rankSprites)
        screen.rankSprites.push_back(Trevant::UISystem::Building::NamedSprite(sprite));

    GameObject& common = group("Common");
    screen.commonGroup = &common;
    // The popup lies inside the Common group together with the cup HUD, so it cannot be seen while
    // that group is hidden.
    auto& remain = AddView<RemainPopUp>("RemainPopUp", common);
    remain.inPosition = &Rect("In", remain.gameObject());
    remain.outPosition = &Rect("Out", remain.gameObject());
    remain.remainCountText = &Label("Count", remain.gameObject());
    remain.remainText = &Label("Label", remain.gameObject());
    screen.remainPopUp = &remain;
    screen.cupHUD = &BuildCupHud(common);

    GameObject& score = group("Score");
    screen.scoreGroup = &score;
    GameObject& info = UiObject("ScoreInfo", &score);
    screen.scoreInfoRectTransform = info.GetComponent<engine::ui::RectTransform>();
    screen.scoreInfoLabelText = &Label("Label", info);
    // The amount has a parent of its own, so it can be shown or hidden without the label beside
    // it.
    GameObject& amountParent = UiObject("AmountParent", &info);
    screen.scoreInfoAmountParentObject = &amountParent;
    screen.scoreInfoAmountText = &Label("Amount", amountParent);
    screen.totalRewardAmount = &Label("TotalReward", score);
    GameObject& confetti = UiObject("Confettis", &score);
    screen.ConfettisEffect = &confetti.AddComponent<engine::render::ParticleSystem>();
    // Takes the score group as parent and the screen to work on, so it runs after both have been
    // set up.
    WeeklyEventAssembly::BuildRoundPanel(score, screen);

    GameObject& buttons = group("Buttons");
    screen.buttonGroup = &buttons;
    engine::ui::Button& doubleReward = ButtonObject("DoubleRewardButton", buttons);
    screen.DoubleRewardButton = &doubleReward;
    screen.doubleRewardAmount = &Label("Amount", doubleReward.gameObject());
    engine::ui::Button& next = ButtonObject("NextRaceButton", buttons);
    screen.NextRaceButton = &next;
    screen.NextRaceButtonText = &Label("Text", next.gameObject());
    screen.RestartButton = &ButtonObject("RestartButton", buttons);
    screen.ClaimCardPackButton = &ButtonObject("ClaimCardPackButton", buttons);

    // The same ways on beside the multiplier meter, used while its record is on.
    GameObject& meterGroup = group("RvMeter");
    // The four buttons below repeat object names from the Buttons group and differ in their parent
    // and in the screen's fields, which end in RVMeter. Use the fields, since a name alone does
    // not tell them apart.
    screen.rvMeterGroup = &meterGroup;
    {
        // Complete before its first frame lays the areas out.
        GameObject& meterObject = UiObject("Meter", &meterGroup);
        meterObject.SetActive(false);
        meterObject.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(scenery.rvMeterSize);
        auto& meter = meterObject.AddComponent<RVMeterController>();
        // One area for each multiplier, in the order of the data: a list of 2, 3, 5 would give
        // three areas. Each model keeps the number together with its area; the label gets no text
        // here.
        for (const int multiplier : scenery.rvMeterMultipliers) {
            GameObject& areaObject = UiObject("Area", &meterObject);
            auto& area = areaObject.AddComponent<RVMeterAreaController>();
            area._text = &Label("Text", areaObject);
            meter.RvMeterAreasModels.push_back({multiplier, &area});
        }
        meter.arrowRectTransform = UiObject("Arrow", &meterObject).GetComponent<engine::ui::RectTransform>();
        // Sets the meter's own switch. The group around it is still hidden, so the meter becomes
        // active in the scene when the group is shown.
        meterObject.SetActive(true);
        screen.rvMeterController = &meter;
    }
    engine::ui::Button& meterReward = ButtonObject("DoubleRewardButton", meterGroup);
    screen.DoubleRewardButtonRVMeter = &meterReward;
    auto& meterText = Label("Text", meterReward.gameObject());
    screen.RewardButtonTextRVMeter = &meterText;
    auto& params = meterReward.gameObject().AddComponent<LocalizationParamsManager>();
    // The text of this label is nothing but the placeholder for the parameter x, so what it shows
    // is whatever the manager is given for x.
    params.targets.push_back({&Label("Offer", meterReward.gameObject()), "{[x]}"});
    screen.localizationParamsManager = &params;
    screen.NextRaceButtonRVMeter = &ButtonObject("NextRaceButton", meterGroup);
    screen.RestartButtonRVMeter = &ButtonObject("RestartButton", meterGroup);
    screen.ClaimCardPackButtonRVMeter = &ButtonObject("ClaimCardPackButton", meterGroup);
}

void BuildRoundWidgets(GameObject& uiRoot, PreRunScreen& preRun, InGameScreen& inGame, ReviveScreen& revive) {
    // One popup serves three screens, which all receive the same pointer. It hangs from the UI
    // root and not from one of them, so hiding a screen does not take it away from the others.
    auto& qualification = AddView<QualificationPopUp>("QualificationPopUp", uiRoot);
    GameObject& popUp = qualification.gameObject();
    qualification.inPosition = &Rect("In", popUp);
    qualification.outPosition = &Rect("Out", popUp);
    qualification.qualifiedText = &Label("Qualified", popUp);
    qualification.qualifiedCountText = &Label("Count", popUp);
    qualification.totalPlayersCountText = &Label("Total", popUp);
    preRun.qualificationPopUp = &qualification;
    inGame.qualificationPopUp = &qualification;
    revive.qualificationPopUp = &qualification;

    GameObject& gridObject = UiObject("PlayerProfilesGrid", &preRun.gameObject());
    auto& grid = gridObject.AddComponent<PlayerProfilesGridUI>();
    GameObject& content = UiObject("Content", &gridObject);
    grid.scrollContent = content.GetComponent<engine::ui::RectTransform>();
    // The layout group sits on the content, the same object the grid keeps as its scrolled part.
    // The scrollbar, the count label and the template tile are outside it and take up no cell.
    grid.gridLayoutGroup = &content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.scrollbar = &UiObject("Scrollbar", &gridObject).AddComponent<engine::ui::Scrollbar>();
    grid.totalPlayersCount = &Label("TotalPlayers", gridObject);
    // The tile the grid copies, kept out of the grid and hidden.
    GameObject& tile = UiObject("ProfileTile", &gridObject);
    tile.AddComponent<BotPreRunProfile>();
    tile.SetActive(false);
    // Unlike the cup tiles, which come from registered templates, this one is a live object in the
    // scene. It has to stay there for as long as the grid makes copies of it.
    grid.tileTemplate = &tile;
    preRun.playerProfilesGridUI = &grid;
}

}  // namespace CupAssembly
