#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "catalog/ShopContents.h"
#include "toolkit/ScrollList.h"

/// What the shop and the item exchange both show: the balance, a list of goods, and a window that describes the
/// selected one. Add it at the origin of a parent whose space is the layout's.
class GoodsCounter : public engine::Node {
public:
    /// Beside the list's lower right corner, clear of its frame and of the window below.
    static constexpr engine::Vec2 backButtonAt{744, 202};

    /// The window shows `guide` until a row is selected.
    GoodsCounter(std::span<const ScrollList::Row> rows, std::string_view guide);

    /// A row's text: the price and the name.
    static std::string caption(const ShopRow& goods);
    /// Asks the question, or says that the balance is too low.
    static void offer(const ShopRow& goods, std::string_view question, std::function<void()> onYes);
    /// The button that leads to more fragments, from the offer wall. It appears once the first dream has been seen,
    /// where there is an offer wall.
    static void addOfferWallButton(engine::Node& parent, int tag, std::function<void()> onClick);

    ScrollList& list() { return *list_; }
    void select(int row, std::string_view description);
    void showBalance();

private:
    ScrollList* list_;
    engine::Label* balance_;
    engine::Label* description_;
};
