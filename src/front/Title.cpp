/*
 * Builds the main menu and keeps it alive. The rows, offers and balance start hidden or
 * transparent and reveal themselves by their own actions, while FrameMove brings in the logo,
 * shows adverts and, when no popup or progress display is in the way, pays queued rewards and
 * opens waiting messages. Nodes are found again by tag, since several exist only under certain
 * conditions. GameStartExe and replayStory write the shared game environment that the story scene
 * starts from.
 */
#include "front/Title.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/GridNode.h"
#include "front/TitleOffers.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "state/Heroes.h"
#include "toolkit/Captions.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

enum Tag {
    Picture = 1,
    EndingPictures,
    Logo,
    FirstRow,
    SecondRow,
    VideoButton,
    OfferWallButton,
    Version,
    Balance,
    BalanceIcon,
    FollowIcon,
    DebugRow,
    ExtraStoryIcon,
};

constexpr float balanceAppears = 1.25f;
constexpr float extrasAppear = 1.5f;
// Both times are read from pollTimer_, which stands still while a popup or progress display is up.
constexpr float secondsBeforeReview = 1;
constexpr float pollPeriod = 2;
constexpr float logoFadePerSecond = 75;
constexpr Color pressedTint{128, 128, 128};

struct Entry {
    std::string_view name;
    SceneId scene;
};

constexpr Entry firstRow[] = {{"start", SceneId::GameStory}, {"continue", SceneId::Load}, {"info", SceneId::Collect}};
constexpr Entry secondRow[] = {{"option", SceneId::Option}, {"help", SceneId::Help}, {"shop", SceneId::PaymentShop}};

// Null is accepted, so the result of an offer that may be absent can be passed straight in.
void appearAfter(float seconds, Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->run(sequence(delay(seconds), show()));
}

void addEndingPictures() {
    const auto add = [](int ending, int picture) {
        if (!pGameEnv->collectionStories.contains(ending)) return;
        Util::SetCreateSpriteLB(currentScene(), fmt::format("BG/boss_rush{}.png", picture), {0, 0}, EndingPictures);
    };
    // Every picture is set at the same corner, so those of the collected endings lie over one
    // another.
    add(StoryId::NormalEnding, 1);
    for (const HeroIds& hero : companions) add(hero.ending, hero.unit);
}

void addLogo() {
    GridNode* logo = currentScene().add(std::make_shared<GridNode>(), Logo, Logo);
    // FrameMove raises the opacity from here.
    logo->setOpacity(0);
    Util::SetCreateSprite(*logo, "Image/title_logo.png", Util::toScene({400, 500}), Logo);
    // One round takes eight seconds: one of rest, three of waving and four more of rest.
    logo->run(repeatForever(sequence(delay(1), easeInOut(3, verticalWave(1.5f, {32, 32}, 2, 3)), delay(4))));
}

void choose(SceneId scene) {
    playSound(sound::decide);
    // A new game needs its state reset before the story scene, so it does not go through the plain
    // request below.
    if (scene == SceneId::GameStory) return Title::GameStartExe(/*newGamePlus=*/false);
    requestScene(scene);
}

void addMenuRow(std::span<const Entry> entries, Tag tag, Vec2 from, Vec2 home) {
    Menu* row = Util::addAt(currentScene(), std::make_shared<Menu>(), from, tag);
    for (const Entry& entry : entries) {
        // The button keeps a reference to its entry. That holds because both rows are constants of
        // this file; entries from a local array would be gone by the time of the click.
        row->add(
            Util::makeButton(fmt::format("Image/UI/title_menu_{}", entry.name), [&entry] { choose(entry.scene); }));
    }
    row->arrangeInRow(45);
    row->setOpacity(0);
    row->run(sequence(delay(0.75f), together(fadeIn(0.6f), easeInOut(2, moveTo(0.6f, Util::toScene(home))))));
}

Label* showBalance() {
    // The label is rebuilt rather than changed, so this can be called again whenever the balance
    // has moved.
    currentScene().removeChild(Balance);
    const std::string text = fmt::format("<co=ffff00>夢の欠片</co>×{}", pGameEnv->paymentMoney);
    return Util::SetCreateFontLT(currentScene(), text, {640, 592}, Balance, 0.75f);
}

void addBalance() {
    Label* label = showBalance();
    Util::setWordColor(*label, std::array<std::string_view, 2>{"夢", "欠片"}, {255, 255, 64});
    appearAfter(balanceAppears, label);
    appearAfter(balanceAppears, Util::SetCreateSpriteLT(currentScene(), "dia.png", {610, 592}, BalanceIcon, 0.5f));
}

void addVersion() {
    Util::SetCreateCaption(currentScene(), Caption::Version, "", {10, 592}, Version, 0.5f, white, anchor::leftTop);
    if (pGameEnv->debugMode) Util::SetCreateFontLT(currentScene(), "[release] 2020.04.19", {10, 567}, Version, 0.5f);
}

Node* addExtraStoryIcon() {
    if (!pGameEnv->specialBattleCleared) return nullptr;
    Sprite* icon = Util::SetCreateSprite(currentScene(), "Image/iconTiny.png", {770, 440}, ExtraStoryIcon);
    if (icon) icon->texture()->filter = Filter::Nearest;
    return icon;
}

void showNewestMessage() {
    if (pGameEnv->pendingMessages.empty()) return;
    // back() refers into the list, so the message is handed over before it is popped. The last one
    // queued is shown first, and the open popup then holds the others back.
    Screen::showMessage(pGameEnv->pendingMessages.back(), [] { playSound(sound::cancel); });
    pGameEnv->pendingMessages.pop_back();
    playSound(sound::fanfare);
}

void startDebugBattle() {
    Util::setPlayID(Util::createPlayID());
    pGameEnv->areaId = Area::School;
    requestScene(SceneId::Battle);
}

void startDebugTown() {
    constexpr std::time_t fourthAfternoon = 1470288240;
    // A party that is already there is kept; only an empty first slot brings in the whole party.
    if (!pGameEnv->playerCharacters[0]) Util::addWholeParty();
    pGameEnv->worldTime = fourthAfternoon;
    pGameEnv->halfDayCount = 5;
    pGameEnv->storySituation = StorySituation::FreeAction;
    pGameEnv->storyId = StoryId::day(3);
    requestScene(SceneId::GameStoryMap);
}

}  // namespace

void Title::initShow() {
    // A fight that was chosen but not begun must not follow the player into another game or a replay.
    pGameEnv->encounterBattleRequest = EncounterRequest::None;
    // The play that was left for the title cannot be taken up again from here, so quitting loses nothing of it.
    pGameEnv->unsavedPlay = false;
    NativeBridge::cacheAdvert(NativeBridge::banner);
    Util::createBackGroundFit();
    Util::SetCreateSprite(currentScene(), "BG/title.jpg", layoutCenter, Picture);
    addEndingPictures();
    addLogo();
    addMenuRow(firstRow, FirstRow, {250, 300}, {400, 250});
    addMenuRow(secondRow, SecondRow, {550, 100}, {400, 150});
    appearAfter(extrasAppear, addExtraStoryIcon());
    appearAfter(extrasAppear, TitleOffers::addVideoButton(VideoButton));
    appearAfter(extrasAppear, TitleOffers::addOfferWallButton(OfferWallButton));
    appearAfter(extrasAppear, TitleOffers::addFollowIcon(FollowIcon));
    addBalance();
    addVersion();
    if (pGameEnv->debugMode) addDebugButtons();
    // This runs before the first poll, so a review wish made at start-up never shows once the
    // normal ending is in the collection.
    if (pGameEnv->collectionStories.contains(StoryId::NormalEnding)) pGameEnv->reviewPopupPending = false;
}

void Title::addDebugButtons() {
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Image/UI/title_debug.png", startDebugBattle},
        {"Image/UI/title_debug2.png", startDebugTown},
        {"Image/UI/title_debug3.png", [] { requestScene(SceneId::DebugScene); }},
        {"Image/UI/title_debug4.png", [] { requestScene(SceneId::DebugDetailScene); }},
        {"Image/UI/title_debug5.png", [this] { downloadRecords(); }},
    };
    Menu* row = Util::addAt(currentScene(), std::make_shared<Menu>(), {240, -50}, DebugRow);
    for (const auto& [picture, action] : buttons) {
        // Each button takes its own copy of the action, because the array ends with this method.
        row->add(std::make_shared<Button>(picture, "", [action = action] {
            playSound(sound::decide);
            action();
        }));
    }
    row->arrangeInRow(15);
    row->setScale(0.75f);
    appearAfter(balanceAppears, row);
}

void Title::downloadRecords() {
    const auto import = [this](const HttpResponse& response) {
        // The body is only handed on when the download succeeded, and a refused body ends with the
        // same sound as a failed download.
        if (!response.succeeded || !ConfigDataManager::SetUserSharedUserDefault(response.body)) {
            return playSound(sound::incorrect);
        }
        // Otherwise the next save would put the old values back.
        ConfigDataManager::Load(LoadKind::Common);
        playSound(sound::levelUp);
        // recordsImported_ remembers the import, so that exitTransitionStarted leaves the wish to
        // quit standing instead of clearing it.
        pGameEnv->quitOnResume = recordsImported_ = true;
    };
    // `import` is copied because the question is answered after this method has returned. The call
    // is kept in a member so that leaving the screen can drop it.
    const auto download = [this, import] {
        download_ = runtime().post({.url = NativeBridge::serverUrl("/save/loaddata.php"), .tag = "getInsert"}, import);
    };
    askQuestion(
        "サーバーのデータで\nすべてのセーブデータを\n置き換えますか？\n"
        "開発者画面の\n「取り込み前に戻す」で\n元に戻せます。",
        download, [] { playSound(sound::cancel); });
}

void Title::entryTransitionFinished() {
    playMusic(music::title);
}

void Title::exitTransitionStarted() {
    NativeBridge::hideAdvert(NativeBridge::banner);
    // The handler of the download uses this screen, so the call is let go as the screen is left.
    download_.reset();
    // The Back key's wish to quit must not end a game that is started after it.
    pGameEnv->quitOnResume = recordsImported_;
}

// Also decides whether FrameMove polls, opens messages and enables the menus, so one popup holds
// all of them back.
bool Title::acceptsTouches() const {
    return !popupOpen() && !Util::IsProgressing();
}

void Title::FrameMove() {
    showAdverts();
    if (acceptsTouches()) {
        poll();
        showNewestMessage();
    }
    // The logo comes in behind a message too, so that it is there when the message is closed.
    logoOpacity_ = std::min<float>(logoOpacity_ + logoFadePerSecond * pGameEnv->frameDelta, opaque);
    // The running value is a float because a frame adds little: at 60 frames a second it is 1.25,
    // and cutting the sum itself to an integer would lose the quarter every time.
    currentScene().child(Logo)->setOpacity(static_cast<int>(logoOpacity_));
    for (const Tag tag : {FirstRow, SecondRow, VideoButton, OfferWallButton, DebugRow}) {
        // The offers and the debug row may be absent, and the video button removes itself once
        // answered.
        if (auto* menu = currentScene().child<Menu>(tag)) menu->setEnabled(acceptsTouches());
    }
}

void Title::showAdverts() {
    // A queued interstitial goes before the banner and stays queued until showAdvert reports
    // success. The banner is likewise tried on each frame until it has been shown.
    if (NativeBridge::interstitialQueued()) {
        if (NativeBridge::showAdvert(NativeBridge::interstitial)) NativeBridge::queueInterstitial(false);
    } else if (!bannerShown_) {
        bannerShown_ = NativeBridge::showAdvert(NativeBridge::banner);
    }
}

void Title::poll() {
    pollTimer_ += pGameEnv->frameDelta;
    // The flag starts false, so rewards that wait from earlier are paid on the first poll, and
    // after that once per pollPeriod.
    if (!std::exchange(rewardPollDone_, true)) {
        TitleOffers::announcePendingRewards([] {
            playSound(sound::back);
            // The money is added before the message opens, but the figure on the screen only
            // follows when the message is closed.
            showBalance();
        });
    }
    // The exchange has to stand last: it uses up the wish, which must survive while the time is
    // too short or a reward message is open.
    if (pollTimer_ > secondsBeforeReview && !popupOpen() && std::exchange(pGameEnv->reviewPopupPending, false)) {
        TitleOffers::checkReviewPopup();
        // The timer stands still behind the question, so the next payment comes a full period
        // after the answer. That is when a reward queued by the review is paid.
        if (popupOpen()) pollTimer_ = 0;
    }
    if (pollTimer_ > pollPeriod) {
        rewardPollDone_ = false;
        pollTimer_ = 0;
    }
}

void Title::onTouchBegan(const Touch& touch) {
    const int hit =
        Util::CheckTapButton(currentScene(), touch.position, std::array<int, 2>{FollowIcon, ExtraStoryIcon});
    if (hit == ExtraStoryIcon) replayStory(StoryId::LastBonus);
    if (hit != FollowIcon) return;
    // A hit on this tag means that the icon is there, so the child is not tested for null.
    Node& icon = *currentScene().child(FollowIcon);
    icon.setColor(pressedTint);
    TitleOffers::followIconClicked(icon);
    pollTimer_ = 0;
}

void Title::touchEnded(const Touch&) {
    // The icon is gone if the player has agreed to follow, hence the test.
    if (Node* icon = currentScene().child(FollowIcon)) icon->setColor(white);
}

void Title::onBack() {
    quitUnlessUnsaved([] {
        NativeBridge::showAdvert(NativeBridge::interstitial);
        // Only a wish is noted here. If the player picks something from the menu instead,
        // exitTransitionStarted withdraws it.
        pGameEnv->quitOnResume = true;
    });
}

void Title::replayStory(int storyId) {
    // Stays set in the shared environment until something lowers it; GameStartExe does, or a new
    // game would begin as a replay.
    pGameEnv->replayMode = true;
    pGameEnv->halfDayCount = 1;
    pGameEnv->storySituation = StorySituation::Scenario;
    pGameEnv->storyId = storyId;
    // The replay runs under play id 0 and creates no id of its own.
    Util::setPlayID(0);
    requestScene(SceneId::GameStory);
    playSound(sound::decide);
}

void Title::GameStartExe(bool newGamePlus) {
    GameEnv_t& env = *pGameEnv;
    requestScene(SceneId::GameStory, TransitionKind::Fade);
    env.previousSceneId = SceneId::GameStory;  // Until the switch puts the screen that was left here.
    env.playTime = 0;
    env.replayMode = false;
    // Rewards that are paid once in a play-through are keyed by this id, so a new one makes them
    // available again.
    Util::setPlayID(Util::createPlayID());

    env.halfDayCount = 1;
    env.whichWorld = World::Day;
    env.storySituation = StorySituation::Scenario;
    env.storyId = StoryId::Prologue;
    env.worldTime = worldStartTime;
    env.areaId = Area::Home;
    // A kept party does not mean kept progress: the passed stories and flags are cleared for a new
    // game plus as well.
    env.passedStories.clear();
    env.scenarioFlags.clear();
    env.routeTakenToday = {};
    env.quizRotation = 0;

    // Places left by an interrupted story or battle are wiped, so the prologue starts at its first
    // text and the first fight at placement.
    env.resumeStoryText = false;
    env.storyTextIndex = env.storyBgNumber = env.storyBgmNumber = 0;
    env.encounterBattleRequest = EncounterRequest::None;
    env.specialEncounterPending = false;
    env.battleTurn = env.resumeBattleTurn = env.battleDreamFragments = 0;
    env.battleStartMode = BattleSubMode::Placement;

    // A new game plus also stays in its save slot, while a plain new game takes a free one and
    // empties the party before the heroes are added.
    if (newGamePlus) {
        ++env.clearCount;
    } else {
        env.currentSaveSlot = ConfigDataManager::firstFreeSlot();
        env.playerCharacters = {};
        for (const HeroIds& hero : heroIds) Util::AddPlayerCharacter(hero.unit);
    }
    // Needed above all for the party that a new game plus carries over. Slots may be empty.
    for (const auto& hero : env.playerCharacters) {
        if (hero) hero->incapacitatedOnce = hero->released = false;
    }
}
