// The intro animation and the analytics that the tutorial also drives come with their own
// subsystems.

#include "world/rooms/RoomTutorial.h"

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/FurnaceView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "services/UIPrivacyController.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "world/data/RoomRecordFlags.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using RoomType = RoomTypes::RoomType;

constexpr const char* kGuardObjective = "Guard";
// "Well done! The next room is open", in the colour asset's light green.
constexpr int kRoomOpenHintTextId = 171;
constexpr const char* kRoomOpenHintGradient = "LightGreen";
// A skipped tutorial frames the character as the sleep zoom does, at its zap radius.
constexpr float kSkipZoomRadiusFactor = 3.5f;

// The character has gone through the gate out of the first room.
bool PlayerHasLeftFirstRoom() {
    const PlayerController* player = PlayerController::Instance();
    return player && player->CurrentRoomType() != RoomType::Room0;
}

bool IsTutorialEnemyPack(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    using Id = HoplinGameDataKeys::EnemyPackDataIDType;
    return packId == Id::R0ID0 || packId == Id::R0ID1;
}

}  // namespace

void RoomTutorial::CollectTexts() {
    texts_.clear();
    for (const engine::TransformRef& text : rooms_._gameTutorialTextTransform)
        texts_.emplace_back(text ? &text->gameObject() : nullptr);
}

bool RoomTutorial::IsTutorialCompleted() const {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return false;
    for (const TutorialSaveData& record : world->TutorialDataList) {
        if (record.RoomType == RoomType::Room0)
            return record.TutorialCompleted;
    }
    return false;
}

void RoomTutorial::CheckTutorialStatus() {
    if (!IsTutorialCompleted()) {
        rooms_.Hud().ShowTutorialHud();
        return;
    }
    SetTutorialDone();
    if (RoomView* first = rooms_.GetRoomView(RoomType::Room0))
        first->LockGate(RoomType::Room0, RoomType::Room1);
}

void RoomTutorial::OfferHelpToNewPlayer() {
    // A player who has not finished the first room gets the how-to-play panel once the scene is
    // ready and the HUD is up.
    if (IsTutorialCompleted())
        return;
    // The age gate comes first: the help waits for its answer. A scene without the gate's
    // controller asks no age, so there is nothing to wait for.
    if (UIPrivacyController* gate = UIPrivacyController::Instance(); gate && gate->GateShown()) {
        gate->CallWhenAnswered([self = engine::Ref<RoomController>(&rooms_)] {
            if (RoomController* rooms = self.Get())
                rooms->Tutorial().OfferHelpToNewPlayer();
        });
        return;
    }
    // With no intro to drop the character, the first text greets it where it starts: it points
    // the way to the device that fits the zapper.
    if (const PlayerController* player = RequireInstance<PlayerController>("the first tutorial text");
        player && !player->ZapperInstalled())
        ShowTutorialText(0);
    const UIController* panels = UIController::Instance();
    if (UITutorial* help = panels ? panels->GetUITutorial() : nullptr)
        help->DisplayTutorial();
}

void RoomTutorial::SetTutorialDone() {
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
    rooms_.Hud().ShowFullHud();
    if (PlayerController* player =
            RequireInstance<PlayerController>("fitting the zapper at the tutorial's end"))
        player->SetZapperInstalled(true);
    SaveGameController::RequestSave(false);
}

void RoomTutorial::ShowTutorialText(int index) {
    const int count = static_cast<int>(texts_.size());
    if (index == textIndex_ || index < 0 || index >= count)
        return;
    if (index > 0)
        HideTutorialText(index - 1);
    textIndex_ = index;
    engine::GameObject* text = texts_[static_cast<size_t>(index)].Get();
    if (!text)
        return;
    text->SetActive(true);
    engine::Tweens::Kill(&text->transform());
    engine::DOScale(text->transform(), 1.0f, kTextShowSeconds).SetEase(engine::Ease::InOutBounce);
}

void RoomTutorial::HideTutorialText(int index) {
    const int count = static_cast<int>(texts_.size());
    if (textIndex_ >= 0 && index >= 0 && index < count) {
        if (engine::GameObject* text = texts_[static_cast<size_t>(index)].Get())
            text->SetActive(false);
    }
    textIndex_ = -1;
}

void RoomTutorial::HideAllTutorialText() {
    for (const engine::Ref<engine::GameObject>& text : texts_) {
        if (!text)
            continue;
        text->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        text->SetActive(false);
    }
    if (rooms_._tutorialColliderGameObject)
        rooms_._tutorialColliderGameObject->SetActive(false);
}

void RoomTutorial::CheckObjective(EnemyPackDataIDType deadEnemyPack) {
    if (IsTutorialCompleted() || !IsTutorialEnemyPack(deadEnemyPack))
        return;
    RoomView* first = rooms_.GetRoomView(RoomType::Room0);
    if (!first)
        return;
    first->AddObjectiveCount(kGuardObjective);
    if (!first->RoomObjectiveMet())
        return;
    ShowTutorialText(3);
    if (rooms_._tutorialColliderGameObject)
        rooms_._tutorialColliderGameObject->SetActive(true);
    if (FurnaceView* furnace = rooms_.Furnace())
        furnace->CameraZoomFurnace();
}

void RoomTutorial::CheckObjective() {
    if (IsTutorialCompleted())
        return;
    // Its end locks the gate out of the first room, so a level-up while the character is still in
    // there must not end it: that would shut the character in.
    RoomView* first = rooms_.GetRoomView(RoomType::Room0);
    if (!PlayerHasLeftFirstRoom() && !(first && first->RoomObjectiveMet()))
        return;
    SetTutorialDone();
    HideAllTutorialText();
    if (GameController* game = RequireInstance<GameController>("closing the first room's play session"))
        game->CheckCompleteRoomPlaySession(MissionTypes::MissionIDType::None, RoomType::Room0);
    PlayerController* player = PlayerController::Instance();
    if (player)
        player->ShowHint(kRoomOpenHintTextId, kRoomOpenHintGradient, true, true);
    rooms_.Disco().StartNewDiscoEvent();
    if (first)
        first->LockGate(RoomType::Room0, RoomType::Room1);
    rooms_.UnlockRoom(RoomType::Room1, false);
    if (WorldData* world = SaveGameController::SavedWorld())
        world->Progression().Set(RoomType::Room1);
    if (player)
        player->SavePlayerCurrentPosition();
    SaveGameController::RequestSave(true);
}

void RoomTutorial::SkipTutorial() {
    SetTutorialDone();
    if (rooms_._tutorialColliderGameObject)
        rooms_._tutorialColliderGameObject->SetActive(false);
    rooms_.Packs().DespawnEnemyPack(EnemyPackDataIDType::R0ID0);
    rooms_.Packs().DespawnEnemyPack(EnemyPackDataIDType::R0ID1);
    for (const engine::Ref<engine::GameObject>& text : texts_) {
        if (text)
            text->SetActive(false);
    }
    PlayerController* player = PlayerController::Instance();
    if (const engine::Transform* furnace = rooms_._mainFurnaceTransform.Get()) {
        const engine::Vector3 at = furnace->Position();
        rooms_.TeleportPlayer(at.x, at.y);
    }
    if (player)
        player->SetCurrentRoomType(RoomType::Room1);
    rooms_.Disco().SwitchTilesToDayAtOnce();
    if (CameraController* camera =
            RequireInstance<CameraController>("the camera's zoom on a skipped tutorial");
        camera && player) {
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
