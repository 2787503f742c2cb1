/*
 * Builds wish records: a random cola id is drawn for the kind, then the wish and failure texts are
 * made from that id, so texts and id agree. The random source is passed in, so a caller can supply
 * its own; the shorter overload uses the shared one.
 */
#include "data/WantInfo.h"

#include "data/Cola.h"
#include "data/ItemId.h"
#include "data/TextColors.h"
#include "engine/platform/WallClock.h"

WantInfo WantInfo::CreateWant(int kind, eng::RandomSource& random) {
    // Each draw is a whole number in [lo, hi], drawn in this order.
    auto draw = [&random](int lo, int hi) { return random.Range(lo, hi + 1); };
    WantInfo want;
    if (kind != 0 && kind != 1) return want;
    int id = 0;
    if (kind == 0) {
        const int iced = draw(0, 1);
        const int sugar = draw(0, 2);
        const int flavour = draw(0, 9);
        const int grade = draw(0, 2);
        id = ItemId::MakeColaId(0, iced, sugar, flavour, grade, 0);
    } else {
        const int iced = draw(0, 1);
        // Sugar starts at 1 here, so this kind never asks for sugar 0, and its flavour is fixed at
        // 0.
        const int sugar = draw(1, 2);
        const int grade = draw(0, 2);
        id = ItemId::MakeColaId(2, iced, sugar, 0, grade, 0);
    }
    want.WantKind = kind;
    want.WantedItemId = id;
    want.SetTextsFor(id);
    return want;
}

WantInfo WantInfo::CreateWant(int kind) { return CreateWant(kind, eng::Random::Shared()); }

WantInfo WantInfo::EmptyWant() {
    WantInfo want;
    want.WantKind = -1;
    want.WantedItemId = 0;
    want.StartTime = eng::WallClock::Now();
    // Copied from the first reading instead of asking the clock twice, so both times are exactly
    // equal.
    want.DeadlineTime = want.StartTime;
    want.IsDone = 1;
    return want;
}

void WantInfo::SetTextsFor(int colaId) {
    const std::string name = TextColors::ColorText(Cola::ColaName(colaId), TextColors::Get().Red);
    WantText = "想要喝" + name + "!";
    FailText = "因为没有喝到" + name + "，所以变得抑郁了！";
}
