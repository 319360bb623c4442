#pragma once

#include <string_view>

#include "menus/status/StatusPage.h"

namespace engine {
class Label;
}

/// The first page of the status screen: the party's names, the calendar, the running story and the balance.
class MainPage : public StatusPage {
public:
    /// `onMemberTapped` is given a party slot.
    explicit MainPage(std::function<void(int)> onMemberTapped);

    /// The button does nothing while a popup is open.
    void addButton(std::string_view stem, engine::Vec2 position, std::function<void()> onClick);
    void showBalance();
    /// The item list covers the corner that the balance holds, and hides it while it is open.
    void setBalanceShown(bool shown);
    void tapped(engine::Vec2 scenePoint) override;

private:
    void addParty();
    void addCalendar();

    std::function<void(int)> onMemberTapped_;
    engine::Label* balance_;
};
