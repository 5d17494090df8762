/*
 * Runs the rules over the game's data and collects the mistakes as lines of text. checkData()
 * joins the loading checks, the game scene and each kitchen in turn, and drops lines that it
 * already has; an empty list means that nothing was found.
 */
#include "drive/check.h"

#include "drive/rules/rules.h"
#include "engine/anim/check.h"

#include <algorithm>

namespace drive {

namespace {

/// Kitchens share files, so one mistake can be found twice.
void addNew(std::vector<std::string>& all, const std::vector<std::string>& more) {
    for (const std::string& mistake : more) {
        // Whole lines are compared, so the first finding keeps its place, and the same mistake in
        // other words would be listed again.
        if (std::ranges::find(all, mistake) == all.end()) {
            all.push_back(mistake);
        }
    }
}

}  // namespace

std::vector<std::string> checkLoading() {
    std::vector<std::string> mistakes = engine::checkAnimationFiles();
    rules::checkScenesAndTemplates(mistakes);
    return mistakes;
}

std::vector<std::string> checkKitchen(const Kitchen& kitchen) {
    std::vector<std::string> mistakes;
    rules::Findings(mistakes, rules::factsOf(kitchen).layoutFile()).attempt([&] {
        // Built once, inside the attempt, and read by all five checks below.
        const rules::Content content(kitchen);
        rules::checkCatalogue(content, mistakes);
        rules::checkLayout(content, mistakes);
        rules::checkLessonTargets(content, mistakes);
        rules::checkMarket(content, mistakes);
        rules::checkLevels(content, mistakes);
    });
    return mistakes;
}

std::vector<std::string> checkGameScene() {
    std::vector<std::string> mistakes;
    rules::Findings(mistakes, "scenes/Game.json").attempt([&] { rules::checkCommonGround(mistakes); });
    return mistakes;
}

std::vector<std::string> checkData() {
    std::vector<std::string> mistakes;
    addNew(mistakes, checkLoading());
    addNew(mistakes, checkGameScene());
    for (const Kitchen& kitchen : kitchens) {
        addNew(mistakes, checkKitchen(kitchen));
    }
    return mistakes;
}

}  // namespace drive
