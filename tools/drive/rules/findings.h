#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

namespace drive::rules {

using Mistakes = std::vector<std::string>;

/// Writes down the rules that one file, or one thing in it, breaks.
class Findings {
public:
    /// `file` is a path under data/.
    Findings(Mistakes& mistakes, std::string_view file) : mistakes(&mistakes), place(fmt::format("data/{}", file)) {}

    Findings about(std::string_view subject) const {
        Findings narrower = *this;
        narrower.place += fmt::format(": {}", subject);
        return narrower;
    }

    /// Answers `holds`, for the rules that depend on this one.
    template <class... Values>
    bool require(bool holds, fmt::format_string<const Values&...> rule, const Values&... values) const {
        if (!holds) {
            mistakes->push_back(fmt::format("{}: {}", place, fmt::format(rule, values...)));
        }
        return holds;
    }

    /// What `work` throws is a mistake too. A loader's message names its own file.
    void attempt(const std::function<void()>& work) const {
        try {
            work();
        } catch (const std::exception& error) {
            const std::string_view message = error.what();
            mistakes->push_back(message.starts_with("data/") ? std::string(message)
                                                             : fmt::format("{}: {}", place, message));
        }
    }

private:
    Mistakes* mistakes;
    std::string place;
};

}  // namespace drive::rules
