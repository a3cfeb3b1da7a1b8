#pragma once

#include <array>
#include <string>

#include "foundation/data/RemoteDataTexts.h"
#include "foundation/data/TableReadError.h"

// The data texts as the remote configuration holds them (and the built-in content mirrors them),
// before the four sheets are turned into their intermediate JSON.
struct RemoteSheetTexts {
    std::string playerUpgradeCSV;
    std::string enemyPackCSV;
    std::string prototypeLabCSV;
    std::string farmCSV;
    std::string adRewardCSV;
    std::string adEnticementCSV;
    std::string missionJSON;
    std::string buffJSON;
    std::string shopJSON;
    std::string shopDynamicJSON;
    std::string equipmentJSON;
    std::string languageCSV;

    // The eleven data texts joined in key order, without separators and without the text
    // table: what the data checksum covers.
    std::string ChecksumText() const;

    // Where each text comes from: its remote configuration key and its built-in file.
    struct Source {
        const char* remoteKey;
        const char* builtInFile;
        std::string RemoteSheetTexts::*text;
    };
    static const std::array<Source, 12>& Sources();

    // Fills every text with `read(source)`.
    template <class Read>
    static RemoteSheetTexts ReadEach(Read read) {
        RemoteSheetTexts sheets;
        for (const Source& source : Sources()) {
            sheets.*source.text = read(source);
        }
        return sheets;
    }
};

// Turns the four sheets into their intermediate JSON and orders the texts for LoadAsset. A sheet
// of more than kMaxRemoteTableRows rows is an error (the JSON tables are checked where they are
// read).
Converted<RemoteDataTexts> ConvertForLoadAsset(const RemoteSheetTexts& sheets);
