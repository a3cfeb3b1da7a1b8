#pragma once

#include <memory>
#include <string>

struct EnemyPackSheetRows;

// The twelve texts the tables are rebuilt from, in the order the registry applies them. The four
// upgrade and pack tables arrive already turned into their intermediate JSON; the others as the
// remote configuration (or the built-in content) holds them.
struct RemoteDataTexts {
    std::string playerUpgradeJSON;
    std::string enemyPackJSON;
    std::string prototypeLabJSON;
    std::string farmJSON;
    std::string languageCSV;
    std::string adRewardCSV;
    std::string adEnticementCSV;
    std::string missionJSON;
    std::string buffJSON;
    std::string shopJSON;
    std::string shopDynamicJSON;
    std::string equipmentJSON;
    // The pack sheet already read into its records, which then stand for `enemyPackJSON`:
    // converting the built-in or remote sheets spares writing and reading back its JSON.
    std::shared_ptr<const EnemyPackSheetRows> enemyPackRows = nullptr;
};
