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
    /// Hidden, the buttons take no tap: a window over the page hides them while it is open.
    void showButtons(bool shown);
    void showBalance();
    void tapped(engine::Vec2 scenePoint) override;

private:
    void addParty();
    void addCalendar();

    std::function<void(int)> onMemberTapped_;
    engine::Label* balance_;
};
