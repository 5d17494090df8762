/*
 * Turns XML rows into notices, one per row in the order read, since callers find them by index.
 */
#include "ui/menus/popup_texts.h"

#include "formats/xml.h"

namespace zestora {

std::vector<PopUpData> readPopUpTexts(std::string_view xml) {
    std::vector<PopUpData> entries;
    for (auto& texts : formats::readXmlRows(xml, "Data")) {
        entries.push_back({std::move(texts["title"]), std::move(texts["Descripton"])});
    }
    return entries;
}

}  // namespace zestora
