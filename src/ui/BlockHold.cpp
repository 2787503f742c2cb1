/*
 * Raise and Release make a matching pair of TouchBlock calls, with held_ barring a second
 * lowering.
 */
#include "ui/BlockHold.h"

#include "ui/UIManager.h"

BlockHold::BlockHold(UIManager& ui) : ui_(&ui) {}

std::shared_ptr<BlockHold> BlockHold::Raise(UIManager& ui) {
    ui.TouchBlock(true);
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<BlockHold>(new BlockHold(ui));
}

void BlockHold::Release() {
    if (!held_) return;
    held_ = false;
    if (UIManager* ui = ui_.get()) ui->TouchBlock(false);
}
