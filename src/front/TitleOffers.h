#pragma once

#include "engine/Node.h"

// The title's ways of earning dream fragments outside the game.

namespace TitleOffers {

// Each offer is null where its service is absent.

/// The dog who offers a video, or null when there is no such offer in this run. It removes itself once answered.
engine::Node* addVideoButton(int tag);
/// Null until the player has come far enough.
engine::Node* addOfferWallButton(int tag);
engine::Node* addFollowIcon(int tag);

/// Asks the player to follow the maker or, once they have, to share the game.
void followIconClicked(engine::Node& icon);
/// Asks for a review, unless it is too early, one was given or there is no store page to write it on.
void checkReviewPopup();
/// Pays and announces the queued rewards.
void announcePendingRewards(const std::function<void()>& onMessageClosed);

}  // namespace TitleOffers
