#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The pages outside the game that its buttons lead to. Their addresses are settings.
enum class Link {
    StorePage,
    GameSocialPage,
    MakerSocialPage,
    MakerVideoChannel,
    MakerStorePage,
    MakerGamesPage,
    SupportMail
};
FORMATS_ENUM(Link, StorePage, GameSocialPage, MakerSocialPage, MakerVideoChannel, MakerStorePage, MakerGamesPage,
             SupportMail);

/// Empty when it is not set.
const std::string& addressOf(Link link);

/// How long a link button's press is seen and heard before the browser opens.
constexpr float linkPressSeconds = 0.15f;

/// Opens the browser on the link; nothing while it has no address.
void openLink(Link link);
/// Opens the browser once the button's press has been seen and heard.
void openLinkSoon(engine::Component& screen, Link link);

/// Hides its button while the link has no address.
class UILinkButton final : public engine::Component {
public:
    static void describe(formats::Fields<UILinkButton>& field);

private:
    void start() override;

    Link link = Link::StorePage;
};

}  // namespace zestora
