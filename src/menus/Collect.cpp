/*
 * Lists the endings and the bonus stories in two columns, replays a chosen one and opens the sound
 * room over the page. Only stories in the collection are recorded in entries_, so ContentsSelect,
 * through which both touch handlers go, cannot pick an unknown one. The first touch on a title
 * selects and describes it, and a second asks whether to replay it. While soundRoom_ is set,
 * touches and the Back key belong to the sound room.
 */
#include "menus/Collect.h"

#include <algorithm>
#include <utility>

#include "catalog/ShopContents.h"
#include "catalog/TalkContentsData.h"
#include "engine/Texture.h"
#include "front/Title.h"
#include "menus/MenuParts.h"
#include "menus/SoundRoom.h"
#include "persistence/ConfigDataManager.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"

using namespace engine;

/// Where the first row of a list stands, and how far down the next.
struct Collect::Column {
    Vec2 title;
    Vec2 highlight;
    Size highlightSize;
    int pitch;
};

namespace {

enum Tag { BackButton = backdropTag + 1, SoundRoomButton, Window, Description, Highlight, Titles, Overlay };

/// Hidden under the sound room, the page's buttons would still take their touches.
void enableButtons(bool enabled) {
    for (const Tag tag : {BackButton, SoundRoomButton}) {
        // The sound room button is missing until that content is bought.
        if (auto* menu = currentScene().child<Menu>(tag)) menu->setEnabled(enabled);
    }
}

}  // namespace

void Collect::initShow() {
    addBackdrop("BG/collect1_bg.jpg");
}

void Collect::InitTransitionFinish() {
    constexpr Column endings{.title{40, 522}, .highlight{35, 532}, .highlightSize{250, 32}, .pitch = 38};
    constexpr Column bonuses{.title{480, 520}, .highlight{475, 523}, .highlightSize{280, 30}, .pitch = 40};
    Scene& scene = currentScene();
    playMusic(music::title);
    addBackButton(scene, {712, 150}, BackButton, leaveForTitle);
    // The backdrop is fetched along with the button, ahead of the first click.
    if (Util::CheckBuyContent(ContentId::SoundRoom)) {
        Util::addButton(scene, "Image/UI/sound_room", {698, 200}, SoundRoomButton, [this] { ClickedSoundRoom(); });
        engine::preload(soundRoomBackdrop);
    }
    Util::addPicture(scene, windowPicture, {400, 65}, Window)->setScale(1, 0.75f);
    description_ = Util::SetCreateFontLT(scene,
                                         "このページではゲーム状況を確認することが出来ます。\n"
                                         "また、解放したストーリーの回想や夢の欠片で交換した\n"
                                         "おまけストーリーの閲覧もできます。",
                                         {60, 112}, Description, 0.75f, white, 920);
    for (int id = StoryId::NormalEnding; id <= StoryId::LastRouteEnding; ++id) {
        // The row is the distance from the first ending's id, so the ids of the endings must
        // follow one another without gaps.
        addEntry(endings, id - StoryId::NormalEnding, id);
    }
    for (int place = 0; const BonusStory& bonus : bonusStories) addEntry(bonuses, place++, bonus.story);
    // One highlight serves both columns. It stays hidden and without a size until ContentsSelect
    // fits it to an entry.
    highlight_ = addHighlight(scene, {}, {}, Highlight);
    highlight_->setVisible(false);
}

void Collect::addEntry(const Column& column, int place, int storyId) {
    constexpr int touchWidth = 20;
    const bool known = pGameEnv->collectionStories.contains(storyId);
    // Padding to a fixed width gives short titles as wide a touch area as long ones, because the
    // label itself is tested for the touch.
    const std::string text = Util::SpaceFillString(known ? TalkContentsData::getStoryTitle(storyId) : "?     ?     ?",
                                                   touchWidth, Align::Left, /*fullWidth=*/true);
    // In the endings column, place 3 lies 3 * 38 = 114 lower, with its title at 408 and its
    // highlight at 418.
    const Vec2 down{0, -column.pitch * place};
    const Label* title = Util::SetCreateFontLT(currentScene(), text, column.title + down, Titles, 0.6f);
    if (known) entries_.push_back({storyId, title, {column.highlight + down, column.highlightSize}});
}

std::optional<int> Collect::ContentsSelect(Vec2 scenePoint) {
    const auto entry =
        std::ranges::find_if(entries_, [&](const Entry& each) { return each.title->covers(scenePoint); });
    // A miss leaves the last description and highlight standing.
    if (entry == entries_.end()) return std::nullopt;
    description_->setText(TalkContentsData::getStoryDescription(entry->storyId));
    highlight_->setPosition(Util::toScene(entry->highlight.origin()));
    resizeHighlight(*highlight_, entry->highlight.size());
    highlight_->setVisible(true);
    return entry->storyId;
}

void Collect::onTouchMoved(const Touch& touch) {
    // Sliding over the titles only previews them; the selection changes when the touch ends.
    if (!soundRoom_ && !popupOpen()) ContentsSelect(touch.position);
}

void Collect::onTouchEnded(const Touch& touch) {
    if (soundRoom_) return soundRoom_->BGMSelect(touch.position);
    const auto story = ContentsSelect(touch.position);
    // The new choice is stored before it is compared. From no selection, a touch on story 5 only
    // selects it, and the next touch on 5 goes on to the question. A touch beside the titles
    // clears the selection.
    if (std::exchange(selectedStoryId, story) != story || !story) return;
    askQuestion(
        TalkContentsData::getStoryTitle(*story) + "\n\nこのストーリーを再生しますか？\n\n※セーブはできません。",
        [id = *story] { Title::replayStory(id); }, decline);
}

void Collect::ClickedSoundRoom() {
    if (popupOpen()) return;
    // The page's buttons stay disabled until ClickedBackScenario enables them again.
    enableButtons(false);
    soundRoom_ =
        Util::addAt(currentScene(), std::make_shared<SoundRoom>([this] { ClickedBackScenario(); }), {}, Overlay);
    playSound(sound::select);
}

void Collect::ClickedBackScenario() {
    // The pointer is cleared as the node is removed, since it also tells the touch handlers and
    // onBack that the room is open.
    std::exchange(soundRoom_, nullptr)->removeFromParent();
    enableButtons(true);
    ConfigDataManager::Save(SaveKind::System);
    decline();
}

void Collect::onBack() {
    // Back closes the sound room first and leaves the page only when none is open.
    soundRoom_ ? ClickedBackScenario() : leaveForTitle();
}
