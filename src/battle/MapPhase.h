#pragma once

/// What the grid map is doing, which says what a touch means.
enum class BattleMapPhase {
    ChoosingUnit,
    ChoosingDestination,
    Walking,
    ChoosingCommand,
    ChoosingTarget,
    ChoosingSkill,
    AimingSkill,
    ChoosingSecondMove,
    ChoosingItem,
    ChoosingItemUser,
    Animating,  ///< A map skill plays, or a defeated unit fades.
    SkillResult,
    EnemyPlanning,
    EnemyWalking,
    EnemyArrived,
    EnemyAiming,
    Victory,
    VictoryShown,  ///< Any tap leaves.
    EnteringDuel,
    Talking,
};

enum class TurnSide { Opening, PlayerBanner, Player, EnemyBanner, Enemy };

/// The z-orders of the grid map's windows. Each is the tag too, and no two windows share one.
enum MapTag {
    FieldTag,
    SideMenuTag,
    ForecastTag,
    StatusDimmerTag,
    StatusPanelTag,
    PointerTag,
    SkillListTag,
    SkillPromptTag,
    SkillResultTag,
    ItemWindowTag,
    TurnMarkerTag,  ///< Above the windows of the map, which leave its corner free.
    TurnNumberTag,
    SkillDetailTag,
    SkipButtonTag,
    TurnBannerTag,
    FragmentCountTag,
    AutosaveNoteTag,
    VictoryTag,
    TalkWindowTag,
    LoadingHintTag,
};
