#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestora {

/// One notice of the information popup.
struct PopUpData {
    std::string Title;
    std::string Descriptaion;
};

/// Reads every "Data" element, at any depth. Entries are found by position, so one that lacks a text keeps its place.
/// Throws `formats::Error` for malformed XML.
std::vector<PopUpData> readPopUpTexts(std::string_view xml);

}  // namespace zestora
