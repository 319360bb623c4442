#pragma once

#include "catalog/ShopContents.h"
#include "menus/status/StatusPage.h"

class GoodsCounter;

/// Trades dream fragments for recovery items. A tap on a row offers it at once, and every exchange saves the game.
class ExchangePage : public StatusPage {
public:
    explicit ExchangePage(Close close);

    void tapped(engine::Vec2 scenePoint) override;

private:
    void ReDispScroll();
    void PopupShopYes(const ShopRow& item);

    GoodsCounter* counter_ = nullptr;
};
