#pragma once

#include "drive/rules/content.h"
#include "drive/rules/findings.h"

/// The rules of `zestora-drive check`, a source file for each of these.
namespace drive::rules {

void checkScenesAndTemplates(Mistakes& mistakes);
void checkCommonGround(Mistakes& mistakes);

void checkCatalogue(const Content& content, Mistakes& mistakes);
void checkLayout(const Content& content, Mistakes& mistakes);
void checkLessonTargets(const Content& content, Mistakes& mistakes);
void checkMarket(const Content& content, Mistakes& mistakes);
void checkLevels(const Content& content, Mistakes& mistakes);

}  // namespace drive::rules
