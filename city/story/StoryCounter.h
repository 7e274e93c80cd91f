#pragma once
// The story's one saved counter, "currentXP": read where the home and the city start, raised by
// the story's steps. Every change is stored at once and traced as storyProgress.
#include <string_view>

class StoryCounter {
public:
    StoryCounter() = delete;

    static bool Exists();
    static int Get();  // 0 when absent
    // Adds `amount`, stores the sum and traces it with the step that raised it; returns the sum.
    static int Add(int amount, std::string_view by);
};
