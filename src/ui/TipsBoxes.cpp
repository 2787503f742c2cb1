/*
 * Sends a request one of two ways. When the "Tips" pool exists, a box is spawned, posed and handed
 * to TipsBox::Open; otherwise a routine on the manager waits for the pool and calls Show again.
 */
#include "ui/TipsBoxes.h"

#include <utility>

#include "play/NamedPoolSet.h"
#include "ui/UIManager.h"

bool TipsBoxes::IsReady() const { return ui_.pools().GetPool("Tips") != nullptr; }

void TipsBoxes::Show(TipsBox::Request request) {
    TemplatePool* pool = ui_.pools().GetPool("Tips");
    if (!pool) {
        ShowWhenReady(request.animated, std::move(request.text), -1, std::move(request.confirm),
                      std::move(request.close));
        return;
    }
    eng::Transform* root = ui_.TipsRoot.get();
    eng::GameObject* box = root ? pool->Spawn(root->position(), root->rotation()) : pool->Spawn();
    if (!box) return;
    box->transform().SetAsLastSibling();  // the newest box lies on top
    box->transform().set_localPosition(eng::Vector3::Zero());
    // Open grows an animated box from zero to 1. Without animation no tween runs, so the box has
    // to start at full size.
    box->transform().set_localScale(request.animated ? eng::Vector3::Zero() : eng::Vector3::One());
    TipsBox* tips = box->GetComponent<TipsBox>();
    // A reused box keeps its component, and with it the running serial and the authored text
    // height.
    if (!tips) tips = box->AddComponent<TipsBox>();
    tips->Open(ui_, std::move(request));
}

void TipsBoxes::ShowWhenReady(bool animated, std::string text, float seconds,
                              TipsBox::Action confirm, TipsBox::Action close) {
    ui_.StartRoutine(
        WaitReady(animated, std::move(text), seconds, std::move(confirm), std::move(close)),
        "ShowTipsWaitReady");
}

// Takes its arguments by value, so the routine owns the text and actions across the wait;
// references could dangle by then.
eng::Routine TipsBoxes::WaitReady(bool animated, std::string text, float, TipsBox::Action confirm,
                                  TipsBox::Action close) {
    auto ready = eng::Wait::Until([this] { return IsReady(); });  // named: see Routine.h
    co_await ready;
    TipsBox::Request request;
    request.text = std::move(text);
    request.confirm = std::move(confirm);
    request.close = std::move(close);
    request.animated = animated;
    Show(std::move(request));
}
