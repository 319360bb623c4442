/*
 * Pins the story catalogue to known rows and checks a walk over all of them. Both tests call
 * SetData first, and then ask by story id or by row number.
 */
#include "catalog/TalkContentsData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StoryCatalogue, RowsStandWhereBaseTextIdsExpectThem) {
    TalkContentsData::SetData();
    struct Case {
        int storyId;
        int baseTextId;
        const char* path;
        const char* title;
    };
    // The base text id does not follow from the story id: 47 has 46000 and 1003 has 53000. The
    // last three ids have no story and must give 0 and empty strings.
    for (const auto [storyId, baseTextId, path, title] : {
             Case{1, 1000, "text/Common/RV_Story_prologue.txt", "プロローグ"},
             Case{37, 37000, "text/Common/RV_Story_9_dream_after.txt", "胡蝶の夢"},
             Case{39, 39000, "text/Common/RV_Story_10_night.txt", "All The Dreamer"},
             Case{47, 46000, "text/Common/RV_Story_10_lastbattle_after.txt", "解放"},
             Case{1003, 53000, "text/Character/Kakeru/RV_Kakeru_Ending.txt", "ハットトリックライフ"},
             Case{111, 55000, "text/Character/Yona/RV_Yona_1.txt", "定食っていいよね"},
             Case{141, 69000, "text/Character/Ren/RV_Ren_1.txt", "行方不明になった犬"},
             Case{136, 81000, "text/Character/Kokone/RV_Kokone_6.txt", "起死回生"},
             Case{180, 105000, "text/CommonExt/diary01.txt", "世界の秘密1"},
             Case{2004, 118000, "text/Another/Ext_Story4.txt", "【座談会】開発者ルーム"},
             Case{97, 130000, "text/Character/Yuki/RV_Yuki_Join_second.txt", "矢田前悠生 参戦"},
             Case{0, 0, "", ""},
             Case{42, 0, "", ""},
             Case{2003, 0, "", ""},
         }) {
        SCOPED_TRACE(storyId);
        EXPECT_EQ(TalkContentsData::getBaseTextId(storyId), baseTextId);
        EXPECT_EQ(TalkContentsData::getStoryPath(storyId), path);
        EXPECT_EQ(TalkContentsData::getStoryTitle(storyId), title);
    }
    EXPECT_EQ(TalkContentsData::getStoryDescription(104), "翔編の第4章です。");
    EXPECT_EQ(TalkContentsData::getStoryDescription(3), "");
}

TEST(StoryCatalogue, WalkingTheRowsMeetsEveryStoryOnce) {
    TalkContentsData::SetData();
    std::set<int> stories;
    // A set keeps one copy of each id, so a story standing in two rows would bring the count below
    // 129. Rows without a story give 0, which is taken out before counting.
    for (int row = 0; row < TalkContentsData::rowCount; ++row) stories.insert(TalkContentsData::getStoryNum(row));
    stories.erase(0);
    EXPECT_EQ(stories.size(), 129u);
    // Row 53 exists but holds no story and gives 0; numbers outside the table give -1. Callers can
    // tell the two apart.
    EXPECT_EQ(TalkContentsData::getStoryNum(53), 0);
    EXPECT_EQ(TalkContentsData::getStoryNum(-1), -1);
    EXPECT_EQ(TalkContentsData::getStoryNum(150), -1);
}

}  // namespace
