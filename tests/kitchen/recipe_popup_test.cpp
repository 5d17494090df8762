/*
 * Feeds one recipe row a long recipe, then two shorter ones, and counts the pictures that remain
 * visible. Reusing the same row is the point, since slots left on by an earlier recipe would raise
 * the later counts.
 */
#include "engine/ui/image.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/recipe/order_elements.h"

namespace zestora {

namespace {

int shownOf(const std::vector<engine::Ref<engine::Image>>& slots) {
    // Asks for visibility in the hierarchy, so a slot that is on under a hidden parent does not
    // count.
    return static_cast<int>(
        std::ranges::count_if(slots, [](const auto& slot) { return slot->object().isActiveInHierarchy(); }));
}

TEST_F(KitchenTest, ARecipeRowKeepsNothingOfTheRecipeBefore) {
    open(EnumCusine::Southern, {1});
    auto& row = engine::Template("recipe/row").instantiate().get<UIOrderElements>();
    // A copy, so the made-up process list does not alter the configured dish.
    ckItem longest = *LevelConfigure::getItemByID(3);
    longest.processIds = {3, 2, 1, 6, chutneyProcess};
    row.SetProcess(longest);
    EXPECT_EQ(shownOf(row.Initial.processImages), 7);
    EXPECT_TRUE(row.ChatniDirect->isActiveInHierarchy());

    // Masala dosa: kadhai, then the pan with its batter, then chutney.
    row.SetProcess(*LevelConfigure::getItemByID(8));
    EXPECT_EQ(shownOf(row.Initial.processImages), 2);
    EXPECT_EQ(shownOf(row.Initial.processIcons), 1);
    EXPECT_EQ(shownOf(row.Dependent.processImages), 1);
    EXPECT_EQ(shownOf(row.Combined.processImages), 3);
    // Checks the object's own flag, because a hidden parent alone would make a hierarchy check
    // pass.
    EXPECT_FALSE(row.ChatniDirect->isActiveSelf());
    EXPECT_TRUE(row.chatniDependent->isActiveInHierarchy());

    // A plain recipe after a combined one must clear the combined group completely and show its
    // own sprite in the second icon.
    row.SetProcess(*LevelConfigure::getItemByID(1));
    EXPECT_EQ(shownOf(row.Initial.processImages), 3);
    EXPECT_EQ(shownOf(row.Combined.processImages), 0);
    EXPECT_EQ(row.Initial.processIcons.at(1)->sprite, row.spEqual);
}

}  // namespace

}  // namespace zestora
