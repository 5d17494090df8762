#pragma once

/// What the menus do to the currency bar as they come and go.
namespace zestora::menuHud {

/// All three currencies in their usual places, the video for gems and the daily challenges' badge.
void showCurrencies();

void showSupplyIcon(bool shown);

/// Locks the bar's buttons and takes its two offers away, or undoes that.
void setLocked(bool locked);

}  // namespace zestora::menuHud
