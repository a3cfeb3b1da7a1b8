/*
 * Copies the current content folder, rewrites the pack sheet inside the copy and only then points
 * engine::ContentFolder at it, so the source files stay as they were. The sheet is read into
 * memory, changed in one column and written back whole. The content path is set through static
 * calls, so the scaled packs are seen only by data loaded while the object lives.
 */
#pragma once

// A copy of the default content in a temporary folder with every enemy pack's size multiplied,
// made the content folder for as long as the object lives: the same world with more enemies.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/util/DataFolder.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/data/EnemyPackLimits.h"

namespace bench {

class ScaledEnemyContent {
public:
    explicit ScaledEnemyContent(int packSizeFactor) {
        const std::filesystem::path source = engine::ContentFolder::Path();
        std::filesystem::copy(source, folder_.Path(), std::filesystem::copy_options::recursive);
        MultiplyPackSizes(folder_.Path() / "data" / "EnemyPack.csv", packSizeFactor);
        engine::ContentFolder::SetPath(folder_.Path());
    }
    // The body runs before folder_ is destroyed, so the content path stops naming the copy while
    // the copy still has its owner.
    ~ScaledEnemyContent() { engine::ContentFolder::SetPath({}); }
    ScaledEnemyContent(const ScaledEnemyContent&) = delete;
    ScaledEnemyContent& operator=(const ScaledEnemyContent&) = delete;

private:
    static std::vector<std::string> SplitCells(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ','))
            cells.push_back(cell);
        return cells;
    }

    static std::string JoinCells(const std::vector<std::string>& cells) {
        std::string line;
        for (size_t i = 0; i < cells.size(); ++i)
            line += (i ? "," : "") + cells[i];
        return line;
    }

    // The sheet has no quoted cells, so splitting at commas is exact.
    static void MultiplyPackSizes(const std::filesystem::path& sheet, int factor) {
        std::ifstream in(sheet);
        std::string header;
        std::getline(in, header);
        const std::vector<std::string> columns = SplitCells(header);
        // For an absent name find returns end, and the distance equals the number of columns; the
        // check below relies on that.
        const auto column = std::find(columns.begin(), columns.end(), "NumOfEnemy") - columns.begin();
        if (static_cast<size_t>(column) == columns.size())
            throw std::runtime_error("EnemyPack.csv has no NumOfEnemy column");
        std::string text = header + "\n";
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cells = SplitCells(line);
            // Rows too short to reach the column, blank lines among them, pass through with
            // nothing parsed. A size of 4 with factor 3 becomes 12, or kMaxEnemiesPerPack if that
            // is lower.
            if (static_cast<size_t>(column) < cells.size())
                cells[column] =
                    std::to_string(std::min(kMaxEnemiesPerPack, std::stoi(cells[column]) * factor));
            text += JoinCells(cells) + "\n";
        }
        // All rows are held in text by now, and the reader lets go of the file before it is
        // truncated.
        in.close();
        std::ofstream(sheet, std::ios::trunc) << text;
    }

    engine::TemporaryFolder folder_{"hoplin-scaled-content"};
};

}  // namespace bench
