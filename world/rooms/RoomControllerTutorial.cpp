// The first room's tutorial: its status at start (with the HUD it hides), the texts, the enemy
// objective, its end and its skip. The intro animation and the analytics that the tutorial also
// drives come with their own subsystems.

#include "devtools/logging/Debug.h"
#include "economy/FurnaceView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "entities/EnemyPackView.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "services/UIPrivacyController.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "ui/UIGame.h"
#include "world/data/RoomRecordFlags.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

constexpr const char* kGuardObjective = "Guard";
constexpr float kTextShowSeconds = 0.5f;
// "Well done! The next room is open", in the colour asset's light green.
constexpr int kRoomOpenHintTextId = 171;
constexpr const char* kRoomOpenHintGradient = "LightGreen";
// A skipped tutorial frames the character as the sleep zoom does, at its zap radius.
constexpr float kSkipZoomRadiusFactor = 3.5f;

// The character has gone through the gate out of the first room.
bool PlayerHasLeftFirstRoom() {
    const PlayerController* player = PlayerController::Instance();
    return player && player->CurrentRoomType() != RoomTypes::RoomType::Room0;
}

bool IsTutorialEnemyPack(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    using Id = HoplinGameDataKeys::EnemyPackDataIDType;
    return packId == Id::R0ID0 || packId == Id::R0ID1;
}

}  // namespace

bool RoomController::IsTutorialCompleted() const {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return false;
    for (const TutorialSaveData& record : world->TutorialDataList) {
        if (record.RoomType == RoomType::Room0)
            return record.TutorialCompleted;
    }
    return false;
}

void RoomController::CheckTutorialStatus() {
    if (!IsTutorialCompleted()) {
        ShowTutorialHud();
        return;
    }
    SetTutorialDone();
    if (RoomView* first = GetRoomView(RoomType::Room0))
        first->LockGate(RoomType::Room0, RoomType::Room1);
}

void RoomController::OfferHelpToNewPlayer() {
    // A player who has not finished the first room gets the how-to-play panel once the scene is
    // ready and the HUD is up.
    if (IsTutorialCompleted())
        return;
    // The age gate comes first: the help waits for its answer.
    if (UIPrivacyController* gate = UIPrivacyController::Instance(); gate && gate->GateShown()) {
        gate->CallWhenAnswered([self = engine::Ref<RoomController>(this)] {
            if (RoomController* rooms = self.Get())
                rooms->OfferHelpToNewPlayer();
        });
        return;
    }
    // With no intro to drop the character, the first text greets it where it starts: it points
    // the way to the device that fits the zapper.
    if (const PlayerController* player = PlayerController::Instance(); player && !player->ZapperInstalled())
        ShowTutorialText(0);
    const UIController* panels = UIController::Instance();
    if (UITutorial* help = panels ? panels->GetUITutorial() : nullptr)
        help->DisplayTutorial();
}

void RoomController::SetTutorialDone() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    // Stored, not only read: the plain getter hands out an unstored default without a record.
    TutorialSaveData tutorial = world->GetTutorialData(RoomType::Room0);
    tutorial.RoomType = RoomType::Room0;
    tutorial.TutorialCompleted = true;
    world->SaveTutorialData(RoomType::Room0, tutorial);
    RoomRecordFlags::MeetObjective(world->GetRoomData(RoomType::Room0));
    RoomRecordFlags::Unlock(world->GetRoomData(RoomType::Room1));
    ShowFullHud();
    if (PlayerController* player = PlayerController::Instance())
        player->SetZapperInstalled(true);
    SaveGameController::RequestSave(false);
}

void RoomController::ShowTutorialText(int index) {
    const int count = static_cast<int>(gameTutorialTextGameObject_.size());
    if (index == tutorialTextIndex_ || index < 0 || index >= count)
        return;
    if (index > 0)
        HideTutorialText(index - 1);
    tutorialTextIndex_ = index;
    engine::GameObject* text = gameTutorialTextGameObject_[static_cast<size_t>(index)].Get();
    if (!text)
        return;
    text->SetActive(true);
    engine::Tweens::Kill(&text->transform());
    engine::DOScale(text->transform(), 1.0f, kTextShowSeconds).SetEase(engine::Ease::InOutBounce);
}

void RoomController::HideTutorialText(int index) {
    const int count = static_cast<int>(gameTutorialTextGameObject_.size());
    if (tutorialTextIndex_ >= 0 && index >= 0 && index < count) {
        if (engine::GameObject* text = gameTutorialTextGameObject_[static_cast<size_t>(index)].Get())
            text->SetActive(false);
    }
    tutorialTextIndex_ = -1;
}

void RoomController::HideAllTutorialText() {
    for (const engine::Ref<engine::GameObject>& text : gameTutorialTextGameObject_) {
        if (!text)
            continue;
        text->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        text->SetActive(false);
    }
    if (_tutorialColliderGameObject)
        _tutorialColliderGameObject->SetActive(false);
}

void RoomController::CheckObjective(EnemyPackDataIDType deadEnemyPack) {
    if (IsTutorialCompleted() || !IsTutorialEnemyPack(deadEnemyPack))
        return;
    RoomView* first = GetRoomView(RoomType::Room0);
    if (!first)
        return;
    first->AddObjectiveCount(kGuardObjective);
    if (!first->RoomObjectiveMet())
        return;
    ShowTutorialText(3);
    if (_tutorialColliderGameObject)
        _tutorialColliderGameObject->SetActive(true);
    if (FurnaceView* furnace = Furnace())
        furnace->CameraZoomFurnace();
}

void RoomController::CheckObjective() {
    if (IsTutorialCompleted())
        return;
    // Its end locks the gate out of the first room, so a level-up while the character is still in
    // there must not end it: that would shut the character in.
    RoomView* first = GetRoomView(RoomType::Room0);
    if (!PlayerHasLeftFirstRoom() && !(first && first->RoomObjectiveMet()))
        return;
    SetTutorialDone();
    HideAllTutorialText();
    if (GameController* game = GameController::Instance())
        game->CheckCompleteRoomPlaySession(MissionTypes::MissionIDType::None, RoomType::Room0);
    PlayerController* player = PlayerController::Instance();
    if (player)
        player->ShowHint(kRoomOpenHintTextId, kRoomOpenHintGradient, true, true);
    StartNewDiscoEvent();
    if (first)
        first->LockGate(RoomType::Room0, RoomType::Room1);
    UnlockRoom(RoomType::Room1, false);
    if (WorldData* world = SaveGameController::SavedWorld())
        world->Progression().Set(RoomType::Room1);
    if (player)
        player->SavePlayerCurrentPosition();
    SaveGameController::RequestSave(true);
}

void RoomController::SkipTutorial() {
    SetTutorialDone();
    if (_tutorialColliderGameObject)
        _tutorialColliderGameObject->SetActive(false);
    DespawnEnemyPack(EnemyPackDataIDType::R0ID0);
    DespawnEnemyPack(EnemyPackDataIDType::R0ID1);
    for (const engine::Ref<engine::GameObject>& text : gameTutorialTextGameObject_) {
        if (text)
            text->SetActive(false);
    }
    PlayerController* player = PlayerController::Instance();
    if (const engine::Transform* furnace = _mainFurnaceTransform.Get()) {
        const engine::Vector3 at = furnace->Position();
        TeleportPlayer(at.x, at.y);
    }
    if (player)
        player->SetCurrentRoomType(RoomType::Room1);
    SwitchTilesToDayAtOnce();
    if (CameraController* camera = CameraController::Instance(); camera && player) {
        camera->SetCameraPlayingCinematic(false);
        camera->SetCameraOffset({0.0f, 0.0f});
        camera->StartCameraZoomAndFollow(&player->transform(), CameraTypes::CameraZoomTarget::Player_Inactive,
                                         player->ZapRadius() * kSkipZoomRadiusFactor,
                                         engine::Ease::InOutSine);
    }
    if (player) {
        player->ShowPlayerIntro(false, engine::RigidbodyType2D::Dynamic);
        player->CancelLockMovement();
    }
    Debug::Log("Tutorial skipped");
}
