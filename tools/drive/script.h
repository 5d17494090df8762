#pragma once

#include "drive/playthrough.h"

#include <map>

namespace drive {

/// Plays the commands of docs/driver.md, one a line.
class Script {
public:
    explicit Script(Playthrough& playthrough) : playthrough(playthrough) {}

    /// "-" is the standard input. Throws a `StepError` that names the line.
    void runFile(const std::string& path);
    void runText(std::string_view text, const std::string& name = "script");

    /// Where pictures with relative names go.
    std::string shotFolder = ".";

    /// When above 0, each picture is followed by a list of the texts in it whose letters are fewer pixels high.
    float smallTextLimit = 0;

private:
    /// A line's words after the command; quotes keep several words together.
    struct Arguments {
        std::vector<std::string> words;
        std::string rest;  ///< as written

        const std::string& word(std::size_t index) const;
        float number(std::size_t index) const;
        engine::Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }
    };
    using Command = std::function<void(Script&, const Arguments&)>;

    static const std::map<std::string, Command, std::less<>>& commands();
    void runLine(std::string_view line);
    std::string withFolders(std::string text) const;
    engine::Vec2 place(const Arguments& arguments);
    void await(const Arguments& arguments, bool present);
    void play(const Arguments& arguments);
    void follow(const Arguments& arguments);
    void where(const Arguments& arguments);
    void expect(const Arguments& arguments);
    void shot(const Arguments& arguments);
    void legible(const Arguments& arguments);
    void roomy(const Arguments& arguments);
    void unhidden(const Arguments& arguments);

    Playthrough& playthrough;
    std::string scriptFolder = ".";
};

}  // namespace drive
