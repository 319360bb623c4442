#pragma once

#include "toolkit/Screen.h"

class MainPage;
class StatusPage;

enum class StatusMode { Main, Sheet, Items, Exchange, Chart };

/// The party's status screen: the main page, and at most one other page over it.
class Status : public Screen {
public:
    StatusMode mode() const { return mode_; }

protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBack() override;

private:
    template <class Page, class... Arguments>
    void openPage(StatusMode mode, Arguments&... arguments);
    void itemTrade();
    void backStatus();

    StatusMode mode_ = StatusMode::Main;
    MainPage* main_ = nullptr;
    StatusPage* page_ = nullptr;  ///< The one that gets the touches.

    // What the pages remember from one opening to the next.
    int lastHelpTag = 0;
    bool chartShowAll = false;
};
