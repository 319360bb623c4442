#include "catalog/SkillData.h"

#include "catalog/Rows.h"
#include "engine/Sprite.h"

namespace SkillData {
namespace {

using enum SkillType;

struct sSkillData {
    int id;
    std::string_view name;
    SkillType type;
    int needSp;
    int volume;
    std::string_view description;  ///< The name serves where there is none.
    SkillEffect effectType;
};

struct Aim {
    int id;
    int range;
    TargetSide side;
    std::string_view prompt;
};

struct sLevelData {
    int expThreshold;
    int volumeAdd;
    int needSpAdd;
};

/// Every skill has the same curve.
constexpr sLevelData s_level_data[] = {{0, 0, 0}, {10, 2, -1}, {25, 4, -2}, {45, 6, -3}, {80, 10, -5}};

constexpr sSkillData s_skill_data[] = {
    // Monsters, and the first strike
    {15, "ひっかく", Physical, 60, 40},
    {16, "噛みつく", Physical, 60, 40},
    {17, "体当たり", Physical, 60, 40},
    {18, "切り裂く", Physical, 100, 70},
    {19, "噛み砕く", Physical, 100, 70},
    {20, "突進", Physical, 100, 70},
    {21, "火炎", Magic, 100, 120},
    {22, "旋風", Magic, 100, 120},
    {23, "地震", Magic, 100, 120},
    {26, "輪廻回帰", Physical, 100, 70},
    {27, "シューティングスター", Physical, 77, 70},
    {29, "先制攻撃", Physical, 0, 25},
    // Sota
    {30, "斬駆", Physical, 30, 45, ""},
    {31, "一刀両断", Physical, 50, 30, "敵の背後から敵の防御を貫通する強力な一撃を放つ", SkillEffect::Piercing},
    {32, "スプレッド", Magic, 50, 80, ""},
    {33, "月光斬", Physical, 65, 95, ""},
    {34, "アイシクル", Magic, 60, 110, ""},
    {35, "アクアリウス", HealSelf, 40, 30, ""},
    {36, "水翔撃", PhysicalMagic, 75, 125, ""},
    {37, "明鏡止水", Support, 35, 25, ""},
    {38, "流星", Physical, 95, 25, ""},
    {39, "氷牢閃", PhysicalMagic, 110, 310, ""},
    // Kakeru
    {40, "クリア", Physical, 40, 45, ""},
    {41, "オーバーヘッド", Physical, 60, 60, ""},
    {42, "ファイアボール", Magic, 50, 85, ""},
    {43, "トゥハード", Physical, 60, 120, ""},
    {44, "シザース", Physical, 80, 25, ""},
    {45, "アジリティ", Support, 30, 30, ""},
    {46, "ディレイ", Support, 30, 30, ""},
    {47, "ロスタイムミリット", Support, 30, 30, ""},
    {48, "スクイーズ", Physical, 100, 80, ""},
    {49, "フレイムトリック", PhysicalMagic, 120, 340, ""},
    // Yona
    {50, "流刀", Physical, 35, 40, ""},
    {51, "浮雲", Physical, 50, 65, ""},
    {52, "岩雲", Physical, 50, 30, "", SkillEffect::Piercing},
    {53, "霞", Physical, 60, 40, ""},
    {54, "荒雲", Physical, 70, 50, ""},
    {55, "陽炎", Physical, 80, 120, ""},
    {56, "瞑想", HealSelf, 70, 30, ""},
    {57, "瀧落し", PhysicalMagic, 80, 170, ""},
    {58, "蜃気楼", Physical, 100, 45, ""},
    {59, "龍曇", Physical, 120, 280, ""},
    // Kanae
    {60, "リヒト", Magic, 45, 50, ""},
    {61, "ハイル", HealSelf, 40, 35, ""},
    {62, "シュラーク", PhysicalMagic, 50, 85, ""},
    {63, "シュトラール", Magic, 60, 55, ""},
    {64, "シャルム", Support, 30, 20, ""},
    {65, "シュピーゲル", Support, 35, 20, ""},
    {66, "クロイツ", Magic, 100, 30, ""},
    {67, "ハイレン", HealSelf, 60, 85, ""},
    {68, "ポラール・リヒト", Magic, 110, 20, ""},
    {69, "ゼーゲン", Magic, 150, 240, ""},
    // Ren
    {70, "キルスラッシュ", Physical, 40, 55, ""},
    {71, "ヴァニッシュ", Magic, 50, 85, ""},
    {72, "ダークバインド", Support, 60, 30, ""},
    {73, "フェイタルラッシュ", Physical, 65, 65, ""},
    {74, "ソウルクラッシュ", Magic, 50, 50, ""},
    {75, "リスクエッジ", Physical, 50, 180, ""},
    {76, "ヴィットカーズ", Support, 25, 100, ""},
    {77, "カオスストレングス", Support, 30, 100, ""},
    {78, "ライフアブソーブ", Physical, 70, 90, ""},
    {79, "デッドエンド", Physical, 110, 260, ""},
    // Kokone
    {80, "戟砕", Physical, 25, 35, ""},
    {81, "割襲槍", Physical, 40, 35, "", SkillEffect::Piercing},
    {82, "電", Magic, 45, 65, ""},
    {83, "連瀑槍", Physical, 60, 20, "流れるような槍さばきによるコンビネーション技\n最大5Hitする"},
    {84, "雷", Magic, 60, 85, ""},
    {85, "痺吼", Support, 60, 35, ""},
    {86, "天雷破", PhysicalMagic, 70, 100, ""},
    {87, "雷電", Magic, 90, 115, ""},
    {88, "連瀑散夜槍", Physical, 90, 30, ""},
    {89, "神槍", Physical, 130, 320, ""},
    // Yuki
    {90, "牙狼撃", Physical, 40, 55, ""},
    {91, "狼殴打", Physical, 50, 45, ""},
    {92, "地脈陣", HealSelf, 60, 30, ""},
    {93, "喉噛爪撃", Support, 60, 25, ""},
    {94, "インファイト", Support, 35, 50, ""},
    {95, "牙狼重撃", Physical, 60, 110, ""},
    {96, "地脈集陣", HealSelf, 60, 100, ""},
    {97, "血狼攻葬陣", Support, 40, 100, ""},
    {98, "爪牙地狼撃", Physical, 70, 50, ""},
    {99, "轟衝天狼撃", Physical, 105, 25, ""},
    // Yoriko
    {100, "アルケミードライブ", Support, 30, 100, ""},
    {101, "テルミットフランべ", PhysicalMagic, 40, 80, ""},
    {102, "マスタードトッピング", Support, 30, 50, ""},
    {103, "プラチナスプリンクラー", Physical, 60, 85, ""},
    {104, "ダイアモンドパイルドライバー", Physical, 50, 40, "", SkillEffect::Piercing},
    {105, "ピーチフレグランス", Support, 60, 50, ""},
    {106, "アシッドフォンデュ", Support, 40, 50, ""},
    {107, "ビタミンアンプル", Support, 40, 50, ""},
    {108, "TETSU_HAW", Physical, 80, 25, ""},
    {109, "ニュークリーンパイ", PhysicalMagic, 130, 300, ""},
    // Map skills
    {130, "覇斬", Physical, 45, 50, "自分に近接する敵1体にダメージを与える"},
    {131, "リセット", Support, 40, 50, "敵を後方へ吹き飛ばす"},
    {132, "みね打ち", Support, 40, 50, "近接する敵1体のSPを減少させる。\nまた次のターン'移動'を抑制する"},
    {133, "ハイル・ロブ", HealAlly, 40, 35, "味方一人の体力を回復させる"},
    {134, "無影身", Support, 30, 50, "次のターン敵の攻撃対象にならなくなる"},
    {135, "加速", Support, 40, 1, "このターンは2回行動が可能になる\n※移動後の使用推奨"},
    {136, "狙撃", Physical, 30, 70, "自分から距離のある敵に間接攻撃を行う"},
    {137, "挑発", Support, 40, 70, "周囲の敵の注意を自分に向かわせる"},
    // Their stronger forms
    {140, "新覇斬", Physical, 60, 80, "自分に近接する敵1体に大ダメージを与える"},
    {141, "フルリセット", Support, 60, 100, "敵を大きく後方へ吹き飛ばす"},
    {142, "棟打ち", Support, 60, 100, "近接する敵1体を次のターン行動不能にする"},
    {143, "ハイル・リーヴ", HealAround, 60, 70, "自分の周囲にいる味方を大幅に回復させる"},
    {144, "影襲脚", Support, 60, 50, "敵や障害物を貫通する広範囲移動術"},
    {145, "救助", Support, 60, 1, "離れた位置にいる味方を自分の傍に引き寄せる"},
    {146, "超狙撃", Physical, 50, 100, "自分から距離のある敵に強力な攻撃を行う"},
    {147, "集気陣", Support, 30, 10,
     "待機中の回復量を大幅に増幅させる\nまた、攻撃しても休息待機に扱いになり、ターン終了時に\n大きく回復する"},
};

constexpr Aim mapSkillAims[] = {
    {130, 1, TargetSide::Enemy, "攻撃対象の選択"},     {131, 1, TargetSide::Enemy, "攻撃対象の選択"},
    {132, 1, TargetSide::Enemy, "攻撃対象の選択"},     {133, 2, TargetSide::Own, "回復対象の選択"},
    {134, 0, TargetSide::Own, "スキル発動確認"},       {135, 0, TargetSide::Own, "スキル発動確認"},
    {136, 3, TargetSide::Enemy, "攻撃対象の選択"},     {137, 0, TargetSide::Own, "攻撃対象の確認"},
    {140, 1, TargetSide::Enemy, "攻撃対象の選択"},     {141, 1, TargetSide::Enemy, "攻撃対象の選択"},
    {142, 1, TargetSide::Enemy, "攻撃対象の選択"},     {143, 1, TargetSide::Own, "回復対象の確認"},
    {144, 4, TargetSide::Destination, "移動先の選択"}, {145, 6, TargetSide::DistantAlly, "救出対象の選択"},
    {146, 4, TargetSide::Enemy, "攻撃対象の選択"},     {147, 0, TargetSide::Own, "攻撃対象の確認"},
};

const sSkillData& skill(int id) {
    return rowWithId(s_skill_data, id);
}

}  // namespace

int getSkillLevel(int uses, bool oneBased) {
    int level = 0;
    while (level + 1 < std::ssize(s_level_data) && uses >= s_level_data[level + 1].expThreshold) ++level;
    return oneBased ? level + 1 : level;
}

std::string_view getSkillName(int id) {
    return skill(id).name;
}

std::string_view getDescription(int id) {
    return skill(id).description.empty() ? skill(id).name : skill(id).description;
}

int getNeedSp(int id, int uses) {
    return skill(id).needSp + s_level_data[getSkillLevel(uses)].needSpAdd;
}

int getVolume(int id, int uses) {
    return skill(id).volume + s_level_data[getSkillLevel(uses)].volumeAdd;
}

SkillType getType(int id) {
    return skill(id).type;
}

std::string_view getTypeName(int id) {
    switch (getType(id)) {
    case Physical: return "物理攻撃";
    case Support: return "補助効果";
    case HealAlly:
    case HealSelf: return "回復";
    case Magic: return "魔法攻撃";
    case PhysicalMagic: return "物理魔法";
    default: return "";
    }
}

SkillEffect getEffectType(int id) {
    return skill(id).effectType;
}

int getRange(int id) {
    return rowWithId(mapSkillAims, id).range;
}

TargetSide getTargetSide(int id) {
    return rowWithId(mapSkillAims, id).side;
}

std::string_view getMapSkillDescription(int id) {
    return rowWithId(mapSkillAims, id).prompt;
}

std::shared_ptr<engine::Sprite> getSkillNameImage(int id) {
    constexpr int firstHeroSkill = 30;
    constexpr int perColumn = 10;
    constexpr int width = 144;
    constexpr int height = 48;
    const int index = id - firstHeroSkill;
    const engine::Rect cell{index / perColumn * width, index % perColumn * height, width, height};
    return std::make_shared<engine::Sprite>(engine::frameOf("Image/skill_name.png", cell));
}

}  // namespace SkillData
