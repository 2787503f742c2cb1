// The hub scene's set-up: the model groups and the interface objects it hands
// over, its own buttons, and a second load of the hub after a level.
#include "core/HubModels.h"
#include "core/MainScene.h"
#include "engine/audio/AudioSource.h"
#include "play/GameSound.h"
#include "net/AppConfig.h"
#include "support/GameFixture.h"

namespace {

// Boots into the hub and checks what the scene hands to the controller and the interface: model
// groups, panels, buttons, animators and music. Groups turns the visibility of the models into a
// list of flags that the tests compare as a whole, so a group left on by mistake shows up too.
// Links are recorded by a null opener. One test goes on through a level and back, to see the
// references replaced by those of the newly loaded scene.
class HubSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    // The visible model groups, in the order of the enum.
    std::vector<bool> Groups() {
        HubModels& m = gc().hubModels();
        std::vector<bool> shown;
        // The positions stand for default, package, store, machine and oil. A group whose object
        // is gone counts as hidden, so the list can be read even without the hub's models.
        for (auto* g :
             {&m.defaultModles, &m.packageModles, &m.storeModles, &m.machineModles, &m.oilModle})
            shown.push_back(g->get() && g->get()->activeSelf());
        return shown;
    }
    static eng::NullLinkOpener& Links() {
        // The cast is unchecked, so it relies on the platform's link opener being a NullLinkOpener
        // during the tests.
        return static_cast<eng::NullLinkOpener&>(eng::Platform::linkOpener());
    }
};

using V = std::vector<bool>;

TEST_F(HubSceneTest, OneModelGroupShowsAtATime) {
    EXPECT_EQ(Groups(), (V{true, false, false, false, false}));
    gc().ShowModelGroup(ModelGroup::Store);
    EXPECT_EQ(Groups(), (V{false, false, true, false, false}));
    gc().ShowModelGroup(ModelGroup::oil);
    EXPECT_EQ(Groups(), (V{false, false, false, false, true}));
    gc().ShowModelGroup(static_cast<ModelGroup>(7));
    EXPECT_EQ(Groups(), (V{false, false, false, false, true}))
        << "an unknown group changes nothing";
    gc().ShowDefaultModels();
    EXPECT_EQ(Groups(), (V{true, false, false, false, false}));
    ASSERT_TRUE(gc().hubModels().storeFish);
    EXPECT_EQ(gc().hubModels().storeFish->gameObject().name(), "SaltedFish");
}

TEST_F(HubSceneTest, TheLevelMapHidesTheModelsAndClosingItShowsTheDefaultGroup) {
    // With both flags set, neither the map's first-time prompt nor the practice course comes
    // between opening the map and closing it.
    GameSettings::Get().FirstGuide.FirstTipsShown = 1;
    GameSettings::Get().FirstGuide.BabySceneDone = 1;
    ASSERT_TRUE(Click("StartGameBtn"));
    EXPECT_EQ(Groups(), (V{false, false, false, false, false}));
    ASSERT_TRUE(Click("MapPanelCloseBtn"));
    EXPECT_EQ(Groups(), (V{true, false, false, false, false}));
}

TEST_F(HubSceneTest, TheHubHandsOverItsInterfaceAndReplaysItsAnimations) {
    EXPECT_TRUE(ui().StoreDialog);
    EXPECT_TRUE(ui().WantPanel);
    EXPECT_TRUE(ui().WantBtn);
    ASSERT_TRUE(ui().SeeWantToDoTips);
    EXPECT_EQ(ui().SeeWantToDoTips.transform()->parent(), ui().WantPanel.transform());

    MainScene& hub = *MainScene::Instance();
    ASSERT_EQ(hub.hubAnimators.size(), 3u);
    // The running animators are first moved to 0.6 of their state, so a time of 0 after the replay
    // proves a restart and not that they had stayed at the beginning.
    for (auto& a : hub.hubAnimators)
        if (a->isActiveAndEnabled()) a->Play("Main", 0.6f);
    hub.ReplayHubAnimations();
    for (auto& a : hub.hubAnimators) {
        // Inactive animators were not moved above, so there is nothing to compare for them.
        if (!a->isActiveAndEnabled()) continue;
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Main"));
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    }
}

TEST_F(HubSceneTest, TheRedeemCodeAndWishButtonsRaiseTheirEvents) {
    ASSERT_TRUE(Click("GameKeyBtn"));
    EXPECT_TRUE(Active("GameKeyPanel"));
    EXPECT_TRUE(Active("BlackBGPanel"));
    EXPECT_FALSE(Active("VerifyingKeyPanel"));
    EXPECT_EQ(TextOf(ui().QQGroupNumber), AppConfig::Get().PlayerGroupNumber);
    ASSERT_TRUE(Click("GameKeyPanelCloseBtn"));

    int wishes = 0;
    ui().OnWantBtnClick = [&] { ++wishes; };
    // The wish sits on the backpack's page and shows while a wish is open.
    ui().PackagePanel.SetActive(true);
    ui().WantPanel.SetActive(true);
    ASSERT_TRUE(Click("WantBtn"));
    EXPECT_EQ(wishes, 1);
}

TEST_F(HubSceneTest, TheAdvertBoardAndTheVideoButtonAnswer) {
    ASSERT_TRUE(Click("AdsBtn"));
    EXPECT_EQ(TipsText(), "广告招租详情请询问官方群管理员。");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(Click("GameVideoBtn"));
    EXPECT_EQ(TipsText(), "完美通关演示视频。\n点击确认将跳转视频界面。");
    // Neither confirming the advert's message nor merely showing the video question may open a
    // link; the address appears only after the second confirmation.
    EXPECT_TRUE(Links().opened().empty());
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(Links().opened(), std::vector<std::string>{AppConfig::Get().VideoPageUrl});
}

TEST_F(HubSceneTest, AHubWithoutItsOwnButtonsStartsAndEachLoadHandsOverItsOwnObjects) {
    // A bare set-up: no advert or video button.
    eng::GameObject* bare = eng::GameObject::Create("BareHub");
    bare->AddComponent<MainScene>();
    Run(0.1f);
    // The bare scene has become the current instance even though the booted hub came first. It is
    // destroyed before the test goes on to a level.
    EXPECT_EQ(MainScene::Instance(), bare->GetComponent<MainScene>());
    eng::GameObject::Destroy(bare);
    Run(0.1f);

    // Back from a level: the hub loads again and hands over its new objects.
    CarryCola();
    EnterLevelFromMap(1);
    ASSERT_TRUE(WaitForControl());
    EXPECT_FALSE(gc().hubModels().defaultModles) << "the hub's models went with its scene";
    gc().LeaveToHub();
    ASSERT_TRUE(WaitForScene("MainScene"));
    // The scene's name can match while the loading screen is still up, so the end of loading is
    // awaited separately before the hub is checked and clicked.
    ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading(); }));
    EXPECT_EQ(Groups(), (V{true, false, false, false, false}));
    int keys = 0;
    ui().OnGameKeyBtnClick = [&] { ++keys; };
    ASSERT_TRUE(Click("GameKeyBtn"));
    // A second binding would raise the event twice for one click and make this 2.
    EXPECT_EQ(keys, 1) << "the kept canvas's button is bound once, however often the hub loads";
    ASSERT_TRUE(Click("AdsBtn"));
    EXPECT_EQ(TipsText(), "广告招租详情请询问官方群管理员。");
}

}  // namespace

namespace {

TEST_F(HubSceneTest, TheColaMachineHasItsOwnMusicAndAQuickSwitchBackKeepsTheMainOne) {
    GameSound* sound = GameSound::Instance();
    ASSERT_NE(sound, nullptr);
    auto source = [](const char* name) { return eng::GameObject::Find(name)->GetComponent<eng::AudioSource>(); };
    eng::AudioSource* mainMusic = source("MainBGM");
    eng::AudioSource* machineMusic = source("MachineBGM");
    ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading(); }));
    EXPECT_TRUE(sound->curBGM == mainMusic);
    EXPECT_TRUE(mainMusic->isPlaying());

    gc().ShowModelGroup(ModelGroup::Machine);
    // The main music stops at once, while the machine's is checked only after 0.6 seconds, when
    // the half-second switch is over.
    EXPECT_FALSE(mainMusic->isPlaying());
    Run(0.6f);
    EXPECT_TRUE(machineMusic->isPlaying());
    EXPECT_FALSE(Active("DefaultModles"));

    gc().ShowDefaultModels();
    // No time passes between these three calls, so the machine's music is still waiting to start
    // when the default group returns. The full second that follows outlasts the half-second delay,
    // and a start that had not been dropped would be found playing.
    gc().ShowModelGroup(ModelGroup::Machine);
    gc().ShowDefaultModels();  // back within the switch's half second
    Run(1);
    EXPECT_TRUE(sound->curBGM == mainMusic);
    EXPECT_TRUE(mainMusic->isPlaying());
    EXPECT_FALSE(machineMusic->isPlaying());
    EXPECT_TRUE(Active("DefaultModles"));
}

}  // namespace
