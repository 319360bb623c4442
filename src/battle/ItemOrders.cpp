/*
 * Takes the player from the item list to the use of one item. A first tap highlights an entry and
 * a second tap on it goes ahead: an item for the whole party asks for consent at once, any other
 * usable one opens a member window first. A null target stands for the whole party throughout.
 * `list_` exists while the item window is open and `members_` only while the second window is, so
 * each handler belongs to its own phase.
 */
#include "battle/ItemOrders.h"

#include <fmt/format.h>

#include <utility>

#include "battle/ItemWindows.h"
#include "battle/MapEffects.h"
#include "catalog/ItemData.h"
#include "sound/SoundManager.h"
#include "toolkit/Screen.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"
#include "units/ItemUse.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

void tell(std::string_view text) {
    Screen::showMessage(text, [] { playSound(sound::back); });
}

bool servesWholeParty(int item) {
    const ItemType type = ItemData::getType(item);
    return type == ItemType::HealAll || type == ItemType::RestoreSpAll;
}

/// What those whom the item serves have gained; nothing when it had no effect.
std::vector<Gain> useItem(int item, Character* target) {
    // Each gain starts at minus the value before use, and the value after is added: Hp going from
    // 30 to 80 gives -30 + 80 = 50. The loop must therefore run before the item is used.
    std::vector<Gain> gains;
    for (const Character* unit : target ? Units{target} : living(currentBoard().party)) {
        gains.push_back({unit, -unit->Hp, -unit->Sp});
    }
    if (!ItemData::useItem(target, item)) return {};
    for (Gain& gain : gains) {
        gain.hp += gain.unit->Hp;
        gain.sp += gain.unit->Sp;
    }
    return gains;
}

}  // namespace

void ItemOrders::itemWindow() {
    if (!stage_.takesOrders()) return;
    // The same call opens and closes the window; while a member is being chosen it does neither.
    if (stage_.betweenActions()) {
        createItemWindow();
        playSound(sound::select);
        Util::showTutorialOnce(Tutorial::MapItems);
    } else if (stage_.battlePhase == ChoosingItem) {
        close();
        playSound(sound::cancel);
    }
}

void ItemOrders::createItemWindow() {
    stage_.battlePhase = ChoosingItem;
    stage_.selected = nullptr;
    stage_.clearMarks();
    list_ = Util::addAt(*stage_.root, std::make_shared<ItemWindow>(stage_.itemUseAvailable), {}, ItemWindowTag);
}

void ItemOrders::close() {
    stage_.battlePhase = ChoosingUnit;
    // Both windows carry this tag, so one call removes them, and both pointers are reset with
    // them.
    stage_.root->removeChildren(ItemWindowTag);
    stage_.status.hide();
    list_ = nullptr;
    members_ = nullptr;
}

void ItemOrders::ControlItem(Vec2 point) {
    const auto item = list_->itemAt(point);
    if (list_->closeButtonCovers(point)) {
        close();
        playSound(sound::cancel);
    } else if (item && item != list_->highlighted()) {
        list_->highlight(*item);
        playSound(sound::select);
    } else if (item && stage_.itemUseAvailable) {
        confirm(*item);
        playSound(sound::select);
    }
}

void ItemOrders::confirm(int item) {
    if (!ItemData::CheckUsedItem(item)) {
        tell("このアイテムは戦闘中に\n使用することはできません。");
    } else if (servesWholeParty(item)) {
        askToUse(fmt::format("{}　\nを使用しますか？", ItemData::getName(item)), item, nullptr);
    } else {
        const Units party = currentBoard().party;
        stage_.battlePhase = ChoosingItemUser;
        members_ = Util::addAt(*stage_.root, std::make_shared<MemberWindow>(party), {}, ItemWindowTag);
        // Needs a party of at least one, as the first member is shown at once.
        stage_.status.DispCharaStatus(*party.front());
    }
}

void ItemOrders::ControlItemChara(Vec2 point) {
    Character* member = members_->memberAt(point);
    if (members_->closeButtonCovers(point)) {
        stage_.battlePhase = ChoosingItem;
        // Only the member window goes; the item list stays open with its highlight.
        std::exchange(members_, nullptr)->removeFromParent();
        stage_.status.hide();
        playSound(sound::cancel);
    } else if (member && member != members_->highlighted()) {
        members_->highlight(*member);
        stage_.status.DispCharaStatus(*member);
        playSound(sound::select);
    } else if (member) {
        // The highlight is sure to be set, because `confirm` is reached only by tapping the
        // highlighted item.
        askToUse("このキャラクターにアイテムを\n使用しますか。", *list_->highlighted(), member);
        playSound(sound::select);
    }
}

void ItemOrders::askToUse(std::string_view question, int item, Character* target) {
    Screen::askQuestion(
        question, [=, this] { PopupItemYes(item, target); }, [] { playSound(sound::cancel); });
}

void ItemOrders::PopupItemYes(int item, Character* target) {
    const std::vector<Gain> gains = useItem(item, target);
    // A failed use leaves the windows open and the right to use an item unspent.
    if (gains.empty()) return tell("アイテムは\n使用できませんでした");
    showItemGains(stage_.field, gains);
    stage_.itemUseAvailable = false;
    close();
}
