/*
 * Turning a page replaces the drawn group and the tappable links together, so a touch is matched
 * against what is on screen. A touch that ends is tried on the links first, then on the two halves
 * that turn the page. A support link counts taps until it asks to send the records; from a Yes on,
 * `sending` blocks touches until the closing message has been dismissed.
 */
#include "menus/help/Help.h"

#include <fmt/core.h>

#include "engine/Texture.h"
#include "menus/MenuParts.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { BackButton = backdropTag + 1, Hint, Page };
enum PageTag { Frame, LinkBox, Text, Picture };

using Link = HelpPage::Link;

constexpr Rect previousZone{0, 10, 400, 600};
constexpr Rect nextZone{400, 10, 400, 600};
constexpr int tapsForUpload = 9;

Rect areaOf(const Link& link) {
    // A link is placed by its top left corner, but a `Rect` starts at the bottom left with y
    // upwards. A corner at {100, 300} with a height of 40 gives an area from y 260 to 300.
    return {link.corner - Vec2{0, link.size.height}, link.size};
}

void drawPage(Node& parent, const HelpPage& page) {
    Util::DrawBox(parent, 0, 45, 800, 500, Frame, 1, /*noMargin=*/true);
    Util::SetCreateFont(parent, page.heading, {400, 573}, Text);
    for (const auto& row : page.rows) {
        Util::SetCreateFontLT(parent, row.text, {row.left, row.top}, Text, 0.6f, row.color, 1300);
    }
    for (const auto& picture : page.pictures) Util::SetCreateSpriteLT(parent, picture.path, picture.corner, Picture);
    for (const Link& link : page.links) {
        const Color color = link.target == Link::Target::WebSite ? Color{200, 255, 0} : Color{0, 200, 255};
        Util::addAt(parent, std::make_shared<ColorLayer>(withOpacity(color, 32), link.size), areaOf(link).origin(),
                    LinkBox);
    }
}

}  // namespace

void Help::initShow() {
    addBackdrop("BG/save_load_bg.jpg");
    addBackButton(currentScene(), {730, 20}, BackButton, [this] { onBack(); });
    Util::SetCreateFontLT(currentScene(), "※画面左右をタップでページめくり", {10, 30}, Hint, 0.5f, {255, 32, 32});
}

void Help::InitTransitionFinish() {
    playMusic(music::setting);
    ReDispPage(currentPage);
}

void Help::ReDispPage(int page) {
    // Turning past either end redraws the same page: a left tap on page 0 asks for -1 and gets 0.
    currentPage = Util::Clamp(page, 0, lastHelpPage);
    HelpPage contents = helpPage(currentPage);
    currentScene().removeChild(Page);
    Node& group = *Util::addLayoutGroup(Page);
    drawPage(group, contents);
    // The hidden page keeps out of the count.
    if (currentPage < lastHelpPage)
        Util::SetCreateFontRB(group, fmt::format("{}/{}", currentPage + 1, lastHelpPage), {770, 560}, Text, 0.75f);
    // Moved only after drawing, since this empties `contents.links`.
    links_ = std::move(contents.links);
    // The next page turned to is one of the two beside this one.
    for (const int near : {currentPage - 1, currentPage + 1}) {
        // At the first and last page only one neighbour exists.
        if (near < 0 || near > lastHelpPage) continue;
        for (const auto& picture : helpPage(near).pictures) engine::preload(picture.path);
    }
}

void Help::touchEnded(const Touch& touch) {
    if (sending || leaving()) return;
    const Vec2 point = Util::toLayout(touch.position);
    for (const Link& link : links_) {
        // The link boxes lie within the page-turning halves, so they must be tried first or a tap
        // on them would turn the page.
        if (areaOf(link).contains(point)) return follow(link);
    }
    if (previousZone.contains(point)) {
        ReDispPage(currentPage - 1);
    } else if (nextZone.contains(point)) {
        ReDispPage(currentPage + 1);
    }
}

void Help::follow(const Link& link) {
    if (link.target == Link::Target::WebSite) return NativeBridge::OpenSite(link.sitePage);
    // Taps one to eight end here; the ninth clears the count and asks. Turning pages does not
    // reset it.
    if (++supportTapCount < tapsForUpload) return;
    supportTapCount = 0;
    askQuestion(
        "不具合調査のために\nゲーム情報を送信します。\n※個人情報は含まれません。", [this] { GameSendDataClickedYes(); },
        [this] { GameSendDataClickedNo(); });
}

void Help::GameSendDataClickedYes() {
    sending = true;
    // The call is kept in a member so that leaving the screen can drop it.
    upload_ = runtime().post({.url = NativeBridge::serverUrl("/save/savedata.php"),
                              .tag = "setInsert",
                              .body = ConfigDataManager::GetUserSharedUserDefault()},
                             [this](const HttpResponse& response) { SendDataResponseHandler(response); });
}

void Help::GameSendDataClickedNo() {
    // This is also the closing step of both reply messages, and the one place that lets touches
    // through again.
    decline();
    sending = false;
}

void Help::SendDataResponseHandler(const HttpResponse& response) {
    if (response.succeeded) {
        showMessage("データを送信しました。\nご協力ありがとうございます。", [this] { GameSendDataClickedNo(); });
    } else {
        showMessage("データを送信できませんでした。\n通信環境を確認して、\nもう一度お試しください。",
                    [this] { GameSendDataClickedNo(); });
    }
}

void Help::onBack() {
    // The screen lasts until the transition is over, but a reply must not open its popup over the title.
    upload_.reset();
    leaveForTitle();
}
