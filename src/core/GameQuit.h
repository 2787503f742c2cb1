#pragma once
// Ending the game from a message box: after a save was cleared or restored the
// blocker goes up first, so nothing can be saved over the new file before the end.
struct GameQuit {
    // Logs "退出游戏" and asks the application to end after the frame.
    static void Quit();
    // Raises the touch blocker, then quits.
    static void QuitBlocked();
};
