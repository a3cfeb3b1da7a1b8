/*
 * Fills a pooled label with a room's name and one line per enemy pack, and hands the label back to
 * its pool. Initialize replaces both texts, so nothing from an earlier use of the copy remains.
 */
#include "devtools/enemies/EnemyPackDebugUIView.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(EnemyPackDebugUIView);

void EnemyPackDebugUIView::ReturnToPool() {
    // An optional developer view: without the pool (at teardown) there is nothing to return it to.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(WorldTypes::ObjectType::EnemyPackDebugUI, gameObject());
}

std::string EnemyPackDebugUIView::PackLine(EnemyPackDataIDType id) {
    const std::string name(engine::EnumName(id));
    // "R12ID3" splits at 3 into "R12" and "3"; stripping the R leaves "12", shown as R12 ID3 with
    // smaller letters. A name without "ID" becomes the room part whole, with an empty pack part.
    const std::size_t split = name.find("ID");
    std::string roomDigits = split == std::string::npos ? name : name.substr(0, split);
    const std::string packDigits = split == std::string::npos ? std::string() : name.substr(split + 2);
    while (!roomDigits.empty() && roomDigits.front() == 'R')
        roomDigits.erase(roomDigits.begin());
    while (!roomDigits.empty() && roomDigits.back() == 'R')
        roomDigits.pop_back();
    return "<size=80%>R</size>" + roomDigits + " <size=80%>ID</size>" + packDigits + "\n";
}

void EnemyPackDebugUIView::Initialize(RoomTypes::RoomType roomType,
                                      const std::vector<EnemyPackDataIDType>& ids) {
    if (engine::ui::Text* room = _roomText.Get())
        room->SetText(std::string(engine::EnumName(roomType)));
    // Checked apart from the room text, so either one works without the other.
    engine::ui::Text* list = _idText.Get();
    if (!list)
        return;
    std::string lines;
    for (const EnemyPackDataIDType id : ids)
        lines += PackLine(id);
    list->SetText(std::move(lines));
}
