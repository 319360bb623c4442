#pragma once

/// The town map from back to front. Pins and their labels add their area's number.
namespace TownTag {
enum : int {
    Map = 1,
    Tint,
    Menu,
    PlaceBox,
    PlaceName,
    Exploration,
    LabelPlate = 8,
    FirstPin = 10,
    FirstTimeLabel = 20,
    Figure = 30,
    Clock = 50,
    CurfewWindow = 60,
    CurfewText,
};
}
