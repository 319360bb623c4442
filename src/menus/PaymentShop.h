#pragma once

#include "catalog/ShopContents.h"
#include "toolkit/Screen.h"

class GoodsCounter;

/// The shop that sells contents for dream fragments. One tap selects a row, and a second offers it.
class PaymentShop : public Screen {
public:
    using sShopData = ShopRow;

    /// Whether the content's condition holds, whatever the balance and whether or not it is owned.
    static bool CheckBuy(int id);
    /// Puts a bonus story into the collection. Every other content is looked up by the feature that it unlocks.
    static void ReleaseContents(int id);

protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void FrameMove() override;
    bool acceptsTouches() const override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBack() override;

private:
    void ControlShop(int row);
    void buy(int row);
    void announcePendingRewards();

    GoodsCounter* counter_ = nullptr;
    float elapsed = 0;
    bool rewardsAnnounced = false;
};
