/*
 * Serves the numbers and texts of the skills from constant tables. Lookups by id go through
 * rowWithId, so an id without a row reads as one with zeros and empty texts. Cost and strength are
 * the skill's own base plus an addition that depends only on how often the skill was used;
 * getSkillLevel turns that count into a row of the curve. Map skills have a second row in another
 * table, which tells how to aim them. The name picture is found from the id alone, by arithmetic.
 */
#include "catalog/SkillData.h"

#include "catalog/Rows.h"
#include "engine/Sprite.h"

namespace SkillData {
namespace {

using enum SkillType;

// Rows may stop early, and the fields left out are zero or empty. Row 15 ends with its volume, so
// its description is empty and its effectType has the value 0.
struct sSkillData {
    int id;
    std::string_view name;
    SkillType type;
    int needSp;
    int volume;
    std::string_view description;  ///< The name serves where there is none.
    // Given only by rows 31, 52, 81 and 104, all of them Piercing.
    SkillEffect effectType;
};

// How the target of a map skill is picked. The skill's name, cost and strength stay in
// s_skill_data under the same id, so a new map skill needs a row in both tables.
struct Aim {
    int id;
    int range;
    TargetSide side;
    std::string_view prompt;
};

// Each row holds totals over the skill's base, not steps from the row before: at level 2 the
// volume gains 4, not 2 + 4.
struct sLevelData {
    // The number of uses from which the level holds. It must rise from row to row, because
    // getSkillLevel climbs until the first threshold that is not reached.
    int expThreshold;
    int volumeAdd;
    int needSpAdd;
};

/// Every skill has the same curve.
constexpr sLevelData s_level_data[] = {{0, 0, 0}, {10, 2, -1}, {25, 4, -2}, {45, 6, -3}, {80, 10, -5}};

// Must stay sorted by id, since rowWithId finds rows by binary search and could miss one that is
// out of place. Gaps do no harm: 24, 25 and 28 have no row and read as empty.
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
    {30, "斬駆", Physical, 30, 45, "敵の脇を駆け抜けながら斬りつける"},
    {31, "一刀両断", Physical, 50, 30, "敵の背後から敵の防御を貫通する\n強力な一撃を放つ", SkillEffect::Piercing},
    {32, "スプレッド", Magic, 50, 80, "敵の足元から水柱を噴き上げる水の魔法"},
    {33, "月光斬", Physical, 65, 95, "間合いを詰め、\n三日月の軌跡で斬りつける\n2Hitする"},
    {34, "アイシクル", Magic, 60, 110, "氷柱を次々と突き立てる氷の魔法"},
    {35, "アクアリウス", HealSelf, 40, 30, "癒しの水をまとい、\n10秒間HPが少しずつ回復する"},
    {36, "水翔撃", PhysicalMagic, 75, 125, "水流とともに斬り上げ、\n落下しながら斬り下ろす\n2Hitする"},
    {37, "明鏡止水", Support, 35, 25, "心を静めて10秒間集中状態になる\n与えるダメージが増え、\n通常攻撃に強くなる"},
    {38, "流星", Physical, 95, 25, "目にも止まらぬ速さで斬り刻む\n5Hitし、後の一撃ほど強くなる"},
    {39, "氷牢閃", PhysicalMagic, 110, 310, "敵を氷の牢に閉じ込め、\n一閃で打ち砕く奥義"},
    // Kakeru
    {40, "クリア", Physical, 40, 45, "跳び込みざまに敵を蹴り飛ばす"},
    {41, "オーバーヘッド", Physical, 60, 60, "宙返りから強烈な蹴りを叩き込む"},
    {42, "ファイアボール", Magic, 50, 85, "炎の球を敵に蹴り込む\n半々の確率で8秒間やけどを負わせる"},
    {43, "トゥハード", Physical, 60, 120, "はるか上空から敵を踏みつける大技\n威力は高いが、2回に1回は外れる"},
    {44, "シザース", Physical, 80, 25, "一瞬で近づき、\n左右の足で連続して蹴る\n3Hitする"},
    {45, "アジリティ", Support, 30, 30, "軽快なステップで\n10秒間回避力を上げる"},
    {46, "ディレイ", Support, 30, 30, "敵の攻めを遅らせ、10秒間鈍足にする"},
    {47, "ロスタイムリミット", Support, 30, 30,
     "残り時間に全てを懸け、\n10秒間狂戦士状態になる\n与えるダメージが大きく増える"},
    {48, "スクイーズ", Physical, 100, 80, "背後から蹴り上げ、\nかかと落としで叩き落とす\n2Hitする"},
    {49, "フレイムトリック", PhysicalMagic, 120, 340, "炎の足技で敵を翻弄し、\n渾身のシュートを放つ奥義\n7Hitする"},
    // Yona
    {50, "流刀", Physical, 35, 40, "流れるように背後へ回り込んで斬る"},
    {51, "浮雲", Physical, 50, 65, "間合いの外から斬撃を飛ばす"},
    {52, "岩雲", Physical, 50, 30, "岩をも断つ抜刀で、\n敵の防御を貫通する", SkillEffect::Piercing},
    {53, "霞", Physical, 60, 40, "残像で敵を惑わせ、\nすれ違いざまに斬る\n2Hitする"},
    {54, "荒雲", Physical, 70, 50, "巨大な斬撃を続けざまに飛ばす\n2Hitする"},
    {55, "陽炎", Physical, 80, 120, "揺らめく残像に紛れ、\n背後の空から斬り込む"},
    {56, "瞑想", HealSelf, 70, 30, "精神を統一してHPを回復する\nさらに7.5秒間攻撃力が上がる"},
    {57, "瀧落し", PhysicalMagic, 80, 170, "旋風で敵を打ち上げ、\n空中から斬り落とす\n2Hitする"},
    {58, "蜃気楼", Physical, 100, 45, "幻で敵を取り囲み、\n見えない刃で斬り刻む\n4Hitする"},
    {59, "龍曇", Physical, 120, 280, "龍と化した斬撃で敵を貫く奥義"},
    // Kanae
    {60, "リヒト", Magic, 45, 50, "光の球を敵にぶつける魔法"},
    {61, "ハイル", HealSelf, 40, 35, "癒しの光で自分のHPを回復する"},
    {62, "シュラーク", PhysicalMagic, 50, 85, "光を込めた一撃で敵を打つ"},
    {63, "シュトラール", Magic, 60, 55, "光線で敵を撃ち抜く魔法\n3回に1回、敵を麻痺させる"},
    {64, "シャルム", Support, 30, 20, "おまじないで敵を惑わせ、\n10秒間鈍足にする"},
    {65, "シュピーゲル", Support, 35, 20, "光の鏡を張り、\n7.5秒間敵の通常攻撃を反射する"},
    {66, "クロイツ", Magic, 100, 30, "三本の光の十字架を敵に突き立てる\n3Hitする"},
    {67, "ハイレン", HealSelf, 60, 85, "大いなる癒しの光で\n自分のHPを大きく回復する"},
    {68, "ポラール・リヒト", Magic, 110, 20, "降り注ぐ極光で敵を包み込む\n5Hitする"},
    {69, "ゼーゲン", Magic, 150, 240, "凝縮した光を解き放ち、\n全てを吹き飛ばす奥義"},
    // Ren
    {70, "キルスラッシュ", Physical, 40, 55, "姿を消して敵を切り刻む"},
    {71, "ヴァニッシュ", Magic, 50, 85, "闇の爆発で敵を飲み込む魔法"},
    {72, "ダークバインド", Support, 60, 30, "闇の鎖で敵を縛り、数秒間麻痺させる"},
    {73, "フェイタルラッシュ", Physical, 65, 65, "姿を消し、前後から敵を切り裂く\n2Hitする"},
    {74, "ソウルクラッシュ", Magic, 50, 50, "自分の残りHPの2割を代償に\n敵の残りHPの1割を削る（最大49）"},
    {75, "リスクエッジ", Physical, 50, 180, "捨て身の一撃で大ダメージを与える\n与えたダメージの8割が自分に返る"},
    {76, "ヴィットカーズ", Support, 25, 100, "呪いをかけ、敵を10秒間毒にする"},
    {77, "カオスストレングス", Support, 30, 100, "混沌の力で7.5秒間攻撃力を上げる"},
    {78, "ライフアブソーブ", Physical, 70, 90, "敵を切り裂き、\n与えたダメージ分のHPを吸収する"},
    {79, "デッドエンド", Physical, 110, 260, "闇の中から必殺の一撃を放つ奥義\n普通の敵なら4回に1回は即死させる"},
    // Kokone
    {80, "戟砕", Physical, 25, 35, "一瞬で踏み込み、敵を突き抜ける"},
    {81, "割襲槍", Physical, 40, 35, "跳び上がって槍を振り下ろし、\n敵の防御を貫通する", SkillEffect::Piercing},
    {82, "電", Magic, 45, 65, "小さな稲妻を敵に落とす雷の魔法"},
    {83, "連瀑槍", Physical, 60, 20, "流れるような槍さばきによる\nコンビネーション技\n最大5Hitする"},
    {84, "雷", Magic, 60, 85, "激しい落雷で敵を撃つ雷の魔法"},
    {85, "痺吼", Support, 60, 35, "雷をまとった突きで、\n敵を数秒間麻痺させる"},
    {86, "天雷破", PhysicalMagic, 70, 100, "敵を打ち上げ、雷とともに貫く\n2Hitする"},
    {87, "雷電", Magic, 90, 115, "巨大な雷雲を呼び、敵を焼き払う魔法"},
    {88, "連瀑散夜槍", Physical, 90, 30, "連瀑槍を極めた、息もつかせぬ連続技\n最大7Hitする"},
    {89, "神槍", Physical, 130, 320, "神速の槍で全てを薙ぎ払う奥義"},
    // Yuki
    {90, "牙狼撃", Physical, 40, 55, "斧を力任せに振り下ろす"},
    {91, "狼殴打", Physical, 50, 45, "懐に飛び込み、拳で殴り飛ばす\n2Hitする"},
    {92, "地脈陣", HealSelf, 60, 30, "大地の力を借りて自分のHPを回復する"},
    {93, "喉噛爪撃", Support, 60, 25, "背後から敵に食らいつき、\n数秒間麻痺させる"},
    {94, "インファイト", Support, 35, 50, "間合いを詰めて\n10秒間狂戦士状態になる\n与えるダメージが大きく増える"},
    {95, "牙狼重撃", Physical, 60, 110, "放り上げた斧を空中でつかみ、\n叩きつける"},
    {96, "地脈集陣", HealSelf, 60, 100, "大地の力を集め、\n10秒間HPが少しずつ回復する"},
    {97, "血狼攻葬陣", Support, 40, 100, "闘志を燃やし、7.5秒間攻撃力を上げる"},
    {98, "爪牙地狼撃", Physical, 70, 50, "三連撃で敵を吹き飛ばす\n最後の一撃は2倍の威力"},
    {99, "轟衝天狼撃", Physical, 105, 25, "斧と拳の猛攻で敵を打ち砕く奥義\n10Hitする"},
    // Yoriko
    {100, "アルケミードライブ", Support, 30, 100,
     "試作の薬を飲み、10秒間、\n回避上昇・攻撃上昇・自然回復の\nどれかひとつを得る"},
    {101, "テルミットフランベ", PhysicalMagic, 40, 80, "投げた二本の薬瓶を射抜き、\n爆発させる"},
    {102, "マスタードトッピング", Support, 30, 50, "毒を塗った矢を放ち、\n敵を10秒間毒にする"},
    {103, "プラチナスプリンクラー", Physical, 60, 85, "敵を蹴り上げ、\n落ちてきたところを射抜く\n3Hitする"},
    {104, "ダイアモンドパイルドライバー", Physical, 50, 40, "引き絞った硬い矢で、\n敵の防御を貫通する",
     SkillEffect::Piercing},
    {105, "ピーチフレグランス", Support, 60, 50, "甘い香りの矢を放ち、\n敵を数秒間麻痺させる"},
    {106, "アシッドフォンデュ", Support, 40, 50, "酸を浴びせて敵のSPを削り、\n10秒間鈍足にする"},
    {107, "ビタミンアンプル", Support, 40, 50,
     "特製の栄養剤で10秒間集中状態になる\n与えるダメージが増え、\n通常攻撃に強くなる"},
    {108, "アイアンジュリエンヌ", Physical, 80, 25, "素早く正確に矢を連射する\n5Hitする"},
    {109, "ニュークリーンパイ", PhysicalMagic, 130, 300, "薬品の霧へ敵を蹴り込み、\n火矢で爆破する奥義\n2Hitする"},
    // Map skills
    {130, "覇斬", Physical, 45, 50, "自分に近接する敵1体に\nダメージを与える"},
    {131, "リセット", Support, 40, 50, "敵を後方へ吹き飛ばす"},
    {132, "みね打ち", Support, 40, 50, "近接する敵1体のSPを減少させる。\nまた、次のターンの「移動」を封じる"},
    {133, "ハイル・ロブ", HealAlly, 40, 35, "味方一人の体力を回復させる"},
    {134, "無影身", Support, 30, 50, "次のターン、\n敵の攻撃対象にならなくなる"},
    {135, "加速", Support, 40, 1, "このターンは2回行動が可能になる\n※移動後の使用推奨"},
    {136, "狙撃", Physical, 30, 70, "自分から距離のある敵に\n間接攻撃を行う"},
    {137, "挑発", Support, 40, 70, "周囲の敵の注意を自分に向かわせる"},
    // Their stronger forms
    {140, "新覇斬", Physical, 60, 80, "自分に近接する敵1体に\n大ダメージを与える"},
    {141, "フルリセット", Support, 60, 100, "敵を大きく後方へ吹き飛ばす"},
    {142, "棟打ち", Support, 60, 100, "近接する敵1体を\n次のターン行動不能にする"},
    {143, "ハイル・リーヴ", HealAround, 60, 70, "自分の周囲にいる味方を\n大幅に回復させる"},
    {144, "影襲脚", Support, 60, 50, "敵や障害物を貫通する広範囲移動術"},
    {145, "救助", Support, 60, 1, "離れた位置にいる味方を\n自分の傍に引き寄せる"},
    {146, "超狙撃", Physical, 50, 100, "自分から距離のある敵に\n強力な攻撃を行う"},
    {147, "集気陣", Support, 30, 10,
     "待機中の回復量を大幅に増幅させる\nまた、攻撃しても休息待機扱いとなり\nターン終了時に大きく回復する"},
};

// Sorted by id for the same search. The ids run from 130 to 137 and from 140 to 147; any other id
// gets range 0 and an empty prompt.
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

// Climbs the curve one row at a time and stops at its last row. With 30 uses the thresholds 10 and
// 25 are reached and 45 is not, so the level is 2, or 3 when counted from 1. From 80 uses on it
// stays at 4, or 5.
int getSkillLevel(int uses, bool oneBased) {
    int level = 0;
    while (level + 1 < std::ssize(s_level_data) && uses >= s_level_data[level + 1].expThreshold) ++level;
    return oneBased ? level + 1 : level;
}

std::string_view getSkillName(int id) {
    return skill(id).name;
}

std::string_view getDescription(int id) {
    // Skill 26, for one, has no text of its own and shows its name. An unknown id gives an empty
    // string, as its name is empty too.
    return skill(id).description.empty() ? skill(id).name : skill(id).description;
}

int getNeedSp(int id, int uses) {
    // The level must count from 0 here, as it is an index into s_level_data; counted from 1, the
    // top level would read past the end. Skill 39 costs 110 at first, 107 from 45 uses and 105
    // from 80.
    return skill(id).needSp + s_level_data[getSkillLevel(uses)].needSpAdd;
}

int getVolume(int id, int uses) {
    // Skill 39 grows from 310 to 320 by its 80th use.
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
    // This is the prompt for choosing the target, not the text that explains the skill, which
    // getDescription gives.
    return rowWithId(mapSkillAims, id).prompt;
}

// The sheet is filled column by column, ten names to a column, beginning with skill 30, so the id
// must be 30 or more. Each call makes a new sprite.
std::shared_ptr<engine::Sprite> getSkillNameImage(int id) {
    constexpr int firstHeroSkill = 30;
    constexpr int perColumn = 10;
    constexpr int width = 144;
    constexpr int height = 48;
    const int index = id - firstHeroSkill;
    // The division comes first and drops the remainder, so the order of the factors matters. Skill
    // 47 has index 17, which gives column 17 / 10 = 1 and row 7, and its cell starts at 144, 336.
    const engine::Rect cell{index / perColumn * width, index % perColumn * height, width, height};
    return std::make_shared<engine::Sprite>(engine::frameOf("Image/skill_name.png", cell));
}

}  // namespace SkillData
