/*
 * Runs the JSON reader and writer over the Pantry sample record. Whole records go out through
 * toJson and back through fromJson, while readJsonText reads over an object that already holds
 * values, which shows what a partial text leaves alone. Failures are checked by the text of
 * formats::Error, since it has to lead a person to the faulty member. The last tests cover a fixed
 * group of floats and list entries that a resolver turns into several.
 */
#include "formats/json.h"
#include "sample_records.h"

#include <gmock/gmock.h>

#include <array>

using Triple = std::array<float, 3>;
// Has to stand before the first use of this value for Triple, because a specialization may not
// follow an implicit instantiation.
template <>
inline constexpr std::size_t formats::FloatCount<Triple> = 3;

namespace {

using formats::fromJson;
using sample::Pantry;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Json, ReadsWhatItWrites) {
    const std::string text = formats::toJson(sample::stockedPantry());
    EXPECT_THAT(text, HasSubstr(R"("warmth":0.1,"stocked":"2027-01-05T09:30:00Z","keeps":180.0,"shelves":[3,-1])"));
    // Texts are compared because Pantry has no equality operator.
    EXPECT_EQ(formats::toJson(fromJson<Pantry>(text, {.strict = true})), text);
}

TEST(Json, KeepsWhatIsNotNamedReplacesListsAndClearsWithNull) {
    Pantry pantry = sample::stockedPantry();
    pantry.orders = {1};
    // Member names are case-sensitive, so "Open" matches nothing and open stays true. The quoted
    // "12" is accepted here but refused by strict reading.
    formats::readJsonText(R"({"Open": false, "orders": null, "jars": [{"spice": "Saffron"}, {"grams": "12"}]})",
                          &pantry, formats::typeOf<Pantry>());
    EXPECT_TRUE(pantry.open);
    EXPECT_FALSE(pantry.orders);
    // New jars start from Jar's defaults: the first has 5 grams, not the 20 of the stocked jar it
    // replaces.
    EXPECT_EQ(pantry.jars, (std::vector<Pantry::Jar>{{5, Pantry::Spice::Saffron}, {12}}));
}

TEST(Json, StrictReadingNamesTheMemberAtFault) {
    // 2147483648 is one more than a 32-bit int can hold, and the deep row must end in an Error
    // rather than exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Open": true})", "Open: unknown member"},
        {R"({"jars": [{}, {"grams": "12"}]})", "jars[1].grams: expected a number"},
        {R"({"shelves": [1.5]})", "shelves[0]: expected a whole number"},
        {R"({"shelves": [2147483648]})", "shelves[0]: expected a smaller number"},
        {R"({"jars": [{"spice": "Salt"}]})", "\"Salt\" is not a value of Pantry+Spice"},
        {R"({"stocked": "2027-02-30"})", "stocked: expected a date"},
        {"{\n\"open\" true}", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { fromJson<Pantry>(row.first, {.strict = true}); },
                    ThrowsMessage<formats::Error>(HasSubstr(row.second)));
    }
}

TEST(Json, ASyntaxErrorDoesNotQuoteTheText) {
    EXPECT_THAT([] { fromJson<Pantry>("{\"owner\": \"secret\n}"); },
                ThrowsMessage<formats::Error>(Not(HasSubstr("secret"))));
}

TEST(Json, FloatsComeAsAShortListOrOneNumberForAll) {
    Triple triple{1, 2, 3};
    formats::readJsonText("[7, 8]", &triple, formats::typeOf<Triple>());
    // A short list fills from the front, so the third float keeps its old 3.
    EXPECT_EQ(triple, (Triple{7, 8, 3}));
    EXPECT_EQ(fromJson<Triple>("2"), (Triple{2, 2, 2}));
    EXPECT_THROW(fromJson<Triple>("[1, 2, 3, 4]"), formats::Error);
}

TEST(Json, NamesInAListAreExpandedByTheResolver) {
    struct Name {
        std::string text;
        void readName(std::string_view name, formats::Resolver*) { text = name; }
    };
    struct Wildcards : formats::Resolver {
        std::vector<std::string> expand(std::string_view name) override {
            // One entry may become several elements: "a" stays one and "*" gives two, hence three
            // names.
            return name == "*" ? std::vector<std::string>{"b", "c"} : Resolver::expand(name);
        }
    } resolver;
    const auto names = fromJson<std::vector<Name>>(R"(["a", "*"])", {.resolver = &resolver});
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].text + names[1].text + names[2].text, "abc");
}

}  // namespace
