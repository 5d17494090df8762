#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;

/// A member function that scene data, messages and delayed calls can reach by name.
struct Operation {
    std::string_view name;
    bool takesArgument = false;
    std::function<void(Component&, const std::string& argument)> run;
};

namespace detail {
void parseArgument(const std::string& text, int& value);
void parseArgument(const std::string& text, float& value);
void parseArgument(const std::string& text, bool& value);
void parseArgument(const std::string& text, std::string& value);
}  // namespace detail

/// The named operations of a component class. They take nothing, or one int, float, bool or string.
/// A later entry replaces an earlier one of the same name.
///
///     static void expose(engine::Operations<UIMarket>& operation) {
///         operation.base<UIBaseProperty>();
///         operation("OnClose", &UIMarket::OnClose);
///     }
template <class T>
class Operations {
public:
    explicit Operations(std::vector<Operation>& table) : table(table) {}

    template <class Result, class Owner>
    void operator()(std::string_view name, Result (Owner::*member)()) {
        table.push_back(
            {name, false, [member](Component& self, const std::string&) { (static_cast<T&>(self).*member)(); }});
    }

    template <class Result, class Owner, class Argument>
    void operator()(std::string_view name, Result (Owner::*member)(Argument)) {
        table.push_back({name, true, [member](Component& self, const std::string& text) {
                             std::remove_cvref_t<Argument> argument{};
                             detail::parseArgument(text, argument);
                             (static_cast<T&>(self).*member)(argument);
                         }});
    }

    /// Takes over the operations of a base class.
    template <class Base>
    void base() {
        fill(&Base::expose);
    }

private:
    template <class Exposed>
    void fill(void (*expose)(Operations<Exposed>&)) {
        Operations<Exposed> inherited(table);
        expose(inherited);
    }

    std::vector<Operation>& table;
};

/// A call bound in scene data, checked at load: "Market.OnClose", "Settings.OnLink(2)", ".Hide" for the own object.
/// Every object also answers "setActive(true)" and "setActive(false)".
class Action {
public:
    /// Does nothing when unbound or when the target is gone.
    void operator()() const;
    explicit operator bool() const { return !operation.empty(); }

    void readName(std::string_view text, formats::Resolver* resolver);
    void relink(formats::Resolver& resolver) { target.relink(resolver); }

private:
    Ref<Object> target;
    std::string operation;
    std::string argument;
};

}  // namespace engine
