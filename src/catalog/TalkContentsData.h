#pragma once

#include <string>

/// The story catalogue: the script file, title and description of every story that is played from a file.
/// A story without a row has empty texts; its script, if any, is built in code.
class TalkContentsData {
public:
    static constexpr int rowCount = 150;

    /// Fills the catalogue. Called at start-up, before any lookup.
    static void SetData();

    static std::string getStoryTitle(int storyId);
    static std::string getStoryPath(int storyId);
    static std::string getStoryDescription(int storyId);
    /// The story's row, or -1.
    static int getDataId(int storyId);
    /// 1000 × (row + 1), and so 0 for a story without a row.
    static int getBaseTextId(int storyId);
    /// The story in a row: 0 for an empty row, -1 outside the table.
    static int getStoryNum(int index);

private:
    static void SetTextData();
};
