#pragma once

#include "core/level/items.h"

namespace zestora {

using ckFoodItemList = std::vector<std::shared_ptr<ckItem>>;
using ckRawItemList = std::vector<std::shared_ptr<ckRawItem>>;
using ckComboItemList = std::vector<std::shared_ptr<ckComboItem>>;

/// What one kitchen cooks. Order matters: level files name a dish or a combo by its position, and remote costs are
/// copied by position.
struct CusineData {
    ckFoodItemList foodListObject;
    ckRawItemList rawItemList;
    ckComboItemList comboItemList;

    /// Reads a file such as "catalogues/north". Throws for a repeated id, or one that names nothing.
    static CusineData load(std::string_view name);
    /// In scene data a catalogue is written as its file's name.
    void readName(std::string_view name, formats::Resolver*) { *this = load(name); }
};

}  // namespace zestora
