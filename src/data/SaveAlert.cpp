/*
 * Turns write results into at most one message box per run of failures. Watch ties each file's
 * write callback to one shared streak, which holds a path from its failed write to its next good
 * one. Only a failure that finds the set empty, with no Quiet alive, is logged and shown.
 */
#include "data/SaveAlert.h"

#include <set>

#include "engine/core/Log.h"

namespace {

struct Streak {
    std::set<std::string> failing;  // paths whose last write failed
    int quiet = 0;
};

Streak& State() {
    static Streak streak;
    return streak;
}

void Report(const eng::SaveFile& file, bool ok) {
    Streak& s = State();
    const std::string path = file.Path().string();
    if (ok) {
        s.failing.erase(path);
        return;
    }
    const bool first = s.failing.empty();
    s.failing.insert(path);
    // The path is already in the set, so a failure under Quiet keeps later ones silent even after
    // Quiet ends.
    if (!first || s.quiet > 0) return;
    const std::string text = "存档写入失败：" + SaveAlert::Reason(file) +
                             "。\n进度暂未保存，下次存档时会再试。";
    eng::Log::Error(text);
    if (SaveAlert::Show()) SaveAlert::Show()(text);
}

}  // namespace

void SaveAlert::Watch(eng::SaveFile& file) {
    file.onWrite = [&file](bool ok) { Report(file, ok); };
}

std::function<void(const std::string&)>& SaveAlert::Show() {
    static std::function<void(const std::string&)> show;
    return show;
}

std::string SaveAlert::Reason(const eng::SaveFile& file) {
    switch (file.writeFault()) {
        case eng::FileIO::WriteFault::NoSpace: return "磁盘空间不足";
        case eng::FileIO::WriteFault::NoPermission: return "没有写入权限";
        default: return "无法写入文件";
    }
}

void SaveAlert::Reset() {
    // Zeroes the quiet count too: a Quiet still alive would take it to -1 when destroyed.
    State() = Streak{};
    Show() = nullptr;
}

SaveAlert::Quiet::Quiet() { ++State().quiet; }
SaveAlert::Quiet::~Quiet() { --State().quiet; }
