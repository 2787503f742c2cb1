/*
 * Works as a set of macros that take another macro: the caller passes its own X, the preprocessor
 * applies it to each entry, and the caller undefines X afterwards. UiEvents.h turns the event
 * lists into fields and counts them; UiBinder.cpp turns the button and input lists into listeners.
 * The lists depend on each other: an event named in a pair list must also stand in the plain or
 * string list that declares it, or the binding does not compile. An event that a button name
 * already produces must not be listed again, since the field would be declared twice.
 */
#pragma once
// The names the panel manager knows: one list per kind of widget it refers to,
// and one list per kind of event. Each list is expanded into fields, into the
// lookup at creation and into the bindings at start, so a name is written once.
//
// Object lists take X(field); the button list also takes XN(field, "object
// name") for the one field whose object is named differently.

// clang-format off

// ---- scene references ----

#define UI_OBJECTS(X)                                                                              \
    X(MainUI) X(TestHud) X(TaskPanel) X(TaskWindow) X(GameSettingPanel) X(BlackBGPanel)            \
    X(DefaultPanel) X(GameKeyPanel) X(VerifyingKeyPanel) X(PackagePanel) X(StorePanel)             \
    X(CreatPanel) X(ChooseMapPanel) X(PackageItemDetail) X(StoreItemDetail) X(CreatItemDetail)     \
    X(ShowItemPanel) X(DefaultCreat) X(FreedomCreat) X(CreatingImage) X(RecipePanel)               \
    X(RecipeListPanel) X(OilDialogue) X(OilPanel) X(OilPriceChart) X(OilDealEnd) X(OilRulePanel)   \
    X(ColorPanel) X(GameEndUI) X(CokeCollectionPanel) X(TopTipUIRoot) X(ThanksPanel)               \
    X(GameUpdateImage) X(CoinMultiplyAds) X(ReturnCokeAds) X(LoadingAdsPanel) X(LevelTitleImage)   \
    X(CountDownText) X(SeeItemDetailImageTips) X(GamingAboutPlayer) X(BabyStepTitle) X(KickTips)   \
    X(JumpTips) X(CoinAdsTips) X(EveryDayTips) X(LevelDifficultyTips) X(GamingUI)                  \
    X(GameResultPanel) X(GamingSettingPanel) X(HeartRoot) X(PauseText) X(TouchPanel)               \
    X(StopTouchBG) X(LoadingPanel)

// These fields yield an eng::RectTransform, and BindResolutionEntries relies on that type, so
// moving ResolutionSelectRoot to UI_CONTAINERS would break its compilation. The children of that
// root are the clickable entries, numbered from 0 in child order.
#define UI_RECT_CONTAINERS(X) X(ResolutionSelectRoot) X(PackageContent)

// SelfItemBtnRoot is read as an eng::Transform, the type that RegisterPool takes as a parent and
// ShowHearts as a row. Its children are the carried-item slots: child 0 is slot 0, and its
// position is also the index of its cooldown picture. If that root is missing, no slot is bound.
#define UI_CONTAINERS(X)                                                                           \
    X(PackageImage) X(StoreImage) X(CreatImage) X(SelfItemList) X(PackageHeartRoot)                \
    X(StoreItemList) X(CreatDefaultItemList) X(CreatItemPartsList) X(CreatSelfPartsList)           \
    X(PackageDetailItemTags) X(StoreDetailItemTags) X(CreatDetailItemTags) X(RecipeDetailRoot)     \
    X(RecipeItemRoot) X(OilFloatTextRoot) X(CokeCollectionRoot) X(TaskRoot) X(ThanksRoot)          \
    X(SettingRoot) X(SelfItemBtnRoot) X(TipsRoot) X(AddScoreTextRoot) X(FloatTextRoot)             \
    X(TempRoot)

// Buttons that raise the event "On" + their name + "Click", one button for one event.
#define UI_EVENT_BUTTONS(X)                                                                        \
    X(GameKeyCompleteBtn) X(PackageBtn) X(TakeItemBtn) X(UseItemBtn) X(DropItemBtn)                \
    X(PutBackItemBtn) X(ShowItemCloseBtn) X(SelectMaxCountBtn) X(PackageCloseBtn) X(BuyBtn)        \
    X(StoreDetailCloseBtn) X(StoreCloseBtn) X(StoreBtn) X(OilBtn) X(SortBtn) X(CreatCloseBtn)      \
    X(CreatDetailCloseBtn) X(CreatBtn) X(CreatDefaultItemBtn) X(CreatFreedomSortBtn)               \
    X(CreatSwitchBtn) X(CreatItemBtn) X(CreatPutInBtn) X(CreatPutOutBtn) X(CreatCancelBtn)         \
    X(MapTitle1Btn) X(MapTitle2Btn) X(MapTitle3Btn) X(MapLeftBtn) X(MapRightBtn)                   \
    X(MapPanelCloseBtn) X(RecipeDetailCloseBtn) X(RecipeCloseBtn) X(GameSettingBtn)                \
    X(GameSettingCloseBtn) X(ShadowBtn) X(ShowFPSBtn) X(FastStartBtn) X(PostEffectBtn)             \
    X(InverseBtn) X(SponsorBtn) X(GameDownloadBtn) X(GameForumBtn) X(OilPriceChartBtn)             \
    X(OilTakeMoneyBtn) X(OilPayBackBtn) X(OilBuyBtn) X(OilCloseBtn) X(OilRuleBtn) X(ChessBtn)      \
    X(GameEndlCloseBtn) X(CokeCollectionBtn) X(TaskBtn) X(TaskCloseBtn) X(ThanksPanelCloseBtn)     \
    X(StoreAdsBtn) X(CoinMultiplyAdsBtn) X(ReturnCokeAdsBtn) X(ThanksBtn) X(GamePassVideoBtn)      \
    X(BabySceneBtn) X(EveryDayGiftBtn) X(PassBtn) X(UnlockBtn) X(BabySceneExitBtn)                 \
    X(LevelDifficultyBtn) X(TimeScaleBtn) X(StartGameBtn) X(ResultReplayBtn) X(ResultNextBtn)      \
    X(GamingSettingBtn) X(RePlayBtn) X(GamePauseBtn)

// Buttons that raise an event of another name (several may share one), as (button, event).
#define UI_SHARED_EVENT_BUTTONS(X)                                                                 \
    X(PackagePgUpBtn, OnPackagePgUpClick) X(PackagePgDownBtn, OnPackagePgDownClick)                \
    X(StorePgUpBtn, OnStorePgUpClick) X(StorePgDownBtn, OnStorePgDownClick)                        \
    X(CreatPgUpBtn, OnCreatPgUpClick) X(CreatPgDownBtn, OnCreatPgDownClick)                        \
    X(RecipePgUpBtn, OnRecipePgUpClick) X(RecipePgDownBtn, OnRecipePgDownClick)                    \
    X(CopyQQGroupNumBtn, OnCopyQQGroupNumBtnClick)                                                 \
    X(CopyQQGroupNumBtn_1, OnCopyQQGroupNumBtnClick) X(OilRuleCloseBtn, OnOilRuleCloseBtnClick)    \
    X(OilRuleCloseBtn_1, OnOilRuleCloseBtnClick) X(LevelGuideBtn, OnLevelGuideBtnClick)            \
    X(GameingLevelGuideBtn, OnLevelGuideBtnClick)                                                  \
    X(SelectDetailCloseBtn, OnPackageDetailCloseBtnClick) X(ContinueBtn, OnContinueBtnClick)       \
    X(BackMainBtn, OnBackBtnClick)

// Buttons that the manager handles itself, and the play buttons driven by press and release.
#define UI_OWN_BUTTONS(X)                                                                          \
    X(GameKeyPanelCloseBtn) X(CokeCollectionCloseBtn) X(OilSimpleRuleBtn) X(OilComplexRuleBtn)     \
    X(ColorBtn) X(ColorCloseBtn) X(JumpBtn) X(KickBtn)

// The binder attaches nothing to these. Lookup goes by exact name, so Score, ScoreResult and
// ScoreEva stay apart although they begin alike, and an object renamed in the scene is no longer
// found until its entry here changes too. Every line of a list but the last must end in a
// backslash, and a line comment cannot go between them: the backslash would join the following
// entries to the comment.
#define UI_TEXTS(X)                                                                                \
    X(PackageAllPageCount) X(PackageCurPageIndex) X(PackageAllItemCount) X(SelectedDetailName)     \
    X(SelectedDetailCount) X(SelectedItemDes) X(SelfItemCount) X(GrowValue) X(EnergyValue)         \
    X(CoinCountValue) X(StoreCoinCountValue) X(StoreSelectedName) X(StoreSelectedItemDes)          \
    X(PriceText) X(StoreLimitedCount) X(StoreCurPageIndex) X(StoreAllPageCount)                    \
    X(CreatSelectedItemDes) X(CreatCoinCountValue) X(CreatCurPageIndex) X(CreatAllPageCount)       \
    X(CreatSelectedName) X(CreatDetailItemCount) X(MapName) X(MapRecommendEnergy) X(CurMapIndex)   \
    X(AllMapIndex) X(RecipeCurPageIndex) X(RecipeAllPageCount) X(QQGroupNumber) X(OilPrice)        \
    X(OilCount) X(OilEarning) X(OilTipText) X(OilLastDealTime) X(OilOnceEarning) X(OilCost)        \
    X(OilProfit) X(LoadingSliderValueText) X(MoodText) X(GamingMoodText) X(AdsSkipText)            \
    X(MapTipsText) X(MapUnlockDes) X(MapWeekCount) X(BabyStepIndex) X(LevelDifficulty)             \
    X(LevelDifficultyDes) X(TimeScale) X(Score) X(GameTimeResult) X(ScoreResult)                   \
    X(AllScoreResult) X(CoinResult) X(RewardResult) X(CanWinResult) X(GameTimeEva) X(ScoreEva)     \
    X(CoinEva) X(CanWinEva) X(CurEnergy) X(MaxEnergy) X(GamingTimeScale)

// Pairs of (field, event), so the macro passed in must take two parameters, even if it uses only
// the first. For X(CommandInput, OnCommandInputEdit) the binder listens to the end of editing on
// CommandInput and passes the text to OnCommandInputEdit. The count inputs deliver text as well,
// not a number, so converting it and dealing with empty or non-numeric input is left to the
// handler.
#define UI_INPUT_FIELDS(X)                                                                         \
    X(SelectedItemCountInput, OnSelectedItemCountInputEdit)                                        \
    X(StoreSelectedCountInput, OnStoreSelectedCountInputEdit)                                      \
    X(CreatSelectedCountInput, OnCreatSelectedCountInputEdit)                                      \
    X(CommandInput, OnCommandInputEdit) X(GameKeyInput, OnGameKeyInputEdit)

// MapImage is also a control: BindMapImage puts a click trigger on its object, which raises
// OnMapImageClick. Being in this list gives an image no click handling by itself.
#define UI_IMAGES(X)                                                                               \
    X(SelectedDetailImage) X(StoreSelectedImage) X(CreatSelectedImage) X(MapImage)                 \
    X(LockedMapImage) X(BookImage) X(CustomColorImage) X(MoodImage) X(GamingMoodImage)             \
    X(JumpImage) X(KickImage) X(EnergyFiledImage)

// Separate from UI_IMAGES because one expansion treats all entries of a list as the same kind of
// widget.
#define UI_RAW_IMAGES(X) X(ShowItemImage)

// Only the two volume sliders get listeners, written by hand in BindSliders; LoadingSlider raises
// no event there. A new slider that should report its value needs an entry here, a float event
// below and a binding in BindSliders.
#define UI_SLIDERS(X) X(LoadingSlider) X(BGMVolumeSlider) X(EffectVolumeSlider)

// ---- events that no button of the lists above raises by name ----

#define UI_PLAIN_EVENTS(X)                                                                         \
    X(OnPackagePgUpClick) X(OnPackagePgDownClick) X(OnStorePgUpClick) X(OnStorePgDownClick)        \
    X(OnCreatPgUpClick) X(OnCreatPgDownClick) X(OnRecipePgUpClick) X(OnRecipePgDownClick)          \
    X(OnCopyQQGroupNumBtnClick) X(OnOilRuleCloseBtnClick) X(OnLevelGuideBtnClick)                  \
    X(OnPackageDetailCloseBtnClick) X(OnContinueBtnClick) X(OnBackBtnClick) X(OnGameKeyBtnClick)   \
    X(OnWantBtnClick) X(OnMapImageClick) X(OnBookImageClick) X(OnDetailItemImageClick)             \
    X(OnStoreSelectedImageClick) X(OnCreatSelectedImageClick) X(OnJumpBtnClickDown)                \
    X(OnJumpBtnClickUp) X(OnKickBtnClickDown) X(OnKickBtnClickUp) X(OnSoftKickBtnClickUp)

// The argument is the slider's value exactly as the slider reports it, with no scaling on the way,
// so its range is whatever the slider is set to. Each entry here adds one to UiEvents::kCount, as
// in the other event lists; the pair lists are not counted, since their events are already
// declared elsewhere.
#define UI_FLOAT_EVENTS(X) X(OnEffectSliderChanged) X(OnBGMSliderChanged)

// For the two events the binder raises, OnSelfItemBtnClick and OnResolutionClick, the number is a
// child position counted from 0: a click on the fourth slot passes 3. OnSelfItemClick and
// OnSelfItemBtnClick are separate events, so a handler stored in one does not run for the other.
#define UI_INT_EVENTS(X)                                                                           \
    X(OnPackageItemClick) X(OnSelfItemClick) X(OnStoreItemClick) X(OnCreatDefaultItemClick)        \
    X(OnCreatItemPartsClick) X(OnCreatSelfPartsClick) X(OnRecipeItemClick) X(OnSelfItemBtnClick)   \
    X(OnResolutionClick)

// Holds the same five names as the second column of UI_INPUT_FIELDS: this list declares the
// events, that one raises them, so a new input needs an entry in both. The text arrives by const
// reference, so a handler that needs it after returning must keep a copy.
#define UI_STRING_EVENTS(X)                                                                        \
    X(OnSelectedItemCountInputEdit) X(OnStoreSelectedCountInputEdit)                               \
    X(OnCreatSelectedCountInputEdit) X(OnCommandInputEdit) X(OnGameKeyInputEdit)

// clang-format on
