/*
 * Builds a table of 150 rows and a map from story id to row out of constant lists of ids, titles
 * and file names, then answers lookups from the two. SetData lays down the rows first and indexes
 * them afterwards; until it has run, lookups find no story. The getters by story id go through the
 * map to a row, and an id without a row ends in empty text, -1 or 0 instead of an error.
 */
#include "catalog/TalkContentsData.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace {

struct StoryEntry {
    int storyId = 0;
    std::string path;
    std::string title;
    std::string description;
};

// Starts out with blank rows because getStoryNum checks its index against rowCount and not against
// the size. A rebuild has to end at that size again.
std::vector<StoryEntry> s_story_table(TalkContentsData::rowCount);
std::map<int, int> s_story_index;

// These folders end in a slash because addRow joins folder and file with nothing between them.
constexpr std::string_view commonFolder = "text/Common/";
constexpr std::string_view characterFolder = "text/Character/";
constexpr std::string_view diaryFolder = "text/CommonExt/";
constexpr std::string_view bonusFolder = "text/Another/";

/// A story that follows no pattern.
struct Single {
    int storyId;
    // Relative to the folder given to addRow, so it may carry a subfolder, as in
    // Sota/RV_Sota_Die.txt.
    std::string_view file;
    std::string_view title;
    std::string_view description = {};
};

/// Four stories of the main line: day, night, dream and after the dream.
struct Chapter {
    // Shared by the day and night stories, as the dream title is by the dream and its aftermath.
    std::string_view wakingTitle;
    std::string_view dreamTitle;
    // Goes to the day story only; the chapter's other rows get an empty description.
    std::string_view description;
};

struct RouteTitles {
    // Serves as the subfolder and again inside the file name: Kakeru gives Kakeru/RV_Kakeru_1.txt.
    std::string_view folder;
    std::string_view name;
    // The six chapters take consecutive ids from here, so 101 covers 101 to 106. The ending has an
    // id of its own.
    int firstChapter;
    int ending;
    std::array<std::string_view, 6> chapters;
    std::string_view endingTitle;
    std::string_view endingDescription;
};

constexpr Single prologue[] = {{1, "RV_Story_prologue.txt", "プロローグ"}};

// An entry's position fixes its chapter number, its file names and its story ids. An extra chapter
// would shift the ids of those after it and run into 41, where finalBattles begins.
constexpr Chapter chapters[] = {
    {"睡眠レター", "神のゲーム盤",
     "ある日、蒼太達は睡眠レターの話を聞いて試してみることにした。\nだがそれが取り返しの付かないゲームへの入り口だった"
     "。"},
    {"夢の真偽", "戦う覚悟",
     "昨日見た夢は睡眠レターのせいなのか半信半疑で学校へ向かう。\nだが翔達も同じ夢を見ていたのだった。"},
    {"夢に囚われて", "味方と敵と",
     "睡眠レターでの体験は幻では無かった。\n手がかりはないが何かしなければと思い行動し始める。"},
    {"モチベーション", "PELLUCOR",
     "奇妙な夢世界に巻き込まれ、心身ともに疲れが見え始めた。\n今後についてメンバーで情報整理することになった。"},
    {"日常生活", "強敵！スコゴン！",
     "夢のことは気になりながらも、無事に終わることを信じ日常生活を\nおくり始めるのだった。"},
    {"休日の過ごし方", "見た目で判断しないで", "学校が休みのこの日、蒼太は有意義な一日を送れるのだろうか。"},
    {"休日の過ごし方2", "まどろみの誘惑",
     "週末の休日。完全に自由な日である。\n果たしてどのような行動をするのだろうか。"},
    {"週の始まり", "夢への疑問",
     "夢世界にも慣れを感じながら日常生活をおくり続ける蒼太達。\n事態は解決へ向かっているのか、悪化しているのか……。"},
    {"明日のために", "胡蝶の夢",
     "順調に夢世界の攻略を進め解放の日まであと1日となった。\n日常生活を送りつつも緊張感が漂い始める。"},
    {"All The Dreamer", "ラストバトル",
     "遂に夢世界のゲームが最終日になるはずの日。\n各々悔いの無いように1日を堪能し最終戦へ覚悟を決める。"},
};

// Carries on after the 40 at which addMainLine stops. 42 has no row, so story 43 sits in row 41
// and its base text id is 42000.
constexpr Single finalBattles[] = {
    {41, "RV_Story_10_battle_lose_battle.txt", "完全な敗北"},
    {43, "RV_Story_10_battle_to_win_event.txt", "勝利への信念"},
    {44, "RV_Story_10_battle_to_win_event2.txt", "勝利への希望"},
    {45, "RV_Story_10_battle_win_result.txt", "世界の真実"},
    {46, "RV_Story_10_lastbattle.txt", "神討伐",
     "この馬鹿げた夢世界のゲームを自分達の世界から無くすために\n黒幕である神に挑む。正真正銘の最終決戦！"},
    {47, "RV_Story_10_lastbattle_after.txt", "解放"},
};

// clang-format off
constexpr RouteTitles routeTitles[] = {
    {"Kakeru", "翔", 101, 1003,
     {"内緒のオファー！", "ターン&ターン", "運命のオーバーラップ", "蕎麦とサッカー", "クロスライン！", "ジャッジ"},
     "ハットトリックライフ", "翔編の最終章です。\n自分の生き様について真剣に考え抜いた翔の後日談"},
    {"Yona", "夜奈", 111, 1004,
     {"定食っていいよね", "頼みごとがあるんだけど！", "家探し！ついでに掃除も", "なぞなぞを解きます", "真実は残酷ナリ",
      "すっきりしたぁ"},
     "真夏の墓参り", "夜奈編の最終章です。\n今は亡き兄の存在に感謝しこれから歩み出す夜奈の後日談"},
    {"Kanae", "叶", 121, 1005,
     {"ウサギの単位は『匹』", "飼育籠をもとめて", "ようこそ！もふもふ", "脱兎のごとく！", "フラッシュバック",
      "全ての食材に感謝を"},
     "この子のいる家", "叶編の最終章です。\nトラウマを乗り越えた叶の後日談"},
    {"Ren", "漣", 141, 1007,
     {"行方不明になった犬", "昼休み、学校廊下にて", "行方不明のUP主", "鉱研亡却のブラックスミス", "正義の執行者",
      "ジャッジメントタイム"},
     "誇り高きプライベートアイ", "漣編の最終章です。\n年相応の反応を垣間見れる漣の後日談"},
    {"Kokone", "心音", 131, 1006,
     {"屋上の逃走劇", "強制入部！", "仲間探しの旅", "部室を守れ！", "転機", "起死回生"},
     "女子会は花火日和", "心音編の最終章です。\n全てが片付いた後の心音の後日談"},
    {"Yoriko", "頼子", 151, 1008,
     {"校舎裏の秘密", "人のうわさは75日", "悩みの種", "伝説のクリニック！", "スランプの改善策", "伝説のクリニック再び"},
     "最後の処方箋", "頼子編の最終章です。\n伝説のクリニックの秘密に迫る頼子の後日談"},
    {"Yuki", "悠生", 161, 1009,
     {"人は見かけじゃない", "悩みごとは相談しよう", "喧嘩するだけでは能がない", "捨て子と帰る家", "抜き打ちテスト",
      "守るためなら躊躇無し"},
     "一匹狼の決闘事情", "悠生編の最終章です。\nバレンタインの乱の真相に迫る悠生の後日談"},
};
// clang-format on

constexpr Single deaths[] = {
    {170, "Sota/RV_Sota_Die.txt", "嘉瀬蒼太 散る"},       {171, "Kakeru/RV_Kakeru_Die.txt", "階上翔 散る"},
    {172, "Yona/RV_Yona_Die.txt", "鶴ヶ坂夜奈 散る"},     {173, "Kanae/RV_Kanae_Die.txt", "嘉瀬叶 散る"},
    {174, "Ren/RV_Ren_Die.txt", "松神漣 散る"},           {175, "Kokone/RV_Kokone_Die.txt", "小柳心音 散る"},
    {176, "Yoriko/RV_Yoriko_Die.txt", "高清水頼子 散る"}, {177, "Yuki/RV_Yuki_Die.txt", "矢田前悠生 散る"},
};

constexpr Single diaries[] = {
    {180, "diary01.txt", "世界の秘密1",
     "学校で見つけた謎の手紙。同様の手紙を7つ全て集めるように、\nまたこの世界の危険性についての考察が書いてある。"},
    {181, "diary02.txt", "世界の秘密2",
     "公園で見つけた謎の手紙。この世界の身体能力の変化や魔法に\nついての考察が書いてある。"},
    {182, "diary03.txt", "世界の秘密3",
     "商店街で見つけた謎の手紙。この世界の秘密を魂という概念で\n考察したものが書いてある。"},
    {183, "diary04.txt", "世界の秘密4",
     "駅前で見つけた謎の手紙。この世界の導入に睡眠レターが\n関わっているのでは？という考察が書いてある。"},
    {184, "diary05.txt", "世界の秘密5",
     "図書館で見つけた謎の手紙。この世界のルール、モンスターに\nついての考察が書いてある。"},
    {185, "diary06.txt", "世界の秘密6",
     "郊外の森で見つけた謎の手紙。この世界の重要な秘密について\n書いてある！……みんなへの共有は時がきたら。"},
    {186, "diary07.txt", "世界の秘密7",
     "海辺で見つけた謎の手紙。この世界のゲームの最後のモンスター\nについての秘密が書いてある。"},
};

constexpr Single endings[] = {
    {1000, "RV_Story_normal_end.txt", "戻らぬ日常",
     "全ての敵を倒しきることができず、逃げ続ける運命となって\nしまった蒼太達の結末。"},
    {1001, "RV_Story_normal_end_ext.txt", "戻ってきた日常？", "全ての敵を倒し、夢から解放された蒼太達の後日談。"},
    {1002, "RV_Story_true_end.txt", "嗚呼、日常という名の幸福", "邪神から自分達の世界を守った蒼太達の物語。"},
};

// Ids and file numbers differ by 1999 up to story 2002 and by 2000 from 2004 on, since 2003 has no
// row.
constexpr Single bonusStories[] = {
    {2000, "Ext_Story1.txt", "【おまけSS】The☆ゲー戦", "ある日の日常の1コマです。"},
    {2001, "Ext_Story2.txt", "【おまけSS】温泉に行こう", "ある日の日常の1コマです。"},
    {2002, "Ext_Story3.txt", "【おまけSS】心音ルート第7章", "本編の心音編の後のアフターストーリーです"},
    {2004, "Ext_Story4.txt", "【座談会】開発者ルーム", "キャラクター達が開発裏話を暴露しちゃいます。"},
    {2005, "Ext_Story5.txt", "【外伝】蒼太の章", "蒼太の知られざる過去のお話です。"},
    {2006, "Ext_Story6.txt", "【外伝】？？の章 前編", "本編では語られなかった9人目の仲間の話です。"},
    {2007, "Ext_Story7.txt", "【外伝】？？の章 後編", "本編では語られなかった9人目の仲間の話です。"},
    {2008, "Ext_Story8.txt", "秘密の酒場", "おまけのシナリオです"},
};

// In spite of their low ids these stand last in the table: story 90 is in row 122, with the base
// text id 123000.
constexpr Single joins[] = {
    {90, "Kokone/RV_Kokone_Join_first.txt", "小柳心音 参戦"},
    {91, "Kokone/RV_Kokone_Join_second.txt", "小柳心音 参戦"},
    {92, "Ren/RV_Ren_Join_first.txt", "松神漣 参戦"},
    {93, "Ren/RV_Ren_Join_second.txt", "松神漣 参戦"},
    {94, "Yoriko/RV_Yoriko_Join_first.txt", "高清水頼子 参戦"},
    {95, "Yoriko/RV_Yoriko_Join_second.txt", "高清水頼子 参戦"},
    {96, "Yuki/RV_Yuki_Join_first.txt", "矢田前悠生 参戦"},
    {97, "Yuki/RV_Yuki_Join_second.txt", "矢田前悠生 参戦"},
};

// Copies the views into strings owned by the table, so callers may pass text that lives only until
// the call returns, as addMainLine and addRoute do with fmt::format.
void addRow(std::string_view folder, const Single& story) {
    s_story_table.push_back({story.storyId, fmt::format("{}{}", folder, story.file), std::string(story.title),
                             std::string(story.description)});
}

void addRows(std::string_view folder, std::span<const Single> stories) {
    for (const Single& story : stories) addRow(folder, story);
}

// Counts the ids on from the prologue's 1, four to a chapter: chapter 1 takes 2 to 5, chapter 2
// takes 6 to 9, and chapter 10 takes 38 to 40.
void addMainLine() {
    int storyId = prologue[0].storyId;
    int number = 0;
    for (const Chapter& chapter : chapters) {
        ++number;
        // Each call uses up one id, so the order of the calls below decides which part gets which.
        const auto add = [&](std::string_view part, std::string_view title, std::string_view description = {}) {
            addRow(commonFolder, {++storyId, fmt::format("RV_Story_{}_{}.txt", number, part), title, description});
        };
        add("daytime", chapter.wakingTitle, chapter.description);
        add("night", chapter.wakingTitle);
        add("dream", chapter.dreamTitle);
        // The last chapter has no such story: 10 < 10 fails, and the count stops just short of the
        // 41 in finalBattles.
        if (number < std::ssize(chapters)) add("dream_after", chapter.dreamTitle);
    }
}

void addRoute(const RouteTitles& route) {
    // The parameter is auto because a chapter passes a number and the ending a word.
    const auto file = [&](auto part) { return fmt::format("{0}/RV_{0}_{1}.txt", route.folder, part); };
    int number = 0;
    for (const std::string_view title : route.chapters) {
        // The id takes number before the increment, the file and description take it after:
        // Kakeru's first chapter is story 101 but file 1.
        const int storyId = route.firstChapter + number++;
        addRow(characterFolder, {storyId, file(number), title, fmt::format("{}編の第{}章です。", route.name, number)});
    }
    addRow(characterFolder, {route.ending, file("Ending"), route.endingTitle, route.endingDescription});
}

// Ids that are not found share one blank entry, so the getters need no check of their own.
const StoryEntry& entryOf(int storyId) {
    static const StoryEntry none;
    const int row = TalkContentsData::getDataId(storyId);
    return row < 0 ? none : s_story_table[row];
}

}  // namespace

// The index is read off the finished table, so SetTextData has to come first. If an id stood in
// two rows, the later row would win.
void TalkContentsData::SetData() {
    SetTextData();
    for (int row = 0; row < rowCount; ++row) {
        // Blank rows carry id 0 and stay out of the index. Otherwise story 0 would be found in row
        // 149 and get the base text id 150000 instead of 0.
        if (s_story_table[row].storyId > 0) s_story_index[s_story_table[row].storyId] = row;
    }
}

// Base text ids follow from the order of the rows, the empty one after the first route included.
void TalkContentsData::SetTextData() {
    s_story_table.clear();
    addRows(commonFolder, prologue);
    addMainLine();
    addRows(commonFolder, finalBattles);
    addRoute(routeTitles[0]);
    // Takes up row 53, so the second route starts in row 54 and its story 111 has the base text id
    // 55000.
    s_story_table.emplace_back();
    // Rows follow the order of routeTitles, not the ids: Ren's 141 is in row 68, ahead of Kokone's
    // 131 in row 75. Sorting that list would change their base text ids.
    for (const RouteTitles& route : std::span(routeTitles).subspan(1)) addRoute(route);
    addRows(characterFolder, deaths);
    addRows(diaryFolder, diaries);
    addRows(commonFolder, endings);
    addRows(bonusFolder, bonusStories);
    addRows(characterFolder, joins);
    // The lists fill 130 rows, and this pads them with 20 blank ones. Stories added after the
    // joins move no existing row, but anything beyond 150 rows would be cut off here.
    s_story_table.resize(rowCount);
}

std::string TalkContentsData::getStoryTitle(int storyId) {
    return entryOf(storyId).title;
}

std::string TalkContentsData::getStoryPath(int storyId) {
    return entryOf(storyId).path;
}

std::string TalkContentsData::getStoryDescription(int storyId) {
    return entryOf(storyId).description;
}

int TalkContentsData::getDataId(int storyId) {
    const auto found = s_story_index.find(storyId);
    return found == s_story_index.end() ? -1 : found->second;
}

int TalkContentsData::getBaseTextId(int storyId) {
    constexpr int textIdsPerStory = 1000;
    // The -1 of a story that is not found becomes 0, while row 0 already gives 1000.
    return textIdsPerStory * (getDataId(storyId) + 1);
}

int TalkContentsData::getStoryNum(int index) {
    return index >= 0 && index < rowCount ? s_story_table[index].storyId : -1;
}
