#pragma once
// The advert reward kinds. Each kind's click kind is one more than the kind.
enum class AdRewardKind : int {
    CoinAdd = 0,
    ClickAdCoinAdd = 1,
    EnergyAdd = 2,
    ClickAdEnergyAdd = 3,
    HeartAdd = 4,
    ClickAdHeartAdd = 5,
    ReturnCoke = 8,
    ClickAdReturnCoke = 9,
    RewardGift = 10,
    ClickRewardGiftAd = 11,
    EveryDayGift = 12,
    ClickEveryDayGiftAd = 13,
    ForceAd = 14,
    ClickForceAd = 15,
};

constexpr AdRewardKind ClickKindOf(AdRewardKind kind) { return static_cast<AdRewardKind>(static_cast<int>(kind) + 1); }
