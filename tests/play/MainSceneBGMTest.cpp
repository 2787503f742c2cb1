/*
 * Checks that showing and hiding a watched panel switches between two looping scenes' music
 * sources and hides or shows the main models. The monitor sits on the panel and passes its
 * activation to the control, which swaps the sources after a short delay. Each test therefore
 * toggles the panel and then lets time run before looking at what plays.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "play/GameSound.h"
#include "play/MainSceneBGMControl.h"
#include "play/MainSceneBGMMonitor.h"

class MainSceneBGMTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        sound = eng::GameObject::Create("Sound")->AddComponent<GameSound>();
        eng::GameObject* hub = eng::GameObject::Create("Hub");
        main = eng::GameObject::Create("Main", &hub->transform())->AddComponent<eng::AudioSource>();
        machine = eng::GameObject::Create("Machine", &hub->transform())->AddComponent<eng::AudioSource>();
        main->set_clip(eng::AudioClip::Create("main", 30));
        machine->set_clip(eng::AudioClip::Create("machine", 30));
        models = eng::GameObject::Create("Models");
        control = hub->AddComponent<MainSceneBGMControl>();
        control->mainBGM = main;
        control->machineBGM = machine;
        control->mainModles = models;
        // The control's fields are filled before this first frame, so its start-up finds both
        // sources and the models.
        world->RunFrames(1);
        monitorObject = eng::GameObject::Create("MachinePanel");
        // Made inactive before the monitor is added, so the first show is the one a test makes
        // itself.
        monitorObject->SetActive(false);
        monitorObject->AddComponent<MainSceneBGMMonitor>()->control = control;
    }

    GameSound* sound = nullptr;
    eng::AudioSource* main = nullptr;
    eng::AudioSource* machine = nullptr;
    eng::GameObject* models = nullptr;
    eng::GameObject* monitorObject = nullptr;
    MainSceneBGMControl* control = nullptr;
};

TEST_F(MainSceneBGMTest, ShowingTheMonitoredObjectSwitchesToTheMachineMusicAndHidingBack) {
    EXPECT_EQ(sound->curBGM.get(), main);
    monitorObject->SetActive(true);
    // The models hide at once, with no time run; only the music waits for the delay.
    EXPECT_FALSE(models->activeSelf());
    Run(0.6f);
    EXPECT_TRUE(machine->isPlaying());
    monitorObject->SetActive(false);
    Run(0.6f);
    EXPECT_FALSE(machine->isPlaying());
    EXPECT_TRUE(main->isPlaying());
    EXPECT_TRUE(models->activeSelf());
}

TEST_F(MainSceneBGMTest, ShowAndHideWithinTheDelayNeverStartsTheMachineMusic) {
    monitorObject->SetActive(true);
    Run(0.2f);
    monitorObject->SetActive(false);
    // Runs well past the 0.6 after which the test above hears the machine music, so a start left
    // pending would show up here.
    Run(1);
    EXPECT_FALSE(machine->isPlaying());
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FALSE(control->IsRoutineRunning("SetMachineBGMStart"));
}
