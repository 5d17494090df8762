/*
 * Validates the scenes and loads the templates that can be asked for by name while the program
 * runs. The search starts from templates no file mentions and from names still present in expanded
 * scenes. Each one loaded is expanded in turn and may add more names, until none are pending.
 */
#include "drive/rules/rules.h"
#include "engine/base/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace drive::rules {

namespace {

using Names = std::set<std::string>;

constexpr std::string_view templateFolder = "templates/";

/// In expanded data a template's name is left only where a component is to make it later.
void collect(const formats::Json& value, const Names& templates, Names& named) {
    // Strings that are no template's name are passed over. Iterating an object yields its values,
    // so keys are never collected.
    if (value.is_string() && templates.contains(value.get_ref<const std::string&>())) {
        named.insert(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const formats::Json& member : value) {
            collect(member, templates, named);
        }
    }
}

/// No file mentions them, so it is the code that makes them.
Names unmentioned(const Names& templates) {
    std::string text;
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& file : engine::listData(folder)) {
            text += engine::readData(file + ".json").value_or("");
        }
    }
    Names names;
    for (const std::string& name : templates) {
        // The quotes make it a match of the whole name: "cup" is not found inside "cupboard".
        if (text.find('"' + name + '"') == std::string::npos) {
            names.insert(name);
        }
    }
    return names;
}

}  // namespace

void checkScenesAndTemplates(Mistakes& mistakes) {
    Names templates;
    for (const std::string& file : engine::listData("templates")) {
        // Cuts off the folder, turning "templates/cup" into "cup", the form in which data names a
        // template.
        templates.insert(file.substr(templateFolder.size()));
    }
    engine::SceneData data;
    Names pending = unmentioned(templates);
    for (const std::string& file : engine::listData("scenes")) {
        Findings(mistakes, file + ".json").attempt([&] {
            // The folder is cut off for validation, while expandFile takes the path with it.
            engine::validateScene(file.substr(file.find('/') + 1));
            collect(data.expandFile(file), templates, pending);
        });
    }

    const Shelf shelf;
    Names loaded;
    while (!pending.empty()) {
        const std::string name = pending.extract(pending.begin()).value();
        const std::string file = std::string(templateFolder) + name;
        // Templates can name each other or themselves, so a name may return to pending after its
        // turn. Skipping those already loaded is what lets the loop end.
        if (loaded.insert(name).second) {
            Findings(mistakes, file + ".json").attempt([&] {
                shelf.load(name);
                collect(data.expandFile(file), templates, pending);
            });
        }
    }
}

}  // namespace drive::rules
