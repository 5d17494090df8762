/*
 * Finds a link's address in the platform settings and opens it, at once or after a short delay,
 * and hides a link button whose address is empty.
 */
#include "ui/menus/links.h"

#include "engine/engine.h"
#include "platform/services.h"

#include <array>

namespace zestora {

ENGINE_COMPONENT(UILinkButton);

const std::string& addressOf(Link link) {
    using Links = platform::Settings::Links;
    // The order must match the values of Link, which serve as indices; at throws for one past the
    // end.
    static constexpr std::array addresses{&Links::storePage,         &Links::gameSocialPage, &Links::makerSocialPage,
                                          &Links::makerVideoChannel, &Links::makerStorePage, &Links::makerGamesPage,
                                          &Links::supportMail};
    return platform::services().settings.links.*addresses.at(static_cast<std::size_t>(link));
}

void openLink(Link link) {
    platform::services().links.open(addressOf(link));
}

void openLinkSoon(engine::Component& screen, Link link) {
    screen.after(linkPressSeconds, [link] { openLink(link); });
}

void UILinkButton::describe(formats::Fields<UILinkButton>& field) {
    field("link", &UILinkButton::link);
}

void UILinkButton::start() {
    object().setActive(!addressOf(link).empty());
}

}  // namespace zestora
