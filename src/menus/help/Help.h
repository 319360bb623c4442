#pragma once

#include "engine/Runtime.h"
#include "menus/help/HelpPages.h"
#include "toolkit/Screen.h"

/// The "how to play" pages. Tapping the support address nine times offers to send the records to the maker.
class Help : public Screen {
protected:
    void initShow() override;
    void InitTransitionFinish() override;
    /// The pages turn beneath a popup too.
    bool acceptsTouches() const override { return true; }
    void touchEnded(const engine::Touch& touch) override;
    void onBack() override;

private:
    void ReDispPage(int page);
    void follow(const HelpPage::Link& link);
    void GameSendDataClickedYes();
    void GameSendDataClickedNo();
    void SendDataResponseHandler(const engine::HttpResponse& response);

    int currentPage = 0;
    std::vector<HelpPage::Link> links_;
    int supportTapCount = 0;
    bool sending = false;  ///< From Yes until the reply has been dealt with.
    engine::HttpCall upload_;
};
