/*
 * Builds the fixed task table and looks tasks up by id; the settings code marks entries completed
 * and stores them by that id.
 */
#include "data/AchievementInfo.h"

TaskTable Achievements::BuildAchievementTable() {
    struct Row {
        int id;
        const char* name;
        const char* description;
    };
    // Row order is display order, not id order: position 1 holds id 25. Saved completions refer to
    // the id, so changing one here detaches the progress stored under it.
    static constexpr Row rows[] = {
        {0, "无尽的旅途", "通关普通模式所有关卡。"},
        {25, "首秀", "首次完美过关。"},
        {8, "完美通关", "普通关卡全部完美过关。"},
        {10, "第一桶金", "拥有10000金币。"},
        {15, "广告托", "累计观看广告10次。"},
        {16, "职业广告托", "累计观看广告30次。"},
        {3, "一掷千金", "一次性购买可乐100罐以上。"},
        {22, "水果爱好者", "仓库有9种水果。"},
        {35, "自己动手", "自制一个物品。"},
        {33, "可乐大师", "做出10种的自制可乐。"},
        {4, "幸运儿", "有奖可乐中奖。"},
        {5, "超级幸运儿", "有奖可乐中了一等奖。"},
        {7, "天天见", "连续3天进入游戏。"},
        {12, "宠物之家", "获得一个宠物。"},
        {42, "心想事成", "愿望达成1次。"},
        {18, "不死之身", "关卡内累计复活10次。"},
        {19, "无限能量", "关卡内累计补充能量10次。"},
        {28, "成长期", "达到4心。"},
        {29, "成熟期", "达到8心。"},
        {30, "完全体", "达到13心。"},
        {45, "五颜六色", "改变头发颜色3次。"},
    };
    TaskTable table;
    table.reserve(std::size(rows));
    for (const Row& r : rows) table.push_back({r.id, r.name, r.description, 0, eng::DateTime::MinValue()});
    return table;
}

// The pointer leads into the table's own storage and dies when the table is rebuilt or grows. Null
// for an unknown id.
AchievementInfo* Achievements::Find(TaskTable& table, int id) {
    for (auto& task : table)
        if (task.Id == id) return &task;
    return nullptr;
}
