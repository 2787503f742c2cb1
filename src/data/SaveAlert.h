#pragma once
// Tells the player when progress cannot be written (full disk, no permission):
// one message box when writes start failing, none again until every file
// written since has been written successfully. What failed stays pending in its
// file and goes out with that file's next write.
#include <functional>
#include <string>

#include "engine/storage/SaveFile.h"

class SaveAlert {
public:
    // Follows the writes of the file (the save file, the settings file).
    static void Watch(eng::SaveFile& file);
    // Where the message box goes; the game shell points it at its message box.
    // The text is logged as an error either way.
    static std::function<void(const std::string&)>& Show();
    // Why the file could not be written, for the player: "磁盘空间不足", ...
    static std::string Reason(const eng::SaveFile& file);
    // Forgets the failures seen (for tests).
    static void Reset();

    // While one lives, a failure starts a streak without a message box: the
    // caller tells the player itself (the start-up questions do).
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };
};
