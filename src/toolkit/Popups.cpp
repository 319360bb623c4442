/*
 * Builds message windows as a layer holding a dimmed backdrop, a window picture that grows into
 * place, a text and a row of buttons. The one-button and two-button forms differ only in the
 * buttons they hand to the shared builder. Popups share one tag, and removal takes the last of
 * them.
 */
#include "toolkit/Popups.h"

#include "engine/Action.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace Util {
namespace {

enum Tag { Backdrop, Text, Buttons };

void addPopup(Node& parent, Vec2 position, std::string_view text,
              std::initializer_list<std::shared_ptr<Button>> buttons) {
    constexpr float opening = 0.2f;
    Node& popup = *parent.add(std::make_shared<Layer>(), PopupLayerTag, PopupLayerTag);
    // These are children of the popup, not of the scene, so addAt would not shift them; toScene
    // adds the layout's offset instead.
    SetCreateSprite(popup, blackPicture, toScene(layoutCenter), Backdrop, 1, dimmedOpacity);
    if (Sprite* window = SetCreateSprite(popup, "Image/UI/popup_bg.png", toScene(position), Backdrop, 0.1f)) {
        window->run(easeInOut(2, scaleTo(opening, 1)));
    }
    // A window centred at (400, 300) gets its text's top left corner at (230, 400). The wrapping
    // width of 450 is before the scale, so rows take up to 337.5 units on screen.
    Label* label =
        SetCreateFontLT(popup, text, toScene(position + Vec2{-170, 100}), Text, 0.75f, white, popupTextWidth);
    Menu* menu = addAt(popup, std::make_shared<Menu>(), toScene({layoutCenter.x, 200}), Buttons);
    for (const auto& button : buttons) menu->add(button);
    menu->arrangeInRow(40);
    // Text and buttons stay hidden for the 0.2 seconds in which the window grows, so that they do
    // not stand outside it.
    for (Node* content : std::initializer_list<Node*>{label, menu}) {
        content->setVisible(false);
        content->run(sequence(delay(opening), show()));
    }
}

}  // namespace

void createPopupWindow(Node& parent, Vec2 position, std::string_view text, std::function<void()> onOk) {
    addPopup(parent, position, text, {makeButton("Image/UI/pop_ok", std::move(onOk))});
}

void createChoicePopupWindow(Node& parent, Vec2 position, std::string_view text, std::function<void()> onYes,
                             std::function<void()> onNo) {
    addPopup(parent, position, text,
             {makeButton("Image/UI/pop_yes", std::move(onYes)), makeButton("Image/UI/pop_no", std::move(onNo))});
}

void deletePopupWindow(Node& parent) {
    if (Node* popup = parent.lastChild(PopupLayerTag)) popup->removeFromParent();
}

}  // namespace Util
