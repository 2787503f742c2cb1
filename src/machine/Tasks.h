#pragma once
// Tasks (achievements): every part of the game reports a possibly completed
// task here. The first report of an id in the task table completes it for good,
// and the task button pulses until the task panel is closed.
class Tasks {
public:
    // Completes the task when the table has it and it is still open: stamps the
    // time, saves, logs, marks it new, shows the banner and sends the event.
    // Ids without a table entry, and completed ones, change nothing.
    void CheckTasks(int id);

    // The pulse (ScaleAnimation) among the children of the hub's TaskBtn: on
    // while a completion waits in the task panel, off when the panel closes.
    // The backpack's opening starts it too when completions wait.
    static void StartTaskButtonPulse();
    static void StopTaskButtonPulse();
};
