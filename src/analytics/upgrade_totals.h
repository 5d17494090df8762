#pragma once

namespace zestora {

/// How far the open cuisine is upgraded, in steps.
struct UpgradeTotals {
    struct Steps {
        int done = 0;
        int available = 0;
    };

    Steps items;
    Steps appliances;
    Steps decor;

    static UpgradeTotals ofOpenCuisine();

    int done() const { return items.done + appliances.done + decor.done; }
    int available() const { return items.available + appliances.available + decor.available; }
};

}  // namespace zestora
