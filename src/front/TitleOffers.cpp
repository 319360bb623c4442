/*
 * Decides which offers the title may show and carries out the player's answers. An offer needs its
 * platform service and a story in the collection, and some also a bonus that has not been used.
 * The rewards for a review or a follow are not paid on the spot: queueOnce puts them in the shared
 * queue, and the title's next poll pays them through announcePendingRewards. The video offer goes
 * through the native bridge instead.
 */
#include "front/TitleOffers.h"

#include <fmt/core.h>

#include "front/Rewards.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "toolkit/Overlays.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"

using namespace engine;
using NativeBridge::Service;

namespace TitleOffers {
namespace {

// The questions below name these amounts in their own text, 10 for the review and 5 for the
// follow, so a change here needs the same change there.
constexpr PendingReward reviewReward{RewardKind::Review, 10};
constexpr PendingReward followReward{RewardKind::Follow, 5};

bool collected(int storyId) {
    return pGameEnv->collectionStories.contains(storyId);
}

void decline() {
    playSound(sound::cancel);
}

// `given` is the lasting flag in the game environment, changed through the reference. It is raised
// together with the queueing and before the save, so a second answer adds nothing.
void queueOnce(bool& given, PendingReward reward) {
    if (given) return;
    given = true;
    pGameEnv->pendingRewards.push_back(reward);
    ConfigDataManager::Save(SaveKind::System);
}

void GameADClicked(Node& button) {
    // Both answers take the offer away, so each callback gets a copy of this closure. What it
    // refers to is the node, which must still exist when the question is answered.
    const auto withdraw = [&button] {
        pGameEnv->offerMovieBonus = false;
        button.removeFromParent();
    };
    Screen::askQuestion(
        "ゲームプレイご苦労様じゃの。\nお得な情報持ってきたぞ！\nなんと今だけ動画を見ることで\n"
        "<co=ff0000>夢の欠片</co>プレゼント中じゃ！\n\n…まぁ、ぶっちゃけ広告だが\n悪い話ではないじゃろ？",
        [withdraw] {
            pGameEnv->movieBonusEnabled = false;
            withdraw();
            NativeBridge::playRewardedVideo();
        },
        [withdraw] {
            decline();
            withdraw();
        });
}

}  // namespace

Node* addVideoButton(int tag) {
    // The wish is cleared and not just passed over, so reaching that story later in the same run
    // does not by itself bring the offer back.
    if (!collected(StoryId::FirstDreamAfter)) pGameEnv->offerMovieBonus = false;
    if (!pGameEnv->movieBonusEnabled || !pGameEnv->offerMovieBonus || !NativeBridge::has(Service::Video))
        return nullptr;
    Menu* menu = Util::addAt(currentScene(), std::make_shared<Menu>(), {52, 470}, tag);
    // The whole menu is handed over as the thing to remove, so the dog and the lettering vanish
    // with the button.
    Button* button = menu->add(std::make_shared<Button>("Image/map_tip.png", "", [menu] { GameADClicked(*menu); }));
    button->add(Util::makeDog())->setPosition({48, 48});
    Util::SetCreateSprite(*button, "Image/UI/ad_font.png", {48, 88}, tag);
    return menu;
}

Node* addOfferWallButton(int tag) {
    if (!collected(StoryId::FirstDreamAfter) || !NativeBridge::has(Service::OfferWall)) return nullptr;
    return Util::addButton(currentScene(), "Image/UI/offer_wall", {730, 545}, tag, Util::openOfferWall);
}

Node* addFollowIcon(int tag) {
    if (!collected(StoryId::FifthDreamAfter) || !NativeBridge::has(Service::Account)) return nullptr;
    const auto* picture = pGameEnv->followBonusGiven ? "Image/UI/title_follow_none.png" : "Image/UI/title_follow.png";
    return Util::SetCreateSprite(currentScene(), picture, {730, 485}, tag);
}

void followIconClicked(Node& icon) {
    const std::string& handle = services().settings.accountHandle;
    // The same icon serves two purposes: once the follow bonus is given it asks the player to
    // share, which queues no reward.
    if (pGameEnv->followBonusGiven) {
        const auto share = [] {
            NativeBridge::share("地味だけど意外とハマる！！たまにはノベル風シミュレーションRPGはいかが！？ #Pellucor");
        };
        return Screen::askQuestion(
            fmt::format("このゲームのことを\nみんなに教えよう！！\n投稿しますか？\n\n公式アカウント\n「{}」", handle),
            share, decline);
    }
    const auto follow = [&icon] {
        // The icon goes for the rest of this visit. When the title is built again it returns with
        // the other picture, as the flag is set by then.
        icon.removeFromParent();
        NativeBridge::openAccountPage();
        queueOnce(pGameEnv->followBonusGiven, followReward);
    };
    Screen::askQuestion(fmt::format("お得な情報が満載の\n公式アカウントを\nフォローしよう！！\nアカウント「{}」\n\n"
                                    "フォローするともれなく\n<co=ff0000>夢の欠片5個</co>をプレゼント！！",
                                    handle),
                        follow, decline);
}

void checkReviewPopup() {
    // The caller has used up its wish by now, so a refusal here means no question until another
    // wish is made.
    if (!collected(StoryId::FifthDreamAfter) || pGameEnv->reviewBonusGiven || !NativeBridge::has(Service::StorePage)) {
        return;
    }
    const auto review = [] {
        NativeBridge::openStorePage();
        queueOnce(pGameEnv->reviewBonusGiven, reviewReward);
    };
    Screen::askQuestion(
        "このゲームを評価してください\n<co=ff0000>夢の欠片10個プレゼント中！！</co>\n\nPellucorをプレイしていただき\n"
        "誠にありがとうございます。\nよろしければ、レビューを\n書いていただけると、\n今後の励みになります。",
        review, decline);
}

void announcePendingRewards(const std::function<void()>& onMessageClosed) {
    payPendingRewards(rewardMessage, onMessageClosed);
}

}  // namespace TitleOffers
