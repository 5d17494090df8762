#pragma once

#include "core/game/cuisine.h"

namespace zestora {

/// A cuisine's list in an offer's remote record. The festival kitchen has none, and gets the Northern one.
template <class Record>
const auto& listOf(const Record& record, EnumCusine cuisine) {
    switch (cuisine) {
    case EnumCusine::Southern: return record.south;
    case EnumCusine::Coastal: return record.costal;
    case EnumCusine::IndoChiense: return record.indoChina;
    default: return record.north;
    }
}

}  // namespace zestora
